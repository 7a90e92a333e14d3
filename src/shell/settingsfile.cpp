/*
 * Converts the settings to and from the numbered lines of a text file and prepares the folder that
 * file lives in. At start-up the folder comes first, then the counter files, then the settings
 * file, which is either read or written for the first time. Reading has two stages: the file is
 * cut down to whole lines within the limits, with default lines in the gaps, and those lines are
 * then applied to the shared globals(). Writing goes the other way, from globals() to lines to an
 * atomic write. Failures and refused lines travel in a result that settingsMessage turns into the
 * text for the user.
 */
#include "shell/settingsfile.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <algorithm>
#include <cmath>
#include <limits>

#include "core/counterfile.h"
#include "core/fieldrules.h"
#include "core/filenames.h"
#include "core/numbers.h"
#include "core/textfile.h"
#include "platform/ui.h"

namespace shell {

namespace {

// settingsStartUp walks this table in order and decodes both strings as UTF-8, so an entry added
// here is created at the next start wherever its file is missing.
constexpr CounterFileSpec kCounterFiles[] = {
    {"Möbelnummer", "1"},
    {"Rechnungsnummer", "20000"},
    {"Quittungsnummer", "30000"},
    {"Auftragsnummer", "9999"},
};

// Adds the slash only when it is missing, so file names can be appended directly. An empty folder
// becomes "/".
QString withSlash(QString folder) {
    if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
    return folder;
}

QString boolLine(bool value) { return value ? QStringLiteral("True") : QStringLiteral("False"); }

// Whatever is not "True" counts as false, including empty text, so a missing line switches bold
// off without a problem text.
bool readBool(const QString& line) { return line.trimmed().compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0; }

// The leading number of the line in the program's number format, cut toward
// zero. False when the line does not begin with a number.
bool readWholeNumber(const QString& line, std::int64_t* value) {
    // Asks for a digit, or a point followed by a digit, after optional blanks and a sign: "12pt"
    // and ".5" pass, "pt12" and empty text do not.
    static const QRegularExpression leadingNumber(QStringLiteral("^\\s*[+-]?(\\d|\\.\\d)"));
    if (!leadingNumber.match(line).hasMatch()) return false;
    double v = core::CDbl(line);
    if (!std::isfinite(v)) return false;
    v = std::trunc(v);
    // Stays below the largest 64-bit integer, about 9.22e18, because casting a double outside that
    // range is undefined.
    constexpr double limit = 9.0e18;
    if (v > limit || v < -limit) return false;
    *value = static_cast<std::int64_t>(v);
    return true;
}

}  // namespace

// Only builds the path; settingsStartUp creates the folder. The generic data location carries no
// application name of its own, so the two folder levels are added here.
QString settingsFolder() {
    return withSlash(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)) +
           QStringLiteral("Pelmora/Orvik Zenrech/");
}

QString documentsFolderDefault() {
    return withSlash(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)) +
           QStringLiteral("Orvik Zenrech/");
}

// The count may be null. The returned table is static and stays owned by this code.
const CounterFileSpec* counterFiles(int* count) {
    if (count) *count = int(std::size(kCounterFiles));
    return kCounterFiles;
}

// The line stores transparency, the reverse of Qt's alpha: opaque red has alpha 255 and becomes
// "&h00FF0000". Only the digits are put in upper case, since parseColorLine accepts the prefix
// only as "&h".
QString colorLine(const QColor& color) {
    const int transparency = 255 - color.alpha();
    const QString digits = QStringLiteral("%1%2%3%4")
                               .arg(transparency, 2, 16, QLatin1Char('0'))
                               .arg(color.red(), 2, 16, QLatin1Char('0'))
                               .arg(color.green(), 2, 16, QLatin1Char('0'))
                               .arg(color.blue(), 2, 16, QLatin1Char('0'));
    return QStringLiteral("&h") + digits.toUpper();
}

