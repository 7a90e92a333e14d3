/*
 * Drives NameCompletion key by key and checks the text, highlight, rows and selected row it leaves
 * in a NameBox. boxApplies plays the edit field and changes the box first; keyUp then turns the
 * key into a search over the font names and rewrites the box. Between keys the completion carries
 * its search, highlight length and a remembered name in TempSearch, TempLastSelectionLength and
 * TempGFSchlüssel, so the steps of a test build on each other. Tests that call keyUp directly hand
 * it a box as the key has already left it.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <initializer_list>

#include "core/textselection.h"
#include "db/database.h"
#include "settings/namecompletion.h"
#include "fontstable.h"

namespace settings {
// googletest finds this through the argument's namespace, so it must stay in settings and out of
// the unnamed namespace. Rows print as a count, so two boxes that differ only in row names look
// alike in a failure message.
void PrintTo(const NameBox& b, std::ostream* os) {
    *os << "«" << b.text.toStdString() << "» " << b.start << "+" << b.length << " rows " << b.rows.size()
        << " selected " << b.selectedRow;
}
}  // namespace settings

namespace {

using settings::NameBox;
using settingstesting::FontsTable;
using settings::NameCompletion;
namespace key = core::key;

// What the box itself does with a key before the completion runs: a typed
// character replaces the selection, Left and Right collapse a selection to
// its start or end (else move by one), Backspace and Delete remove the
// selection or one character, Home and End move the caret, Up and Down show
// the neighbouring row with the caret at its end.
void boxApplies(NameBox& box, const QString& k) {
    if (k == key::Left || k == key::Right) {
        // Worked out before length is cleared below: with 2 characters highlighted at 0, Left
        // gives 0 and Right gives 2. With none it is one step either way, and setStart holds a -1
        // at 0.
        const int to = box.length > 0 ? (k == key::Left ? box.start : box.start + box.length)
                                      : box.start + (k == key::Left ? -1 : 1);
        box.length = 0;
        box.setStart(to);
    } else if (k == key::Backspace || k == key::Delete) {
        if (box.length > 0) {
            box.text.remove(box.start, box.length);
            box.length = 0;
        } else if (k == key::Backspace && box.start > 0) {
            box.text.remove(box.start - 1, 1);
            box.setStart(box.start - 1);
        } else if (k == key::Delete) {
            box.text.remove(box.start, 1);
        }
    } else if (k == key::Home || k == key::End) {
        box.length = 0;
        box.setStart(k == key::Home ? 0 : int(box.text.size()));
    } else if (k == key::Up || k == key::Down) {
        const int row = box.selectedRow + (k == key::Up ? -1 : 1);
        // Past either end of the list the box stays as it is. The fields are set one by one
        // because selectRow would highlight the whole name instead of leaving a caret at its end.
        if (row >= 0 && row < box.rows.size()) {
            box.selectedRow = row;
            box.text = box.rows[row];
            box.length = 0;
            box.start = int(box.text.size());
        }
    } else if (k.size() == 1 && k[0].unicode() >= 32 && k != key::Delete) {
        box.text.replace(box.start, box.length, k);
        box.length = 0;
        box.setStart(box.start + 1);
    }
}

struct Step {
    QString key;
    const char* text;
    int start;
    int length;
    int rows;
};

class Completion : public ::testing::Test {
protected:
    // A box just entered: the setting shown wholly selected among all rows,
    // the search empty.
    NameBox entered(settings::FontNames& names, const char* shown = "Frutiger LT 45 Light") {
        // TempNeu and TempGFSchlüssel are not reset here and carry over when a test enters the box
        // twice. The shown name need not be among the rows; being wholly highlighted, it is
        // replaced by the first character typed.
        NameBox box;
        box.fill(names.all());
        box.text = QString::fromUtf8(shown);
        box.length = int(box.text.size());
        completion.TempSearch.clear();
        completion.TempLastSelectionLength = 0;
        return box;
    }
    void press(NameBox& box, const QString& k, settings::FontNames& names) {
        boxApplies(box, k);
        completion.keyUp(box, k, names);
    }
    void run(NameBox& box, const std::vector<Step>& steps, settings::FontNames& names) {
        for (const Step& s : steps) {
            SCOPED_TRACE("key " + std::to_string(s.key[0].unicode()) + " " + s.key.toStdString());
            press(box, s.key, names);
            EXPECT_EQ(box.text, QString::fromUtf8(s.text));
            EXPECT_EQ(box.start, s.start);
            EXPECT_EQ(box.length, s.length);
            EXPECT_EQ(box.rows.size(), s.rows);
        }
    }
    NameCompletion completion;
};

TEST_F(Completion, TypingNarrowsTheListAndAMissStartsOver) {
    FontsTable fonts{"Calibri", "Arial Black", "Arial"};
    settings::DatabaseFontNames names(fonts.database);
    NameBox box = entered(names);
    press(box, "a", names);
    EXPECT_EQ(box.rows, QStringList({"Arial", "Arial Black", "Calibri"}));
    EXPECT_EQ(box, (NameBox{"Arial", 0, 1, box.rows, 0}));
    EXPECT_EQ(completion.TempLastSelectionLength, 1);
    EXPECT_EQ(completion.TempGFSchlüssel, "Arial");
    // In the box the l replaces the highlighted A and leaves "lrial". The hit at 3, the "al" of
    // Arial, therefore comes from the remembered "a" plus the new key, not from the box's text.
    // The x that follows makes "alx", which no name holds.
    press(box, "l", names);
    EXPECT_EQ(box.text, "Arial");
    EXPECT_EQ(box.start, 3);
    EXPECT_EQ(box.length, 2);
    press(box, "x", names);
    EXPECT_EQ(box.text, "");
    EXPECT_EQ(box.rows, QStringList({"Arial", "Arial Black", "Calibri"}));
    EXPECT_EQ(box.selectedRow, -1);
    EXPECT_EQ(completion.TempSearch, "");
    EXPECT_EQ(completion.TempLastSelectionLength, 0);
    EXPECT_TRUE(completion.TempNeu);

    box = entered(names);
    press(box, "c", names);
    // The search matches anywhere and the first row wins: the c of Black at 9 comes before
    // Calibri, which begins with it.
    EXPECT_EQ(box.text, "Arial Black");
    EXPECT_EQ(box.start, 9);
    EXPECT_EQ(box.length, 1);
}

TEST_F(Completion, TheSideArrowsWidenAndNarrowTheHighlightedSearch) {
    FontsTable fonts{"Garamond", "Arcade", "Alpha One"};
    settings::DatabaseFontNames names(fonts.database);
    NameBox box = entered(names);
    // The r makes the search "Ar", also found in Garamond, hence 2 rows. Right takes in the next
    // letter of the shown name, "Arc", and leaves 1 row; Left drops it again. The box has already
    // collapsed the highlight by then, so the new length comes from what the completion remembers.
    run(box,
        {{"A", "Alpha One", 0, 1, 3},
         {"r", "Arcade", 0, 2, 2},
         {key::Right, "Arcade", 0, 3, 1},
         {key::Left, "Arcade", 0, 2, 2}},
        names);
    EXPECT_EQ(completion.TempSearch, "Ar");
    EXPECT_EQ(completion.TempLastSelectionLength, 2);
    EXPECT_TRUE(completion.TempNeu);

    // Left with nothing highlighted and Right at the end are no steps.
    completion.TempLastSelectionLength = 0;
    const NameBox caretAtTwo{"Arcade", 3, 0, box.rows, 0};
    box = caretAtTwo;
    completion.keyUp(box, key::Left, names);
    EXPECT_EQ(box, caretAtTwo);
    const NameBox atEnd{"Arcade", 6, 0, box.rows, 0};
    box = atEnd;
    completion.keyUp(box, key::Right, names);
    EXPECT_EQ(box, atEnd);
}

TEST_F(Completion, EscapeHomeEndUpAndDown) {
    FontsTable fonts{"Arial", "Arial", "Calibri", "Arial Black"};
    settings::DatabaseFontNames names(fonts.database);
    NameBox box = entered(names);
    press(box, "a", names);
    EXPECT_EQ(box.rows, QStringList({"Arial", "Arial", "Arial Black", "Calibri"}));  // the typing lists twice

    // Down shows the next row with the search highlighted in it.
    press(box, key::Down, names);
    press(box, key::Down, names);
    EXPECT_EQ(box, (NameBox{"Arial Black", 0, 1, box.rows, 2}));

    press(box, key::Home, names);
    EXPECT_EQ(box.start, 0);
    EXPECT_EQ(box.length, 0);
    // Home makes the whole shown text the search but does not search again: that would leave 1 row
    // instead of 4.
    EXPECT_EQ(completion.TempSearch, "Arial Black");
    EXPECT_EQ(box.rows.size(), 4);
    EXPECT_TRUE(completion.TempNeu);
    press(box, key::End, names);
    EXPECT_EQ(box.start, 11);
    EXPECT_EQ(completion.TempLastSelectionLength, 0);

    press(box, key::Escape, names);
    EXPECT_EQ(box, (NameBox{"", 0, 0, {"Arial", "Arial Black", "Calibri"}, -1}));  // every name once
    EXPECT_FALSE(completion.TempNeu);

    // Up without rows selects the whole text.
    box = NameBox{"Fo", 2, 0, {}, -1};
    completion.TempSearch = "Fo";
    completion.keyUp(box, key::Up, names);
    EXPECT_EQ(box, (NameBox{"Fo", 0, 2, {}, -1}));
    EXPECT_EQ(completion.TempLastSelectionLength, 2);
}

TEST_F(Completion, BackspaceBringsTheLastNameBackAndDeleteSearchesTheEditedText) {
    FontsTable fonts{"Garamond", "Arcade", "Alpha One"};
    settings::DatabaseFontNames names(fonts.database);
    NameBox box = entered(names);
    press(box, "A", names);
    press(box, "r", names);
    EXPECT_EQ(completion.TempGFSchlüssel, "Arcade");
    press(box, key::Backspace, names);  // removes the highlighted "Ar"
    // The box is left with "cade"; the new search comes from cutting the last character off the
    // remembered "Ar".
    EXPECT_EQ(completion.TempSearch, "A");
    EXPECT_EQ(box, (NameBox{"Alpha One", 0, 1, {"Alpha One", "Arcade", "Garamond"}, 0}));
    press(box, key::Backspace, names);
    EXPECT_EQ(completion.TempSearch, "");
    EXPECT_EQ(box.rows, QStringList({"Alpha One", "Arcade", "Garamond"}));
    EXPECT_EQ(box.selectedRow, -1);
    // The Backspace before this one found Alpha One without remembering it, so the name found by
    // the typed r comes back.
    EXPECT_EQ(box.text, "Arcade");  // the remembered name
    EXPECT_FALSE(completion.TempNeu);

    // Delete: the text left after the key is the search.
    box = NameBox{"Garaxmond", 4, 1, {"Alpha One", "Arcade"}, -1};
    press(box, key::Delete, names);  // the box removes the "x"
    EXPECT_EQ(completion.TempSearch, "Garamond");
    EXPECT_EQ(box.text, "Garamond");
    EXPECT_EQ(box.rows, QStringList({"Garamond"}));
    box = NameBox{"Garxmond", 3, 1, {"Alpha One"}, -1};
    press(box, key::Delete, names);
    EXPECT_EQ(box, (NameBox{"", 0, 0, {"Alpha One", "Arcade", "Garamond"}, -1}));  // no name has it: over again
    box = NameBox{"rcad", 4, 0, {}, -1};
    press(box, key::Delete, names);
    EXPECT_EQ(box.text, "Arcade");
    EXPECT_EQ(box.selectedRow, 0);
}

TEST_F(Completion, TheSearchIsSqlLikeWithItsWildcards) {
    FontsTable fonts{"Fo'o Sans", "Überschrift", "Bar_Code", "Mono"};
    settings::DatabaseFontNames names(fonts.database);
    struct Case {
        const char* typed;
        const char* shown;  // "": nothing found, the box starts over
    };
    // No name holds a percent sign, so its hit shows that the text goes into the LIKE pattern
    // unescaped. The o is in three names, of which Bar_Code sorts first.
    const Case cases[] = {
        {"'", "Fo'o Sans"},   // a quote is a character like any other
        {"%", "Bar_Code"},    // any run: the first name of all
        {"_", "Bar_Code"},    // one character
        {"ü", ""},            // only A to Z fold case
        {"Ü", "Überschrift"},
        {"o", "Bar_Code"},
    };
    for (const Case& c : cases) {
        // Entered anew for each case, otherwise TempSearch would join the characters into one
        // search.
        NameBox box = entered(names);
        press(box, QString::fromUtf8(c.typed), names);
        EXPECT_EQ(box.text, QString::fromUtf8(c.shown)) << c.typed;
    }
}

TEST_F(Completion, KeysThatAreNoStepRunTheClosingStepOnly) {
    FontsTable fonts{"Arial", "Calibri"};
    settings::DatabaseFontNames names(fonts.database);
    // boxApplies would insert the euro sign, code 0x20AC, as a character, but the completion does
    // not search with it. For these keys only the state of the box counts: one with a selected row
    // stays, one without rows and selection is emptied and lists all names.
    for (const QString& k : {key::Tab, key::Return, QString(QChar(0x20AC)), QString(QChar(2))}) {
        NameBox hit{"Arial", 0, 1, {"Arial", "Calibri"}, 0};
        completion.keyUp(hit, k, names);
        EXPECT_EQ(hit, (NameBox{"Arial", 0, 1, {"Arial", "Calibri"}, 0}));
        NameBox nothingListed{"Ari", 3, 0, {}, -1};
        completion.keyUp(nothingListed, k, names);
        EXPECT_EQ(nothingListed, (NameBox{"", 0, 0, {"Arial", "Calibri"}, -1}));
    }
}

TEST_F(Completion, WithoutAConnectionNothingIsFound) {
    db::Database none;
    settings::DatabaseFontNames names(none);
    NameBox box{"Ar", 2, 0, {"Arial"}, -1};
    completion.TempSearch = "A";
    // The search "Ar" on a database that was never opened gives no rows, and neither does the
    // refill with all names, so the box ends up empty.
    completion.keyUp(box, "r", names);
    EXPECT_EQ(box, (NameBox{"", 0, 0, {}, -1}));
    // Empty braces call the list constructor, as there is no default one: a table without rows,
    // dropped on the next line. Both queries must answer the failing statement with an empty list.
    FontsTable noTable{};
    noTable.database.exec("DROP TABLE Fonts;");
    settings::DatabaseFontNames broken(noTable.database);
    EXPECT_TRUE(broken.containing("a").isEmpty());
    EXPECT_TRUE(broken.all().isEmpty());
}

TEST(NameBoxValue, TheSelectionStaysWithinTheText) {
    // Each setter pulls the rest along: length 9 becomes 5, the size of Arial; start 3 cuts it to
    // 2; the shorter "Ar" moves the start to 2 with nothing highlighted. selectRow highlights the
    // whole name, and fill forgets the selected row but keeps the text.
    NameBox box{"Arial", 0, 0, {"Arial", "Calibri"}, -1};
    box.setStart(-1);
    EXPECT_EQ(box.start, 0);
    box.setLength(9);
    EXPECT_EQ(box.length, 5);
    box.setStart(3);
    EXPECT_EQ(box.length, 2);
    box.setText("Ar");
    EXPECT_EQ(box.start, 2);
    EXPECT_EQ(box.length, 0);
    box.selectRow(1);
    EXPECT_EQ(box, (NameBox{"Calibri", 0, 7, {"Arial", "Calibri"}, 1}));
    box.fill({"Mono"});
    EXPECT_EQ(box.selectedRow, -1);
    EXPECT_EQ(box.text, "Calibri");
}

}  // namespace
