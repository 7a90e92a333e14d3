// What the settings window's buttons "OK", "initialisieren" and "ini Laden"
// do with the settings files, as plain functions over shell::Globals.
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "shell/globals.h"

namespace settings {

// The clock of the reset (tests set a fixed one); unset: the system clock.
void setClock(std::function<QDateTime()> clock);
QDateTime now();

// The VAT field's text as the settings keep it: a number from 0 to 100
// ("8", "8.1", "12,5" read as "12.5"), blanks and line breaks around it
// dropped. std::nullopt for any other text ("", "abc", "-5", "1e30").
std::optional<QString> vatPercent(const QString& field);
inline const QString kVatRefused = QStringLiteral("Die MwSt. muss eine Zahl von 0 bis 100 sein.");

// The 22 lines of the settings file with line 8 taken from the VAT field.
QStringList settingsLinesWithVat(const shell::Globals& settings, const QString& vatField);

// "17.12.2024 09-05-03 Orvik_Zenrech350leicht.ini": the short date, the time
// and the settings file's name.
QString datedCopyName(const QDateTime& when);
// The dated copy's path in the folder; an existing copy is never replaced:
// "… Orvik_Zenrech350leicht (2).ini", "(3)", … for later ones in that second.
QString freeDatedCopyPath(const QString& folder, const QDateTime& when);

// The settings after a reset: the default paths, the VAT percent of the
// company data, the default fonts; nothing else changes.
shell::Globals resetSettings(const shell::Globals& current, const QString& settingsFolder,
                           const QString& documentsFolder);

struct FileStep {
    bool ok = true;
    QString error;     // German, for the user
    QString copyPath;  // the reset's dated copy
};

// "initialisieren": writes the settings as they stand (line 8 from the VAT
// field) into the settings file, copies it to a new dated copy, then writes
// the defaults. Each file is written whole; a failing step ends the reset and
// changes nothing in `settings`, which takes the defaults only when they are
// on disk.
FileStep resetSettingsFiles(shell::Globals& settings, const QString& vatField, const QString& settingsFolder,
                            const QString& documentsFolder, const QDateTime& when);

// "ini Laden": reads the file whole and checks it by the start-up reader's
// rules before anything is taken over. `fontsRead` tells whether line 9 was
// not blank (the font settings came too).
struct LoadResult {
    bool ok = false;
    bool fontsRead = false;
    QString message;  // the whole text of the message box when !ok
};
LoadResult loadSettingsFile(const QString& path, shell::Globals& settings);

}  // namespace settings
