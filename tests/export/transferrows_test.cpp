// The article rows of the transfer file as plain code: window texts in,
// lines out.
#include <gtest/gtest.h>

#include <map>

#include "export/transferfile.h"
#include "export/transferrows.h"

namespace {

using orderexport::Counter;
using orderexport::TransferInput;

// Every source "0", as a window that calculated an empty cabinet shows them,
// with the given texts on top.
TransferInput input(const std::map<QString, QString>& texts, const QString& percent = QStringLiteral("70")) {
    TransferInput in;
    // The zeros go in before the given texts, because insert replaces the value already held under
    // a name. In the other order every given quantity would be reset to "0".
    for (const QString& name : orderexport::transferSourceNames()) in.texts.insert(name, QStringLiteral("0"));
    for (const auto& [name, text] : texts) in.texts.insert(name, text);
    in.colour = QStringLiteral("Lichtgrau");
    in.percentText = percent;
    in.setName = QStringLiteral("S");
    return in;
}

// The quantity field of a line.
QString quantity(const QString& line) { return line.section(QLatin1Char(';'), -3, -3); }

// Quantity of row `number` (1..70); row 33 may be left out.
QString row(const QStringList& lines, int number) {
    // Row 33 counts as present exactly when there are 70 lines. Without it the later rows move up
    // by one, so row 34 is at index 32 instead of 33. Asking for row 33 itself then returns row
    // 32's quantity, and an index past the end gives an empty text through value().
    const bool withRow33 = lines.size() == 70;
    return quantity(lines.value(number <= 32 || withRow33 ? number - 1 : number - 2));
}

TEST(TransferRows, EmptyCabinetWritesEveryRowWithZeroAndRow33Too) {
    const auto rows = orderexport::transferRows(input({}));
    ASSERT_EQ(rows.lines.size(), 70);
    for (const QString& line : rows.lines) {
        EXPECT_EQ(quantity(line), "0") << line.toStdString();
        // The end of the line is quantity, percent less 100 (70 - 100 = -30) and set name.
        EXPECT_TRUE(line.endsWith(";0;-30;S")) << line.toStdString();
    }
    EXPECT_EQ(rows.lines[32], "Orvik Tamsel, Griff zu Klapp- und Ausziehtüren;0;-30;S");
}

// With row 33 gone, index 31 is still row 32 but index 32 is already row 34, the lock. That row
// shows 1 while the Schloss counter stays 0, so its quantity does not come from that counter.
TEST(TransferRows, LockablePullInDoorLeavesRow33Out) {
    const auto rows = orderexport::transferRows(input({{"LabelAnzahlEinschubtüren500_350Schlossgriff", "1"}}));
    ASSERT_EQ(rows.lines.size(), 69);
    EXPECT_EQ(rows.lines[31], "Orvik Tamsel, Griffset zu Einschubtür;1;-30;S");
    EXPECT_EQ(rows.lines[32], "Orvik Tamsel, Schloss für Klapp-, Auszieh- und Einschubtür, 2 Schlüssel;1;-30;S");
    EXPECT_EQ(rows.counters[Counter::Schloss], 0) << "pull-in door locks are not fitting counters";
}

TEST(TransferRows, PullInDoorsOrderTheirOwnFittings) {
    const auto rows = orderexport::transferRows(input({{"LabelAnzahlEinschubtüren750_350Schlossgriff", "2"},
                                                       {"LabelAnzahlEinschubtüren500_350", "1"}}));
    ASSERT_EQ(rows.lines.size(), 69);
    // Three doors, two of them lockable. The handle set in row 32 counts 2 + 1 = 3, the lock in
    // row 34 just the 2 lockable ones. Row 33 is missing from the map because the list leaves it
    // out.
    const std::map<int, const char*> expected{{26, "2"}, {27, "1"}, {28, "4"}, {29, "2"}, {30, "3"}, {31, "3"},
                                              {32, "3"}, {34, "2"}, {35, "2"}, {36, "1"}, {37, "3"}};
    for (const auto& [number, text] : expected) EXPECT_EQ(row(rows.lines, number), text) << number;
}

TEST(TransferRows, OneFlapDoorOfEachKindTakesItsFittings) {
    std::map<QString, QString> texts;
    for (const char* size : {"750_350", "750_250", "500_350", "500_250"}) {
        texts[QStringLiteral("LabelAnzahlKlapptüren") + size] = "1";
        // Plain and lockable doors have separate source texts, so the loop makes eight doors: four
        // sizes, one of each sort.
        texts[QStringLiteral("LabelAnzahlKlapptüren") + size + "Schlossgriff"] = "1";
    }
    const auto rows = orderexport::transferRows(input(texts));
    // Each size has its own row, which adds the plain and the lockable door: 1 + 1 = 2.
    for (int number : {22, 23, 24, 25}) EXPECT_EQ(row(rows.lines, number), "2") << number;
    // Over eight doors, 16 works out at two a door and 8 at one. Rows 64 and 69 stay at 0, as flap
    // doors take no runners or brackets.
    const std::map<int, const char*> fittings{{58, "4"}, {59, "16"}, {60, "16"}, {61, "8"}, {62, "4"}, {63, "4"},
                                              {64, "0"}, {69, "0"}};
    for (const auto& [number, text] : fittings) EXPECT_EQ(row(rows.lines, number), text) << number;
}

TEST(TransferRows, PullOutDoorsAndFreeShelvesTakeRunnersAndBrackets) {
    std::map<QString, QString> texts{{"TextFieldAnzahlAusziehtablar750_350", "1"},
                                     {"TextFieldAnzahlAusziehtablar500_350", "1"}};
    for (const char* size : {"750_350", "750_250", "500_350", "500_250"}) {
        texts[QStringLiteral("LabelAnzahlAusziehtüren") + size] = "1";
        texts[QStringLiteral("LabelAnzahlAusziehtüren") + size + "Schlossgriff"] = "1";
    }
    const auto rows = orderexport::transferRows(input(texts));
    // Eight pull-out doors and two free shelves: rows 64 to 68 count both, 8 + 2 = 10, while row
    // 69 counts the doors alone, 8.
    const std::map<int, const char*> expected{
        {38, "2"}, {39, "2"}, {40, "4"}, {41, "2"}, {42, "2"}, {43, "4"}, {53, "1"}, {54, "1"}, {58, "4"},
        {59, "0"}, {62, "4"}, {63, "4"}, {64, "10"}, {65, "10"}, {66, "10"}, {67, "10"}, {68, "10"}, {69, "8"}};
    for (const auto& [number, text] : expected) EXPECT_EQ(row(rows.lines, number), text) << number;
    // No pull-in door is set, so row 33 is there and row 66 is at index 65. The colour from
    // input() ends the description.
    EXPECT_EQ(rows.lines[66 - 1], "Orvik Tamsel, Tablarwinkel zu Ausziehtablar, links, 350 mm, Orvik Lichtgrau;10;-30;S");
}

TEST(TransferRows, FreePullOutShelvesAloneTakeNoDoorFittings) {
    const auto rows = orderexport::transferRows(input({{"TextFieldAnzahlAusziehtablar750_350", "2"}}));
    // Row 69 stays at 0 although rows 64 to 68 rise to 2, which separates what a door needs from
    // what a shelf needs.
    for (int number : {38, 39, 40, 41, 42, 43, 58, 69}) EXPECT_EQ(row(rows.lines, number), "0") << number;
    for (int number : {53, 64, 65, 66, 67, 68}) EXPECT_EQ(row(rows.lines, number), "2") << number;
}

TEST(TransferRows, EveryRaiseIsTruncatedByItself) {
    // Two half doors: each raise of the handle set adds trunc(0.5) = 0, while
    // the door row adds the values themselves.
    const auto rows = orderexport::transferRows(
        input({{"LabelAnzahlKlapptüren750_350", "0.5"}, {"LabelAnzahlKlapptüren750_250", "0.5"}}));
    EXPECT_EQ(row(rows.lines, 22), "0.5");
    // Truncating the sum instead would give trunc(0.5 + 0.5) = 1.
    EXPECT_EQ(row(rows.lines, 58), "0");
    // Here a raise is two per door, multiplied before it is truncated: trunc(2 × 0.5) = 1, twice,
    // gives 2. Truncating the 0.5 first would leave 0.
    EXPECT_EQ(row(rows.lines, 59), "2");
}

TEST(TransferRows, QuantitiesKeepSignAndFractionAndNeverTakeAnExponent) {
    const auto rows = orderexport::transferRows(input({{"LabelAnzahl750er", "1000000"},
                                                       {"LabelAnzahl750_350", "-3"},
                                                       {"LabelAnzahlEinlegerahmen750_350", "3"},
                                                       {"LabelAnzahlEinlegerahmen500_350", "1"},
                                                       {"TextFieldAnzahlZwischentablar750_350", "3"},
                                                       {"TextFieldAnzahlZwischentablar500_350", "2.5x"}}));
    // A general number format with six digits would write this as 1e+06.
    EXPECT_EQ(rows.lines[0], "Orvik Tamsel, Rohr, 750 mm;1000000;-30;S");
    EXPECT_EQ(row(rows.lines, 12), "-3");
    // Row 45 takes two for each inlay frame of both widths, 2 × (3 + 1) = 8; rows 46 and 49 split
    // that into 6 and 2.
    EXPECT_EQ(row(rows.lines, 45), "8");
    EXPECT_EQ(row(rows.lines, 46), "6");
    EXPECT_EQ(row(rows.lines, 49), "2");
    // "2.5x" is read up to the first character that does not belong to the number. Row 70 then
    // adds both shelf widths, 3 + 2.5 = 5.5.
    EXPECT_EQ(row(rows.lines, 52), "2.5");
    EXPECT_EQ(row(rows.lines, 70), "5.5");
}

TEST(TransferRows, MarcheFollowsThePercentText) {
    // The result is the leading number less 100: "72.5" gives -27.5 and "120" gives 20. A text
    // without a number counts as 0 and gives -100, and "1e2" is read as 1, giving -99.
    const std::pair<const char*, const char*> cases[] = {
        {"70", "-30"}, {"70.0 %", "-30"}, {"120", "20"}, {"72.5", "-27.5"}, {"", "-100"}, {"abc", "-100"}, {"100", "0"},
        // the number at the text's start, never an exponent
        {"1e2", "-99"}, {"5e1", "-95"}, {" 70", "-30"},
    };
    for (const auto& [percent, marche] : cases) {
        const auto rows = orderexport::transferRows(input({}, QString::fromUtf8(percent)));
        // ASSERT ends the test at the first wrong line, so one bad percent is not reported seventy
        // times.
        for (const QString& line : rows.lines) ASSERT_EQ(line.section(';', -2, -2), marche) << percent;
    }
}

}  // namespace
