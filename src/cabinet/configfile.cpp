/*
 * Turns a window state into the lines of a configuration file and back, and loads and saves such
 * files. A table built once from buildTable() gives each line its position and its source, a
 * variant of member pointer, grid slot or flag id; writing and parsing walk that table and let the
 * source's type pick the conversion. Parsing checks the raw bytes first, then fills the state line
 * by line, and only afterwards derives the values that depend on several lines. The first problem
 * ends it with a German reason, which is wrapped into the message for the user.
 */
#include "cabinet/configfile.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <cmath>
#include <initializer_list>

#include "cabinet/toboolean.h"
#include "core/filenames.h"
#include "core/messagelines.h"
#include "core/numbers.h"
#include "core/textfile.h"

namespace calc {

namespace {

using S = ConfigurationState;
using P = FlagPart;

// Joins several lambdas into one visitor by inheriting all their call operators. std::visit then
// picks by the type held in the variant, and a LineSource alternative without a matching lambda
// does not compile.
template <class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};
// Lets the braces deduce the lambda types, which have no names that could be written out.
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

// The flag lines as the format groups them: one vertical line, its rows in
// file order, and the parts of each row in file order.
struct FlagGroup {
    // Runs to 5, one past kColumns: the last vertical line has only its l and sl flags in the
    // file.
    int column;
    int firstRow;
    int lastRow;  // rows run from firstRow to lastRow, down or up
    std::initializer_list<P> parts;
};

const FlagGroup kFlagGroups[] = {
    {1, 6, 2, {P::o, P::l, P::m, P::so, P::sl}},
    {1, 1, 1, {P::o, P::l, P::u, P::r, P::m, P::so, P::su, P::sr, P::sl}},
    {2, 6, 2, {P::o, P::l, P::m, P::so, P::sl, P::i}},
    {2, 1, 1, {P::o, P::l, P::u, P::r, P::m, P::so, P::su, P::sl, P::i}},
    {3, 6, 2, {P::o, P::l, P::m, P::so, P::sl, P::i}},
    {3, 1, 1, {P::o, P::l, P::u, P::r, P::m, P::so, P::su, P::sl, P::i}},
    {4, 6, 2, {P::o, P::l, P::m, P::r, P::so, P::sl, P::i}},
    {4, 1, 1, {P::o, P::l, P::u, P::r, P::m, P::so, P::su, P::sl, P::i}},
    {5, 6, 1, {P::l, P::sl}},
    {1, 1, 6, {P::at}},
    {2, 1, 6, {P::at}},
    {3, 1, 6, {P::at}},
    {4, 1, 6, {P::at}},
    {1, 1, 6, {P::zt}},
    {2, 1, 6, {P::zt}},
    {3, 1, 6, {P::zt}},
    {4, 1, 6, {P::zt}},
};

// Collects the table entries. The order of the calls is the file format, because each entry takes
// its number from its place.
class TableBuilder {
public:
    std::vector<ConfigurationLine> lines;