// Leaves *color untouched on failure; error may be null, color may not. The prefix must stand at
// the very start, while blanks after it are trimmed.
bool parseColorLine(const QString& line, QColor* color, QString* error) {
    if (!line.startsWith(QStringLiteral("&h"))) {
        if (error) *error = line + QStringLiteral(" is not a hex color value. Be sure to use the &h prefix.");
        return false;
    }
    const QString digits = line.mid(2).trimmed();
    bool ok = false;
    const uint value = digits.toUInt(&ok, 16);
    // Signs are refused separately because toUInt accepts a leading plus. Fewer than eight digits
    // are allowed and fill up from the right: "&hFF" is opaque blue.
    if (!ok || digits.isEmpty() || digits.size() > 8 || digits.startsWith(QLatin1Char('+')) ||
        digits.startsWith(QLatin1Char('-'))) {
        if (error) *error = line + QStringLiteral(" is not a hex color value.");
        return false;
    }
    // The top byte is turned back into alpha: "&h80FF0000" has transparency 128 and gives red with
    // alpha 127.
    const int transparency = int((value >> 24) & 0xFF);
    *color = QColor(int((value >> 16) & 0xFF), int((value >> 8) & 0xFF), int(value & 0xFF), 255 - transparency);
    return true;
}

// The position in this list is the file format: applySettingsLines reads the same values by line
// number. A new or moved entry must be changed in both places and in kSettingsFileLines.
QStringList settingsFileLines(const Globals& s) {
    QStringList lines = {
        s.MoebelnummerPfad,
        s.RechnungsnummerPfad,
        s.QuittungsnummerPfad,
        s.KundenDatenbankPfad,
        s.PreislistePfad,
        s.DokumentePfad,
        s.AuftragsnummerPfad,
        s.MwStProzent,
        colorLine(s.SchriftfarbeTextField),
        s.SchriftartTextField,
        QString::number(s.SchriftgrösseTextField),
        boolLine(s.FettTextField),
        colorLine(s.SchriftfarbeLabel),
        s.SchriftartLabel,
        QString::number(s.SchriftgrösseLabel),
        boolLine(s.FettLabel),
        s.SchriftartComboBox,
        QString::number(s.SchriftgrösseComboBox),
        boolLine(s.FettComboBox),
        s.SchriftartPushButton,
        QString::number(s.SchriftgrössePushButton),
        boolLine(s.FettPushButton),
    };
    // A line break inside a value would push every later setting to a wrong line number.
    for (QString& line : lines) line = core::oneLine(line);
    return lines;
}

// Writes straight into s, line by line, so settings already taken stay when a later line is
// refused. Refused lines only add a problem text.
QStringList applySettingsLines(const QStringList& lines, Globals& s) {
    // line n (1-based); a read past the end gives empty text
    auto line = [&lines](int n) { return n <= lines.size() ? lines[n - 1] : QString(); };
    QStringList problems;

    // Same order as the first eight entries of settingsFileLines.
    QString* const leading[] = {&s.MoebelnummerPfad, &s.RechnungsnummerPfad, &s.QuittungsnummerPfad,
                                &s.KundenDatenbankPfad, &s.PreislistePfad, &s.DokumentePfad,
                                &s.AuftragsnummerPfad, &s.MwStProzent};
    // These lines are taken unchecked: a list that is too short sets the remaining ones to empty
    // text, not to a default.
    for (int n = 1; n <= 8; ++n) *leading[n - 1] = line(n);

    // The font settings then keep what s held before the call.
    if (line(9).trimmed().isEmpty()) return problems;

    // Parses into a local colour first, so a refused line leaves the target as it was.
    auto takeColor = [&](int n, QColor& target) {
        QColor c;
        QString error;
        if (parseColorLine(line(n), &c, &error)) {
            target = c;
        } else {
            // the line as the message shows it, cut when it is long
            if (error.startsWith(line(n))) error = core::shownPath(line(n)) + error.mid(line(n).size());
            problems << QStringLiteral("Zeile %1: %2").arg(n).arg(error);
        }
    };
    // On refusal the problem text names the size that stays in force, which is the target's
    // present value.
    auto takeSize = [&](int n, std::int64_t& target) {
        std::int64_t v = 0;
        if (readWholeNumber(line(n), &v)) {
            target = v;
        } else {
            problems << QStringLiteral("Zeile %1: \"%2\" ist keine Zahl; die Schriftgrösse bleibt %3.")
                            .arg(n)
                            .arg(core::shownPath(line(n)))
                            .arg(target);
        }
    };

    takeColor(9, s.SchriftfarbeTextField);
    s.SchriftartTextField = line(10);
    takeSize(11, s.SchriftgrösseTextField);
    s.FettTextField = readBool(line(12));
    takeColor(13, s.SchriftfarbeLabel);
    s.SchriftartLabel = line(14);
    takeSize(15, s.SchriftgrösseLabel);
    s.FettLabel = readBool(line(16));
    s.SchriftartComboBox = line(17);
    takeSize(18, s.SchriftgrösseComboBox);
    s.FettComboBox = readBool(line(19));
    s.SchriftartPushButton = line(20);
    takeSize(21, s.SchriftgrössePushButton);
    s.FettPushButton = readBool(line(22));
    return problems;
}

