// The company data: the thirteen company strings of shell::Globals (name,
// contact, address, phone, mobile, e-mail, web page, VAT number and percent,
// IBAN), kept across runs in "Firmendaten.ini" of the settings folder: an INI
// file, one key per string, named after it ("FirmaName", "FirmaIBAN", ...).
//
// Start-up reads it before any window opens; the settings window's OK writes
// it. The documents and the order documents print the strings from
// shell::globals().
#pragma once

#include <QString>
#include <span>

#include "shell/globals.h"

namespace shell {

inline const QString kCompanyDataFileName = QStringLiteral("Firmendaten.ini");

// "<settings folder>/Firmendaten.ini".
QString companyDataPath();

struct CompanyField {
    const char* key;  // the key in the file, the member's own name
    QString Globals::*member;
};

// The thirteen strings in the order the file lists them.
std::span<const CompanyField> companyFields();

struct CompanyDataResult {
    bool ok = true;
    QString error;  // German, for the user, when !ok
};

// Takes the company strings from the file. A missing file gives empty
// strings. A file without "FirmaMwStProzent" (the first start, an older file)
// gives it the settings' MwStProzent, so it must be read after the settings
// file; a stored empty text stays empty. A file that cannot be read leaves
// every company string empty and answers
//   Die Firmendaten "<path>" können nicht gelesen werden.
// Texts stay exactly as stored, blanks at either end included.
CompanyDataResult readCompanyData(const QString& path, Globals& settings);

// Writes all thirteen strings in one go and checks that the file took them;
// otherwise answers
//   Die Firmendaten "<path>" können nicht gespeichert werden.
CompanyDataResult writeCompanyData(const QString& path, const Globals& settings);

}  // namespace shell