    void add(QStringView name, LineForm form, LineSource source, bool header = false) {
        // The size before the push plus one is the line number, so the first entry gets 1.
        // Inserting a call in the middle shifts every later line and makes existing files read
        // wrongly.
        lines.push_back({int(lines.size()) + 1, name.toString(), form, source, header});
    }
    void text(QStringView name, QString S::*member, bool header = false) {
        add(name, LineForm::Text, member, header);
    }
    void texts(std::initializer_list<std::pair<QStringView, QString S::*>> members) {
        for (const auto& [name, member] : members) text(name, member);
    }
    void decimals(std::initializer_list<std::pair<QStringView, std::int64_t S::*>> members) {
        for (const auto& [name, member] : members) add(name, LineForm::Decimal, member);
    }
};

// Lists the file's lines from top to bottom. The header flag marks the customer texts that
// openedState() puts back; the colour is not flagged and so comes from the file.
std::vector<ConfigurationLine> buildTable() {
    TableBuilder t;
    t.add(u"TextFieldKundenname", LineForm::CustomerName, &S::TextFieldKundenname, true);
    t.text(u"TextFieldDatum", &S::TextFieldDatum, true);
    t.add(u"ComboBoxFarbe", LineForm::ComboText, &S::ComboBoxFarbe);
    t.text(u"TextFieldAdresse", &S::TextFieldAdresse, true);
    t.text(u"TextFieldTelefon", &S::TextFieldTelefon, true);
    t.texts({
        {u"TextFieldAbzug750_350Ist", &S::TextFieldAbzug750_350Ist},
        {u"TextFieldAbzug750_250", &S::TextFieldAbzug750_250},
        {u"TextFieldAbzug500_350", &S::TextFieldAbzug500_350},
        {u"TextFieldAbzug500_250", &S::TextFieldAbzug500_250},
        {u"TextFieldAbzug350_350A", &S::TextFieldAbzug350_350A},
        {u"TextFieldAbzug350_350I", &S::TextFieldAbzug350_350I},
        {u"TextFieldAbzug350_250A", &S::TextFieldAbzug350_250A},
        {u"TextFieldAbzug350_250I", &S::TextFieldAbzug350_250I},
        {u"TextFieldAnzahlZwischentablar750_350", &S::TextFieldAnzahlZwischentablar750_350},
        {u"TextFieldAnzahlZwischentablar500_350", &S::TextFieldAnzahlZwischentablar500_350},
        {u"TextFieldAnzahlAusziehtablar750_350", &S::TextFieldAnzahlAusziehtablar750_350},
        {u"TextFieldAnzahlAusziehtablar500_350", &S::TextFieldAnzahlAusziehtablar500_350},
        {u"TextFieldAnzahlLenkrolleWeich", &S::TextFieldAnzahlLenkrolleWeich},
        {u"TextFieldAnzahlLenkrolleHart", &S::TextFieldAnzahlLenkrolleHart},
        {u"TextFieldAnzahlLenkrolleWeichArr", &S::TextFieldAnzahlLenkrolleWeichArr},
        {u"TextFieldAnzahlLenkrolleHartArr", &S::TextFieldAnzahlLenkrolleHartArr},
        {u"TextFieldAnzahlSchlitzrohr750", &S::TextFieldAnzahlSchlitzrohr750},
        {u"TextFieldAnzahlSchlitzrohr500", &S::TextFieldAnzahlSchlitzrohr500},
        {u"TextFieldAnzahlSchlitzrohr350", &S::TextFieldAnzahlSchlitzrohr350},
    });
    for (int row = 1; row <= kRows; ++row)
        t.add(rowSelectorName(row), LineForm::ComboText, GridSlot{GridSlot::Kind::RowHeight, row, 0});
    for (int column = 1; column <= kColumns; ++column)
        t.add(columnSelectorName(column), LineForm::ComboText, GridSlot{GridSlot::Kind::ColumnWidth, 0, column});
    for (int column = 1; column <= kColumns; ++column)
        for (int row = 1; row <= kRows; ++row)
            t.add(cellName(row, column), LineForm::ComboText, GridSlot{GridSlot::Kind::Cell, row, column});
    t.add(u"LabelPreisTotal", LineForm::Caption, &S::LabelPreisTotal);
    t.add(u"LabelProzentAnzeige", LineForm::Caption, &S::LabelProzentAnzeige);
    t.text(u"TextFieldProzentEingabe", &S::TextFieldProzentEingabe);
    t.text(u"TextFieldPostleitzahl", &S::TextFieldPostleitzahl, true);
    t.text(u"TextFieldOrt", &S::TextFieldOrt, true);
    for (const FlagGroup& group : kFlagGroups) {
        // Groups may run upwards or downwards. A group of a single row gets step 1 but ends after
        // its first pass.
        const int step = group.lastRow >= group.firstRow ? 1 : -1;
        for (int row = group.firstRow;; row += step) {
            for (P part : group.parts) {
                const FlagId id{group.column, row, part};
                t.add(flagName(id), LineForm::Boolean, id);
            }
            // Tested after the row has been added, so lastRow is included in either direction.
            if (row == group.lastRow) break;
        }
    }
    t.decimals({
        {u"AbzugBleche750_350", &S::AbzugBleche750_350},
        {u"AbzugBleche750_250", &S::AbzugBleche750_250},
        {u"AbzugBleche500_350", &S::AbzugBleche500_350},
        {u"AbzugBleche500_250", &S::AbzugBleche500_250},
        {u"AbzugBleche350_350ol", &S::AbzugBleche350_350ol},
        {u"AbzugBleche350_250ol", &S::AbzugBleche350_250ol},
        {u"AbzugBleche350_350ml", &S::AbzugBleche350_350ml},
        {u"AbzugBleche350_250ml", &S::AbzugBleche350_250ml},
        {u"AnzahlZwischentablar750_350", &S::AnzahlZwischentablar750_350},
        {u"AnzahlZwischentablar500_350", &S::AnzahlZwischentablar500_350},
    });
    t.text(u"TextFieldAnzahlMöbel", &S::TextFieldAnzahlMöbel);
    t.text(u"TextFieldEmail", &S::TextFieldEmail, true);
    t.decimals({
        {u"Füsse", &S::Füsse},
        {u"Schlitzrohre350", &S::Schlitzrohre350},
        {u"Schlitzrohre500", &S::Schlitzrohre500},
        {u"Schlitzrohre750", &S::Schlitzrohre750},
    });
    t.add(u"CheckBoxLenkrolleWeich", LineForm::Boolean, &S::CheckBoxLenkrolleWeich);
    t.add(u"CheckBoxLenkrolleHart", LineForm::Boolean, &S::CheckBoxLenkrolleHart);
    // Checks the count in debug builds only; Q_ASSERT does nothing in a release build.
    Q_ASSERT(t.lines.size() == std::size_t(kConfigurationLineCount));
    return t.lines;
}

// Opening shows the confirmed counts in their fields, not what was typed.
const std::pair<QString S::*, std::int64_t S::*> kCountFieldsShowingProperties[] = {
    {&S::TextFieldAbzug750_350Ist, &S::AbzugBleche750_350},
    {&S::TextFieldAbzug750_250, &S::AbzugBleche750_250},
    {&S::TextFieldAbzug500_350, &S::AbzugBleche500_350},
    {&S::TextFieldAbzug500_250, &S::AbzugBleche500_250},
    {&S::TextFieldAbzug350_350A, &S::AbzugBleche350_350ol},
    {&S::TextFieldAbzug350_250A, &S::AbzugBleche350_250ol},
    {&S::TextFieldAbzug350_350I, &S::AbzugBleche350_350ml},
    {&S::TextFieldAbzug350_250I, &S::AbzugBleche350_250ml},
    {&S::TextFieldAnzahlZwischentablar750_350, &S::AnzahlZwischentablar750_350},
    {&S::TextFieldAnzahlZwischentablar500_350, &S::AnzahlZwischentablar500_350},
};

// The pull-out shelf counts have no line: they come from their fields.
const std::pair<QString S::*, std::int64_t S::*> kPropertiesFromCountFields[] = {
    {&S::TextFieldAnzahlAusziehtablar750_350, &S::AnzahlAusziehtablar750_350},
    {&S::TextFieldAnzahlAusziehtablar500_350, &S::AnzahlAusziehtablar500_350},
};

// Maps a slot to the text it stands for, as a reference, so that parse() can assign through it.
// Cell leaves the switch and is served by the last return, which gives every path a result.
QString& gridText(GridTexts& grid, const GridSlot& slot) {
    switch (slot.kind) {
    case GridSlot::Kind::RowHeight:
        return grid.rowHeight(slot.row);
    case GridSlot::Kind::ColumnWidth:
        return grid.columnWidth(slot.column);
    case GridSlot::Kind::Cell:
        break;
    }
    return grid.cell(slot.row, slot.column);
}

// Keeps the mapping in one place by calling the mutable overload; without the cast the call would
// choose this function again and never end. The caller gets a const reference, and the accessors
// used must not change the grid.
const QString& gridText(const GridTexts& grid, const GridSlot& slot) {
    return gridText(const_cast<GridTexts&>(grid), slot);
}

// A line holds one line: every line break becomes "@" (line separator, then
// line feed, then carriage return, so CR LF gives "@@").
QString withLineBreaksAsAt(QString text) {
    // This goes one way: parse() stores lines as they stand, so a name saved on two lines comes
    // back as one with "@" in it.
    text.replace(QChar(0x2028), QLatin1Char('@'));
    text.replace(QLatin1Char('\n'), QLatin1Char('@'));
    text.replace(QLatin1Char('\r'), QLatin1Char('@'));
    return text;
}

QString booleanText(bool value) { return value ? QStringLiteral("True") : QStringLiteral("False"); }

// Accepts ASCII digits only, whereas QChar::isDigit() would also take the digits of other scripts.
bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// Whether the text begins (after white space and a sign) with a number.
bool startsWithNumber(const QString& text) {
    // Only the beginning counts: "5 Stk", "-3" and ".5" pass, while ".", "abc" and "- 5" do not,
    // since no blank may follow the sign.
    qsizetype i = 0;
    while (i < text.size() && text[i].isSpace()) ++i;
    if (i < text.size() && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) ++i;
    if (i < text.size() && isDigit(text[i])) return true;
    // The bound i + 1 covers both accesses, so a text that ends at the point gives false.
    return i + 1 < text.size() && text[i] == QLatin1Char('.') && isDigit(text[i + 1]);
}

enum class CountProblem { None, NoNumber, OutOfRange };

// The value is 0 whenever a problem is set.
struct Count {
    std::int64_t value = 0;
    CountProblem problem = CountProblem::None;
};

// The number of a count line, truncated toward zero. A plain integer is
// taken exactly; anything else goes through the conversion (Val or CDbl).
Count truncatedCount(const QString& text, double (*convert)(const QString&), bool numberRequired) {
    // Whole numbers avoid the detour through double, which cannot hold every integer above 2^53:
    // 9007199254740993 would become 9007199254740992. Being static, the pattern is compiled only
    // once.
    static const QRegularExpression plainInteger(QStringLiteral("^\\s*[+-]?\\d+\\s*$"));
    if (plainInteger.match(text).hasMatch()) {
        bool ok = false;
        const qlonglong v = text.trimmed().toLongLong(&ok);
        // The pattern has already ruled out anything but digits and a sign, so a failure here
        // means overflow, as with 9223372036854775808.
        if (!ok) return {0, CountProblem::OutOfRange};
        return {v, CountProblem::None};
    }
    // The Int64 lines insist on a leading number. The pull-out shelf fields do not and leave any
    // other text to their conversion.
    if (numberRequired && !startsWithNumber(text)) return {0, CountProblem::NoNumber};
    // Truncation drops the fraction on both sides of zero: 2.9 gives 2 and -2.9 gives -2.
    const double v = std::trunc(convert(text));
    // [-2^63, 2^63): the doubles that fit an Int64; NaN and infinities fail.
    if (!(v >= -9223372036854775808.0 && v < 9223372036854775808.0)) return {0, CountProblem::OutOfRange};
    // The range test has to come first, because casting a double that does not fit is undefined
    // behaviour.
    return {static_cast<std::int64_t>(v), CountProblem::None};
}

// Finds the line number of a text member for error messages, for example 16 for
// TextFieldAnzahlAusziehtablar750_350. It gives 0, which is no line number, for a member without a
// line.
int lineOf(QString S::*member) {
    for (const ConfigurationLine& entry : configurationLines()) {
        if (const auto* m = std::get_if<QString S::*>(&entry.source); m && *m == member) return entry.number;
    }
    return 0;
}

// Cuts a long line to 40 characters and an ellipsis, so that damaged content cannot flood the
// message.
QString shown(const QString& text) {
    constexpr int kMax = 40;
    if (text.size() <= kMax) return text;
    return text.left(kMax) + QChar(0x2026);
}

// Range problems are reported first. Of the rest, only a truly empty line counts as missing its
// number; a line of blanks is quoted as not being one.
QString countReason(int lineNumber, const QString& text, CountProblem problem) {
    if (problem == CountProblem::OutOfRange)
        return QStringLiteral("Die Zahl in Zeile %1 ist zu gross: \"%2\".").arg(lineNumber).arg(shown(text));
    if (text.isEmpty()) return QStringLiteral("In Zeile %1 fehlt die Zahl.").arg(lineNumber);
    // The file's text is inserted last, so a "%1" inside it is not taken for a placeholder.
    return QStringLiteral("Zeile %1 enthält keine Zahl: \"%2\".").arg(lineNumber).arg(shown(text));
}

// Puts the title line first and one blank on either side of each text.
QString errorMessage(const QStringList& texts) {
    QStringList lines{QStringLiteral(" Fehler ")};
    for (const QString& text : texts) lines << QLatin1Char(' ') + text + QLatin1Char(' ');
    return core::joinMessageLines(lines);
}

// Both values go into one arg() call, which fills the places in a single pass; a "%2" in a file
// name therefore stays as it is.
QString refusal(const QString& fileLabel, const QString& reason) {
    return errorMessage({QStringLiteral("%1 ist keine gültige Konfigurationsdatei: %2").arg(fileLabel, reason)});
}

// The checked state, or the reason (German, one sentence) why the content is
// no configuration.
std::variant<ConfigurationState, QString> parse(const QByteArray& content) {
    // The checks run from cheap to costly, and the limits apply before anything is decoded. The
    // size is tested here as well because readConfiguration() arrives without a file check.
    if (content.isEmpty()) return QStringLiteral("Sie ist leer.");
    if (content.size() > kMaxConfigurationFileBytes)
        return QStringLiteral("Sie ist mit %1 Bytes zu gross.").arg(content.size());
    if (!core::looksLikeText(content)) return QStringLiteral("Sie enthält keinen Text.");
    const QStringList lines = core::splitLines(core::decodeText(content));
    // Guarantees that every table number has a line in the loop below. Further lines are tolerated
    // and ignored.
    if (lines.size() < kConfigurationLineCount)
        return QStringLiteral("Sie hat nur %1 von %2 Zeilen.").arg(lines.size()).arg(kConfigurationLineCount);

    ConfigurationState state;
    for (const ConfigurationLine& entry : configurationLines()) {
        // Table numbers begin at 1, list positions at 0.
        const QString& line = lines[entry.number - 1];
        // A lambda cannot return from parse(), so it leaves its complaint here and the loop looks
        // after each visit. The first bad line is therefore the one reported.
        QString reason;
        std::visit(Overloaded{
                       [&](QString S::*member) { state.*member = line; },
                       [&](std::int64_t S::*member) {
                           const Count count = truncatedCount(line, core::Val, true);
                           if (count.problem != CountProblem::None) reason = countReason(entry.number, line, count.problem);
                           state.*member = count.value;
                       },
                       [&](bool S::*member) { state.*member = toBoolean(line); },
                       [&](const GridSlot& slot) { gridText(state.grid, slot) = line; },
                       [&](const FlagId& id) { state.flags.set(id, toBoolean(line)); },
                   },
                   entry.source);
        if (!reason.isEmpty()) return reason;
    }
    for (const auto& [field, property] : kPropertiesFromCountFields) {
        const Count count = truncatedCount(state.*field, core::CDbl, false);
        if (count.problem != CountProblem::None) return countReason(lineOf(field), state.*field, count.problem);
        state.*property = count.value;
    }
    for (const auto& [field, property] : kCountFieldsShowingProperties) state.*field = core::formatCount(state.*property);
    // Needs all stored flags in place, because a derived flag may come from a neighbour that
    // stands later in the file.
    derivePairedFlags(state.flags);
    return state;
}

// Turns the outcome of parse() into the public result: either a state with an empty error, or no
// state and the full message. The label names the source in that message.
ConfigurationReadResult read(const QByteArray& content, const QString& fileLabel) {
    auto parsed = parse(content);
    if (auto* reason = std::get_if<QString>(&parsed)) return {std::nullopt, refusal(fileLabel, *reason)};
    return {std::move(std::get<ConfigurationState>(parsed)), QString()};
}

}  // namespace

