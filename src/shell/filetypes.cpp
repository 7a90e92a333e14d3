/*
 * Builds the file types on the first call of fileTypes() and hands out the same object afterwards.
 * makeType fills one entry from literals; filter() puts the dialog text together from Name and the
 * split Extensions each time it is called.
 */
#include "shell/filetypes.h"

namespace shell {

namespace {

// All parameters are plain strings, so swapped arguments still compile.
FileType makeType(const char* name, const char* extensions, const char* macType, const char* macCreator,
                  const char* mime, const char* conformsTo, const char* uti) {
    FileType t;
    t.Name = QString::fromUtf8(name);
    t.Extensions = QString::fromUtf8(extensions);
    t.MacType = QString::fromUtf8(macType);
    t.MacCreator = QString::fromUtf8(macCreator);
    t.MIMEType = QString::fromUtf8(mime);
    t.Imported = false;
    t.ConformsTo = QString::fromUtf8(conformsTo);
    t.UTI = QString::fromUtf8(uti);
    return t;
}

Dateitypen build() {
    Dateitypen d;
    d.Text = makeType("text", "", "text", "R*ch", "", "", "");
    d.SQLite = makeType("SQLite", "sqlite", "sqlite", "", "", "Datenbank", "");
    d.Mb350 = makeType("mb350", "mb350", "mb350", "", "", "", "");
    d.IcsDatei = makeType("ICS-Datei", "ics", "ICS-Datei", "", "ICS-Datei", "ICS-Datei", "ICS-Datei");
    d.Ini = makeType("INI", "ini", "ini", "", "", "", "");
    d.AlleGrafiken = makeType("alle Grafiken", "png;jpg;jpeg", "png;jpg;jpeg", "", "", "", "");
    return d;
}

}  // namespace

// Skipping empty parts matters for a type without extensions: splitting "" would otherwise give
// one empty entry, and filter() would offer "*." in place of "*".
QStringList FileType::extensionList() const { return Extensions.split(QLatin1Char(';'), Qt::SkipEmptyParts); }

QString FileType::filter() const {
    QStringList patterns;
    for (const QString& ext : extensionList()) patterns << QStringLiteral("*.") + ext;
    if (patterns.isEmpty()) patterns << QStringLiteral("*");
    return Name + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
}

const Dateitypen& fileTypes() {
    static const Dateitypen types = build();
    return types;
}

}  // namespace shell