// The fonts come from a freshly constructed Globals; only the paths and the VAT percent are filled
// in here.
Globals defaultSettings(const QString& settingsFolderPath, const QString& documentsFolderPath) {
    Globals defaults;
    setDefaultPaths(defaults, settingsFolderPath, documentsFolderPath);
    return defaults;
}

SettingsText readSettingsText(const QString& path, const QStringList& defaultLines) {
    SettingsText result;
    bool longer = false;
    const auto bytes = core::readFileStart(path, kSettingsFileMaxBytes, &longer);
    if (!bytes) {
        result.ok = false;
        result.error = QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden.").arg(core::shownPath(path));
        return result;
    }
    auto defaultLine = [&defaultLines](int n) { return n <= defaultLines.size() ? defaultLines[n - 1] : QString(); };
    // A line's start as a message shows it.
    auto shownStart = [](const QByteArray& line) {
        // A UTF-8 character takes at most four bytes, so this many bytes suffice for the
        // characters shown and the rest need not be decoded.
        return core::shownPath(QString::fromUtf8(line.left(4 * core::kShownPathMaxChars)));
    };

    // Only whole lines are decoded: the limit may cut a line, even a
    // character, in two.
    result.bytes = *bytes;
    QByteArray rest;
    if (longer) {
        // Finds the position after the last line break: in "a\r\nb\r\ncd" that is 6, leaving "cd"
        // as the rest. Without any break both searches give -1, the position is 0 and everything
        // goes to the rest.
        const qsizetype end = std::max(result.bytes.lastIndexOf('\n'), result.bytes.lastIndexOf('\r')) + 1;
        rest = result.bytes.mid(end);
        if (end > 0 && result.bytes[end - 1] == '\r' && rest.startsWith('\n')) rest.remove(0, 1);
        result.bytes.truncate(end);
    }
    const QString text = core::decodeText(result.bytes);
    // Blank text from a file that was cut is not called empty, since text may follow past the
    // limit; it goes on to the handling of the cut below.
    if (!longer && text.trimmed().isEmpty()) {
        result.problems << QStringLiteral("Die Datei ist leer.");
        result.lines = defaultLines;
        return result;
    }

    result.lines = core::splitLines(text);
    // Lines 10 to 22 count only when line 9 is not blank.
    const int lastUsed = result.lines.value(8).trimmed().isEmpty() ? 9 : kSettingsFileLines;
    // Lines that applySettingsLines will not use are not measured, so an overlong one among them
    // causes no message.
    for (int n = 1; n <= std::min<int>(lastUsed, int(result.lines.size())); ++n) {
        QString& line = result.lines[n - 1];
        if (line.size() <= kSettingsLineMaxChars) continue;
        result.problems << QStringLiteral("Zeile %1 („%2“) ist länger als %3 Zeichen.")
                               .arg(n)
                               .arg(core::shownPath(line))
                               .arg(kSettingsLineMaxChars);
        // Replaced rather than removed, so that the following lines keep their numbers.
        line = defaultLine(n);
    }
    if (longer) {
        const int cut = int(result.lines.size()) + 1;  // the first line not read whole
        if (cut <= kSettingsFileLines) {
            result.problems << QStringLiteral("Die Datei ist grösser als 64 KiB; ab Zeile %1 („%2“) wurde nichts gelesen.")
                                   .arg(cut)
                                   .arg(shownStart(rest));
            while (result.lines.size() < kSettingsFileLines) result.lines << defaultLine(int(result.lines.size()) + 1);
        } else {
            // All lines that hold settings were read whole here, so nothing needs replacing.
            result.problems << QStringLiteral("Die Datei ist grösser als 64 KiB; was danach steht, wurde nicht gelesen.");
        }
    }
    return result;
}

