/*
 * Runs the text rules of the form's fields against tables of input and expected result: completing
 * dates, shaping phone and bank account numbers while keys arrive, and small text, path and file
 * name helpers. Most tables are walked row by row with a scoped trace that names the failing row.
 * The keyboard tests pass one TextSelection by reference through three calls in a fixed order: the
 * key-down rule, the masked field's own handling, the key-up rule. A bool set on key-down travels
 * with it to key-up. Other tests call a single stage, so a failure there points to that stage
 * alone.
 */
#include "core/fieldrules.h"
#include "core/filenames.h"
#include "platform/maskedlineedit.h"

#include <gtest/gtest.h>

namespace {

using core::TextSelection;
namespace key = core::key;

void PrintTo(const TextSelection& s, std::ostream* os) {
    *os << "«" << s.text.toStdString() << "» start " << s.start << " length " << s.length;
}

// ---- Date completion ---------------------------------------------------------

constexpr int kYear = 2025;
// Differs from every date the table below expects, so a result equal to it can only be the text
// restored from the focus gain.
const QString kFocusText = QStringLiteral("07.07.2007");

// One entry with two outcomes. A refused entry gives an empty text from completeDate, while
// completeDateOnLeave falls back to what the field held when it gained the focus.
struct DateCase {
    const char* typed;
    const char* afterReturn;
    const char* afterLeaving;  // nullptr: the text of the focus gain
};

// Two-digit years land in the 2000s, so 99 becomes 2099, and of three digits the last two count:
// 125 gives 2025. One or five digits are refused. A missing year takes kYear, but only with the
// dot behind the month: "1.2." passes and "1.2" does not. A blank is accepted before the year and
// refused after it.
const DateCase kDates[] = {
    {"1.2.25", "01.02.2025", "01.02.2025"},
    {"5.11.24", "05.11.2024", "05.11.2024"},
    {"01.02.25", "01.02.2025", "01.02.2025"},
    {"1.2.2025", "01.02.2025", "01.02.2025"},
    {"17.12.2025", "17.12.2025", "17.12.2025"},
    {"12.12.1999", "12.12.1999", "12.12.1999"},
    {"12.3.99", "12.03.2099", "12.03.2099"},
    {"1.2.", "01.02.2025", "01.02.2025"},
    {"1.2.025", "01.02.2025", "01.02.2025"},
    {"1.2.125", "01.02.2025", "01.02.2025"},
    {"1.2. 25", "01.02.2025", "01.02.2025"},
    {"1.2.5", "", nullptr},
    {"1.2.20255", "", nullptr},
    {"32.1.25", "", nullptr},
    {"1.13.25", "", nullptr},
    {"123.4.25", "", nullptr},
    {"1.123.25", "", nullptr},
    {".3.2025", "", nullptr},
    {"1..2025", "", nullptr},
    {"1.2", "", nullptr},
    {"1.2.2025.", "", nullptr},
    {"1.2.2025 ", "", nullptr},
    {"", "", nullptr},
    // Days the calendar does not have are refused like other bad entries.
    {"31.4.25", "", nullptr},
    {"0.0.25", "", nullptr},
    {"29.2.25", "", nullptr},
    {"00.05.2025", "", nullptr},
    {"a.b.cd", "", nullptr},
    {"29.2.24", "29.02.2024", "29.02.2024"},
    {"31.12.99", "31.12.2099", "31.12.2099"},
};

TEST(DateCompletion, TableOfEntries) {
    for (const DateCase& c : kDates) {
        SCOPED_TRACE(c.typed);
        const QString typed = QString::fromUtf8(c.typed);
        EXPECT_EQ(core::completeDate(typed, QString(), kYear).toStdString(), c.afterReturn);
        // A row with nullptr expects kFocusText back. That includes the empty entry, because here
        // the field was not empty when the focus came.
        const QString left = c.afterLeaving ? QString::fromUtf8(c.afterLeaving) : kFocusText;
        EXPECT_EQ(core::completeDateOnLeave(typed, QString(), kFocusText, kYear).toStdString(), left.toStdString());
    }
}

// The third argument decides: with an empty text at the focus gain an empty entry stays empty,
// otherwise the earlier date returns.
TEST(DateCompletion, AnEmptiedFieldStaysEmptyOnlyWhenItWasEmpty) {
    EXPECT_EQ(core::completeDateOnLeave(QString(), QString(), QString(), kYear), QString());
    EXPECT_EQ(core::completeDateOnLeave(QString(), QString(), kFocusText, kYear), kFocusText);
}

// The year is an argument, so these results do not depend on the day the tests run. It also takes
// part in the calendar check: 29.2. exists in 2028, a leap year, and is refused for 2027.
TEST(DateCompletion, CurrentYearIsTakenAsGiven) {
    EXPECT_EQ(core::completeDate("3.4.", QString(), 2031), "03.04.2031");
    EXPECT_EQ(core::completeDate("29.2.", QString(), 2028), "29.02.2028");
    EXPECT_EQ(core::completeDate("29.2.", QString(), 2027), "");
}

// ---- Phone number field --------------------------------------------------------

const QString kFull = QStringLiteral("+41 (0)79 123 45 67");

TEST(PhoneField, FocusGained) {
    struct Case {
        const char* before;
        int start;
        const char* after;
        int startAfter;
        int lengthAfter;
    };
    // A text without a plus is completed in one of two ways. A leading 0 is replaced by "+41 (0)"
    // and the caret keeps its index, even though six characters were added in front. Only one zero
    // goes, so "00 41 79" keeps its second. Without a leading 0 just the plus is added and the
    // caret jumps to the end, 16 in the fourth row.
    const Case cases[] = {
        {"", 0, "+", 1, 0},
        {"079 123", 2, "+41 (0)79 123", 2, 0},
        {"00 41 79", 0, "+41 (0)0 41 79", 0, 0},
        {"41 79 123 45 67", 3, "+41 79 123 45 67", 16, 0},
        {"+41 (0)79 123 45 67", 5, "+41 (0)79 123 45 67", 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        TextSelection field{QString::fromUtf8(c.before), c.start, 0};
        core::phoneFocusGained(field);
        EXPECT_EQ(field, (TextSelection{QString::fromUtf8(c.after), c.startAfter, c.lengthAfter}));
    }
}

TEST(PhoneField, FocusLost) {
    for (const char* text : {"+", "", "+4"}) {
        // Starts with the whole text selected, so the length check below proves that leaving the
        // field drops the selection.
        TextSelection field{QString::fromUtf8(text), 0, int(strlen(text))};
        core::phoneFocusLost(field);
        // A lone plus is what the focus gain puts into an empty field, so it is removed again. One
        // digit more, as in "+4", and the text stays.
        EXPECT_EQ(field.text, QString(text) == "+" ? QString() : QString::fromUtf8(text));
        EXPECT_EQ(field.length, 0);
    }
}

TEST(PhoneField, KeyDownOnAFullNumber) {
    struct Case {
        QString key;
        int start;
        const char* after;
        int startAfter;
        bool atEnd;
    };
    // Backspace and Delete cut everything from the caret on, not one character. Delete at 12
    // leaves the first 12 characters. At 11 for Backspace and 10 for Delete a blank is appended to
    // the cut text, and only Delete moves the caret behind it, to 11. At 0 the plus remains with
    // the caret after it. These are results of the key-down rule alone, before the masked field
    // acts on the same key.
    const Case cases[] = {
        {key::Backspace, 13, "+41 (0)79 123", 13, false},
        {key::Backspace, 11, "+41 (0)79 1 ", 11, false},
        {key::Backspace, 19, "+41 (0)79 123 45 67", 19, false},
        {key::Delete, 12, "+41 (0)79 12", 12, false},
        {key::Delete, 10, "+41 (0)79  ", 11, false},
        {key::Delete, 18, "+41 (0)79 123 45 6", 18, false},
        {key::Backspace, 0, "+", 1, false},
        {key::Delete, 0, "+", 1, false},
        {key::Left, 19, "+41 (0)79 123 45 67", 19, true},
        {key::Up, 19, "+41 (0)79 123 45 67", 19, true},
        {key::Left, 12, "+41 (0)79 123 45 67", 12, false},
        {key::Up, 12, "+41 (0)79 123 45 67", 12, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        TextSelection field{kFull, c.start, 0};
        // Starting from the opposite of the expected value makes the check fail if the handler
        // leaves the flag untouched.
        bool atEnd = !c.atEnd;  // the handler sets it for Left and Up
        core::phoneKeyDown(field, c.key, atEnd);
        EXPECT_EQ(field.text.toStdString(), c.after);
        EXPECT_EQ(field.start, c.startAfter);
        // For Backspace and Delete the atEnd column carries no expectation.
        if (c.key == key::Left || c.key == key::Up) EXPECT_EQ(atEnd, c.atEnd);
    }
}

// The key-down rule supplies only the plus. The "5" is not in the text yet, since typing the
// character is the masked field's part.
TEST(PhoneField, AnyKeyOnAnEmptyTextGivesThePlus) {
    for (const QString& k : {QStringLiteral("5"), key::Right, QStringLiteral("x")}) {
        TextSelection field;
        bool atEnd = false;
        core::phoneKeyDown(field, k, atEnd);
        EXPECT_EQ(field, (TextSelection{QStringLiteral("+"), 1, 0}));
    }
}

TEST(PhoneField, KeyUp) {
    // Control+Shift+Space puts a no-break space at the caret.
    TextSelection field{QStringLiteral("+41 79"), 3, 0};
    core::phoneKeyUp(field, key::Space, true, false);
    EXPECT_EQ(field.text, QStringLiteral("+41") + QChar(0x00A0) + QStringLiteral(" 79"));
    EXPECT_EQ(field.start, 4);
    // Space alone does not.
    TextSelection plain{QStringLiteral("+41 79"), 3, 0};
    core::phoneKeyUp(plain, key::Space, false, false);
    EXPECT_EQ(plain.text, "+41 79");
    // A digit's key-up at 7 keeps the «7» selected: no fixed character follows.
    TextSelection digit{kFull, 7, 0};
    core::phoneKeyUp(digit, QStringLiteral("7"), false, false);
    EXPECT_EQ(digit, (TextSelection{kFull, 7, 1}));
}

// KeyDown, the field's own handling, KeyUp: one character stays selected and
// the fixed characters of the mask are stepped over.
TEST(PhoneField, NetEffectOfAKey) {
    struct Case {
        const char* situation;
        QString key;
        int start;
        int length;
        int startAfter;  // the one selected character afterwards
        // nullptr means the text must still be kFull, as for the keys that only move.
        const char* textAfter;
    };
    // Places 3, 4, 6, 9, 13 and 16 of kFull are fixed characters. Typing 5 over place 2 therefore
    // selects place 5 next, and Left from 7 passes the bracket at 6 and also lands on 5. The plus
    // at 0 is not selected either: Left from 1 stays at 1, and Left at 0 goes to 1.
    const Case cases[] = {
        {"digit over the 1 at 2", QStringLiteral("5"), 2, 1, 5, "+45 (0)79 123 45 67"},
        {"digit with the caret at 3", QStringLiteral("5"), 3, 0, 7, "+41 (5)79 123 45 67"},
        {"Right from the 9 at 8", key::Right, 8, 1, 10, nullptr},
        {"Down from the 9 at 8", key::Down, 8, 1, 10, nullptr},
        {"Left from the 7 at 7", key::Left, 7, 1, 5, nullptr},
        {"Up from the 0 at 5", key::Up, 5, 1, 2, nullptr},
        {"Left from the 4 at 1", key::Left, 1, 1, 1, nullptr},
        {"Left from the end", key::Left, 19, 0, 18, nullptr},
        {"Left at the very start", key::Left, 0, 0, 1, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.situation);
        TextSelection field{kFull, c.start, c.length};
        bool atEnd = false;
        core::phoneKeyDown(field, c.key, atEnd);
        platform::applyMaskedKey(field, c.key, core::kPhoneMask, core::kPhoneMaxLength);
        // Must come last and receive the same atEnd that key-down wrote, because by now the masked
        // field has already moved the caret and the earlier position is gone.
        core::phoneKeyUp(field, c.key, false, atEnd);
        EXPECT_EQ(field.text.toStdString(), c.textAfter ? c.textAfter : kFull.toStdString());
        EXPECT_EQ(field.start, c.startAfter);
        EXPECT_EQ(field.length, 1);
    }
}

TEST(PhoneField, TypingANumberFillsInTheMask) {
    TextSelection field;
    bool atEnd = false;
    // Gives the empty field its plus with the caret at 1, so the first digit, 4, goes to place 1
    // instead of meeting an empty text.
    core::phoneFocusGained(field);
    for (QChar digit : QStringLiteral("41079123456789")) {
        const QString k(digit);
        core::phoneKeyDown(field, k, atEnd);
        platform::applyMaskedKey(field, k, core::kPhoneMask, core::kPhoneMaxLength);
        core::phoneKeyUp(field, k, false, atEnd);
    }
    // The last two digits do not fit the 19 characters.
    EXPECT_EQ(field.text, kFull);
}

TEST(MaskedField, OwnHandlingOfKeys) {
    const QString mask = core::kPhoneMask;
    struct Case {
        TextSelection before;
        QString key;
        TextSelection after;
    };
    // The masked field by itself, without the key rules. It removes just the selection or one
    // character and closes the gap without fitting the rest to the mask again: Backspace at 10
    // takes the blank at 9 and leaves "79123". Moving with Right or Up drops the selection, which
    // the key-up rule would otherwise set.
    const Case cases[] = {
        {{"+41", 3, 0}, QStringLiteral("0"), {"+41 (0", 6, 0}},
        {{"+41 (0", 6, 0}, QStringLiteral("7"), {"+41 (0)7", 8, 0}},
        {{"+41 (0)79", 2, 1}, QStringLiteral("x"), {"+41 (0)79", 2, 1}},  // not a character of the mask
        {{kFull, 19, 0}, QStringLiteral("1"), {kFull, 19, 0}},            // full
        {{kFull, 10, 3}, key::Backspace, {"+41 (0)79  45 67", 10, 0}},
        {{kFull, 10, 0}, key::Backspace, {"+41 (0)79123 45 67", 9, 0}},
        {{kFull, 10, 0}, key::Delete, {"+41 (0)79 23 45 67", 10, 0}},
        {{kFull, 10, 1}, key::Right, {kFull, 11, 0}},
        {{kFull, 10, 0}, key::Up, {kFull, 9, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before.text.toStdString());
        TextSelection field = c.before;
        // True means the key was handled, not that the text changed: the refused "x" and the digit
        // in the full field return true as well. Return, checked below, is left to others and
        // gives false.
        EXPECT_TRUE(platform::applyMaskedKey(field, c.key, mask, core::kPhoneMaxLength));
        EXPECT_EQ(field, c.after);
    }
    TextSelection field{kFull, 3, 0};
    EXPECT_FALSE(platform::applyMaskedKey(field, key::Return, mask, core::kPhoneMaxLength));
}

TEST(MaskedField, CapitalsAndAnyCharacterPlaces) {
    const QString mask = core::kIbanMask;
    const int max = core::kIbanMaxLength;
    struct Case {
        TextSelection before;
        QString key;
        TextSelection after;
    };
    // The mask alone does not insist on the leading CH: "d" over the selected C gives "DH12". That
    // rule belongs to the key handlers tested further down.
    const Case cases[] = {
        {{"", 0, 0}, QStringLiteral("c"), {"C", 1, 0}},              // "&" after ">": a capital
        {{"C", 1, 0}, QStringLiteral("h"), {"CH", 2, 0}},
        {{"", 0, 0}, QStringLiteral("1"), {"1", 1, 0}},              // "&" takes a digit too
        {{"CH", 2, 0}, QStringLiteral("H"), {"CH", 2, 0}},           // "#" takes no letter
        {{"CH12", 4, 0}, QStringLiteral("4"), {"CH12 34", 7, 0}},    // the blank and the fixed 3 come first
        {{"CH12 3456", 9, 0}, QStringLiteral("x"), {"CH12 3456", 9, 0}},
        {{"CH12 3456 7891 2345 6789 1", 26, 0}, QStringLiteral("2"), {"CH12 3456 7891 2345 6789 1", 26, 0}},
        {{"CH12", 0, 1}, QStringLiteral("d"), {"DH12", 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before.text.toStdString() + " + " + c.key.toStdString());
        TextSelection field = c.before;
        EXPECT_TRUE(platform::applyMaskedKey(field, c.key, mask, max));
        EXPECT_EQ(field, c.after);
    }
}

// ---- Bank account field ------------------------------------------------------------

// One key as the field sees it: key-down rule, the masked field (which types
// nothing while Control is held), key-up rule.
void ibanKey(TextSelection& field, const QString& k, bool& atEnd, bool shiftAndControl = false) {
    // atEnd belongs to the caller, so what key-down stores is still there for key-up after the
    // masked field has run.
    core::ibanKeyDown(field, k, atEnd);
    if (!shiftAndControl) platform::applyMaskedKey(field, k, core::kIbanMask, core::kIbanMaxLength);
    core::ibanKeyUp(field, k, shiftAndControl, atEnd);
}

TEST(IbanField, TheWorkedExampleStepByStep) {
    struct Step {
        const char* keys;  // typed one by one; "<" Left, "\b" Backspace
        const char* text;
        int start;
        int length;
    };
    // Each step continues from the text and caret of the one before, so rows cannot be reordered
    // or removed singly. The first C already brings the H, and the typed H then changes nothing.
    // The twelve digits starting with 8 fill the field to 26 characters, so the 3 is refused.
    // Typing 5 over the 9 at 23 selects 25, past the blank at 24.
    const Step steps[] = {
        {"C", "CH", 2, 0},
        {"H", "CH", 2, 0},
        {"12", "CH12", 4, 0},
        {"4", "CH12 34", 7, 0},
        {"567", "CH12 3456 7", 11, 0},
        {"891234567891", "CH12 3456 7891 2345 6789 1", 26, 0},
        {"3", "CH12 3456 7891 2345 6789 1", 26, 0},
        {"<", "CH12 3456 7891 2345 6789 1", 25, 1},
        {"<", "CH12 3456 7891 2345 6789 1", 23, 1},
        {"5", "CH12 3456 7891 2345 6785 1", 25, 1},
        {"\b", "CH12 3456 7891 2345 6785 ", 24, 1},
        {"\b", "CH12 3456 7891 2345 678", 23, 0},
    };
    TextSelection field;
    bool atEnd = false;
    core::ibanFocusGained(field);
    // Unlike the phone field, an empty account field gets no prefix on focus. The CH appears with
    // the first key.
    EXPECT_EQ(field, (TextSelection{"", 0, 0}));
    for (const Step& step : steps) {
        const QString keys = QString::fromUtf8(step.keys);
        SCOPED_TRACE(keys.toStdString());
        if (keys == "<") ibanKey(field, key::Left, atEnd);
        else if (keys == "\\b") ibanKey(field, key::Backspace, atEnd);
        else for (QChar c : keys) ibanKey(field, QString(c), atEnd);
        EXPECT_EQ(field, (TextSelection{QString::fromUtf8(step.text), step.start, step.length}));
    }
    // A click before the blank behind 7891, then Delete.
    field = {"CH12 3456 7891 2345 678", 14, 0};
    ibanKey(field, key::Delete, atEnd);
    // All behind the caret is gone, but the group blank remains and the caret stands after it, at
    // 15, where the next group begins.
    EXPECT_EQ(field, (TextSelection{"CH12 3456 7891 ", 15, 0}));
}

TEST(IbanField, TheTextAlwaysBeginsWithCh) {
    struct Case {
        const char* situation;
        TextSelection before;
        QString key;
        TextSelection after;
    };
    // The digit typed into the empty field is lost, and only CH appears. A loaded "DE12 3456" has
    // its first two characters replaced and keeps the rest, with the selection going to place 2
    // whatever the caret was. Backspace at 0 clears down to CH, not to an empty text.
    const Case cases[] = {
        {"a digit into the empty field", {"", 0, 0}, QStringLiteral("1"), {"CH", 2, 0}},
        {"C and H over an existing CH", {"CH12", 0, 0}, QStringLiteral("c"), {"CH12", 1, 1}},
        {"a loaded text without CH", {"DE12 3456", 9, 0}, key::Right, {"CH12 3456", 2, 1}},
        {"Backspace right after the focus", {"CH12 3456", 0, 0}, key::Backspace, {"CH", 2, 0}},
        {"Left at the start", {"CH12", 0, 0}, key::Left, {"CH12", 0, 1}},
        {"Delete before a group blank", {"CH12 3456 7", 4, 0}, key::Delete, {"CH12 ", 5, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.situation);
        TextSelection field = c.before;
        bool atEnd = false;
        ibanKey(field, c.key, atEnd);
        EXPECT_EQ(field, c.after);
    }
    TextSelection field{"CH12 34", 4, 0};
    bool atEnd = false;
    ibanKey(field, key::Space, atEnd, true);
    EXPECT_EQ(field.text, QStringLiteral("CH12") + QChar(0x00A0) + QStringLiteral(" 34"));
    EXPECT_EQ(field.start, 5);
}

// ---- Customer name, furniture count, parts list ----------------------------------

TEST(PhoneField, ACopiedNumberTakesTheFieldsShapeOrNone) {
    // Ten digits with a leading 0, or a number with its country code, are brought to the
    // 19-character form, and a missing (0) is filled in. Digits of another country stay as they
    // are. The rest gives an empty text: "079 123 45" is too short, "79 123 45 67" has neither 0
    // nor country code, and "1791234567" has ten digits but starts with 1.
    const std::pair<const char*, const char*> cases[] = {
        {"079 123 45 67", "+41 (0)79 123 45 67"},  {"0791234567", "+41 (0)79 123 45 67"},
        {"+41 79 123 45 67", "+41 (0)79 123 45 67"}, {"+41 (0)79 123 45 67", "+41 (0)79 123 45 67"},
        {"+49 (1)30 123 45 67", "+49 (1)30 123 45 67"}, {"41079 123 45 67", "+41 (0)79 123 45 67"},
        {"079 123 45", ""}, {"79 123 45 67", ""}, {"1791234567", ""}, {"", ""}, {"+", ""},
    };
    for (const auto& [text, shaped] : cases) EXPECT_EQ(core::normalisedPhone(QString::fromUtf8(text)), QString::fromUtf8(shaped)) << text;
}

TEST(FirstLine, EndsAtTheFirstLineBreak) {
    EXPECT_EQ(core::firstLine("Muster AG\rHans Muster"), "Muster AG");
    EXPECT_EQ(core::firstLine("Meier"), "Meier");
    EXPECT_EQ(core::firstLine("\rMeier"), "");
    // Whichever break comes first ends the line, here the \n before the \r.
    EXPECT_EQ(core::firstLine("Muster AG\nHans\rMuster"), "Muster AG");
    EXPECT_EQ(core::firstLine(""), "");
}

TEST(OneLine, LineBreaksBecomeBlanksAndTheTextIsCut) {
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");  // two UTF-16 units
    const struct {
        QString text;
        QString kept;
    } cases[] = {
        {"8.1\n", "8.1 "},
        {"Müller\r\nSöhne", "Müller  Söhne"},
        {"\rA\rB", " A B"},
        {"", ""},
        {QString(1000, 'a'), QString(1000, 'a')},
        {QString(1001, 'a'), QString(1000, 'a')},
        {QString(999, 'a') + emoji, QString(999, 'a')},  // never half a character
    };
    for (const auto& c : cases) {
        // Only the first 20 characters, to keep the trace readable for the rows with a thousand.
        SCOPED_TRACE(c.text.left(20).toStdString());
        EXPECT_EQ(core::oneLine(c.text), c.kept);
    }
}

TEST(ShownPath, ALongPathIsCutToTwoHundredCharacters) {
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    EXPECT_EQ(core::shownPath("/home/anna/Kundenkartei.sqlite"), "/home/anna/Kundenkartei.sqlite");
    EXPECT_EQ(core::shownPath(QString(200, 'p')), QString(200, 'p'));
    // The ellipsis counts towards the limit: 199 characters plus one make 200.
    EXPECT_EQ(core::shownPath(QString(10'000'000, 'p')), QString(199, 'p') + QChar(0x2026));
    // 201 units, so the text must be cut. Keeping 199 would split the emoji, hence 198 and the
    // ellipsis.
    EXPECT_EQ(core::shownPath(QString(198, 'p') + emoji + "x"), QString(198, 'p') + QChar(0x2026));
}

TEST(PartsListFile, NameFromCustomerLineAndNumber) {
    struct Case {
        const char* customer;
        const char* number;
        const char* name;
    };
    // Customer and number are joined by one blank, left out when the customer is empty or all
    // blanks. Blanks in the name are not trimmed, so " Meier " gives two before the 7. Slashes and
    // backslashes become underscores in both parts, which keeps the name a single path component.
    // Dots survive inside a longer name, but a name of just ".." becomes "__".
    const Case cases[] = {
        {"Müller Möbel AG", "42", "Müller Möbel AG 42.pdf"},
        {"", "42", "42.pdf"},
        {"  ", "42", "  42.pdf"},
        {" Meier ", "7", " Meier  7.pdf"},
        {"../../etc/passwd", "42", ".._.._etc_passwd 42.pdf"},
        {"..", "42", "__ 42.pdf"},
        {"A\\B", "4/2", "A_B 4_2.pdf"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(core::partsListFileName(QString::fromUtf8(c.customer), c.number), QString::fromUtf8(c.name));
    // The folder may be given with or without its final slash, and both forms lead to the same
    // path.
    EXPECT_EQ(core::partsListPath("/docs/", "Meier", "1"), "/docs/Meier 1.pdf");
    EXPECT_EQ(core::partsListPath("/docs", "Meier", "1"), "/docs/Meier 1.pdf");
}

}  // namespace
