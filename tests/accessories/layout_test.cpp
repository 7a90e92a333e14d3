// Where the boxes of each kind of accessory window go over a cabinet front:
// which boxes a cabinet places and at which Left and Top of the window's
// content area.
#include <gtest/gtest.h>

#include <QMap>
#include <QPoint>

#include "accessories/accessorykind.h"
#include "accessories/boxlayout.h"
#include "accessories/boxtable.h"
#include "fronts.h"

namespace {

using accessories::kindForField;
using accessories::layoutBoxes;
using accessories_test::cellsOf;
using accessories_test::gridOf;
using accessories_test::rowsOf;

using Places = QMap<QString, QPoint>;  // box name -> (Left, Top)

// Runs the real layout for one count field and one cabinet and collects the result by box name.
// The field name is the only way a case selects the kind of window. Because the map is keyed by
// name, the order in which layoutBoxes delivers the boxes is lost here, and a name delivered twice
// would keep only its last place.
Places placesOf(const char* field, const calc::GridTexts& grid) {
    const accessories::AccessoryKind* kind = kindForField(QString::fromUtf8(field));
    EXPECT_NE(kind, nullptr) << field;
    // EXPECT_NE records the failure but does not stop, and ASSERT_NE cannot be used in a function
    // that returns a value. Leaving here avoids dereferencing the null kind below.
    if (!kind) return {};
    drawing::CabinetFront front;
    // Only the grid is filled in and both last arguments of layoutBoxes are 0 for every case, so
    // the results differ by kind and grid alone.
    front.grid = grid;
    Places places;
    for (const accessories::PlacedBox& p : layoutBoxes(*kind, front, 0, 0))
        places.insert(accessories::boxName(p.box), QPoint(p.left, p.top));
    return places;
}

// A column of six empty "350er" compartments in a deduction window of its
// width: the top edge and the back of every row, the bottom edge of row 1.
Places sixEmptyRows(int column, int left) {
    // Row 1 is the lowest row and Top grows downwards, so the values fall by 72 for each row up:
    // 399 for row 1, 399 - 5 * 72 = 39 for row 6.
    const int edgeTops[] = {399, 327, 255, 183, 111, 39};  // rows 1..6
    Places p;
    for (int row = 1; row <= 6; ++row) {
        p.insert(QStringLiteral("CheckBox%1_%2_o").arg(column).arg(row), QPoint(left, edgeTops[row - 1]));
        // The back box stands 36 below the top edge box, half of the row step of 72: 435 in row 1
        // and 75 in row 6.
        p.insert(QStringLiteral("CheckBox%1_%2_m").arg(column).arg(row), QPoint(left, edgeTops[row - 1] + 36));
    }
    // Only row 1 has a bottom edge box. With it a column has 6 * 2 + 1 = 13 boxes. Its Top is 73
    // below the top edge of row 1, not 72, so it cannot be derived from the row step.
    p.insert(QStringLiteral("CheckBox%1_1_u").arg(column), QPoint(left, 472));
    return p;
}

Places fourColumnsOfSixEmptyRows() {
    Places p;
    // The columns are 103 apart: 102, 205, 308, 411. The tops are the same in each column, so only
    // Left changes.
    const int lefts[] = {102, 205, 308, 411};
    for (int c = 1; c <= 4; ++c) {
        const Places column = sixEmptyRows(c, lefts[c - 1]);
        // The column number is part of each name, so no column overwrites another and the result
        // holds 4 * 13 = 52 boxes.
        for (auto it = column.begin(); it != column.end(); ++it) p.insert(it.key(), it.value());
    }
    return p;
}

// "CheckBox1_1_m (128, 450); ..." for a readable failure.
std::string describe(const Places& places) {
    // QMap iterates in the order of its keys, so equal maps give equal text however they were
    // filled. An empty map gives an empty text.
    std::string out;
    for (auto it = places.begin(); it != places.end(); ++it)
        out += QStringLiteral("%1 (%2, %3); ").arg(it.key()).arg(it.value().x()).arg(it.value().y()).toStdString();
    return out;
}

// One cabinet with the complete set of boxes it must produce. The members are filled by position
// in the list below, so their order must stay as it is.
struct Case {
    const char* what;
    const char* field;
    calc::GridTexts grid;
    // Has to name all the boxes, not a selection; an empty map demands that nothing is placed, as
    // in the case without a row height.
    Places expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Case.
// Without it a failing parameter would be printed as raw bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }

class Placement : public ::testing::TestWithParam<Case> {};

TEST_P(Placement, PlacesExactlyTheseBoxes) {
    const Case& c = GetParam();
    // Comparing the texts instead of the maps makes a missing, an additional and a shifted box all
    // fail, and the failure shows both lists with names and coordinates.
    EXPECT_EQ(describe(placesOf(c.field, c.grid)), describe(c.expected)) << c.what;
}

// An empty compartment, which is not the same as "", the blank that gridOf turns into
// calc::kBlank. Two 750x350 cases show the boundary from above: under a blank the compartment
// keeps its top edge box at (128, 403), under a door it has none.
const QString leer = QStringLiteral("leer");
// Stands for a compartment with content. In the 350x350 m.L. cases it prevents the box on the line
// beside it, while in the intermediate shelf cases its own cell still gets one.
const QString door = QStringLiteral("Klapptüre");

INSTANTIATE_TEST_SUITE_P(
    Kinds, Placement,
    ::testing::Values(
        Case{"750x350: one column of six empty 350 rows", "TextFieldAbzug750_350Ist",
             gridOf({"750er"}, rowsOf(6, "350er"), cellsOf(6, 1, leer)), sixEmptyRows(1, 128)},
        Case{"750x350: an empty compartment under a door has no top edge box", "TextFieldAbzug750_350Ist",
             gridOf({"750er"}, rowsOf(2, "350er"), {{door}, {leer}}),
             {{"CheckBox1_1_m", {128, 439}}, {"CheckBox1_1_u", {128, 476}}}},
        Case{"750x350: under a blank the top edge box stays; letter case does not count", "TextFieldAbzug750_350Ist",
             gridOf({"750er"}, rowsOf(2, "350er"), {{""}, {"LEER"}}),
             {{"CheckBox1_1_o", {128, 403}}, {"CheckBox1_1_m", {128, 439}}, {"CheckBox1_1_u", {128, 476}}}},
        Case{"750x350: a bottom compartment with content keeps its back; a 500 column places nothing",
             "TextFieldAbzug750_350Ist", gridOf({"750er", "500er"}, {"350er"}, {{"Ausziehtüre", leer}}),
             {{"CheckBox1_1_m", {128, 440}}}},
        Case{"750x350: a 250 row has no back box", "TextFieldAbzug750_350Ist",
             gridOf({"750er"}, {"250er"}, {{leer}}), {{"CheckBox1_1_o", {128, 425}}, {"CheckBox1_1_u", {128, 477}}}},
        Case{"500x350: four columns of six empty 350 rows", "TextFieldAbzug500_350",
             gridOf({"500er", "500er", "500er", "500er"}, rowsOf(6, "350er"), cellsOf(6, 4, leer)),
             fourColumnsOfSixEmptyRows()},
        Case{"500x350: a 500 column right of a 750 column", "TextFieldAbzug500_350",
             gridOf({"750er", "500er"}, {"350er"}, {{"Ausziehtüre", leer}}),
             {{"CheckBox2_1_o", {257, 404}}, {"CheckBox2_1_m", {257, 440}}, {"CheckBox2_1_u", {257, 477}}}},
        Case{"750x250: two 250 rows of doors: only the bottom one", "TextFieldAbzug750_250",
             gridOf({"750er"}, rowsOf(2, "250er"), {{door}, {door}}), {{"CheckBox1_1_m", {128, 450}}}},
        Case{"750x250: empty compartments of 250 rows, none in 350 rows", "TextFieldAbzug750_250",
             gridOf({"750er"}, {"250er", "350er", "250er"}, {{leer}, {leer}, {leer}}),
             {{"CheckBox1_3_m", {128, 326}}, {"CheckBox1_1_m", {128, 449}}}},
        Case{"500x250: one 250 row with a door", "TextFieldAbzug500_250", gridOf({"500er"}, {"250er"}, {{door}}),
             {{"CheckBox1_1_m", {102, 451}}}},
        Case{"350x350 o.L.: both outer sides of an empty top compartment", "TextFieldAbzug350_350A",
             gridOf({"750er"}, rowsOf(6, "350er"), {{leer}, {door}, {door}, {door}, {door}, {door}}),
             {{"CheckBox1_6_l", {50, 75}}, {"CheckBox2_6_l", {206, 75}}}},
        Case{"350x350 o.L.: beside blanks in a 500 column", "TextFieldAbzug350_350A",
             gridOf({"750er", "500er"}, rowsOf(6, "350er"),
                    {{"", leer}, {door, door}, {door, door}, {door, door}, {door, door}, {door, door}}),
             {{"CheckBox2_6_l", {205, 75}}, {"CheckBox3_6_l", {309, 75}}}},
        Case{"350x350 o.L.: no box between two empty compartments, none in a 250 row", "TextFieldAbzug350_350A",
             gridOf({"750er", "750er"}, {"250er", "350er"}, {{leer, leer}, {leer, leer}}),
             {{"CheckBox1_2_l", {50, 388}}, {"CheckBox3_2_l", {361, 388}}}},
        Case{"350x350 m.L.: the line between two empty compartments", "TextFieldAbzug350_350I",
             gridOf({"750er", "750er"}, rowsOf(2, "350er"), cellsOf(2, 2, leer)),
             {{"CheckBox2_2_l", {205, 367}}, {"CheckBox2_1_l", {205, 439}}}},
        Case{"350x350 m.L.: not beside a door, a blank or in a 250 row; letter case does not count",
             "TextFieldAbzug350_350I",
             gridOf({"750er", "750er", "750er", "750er"}, {"350er", "250er", "350er"},
                    {{leer, door, leer, ""}, {leer, leer, leer, leer}, {"Leer", "LEER", leer, door}}),
             {{"CheckBox2_1_l", {205, 438}}, {"CheckBox3_1_l", {360, 438}}}},
        Case{"350x250 o.L.: a one-column cabinet of two empty 250 rows", "TextFieldAbzug350_250A",
             gridOf({"750er"}, rowsOf(2, "250er"), cellsOf(2, 1, leer)),
             {{"CheckBox1_2_l", {50, 399}}, {"CheckBox2_2_l", {206, 399}}, {"CheckBox1_1_l", {50, 450}},
              {"CheckBox2_1_l", {206, 450}}}},
        Case{"350x250 m.L.: two empty 500 compartments in one 250 row", "TextFieldAbzug350_250I",
             gridOf({"500er", "500er"}, {"250er"}, cellsOf(1, 2, leer)), {{"CheckBox2_1_l", {153, 451}}}},
        Case{"no row height: nothing", "TextFieldAbzug750_350Ist", gridOf({"750er"}, {""}, {{leer}}), {}},
        Case{"intermediate shelf 750: one empty compartment", "TextFieldAnzahlZwischentablar750_350",
             gridOf({"750er"}, {"350er"}, {{leer}}), {{"CheckBox1_1_zt", {128, 440}}}},
        Case{"intermediate shelf 750: six rows", "TextFieldAnzahlZwischentablar750_350",
             gridOf({"750er"}, rowsOf(6, "350er"), cellsOf(6, 1, door)),
             {{"CheckBox1_6_zt", {128, 75}}, {"CheckBox1_5_zt", {128, 147}}, {"CheckBox1_4_zt", {128, 219}},
              {"CheckBox1_3_zt", {128, 291}}, {"CheckBox1_2_zt", {128, 363}}, {"CheckBox1_1_zt", {128, 435}}}},
        Case{"intermediate shelf 750: only 750 columns and 350 rows", "TextFieldAnzahlZwischentablar750_350",
             gridOf({"750er", "500er"}, {"350er", "250er"}, {{door, door}, {door, door}}),
             {{"CheckBox1_1_zt", {128, 439}}}},
        Case{"intermediate shelf 500: only 500 columns and 350 rows", "TextFieldAnzahlZwischentablar500_350",
             gridOf({"750er", "500er"}, {"350er", "250er"}, {{door, door}, {door, door}}),
             {{"CheckBox2_1_zt", {257, 439}}}},
        Case{"pull-out shelf 750: the same places", "TextFieldAnzahlAusziehtablar750_350",
             gridOf({"750er", "500er"}, {"350er", "250er"}, {{door, door}, {door, door}}),
             {{"CheckBox1_1_at", {128, 439}}}},
        Case{"pull-out shelf 500: no shelf in hanging files, whatever the letter case",
             "TextFieldAnzahlAusziehtablar500_350",
             gridOf({"500er", "500er", "500er"}, {"350er"}, {{"Hängeregister", "hängeregister $", "Einlegerahmen"}}),
             {{"CheckBox3_1_at", {308, 440}}}},
        Case{"slotted tubes 750: the top and bottom edge of a 350 cell", "TextFieldAnzahlSchlitzrohr750",
             gridOf({"750er"}, {"350er"}, {{leer}}), {{"CheckBox1_1_so", {128, 404}}, {"CheckBox1_1_su", {128, 477}}}},
        Case{"slotted tubes 750: of a 250 cell", "TextFieldAnzahlSchlitzrohr750",
             gridOf({"750er"}, {"250er"}, {{door}}), {{"CheckBox1_1_so", {128, 425}}, {"CheckBox1_1_su", {128, 477}}}},
        Case{"slotted tubes 750: a second column; the bottom edge in row 1 only", "TextFieldAnzahlSchlitzrohr750",
             gridOf({"750er", "750er"}, {"350er", "350er"}, {{door, ""}, {leer, leer}}),
             {{"CheckBox1_2_so", {128, 331}}, {"CheckBox1_1_so", {128, 403}}, {"CheckBox1_1_su", {128, 476}},
              {"CheckBox2_1_so", {283, 403}}, {"CheckBox2_1_su", {283, 476}}}},
        Case{"slotted tubes 500: a 500 column only", "TextFieldAnzahlSchlitzrohr500",
             gridOf({"500er", "750er"}, {"350er"}, {{leer, leer}}),
             {{"CheckBox1_1_so", {102, 404}}, {"CheckBox1_1_su", {102, 477}}}},
        Case{"slotted tubes 350: both lines of a cell of column 1", "TextFieldAnzahlSchlitzrohr350",
             gridOf({"500er", "500er", "500er", "500er"}, rowsOf(6, "350er"),
                    {{}, {}, {}, {}, {door}, {leer}}),
             {{"CheckBox1_2_sl", {50, 363}}, {"CheckBox2_2_sl", {157, 363}}, {"CheckBox1_1_sl", {50, 435}},
              {"CheckBox2_1_sl", {157, 435}}}},
        Case{"slotted tubes 350: beside a blank no left line; none in a 250 row", "TextFieldAnzahlSchlitzrohr350",
             gridOf({"750er", "750er"}, {"350er", "350er", "250er"}, {{leer, leer}, {leer, leer}, {"", leer}}),
             {{"CheckBox1_2_sl", {50, 366}}, {"CheckBox2_2_sl", {209, 366}}, {"CheckBox3_2_sl", {365, 366}},
              {"CheckBox3_1_sl", {365, 438}}}}),
    [](const ::testing::TestParamInfo<Case>& info) { return "case" + std::to_string(info.index); });

// A box of the table stands where its name says, in every kind.
TEST(BoxTable, NamesAndTabIndexesAreUnique) {
    QMap<QString, int> names;
    QList<int> tabs;
    for (const accessories::BoxRow& row : accessories::boxTable()) {
        // Column, row and part together form the name, so two rows of the table that agree in all
        // three fall on the same key.
        names[accessories::boxName({row.column, row.row, row.part})]++;
        tabs << row.tabIndex;
    }
    // The map has one key for each different name, so this is the number of distinct names and
    // must change along with the table.
    EXPECT_EQ(names.size(), 140);
    // Sorted first, because the table may list its rows in any order. After that, position i must
    // hold i: with 0, 1, 1, 3 the repeat shows at position 2, and with 0, 1, 3 the gap shows there
    // too.
    std::sort(tabs.begin(), tabs.end());
    for (int i = 0; i < tabs.size(); ++i) EXPECT_EQ(tabs[i], i);
}

}  // namespace