const std::vector<ConfigurationLine>& configurationLines() {
    // Built on the first call and kept until the program ends, so references to it stay valid. C++
    // makes this first initialisation happen once even with several threads.
    static const std::vector<ConfigurationLine> table = buildTable();
    return table;
}

const QStringList& inputControlNames() {
    static const QStringList names = {
        QStringLiteral("TextFieldAbzug750_350Ist"),
        QStringLiteral("TextFieldAbzug750_250"),
        QStringLiteral("TextFieldAbzug500_350"),
        QStringLiteral("TextFieldAbzug500_250"),
        QStringLiteral("TextFieldAbzug350_350A"),
        QStringLiteral("TextFieldAbzug350_350I"),
        QStringLiteral("TextFieldAbzug350_250A"),
        QStringLiteral("TextFieldAbzug350_250I"),
        QStringLiteral("TextFieldAnzahlZwischentablar750_350"),
        QStringLiteral("TextFieldAnzahlZwischentablar500_350"),
        QStringLiteral("TextFieldAnzahlAusziehtablar750_350"),
        QStringLiteral("TextFieldAnzahlAusziehtablar500_350"),
        QStringLiteral("TextFieldAnzahlSchlitzrohr750"),
        QStringLiteral("TextFieldAnzahlSchlitzrohr500"),
        QStringLiteral("TextFieldAnzahlSchlitzrohr350"),
        QStringLiteral("CheckBoxLenkrolleWeich"),
        QStringLiteral("TextFieldAnzahlLenkrolleWeich"),
        QStringLiteral("TextFieldAnzahlLenkrolleWeichArr"),
        QStringLiteral("CheckBoxLenkrolleHart"),
        QStringLiteral("TextFieldAnzahlLenkrolleHart"),
        QStringLiteral("TextFieldAnzahlLenkrolleHartArr"),
    };
    return names;
}

