/*
 * Moves the company strings between Globals and an INI file. The table kFields pairs each key with
 * its member, so clearing, reading and writing loop over the same entries. Reading empties the
 * strings before it looks at the file, so a failed read leaves no values from before. Both
 * directions report failure through CompanyDataResult, with the path put into a German message.
 */
#include "shell/companydata.h"

#include <QFileInfo>
#include <QSettings>
#include <QStringList>
#include <QVariant>
#include <iterator>

#include "core/filenames.h"
#include "shell/settingsfile.h"

namespace shell {

namespace {

// The keys are the file format: after a rename, readCompanyData would no longer find what earlier
// runs stored.
constexpr CompanyField kFields[] = {
    {"FirmaName", &Globals::FirmaName},
    {"FirmaVorname", &Globals::FirmaVorname},
    {"FirmaNachname", &Globals::FirmaNachname},
    {"FirmaAdresse", &Globals::FirmaAdresse},
    {"FirmaPostleitzahl", &Globals::FirmaPostleitzahl},
    {"FirmaOrt", &Globals::FirmaOrt},
    {"FirmaTelefon", &Globals::FirmaTelefon},
    {"FirmaMobile", &Globals::FirmaMobile},
    {"FirmaEmail", &Globals::FirmaEmail},
    {"FirmaWebSeite", &Globals::FirmaWebSeite},
    {"FirmaMwStNr", &Globals::FirmaMwStNr},
    {"FirmaMwStProzent", &Globals::FirmaMwStProzent},
    {"FirmaIBAN", &Globals::FirmaIBAN},
};

// A value typed into the file by hand with an unquoted comma reads as a list;
// it is still the one text the user wrote.
QString textOf(const QVariant& value) {
    // An unquoted Muster,Sohn arrives as two entries and comes back as "Muster, Sohn", with one
    // blank after the comma even where the file had none.
    if (value.typeId() == QMetaType::QStringList) return value.toStringList().join(QStringLiteral(", "));
    return value.toString();
}

void clearCompanyData(Globals& settings) {
    for (const CompanyField& field : kFields) (settings.*field.member).clear();
}

}  // namespace

QString companyDataPath() { return settingsFolder() + kCompanyDataFileName; }

std::span<const CompanyField> companyFields() { return kFields; }

CompanyDataResult readCompanyData(const QString& path, Globals& settings) {
    clearCompanyData(settings);
    const QFileInfo info(path);
    if (!info.exists()) {
        settings.FirmaMwStProzent = settings.MwStProzent;
        return {};
    }
    QSettings file(path, QSettings::IniFormat);
    if (!info.isFile() || file.status() != QSettings::NoError) {
        return {false, QStringLiteral("Die Firmendaten \"%1\" können nicht gelesen werden.").arg(core::shownPath(path))};
    }
    for (const CompanyField& field : kFields) settings.*field.member = textOf(file.value(QString::fromUtf8(field.key)));
    // Asks for the key rather than for an empty text, because a missing key and a stored empty one
    // both read as empty above.
    if (!file.contains(QStringLiteral("FirmaMwStProzent"))) settings.FirmaMwStProzent = settings.MwStProzent;
    return {};
}

CompanyDataResult writeCompanyData(const QString& path, const Globals& settings) {
    const QFileInfo info(path);
    if (info.exists() && !info.isFile()) {
        return {false, QStringLiteral("Die Firmendaten \"%1\" können nicht gespeichert werden.").arg(core::shownPath(path))};
    }
    QSettings file(path, QSettings::IniFormat);
    for (const CompanyField& field : kFields) file.setValue(QString::fromUtf8(field.key), settings.*field.member);
    // setValue need not reach the disk at once; sync() writes now, so that status() can tell of a
    // failed write.
    file.sync();
    if (file.status() != QSettings::NoError) {
        return {false, QStringLiteral("Die Firmendaten \"%1\" können nicht gespeichert werden.").arg(core::shownPath(path))};
    }
    return {};
}

}  // namespace shell
