/*
 * Checks the colour table and the functions that look things up in it: the names in list order,
 * the swatch for a combo box's text, and the article number with a colour's code appended. Lookups
 * match the whole name exactly, and a text without a match gives an empty result, not a substitute
 * colour.
 */
#include <gtest/gtest.h>

#include <set>

#include "shell/colours.h"

namespace {

TEST(Colours, NamesInTheOrderTheColourBoxesList) {
    EXPECT_EQ(shell::colourNames(),
              QStringList({"Reinweiss", "Lichtgrau", "Mattsilber", "Mittelgrau", "Anthrazitgrau", "Graphitschwarz",
                           "Beige", "Braun", "Rubinrot", "Enzianblau", "Stahlblau", "Grün", "Goldgelb",
                           "Reinorange"}));
}

// The second argument is the text that stands for no colour in the box at hand. It is one more
// exact match beside the names, so " " gives a swatch when the entry is " " and none when the
// entry is "".
TEST(Colours, SwatchForTheBoxText) {
    struct Case {
        QString text;
        QString noColourText;
        std::optional<QRgb> expected;
    };
    const std::vector<Case> table = {
        {"Reinweiss", " ", 0xFAFFFF},
        {"Grün", " ", 0x4FA833},
        {"Reinorange", " ", 0xF23B1C},
        {" ", " ", 0xB6C5C8},  // the blank row, not the B6C5C3 of a new window
        {"Rein", " ", std::nullopt},
        {"Reinweiss ", " ", std::nullopt},
        {"reinweiss", " ", std::nullopt},
        {"", " ", std::nullopt},
        // The stock list's box has the empty text as its no-colour entry.
        {"", "", 0xB6C5C8},
        {" ", "", std::nullopt},
        {"Beige", "", 0xD9BA1A},
        {"Braun", "", 0x6E4030},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(("\"" + c.text + "\" / \"" + c.noColourText + "\"").toStdString());
        const auto swatch = shell::swatchFor(c.text, c.noColourText);
        ASSERT_EQ(swatch.has_value(), c.expected.has_value());
        if (!swatch) continue;
        // The table holds plain RGB, while rgba() has the alpha in its top byte: 0x4FA833 is
        // expected as 0xFF4FA833.
        EXPECT_EQ(swatch->rgba(), 0xFF000000u | *c.expected);  // opaque
    }
    EXPECT_NE(shell::kSwatchAtStartRgb, shell::kNoColourRgb);
}

TEST(Colours, CodesAndColouredArticleNumbers) {
    std::set<int> codes;
    // The set drops duplicates and sorts. Fourteen different codes between 22 and 35 leave no gap,
    // as 35 - 22 + 1 is 14.
    for (const shell::Farbe& colour : shell::Farbtabelle) codes.insert(colour.code);
    EXPECT_EQ(codes.size(), 14u);
    EXPECT_EQ(*codes.begin(), 22);
    EXPECT_EQ(*codes.rbegin(), 35);

    // The codes do not follow the table order: the lowest one, 22, is at index 7.
    EXPECT_EQ(shell::Farbtabelle[7].name, u"Braun");
    EXPECT_EQ(shell::Farbtabelle[7].code, 22);
    const shell::Farbe* weiss = shell::findColour("Reinweiss");
    ASSERT_NE(weiss, nullptr);
    EXPECT_EQ(shell::colouredArticleNumber("11207", *weiss), "11207.24");
    EXPECT_EQ(shell::colouredArticleNumber("14190", *shell::findColour("Mattsilber")), "14190.35");
    EXPECT_EQ(shell::findColour("Grün "), nullptr);
}

}  // namespace