// The defaults serve as replacement lines for what the limits cut off. A colour or size that does
// not parse keeps the value globals() already had. When the file cannot be read, globals() is not
// changed.
SettingsFileResult readSettingsFile(const QString& path, const Globals& defaults) {
    SettingsFileResult result;
    const SettingsText read = readSettingsText(path, settingsFileLines(defaults));
    if (!read.ok) {
        result.ok = false;
        result.error = QStringLiteral("Die Einstellungsdatei \"%1\" kann nicht gelesen werden.").arg(core::shownPath(path));
        return result;
    }
    result.problems = read.problems + applySettingsLines(read.lines, globals());
    return result;
}

SettingsFileResult readSettingsFile(const QString& path) {
    return readSettingsFile(path, defaultSettings(settingsFolder(), documentsFolderDefault()));
}

SettingsFileResult writeSettingsFile(const QString& path) { return writeSettingsFile(path, settingsFileLines(globals())); }

// Writes the lines as given, neither counting them nor joining line breaks; settingsFileLines
// provides both.
SettingsFileResult writeSettingsFile(const QString& path, const QStringList& lines) {
    SettingsFileResult result;
    QString error;
    if (!core::writeLinesAtomically(path, lines, &error)) {
        result.ok = false;
        result.error = QStringLiteral("Die Einstellungsdatei \"%1\" kann nicht geschrieben werden.").arg(core::shownPath(path));
    }
    return result;
}

// Sets only these eight values and leaves the fonts alone. DokumentePfad keeps its closing slash.
void setDefaultPaths(Globals& s, const QString& settingsFolderPath, const QString& documentsFolderPath) {
    const QString settings = withSlash(settingsFolderPath);
    const QString documents = withSlash(documentsFolderPath);
    s.MoebelnummerPfad = settings + QStringLiteral("Möbelnummer");
    s.RechnungsnummerPfad = settings + QStringLiteral("Rechnungsnummer");
    s.QuittungsnummerPfad = settings + QStringLiteral("Quittungsnummer");
    s.KundenDatenbankPfad = documents + QStringLiteral("Kundenkartei.sqlite");
    s.PreislistePfad = documents + QStringLiteral("Lagerliste.sqlite");
    s.DokumentePfad = documents;
    s.AuftragsnummerPfad = settings + QStringLiteral("Auftragsnummer");
    s.MwStProzent = QStringLiteral("8.1");
}

// The first failure ends the sequence. Files created before it remain, and the next start goes on
// with those still missing.
SettingsFileResult settingsStartUp(const QString& settingsFolderPath, const QString& documentsFolderPath) {
    SettingsFileResult result;
    const QString folder = withSlash(settingsFolderPath);
    if (!QFileInfo(folder).isDir() && !QDir().mkpath(folder)) {
        result.ok = false;
        result.error = QStringLiteral("Der Einstellungsordner \"%1\" kann nicht angelegt werden.").arg(core::shownPath(folder));
        return result;
    }

    for (const CounterFileSpec& counter : kCounterFiles) {
        const QString path = folder + QString::fromUtf8(counter.fileName);
        // Writing the start value over an existing file would set a running number back.
        if (QFileInfo::exists(path)) continue;  // neither read nor examined
        QString error;
        if (!core::writeLinesAtomically(path, {QString::fromUtf8(counter.startValue)}, &error)) {
            result.ok = false;
            result.error = QStringLiteral("Die Zählerdatei \"%1\" kann nicht angelegt werden.").arg(core::shownPath(path));
            return result;
        }
    }

    const QString settingsPath = folder + kSettingsFileName;
    // Passes defaults built from the folders given here; the overload without defaults would use
    // the program's own folders.
    if (QFileInfo::exists(settingsPath)) return readSettingsFile(settingsPath, defaultSettings(folder, documentsFolderPath));

    // First start: paths and VAT percent are set in globals() before the file is written from it,
    // and the fonts are written as globals() holds them.
    setDefaultPaths(globals(), folder, documentsFolderPath);
    return writeSettingsFile(settingsPath);
}

// A failure outranks refused lines, and an empty string means that no message is due.
QString settingsMessage(const QString& path, const SettingsFileResult& result) {
    if (!result.ok) return platform::joinMessageLines({QStringLiteral(" Fehler "), result.error});
    if (result.problems.isEmpty()) return QString();
    QStringList lines = {QStringLiteral(" Fehler "),
                         QStringLiteral("Die Einstellungsdatei \"%1\" enthält Werte, die nicht übernommen wurden; "
                                        "es gelten dafür die Standardwerte:")
                             .arg(core::shownPath(path))};
    lines += result.problems;
    return platform::joinMessageLines(lines);
}

}  // namespace shell
