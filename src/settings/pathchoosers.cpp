/*
 * Describes each path field with its button, setting and dialog texts in one table, and builds the
 * dialog request for a row from the field's current text. chooserRequest takes the start folder
 * from chooserStartFolder, which checks the disk; an empty folder means that no start folder is
 * given.
 */
#include "settings/pathchoosers.h"

#include <QFileInfo>

#include "shell/filetypes.h"

namespace settings {

namespace {

using G = shell::Globals;

// The field and button names must match those in the settings window's control table. For the four
// counter files the last number is the length of the title in characters: "Möbelnummer" counts 11,
// although its UTF-8 form has 12 bytes.
constexpr PathChooser kChoosers[] = {
    {"TextFieldMöbelnummer", "BevelButtonDirectorySearchMöbelnummer", &G::MoebelnummerPfad, "Möbelnummer",
     "Möbelnummer auswählen", false, false, 11},
    {"TextFieldRechnungsnummer", "BevelButtonDirectorySearchRechnungsnummer", &G::RechnungsnummerPfad,
     "Rechnungsnummer", "Rechnungsnummer auswählen", false, false, 15},
    {"TextFieldQuittungsnummer", "BevelButtonDirectorySearchQuittungsnummer", &G::QuittungsnummerPfad,
     "Quittungsnummer", "Quittungsnummer auswählen", false, false, 15},
    {"TextFieldAuftragsnummer", "BevelButtonDirectorySearchAuftragsnummer", &G::AuftragsnummerPfad, "Auftragsnummer",
     "Auftragsnummer auswählen", false, false, 14},
    {"TextFieldKundenDatenbank", "BevelButtonDirectorySearchKundenDatenbank", &G::KundenDatenbankPfad, "",
     "Kunden Datenbank auswählen", true, false, 19},
    {"TextFieldLagerDatenbank", "BevelButtonDirectorySearchLagerDatenbank", &G::PreislistePfad, "",
     "Lager Datenbank auswählen", true, false, 17},
    {"TextFieldDokumente", "BevelButtonDirectorySearchDokumente", &G::DokumentePfad, "",
     "Dokumenten Ordner auswählen", false, true, 0},
};

}  // namespace

std::span<const PathChooser> pathChoosers() { return kChoosers; }

QString chooserStartFolder(const QString& fieldText, int dropped) {
    // chopped() must not be asked for more characters than the text has. "/data/Möbelnummer" less
    // 11 gives "/data/", which is returned if that folder exists.
    if (fieldText.size() < dropped) return QString();
    const QString rest = fieldText.chopped(dropped);
    if (rest.isEmpty() || !QFileInfo(rest).isDir()) return QString();
    return rest;
}

platform::FileDialogRequest chooserRequest(const PathChooser& chooser, const QString& fieldText) {
    platform::FileDialogRequest request;
    request.kind = chooser.folder ? platform::FileDialogRequest::Kind::SelectFolder
                                  : platform::FileDialogRequest::Kind::OpenFile;
    request.title = QString::fromUtf8(chooser.title);
    request.prompt = QString::fromUtf8(chooser.prompt);
    request.actionCaption = QStringLiteral("Auswählen");
    request.folder = chooserStartFolder(fieldText, chooser.dropped);
    if (chooser.database) request.filter = shell::fileTypes().SQLite.filter();
    return request;
}

QString vatTextOnLeave(const QString& text) {
    QString result = text;
    // Text is replaced without a check for a number: "7,7" becomes "7.7", and "1,2,3" becomes
    // "1.2.3".
    result.replace(QLatin1Char(','), QLatin1Char('.'));
    return result;
}

}  // namespace settings
