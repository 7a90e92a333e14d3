// The difference list's counts from plain maps standing in for the four
// calculator windows.
#include <gtest/gtest.h>

#include <QHash>
#include <QSet>
#include <string>
#include <vector>
#include <utility>

#include "difference/rowengine.h"

namespace {

using Texts = std::vector<std::pair<const char*, const char*>>;

// A count too large for a double: it reads as infinity.
const std::string kBeyondDouble = "1" + std::string(400, '0');

// A calculator window as a new one shows it (every count "0", one cabinet),
// with the given captions and texts on top.
diff::TextReader window(Texts texts = {}) {
    // Inserting a name twice keeps the later text.
    QHash<QString, QString> map;
    for (const auto& [name, text] : texts) map.insert(QString::fromUtf8(name), QString::fromUtf8(text));
    // The map is captured by value, because the reader outlives this function.
    return [map](const QString& name) {
        // A given name wins even with an empty text: {"TextFieldAnzahlLenkrolleWeich", ""} reads
        // as "", not as the default "0".
        if (const auto it = map.constFind(name); it != map.cend()) return *it;
        // One cabinet is the neutral factor, so a case that leaves out the cabinet count gets its
        // products unchanged. Any other name a case does not give reads "0", so a misspelt name in
        // a case shows up only as a wrong count.
        return name == QStringLiteral("TextFieldAnzahlMöbel") ? QStringLiteral("1") : QStringLiteral("0");
    };
}

struct Cabinets {
    // The order matters twice: designated initializers must follow it, and some cases below fill
    // the four lists by position. A list left out is a new window.
    Texts ist, soll, ist2, soll2;
};

// The four readers are passed by position, so this order has to match the members of
// diff::RoleReaders. A swap here would exchange the signs or the roles in every balance.
diff::RoleReaders readers(const Cabinets& c) { return {window(c.ist), window(c.soll), window(c.ist2), window(c.soll2)}; }

// A failed lookup is reported with EXPECT, since the ASSERT macros return without a value and
// cannot be used in a function that returns one.
const diff::Row& row(const char* stem) {
    const diff::Row* r = diff::findRow(QString::fromUtf8(stem));
    EXPECT_NE(r, nullptr) << stem;
    // The function returns a reference, so an unknown stem needs an object that lives on. The
    // static empty row serves for that, and the test goes on after the reported failure instead of
    // dereferencing null.
    static const diff::Row none{};
    return r ? *r : none;
}

// ---- The table ------------------------------------------------------------------

TEST(RowTable, FiftyNineRowsFillTheThreeBlocksWithoutGapsAndNameEveryFieldOnce) {
    const auto rows = diff::rowTable();
    // Everything below counts on the full table, so a wrong row count ends the test here.
    ASSERT_EQ(rows.size(), std::size_t(diff::kRowCount));
    QSet<QString> names;
    std::array<int, 3> lines{};
    for (const diff::Row& r : rows) {
        int& last = lines[std::size_t(r.block)];
        // Each row must follow directly on the previous one of its block. A gap, a repeated line
        // and a wrong order all fail here, even when the blocks are mixed in the table.
        EXPECT_EQ(r.line, last + 1) << r.stem << ": rows stand in window order";
        last = r.line;
        // The label and the column fields go into one set, so a label that has the name of a field
        // would be noticed too.
        names.insert(QString::fromUtf8(r.label));
        for (diff::Column c : diff::kColumns) names.insert(diff::fieldName(r, c));
        EXPECT_FALSE(r.fill.empty()) << r.stem;
    }
    // The last line of each block is also its number of rows, as the lines run from 1 without
    // gaps: 24 + 24 + 11 = 59.
    EXPECT_EQ(lines, (std::array<int, 3>{24, 24, 11}));
    // Seven names a row, the label and six fields, make 59 x 7 = 413. The set drops repeats, so a
    // single shared name would leave 412.
    EXPECT_EQ(names.size(), diff::kRowCount * 7);
    // The capital S in this one name is wanted. The field is looked up by exactly this spelling,
    // while the same row's second Ist column is spelt the usual way.
    EXPECT_TRUE(names.contains(QStringLiteral("TextFieldAnzahlGriffISt")));
    EXPECT_FALSE(names.contains(QStringLiteral("TextFieldAnzahlGriffIst")));
    EXPECT_TRUE(names.contains(QStringLiteral("TextFieldAnzahlGriffIst2")));
}

// ---- Opening texts ----------------------------------------------------------------

TEST(RowEngine, FourNewWindowsGiveZeroInAll354Fields) {
    const auto texts = diff::openingTexts(readers({}));
    ASSERT_EQ(texts.size(), std::size_t(diff::kFieldCount));
    QSet<QString> names;
    for (const diff::FieldText& f : texts) {
        // This covers the balances as well as the fills: a total of nothing shows "0" in Rest and
        // in Fehlt, not an empty text.
        EXPECT_EQ(f.text, "0") << qPrintable(f.name);
        names.insert(f.name);
    }
    // The set has as many names as there are texts, 59 x 6 = 354, so no field is filled twice.
    EXPECT_EQ(names.size(), diff::kFieldCount);
}

TEST(RowEngine, EachFillReadsOnlyTheWindowOfItsOwnRole) {
    // Four different counts, so that a reader used for the wrong role gives a wrong number instead
    // of passing by chance.
    const Cabinets c{.ist = {{"LabelAnzahl750er", "1"}},
                     .soll = {{"LabelAnzahl750er", "2"}},
                     .ist2 = {{"LabelAnzahl750er", "3"}},
                     .soll2 = {{"LabelAnzahl750er", "4"}}};
    // Collecting by name keeps the test independent of the order in which the opening texts come.
    QHash<QString, QString> got;
    for (const diff::FieldText& f : diff::openingTexts(readers(c))) got.insert(f.name, f.text);
    EXPECT_EQ(got.value("TextFieldAnzahl750erIst"), "1");
    EXPECT_EQ(got.value("TextFieldAnzahl750erSoll"), "2");
    EXPECT_EQ(got.value("TextFieldAnzahl750erIst2"), "3");
    EXPECT_EQ(got.value("TextFieldAnzahl750erSoll2"), "4");
    // The Ist windows count plus and the Soll windows minus: 1 - 2 + 3 - 4 = -2. A negative total
    // leaves Rest at 0 and shows its size in Fehlt.
    EXPECT_EQ(got.value("TextFieldAnzahl750erRest"), "0");
    EXPECT_EQ(got.value("TextFieldAnzahl750erFehlt"), "2");
    // A row whose source the case does not set stays at 0, so the counts have not spilled into a
    // neighbour.
    EXPECT_EQ(got.value("TextFieldAnzahl500erFehlt"), "0");
}

// ---- Fills ------------------------------------------------------------------------

struct FillCase {
    // The stem is resolved through row(), so a stem missing from the table fails the case with its
    // name.
    const char* stem;
    // Only the texts that differ from a new window, all for one role.
    Texts window;
    // Text and not a number, because copied rows pass on anything, even "abc" or an empty text.
    const char* expected;
};

// GoogleTest finds this by the argument's type, so it has to stay in the same namespace as
// FillCase. Without it, a failure would print the raw bytes of the struct.
void PrintTo(const FillCase& c, std::ostream* os) { *os << c.stem << " -> " << c.expected; }

class FillTest : public ::testing::TestWithParam<FillCase> {};

TEST_P(FillTest, OneRoleWindow) {
    const FillCase& c = GetParam();
    // A fill depends on the row and one reader alone; nothing tells it which role it works for.
    // That is why a single window is enough here, and the roles are tested separately above.
    EXPECT_EQ(diff::fill(row(c.stem), window(c.window)), QString::fromUtf8(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    RowEngine, FillTest,
    ::testing::Values(
        // Copied rows show the source's text as it is.
        FillCase{"750er", {{"LabelAnzahl750er", "16"}}, "16"}, FillCase{"Hängeregisterkörbe", {{"LabelAnzahlHängeregister", "abc"}}, "abc"},
        FillCase{"LenkrolleWeich", {{"TextFieldAnzahlLenkrolleWeich", ""}}, ""},
        FillCase{"LenkrolleHartArr", {{"TextFieldAnzahlLenkrolleHartArr", "2.5"}, {"TextFieldAnzahlMöbel", "2"}}, "2.5"},
        // Products are number text, neither cut nor rounded.
        FillCase{"Schlitzrohr750", {{"TextFieldAnzahlSchlitzrohr750", "3"}, {"TextFieldAnzahlMöbel", "2.5"}}, "7.5"},
        FillCase{"Schlitzrohr500", {{"TextFieldAnzahlSchlitzrohr500", "1'000"}, {"TextFieldAnzahlMöbel", "2"}}, "2000"},
        FillCase{"Schlitzrohr350", {{"TextFieldAnzahlSchlitzrohr350", "abc"}, {"TextFieldAnzahlMöbel", "2"}}, "0"},
        FillCase{"Zwischentablar750_350", {{"TextFieldAnzahlZwischentablar750_350", "1"}, {"TextFieldAnzahlMöbel", "1.5"}}, "1.5"},
        FillCase{"ZwischentablarTraegerSet",
                 {{"TextFieldAnzahlZwischentablar750_350", "2"}, {"TextFieldAnzahlZwischentablar500_350", "1"},
                  {"TextFieldAnzahlMöbel", "3"}},
                 "9"},
        FillCase{"ZwischentablarTraegerSet", {{"TextFieldAnzahlZwischentablar750_350", "1"}, {"TextFieldAnzahlMöbel", "1.5"}}, "1.5"},
        // Sums are cut once, after the last term.
        FillCase{"Fronten750_350",
                 {{"LabelAnzahlKlapptüren750_350", "2"}, {"LabelAnzahlKlapptüren750_350Schlossgriff", "1"},
                  {"LabelAnzahlAusziehtüren750_350Schlossgriff", "3"}, {"LabelAnzahlKlapptüren750_250", "5"}},
                 "6"},
        FillCase{"Fronten500_250", {{"LabelAnzahlKlapptüren500_250", "1.5"}, {"LabelAnzahlKlapptüren500_250Schlossgriff", "1.4"}}, "2"},
        FillCase{"Fronten750_250", {{"LabelAnzahlKlapptüren750_250", "-3"}}, "-3"},
        FillCase{"Griff", {{"LabelAnzahlKlapptüren750_350Schlossgriff", "1"}}, "0"},
        FillCase{"Schlossgriff", {{"LabelAnzahlAusziehtüren500_250Schlossgriff", "1"}, {"LabelAnzahlEinschubtüren500_350Schlossgriff", "2"}}, "3"},
        FillCase{"BefSetSchlossgriff", {{"LabelAnzahlKlapptüren750_250Schlossgriff", "1"}, {"LabelAnzahlAusziehtüren500_350Schlossgriff", "2"},
                                        {"LabelAnzahlEinschubtüren750_350Schlossgriff", "4"}}, "3"},
        // Scissor stays double each label before the cut.
        FillCase{"BefSetKlapptüren", {{"LabelAnzahlKlapptüren750_350", "1.5"}, {"LabelAnzahlKlapptüren500_250Schlossgriff", "1"}}, "2"},
        FillCase{"Scheren", {{"LabelAnzahlKlapptüren750_350", "1.5"}, {"LabelAnzahlKlapptüren500_250Schlossgriff", "1"}}, "5"},
        // Pull-out shelves: doors plus the shelves of one cabinet times the cabinets.
        FillCase{"Teleskopauszugspaar350",
                 {{"LabelAnzahlAusziehtüren750_350", "1"}, {"LabelAnzahlAusziehtüren500_250", "2"},
                  {"TextFieldAnzahlAusziehtablar750_350", "1"}, {"TextFieldAnzahlAusziehtablar500_350", "1"},
                  {"TextFieldAnzahlMöbel", "1.5"}},
                 "6"},
        FillCase{"Ausziehtablar500_350", {{"TextFieldAnzahlAusziehtablar500_350", "1"}, {"TextFieldAnzahlMöbel", "1.5"}}, "1"},
        FillCase{"Ausziehtablar750_350",
                 {{"LabelAnzahlAusziehtüren750_350", "4"}, {"LabelAnzahlAusziehtüren750_250Schlossgriff", "2"},
                  {"LabelAnzahlAusziehtüren500_350", "7"}, {"TextFieldAnzahlAusziehtablar750_350", "1"},
                  {"TextFieldAnzahlMöbel", "2"}},
                 "8"},
        FillCase{"BefSetAusziehtablar", {{"TextFieldAnzahlAusziehtablar750_350", "-3"}}, "-3"},
        // Walls, dampers and lifters double after the cut.
        FillCase{"StirnRück750_350", {{"LabelAnzahlEinlegerahmen750_350", "1.5"}}, "2"},
        FillCase{"SeiteZwischen350_350", {{"LabelAnzahlEinlegerahmen750_350", "0.5"}, {"LabelAnzahlEinlegerahmen500_350", "0.5"}}, "2"},
        FillCase{"SeiteZwischen350_250", {{"LabelAnzahlEinlegerahmen750_350", "3"}, {"LabelAnzahlEinlegerahmen500_250", "2"}}, "4"},
        FillCase{"DaempferZuSchereKlapptüren", {{"LabelAnzahlKlapptüren750_350", "1.5"}}, "2"},
        FillCase{"EinschubtürenHeber500_350", {{"LabelAnzahlEinschubtüren500_350", "3"}, {"LabelAnzahlEinschubtüren500_350Schlossgriff", "2"}}, "10"},
        FillCase{"EinschubtürenTablar750_350", {{"LabelAnzahlEinschubtüren750_350", "1.5"}, {"LabelAnzahlEinschubtüren750_350Schlossgriff", "1.5"}}, "3"},
        FillCase{"EinschubtürZubehörset", {{"LabelAnzahlEinschubtüren750_350", "2"}, {"LabelAnzahlEinschubtüren500_350Schlossgriff", "1"}}, "3"},
        // Absurd numbers are held at the bounds of a count, doubled ones too.
        FillCase{"Fronten750_350", {{"LabelAnzahlKlapptüren750_350", "1000000000000000000000000000000"}}, "9223372036854775807"},
        FillCase{"Griff", {{"LabelAnzahlKlapptüren750_350", "-1000000000000000000000000000000"}}, "-9223372036854775808"},
        FillCase{"StirnRück500_250", {{"LabelAnzahlEinlegerahmen500_250", "5000000000000000000"}}, "9223372036854775807"}));

TEST(RowEngine, OneFieldByItsNameForTheStockBooking) {
    // Two doors without and one with "Schlossgriff" in the label's name. The Fronten row counts
    // both kinds, 2 + 1 = 3, while the Griff row counts only the first kind, 2.
    const auto ist = window({{"LabelAnzahlKlapptüren750_350", "2"}, {"LabelAnzahlAusziehtüren750_350Schlossgriff", "1"}});
    EXPECT_EQ(diff::fillOfField(QStringLiteral("TextFieldAnzahlFronten750_350Ist"), ist), QStringLiteral("3"));
    EXPECT_EQ(diff::fillOfField(QStringLiteral("TextFieldAnzahlGriffISt"), ist), QStringLiteral("2"));
    // The name picks the row, and the caller's reader supplies the counts. A Soll2 field read from
    // this window therefore gives the same 3 as the Ist field; passing the window that fits the
    // role is up to the caller.
    EXPECT_EQ(diff::fillOfField(QStringLiteral("TextFieldAnzahlFronten750_350Soll2"), ist), QStringLiteral("3"));
    // The spelling must match exactly. The result is empty rather than "0", so a caller can tell
    // an unknown field from a count of nothing.
    EXPECT_EQ(diff::fillOfField(QStringLiteral("TextFieldAnzahlGriffIst"), ist), std::nullopt);
    // Rest is worked out from all four windows, so one reader cannot fill it.
    EXPECT_EQ(diff::fillOfField(QStringLiteral("TextFieldAnzahlFronten750_350Rest"), ist), std::nullopt);
    // A field of the calculator window, but none of the table's.
    EXPECT_EQ(diff::fillOfField(QStringLiteral("TextFieldAnzahlMöbel"), ist), std::nullopt);
}

// ---- Balances -----------------------------------------------------------------------

struct BalanceCase {
    const char* stem;
    // All four windows go into one balance; the ones a case leaves out count 0 in most rows, as
    // new windows do.
    Cabinets cabinets;
    // In every case at least one of the two expected texts is "0": a surplus goes to Rest, a
    // shortage to Fehlt, and a total that is cut to 0 leaves both at "0".
    const char* rest;
    // Shown without a sign: a total of -2 is expected as "2".
    const char* fehlt;
};

// Names the case in a failure by its row and both expected texts.
void PrintTo(const BalanceCase& c, std::ostream* os) { *os << c.stem << " -> " << c.rest << "/" << c.fehlt; }

class BalanceTest : public ::testing::TestWithParam<BalanceCase> {};

TEST_P(BalanceTest, FourWindows) {
    const BalanceCase& c = GetParam();
    // The balance is worked from the readers again and not from the four fill texts. That matters
    // for rows whose fills are cut: two fills of 1.5 would each show 1, yet the balance still
    // counts both halves.
    const diff::Balance b = diff::balance(row(c.stem), readers(c.cabinets));
    EXPECT_EQ(b.rest, QString::fromUtf8(c.rest));
    EXPECT_EQ(b.fehlt, QString::fromUtf8(c.fehlt));
}

// Some cases traced: Kugeln has 4 - 10 + 4 = -2, so Fehlt is 2. For 250er, 1.5 + 1.5 = 3, where
// cutting each window first would give 2. For 350er, 1.5 - 2 = -0.5 is cut to 0, so both stay 0.
// StirnRück750_350 has 1.5 + 0.5 = 2, doubled to 4. At the lower bound a plain negation would not
// fit into 64 bits, so the size is held at 9223372036854775807. In the last case infinity minus
// infinity is no number, and both texts are expected as 0.
INSTANTIATE_TEST_SUITE_P(
    RowEngine, BalanceTest,
    ::testing::Values(
        BalanceCase{"750er", {.ist = {{"LabelAnzahl750er", "12"}}, .soll = {{"LabelAnzahl750er", "8"}}}, "4", "0"},
        BalanceCase{"Kugeln", {.ist = {{"LabelAnzahlKugeln", "4"}}, .soll = {{"LabelAnzahlKugeln", "10"}}, .ist2 = {{"LabelAnzahlKugeln", "4"}}}, "0", "2"},
        BalanceCase{"Konnektoren",
                    {{{"LabelAnzahlKonnektoren", "6"}}, {{"LabelAnzahlKonnektoren", "5"}}, {{"LabelAnzahlKonnektoren", "2"}}, {{"LabelAnzahlKonnektoren", "3"}}},
                    "0", "0"},
        // Cut once, toward zero, on the total of the four windows.
        BalanceCase{"250er", {.ist = {{"LabelAnzahl250er", "1.5"}}, .ist2 = {{"LabelAnzahl250er", "1.5"}}}, "3", "0"},
        BalanceCase{"350er", {.ist = {{"LabelAnzahl350er", "1.5"}}, .soll = {{"LabelAnzahl350er", "2"}}}, "0", "0"},
        BalanceCase{"500er", {.soll = {{"LabelAnzahl500er", "1.7"}}}, "0", "1"},
        BalanceCase{"Nivelierfüsse", {.ist = {{"LabelAnzahlNivelierfüsse", "-2"}}}, "0", "2"},
        // A text without a number counts 0; copied rows read their source with Val.
        BalanceCase{"LenkrolleWeich", {.ist = {{"TextFieldAnzahlLenkrolleWeich", "2.5"}}, .soll = {{"TextFieldAnzahlLenkrolleWeich", "abc"}}}, "2", "0"},
        BalanceCase{"Schlitzrohr750",
                    {.ist = {{"TextFieldAnzahlSchlitzrohr750", "2"}, {"TextFieldAnzahlMöbel", "3"}},
                     .soll2 = {{"TextFieldAnzahlSchlitzrohr750", "4"}, {"TextFieldAnzahlMöbel", "2"}}},
                    "0", "2"},
        BalanceCase{"Schlitzrohr500",
                    {.ist = {{"TextFieldAnzahlSchlitzrohr500", "1"}, {"TextFieldAnzahlMöbel", "1.5"}},
                     .ist2 = {{"TextFieldAnzahlSchlitzrohr500", "1"}, {"TextFieldAnzahlMöbel", "1.5"}}},
                    "3", "0"},
        BalanceCase{"Zwischentablar750_350",
                    {.ist = {{"TextFieldAnzahlZwischentablar750_350", "3"}, {"TextFieldAnzahlMöbel", "2"}},
                     .soll = {{"TextFieldAnzahlZwischentablar750_350", "4"}}},
                    "2", "0"},
        BalanceCase{"ZwischentablarTraegerSet", {.ist = {{"TextFieldAnzahlZwischentablar750_350", "1"}, {"TextFieldAnzahlMöbel", "1.5"}}}, "1", "0"},
        BalanceCase{"ZwischentablarTraegerSet", {.soll = {{"TextFieldAnzahlZwischentablar500_350", "1"}, {"TextFieldAnzahlMöbel", "1.5"}}}, "0", "1"},
        // Composite rows.
        BalanceCase{"BefSetKlapptüren",
                    {.ist = {{"LabelAnzahlKlapptüren750_350", "2"}, {"LabelAnzahlKlapptüren500_250Schlossgriff", "1"}},
                     .soll = {{"LabelAnzahlKlapptüren750_250", "5"}}},
                    "0", "2"},
        BalanceCase{"Scheren",
                    {.ist = {{"LabelAnzahlKlapptüren750_350", "1"}}, .soll = {{"LabelAnzahlKlapptüren500_250Schlossgriff", "2"}}},
                    "0", "2"},
        BalanceCase{"Ausziehtablar750_350",
                    {.ist = {{"LabelAnzahlAusziehtüren750_250", "3"}, {"TextFieldAnzahlAusziehtablar750_350", "2"}, {"TextFieldAnzahlMöbel", "3"}}},
                    "9", "0"},
        BalanceCase{"Teleskopauszugspaar350",
                    {.ist = {{"LabelAnzahlAusziehtüren750_350", "2"}, {"LabelAnzahlAusziehtüren500_250Schlossgriff", "1"},
                             {"TextFieldAnzahlAusziehtablar750_350", "1"}},
                     .soll = {{"LabelAnzahlAusziehtüren750_350", "5"}}},
                    "0", "1"},
        BalanceCase{"TablarwinkelPaar350",
                    {.ist = {{"TextFieldAnzahlAusziehtablar750_350", "1"}, {"TextFieldAnzahlMöbel", "1.5"}},
                     .ist2 = {{"TextFieldAnzahlAusziehtablar500_350", "1"}, {"TextFieldAnzahlMöbel", "1.5"}}},
                    "3", "0"},
        BalanceCase{"Schlossgriff", {.ist = {{"LabelAnzahlAusziehtüren500_250Schlossgriff", "1"}}}, "1", "0"},
        BalanceCase{"BefSetSchlossgriff",
                    {.ist = {{"LabelAnzahlKlapptüren750_350Schlossgriff", "2"}}, .soll = {{"LabelAnzahlAusziehtüren500_250Schlossgriff", "1"}}},
                    "1", "0"},
        // Doubled after the cut: the sign of the undoubled total decides.
        BalanceCase{"StirnRück750_350",
                    {.ist = {{"LabelAnzahlEinlegerahmen750_350", "1.5"}}, .ist2 = {{"LabelAnzahlEinlegerahmen750_350", "0.5"}}},
                    "4", "0"},
        BalanceCase{"SeiteZwischen350_350",
                    {.ist = {{"LabelAnzahlEinlegerahmen750_350", "1"}},
                     .soll = {{"LabelAnzahlEinlegerahmen750_350", "1"}, {"LabelAnzahlEinlegerahmen500_350", "1"}}},
                    "0", "2"},
        BalanceCase{"DaempferZuSchereKlapptüren",
                    {.ist = {{"LabelAnzahlKlapptüren750_350", "2"}, {"LabelAnzahlKlapptüren500_250Schlossgriff", "1"}},
                     .soll = {{"LabelAnzahlKlapptüren750_250", "1"}}},
                    "4", "0"},
        BalanceCase{"EinschubtürenHeber750_350",
                    {.ist = {{"LabelAnzahlEinschubtüren750_350", "1"}, {"LabelAnzahlEinschubtüren750_350Schlossgriff", "1"}},
                     .soll = {{"LabelAnzahlEinschubtüren750_350", "2"}},
                     .ist2 = {{"LabelAnzahlEinschubtüren750_350", "1"}}},
                    "2", "0"},
        BalanceCase{"EinschubtürFührungsprofil",
                    {.ist = {{"LabelAnzahlEinschubtüren750_350", "1"}}, .soll = {{"LabelAnzahlEinschubtüren500_350Schlossgriff", "1"}}},
                    "0", "0"},
        // Held at the bounds, negated and doubled alike.
        BalanceCase{"750er", {.soll = {{"LabelAnzahl750er", "1000000000000000000000000000000"}}}, "0", "9223372036854775807"},
        BalanceCase{"StirnRück500_350", {.soll = {{"LabelAnzahlEinlegerahmen500_350", "5000000000000000000"}}}, "0", "9223372036854775807"},
        BalanceCase{"Kugeln", {.ist = {{"LabelAnzahlKugeln", kBeyondDouble.c_str()}}, .soll = {{"LabelAnzahlKugeln", kBeyondDouble.c_str()}}}, "0", "0"}));

}  // namespace
