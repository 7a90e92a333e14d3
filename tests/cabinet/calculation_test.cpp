/*
 * Checks the cabinet calculation from the inside out: what one grid contributes to each count, how
 * those counts combine with the number of cabinets and the deductions, which grids are refused,
 * and which ordered steps a full run hands to the window. The grids come from shared fixtures,
 * with rows counted from the bottom and columns from the left, both from 1. Table-driven tests
 * feed cabinetContributions, calculatePass and checkGrid, while the run tests turn the steps of
 * runCalculation into short strings and compare their order. Prices come from a MapPrices double,
 * mostly with one uniform price, so an expected amount can be worked out by hand and the lookups
 * can be observed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "cabinet/calculation.h"
#include "calculationfixtures.h"
#include "core/numbers.h"

namespace {

using calc::CalculationInput;
using calc::CountKind;
using calc::GridTexts;
using calc::InputField;
using calc_testing::fill;
using calc_testing::makeGrid;
using calc_testing::MapPrices;

using Expected = std::vector<std::pair<const char*, std::int64_t>>;

// ------------------------------------------------------------ what one cabinet needs

struct ContributionCase {
    // Printed with each failed expectation, because all cases of a table share the same source
    // line in the test output.
    const char* name;
    GridTexts grid;
    // Count names with their values for one cabinet. A kind left out here goes unchecked, unless
    // otherContentsZero is set and the kind is a content kind.
    Expected expected;
    // Passed on as the castor arguments of cabinetContributions. The tables fill these members by
    // position, so a trailing "false, false, true" means no castors and a strict check of the
    // contents; reordering the members would silently change the meaning of the cases.
    bool soft = false;
    bool hard = false;
    // every door, pull-out and frame kind not named in expected is 0
    bool otherContentsZero = false;
};

// Builds a grid in which each combination of the given rows and columns holds the same text. The
// number of filled cells follows from the two lists: six heights and four widths give 24 cells.
GridTexts full(const QStringList& heights, const QStringList& widths, const QString& text) {
    GridTexts g = makeGrid(heights, widths);
    fill(g, int(heights.size()), int(widths.size()), text);
    return g;
}

// Selector lists for the largest grid used here, six rows by four columns. The 350er and 250er
// lists differ only in row height, which shows which counts follow the height and which do not.
const QStringList k6x350{"350er", "350er", "350er", "350er", "350er", "350er"};
const QStringList k6x250{"250er", "250er", "250er", "250er", "250er", "250er"};
const QStringList k4x750{"750er", "750er", "750er", "750er"};

// Relies on the declaration order of CountKind: everything between the two end points is a content
// kind, except the four shelf kinds inside that range. Shelves are typed into their own input
// fields and do not come from the grid cells, so demanding 0 for them says nothing about the
// contents. A kind added between the end points is covered automatically.
bool isContentKind(CountKind k) {
    return k >= CountKind::Klapptüren750_350 && k <= CountKind::Einlegerahmen500_250 && k != CountKind::Zwischentablar750_350
           && k != CountKind::Zwischentablar500_350 && k != CountKind::Ausziehtablar750_350
           && k != CountKind::Ausziehtablar500_350;
}

// Computes each case once and looks up the expected kinds by name. The named kinds are remembered,
// so that the second loop can demand 0 for the remaining content kinds without contradicting the
// table.
void checkContributions(const std::vector<ContributionCase>& cases) {
    for (const auto& c : cases) {
        const auto sums = calc::cabinetContributions(c.grid, c.soft, c.hard);
        std::vector<CountKind> named;
        for (const auto& [name, value] : c.expected) {
            const auto kind = calc::countKindFromName(QString::fromUtf8(name));
            // A misspelt name must stop here, because the next line dereferences the optional.
            // ASSERT_TRUE returns from this helper, so the remaining cases of the same table are
            // not run, whereas a wrong value below is reported and the loop goes on.
            ASSERT_TRUE(kind.has_value()) << name;
            named.push_back(*kind);
            EXPECT_EQ(sums[std::size_t(*kind)], value) << c.name << ": " << name;
        }
        // Without the flag a case speaks only about the kinds it lists, which keeps the tube and
        // panel tables short.
        if (!c.otherContentsZero) continue;
        // Goes through the enum by number, since the sums are indexed by the numeric value of the
        // kind.
        for (int k = 0; k < calc::kCountKindCount; ++k) {
            const auto kind = CountKind(k);
            if (!isContentKind(kind) || std::find(named.begin(), named.end(), kind) != named.end()) continue;
            EXPECT_EQ(sums[std::size_t(k)], 0) << c.name << ": " << calc::countName(kind).toStdString();
        }
    }
}

// The figures follow from a lattice of levels and upright lines, each present in front and at the
// back. All 24 cells have 7 levels and 5 lines: 7 x 5 x 2 = 70 balls, 7 x 4 x 2 = 56 tubes of 750,
// 5 x 2 = 10 feet. The 350er count is the sum of 7 x 5 = 35 depth tubes and 6 x 5 x 2 = 60
// uprights, together 95. With 250er rows only the uprights move to the other kind; the depth tubes
// stay 350er.
TEST(CabinetContributions, TubesBallsFeetAndCastors) {
    // Neighbouring cells share their parts. In the step case row 1 brings 8 tubes of 750 and 12
    // balls; cell (2, 2) adds its top level with 2 tubes and 4 balls, which gives 10 and 16.
    // Castors replace the feet and are counted per upright line, so three columns need 4. Column 4
    // counts there by its width even without a cell, but column 3 only together with column 2: 2
    // for column 1 plus 1 for column 4 gives 3. The 300er row still adds 750 tubes and balls, yet
    // leaves the 350er count at 8.
    checkContributions({
        {"cell (1, 1) alone", makeGrid({"350er"}, {"750er"}, {{1, 1, "leer"}}),
         {{"LabelAnzahl750er", 4}, {"LabelAnzahl350er", 8}, {"LabelAnzahl250er", 0}, {"LabelAnzahlKugeln", 8},
          {"LabelAnzahlNivelierfüsse", 4}}},
        {"cell (1, 1) alone, 500 wide and 250 high", makeGrid({"250er"}, {"500er"}, {{1, 1, "leer"}}),
         {{"LabelAnzahl500er", 4}, {"LabelAnzahl350er", 4}, {"LabelAnzahl250er", 4}, {"LabelAnzahlKugeln", 8},
          {"LabelAnzahlNivelierfüsse", 4}}},
        {"two by two of mixed sizes", full({"350er", "250er"}, {"750er", "500er"}, "leer"),
         {{"LabelAnzahl750er", 6}, {"LabelAnzahl500er", 6}, {"LabelAnzahl350er", 15}, {"LabelAnzahl250er", 6},
          {"LabelAnzahlKugeln", 18}, {"LabelAnzahlNivelierfüsse", 6}}},
        {"a step: the upper cell brings both lines",
         makeGrid({"350er", "350er"}, {"750er", "750er"}, {{1, 1, "leer"}, {1, 2, "leer"}, {2, 2, "leer"}}),
         {{"LabelAnzahl750er", 10}, {"LabelAnzahl350er", 18}, {"LabelAnzahlKugeln", 16}, {"LabelAnzahlNivelierfüsse", 6}}},
        {"all 24 cells", full(k6x350, k4x750, "leer"),
         {{"LabelAnzahl750er", 56}, {"LabelAnzahl350er", 95}, {"LabelAnzahl250er", 0}, {"LabelAnzahlKugeln", 70},
          {"LabelAnzahlNivelierfüsse", 10}}},
        {"soft castors under three columns", full({"350er"}, {"750er", "750er", "500er"}, "leer"),
         {{"TextFieldAnzahlLenkrolleWeich", 4}, {"TextFieldAnzahlLenkrolleWeichArr", 4}, {"LabelAnzahlNivelierfüsse", 0},
          {"TextFieldAnzahlLenkrolleHart", 0}},
         true},
        {"hard castors: column 4 counts by its width alone",
         makeGrid({"350er"}, {"750er", "750er", "", "500er"}, {{1, 1, "leer"}, {1, 2, "leer"}}),
         {{"TextFieldAnzahlLenkrolleHart", 4}, {"TextFieldAnzahlLenkrolleHartArr", 4}, {"LabelAnzahlNivelierfüsse", 0}},
         false, true},
        {"feet need the bottom cell", makeGrid({"350er"}, {"750er", "750er", "", "500er"}, {{1, 1, "leer"}, {1, 2, "leer"}}),
         {{"LabelAnzahlNivelierfüsse", 6}, {"TextFieldAnzahlLenkrolleHart", 0}}},
        {"column 3 needs column 2", makeGrid({"350er"}, {"750er", "", "750er", "750er"}, {{1, 1, "leer"}}),
         {{"TextFieldAnzahlLenkrolleWeich", 3}, {"TextFieldAnzahlLenkrolleWeichArr", 3}}, true},
        {"a row without counting height brings no uprights",
         makeGrid({"350er", "300er"}, {"750er"}, {{1, 1, "leer"}, {2, 1, "leer"}}),
         {{"LabelAnzahl350er", 8}, {"LabelAnzahl750er", 6}, {"LabelAnzahlKugeln", 12}}},
    });
}

// An empty compartment takes one panel of its row's height and one lying panel on top, and row 1
// takes another lying one underneath. Three 350er rows give 3 + 4 = 7, three 250er rows give 4 of
// 750_350 and 3 of 750_250. The full grid has 7 x 4 = 28 lying panels and 24 others, hence 52, or
// 28 and 24 when the rows are low.
TEST(CabinetContributions, PanelsOf750Columns) {
    const QStringList one{"750er"};
    // The contents shift these figures. A sliding door takes one panel less: 2 instead of 3 in row
    // 1, 1 instead of 2 in row 4. Pull-out doors and inlay frames move one panel from the plain
    // kind to the "ver" kind, also in a low row. In row 6 the pull-out door is treated like an
    // empty compartment, while the inlay frame still moves its panel.
    checkContributions({
        {"three empty compartments", full({"350er", "350er", "350er"}, one, "leer"),
         {{"LabelAnzahl750_350", 7}, {"LabelAnzahl750_350ver", 0}, {"LabelAnzahl750_250", 0}}},
        {"three low compartments", full({"250er", "250er", "250er"}, one, "leer"),
         {{"LabelAnzahl750_350", 4}, {"LabelAnzahl750_250", 3}}},
        {"flap door under a lockable pull-out door",
         makeGrid({"350er", "350er"}, one, {{1, 1, "Klapptüre"}, {2, 1, "Ausziehtüre $"}}),
         {{"LabelAnzahl750_350", 4}, {"LabelAnzahl750_350ver", 1}}},
        {"sliding door in row 1", makeGrid({"350er"}, one, {{1, 1, "Einschubtüre"}}), {{"LabelAnzahl750_350", 2}}},
        {"sliding door in row 4", makeGrid({"", "", "", "350er"}, one, {{4, 1, "Einschubtüre"}}), {{"LabelAnzahl750_350", 1}}},
        {"low inlay frame in row 1", makeGrid({"250er"}, one, {{1, 1, "Einlegerahmen"}}),
         {{"LabelAnzahl750_350", 1}, {"LabelAnzahl750_350ver", 1}, {"LabelAnzahl750_250", 1}}},
        {"lockable inlay frame in row 6", makeGrid({"", "", "", "", "", "350er"}, one, {{6, 1, "Einlegerahmen $"}}),
         {{"LabelAnzahl750_350", 1}, {"LabelAnzahl750_350ver", 1}}},
        {"pull-out door in row 6 counts as empty", makeGrid({"", "", "", "", "", "350er"}, one, {{6, 1, "Ausziehtüre"}}),
         {{"LabelAnzahl750_350", 2}, {"LabelAnzahl750_350ver", 0}}},
        {"pull-out door in row 5", makeGrid({"", "", "", "", "350er"}, one, {{5, 1, "Ausziehtüre"}}),
         {{"LabelAnzahl750_350", 1}, {"LabelAnzahl750_350ver", 1}}},
        {"full grid", full(k6x350, k4x750, "leer"), {{"LabelAnzahl750_350", 52}, {"LabelAnzahl750_250", 0}}},
        {"full low grid", full(k6x250, k4x750, "leer"), {{"LabelAnzahl750_350", 28}, {"LabelAnzahl750_250", 24}}},
        {"a 500 column and a column without width count nothing here",
         makeGrid({"350er"}, {"500er", ""}, {{1, 1, "leer"}, {1, 2, "leer"}}),
         {{"LabelAnzahl750_350", 0}, {"LabelAnzahl750_350ver", 0}, {"LabelAnzahl750_250", 0}}},
        {"a row without height counts nothing", makeGrid({""}, one, {{1, 1, "Klapptüre"}}), {{"LabelAnzahl750_350", 0}}},
        {"Leer counts like leer", makeGrid({"350er"}, one, {{1, 1, "Leer"}}), {{"LabelAnzahl750_350", 3}}},
    });
}

// Repeats the panel rules for 500 wide columns, whose counts are separate kinds. Two by two gives
// 2 x (3 + 2) = 10. In the missing position case the two cells of row 1 bring 3 each and the low
// cell (2, 1) brings one lying panel and one of 500_250, so 7 and 1; nothing is counted for the
// absent cell (2, 2).
TEST(CabinetContributions, PanelsOf500Columns) {
    const QStringList one{"500er"};
    checkContributions({
        {"one compartment", makeGrid({"350er"}, one, {{1, 1, "leer"}}), {{"LabelAnzahl500_350", 3}}},
        {"flap door above", makeGrid({"350er", "350er"}, one, {{1, 1, "leer"}, {2, 1, "Klapptüre"}}),
         {{"LabelAnzahl500_350", 5}}},
        {"two by two", full({"350er", "350er"}, {"500er", "500er"}, "leer"), {{"LabelAnzahl500_350", 10}}},
        {"low row", makeGrid({"250er"}, one, {{1, 1, "leer"}}), {{"LabelAnzahl500_350", 2}, {"LabelAnzahl500_250", 1}}},
        {"low pull-out door under a lockable flap door",
         makeGrid({"250er", "350er"}, one, {{1, 1, "Ausziehtüre"}, {2, 1, "Klapptüre $"}}),
         {{"LabelAnzahl500_350", 3}, {"LabelAnzahl500_350ver", 1}, {"LabelAnzahl500_250", 1}}},
        {"pull-out door in row 3", makeGrid({"", "", "350er"}, one, {{3, 1, "Ausziehtüre"}}),
         {{"LabelAnzahl500_350", 1}, {"LabelAnzahl500_350ver", 1}}},
        {"hanging file in row 6", makeGrid({"", "", "", "", "", "350er"}, one, {{6, 1, "Hängeregister $"}}),
         {{"LabelAnzahl500_350", 2}, {"LabelAnzahl500_350ver", 0}}},
        {"inlay frame in row 6", makeGrid({"", "", "", "", "", "350er"}, one, {{6, 1, "Einlegerahmen"}}),
         {{"LabelAnzahl500_350", 1}, {"LabelAnzahl500_350ver", 1}}},
        {"sliding door in row 1", makeGrid({"350er"}, one, {{1, 1, "Einschubtüre"}}), {{"LabelAnzahl500_350", 2}}},
        {"a missing position counts nothing",
         makeGrid({"350er", "250er"}, {"500er", "500er"}, {{1, 1, "leer"}, {1, 2, "leer"}, {2, 1, "leer"}}),
         {{"LabelAnzahl500_350", 7}, {"LabelAnzahl500_250", 1}}},
        {"a 750 column counts nothing here", makeGrid({"350er"}, {"750er"}, {{1, 1, "leer"}}), {{"LabelAnzahl500_350", 0}}},
        {"Leer counts like leer", makeGrid({"350er"}, one, {{1, 1, "Leer"}}), {{"LabelAnzahl500_350", 3}}},
    });
}

// Side panels are counted per row and per unbroken run of cells: a run has 2 outer panels (A) and
// one inner panel (I) between each pair of neighbours. Four cells in a row give 2 and 3; cells 1,
// 3 and 4 form two runs and give 4 and 1.
TEST(CabinetContributions, SidePanels) {
    const GridTexts row1of4 = full({"350er"}, k4x750, "leer");
    // Copied from the one-row grid and extended, so row 1 stays identical in both cases. Its 2 and
    // 3 must not change when a 250er row with its own 2 and 1 is put on top.
    GridTexts withLowRow2 = row1of4;
    withLowRow2.rowHeight(2) = "250er";
    withLowRow2.cell(2, 1) = withLowRow2.cell(2, 2) = "leer";
    checkContributions({
        {"one compartment", makeGrid({"350er"}, {"750er"}, {{1, 1, "leer"}}),
         {{"LabelAnzahl350_350A", 2}, {"LabelAnzahl350_350I", 0}}},
        {"four compartments", row1of4, {{"LabelAnzahl350_350A", 2}, {"LabelAnzahl350_350I", 3}}},
        {"each row counts its own height", withLowRow2,
         {{"LabelAnzahl350_350A", 2}, {"LabelAnzahl350_350I", 3}, {"LabelAnzahl350_250A", 2}, {"LabelAnzahl350_250I", 1}}},
        {"two single compartments", makeGrid({"", "", "350er"}, k4x750, {{3, 1, "leer"}, {3, 3, "leer"}}),
         {{"LabelAnzahl350_350A", 4}, {"LabelAnzahl350_350I", 0}}},
        {"two runs in a low row", makeGrid({"", "250er"}, k4x750, {{2, 1, "leer"}, {2, 3, "leer"}, {2, 4, "leer"}}),
         {{"LabelAnzahl350_250A", 4}, {"LabelAnzahl350_250I", 1}}},
        {"a run in the middle", makeGrid({"", "", "", "350er"}, k4x750, {{4, 2, "leer"}, {4, 3, "leer"}}),
         {{"LabelAnzahl350_350A", 2}, {"LabelAnzahl350_350I", 1}}},
        {"contents and widths play no part",
         makeGrid({"350er"}, {"750er", "500er", "750er"}, {{1, 1, "Ausziehtüre $"}, {1, 2, "leer"}, {1, 3, "Klapptüre"}}),
         {{"LabelAnzahl350_350A", 2}, {"LabelAnzahl350_350I", 2}}},
        {"a row without counting height", makeGrid({"400er"}, {"750er"}, {{1, 1, "leer"}}),
         {{"LabelAnzahl350_350A", 0}, {"LabelAnzahl350_250A", 0}}},
    });
}

// A text ending in "$" selects the Schlossgriff kind instead of the plain one, never both. The
// strict flag proves that half: the plain kind is not named in the case and must therefore be 0.
TEST(CabinetContributions, FlapAndSlidingDoors) {
    // An empty expected list combined with the strict flag means that nothing at all may be
    // counted for the contents, as with a sliding door in a 250er row or a door in a column
    // without width. The upper-case text contains a Ü, so ignoring letter case has to work beyond
    // ASCII.
    checkContributions({
        {"24 flap doors", full(k6x350, k4x750, "Klapptüre"), {{"LabelAnzahlKlapptüren750_350", 24}}, false, false, true},
        {"lockable flap door", makeGrid({"350er"}, {"750er"}, {{1, 1, "Klapptüre $"}}),
         {{"LabelAnzahlKlapptüren750_350Schlossgriff", 1}}, false, false, true},
        {"low row of mixed widths",
         makeGrid({"350er", "250er"}, {"750er", "500er", "750er", "500er"},
                  {{2, 1, "Klapptüre"}, {2, 2, "Klapptüre $"}, {2, 3, "Klapptüre"}, {2, 4, "Klapptüre $"}}),
         {{"LabelAnzahlKlapptüren750_250", 2}, {"LabelAnzahlKlapptüren500_250Schlossgriff", 2}}, false, false, true},
        {"lockable sliding door 500", makeGrid({"350er"}, {"500er"}, {{1, 1, "Einschubtüre $"}}),
         {{"LabelAnzahlEinschubtüren500_350Schlossgriff", 1}}, false, false, true},
        {"no sliding door of height 250", makeGrid({"250er"}, {"750er"}, {{1, 1, "Einschubtüre"}}), {}, false, false, true},
        {"flap door in a column without width", makeGrid({"350er"}, {""}, {{1, 1, "Klapptüre"}}), {}, false, false, true},
        {"doors in row 6 count", makeGrid({"", "", "", "", "", "350er"}, {"750er"}, {{6, 1, "Einschubtüre"}}),
         {{"LabelAnzahlEinschubtüren750_350", 1}}, false, false, true},
        {"letter case is ignored", makeGrid({"350er"}, {"750er"}, {{1, 1, "KLAPPTÜRE $"}}),
         {{"LabelAnzahlKlapptüren750_350Schlossgriff", 1}}, false, false, true},
    });
}

// Hanging files and inlay frames are counted twice over: the insert itself and the pull-out door
// in front of it. A hanging file takes 2 inserts in a 750 column but 1 in a 500 column. A "$"
// affects the door kind only, so a lockable inlay frame still counts under the plain Einlegerahmen
// kind.
TEST(CabinetContributions, PullOutDoorsHangingFilesAndInlayFrames) {
    // The widths alternate, so row 3 mixes contents and widths. Each of its four cells ends up in
    // a different pull-out door kind, which would expose a mix-up between 750 and 500 or between
    // plain and lockable; rows 1 and 2 are empty and add no contents.
    GridTexts mixed = full({"350er", "350er", "350er"}, {"750er", "500er", "750er", "500er"}, "leer");
    mixed.cell(3, 1) = "Ausziehtüre";
    mixed.cell(3, 2) = "Hängeregister";
    mixed.cell(3, 3) = "Einlegerahmen $";
    mixed.cell(3, 4) = "Ausziehtüre $";
    // Rows 1 to 5 hold 5 x 4 = 20 hanging files, which give 40 inserts and 20 doors. Row 6 is
    // filled as well but must add nothing, otherwise the figures would be 48 and 24.
    GridTexts hangingFull = full({"350er", "350er", "350er", "350er", "350er", "350er"}, k4x750, "Hängeregister");
    checkContributions({
        {"hanging file 750", makeGrid({"350er"}, {"750er"}, {{1, 1, "Hängeregister"}}),
         {{"LabelAnzahlHängeregister", 2}, {"LabelAnzahlAusziehtüren750_350", 1}}, false, false, true},
        {"lockable hanging file 500", makeGrid({"350er"}, {"500er"}, {{1, 1, "Hängeregister $"}}),
         {{"LabelAnzahlHängeregister", 1}, {"LabelAnzahlAusziehtüren500_350Schlossgriff", 1}}, false, false, true},
        {"lockable low inlay frame", makeGrid({"250er"}, {"750er"}, {{1, 1, "Einlegerahmen $"}}),
         {{"LabelAnzahlEinlegerahmen750_250", 1}, {"LabelAnzahlAusziehtüren750_250Schlossgriff", 1}}, false, false, true},
        {"a row of mixed contents", mixed,
         {{"LabelAnzahlAusziehtüren750_350", 1},
          {"LabelAnzahlHängeregister", 1},
          {"LabelAnzahlAusziehtüren500_350", 1},
          {"LabelAnzahlEinlegerahmen750_350", 1},
          {"LabelAnzahlAusziehtüren750_350Schlossgriff", 1},
          {"LabelAnzahlAusziehtüren500_350Schlossgriff", 1}},
         false, false, true},
        {"rows 1 to 5 full of hanging files, row 6 not counted", hangingFull,
         {{"LabelAnzahlHängeregister", 40}, {"LabelAnzahlAusziehtüren750_350", 20}}, false, false, true},
        {"no hanging file of height 250", makeGrid({"250er"}, {"750er"}, {{1, 1, "Hängeregister"}}), {}, false, false, true},
        {"pull-out door typed into row 6", makeGrid({"", "", "", "", "", "350er"}, {"750er"}, {{6, 1, "Ausziehtüre"}}), {},
         false, false, true},
        {"pull-out door in a column without width", makeGrid({"350er"}, {""}, {{1, 1, "Ausziehtüre"}}), {}, false, false,
         true},
        {"empty compartments", full({"350er", "350er"}, k4x750, "leer"), {}, false, false, true},
    });
}

// ------------------------------------------------------------ count assembly

CalculationInput inputFor(const GridTexts& grid) {
    // The other fields keep their defaults, and the tables below depend on them: two low panels
    // less a deduction of 5 must give -3, which holds only for a single cabinet.
    CalculationInput in;
    in.grid = grid;
    return in;
}

// One pass of the calculation with the counts it must give. As in the contribution tables, counts
// that are not listed are not compared.
struct AssemblyCase {
    const char* name;
    CalculationInput input;
    Expected expected;
    // One message is expected for each panel kind that drops below zero, not one per pass. A tube
    // count may go negative through slotted tubes without a message.
    int deductionMessages = 0;
};

// Takes the input by value and returns the changed copy, so a case can be written as one
// expression on top of a shared grid.
CalculationInput with(CalculationInput in, std::initializer_list<std::pair<InputField, const char*>> fields) {
    for (const auto& [f, text] : fields) in.field(f) = QString::fromUtf8(text);
    return in;
}

TEST(CountAssembly, NumberOfCabinetsDeductionsSlottedTubesAndShelves) {
    const GridTexts leerUnderSliding =
        makeGrid({"350er", "350er"}, {"750er"}, {{1, 1, "leer"}, {2, 1, "Einschubtüre"}});  // four 750x350 panels
    const GridTexts single = makeGrid({"350er"}, {"750er"}, {{1, 1, "leer"}});
    const GridTexts column3 = full({"350er", "350er", "350er"}, {"750er"}, "leer");  // eight 750 tubes
    const GridTexts low500 = full({"250er"}, {"500er", "500er"}, "leer");           // two 500x250 panels
    // "1'0" and "2'0" tell the two ways of reading numbers apart: CDbl skips the apostrophe and
    // gets 10 or 20, Val stops at it and gets 1 or 2. So the side panels end at 2 - 10 = -8, but
    // the 750_350 panels at 3 - 1 = 2. For the slotted tubes both readings meet in one count: 4
    // tubes x 2 cabinets less 1 x 20 gives -12.
    const AssemblyCase cases[] = {
        {"three cabinets less one panel each",
         with(inputFor(leerUnderSliding), {{InputField::AnzahlMöbel, "3"}, {InputField::Abzug750_350Ist, "1"}}),
         {{"LabelAnzahl750_350", 9}}},
        {"2.5 cabinets are cut toward zero", with(inputFor(single), {{InputField::AnzahlMöbel, "2.5"}}),
         {{"LabelAnzahl750_350", 7}, {"LabelAnzahlKugeln", 20}}},
        {"slotted tubes replace tubes of their length",
         with(inputFor(column3), {{InputField::AnzahlMöbel, "2"}, {InputField::Schlitzrohr750, "3"}}),
         {{"LabelAnzahl750er", 10}, {"LabelAnzahl350er", 40}, {"LabelAnzahlKonnektoren", 100}}},
        {"over-deduction goes negative", with(inputFor(low500), {{InputField::Abzug500_250, "5"}}),
         {{"LabelAnzahl500_250", -3}}, 1},
        {"two kinds over-deducted",
         with(inputFor(low500), {{InputField::Abzug500_250, "5"}, {InputField::Abzug350_250A, "3"}}),
         {{"LabelAnzahl500_250", -3}, {"LabelAnzahl350_250A", -1}}, 2},
        {"side panel deductions read with CDbl, panel deductions with Val",
         with(inputFor(single), {{InputField::Abzug350_350A, "1'0"}, {InputField::Abzug750_350Ist, "1'0"}}),
         {{"LabelAnzahl350_350A", -8}, {"LabelAnzahl750_350", 2}}, 1},
        {"slotted tubes use CDbl of the cabinets",
         with(inputFor(single), {{InputField::AnzahlMöbel, "2'0"}, {InputField::Schlitzrohr750, "1"}}),
         {{"LabelAnzahl750er", -12}, {"LabelAnzahl350er", 16}, {"LabelAnzahlKonnektoren", 2 * (-12 + 16)}}},
        {"shelves per cabinet", with(inputFor(single), {{InputField::AnzahlMöbel, "2"}, {InputField::Zwischentablar750_350, "1.5"}}),
         {{"Zwischentablar750_350", 3}}},
        {"no cabinets, nothing counted", with(inputFor(single), {{InputField::AnzahlMöbel, "0"}}),
         {{"LabelAnzahl750er", 0}, {"LabelAnzahlKonnektoren", 0}, {"LabelAnzahl750_350", 0}}},
        {"a count field that is no number reads 0", with(inputFor(single), {{InputField::AnzahlMöbel, "zwei"}}),
         {{"LabelAnzahlKugeln", 0}}},
    };
    for (const auto& c : cases) {
        // Built anew for each case, so lookups recorded for one case cannot carry over into the
        // next. The price itself plays no part in the counts compared here.
        MapPrices prices = calc_testing::uniformPrices(1);
        const auto result = calc::calculatePass(c.input, prices);
        // The counts mean something only when the pass got beyond the grid check. If it did not,
        // the check's own message is printed as the likely reason.
        ASSERT_TRUE(result.completed) << c.name << ": " << result.check.message.toStdString();
        for (const auto& [name, value] : c.expected) EXPECT_EQ(result.count(QString::fromUtf8(name)), value) << c.name << ": " << name;
        // Taken after the slotted tubes were subtracted. The connector rule below is therefore
        // tested on the reduced tube counts, even on negative ones: -12 + 16 tubes give 8
        // connectors.
        const auto tubes = result.count(CountKind::Rohr750) + result.count(CountKind::Rohr500)
                           + result.count(CountKind::Rohr350) + result.count(CountKind::Rohr250);
        // Holds for each case in addition to its listed counts: two connectors per tube, whatever
        // the tube's length.
        EXPECT_EQ(result.count(CountKind::Konnektoren), 2 * tubes) << c.name;
        EXPECT_EQ(result.deductionMessages.size(), c.deductionMessages) << c.name;
        for (const auto& m : result.deductionMessages)
            EXPECT_EQ(m, " Fehler \r Der Abzug von soviele Bleche \r ist nicht erlaubt. ") << c.name;
    }
}

// Shows how the counts reach the window as pairs of label name and text, and that negative counts
// are neither clipped nor left out. Two 500 columns on soft castors have three upright lines,
// hence "3" in both soft fields and "0" in the hard one.
TEST(CountAssembly, LabelTextsAndCastorFields) {
    CalculationInput in = inputFor(full({"250er"}, {"500er", "500er"}, "leer"));
    in.field(InputField::Abzug500_250) = "5";
    in.lenkrolleWeich = true;
    MapPrices prices = calc_testing::uniformPrices(10);
    const auto r = calc::calculatePass(in, prices);
    const auto texts = r.countTexts();
    // Fatal, because front() and back() below need a filled list. The number and the two end
    // entries pin the extent and the order of the label list; a new count kind changes them.
    ASSERT_EQ(texts.size(), 46);
    EXPECT_EQ(texts.front(), qMakePair(QString("LabelAnzahl750er"), QString("0")));
    EXPECT_EQ(texts.back(), qMakePair(QString("LabelAnzahlEinlegerahmen500_250"), QString("0")));
    EXPECT_TRUE(texts.contains(qMakePair(QString("LabelAnzahl500_250"), QString("-3"))));
    EXPECT_TRUE(texts.contains(qMakePair(QString("TextFieldAnzahlLenkrolleWeich"), QString("3"))));
    EXPECT_TRUE(texts.contains(qMakePair(QString("TextFieldAnzahlLenkrolleWeichArr"), QString("3"))));
    EXPECT_TRUE(texts.contains(qMakePair(QString("TextFieldAnzahlLenkrolleHart"), QString("0"))));
    // the over-deducted kind is priced negative and lowers the total
    EXPECT_LT(r.prices.amount("LabelPreis500_250"), 0);
    // The amount is signed like the count: -3 pieces at 10 make -30, and the displayed -32.43 is
    // that amount times 1.081.
    EXPECT_TRUE(r.labelTexts().contains(qMakePair(QString("LabelPreis500_250"), QString("-32.43"))));
    EXPECT_EQ(r.description.MöbelInhaltText, ",  Lenkrollen weich") << "the castors come from the computed counts";
}

// ------------------------------------------------------------ grid check

QString error(const QStringList& lines) { return (QStringList{" Fehler "} + lines).join('\r'); }

// One grid with the message of the first check that fails. The message is compared as a whole,
// including the spaces and the carriage returns between its lines.
struct CheckCase {
    const char* name;
    CalculationInput input;
    QString message;  // empty: passes
    // Set only for an unusable text in cell (1, 1). A run reacts to that rejection by clearing the
    // window, so it must be told apart from the same message about another cell.
    bool firstCell = false;
};

// The smallest grid that passes the check; tests add a single deviation to it.
CalculationInput oneCell() { return inputFor(makeGrid({"350er"}, {"750er"}, {{1, 1, "leer"}})); }

// Builds one 750 column with an empty compartment in each row and then overwrites the cells in
// extra. Filling first matters: a gap below a changed cell would fail the layout check before the
// rule under test is reached.
CalculationInput column(const QStringList& heights, std::initializer_list<calc_testing::CellText> extra = {}) {
    GridTexts g = makeGrid(heights, {"750er"});
    for (int r = 1; r <= heights.size(); ++r) g.cell(r, 1) = "leer";
    for (const auto& c : extra) g.cell(c.row, c.column) = c.text;
    return inputFor(g);
}

// One 350er row with an empty compartment per width and a single shelf field set, so that only the
// match between shelf width and column widths can fail.
CalculationInput shelves(const QStringList& widths, InputField f, const char* text) {
    GridTexts g = makeGrid({"350er"}, widths);
    fill(g, 1, int(widths.size()), "leer");
    return with(inputFor(g), {{f, text}});
}

// The checks stop at the first failure, so several cases contain two errors on purpose and pin
// which one wins: row 1 before row 2, and hanging files before sliding doors even when the sliding
// door sits further down.
TEST(GridCheck, FirstFailingCheckGivesItsMessage) {
    CalculationInput castors = oneCell();
    castors.lenkrolleWeich = castors.lenkrolleHart = true;
    CalculationInput oneCastor = oneCell();
    oneCastor.lenkrolleHart = true;
    const QStringList six350{"350er", "350er", "350er", "350er", "350er", "350er"};
    // Row 6 is low here. A hanging file passes in it although row 3 of the same height refuses
    // one, whereas a sliding door is refused in row 6 too.
    const QStringList sixLowTop{"350er", "350er", "350er", "350er", "350er", "250er"};
    const QString noZw750 = error({" Keine Zwischentablare 750x350 möglich. "});
    CalculationInput emptyWidth = inputFor(makeGrid({"350er"}, {"750er", "750er"}, {{1, 1, "leer"}, {1, 2, "leer"}}));
    // An empty text is not the same as nothing selected. Column 2 gets past the test for a missing
    // width and is refused later as a wrong entry, which is why its message differs from the one
    // asking to choose a width.
    emptyWidth.grid.columnWidth(2) = "";
    // The shelf cases mark out when a field counts as filled: "00" and "0.5" do, while "0", an
    // empty text and "-1" do not. Neither a plain comparison with "0" nor a test for a value above
    // zero gives this result, so these cases have to stay together. With both widths present the
    // shelf fields are not checked.
    const CheckCase cases[] = {
        {"one cell", oneCell(), ""},
        {"no width for column 2", inputFor(makeGrid({"350er"}, {"750er"}, {{1, 1, "leer"}, {1, 2, "leer"}})),
         error({" Bitte Breite 2 Breit auswählen. "})},
        {"gap in row 1", inputFor(makeGrid({"350er"}, {"750er", "", "750er"}, {{1, 1, "leer"}, {1, 3, "leer"}})),
         error({" Bitte Feld links auswählen. "})},
        {"no height for row 2", inputFor(makeGrid({"350er"}, {"750er"}, {{1, 1, "leer"}, {2, 1, "leer"}})),
         error({" Bitte Höhe 2 Hoch auswählen. "})},
        {"no height for cell (3, 3)",
         inputFor(makeGrid({"350er"}, {"750er", "750er", "750er"}, {{1, 1, "leer"}, {3, 3, "leer"}})),
         error({" Bitte Höhe 3 hoch auswählen. "})},
        {"row height over a row without height", inputFor(makeGrid({"350er", "", "350er"}, {"750er"}, {{1, 1, "leer"}})),
         error({" Bitte Feld unterhalb auswählen. "})},
        {"cell over a missing cell", inputFor(makeGrid({"350er", "350er", "350er"}, {"750er"}, {{1, 1, "leer"}, {3, 1, "leer"}})),
         error({" Bitte Feld unterhalb auswählen. "})},
        {"row 1 is reported before row 2",
         inputFor(makeGrid({"350er"}, {"750er"}, {{1, 1, "leer"}, {1, 2, "leer"}, {2, 2, "leer"}})),
         error({" Bitte Breite 2 Breit auswählen. "})},
        {"an empty selector is set, then refused", emptyWidth, error({" Feld 2 Breit ", " Falsche Eingabe "})},
        {"an empty cell is set, then refused", inputFor(makeGrid({"350er"}, {"750er", "750er"}, {{1, 1, "leer"}, {1, 2, ""}})),
         error({" Feld 1 hoch 2 breit ", " Falsche Eingabe "})},
        {"hanging file in a low row 6 passes", column(sixLowTop, {{6, 1, "Hängeregister"}}), ""},
        {"sliding door in a low row 6", column(sixLowTop, {{6, 1, "Einschubtüre $"}}),
         error({" Bei dieser Höhe ", " gibt es keine Einschubtüre "})},
        {"hanging files are checked before sliding doors",
         column({"250er", "350er", "250er"}, {{1, 1, "Einschubtüre"}, {3, 1, "hängeregister"}}),
         error({" Bei dieser Höhe ", " gibt es keine Hängeregister "})},
        {"both castor kinds", castors, error({" Es kann nur eine Art ", " von Lenkrollen aktiviert werden "})},
        {"one castor kind", oneCastor, ""},
        {"row 1 without height", inputFor(makeGrid({""}, {"750er"}, {{1, 1, "leer"}})), error({" Feld 1 Hoch ", " Falsche Eingabe "})},
        {"typed row height", column({"350er", "300er"}), error({" Feld 2 Hoch ", " Falsche Eingabe "})},
        {"typed column width", inputFor(makeGrid({"350er"}, {"700er"}, {{1, 1, "leer"}})), error({" Feld 1 Breit ", " Falsche Eingabe "})},
        {"letter case of selectors is ignored", inputFor(makeGrid({"350ER"}, {"750ER"}, {{1, 1, "LEER"}})), ""},
        {"typed cell text", column({"350er", "350er", "350er", "350er"}, {{4, 1, "Tür"}}),
         error({" Feld 4 hoch 1 breit ", " Falsche Eingabe "})},
        {"typed text in cell (1, 1)", inputFor(makeGrid({"350er"}, {"750er"}, {{1, 1, "Tür"}})),
         error({" Feld 1 hoch 1 breit ", " Falsche Eingabe "}), true},
        {"750 shelves without 750 column", shelves({"500er"}, InputField::Zwischentablar750_350, "2"), noZw750},
        {"shelf field 00 is filled", shelves({"500er"}, InputField::Zwischentablar750_350, "00"), noZw750},
        {"shelf field 0.5 is filled", shelves({"500er"}, InputField::Zwischentablar750_350, "0.5"), noZw750},
        {"shelf field 0 passes", shelves({"500er"}, InputField::Zwischentablar750_350, "0"), ""},
        {"empty shelf field passes", shelves({"500er"}, InputField::Zwischentablar750_350, ""), ""},
        {"shelf field -1 passes", shelves({"500er"}, InputField::Zwischentablar750_350, "-1"), ""},
        {"750 pull-out shelves without 750 column", shelves({"500er"}, InputField::Ausziehtablar750_350, "1"),
         error({" Keine Ausziehtablare 750x350 möglich. "})},
        {"500 shelves without 500 column", shelves({"750er", "750er"}, InputField::Zwischentablar500_350, "1"),
         error({" Keine Zwischentablare 500x350 möglich. "})},
        {"500 pull-out shelves without 500 column", shelves({"750er"}, InputField::Ausziehtablar500_350, "1"),
         error({" Keine Ausziehtablare 500x350 möglich. "})},
        {"both widths: shelves are not checked", shelves({"750er", "500er"}, InputField::Zwischentablar500_350, "3"), ""},
    };
    // The result has to be consistent as a whole: a check passes exactly when it has no message,
    // and the flag for the first cell is compared in each case, so other refusals must leave it
    // unset.
    for (const auto& c : cases) {
        const auto check = calc::checkGrid(c.input);
        EXPECT_EQ(check.passed, c.message.isEmpty()) << c.name;
        EXPECT_EQ(check.message, c.message) << c.name;
        EXPECT_EQ(check.firstCellRejected, c.firstCell) << c.name;
    }
    // A pull-out door in row 5 is discouraged but allowed. It may cause a warning and still has to
    // pass.
    EXPECT_TRUE(calc::checkGrid(column(six350, {{5, 1, "Ausziehtüre"}})).passed);
}

// Warnings and errors are separate results: a failed check can still carry a warning, provided the
// layout was sound when the warning was due.
TEST(GridCheck, WarningsComeAfterTheLayoutChecks) {
    CalculationInput in = column({"350er", "350er", "350er", "350er", "350er"}, {{5, 1, "Ausziehtüre"}});
    // Makes a later check fail, so the warning about row 5 has to survive a refusal that comes
    // after it.
    in.lenkrolleWeich = in.lenkrolleHart = true;
    auto check = calc::checkGrid(in);
    EXPECT_FALSE(check.passed);
    EXPECT_EQ(check.warnings.size(), 1) << "shown before the castor check fails";

    // With the blank the cell counts as missing, so the layout check fails first. Both castor
    // kinds are still set, yet the layout message wins and no warning is collected.
    in.grid.cell(3, 1) = calc::kBlank;  // row 4 and 5 now stand on nothing
    check = calc::checkGrid(in);
    EXPECT_EQ(check.message, error({" Bitte Feld unterhalb auswählen. "}));
    EXPECT_TRUE(check.warnings.isEmpty());
}

// A cabinet without a 500 column gets its empty 500 shelf field set to "0", and the pass hands
// back both the flag and the new text. With both widths present the field is left alone and keeps
// its "2".
TEST(GridCheck, EmptyShelfField500ReadsZeroAfterwards) {
    MapPrices prices = calc_testing::uniformPrices(1);
    const auto r = calc::calculatePass(shelves({"750er"}, InputField::Zwischentablar500_350, ""), prices);
    ASSERT_TRUE(r.completed);
    EXPECT_TRUE(r.check.resetZwischentablar500);
    EXPECT_EQ(r.zwischentablar500, "0");
    const auto mixed = calc::calculatePass(shelves({"750er", "500er"}, InputField::Zwischentablar500_350, "2"), prices);
    EXPECT_FALSE(mixed.check.resetZwischentablar500);
    EXPECT_EQ(mixed.zwischentablar500, "2");
}

// ------------------------------------------------------------ inner side-panel flags

TEST(InnerSidePanelFlags, FollowTheGridUnlessInnerPanelsWereDeducted) {
    // Cell (2, 2) stands alone in its row, so the expected flags differ from row to row as well as
    // from line to line.
    GridTexts g = makeGrid({"350er", "350er"}, {"750er", "750er", "750er"},
                           {{1, 1, "leer"}, {1, 2, "leer"}, {1, 3, "leer"}, {2, 2, "leer"}});
    CalculationInput in = inputFor(g);
    // Cell (5, 1) does not exist, so this flag has to be switched off when the flags are written.
    // It also shows below that a skipped write leaves old flags as they were.
    in.flags.set(2, 5, calc::FlagPart::i, true);  // a stale flag of an earlier cabinet
    MapPrices prices = calc_testing::uniformPrices(1);
    const auto r = calc::calculatePass(in, prices);
    ASSERT_TRUE(r.innerFlagsWritten);
    for (int line = 2; line <= 4; ++line) {
        for (int row = 1; row <= 6; ++row)
            EXPECT_EQ(r.flags.get(line, row, calc::FlagPart::i), g.cellExists(row, line - 1)) << line << "/" << row;
    }
    const auto written = r.innerFlags();
    ASSERT_EQ(written.size(), 18u);
    EXPECT_EQ(written.front().first, (calc::FlagId{2, 6, calc::FlagPart::i})) << "column by column, from row 6 down";
    EXPECT_EQ(written.back().first, (calc::FlagId{4, 1, calc::FlagPart::i}));

    // A deduction of inner panels of either height stops the flags from being derived from the
    // grid. The pass must then return the flags it was given, including the stale one, and list
    // nothing as written.
    for (const auto field : {InputField::Abzug350_350I, InputField::Abzug350_250I}) {
        CalculationInput deducted = in;
        deducted.field(field) = "1";
        const auto kept = calc::calculatePass(deducted, prices);
        EXPECT_FALSE(kept.innerFlagsWritten);
        EXPECT_TRUE(kept.innerFlags().empty());
        EXPECT_EQ(kept.flags, in.flags);
    }
    CalculationInput emptyField = in;
    // An empty field has no deduction value, but it also differs from the text "0", and that is
    // enough to skip the flags.
    emptyField.field(InputField::Abzug350_350I) = "";
    EXPECT_FALSE(calc::calculatePass(emptyField, prices).innerFlagsWritten) << "compared as text with 0";
}

// ------------------------------------------------------------ the run

QString describe(const calc::RunStep& s) {
    using A = calc::RunStep::Action;
    // Reduces a step to a short text that can be compared. A step with a single text shows its
    // name and value; a longer one shows only its first name and its size, so the 46 count labels
    // appear as "texts LabelAnzahl750er..(46)" and the order of steps stays readable.
    switch (s.action) {
    case A::SetTexts:
        if (s.texts.size() == 1) return "set " + s.texts.front().first + "=" + s.texts.front().second;
        return QStringLiteral("texts %1..(%2)").arg(s.texts.front().first).arg(s.texts.size());
    case A::EnableAccessoryInputs: return "enable";
    case A::Beep: return "beep";
    case A::Message: return "message " + s.message;
    case A::PressClear: return "clear";
    case A::FocusFirstCell: return "focus";
    case A::SetInnerFlags: return "flags";
    case A::SetDescription: return "description";
    case A::HideShowButton: return "hide show button";
    }
    // Reached only by a value that has no case above. The switch has no default, so compilers that
    // warn about unhandled enumerators can point to a newly added action.
    return {};
}

// Keeps the order of the steps, which is what most of the run tests compare.
QStringList trace(const calc::CalculationRun& run) {
    QStringList out;
    for (const auto& s : run.steps) out << describe(s);
    return out;
}

// Spelled out in full, because the traces compare messages literally, with the outer spaces and
// the carriage returns.
const QString kWarning = " Warnung \r Auf diese Höhe sind Ausziehtüren \r nicht zu empfehlen. ";
const QString kDeduction = " Fehler \r Der Abzug von soviele Bleche \r ist nicht erlaubt. ";

// A first cell that is empty or holds only spaces means there is no cabinet to calculate. The run
// must then not start at all, in contrast to an unusable text, which starts it and ends in a
// rejection.
TEST(CalculationRun, BlankFirstCellDoesNothingAtAll) {
    for (const char* text : {" ", "", "   "}) {
        CalculationInput in = oneCell();
        in.grid.cell(1, 1) = text;
        MapPrices prices = calc_testing::uniformPrices(1);
        const auto run = calc::runCalculation(in, prices);
        EXPECT_FALSE(run.started) << '"' << text << '"';
        EXPECT_TRUE(run.steps.empty());
        EXPECT_TRUE(prices.asked.empty()) << "not even the price list is read";
    }
}

// A run calculates twice: first with the number of cabinets set to 0, then with the entered number
// put back. The input is chosen to produce a warning, an over-deduction and a changed total, so
// the trace contains the optional steps as well.
TEST(CalculationRun, TwoPassesInOrder) {
    CalculationInput in = column({"350er", "350er", "350er", "350er", "350er"}, {{5, 1, "Ausziehtüre"}});
    in.field(InputField::AnzahlMöbel) = "2";
    in.field(InputField::Abzug750_350Ist) = "20";
    // Captions equal to the zero result of the first pass. The button step is expected once, at
    // the end, after the second pass has produced a total that differs from them.
    in.totalCaption = "0.00";
    in.prozentCaption = "0.00";
    MapPrices prices = calc_testing::uniformPrices(1);
    const auto run = calc::runCalculation(in, prices);
    ASSERT_TRUE(run.started);
    // Common to both passes. The warning depends on the layout and not on the number of cabinets,
    // so it is shown in each of them.
    const QStringList onePass{"enable", "texts LabelAnzahlHöhe..(3)", "beep", "message " + kWarning,
                              "set TextFieldAnzahlZwischentablar500_350=0"};
    const QStringList labels{"texts LabelAnzahl750er..(46)", "texts LabelPreis750er..(55)", "flags", "description"};
    // The deduction message appears only in the second pass: with 0 cabinets the panel count is 0
    // and not negative. It comes before the labels are filled.
    const QStringList expected = QStringList{"set TextFieldAnzahlMöbel=0"} + onePass + labels
                                 + QStringList{"set TextFieldAnzahlMöbel=2"} + onePass
                                 + QStringList{"message " + kDeduction} + labels + QStringList{"hide show button"};
    EXPECT_EQ(trace(run), expected);

    // pass 0 shows zeros everywhere, pass 1 the real values
    const auto& pass0 = run.steps[6].texts;
    // The indexes 6 and 7 follow from the trace above: one step for the number field and five of
    // the common part come before the labels of the first pass.
    EXPECT_TRUE(std::all_of(pass0.begin(), pass0.end(), [](const auto& t) { return t.second == "0"; }));
    const auto& pass0Prices = run.steps[7].texts;
    EXPECT_TRUE(std::all_of(pass0Prices.begin(), pass0Prices.end(), [](const auto& t) { return t.second == "0.00"; }));
    ASSERT_TRUE(run.last.has_value());
    // Row 1 brings 3 panels, rows 2 to 4 bring 2 each and the pull-out door in row 5 brings 1,
    // together 10. Less 20 and times two cabinets, the count is -20.
    EXPECT_EQ(run.last->count("LabelAnzahl750_350"), 2 * (10 - 20));
    EXPECT_NE(run.last->prices.total, 0);
}

// The show button is hidden when the displayed total or percentage no longer matches the result.
// The test presses the same input repeatedly and changes one thing at a time.
TEST(CalculationRun, UnchangedCaptionsKeepTheShowButton) {
    CalculationInput in = oneCell();
    MapPrices prices = calc_testing::uniformPrices(2.5);
    const auto first = calc::runCalculation(in, prices);
    ASSERT_EQ(trace(first).back(), "hide show button");
    // Uses the same formatting as the window, so the captions match the result as text.
    in.totalCaption = core::formatAmount(first.last->prices.total);
    in.prozentCaption = core::formatAmount(first.last->prices.percentage);
    EXPECT_NE(trace(calc::runCalculation(in, prices)).back(), "hide show button") << "pressed again, nothing changed";
    in.field(InputField::ProzentEingabe) = "50";
    EXPECT_EQ(trace(calc::runCalculation(in, prices)).back(), "hide show button") << "the percentage changed";
    // The percentage still differs from its caption here, so only the flag can hold the step back.
    in.isExoport = true;
    EXPECT_NE(trace(calc::runCalculation(in, prices)).back(), "hide show button") << "not while an export runs";
}

// The grid already fails in the first pass, but beep and message come only after the entered
// number is back in its field, and they come once. No label is emptied and no price is looked up,
// so the window keeps the figures of the last valid calculation.
TEST(CalculationRun, GridErrorEndsEarlyAndKeepsTheLabels) {
    CalculationInput in = inputFor(makeGrid({"350er"}, {"750er"}, {{1, 1, "leer"}, {1, 2, "leer"}}));
    in.field(InputField::AnzahlMöbel) = "4";
    MapPrices prices = calc_testing::uniformPrices(1);
    const auto run = calc::runCalculation(in, prices);
    EXPECT_EQ(trace(run), (QStringList{"set TextFieldAnzahlMöbel=0", "enable", "texts LabelAnzahlHöhe..(3)",
                                       "set TextFieldAnzahlMöbel=4", "beep",
                                       "message " + error({" Bitte Breite 2 Breit auswählen. "})}));
    EXPECT_TRUE(prices.asked.empty());
}

// An unusable text in cell (1, 1) also clears the window and returns the focus to that cell, in
// this order after the message.
TEST(CalculationRun, RejectedFirstCellClearsTheWindow) {
    struct Case {
        const char* count;
        bool clearing;
        // What follows the part shared by the three cases. A number of "0" is first set to 1,
        // before the clearing; when a clearing is already active, only the beep remains, so no
        // second clearing is started.
        QStringList tail;
    };
    const QString msg = "message " + error({" Feld 1 hoch 1 breit ", " Falsche Eingabe "});
    const Case cases[] = {
        {"3", false, {"beep", msg, "clear", "focus"}},
        {"0", false, {"beep", msg, "set TextFieldAnzahlMöbel=1", "clear", "focus"}},
        {"3", true, {"beep"}},
    };
    for (const auto& c : cases) {
        CalculationInput in = inputFor(makeGrid({"350er"}, {"750er"}, {{1, 1, "Tür"}}));
        in.field(InputField::AnzahlMöbel) = c.count;
        in.löschenAktiv = c.clearing;
        // Left without prices, since the run ends at the grid check.
        MapPrices prices;
        const auto run = calc::runCalculation(in, prices);
        // The same opening as for any other grid error: zero pass, then the entered number put
        // back, here also when it was "0" itself.
        const QStringList head{"set TextFieldAnzahlMöbel=0", "enable", "texts LabelAnzahlHöhe..(3)",
                               QStringLiteral("set TextFieldAnzahlMöbel=%1").arg(c.count)};
        EXPECT_EQ(trace(run), head + c.tail) << c.count << " " << c.clearing;
    }
}

// Both passes look up prices, but a report from the price list is shown only once. The run
// continues with the prices it has.
TEST(CalculationRun, PriceListErrorIsReportedOncePerRun) {
    CalculationInput in = oneCell();
    MapPrices prices = calc_testing::uniformPrices(1);
    // Takes away one article, the one behind the price of the balls. That amount becomes 0 while
    // the tubes keep theirs, so a gap in the list affects only the kinds that need the article.
    prices.prices.remove(10751);
    prices.report = "Datenbankfehler: Diese Artikelnummern fehlen in der Preisliste: 10751";
    const auto run = calc::runCalculation(in, prices);
    const QStringList steps = trace(run);
    EXPECT_EQ(steps.count("message " + prices.report), 1);
    // indexOf finds the first occurrence, so the report has to belong to the first pass, between
    // its count labels and its price labels.
    EXPECT_EQ(steps.indexOf("message " + prices.report), steps.indexOf("texts LabelAnzahl750er..(46)") + 1)
        << "right after the first price lookup";
    EXPECT_EQ(run.last->prices.amount("LabelPreisKugeln"), 0);
    EXPECT_GT(run.last->prices.amount("LabelPreis750er"), 0);
}

// Once per pass, because each pass performs the grid check itself and reports the reset again.
TEST(CalculationRun, EmptyShelfField500IsSetToZeroInEveryPass) {
    CalculationInput in = shelves({"750er"}, InputField::Zwischentablar500_350, "");
    MapPrices prices = calc_testing::uniformPrices(1);
    EXPECT_EQ(trace(calc::runCalculation(in, prices)).count("set TextFieldAnzahlZwischentablar500_350=0"), 2);
}

// One plain and one lockable flap door in columns of different width: the two are listed
// separately in the text, and the widths appear from left to right.
TEST(CalculationRun, DescriptionOfTheLastPass) {
    CalculationInput in = inputFor(makeGrid({"350er"}, {"750er", "500er"}, {{1, 1, "Klapptüre"}, {1, 2, "Klapptüre $"}}));
    MapPrices prices = calc_testing::uniformPrices(1);
    const auto run = calc::runCalculation(in, prices);
    // The description is the last step of a pass, but the step that hides the show button may
    // follow it. Both endings are accepted, so this test does not depend on the captions.
    const auto& d = run.steps.back().action == calc::RunStep::Action::SetDescription ? run.steps.back() : run.steps[run.steps.size() - 2];
    // Fatal, because the fields below are meaningful only for a description step.
    ASSERT_EQ(d.action, calc::RunStep::Action::SetDescription);
    EXPECT_EQ(d.description.MöbelInhaltText, ", 1 Klapptüre, 1 Klapptüre abschliessbar");
    EXPECT_EQ(d.description.MöbelBreitenText, "(750/500)");
    EXPECT_EQ(d.description.AnzahlKlapptüre1, 1);
}

}  // namespace
