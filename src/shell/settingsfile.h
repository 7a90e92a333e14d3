// The settings folder, the four counter files and the 22-line settings file
// "Orvik_Zenrech350leicht.ini".
//
// Line by line: 1-7 the seven paths, 8 the VAT percent, 9-22 the font
// settings (colour "&h" + eight hex digits, whole numbers, "True"/"False").
// A blank line 9 makes every reader ignore lines 10 to 22.
#pragma once

#include <QString>
#include <QStringList>

#include "shell/globals.h"

namespace shell {

inline const QString kSettingsFileName = QStringLiteral("Orvik_Zenrech350leicht.ini");
inline constexpr int kSettingsFileLines = 22;

// "<application data>/Pelmora/Orvik Zenrech/", ending with "/".
QString settingsFolder();
// "<documents>/Orvik Zenrech/", ending with "/": the default documents folder,
// where the template and working databases lie.
QString documentsFolderDefault();

struct CounterFileSpec {
    const char* fileName;
    const char* startValue;
};
// "Möbelnummer" 1, "Rechnungsnummer" 20000, "Quittungsnummer" 30000,
// "Auftragsnummer" 9999, in the order they are created.
const CounterFileSpec* counterFiles(int* count);

// The 22 lines of the settings file written from the settings, each on one
// line (core::oneLine), whatever a value holds.
QStringList settingsFileLines(const Globals& settings);

// Takes the settings from the lines of a settings file by the reading rules:
// lines 1-8 unchanged; nothing more when line 9 is blank; otherwise lines 9-22
// by their forms. A missing line reads as empty text. A colour line that is no
// colour or a size line that is no number keeps the setting's previous value;
// each such line gives one German problem text in the result.
QStringList applySettingsLines(const QStringList& lines, Globals& settings);

// The colour line form: "&h" followed by the transparency byte and red, green
// and blue, two hex digits each. parseColorLine fills *error with
// line + " is not a hex color value. Be sure to use the &h prefix." when the
// line is no colour.
QString colorLine(const QColor& color);
bool parseColorLine(const QString& line, QColor* color, QString* error);

// The limits of reading a settings file: what lies past them is not taken.
inline constexpr qint64 kSettingsFileMaxBytes = 64 * 1024;
inline constexpr int kSettingsLineMaxChars = 4096;

// The settings a first start writes: the default paths in these folders, the
// VAT percent "8.1" and the built-in fonts.
Globals defaultSettings(const QString& settingsFolderPath, const QString& documentsFolderPath);

// A settings file read within the limits, as lines ready for
// applySettingsLines. Only the first 64 KiB are read; a line of more than 4096
// characters, and every line from the one that the 64 KiB cut, takes its line
// of `defaultLines`; a file without any text takes all of them. Each gives a
// German problem text that shows at most 200 characters of the line.
struct SettingsText {
    bool ok = true;        // false: the file could not be read
    QString error;         // German, for the user, when !ok
    QByteArray bytes;      // the whole lines that were read
    QStringList lines;     // the lines to take
    QStringList problems;  // what was not taken
};
SettingsText readSettingsText(const QString& path, const QStringList& defaultLines);

struct SettingsFileResult {
    bool ok = true;        // false: the file could not be read or written
    QString error;         // German, for the user, when !ok
    QStringList problems;  // lines that were not taken over (file read anyway)
};

// Reads the file into shell::globals() within the limits of readSettingsText;
// what is not taken comes from `defaults`. Nothing is written back.
SettingsFileResult readSettingsFile(const QString& path, const Globals& defaults);
// The same with the defaults of the program's own folders.
SettingsFileResult readSettingsFile(const QString& path);
// Writes all 22 lines from shell::globals(), atomically: the old file stays
// whole until the new one is complete.
SettingsFileResult writeSettingsFile(const QString& path);
// The same with the lines given (the settings window's OK takes line 8 from
// its VAT field).
SettingsFileResult writeSettingsFile(const QString& path, const QStringList& lines);

// Sets the seven paths to their defaults and the VAT percent to "8.1".
void setDefaultPaths(Globals& settings, const QString& settingsFolderPath, const QString& documentsFolderPath);

// What start-up does with the settings: creates the settings folder, the
// missing counter files (always in the settings folder) and then reads the
// settings file, or creates it with the defaults. An existing counter file is
// never read or touched. ok is false when a folder or file could not be
// created, read or written; the remaining steps are then skipped.
SettingsFileResult settingsStartUp(const QString& settingsFolderPath, const QString& documentsFolderPath);

// The message the user sees for a result: "" when there is nothing to say.
QString settingsMessage(const QString& path, const SettingsFileResult& result);

}  // namespace shell
