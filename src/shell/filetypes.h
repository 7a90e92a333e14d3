// The kinds of files that the open and save dialogs offer. Built once at
// start-up; a dialog gets a type's filter() ("mb350 (*.mb350)").
#pragma once

#include <QString>
#include <QStringList>

namespace shell {

struct FileType {
    QString Name;        // also the dialog filter's caption
    QString Extensions;  // without dots, several separated by ";"
    QString MacType;
    QString MacCreator;
    QString MIMEType;
    QString ConformsTo;
    QString UTI;
    bool Imported = false;

    QStringList extensionList() const;
    // The filter for a Qt file dialog: "alle Grafiken (*.png *.jpg *.jpeg)";
    // a type without extensions offers every file ("text (*)").
    QString filter() const;
};

struct Dateitypen {
    FileType Text;
    FileType SQLite;
    FileType Mb350;
    FileType IcsDatei;
    FileType Ini;
    FileType AlleGrafiken;
};

// The six file types; the same objects on every call.
const Dateitypen& fileTypes();

}  // namespace shell
