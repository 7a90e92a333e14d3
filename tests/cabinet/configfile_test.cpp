/*
 * Checks that a cabinet state survives being written as 297 text lines and read back, and that the
 * reader and the file functions refuse bad input with a German message. Most tests start from a
 * ConfigurationState, turn it into lines with writeConfiguration, join these into bytes and
 * compare what readConfiguration makes of them. Two sources feed the larger tests: the states
 * built by cabinets() and a hand-written fixture file whose meaning is spelled out in
 * handWrittenCabinet(). Line numbers count from 1 throughout, so line n sits at index n - 1.
 * Opening is a step of its own after reading: openedState merges the read state with the window's
 * present one and keeps the latter's customer header.
 */
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <stdexcept>

#include "cabinet/configfile.h"
#include "core/numbers.h"
#include "core/textfile.h"
#include "support/fakeui.h"
#include "support/filecontent.h"

namespace {

using testing_support::contentOf;
using testing_support::writeRaw;

using calc::ConfigurationState;
using calc::FlagPart;
using P = FlagPart;

constexpr int kLines = calc::kConfigurationLineCount;

// The last line gets a line end too, so 297 lines give 297 line ends. The byte comparisons with
// saved files rely on this and on the UTF-8 encoding.
QByteArray joined(const QStringList& lines, const char* lineEnd = "\n") {
    QByteArray out;
    for (const QString& line : lines) out += line.toUtf8() + lineEnd;
    return out;
}

// handWrittenCabinet() repeats the content of this file value by value, so the two must be changed
// together.
QString fixturePath() { return testing_support::testDataDir() + "/cabinet/fixtures/handwritten.mb350"; }

// Compares two states line by line (so a failure names the line), then the
// values that have no line.
void expectSameState(const ConfigurationState& actual, const ConfigurationState& expected) {
    // Differences in values that have a line show up here with number and name. The checks are
    // EXPECTs, so one run reports every differing line instead of stopping at the first.
    const QStringList a = calc::writeConfiguration(actual);
    const QStringList e = calc::writeConfiguration(expected);
    for (int i = 0; i < kLines; ++i) {
        EXPECT_EQ(a[i], e[i]) << "line " << i + 1 << " (" << calc::configurationLines()[i].name.toStdString() << ")";
    }
    // This repeats the flags that have a line, but it is the one place that names a difference in
    // the 35 that have none.
    for (const auto& id : calc::allFlags()) {
        EXPECT_EQ(actual.flags.get(id), expected.flags.get(id)) << calc::flagName(id).toStdString();
    }
    EXPECT_EQ(actual.AnzahlAusziehtablar750_350, expected.AnzahlAusziehtablar750_350);
    EXPECT_EQ(actual.AnzahlAusziehtablar500_350, expected.AnzahlAusziehtablar500_350);
    // Catches whatever the checks above do not cover, though without saying which value differs.
    EXPECT_TRUE(actual == expected);
}

// What the accessory windows do with one check box.
void setTopPanel(calc::PanelFlags& f, int column, int row, bool value) {
    // Rows count upwards, so o of one row and u of the row above it are the same panel and have to
    // change together. The top row has no row above, so only o is set there.
    f.set(column, row, P::o, value);
    if (row < calc::kRows) f.set(column, row + 1, P::u, value);
}
// The l of a column and the r of the column to its left are one panel. Column 1 has no left
// neighbour. Column 5 is allowed and stands for the outer right edge: setSidePanel(f, 5, 3, false)
// clears l of column 5 and r of column 4.
void setSidePanel(calc::PanelFlags& f, int column, int row, bool value) {
    f.set(column, row, P::l, value);
    if (column > 1) f.set(column - 1, row, P::r, value);
}
// Does all that setSidePanel does and sets i of the same column and row as well.
void setInnerSidePanel(calc::PanelFlags& f, int column, int row, bool value) {
    setSidePanel(f, column, row, value);
    f.set(column, row, P::i, value);
}

calc::PanelFlags allFalse() {
    calc::PanelFlags f;
    for (const auto& id : calc::allFlags()) f.set(id, false);
    return f;
}

// The 35 flags the file has no line for.
std::vector<calc::FlagId> flagsWithoutLine() {
    // These are the derived halves of shared panels: u above row 1 repeats o of the row below, and
    // r above row 1 in columns 1 to 3 repeats l of the next column. That makes 4 * 5 = 20 for u
    // and 3 * 5 = 15 for r, together 35. In row 1 both u and r have lines of their own, and so has
    // r in column 4.
    std::vector<calc::FlagId> ids;
    for (int column = 1; column <= 4; ++column)
        for (int row = 2; row <= 6; ++row) {
            ids.push_back({column, row, P::u});
            if (column < 4) ids.push_back({column, row, P::r});
        }
    return ids;
}

// ---------------------------------------------------------------------------
// The format table

TEST(ConfigurationFormat, LinesStandWhereTheFormatPutsThem) {
    // The size is asserted before any indexing. The number check then proves that a line's number
    // is its index plus 1, which the lookups by n - 1 in the other tests depend on.
    const auto& lines = calc::configurationLines();
    ASSERT_EQ(lines.size(), std::size_t(kLines));
    for (int i = 0; i < kLines; ++i) EXPECT_EQ(lines[i].number, i + 1);

    const struct {
        int line;
        const char* name;
    } spots[] = {
        {1, "TextFieldKundenname"},   {3, "ComboBoxFarbe"},
        {6, "TextFieldAbzug750_350Ist"}, {11, "TextFieldAbzug350_350I"},
        {12, "TextFieldAbzug350_250A"}, {16, "TextFieldAnzahlAusziehtablar750_350"},
        {22, "TextFieldAnzahlSchlitzrohr750"}, {24, "TextFieldAnzahlSchlitzrohr350"},
        {25, "ComboBox1Hoch"},         {34, "ComboBox4Breit"},
        {35, "combobox1Hoch1breit"},   {36, "ComboBox2hoch1breit"},
        {41, "ComboBox1Hoch2Breit"},   {58, "ComboBox6Hoch4Breit"},
        {59, "LabelPreisTotal"},       {60, "LabelProzentAnzeige"},
        {61, "TextFieldProzentEingabe"}, {63, "TextFieldOrt"},
        {64, "Box1_6_o"},              {89, "Box1_1_o"},
        {92, "Box1_1_r"},              {96, "Box1_1_sr"},
        {97, "Box1_1_sl"},             {103, "Box2_6_i"},
        {136, "Box2_1_i"},             {179, "Box4_6_r"},
        {219, "Box4_1_i"},             {220, "Box5_6_l"},
        {231, "Box5_1_sl"},            {232, "Box1_1_at"},
        {238, "Box2_1_at"},            {256, "Box1_1_zt"},
        {279, "Box4_6_zt"},            {280, "AbzugBleche750_350"},
        {284, "AbzugBleche350_350ol"}, {285, "AbzugBleche350_250ol"},
        {286, "AbzugBleche350_350ml"}, {289, "AnzahlZwischentablar500_350"},
        {290, "TextFieldAnzahlMöbel"}, {291, "TextFieldEmail"},
        {292, "Füsse"},                {293, "Schlitzrohre350"},
        {295, "Schlitzrohre750"},      {296, "CheckBoxLenkrolleWeich"},
        {297, "CheckBoxLenkrolleHart"},
    };
    for (const auto& s : spots) EXPECT_EQ(lines[s.line - 1].name, QString::fromUtf8(s.name)) << "line " << s.line;

    // These seven lines hold the customer header. They are the ones openedState takes from the
    // window and not from the file, so a line wrongly marked here would change what opening a file
    // replaces.
    std::set<int> header;
    for (const auto& l : lines)
        if (l.customerHeader) header.insert(l.number);
    EXPECT_EQ(header, (std::set<int>{1, 2, 4, 5, 62, 63, 291}));
}

TEST(ConfigurationFormat, FlagLinesAndThe35WithoutLineMakeAll251) {
    std::set<QString> lined;
    for (const auto& l : calc::configurationLines()) {
        // Yields null for lines whose source is something other than a flag; those are passed
        // over.
        if (const auto* id = std::get_if<calc::FlagId>(&l.source)) {
            EXPECT_GE(l.number, 64);
            EXPECT_LE(l.number, 279);
            EXPECT_EQ(l.name, calc::flagName(*id));
            lined.insert(l.name);
        }
    }
    EXPECT_EQ(lined.size(), 216u);
    std::set<QString> all = lined;
    // The first check proves that the two groups do not overlap, and the size check below that
    // together they are as many as allFlags() has: 216 + 35 = 251.
    for (const auto& id : flagsWithoutLine()) {
        EXPECT_FALSE(lined.count(calc::flagName(id))) << calc::flagName(id).toStdString();
        all.insert(calc::flagName(id));
    }
    EXPECT_EQ(all.size(), calc::allFlags().size());
}

// ---------------------------------------------------------------------------
// Writing

TEST(ConfigurationWriter, FreshWindow) {
    const QStringList lines = calc::writeConfiguration(ConfigurationState{});
    ASSERT_EQ(lines.size(), kLines);
    for (int n : {280, 281, 282, 283, 284, 285, 286, 287, 288, 289, 293, 294, 295}) EXPECT_EQ(lines[n - 1], "0") << n;
    EXPECT_EQ(lines[292 - 1], "1");
    EXPECT_EQ(lines[296 - 1], "False");
    EXPECT_EQ(lines[297 - 1], "False");
    EXPECT_EQ(lines[25 - 1], "350er");
    EXPECT_EQ(lines[26 - 1], " ");
    EXPECT_EQ(lines[31 - 1], "750er");
    EXPECT_EQ(lines[35 - 1], " ");
    EXPECT_EQ(lines[64 - 1], "True");   // Box1_6_o
    EXPECT_EQ(lines[67 - 1], "False");  // Box1_6_so
    EXPECT_EQ(lines[1 - 1], "");
}

// Guards against two flags having swapped lines, which a round trip could not show because writing
// and reading would make the same mistake.
TEST(ConfigurationWriter, OneFlagSetGivesOneTrueLine) {
    const struct {
        calc::FlagId flag;
        int line;
    } cases[] = {{{1, 1, P::sr}, 96}, {{2, 1, P::at}, 238}, {{4, 6, P::r}, 179}};
    for (const auto& c : cases) {
        ConfigurationState s;
        s.flags = allFalse();
        s.flags.set(c.flag, true);
        const QStringList lines = calc::writeConfiguration(s);
        // Runs over the whole flag block, so a flag that reached a second line as well would also
        // be noticed.
        for (int n = 64; n <= 279; ++n) {
            EXPECT_EQ(lines[n - 1], n == c.line ? "True" : "False") << calc::flagName(c.flag).toStdString() << " line " << n;
        }
    }
}

// Each flag is flipped from its present value, so all 35 really change whatever their defaults
// are.
TEST(ConfigurationWriter, FlagsWithoutLineChangeNoLine) {
    ConfigurationState s;
    const QStringList before = calc::writeConfiguration(s);
    for (const auto& id : flagsWithoutLine()) s.flags.set(id, !s.flags.get(id));
    EXPECT_EQ(calc::writeConfiguration(s), before);
}

// The format has no escape for a line break, and one left in a text would push all later lines
// down. Each break character becomes one @, so a CR LF pair gives two: "Muster AG\r\nEinkauf" is
// written as "Muster AG@@Einkauf".
TEST(ConfigurationWriter, LineBreaksBecomeAtAndTheFileKeepsItsLines) {
    const struct {
        const char* name;
        const char* line;
    } names[] = {
        {"Muster\rAG\rZürich", "Muster@AG@Zürich"},
        {"Muster AG\r\nEinkauf", "Muster AG@@Einkauf"},
        {"Muster\nAG\nZürich", "Muster@AG@Zürich"},
        {"Muster\u2028AG", "Muster@AG"},
        {"", ""},
    };
    for (const auto& c : names) {
        ConfigurationState s;
        s.TextFieldKundenname = QString::fromUtf8(c.name);
        const QStringList lines = calc::writeConfiguration(s);
        EXPECT_EQ(lines[0], QString::fromUtf8(c.line));
        // Splitting the joined text again proves that no character which splitLines takes for a
        // line end got through, whichever kind the name contained.
        EXPECT_EQ(core::splitLines(QString::fromUtf8(joined(lines))).size(), kLines);
    }

    // A line break pasted into a single-line field or typed into a combo box
    // must not push the later lines out of place either.
    ConfigurationState s;
    s.TextFieldAdresse = "Bahnhofstrasse 1\nPostfach";
    s.grid.cell(1, 1) = "Klapptüre\r\n";
    s.AbzugBleche750_350 = 4;
    const QStringList lines = calc::writeConfiguration(s);
    EXPECT_EQ(lines[4 - 1], "Bahnhofstrasse 1@Postfach");
    EXPECT_EQ(lines[35 - 1], "Klapptüre@@");
    const auto read = calc::readConfiguration(joined(lines));
    ASSERT_TRUE(read) << read.error.toStdString();
    EXPECT_EQ(read.state->AbzugBleche750_350, 4);
    EXPECT_EQ(read.state->flags, s.flags);
}

// ---------------------------------------------------------------------------
// Round trips

struct NamedState {
    // Shown in the trace when a round trip fails, and the key by which cabinet() finds the state.
    const char* name;
    ConfigurationState state;
};

// Every state here must be one the reader can reproduce exactly. A count with a line of its own
// and the deduction field showing it have to agree, the two halves of a shared panel above row 1
// have to be equal, and no text may hold a line break, since @ is not turned back on reading. A
// state that breaks one of these fails the round trip although nothing is wrong with the code
// under test.
std::vector<NamedState> cabinets() {
    std::vector<NamedState> out;
    out.push_back({"fresh window", ConfigurationState{}});

    {
        ConfigurationState s;
        s.TextFieldKundenname = "Möbelhaus Zürich AG";
        s.TextFieldDatum = "03.02.2025";
        s.TextFieldAdresse = "Seestrasse 5";
        s.TextFieldTelefon = "+41 (0)44 555 66 77";
        s.TextFieldPostleitzahl = "8002";
        s.TextFieldOrt = "Zürich";
        s.TextFieldEmail = "info@moebelhaus.ch";
        s.ComboBoxFarbe = "Reinweiss";
        const char* kinds[] = {"leer",          "Klapptüre",       "Einschubtüre",    "Ausziehtüre",
                               "Hängeregister", "Einlegerahmen",   "leer $",          "Klapptüre $",
                               "Einschubtüre $", "Ausziehtüre $",  "Hängeregister $", "Einlegerahmen $"};
        // The 24 cells run through the 12 kinds twice. Filling goes column by column, so columns 1
        // and 3 get the six plain kinds and columns 2 and 4 the six with "$".
        int k = 0;
        for (int column = 1; column <= 4; ++column) {
            s.grid.columnWidth(column) = column % 2 ? "750er" : "500er";
            for (int row = 1; row <= 6; ++row) s.grid.cell(row, column) = QString::fromUtf8(kinds[k++ % 12]);
        }
        // Rows 3 and 6 become 250er, the other four 350er.
        for (int row = 1; row <= 6; ++row) s.grid.rowHeight(row) = row % 3 ? "350er" : "250er";
        for (int column = 2; column <= 4; ++column)
            for (int row = 1; row <= 6; ++row) s.flags.set(column, row, P::i, true);
        s.LabelPreisTotal = "12'345.60";
        s.LabelProzentAnzeige = "-10 %";
        s.TextFieldProzentEingabe = "10";
        s.TextFieldAnzahlMöbel = "3";
        out.push_back({"every content kind", s});
    }
    {
        ConfigurationState s;
        s.grid.cell(1, 1) = "Klapptüre";
        s.grid.cell(2, 1) = "leer";
        s.grid.rowHeight(2) = "250er";
        s.grid.cell(1, 2) = "Ausziehtüre";
        s.grid.cell(2, 2) = "Einschubtüre $";
        s.grid.columnWidth(2) = "500er";
        s.flags.set(2, 1, P::i, true);
        s.flags.set(2, 2, P::i, true);
        // The flags take column before row, while grid.cell takes row before column. Here 1, 1
        // looks the same either way, but setInnerSidePanel(s.flags, 2, 2, ...) and grid.cell(1, 2)
        // are easily mixed up when a case is added.
        setTopPanel(s.flags, 1, 1, false);
        setTopPanel(s.flags, 2, 2, false);
        s.flags.set(1, 1, P::u, false);
        s.flags.set(2, 2, P::m, false);
        setSidePanel(s.flags, 1, 2, false);
        setSidePanel(s.flags, 3, 1, false);
        // Also clears the i flag that was set to true a few lines above, so the order of the two
        // calls decides the saved value.
        setInnerSidePanel(s.flags, 2, 2, false);
        // From here each count is set together with its text field. The reader fills the field
        // from the count line, so a field with another number would not come back.
        s.AbzugBleche750_350 = 2;
        s.TextFieldAbzug750_350Ist = "2";
        s.AbzugBleche500_250 = 1;
        s.TextFieldAbzug500_250 = "1";
        s.AbzugBleche500_350 = 1;
        s.TextFieldAbzug500_350 = "1";
        s.AbzugBleche350_350ol = 1;
        s.TextFieldAbzug350_350A = "1";
        s.AbzugBleche350_250ol = 1;
        s.TextFieldAbzug350_250A = "1";
        s.AbzugBleche350_250ml = 1;
        s.TextFieldAbzug350_250I = "1";
        s.TextFieldAbzug750_250 = "0";
        s.TextFieldAbzug350_350I = "0";
        out.push_back({"deductions", s});
    }
    {
        ConfigurationState s;
        s.grid.cell(1, 1) = "leer";
        s.grid.cell(2, 1) = "leer";
        s.grid.rowHeight(2) = "350er";
        s.grid.cell(1, 2) = "leer";
        s.grid.cell(2, 2) = "leer";
        s.grid.columnWidth(2) = "500er";
        s.flags.set(1, 1, P::zt, true);
        s.flags.set(1, 2, P::zt, true);
        s.flags.set(2, 1, P::zt, true);
        s.flags.set(1, 2, P::at, true);
        s.flags.set(2, 1, P::at, true);
        s.flags.set(2, 2, P::at, true);
        s.AnzahlZwischentablar750_350 = 2;
        s.TextFieldAnzahlZwischentablar750_350 = "2";
        s.AnzahlZwischentablar500_350 = 1;
        s.TextFieldAnzahlZwischentablar500_350 = "1";
        // This count is not saved. Reading works it out again from the text field set next to it,
        // so the two have to match.
        s.AnzahlAusziehtablar750_350 = 1;
        s.TextFieldAnzahlAusziehtablar750_350 = "1";
        s.AnzahlAusziehtablar500_350 = 2;
        s.TextFieldAnzahlAusziehtablar500_350 = "2";
        out.push_back({"shelves", s});
    }
    {
        ConfigurationState s;
        s.grid.cell(1, 1) = "Hängeregister $";
        s.grid.cell(1, 2) = "Einlegerahmen";
        s.grid.columnWidth(2) = "500er";
        s.flags.set(1, 1, P::so, true);
        s.flags.set(1, 1, P::su, true);
        s.flags.set(2, 1, P::su, true);
        s.flags.set(1, 1, P::sl, true);
        s.flags.set(5, 1, P::sl, true);
        s.flags.set(3, 1, P::sl, true);
        s.flags.set(1, 1, P::sr, true);
        s.Schlitzrohre750 = 4;
        s.TextFieldAnzahlSchlitzrohr750 = "4";
        s.Schlitzrohre500 = 2;
        s.TextFieldAnzahlSchlitzrohr500 = "2";
        s.Schlitzrohre350 = 8;
        s.TextFieldAnzahlSchlitzrohr350 = "8";
        out.push_back({"slotted tubes", s});
    }
    {
        ConfigurationState s;
        s.grid.cell(1, 1) = "Klapptüre $";
        s.grid.columnWidth(2) = " ";
        s.Füsse = 3;
        s.CheckBoxLenkrolleHart = true;
        s.TextFieldAnzahlLenkrolleHart = "2";
        s.TextFieldAnzahlLenkrolleHartArr = "2";
        s.TextFieldAnzahlLenkrolleWeich = "0";
        s.TextFieldAnzahlLenkrolleWeichArr = "0";
        out.push_back({"hard castors", s});
        // The state pushed before is a copy, so s can be changed further. The castor texts are
        // left as they were, and only the feet count and the two check boxes differ.
        s.Füsse = 2;
        s.CheckBoxLenkrolleHart = false;
        s.CheckBoxLenkrolleWeich = true;
        out.push_back({"soft castors", s});
    }
    {
        // Flags set by hand in an irregular pattern, typed texts that are no
        // list entries, negative and empty counts.
        ConfigurationState s;
        int n = 0;
        // The counter n advances only for flags that get past the test below, so the pattern
        // depends on the order of allFlags() and on the four parts left out.
        for (const auto& id : calc::allFlags()) {
            // The panels on shared edges are set below, as the windows pair them.
            if (id.part == P::u || id.part == P::r || id.part == P::o || id.part == P::l) continue;
            // Flips the 3rd, 6th, 7th, 9th, 12th, 14th and so on of the flags counted. Two periods
            // keep the pattern from falling into step with the rows.
            if (++n % 3 == 0 || n % 7 == 0) s.flags.set(id, !s.flags.get(id));
        }
        for (int column = 1; column <= 4; ++column)
            for (int row = 1; row <= 6; ++row) {
                // Clears the panels in a chequered pattern: column 1 in rows 2, 4 and 6, column 2
                // in rows 1, 3 and 5.
                if ((column + row) % 2) setTopPanel(s.flags, column, row, false);
                // Goes through columns 2 to 5, so the outer right edge is included but the left
                // edge of column 1 is not. Column 3 meets the condition in each row, the other
                // columns in rows 3 and 6.
                if ((column * row) % 3 == 0) setSidePanel(s.flags, column + 1, row, false);
            }
        s.flags.set(1, 1, P::u, false);  // row 1 and column 4 carry these on lines of their own
        // Its partner, l of column 3 in row 1, is left alone. In row 1 both halves have a line, so
        // they are read independently and may differ.
        s.flags.set(2, 1, P::r, false);
        s.flags.set(4, 3, P::r, false);
        s.flags.set(1, 1, P::l, false);
        s.ComboBoxFarbe = "Sonderfarbe Oliv";
        s.grid.cell(1, 1) = "Glastüre";
        s.grid.rowHeight(3) = "300er";
        // An empty width, unlike the blank " " of an unset selector. The round trip must keep the
        // two apart.
        s.grid.columnWidth(4) = "";
        s.AbzugBleche750_250 = -2;
        s.TextFieldAbzug750_250 = "-2";
        s.TextFieldAnzahlAusziehtablar750_350 = "";  // an empty field counts 0
        s.LabelPreisTotal = "";
        s.TextFieldProzentEingabe = "  7.5 ";
        out.push_back({"flags set by hand", s});
    }
    return out;
}

// The list is built once and lives until the program ends, so the reference stays valid; callers
// copy the state before changing it. An unknown name throws, which makes a typing error fail the
// test at once.
const ConfigurationState& cabinet(const std::string& name) {
    static const std::vector<NamedState> all = cabinets();
    for (const auto& c : all)
        if (c.name == name) return c.state;
    throw std::invalid_argument(name);
}

// Covers both halves of a user's round: reading gives the state that was saved, and opening that
// state in a fresh window and saving again gives the same lines apart from the header.
TEST(ConfigurationRoundTrip, SavedStatesReadBackUnchanged) {
    const QStringList freshHeader = calc::writeConfiguration(ConfigurationState{});
    for (const auto& [name, state] : cabinets()) {
        SCOPED_TRACE(name);
        const QStringList saved = calc::writeConfiguration(state);
        const auto read = calc::readConfiguration(joined(saved));
        ASSERT_TRUE(read) << read.error.toStdString();
        expectSameState(*read.state, state);

        // Opened in a fresh window and saved again: the same lines, but the
        // customer header, which stays the fresh window's.
        const QStringList again = calc::writeConfiguration(calc::openedState(ConfigurationState{}, *read.state));
        for (const auto& line : calc::configurationLines()) {
            const int i = line.number - 1;
            EXPECT_EQ(again[i], line.customerHeader ? freshHeader[i] : saved[i]) << "line " << line.number;
        }
    }
}

// The loaded state is saved directly, without openedState, so the header must match too. Both
// paths are used again for each cabinet, so from the second one on every save also replaces an
// existing file.
TEST(ConfigurationRoundTrip, ThroughFilesTheSecondSaveIsByteForByteTheFirst) {
    QTemporaryDir dir;
    for (const auto& [name, state] : cabinets()) {
        SCOPED_TRACE(name);
        const QString first = dir.filePath("erste.mb350");
        const QString second = dir.filePath("zweite.mb350");
        ASSERT_EQ(calc::saveConfigurationFile(first, state), "");
        const auto loaded = calc::loadConfigurationFile(first);
        ASSERT_TRUE(loaded) << loaded.error.toStdString();
        ASSERT_EQ(calc::saveConfigurationFile(second, *loaded.state), "");
        EXPECT_EQ(contentOf(second), contentOf(first));
        EXPECT_EQ(contentOf(first), joined(calc::writeConfiguration(state)));
    }
}

// ---------------------------------------------------------------------------
// Reading

// What the hand-written file describes: a cabinet of two rows and three
// columns, a few panels deducted, tubes, shelves, soft castors.
ConfigurationState handWrittenCabinet() {
    // Starts from the defaults and sets what the file says, so a value not named here is expected
    // to equal that of a fresh window.
    ConfigurationState s;
    // The two @ stay as they are in the file. Reading does not turn them back into line breaks.
    s.TextFieldKundenname = "Muster AG@@Einkauf";
    s.TextFieldDatum = "12.03.2025";
    s.ComboBoxFarbe = "Enzianblau";
    s.TextFieldAdresse = "Bahnhofstrasse 12";
    s.TextFieldTelefon = "+41 (0)44 123 45 67";
    s.TextFieldPostleitzahl = "8001";
    s.TextFieldOrt = "Zürich";
    s.TextFieldEmail = "einkauf@muster.ch";

    // Line 6 says 5, but the field shows the confirmed count of line 280.
    s.TextFieldAbzug750_350Ist = "3";
    s.TextFieldAbzug750_250 = "8";
    s.TextFieldAbzug500_350 = "2";
    s.TextFieldAbzug500_250 = "1";
    s.TextFieldAbzug350_350A = "4";
    s.TextFieldAbzug350_350I = "6";
    s.TextFieldAbzug350_250A = "5";
    s.TextFieldAbzug350_250I = "7";
    s.TextFieldAnzahlZwischentablar750_350 = "1";
    s.TextFieldAnzahlZwischentablar500_350 = "0";
    s.TextFieldAnzahlAusziehtablar750_350 = "0";
    s.TextFieldAnzahlAusziehtablar500_350 = "1";
    s.TextFieldAnzahlLenkrolleWeich = "4";
    s.TextFieldAnzahlLenkrolleHart = "0";
    s.TextFieldAnzahlLenkrolleWeichArr = "2";
    s.TextFieldAnzahlLenkrolleHartArr = "0";
    s.TextFieldAnzahlSchlitzrohr750 = "1";  // while Schlitzrohre750 is 4
    s.TextFieldAnzahlSchlitzrohr500 = "2";
    s.TextFieldAnzahlSchlitzrohr350 = "6";

    s.grid.rowHeight(1) = "350er";
    s.grid.rowHeight(2) = "250er";
    s.grid.columnWidth(1) = "750er";
    s.grid.columnWidth(2) = "500er";
    s.grid.columnWidth(3) = "750er";
    s.grid.cell(1, 1) = "Klapptüre";
    s.grid.cell(2, 1) = "Ausziehtüre $";
    s.grid.cell(1, 2) = "Hängeregister";
    s.grid.cell(2, 2) = "leer";
    s.grid.cell(1, 3) = "Einschubtüre";
    s.grid.cell(2, 3) = "Einlegerahmen $";

    s.LabelPreisTotal = "1'234.50";
    s.LabelProzentAnzeige = "10 %";
    s.TextFieldProzentEingabe = "10";
    s.TextFieldAnzahlMöbel = "2";

    auto& f = s.flags;
    // Column first, then row. Where a panel is shared, the file has only one of the two flags and
    // the reader has to supply the other, so both are listed here.
    f.set(1, 1, P::o, false);
    f.set(1, 2, P::u, false);  // the same panel, derived
    f.set(2, 2, P::m, false);  // "false" in the file
    f.set(3, 2, P::l, false);  // "FALSE" in the file
    f.set(2, 2, P::r, false);  // the same panel, derived
    const std::pair<int, int> innerSides[] = {{2, 1}, {2, 2}, {3, 1}, {4, 1}, {4, 2}};
    for (const auto& [column, row] : innerSides) f.set(column, row, P::i, true);
    f.set(1, 2, P::so, true);
    f.set(1, 1, P::sr, true);
    f.set(2, 1, P::su, true);
    f.set(5, 1, P::sl, true);
    f.set(2, 1, P::at, true);
    f.set(1, 2, P::zt, true);

    s.AbzugBleche750_350 = 3;
    s.AbzugBleche750_250 = 8;
    s.AbzugBleche500_350 = 2;
    s.AbzugBleche500_250 = 1;
    s.AbzugBleche350_350ol = 4;
    s.AbzugBleche350_250ol = 5;
    s.AbzugBleche350_350ml = 6;
    s.AbzugBleche350_250ml = 7;
    s.AnzahlZwischentablar750_350 = 1;
    s.AnzahlZwischentablar500_350 = 0;
    s.AnzahlAusziehtablar750_350 = 0;
    s.AnzahlAusziehtablar500_350 = 1;
    s.Füsse = 2;
    s.Schlitzrohre350 = 6;
    s.Schlitzrohre500 = 2;
    s.Schlitzrohre750 = 4;
    s.CheckBoxLenkrolleWeich = true;
    s.CheckBoxLenkrolleHart = false;
    return s;
}

// The check for CR LF makes sure the fixture still has such line ends. An editor or a checkout
// that converts them would otherwise quietly take away this case and the LF variant below.
TEST(ConfigurationReader, HandWrittenFileGivesItsCabinet) {
    const QByteArray bytes = contentOf(fixturePath());
    ASSERT_TRUE(bytes.contains("\r\n"));
    const auto read = calc::loadConfigurationFile(fixturePath());
    ASSERT_TRUE(read) << read.error.toStdString();
    expectSameState(*read.state, handWrittenCabinet());
}

TEST(ConfigurationReader, HandWrittenFileInOtherEncodingsAndLineEnds) {
    const QByteArray crlf = contentOf(fixturePath());
    QByteArray lf = crlf;
    lf.replace("\r\n", "\n");
    QStringEncoder latin1(QStringEncoder::Latin1);
    const QByteArray latin1Lf = latin1.encode(QString::fromUtf8(lf));
    // If the fixture lost its umlauts, the Latin-1 bytes would equal the UTF-8 ones and that
    // variant would test nothing.
    ASSERT_NE(latin1Lf, lf);  // the umlauts differ
    const struct {
        const char* name;
        QByteArray bytes;
    } variants[] = {
        {"LF", lf},
        {"Latin-1", latin1Lf},
        {"byte-order mark", "\xEF\xBB\xBF" + crlf},
        {"no line end after the last line", crlf.chopped(2)},
        {"lines after line 297", crlf + "Zusatz\r\n\r\n42\r\n"},
    };
    for (const auto& v : variants) {
        SCOPED_TRACE(v.name);
        const auto read = calc::readConfiguration(v.bytes);
        ASSERT_TRUE(read) << read.error.toStdString();
        expectSameState(*read.state, handWrittenCabinet());
    }
}

// A saved fresh window with one line replaced.
QByteArray withLine(int number, const QString& text) {
    // The number counts from 1. All other lines stay valid, so a refusal or a changed value can be
    // put down to this one line.
    QStringList lines = calc::writeConfiguration(ConfigurationState{});
    lines[number - 1] = text;
    return joined(lines);
}

// Reading stops at the first character that does not belong to a plain decimal number, so "1e3"
// gives 1 and "5 Stück" gives 5. Fractions are cut towards zero: -2.9 becomes -2, not -3. The
// largest Int64 has to come back exactly, which a detour through double would not manage, as that
// rounds it up to 2^63.
TEST(ConfigurationReader, CountLinesTakeTheirLeadingNumberTruncated) {
    const struct {
        const char* text;
        std::int64_t value;
    } cases[] = {
        {"3", 3},     {"2.9", 2},     {"-2.9", -2},        {" 7", 7},
        {"007", 7},   {"+4", 4},      {"5 Stück", 5},      {"1e3", 1},
        {".5", 0},    {"-0", 0},      {"9223372036854775807", INT64_MAX},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto a = calc::readConfiguration(withLine(280, QString::fromUtf8(c.text)));
        ASSERT_TRUE(a) << a.error.toStdString();
        EXPECT_EQ(a.state->AbzugBleche750_350, c.value);
        EXPECT_EQ(a.state->TextFieldAbzug750_350Ist, core::formatCount(c.value));
        const auto b = calc::readConfiguration(withLine(292, QString::fromUtf8(c.text)));
        ASSERT_TRUE(b) << b.error.toStdString();
        EXPECT_EQ(b.state->Füsse, c.value);
    }
}

TEST(ConfigurationReader, PullOutShelfFieldsGiveTheirCounts) {
    const struct {
        int line;
        const char* text;
        std::int64_t value;
    } cases[] = {
        {16, "3", 3}, {16, "2.9", 2}, {16, "", 0}, {16, "abc", 0}, {16, "1'200", 1200}, {17, "-1", -1}, {17, "4", 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto r = calc::readConfiguration(withLine(c.line, QString::fromUtf8(c.text)));
        ASSERT_TRUE(r) << r.error.toStdString();
        const auto& s = *r.state;
        EXPECT_EQ(c.line == 16 ? s.AnzahlAusziehtablar750_350 : s.AnzahlAusziehtablar500_350, c.value);
        EXPECT_EQ(c.line == 16 ? s.TextFieldAnzahlAusziehtablar750_350 : s.TextFieldAnzahlAusziehtablar500_350,
                  QString::fromUtf8(c.text));
    }
}

// Upper and lower case do not matter, but spaces do: " False" is not recognised and reads as true,
// as does every other text, even an empty line.
TEST(ConfigurationReader, BooleanLinesAreFalseOnlyForFalse) {
    const struct {
        const char* text;
        bool value;
    } cases[] = {{"False", false}, {"false", false}, {"FALSE", false}, {"True", true},
                 {"", true},       {" False", true}, {"False ", true}, {"nein", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto flag = calc::readConfiguration(withLine(89, QString::fromUtf8(c.text)));  // Box1_1_o
        ASSERT_TRUE(flag);
        EXPECT_EQ(flag.state->flags.get(1, 1, P::o), c.value);
        EXPECT_EQ(flag.state->flags.get(1, 2, P::u), c.value);  // its partner follows
        const auto castor = calc::readConfiguration(withLine(296, QString::fromUtf8(c.text)));
        ASSERT_TRUE(castor);
        EXPECT_EQ(castor.state->CheckBoxLenkrolleWeich, c.value);
    }
}

TEST(ConfigurationReader, RefusesWhatIsNoConfiguration) {
    QStringList valid = calc::writeConfiguration(ConfigurationState{});
    QStringList shifted = valid;
    shifted.insert(4, "Postfach");  // an address that held a line break
    QByteArray binary("\x89PNG\r\n\x1a\n", 8);
    binary += QByteArray(600, '\0') + QByteArray(400, '\x7f');
    QStringList huge = valid;
    // The first line alone is as long as the size limit, so the file exceeds it while still having
    // its 297 lines.
    huge[0] = QString(calc::kMaxConfigurationFileBytes, QLatin1Char('x'));

    const struct {
        const char* name;
        QByteArray bytes;
        const char* says;
    } cases[] = {
        {"empty", QByteArray(), "leer"},
        {"one line", "Muster AG\n", "nur 1 von 297 Zeilen"},
        {"truncated", joined(valid.mid(0, 296)), "nur 296 von 297 Zeilen"},
        {"binary", binary, "keinen Text"},
        {"over-long", joined(huge), "zu gross"},
        {"line moved", joined(shifted), "Zeile 280"},
        {"count line with a word", withLine(280, "drei"), "Zeile 280 enthält keine Zahl: \"drei\""},
        {"empty count line", withLine(292, ""), "Zeile 292"},
        {"count beyond Int64", withLine(295, "99999999999999999999"), "Zahl in Zeile 295 ist zu gross"},
        {"count beyond double", withLine(289, QStringLiteral("1") + QString(400, QLatin1Char('0'))), "Zahl in Zeile 289 ist zu gross"},
        {"shelf field beyond Int64", withLine(16, "1000000000000000000000000000000"), "Zahl in Zeile 16 ist zu gross"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = calc::readConfiguration(c.bytes);
        EXPECT_FALSE(r.state.has_value());
        // The leading blank and the bare CR belong to the message text and are compared as they
        // stand.
        EXPECT_TRUE(r.error.startsWith(" Fehler \r ")) << r.error.toStdString();
        EXPECT_TRUE(r.error.contains("keine gültige Konfigurationsdatei")) << r.error.toStdString();
        EXPECT_TRUE(r.error.contains(QString::fromUtf8(c.says))) << r.error.toStdString();
    }
}

// The state before is chosen to differ from the file in as many places as possible, so that
// anything left over from it becomes visible.
TEST(ConfigurationOpening, KeepsTheHeaderAndNothingElseOfTheCabinetBefore) {
    ConfigurationState before = cabinet("flags set by hand");
    before.TextFieldKundenname = "Alte Kundin\nzweite Zeile";
    before.TextFieldEmail = "alt@example.ch";
    // Neither these flags nor the count below have a line of their own. If opening only copied
    // over what has a line, they would keep their old values, and the comparison at the end would
    // show it.
    for (const auto& id : flagsWithoutLine()) before.flags.set(id, !before.flags.get(id));
    before.AnzahlAusziehtablar750_350 = 99;

    const auto read = calc::loadConfigurationFile(fixturePath());
    ASSERT_TRUE(read);
    const ConfigurationState opened = calc::openedState(before, *read.state);

    EXPECT_EQ(opened.TextFieldKundenname, before.TextFieldKundenname);
    EXPECT_EQ(opened.TextFieldDatum, before.TextFieldDatum);
    EXPECT_EQ(opened.TextFieldAdresse, before.TextFieldAdresse);
    EXPECT_EQ(opened.TextFieldTelefon, before.TextFieldTelefon);
    EXPECT_EQ(opened.TextFieldPostleitzahl, before.TextFieldPostleitzahl);
    EXPECT_EQ(opened.TextFieldOrt, before.TextFieldOrt);
    EXPECT_EQ(opened.TextFieldEmail, before.TextFieldEmail);

    // With the header of the file put back, the opened state must equal the hand-written cabinet
    // completely. This proves that the seven fields are the only ones kept.
    ConfigurationState rest = opened;
    rest.TextFieldKundenname = read.state->TextFieldKundenname;
    rest.TextFieldDatum = read.state->TextFieldDatum;
    rest.TextFieldAdresse = read.state->TextFieldAdresse;
    rest.TextFieldTelefon = read.state->TextFieldTelefon;
    rest.TextFieldPostleitzahl = read.state->TextFieldPostleitzahl;
    rest.TextFieldOrt = read.state->TextFieldOrt;
    rest.TextFieldEmail = read.state->TextFieldEmail;
    expectSameState(rest, handWrittenCabinet());
}

// ---------------------------------------------------------------------------
// Files

TEST(ConfigurationFile, SaveWritesTheLinesAndReplacesAnEarlierFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Muster AG.mb350");
    // Longer than the saved lines, so writing over it without cutting it off would leave x's at
    // the end and break the endsWith check below.
    writeRaw(path, QByteArray(5000, 'x'));
    ConfigurationState s = cabinet("every content kind");
    ASSERT_EQ(calc::saveConfigurationFile(path, s), "");
    const QByteArray bytes = contentOf(path);
    EXPECT_EQ(bytes.count('\n'), kLines);
    // The last line is number 297, CheckBoxLenkrolleHart, which is off in this cabinet.
    EXPECT_TRUE(bytes.endsWith("False\n"));
    EXPECT_TRUE(bytes.contains("Möbelhaus Zürich AG\n"));  // UTF-8
    EXPECT_FALSE(bytes.contains('\r'));
}

TEST(ConfigurationFile, SaveWhereNoFileCanBeMadeFails) {
    QTemporaryDir dir;
    const QString notAFolder = dir.filePath("Kunden");
    writeRaw(notAFolder, "eine Datei, kein Ordner\n");
    // The parent in this path is a file, so nothing can be created under it. The save has to
    // report this, and the file in the way must stay as it was.
    const QString error = calc::saveConfigurationFile(notAFolder + "/Muster.mb350", ConfigurationState{});
    EXPECT_TRUE(error.startsWith(" Fehler \r ")) << error.toStdString();
    EXPECT_TRUE(error.contains("nicht gespeichert"));
    EXPECT_EQ(contentOf(notAFolder), "eine Datei, kein Ordner\n");
}

TEST(ConfigurationFile, SaveIntoAReadOnlyFolderKeepsTheEarlierFile) {
    QTemporaryDir dir;
    const QString folder = dir.filePath("Dateien");
    QDir().mkpath(folder);
    const QString path = folder + "/Muster.mb350";
    // Content other than that of the state saved below, so a save that went through or stopped
    // halfway would show in the bytes.
    const QByteArray earlier = joined(calc::writeConfiguration(cabinet("every content kind")));
    writeRaw(path, earlier);
    // Takes away the right to create files in the folder, while the permissions of the earlier
    // file itself are not touched.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const QString error = calc::saveConfigurationFile(path, ConfigurationState{});
    // Restored before the first check, because the temporary folder can be removed only when its
    // content may be deleted, and a skip or a failure would leave the test early.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // A superuser is not held back by the permissions, so the save succeeds and there is no
    // failure to look at.
    if (error.isEmpty()) GTEST_SKIP() << "running with rights to write anywhere";
    EXPECT_TRUE(error.startsWith(" Fehler \r "));
    EXPECT_EQ(contentOf(path), earlier);
}

TEST(ConfigurationFile, LoadRefusesMissingUnreadableAndOversizedFiles) {
    QTemporaryDir dir;
    const QString big = dir.filePath("gross.mb350");
    // One byte over the limit, the smallest size that must be refused.
    writeRaw(big, QByteArray(calc::kMaxConfigurationFileBytes + 1, 'x'));
    const QString truncated = dir.filePath("Kunde.mb350");
    writeRaw(truncated, joined(calc::writeConfiguration(ConfigurationState{}).mid(0, 200)));
    // A folder is reported in the same words as a missing file. The last case gives the whole
    // sentence, to show that loading names the file without its folder.
    const struct {
        QString path;
        const char* says;
    } cases[] = {
        {dir.filePath("fehlt.mb350"), "kann nicht gelesen werden"},
        {dir.path(), "kann nicht gelesen werden"},
        {big, "zu gross"},
        {truncated, "Die Datei \"Kunde.mb350\" ist keine gültige Konfigurationsdatei: Sie hat nur 200 von 297 Zeilen."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const auto r = calc::loadConfigurationFile(c.path);
        EXPECT_FALSE(r.state.has_value());
        EXPECT_TRUE(r.error.startsWith(" Fehler \r ")) << r.error.toStdString();
        EXPECT_TRUE(r.error.contains(QString::fromUtf8(c.says))) << r.error.toStdString();
    }
}

// The line is treated as text and not as a number, so leading blanks and zeros stay; only the line
// end, here CR LF, is removed. An empty file gives an empty string, while a missing one gives
// nullopt, and callers can tell the two apart.
TEST(ConfigurationFile, FurnitureNumberLineIsTheFirstLineUnchanged) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Möbelnummer");
    writeRaw(path, "  0042\r\n17\n");
    EXPECT_EQ(calc::furnitureNumberLine(path), QString("  0042"));
    writeRaw(path, "");
    EXPECT_EQ(calc::furnitureNumberLine(path), QString(""));
    EXPECT_EQ(calc::furnitureNumberLine(dir.filePath("fehlt")), std::nullopt);
}

}  // namespace
