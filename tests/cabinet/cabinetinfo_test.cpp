/*
 * Tests what is derived from a cabinet's grid of texts: outer dimensions, warnings about contents
 * in row 5, and the description with its counters. The cases build a GridTexts with makeGrid and
 * fill, pass it to one calc function and compare the result with literal numbers or texts. Cells
 * are addressed by row, then column, and row 1 is the bottom one. A trailing " $" marks the
 * lockable variant of a content, which is counted apart from the plain one.
 */
#include <gtest/gtest.h>

#include "cabinet/cabinetinfo.h"
#include "calculationfixtures.h"

namespace {

using calc::GridTexts;
using calc_testing::fill;
using calc_testing::makeGrid;

// soft and hard are the two castor boxes; height and width are the expected outer sizes in
// millimetres.
struct DimensionCase {
    const char* name;
    GridTexts grid;
    bool soft;
    bool hard;
    std::int64_t height;
    std::int64_t width;
};

// Fills the whole rectangle of the given rows and columns, so that each of them counts as used.
// "leer" is a chosen content, unlike a blank cell.
GridTexts allCells(const QStringList& heights, const QStringList& widths) {
    GridTexts g = makeGrid(heights, widths);
    fill(g, int(heights.size()), int(widths.size()), QStringLiteral("leer"));
    return g;
}

TEST(OuterDimensions, HeightAndWidthFollowTheUsedRowsAndColumns) {
    // Height is the sum of the used rows plus 40, and another 40 with castors of either kind;
    // width is the sum of the columns with a cell in row 1, plus 23. Rows of 350, 350 and 250 give
    // 950 + 40 = 990, columns of 750 and 500 give 1250 + 23 = 1273. One cell in whatever column
    // makes a row count, whereas a column used higher up but not at the bottom adds nothing. The
    // largest cabinet has 6 × 350 + 40 + 40 = 2180.
    const DimensionCase cases[] = {
        {"one cell", makeGrid({"350er"}, {"750er"}, {{1, 1, "leer"}}), false, false, 390, 773},
        {"soft castors", makeGrid({"350er"}, {"750er"}, {{1, 1, "leer"}}), true, false, 430, 773},
        {"hard castors", makeGrid({"350er"}, {"750er"}, {{1, 1, "leer"}}), false, true, 430, 773},
        {"both castor boxes add 40 once", makeGrid({"350er"}, {"750er"}, {{1, 1, "leer"}}), true, true, 430, 773},
        {"low bottom row with castors", makeGrid({"250er"}, {"500er"}, {{1, 1, "leer"}}), true, false, 330, 523},
        {"low bottom row", makeGrid({"250er"}, {"500er"}, {{1, 1, "leer"}}), false, false, 290, 523},
        {"three rows, two columns", allCells({"350er", "350er", "250er"}, {"750er", "500er"}), false, false, 990, 1273},
        {"row without cells adds nothing", makeGrid({"350er", "350er", "250er"}, {"750er"}, {{1, 1, "leer"}, {2, 1, "leer"}}),
         false, false, 740, 773},
        {"a cell in column 4 makes the row count",
         makeGrid({"350er", "250er"}, {"750er"}, {{1, 1, "leer"}, {2, 4, "Klapptüre"}}), false, false, 640, 773},
        {"column without bottom cell adds nothing",
         makeGrid({"350er", "350er"}, {"750er", "750er", "500er"}, {{1, 1, "leer"}, {1, 2, "leer"}, {2, 3, "leer"}}),
         false, false, 740, 1523},
        {"largest cabinet", allCells({"350er", "350er", "350er", "350er", "350er", "350er"}, {"750er", "750er", "750er", "750er"}),
         true, false, 2180, 3023},
        {"letter case is ignored", makeGrid({"350ER"}, {"750Er"}, {{1, 1, "leer"}}), false, false, 390, 773},
        {"nothing chosen", makeGrid({}, {}), false, false, 40, 23},
    };
    for (const auto& c : cases) {
        const auto d = calc::outerDimensions(c.grid, c.soft, c.hard);
        EXPECT_EQ(d.height, c.height) << c.name;
        EXPECT_EQ(d.width, c.width) << c.name;
        EXPECT_EQ(d.depth, 373) << c.name;
    }
}

TEST(OuterDimensions, LabelTextsInWritingOrder) {
    const auto d = calc::outerDimensions(makeGrid({"350er"}, {"750er"}, {{1, 1, "leer"}}), false, false);
    // A list of pairs rather than a map, so that the order of the labels is compared too.
    const QList<QPair<QString, QString>> expected{
        {"LabelAnzahlHöhe", "390 mm"}, {"LabelAnzahlBreite", "773 mm"}, {"LabelAnzahlTiefe", "373 mm"}};
    EXPECT_EQ(d.labelTexts(), expected);
}

// The outer spaces and the " \r " breaks belong to the text and are compared exactly.
const QString kPullOutWarning = QStringLiteral(" Warnung \r Auf diese Höhe sind Ausziehtüren \r nicht zu empfehlen. ");
const QString kHangingWarning = QStringLiteral(" Warnung \r Auf diese Höhe sind Hängeregister \r nicht zu empfehlen. ");

// Builds four rows full of "leer" under a fifth with the given height and cells, set from column 1
// on. Pass at most four cells, since the grid is built with four columns; those not given stay as
// makeGrid leaves them.
GridTexts rowFive(const QString& height, std::initializer_list<const char*> cells) {
    GridTexts g = makeGrid({"350er", "350er", "350er", "350er", height}, {"750er", "750er", "750er", "750er"});
    fill(g, 4, 4, QStringLiteral("leer"));
    int c = 1;
    for (const char* text : cells) g.cell(5, c++) = QString::fromUtf8(text);
    return g;
}

TEST(HeightWarnings, OnePerContentGroupInGroupOrder) {
    struct Case {
        const char* name;
        GridTexts grid;
        QStringList warnings;
    };
    // The groups are plain and lockable pull-out doors, then plain and lockable hanging files. A
    // group warns once however many cells it has, but plain and lockable share their wording, so
    // the same text can appear twice. The order follows the groups and not the columns: a hanging
    // file in column 1 still comes after a pull-out door in column 4.
    const Case cases[] = {
        {"row 5 without height", rowFive(" ", {"Ausziehtüre", "Hängeregister"}), {}},
        {"250 row warns like a 350 row", rowFive("250er", {"Ausziehtüre"}), {kPullOutWarning}},
        {"two cells of one group warn once", rowFive("350er", {"Ausziehtüre", "leer", "Ausziehtüre", " "}), {kPullOutWarning}},
        {"column 4 only", rowFive("350er", {" ", " ", " ", "Ausziehtüre"}), {kPullOutWarning}},
        {"plain and lockable pull-out doors", rowFive("350er", {"Ausziehtüre $", "leer", "Ausziehtüre", " "}),
         {kPullOutWarning, kPullOutWarning}},
        {"pull-out before hanging file", rowFive("350er", {"Hängeregister $", "leer", "leer", "Ausziehtüre"}),
         {kPullOutWarning, kHangingWarning}},
        {"all four groups", rowFive("350er", {"Hängeregister $", "Ausziehtüre $", "Hängeregister", "Ausziehtüre"}),
         {kPullOutWarning, kPullOutWarning, kHangingWarning, kHangingWarning}},
        {"no warned content", rowFive("350er", {"leer", "Klapptüre $", "Einschubtüre", "Einlegerahmen $"}), {}},
    };
    for (const auto& c : cases) EXPECT_EQ(calc::heightWarnings(c.grid), c.warnings) << c.name;

    GridTexts elsewhere = rowFive("350er", {"leer"});
    elsewhere.rowHeight(6) = QStringLiteral("350er");
    elsewhere.cell(6, 1) = QStringLiteral("Ausziehtüre");
    elsewhere.cell(4, 2) = QStringLiteral("Hängeregister");
    EXPECT_TRUE(calc::heightWarnings(elsewhere).isEmpty()) << "rows 1 to 4 and 6 are not warned about";
}

struct DescriptionCase {
    const char* name;
    GridTexts grid;
    calc::DescriptionFields fields;
    const char* contents;
};

// A "0" lists nothing, so a case that starts from here shows the grid's contents alone.
calc::DescriptionFields noFields() { return {"0", "0", "0", "0", "0", "0"}; }

// The member pointer lets a case name the one field it changes, while the other five stay "0".
calc::DescriptionFields withField(QString calc::DescriptionFields::*member, const QString& text) {
    auto f = noFields();
    f.*member = text;
    return f;
}

TEST(CabinetDescription, ContentsListInTableOrder) {
    using DF = calc::DescriptionFields;
    const GridTexts empty = makeGrid({"350er"}, {"750er"}, {{1, 1, "leer"}});
    // The text opens with ", " even when nothing follows. An entry is its number and its word, in
    // the plural above one: "1.5" gives Ausziehtablare, "-1" keeps the singular but is still
    // listed, and Hängeregister has one form for both. Castors leave out their number but keep the
    // space after it, hence the two spaces before Lenkrollen.
    const DescriptionCase cases[] = {
        {"nothing listed", empty, noFields(), ", "},
        {"one flap door", makeGrid({"350er"}, {"750er"}, {{1, 1, "Klapptüre"}}), noFields(), ", 1 Klapptüre"},
        {"two flap doors", makeGrid({"350er"}, {"750er", "750er"}, {{1, 1, "Klapptüre"}, {1, 2, "Klapptüre"}}), noFields(),
         ", 2 Klapptüren"},
        {"lockable pull-out doors",
         makeGrid({"350er"}, {"750er", "750er", "750er"}, {{1, 1, "Ausziehtüre $"}, {1, 2, "Ausziehtüre $"}, {1, 3, "Ausziehtüre $"}}),
         noFields(), ", 3 Ausziehtüren abschliessbar"},
        {"hanging files keep their word",
         makeGrid({"350er", "350er"}, {"750er", "750er"}, {{1, 1, "Hängeregister"}, {1, 2, "Hängeregister $"}, {2, 1, "Hängeregister"}}),
         noFields(), ", 2 Hängeregister, 1 Hängeregister abschliessbar"},
        {"one intermediate shelf", empty, withField(&DF::zwischentablar750_350, "1"), ", 1 Zwischentablar 750x350"},
        {"two intermediate shelves", empty, withField(&DF::zwischentablar750_350, "2"), ", 2 Zwischentablare 750x350"},
        {"empty shelf field", empty, withField(&DF::zwischentablar750_350, ""), ", "},
        {"shelf text kept as typed", empty, withField(&DF::ausziehtablar500_350, "1.5"), ", 1.5 Ausziehtablare 500x350"},
        {"negative shelf text", empty, withField(&DF::ausziehtablar500_350, "-1"), ", -1 Ausziehtablar 500x350"},
        {"castors carry no number", empty, withField(&DF::lenkrolleWeich, "4"), ",  Lenkrollen weich"},
        {"order of the table, not of the cells",
         makeGrid({"350er"}, {"750er", "750er", "750er", "750er"}, {{1, 1, "Einschubtüre $"}, {1, 2, "leer"}, {1, 3, "leer"}, {1, 4, "Klapptüre"}}),
         noFields(), ", 1 Klapptüre, 1 Einschubtüre abschliessbar"},
    };
    for (const auto& c : cases) EXPECT_EQ(calc::describeCabinet(c.grid, c.fields).MöbelInhaltText, c.contents) << c.name;

    // Brings the kinds together to fix their order: doors, then shelves, then castors. The "leer"
    // cell is not listed.
    GridTexts mixed = makeGrid({"350er", "350er"}, {"750er", "500er"},
                               {{1, 1, "Klapptüre"}, {1, 2, "Einschubtüre $"}, {2, 1, "Klapptüre"}, {2, 2, "leer"}});
    auto fields = noFields();
    fields.zwischentablar750_350 = "1";
    fields.lenkrolleWeich = "4";
    fields.lenkrolleHart = "2";
    EXPECT_EQ(calc::describeCabinet(mixed, fields).MöbelInhaltText,
              ", 2 Klapptüren, 1 Einschubtüre abschliessbar, 1 Zwischentablar 750x350,  Lenkrollen weich,  Lenkrollen hart");
}

TEST(CabinetDescription, SizesAndCounters) {
    GridTexts g = makeGrid({"350er", "350er", "250er"}, {"750er", "500er"});
    fill(g, 3, 2, QStringLiteral("leer"));
    g.cell(1, 1) = "Klapptüre";
    // The folding of case has to cover Ü as well, not just the ASCII letters.
    g.cell(2, 2) = "KLAPPTÜRE";
    g.cell(3, 1) = "Einlegerahmen $";
    const auto d = calc::describeCabinet(g, noFields());
    EXPECT_EQ(d.MöbelZeilenAnzahl, 3);
    EXPECT_EQ(d.MöbelHöhenText, "(350/350/250)");
    EXPECT_EQ(d.MöbelSpaltenAnzahl, 2);
    EXPECT_EQ(d.MöbelBreitenText, "(750/500)");
    EXPECT_EQ(d.AnzahlKlapptüre, 2) << "letter case is ignored";
    EXPECT_EQ(d.AnzahlEinlegerahmen1, 1);
    EXPECT_EQ(d.AnzahlEinlegerahmen, 0);
    EXPECT_EQ(d.MöbelInhaltText, ", 2 Klapptüren, 1 Einlegerahmen abschliessbar");
    EXPECT_EQ(calc::describeCabinet(g, noFields()), d) << "a second call gives the same, nothing accumulates";

    // Row 2 has no height, so it is left out of the heights text but still counts towards the 4
    // rows. "35" is shorter than three characters and is taken whole, while "1000er" is cut to
    // "100".
    GridTexts gap = makeGrid({"350er", "", "350er"}, {"750er"});
    gap.rowHeight(4) = "35";
    gap.columnWidth(2) = "1000er";
    const auto g2 = calc::describeCabinet(gap, noFields());
    EXPECT_EQ(g2.MöbelZeilenAnzahl, 4) << "the number of the last chosen row";
    EXPECT_EQ(g2.MöbelHöhenText, "(350/350/35)");
    EXPECT_EQ(g2.MöbelBreitenText, "(750/100)") << "first three characters of a typed width";
}

}  // namespace