// Appends one text per table entry, so place n in the list is line n + 1 of the file. The form of
// an entry is not consulted: the type of its source decides, and line breaks are replaced in all
// texts, not just in the customer name.
QStringList writeConfiguration(const ConfigurationState& state) {
    QStringList lines;
    lines.reserve(kConfigurationLineCount);
    for (const ConfigurationLine& entry : configurationLines()) {
        // Every lambda must return QString, because std::visit needs the same result type from all
        // of them.
        lines << std::visit(Overloaded{
                                [&](QString S::*member) { return withLineBreaksAsAt(state.*member); },
                                [&](std::int64_t S::*member) { return core::formatCount(state.*member); },
                                [&](bool S::*member) { return booleanText(state.*member); },
                                [&](const GridSlot& slot) { return withLineBreaksAsAt(gridText(state.grid, slot)); },
                                [&](const FlagId& id) { return booleanText(state.flags.get(id)); },
                            },
                            entry.source);
    }
    return lines;
}

ConfigurationReadResult readConfiguration(const QByteArray& content) {
    // Only bytes are known here, so the message uses a general label instead of a file name.
    return read(content, QStringLiteral("Die Datei"));
}

// Reads only o and l and writes only u and r, so no result depends on another and the loop order
// is free. Row 1 is skipped because its u and r flags have lines of their own.
void derivePairedFlags(PanelFlags& flags) {
    for (int row = 2; row <= kRows; ++row) {
        for (int column = 1; column <= kColumns; ++column) {
            flags.set(column, row, P::u, flags.get(column, row - 1, P::o));
            // For example, r of column 1, row 3 becomes l of column 2, row 3. Column 4 keeps the r
            // read from the file.
            if (column < kColumns) flags.set(column, row, P::r, flags.get(column + 1, row, P::l));
        }
    }
}

