/*
 * Turns the settings window's button presses into work on the settings text: checking the VAT
 * field, building file lines, writing them and reading them back. A reset passes the current lines
 * through the main file and a dated copy before the defaults go to disk, and loading tries a file
 * on a copy of the settings. In both, the caller's Globals change in one assignment after the last
 * step that can fail, so a failure leaves them as they were. The clock slot is the one piece of
 * state kept here.
 */
#include "settings/settingsfiles.h"

#include <QFileInfo>
#include <QRegularExpression>

#include "core/dates.h"
#include "core/fieldrules.h"
#include "core/filenames.h"
#include "core/textfile.h"
#include "platform/fehler.h"
#include "platform/ui.h"
#include "shell/settingsfile.h"

namespace settings {

namespace {

std::function<QDateTime()>& clockSlot() {
    static std::function<QDateTime()> clock;
    return clock;
}

QString baseName() { return shell::kSettingsFileName.chopped(4); }  // without ".ini"

// The font settings a new program starts with.
void defaultFonts(shell::Globals& s) {
    // A freshly built Globals supplies the defaults, so they are defined in one place; a font
    // setting missing from this list would survive a reset.
    const shell::Globals d;
    s.SchriftfarbeTextField = d.SchriftfarbeTextField;
    s.SchriftartTextField = d.SchriftartTextField;
    s.SchriftgrösseTextField = d.SchriftgrösseTextField;
    s.FettTextField = d.FettTextField;
    s.SchriftfarbeLabel = d.SchriftfarbeLabel;
    s.SchriftartLabel = d.SchriftartLabel;
    s.SchriftgrösseLabel = d.SchriftgrösseLabel;
    s.FettLabel = d.FettLabel;
    s.SchriftartComboBox = d.SchriftartComboBox;
    s.SchriftgrösseComboBox = d.SchriftgrösseComboBox;
    s.FettComboBox = d.FettComboBox;
    s.SchriftartPushButton = d.SchriftartPushButton;
    s.SchriftgrössePushButton = d.SchriftgrössePushButton;
    s.FettPushButton = d.FettPushButton;
}

}  // namespace

void setClock(std::function<QDateTime()> clock) { clockSlot() = std::move(clock); }

QDateTime now() { return clockSlot() ? clockSlot()() : QDateTime::currentDateTime(); }

std::optional<QString> vatPercent(const QString& field) {
    QString text = core::oneLine(field).trimmed();
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    static const QRegularExpression number(QStringLiteral("^(\\d+(\\.\\d*)?|\\.\\d+)$"));
    if (!number.match(text).hasMatch()) return std::nullopt;
    const double value = text.toDouble();
    if (value < 0 || value > 100) return std::nullopt;
    return text;
}

QStringList settingsLinesWithVat(const shell::Globals& settings, const QString& vatField) {
    QStringList lines = shell::settingsFileLines(settings);
    lines[7] = vatField;
    return lines;
}

QString datedCopyName(const QDateTime& when) {
    return core::shortDate(when.date()) + QLatin1Char(' ') + when.time().toString(QStringLiteral("HH-mm-ss")) +
           QLatin1Char(' ') + shell::kSettingsFileName;
}

QString freeDatedCopyPath(const QString& folder, const QDateTime& when) {
    const QString first = folder + datedCopyName(when);
    if (!QFileInfo::exists(first)) return first;
    // The stem leaves out ".ini" so that the number lands before the extension. Counting starts at
    // 2 because the unnumbered name is the first copy.
    const QString stem = core::shortDate(when.date()) + QLatin1Char(' ') +
                         when.time().toString(QStringLiteral("HH-mm-ss")) + QLatin1Char(' ') + baseName();
    for (int n = 2;; ++n) {
        const QString path = folder + stem + QStringLiteral(" (%1).ini").arg(n);
        if (!QFileInfo::exists(path)) return path;
    }
}

shell::Globals resetSettings(const shell::Globals& current, const QString& settingsFolder,
                           const QString& documentsFolder) {
    shell::Globals s = current;
    shell::setDefaultPaths(s, settingsFolder, documentsFolder);
    // The VAT comes from the company data as last taken over, not from the text now in the field.
    s.MwStProzent = current.FirmaMwStProzent;
    defaultFonts(s);
    return s;
}

FileStep resetSettingsFiles(shell::Globals& settings, const QString& vatField, const QString& settingsFolder,
                            const QString& documentsFolder, const QDateTime& when) {
    const QString file = settingsFolder + shell::kSettingsFileName;
    QString error;
    // Built once and written twice, so the settings file and its dated copy hold the same lines.
    // If the copy fails, the defaults are not written.
    const QStringList asTheyStand = settingsLinesWithVat(settings, vatField);
    if (!core::writeLinesAtomically(file, asTheyStand, &error)) return {false, error, {}};
    const QString copy = freeDatedCopyPath(settingsFolder, when);
    if (!core::writeLinesAtomically(copy, asTheyStand, &error)) return {false, error, {}};
    const shell::Globals defaults = resetSettings(settings, settingsFolder, documentsFolder);
    // A failure here still reports the path of the copy, which is already on disk.
    if (!core::writeLinesAtomically(file, shell::settingsFileLines(defaults), &error)) return {false, error, copy};
    settings = defaults;
    return {true, {}, copy};
}

LoadResult loadSettingsFile(const QString& path, shell::Globals& settings) {
    LoadResult result;
    const auto refused = [&](const QStringList& problems) {
        QStringList lines = {QStringLiteral(" Fehler "),
                             QStringLiteral(" Die Datei \"%1\" ist keine Einstellungsdatei; es wurde nichts übernommen. ")
                                 .arg(core::shownPath(path))};
        lines += problems;
        result.message = platform::joinMessageLines(lines);
        return result;
    };
    const shell::SettingsText read = shell::readSettingsText(path, shell::settingsFileLines(settings));
    if (!read.ok) return refused({read.error});
    if (!read.bytes.isEmpty() && !core::looksLikeText(read.bytes)) return refused({});
    // what start-up would not take whole (an empty file, a line or file too
    // long) is refused here
    if (!read.problems.isEmpty()) return refused(read.problems);
    const QStringList& lines = read.lines;
    // Lines are applied to a copy, because a problem may turn up after some of them have been
    // taken.
    shell::Globals candidate = settings;
    const QStringList problems = shell::applySettingsLines(lines, candidate);
    if (!problems.isEmpty()) return refused(problems);
    settings = candidate;
    result.ok = true;
    result.fontsRead = !(lines.size() >= 9 ? lines[8] : QString()).trimmed().isEmpty();
    return result;
}

}  // namespace settings
