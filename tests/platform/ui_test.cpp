/*
 * Checks that caseBlindFilter puts an upper-case twin after each pattern with letters, so that
 * both spellings match where file names are case-sensitive.
 */
#include <gtest/gtest.h>

#include "platform/ui.h"

namespace {

TEST(DialogFilter, ExtensionsMatchInAnyLetterCase) {
    struct Case {
        const char* filter;
        const char* shown;
    };
    // The words before the bracket keep their letters.
    const Case cases[] = {
        {"alle Grafiken (*.png *.jpg *.jpeg)", "alle Grafiken (*.png *.PNG *.jpg *.JPG *.jpeg *.JPEG)"},
        {"SQLite (*.sqlite)", "SQLite (*.sqlite *.SQLITE)"},
        {"mb350 (*.mb350)", "mb350 (*.mb350 *.MB350)"},
        {"Nummern (*.001)", "Nummern (*.001)"},  // no letters to vary
        {"text (*)", "text (*)"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(platform::caseBlindFilter(c.filter), QString(c.shown)) << c.filter;
}

}  // namespace
