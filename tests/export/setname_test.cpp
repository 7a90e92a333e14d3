// The plain rules of the set name dialog and the export's checks.
#include <gtest/gtest.h>

#include <set>

#include "export/setname.h"
#include "export/setnameboxes.h"
#include "shell/globals.h"

namespace {

using calc::FlagPart;
using orderexport::SetNameBox;

TEST(SetName, DefaultNamesFromTheCabinetDescription) {
    struct Case {
        const char* contents;
        const char* name;
    };
    // The contents text starts with its separator. A bare ", " must add nothing between the depth
    // and the colour, and the doubled ", , " must shrink to one separator, so that no empty entry
    // shows in the name.
    const Case cases[] = {
        {", 2 Klapptüren", "1 Orvik Möbel 17 2breit(750/500), 3hoch(350/350/250), 350mm tief, 2 Klapptüren, Lichtgrau"},
        {", ", "1 Orvik Möbel 17 2breit(750/500), 3hoch(350/350/250), 350mm tief, Lichtgrau"},
        {", 1 Klapptüre abschliessbar",
         "1 Orvik Möbel 17 2breit(750/500), 3hoch(350/350/250), 350mm tief, 1 Klapptüre abschliessbar, Lichtgrau"},
        {", , 1 Einschubtüre", "1 Orvik Möbel 17 2breit(750/500), 3hoch(350/350/250), 350mm tief, 1 Einschubtüre, Lichtgrau"},
    };
    // A local object, so the shared globals of the program stay untouched. The contents text is
    // the only member that changes between the rows.
    shell::Globals g;
    g.MöbelSpaltenAnzahl = 2;
    g.MöbelBreitenText = "(750/500)";
    g.MöbelZeilenAnzahl = 3;
    g.MöbelHöhenText = "(350/350/250)";
    for (const Case& c : cases) {
        g.MöbelInhaltText = QString::fromUtf8(c.contents);
        EXPECT_EQ(orderexport::defaultSetName("1", "17", g, "Lichtgrau"), QString::fromUtf8(c.name)) << c.contents;
    }
}

TEST(SetName, OkDropsLineBreaksAndRefusesSemicolons) {
    EXPECT_EQ(orderexport::withoutLineBreaks("a\r\nb"), "ab");
    // A name made of line breaks alone becomes empty, which is allowed, as the empty refusal below
    // shows.
    EXPECT_EQ(orderexport::withoutLineBreaks("\r\n\r\n"), "");
    // Only line breaks are dropped; spaces at the ends and inside are kept.
    EXPECT_EQ(orderexport::withoutLineBreaks("  Set 1 "), "  Set 1 ");
    EXPECT_EQ(orderexport::setNameRefusal("A;B"), " Fehler \r Der Set-Name darf kein Semikolon enthalten. ");
    // An empty result means that the name is accepted.
    EXPECT_EQ(orderexport::setNameRefusal(""), "");
    EXPECT_EQ(orderexport::setNameRefusal("A, B"), "");
}

TEST(SetName, ColourMustBeOneOfTheTable) {
    // Spaces around the text are ignored, and the result is the table's spelling: " Grün  " gives
    // "Grün".
    const std::pair<const char*, const char*> accepted[] = {{"Lichtgrau", "Lichtgrau"}, {" Grün  ", "Grün"}};
    for (const auto& [text, colour] : accepted) {
        const auto check = orderexport::checkColour(QString::fromUtf8(text));
        EXPECT_TRUE(check.ok()) << text;
        EXPECT_EQ(check.colour, QString::fromUtf8(colour));
    }
    // Blank text, a tab included, asks for a colour instead of calling it unknown. Matching
    // respects case, so "grün" fails although "Grün" is listed, and the message quotes the text
    // after trimming.
    const std::pair<const char*, const char*> refused[] = {
        {" ", "Bitte Farbe auswählen"},
        {"", "Bitte Farbe auswählen"},
        {"\t", "Bitte Farbe auswählen"},
        {"grün", " Fehler \r Unbekannte Farbe: „grün“ "},
        {" Lichtgrau;x ", " Fehler \r Unbekannte Farbe: „Lichtgrau;x“ "},
    };
    for (const auto& [text, message] : refused) {
        const auto check = orderexport::checkColour(QString::fromUtf8(text));
        EXPECT_FALSE(check.ok()) << text;
        EXPECT_EQ(check.message, QString::fromUtf8(message));
    }
}

TEST(SetName, FurnitureNumberIsAWholeNumber) {
    EXPECT_EQ(orderexport::furnitureNumber("124"), 124);
    EXPECT_EQ(orderexport::furnitureNumber(" 7 "), 7);
    // nullopt keeps "not a number" apart from the valid number 0. A decimal such as 7.5 is
    // refused, not rounded.
    for (const char* text : {"", " ", "12a", "7.5", "abc"}) EXPECT_EQ(orderexport::furnitureNumber(text), std::nullopt) << text;
}

// Reserving writes the number plus one to the counter, so the highest number that passes is
// 999999998, whose successor 999999999 still fits. 999999999 would need 1000000000 and is refused.
// Negative and too large numbers get "keine gültige Nummer", text that is no whole number gets
// "keine ganze Zahl".
TEST(SetName, AReservedFurnitureNumberLeavesRoomForTheNextOne) {
    const struct {
        const char* text;
        std::optional<std::int64_t> number;
        const char* message;
    } cases[] = {
        {"0", 0, ""},
        {" 124 ", 124, ""},
        {"999999998", 999999998, ""},
        {"999999999", std::nullopt, " Fehler \r Die Möbelnummer „999999999“ ist keine gültige Nummer. "},
        {"-5", std::nullopt, " Fehler \r Die Möbelnummer „-5“ ist keine gültige Nummer. "},
        {"9223372036854775807", std::nullopt, " Fehler \r Die Möbelnummer „9223372036854775807“ ist keine gültige Nummer. "},
        {"abc", std::nullopt, " Fehler \r Die Möbelnummer „abc“ ist keine ganze Zahl. "},
    };
    for (const auto& c : cases) {
        // A fresh string for each row: on success the message must stay empty, which a text left
        // from the row before would hide.
        QString message;
        EXPECT_EQ(orderexport::reservableFurnitureNumber(QString::fromUtf8(c.text), &message), c.number) << c.text;
        EXPECT_EQ(message, QString::fromUtf8(c.message)) << c.text;
    }
}

TEST(SetNameBoxes, DeductionFieldStepsByOne) {
    struct Case {
        const char* before;
        bool ticked;
        const char* after;
    };
    // Ticking a box lowers the number by one and clearing it raises it by one. Text counts by its
    // leading number, so "4 Stück" ticked gives 3; empty text and "abc" count as 0 and give -1.
    // Fractions stay, as in 2.5 to 3.5, and the result may be negative.
    const Case cases[] = {
        {"3", true, "2"}, {"2", false, "3"}, {"0", true, "-1"}, {"", true, "-1"},    {"", false, "1"},
        {"2.5", false, "3.5"}, {"4 Stück", true, "3"}, {"abc", true, "-1"}, {"999999", false, "1000000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(orderexport::steppedDeduction(c.before, c.ticked), c.after) << c.before << " " << c.ticked;
}

TEST(SetNameBoxes, AnOBoxBelowRow6AlsoWritesTheUFlagAbove) {
    const auto written = [](int line, int row, FlagPart part) {
        return orderexport::flagsWrittenBy(SetNameBox{line, row, part});
    };
    // The o edge of row 3 is also the u edge of row 4, so both flags are written, the box's own
    // first. The vectors are compared with their order.
    EXPECT_EQ(written(2, 3, FlagPart::o), (std::vector<calc::FlagId>{{2, 3, FlagPart::o}, {2, 4, FlagPart::u}}));
    // Row 6 is the top row, so there is no u flag above it to write.
    EXPECT_EQ(written(3, 6, FlagPart::o), (std::vector<calc::FlagId>{{3, 6, FlagPart::o}}));
    EXPECT_EQ(written(1, 1, FlagPart::u), (std::vector<calc::FlagId>{{1, 1, FlagPart::u}}));
    EXPECT_EQ(written(4, 2, FlagPart::m), (std::vector<calc::FlagId>{{4, 2, FlagPart::m}}));
}

TEST(SetNameBoxes, OpeningSetsEveryBoxWithAHandlerAndTheRightEdge) {
    std::set<QString> opened;
    // insert() reports false for a name already in the set, so a box listed twice in the opening
    // order fails here.
    for (const SetNameBox& box : orderexport::openingOrder()) EXPECT_TRUE(opened.insert(box.name()).second) << box.name().toStdString();
    std::set<QString> expected;
    for (const SetNameBox& box : orderexport::setNameBoxes()) {
        if (box.hasHandler() || (box.part == FlagPart::l && box.line == 5)) expected.insert(box.name());
    }
    // The fixed count catches a box lost from both tables at once, which the comparison of the two
    // sets would let pass.
    EXPECT_EQ(opened.size(), 58u);
    EXPECT_EQ(opened, expected);
    // The order is part of the rule, since setting an o box can change the u flag of the row
    // above; the sets compared before say nothing about it.
    EXPECT_EQ(orderexport::openingOrder().front().name(), "CheckBox1_6_o");
    EXPECT_EQ(orderexport::openingOrder().back().name(), "CheckBox4_1_u");
}

}  // namespace