// Starts from the file's state and puts back the seven customer texts from before, so a newly
// added member follows the file unless its line is flagged as header.
ConfigurationState openedState(const ConfigurationState& before, const ConfigurationState& fromFile) {
    ConfigurationState state = fromFile;
    for (const ConfigurationLine& entry : configurationLines()) {
        if (!entry.customerHeader) continue;
        // std::get throws if the entry holds anything but a text member, so the header flag
        // belongs on text lines only.
        const auto member = std::get<QString S::*>(entry.source);
        state.*member = before.*member;
    }
    return state;
}

// An empty result means success. On failure the message has the general sentence first and then
// the error from the writer.
QString saveConfigurationFile(const QString& path, const ConfigurationState& state) {
    QString error;
    if (core::writeLinesAtomically(path, writeConfiguration(state), &error)) return QString();
    return errorMessage({QStringLiteral("Die Konfiguration wurde nicht gespeichert."), error});
}

ConfigurationReadResult loadConfigurationFile(const QString& path) {
    const QFileInfo info(path);
    // Uses the name without its folder, which keeps the message short.
    const QString label = QStringLiteral("Die Datei \"%1\"").arg(info.fileName());
    // Asks the file system for the size, so an oversized file is refused without being read into
    // memory. parse() measures again what was actually read. A missing file or a folder passes
    // this test and gets its message from the reading step.
    if (info.isFile() && info.size() > kMaxConfigurationFileBytes)
        return {std::nullopt, refusal(label, QStringLiteral("Sie ist mit %1 Bytes zu gross.").arg(info.size()))};
    QString error;
    const auto content = core::readWholeFile(path, &error);
    // A read failure is reported with its own text, not as an invalid configuration file, since
    // nothing is known about the content.
    if (!content) return {std::nullopt, errorMessage({error})};
    return read(*content, label);
}

// Failures are silent: no error text is requested, and the caller learns only that there is no
// line.
std::optional<QString> furnitureNumberLine(const QString& counterFilePath) {
    if (!QFileInfo(counterFilePath).isFile()) return std::nullopt;
    const auto content = core::readWholeFile(counterFilePath);
    if (!content) return std::nullopt;
    const QStringList lines = core::splitLines(core::decodeText(*content));
    // first() must not be called on an empty list. An empty text and nullopt differ: the first
    // means a readable file with nothing in it.
    return lines.isEmpty() ? QString() : lines.first();
}

}  // namespace calc
