// What the calculator window's input fields do with what the user types, as
// plain functions over texts and selections: date completion, the phone
// number field, the first line of the customer name, the furniture count and
// the name of the printed parts list.
#pragma once

#include <QString>

namespace calc {

// ---- Date field ------------------------------------------------------------

// Completion when Return is pressed: a one- or two-digit day and month and a
// year of two or three digits ("20" and its last two), four digits, or none
// (the current year after the second point) become "dd.MM.yyyy". Anything
// else, and a day that the month does not have, gives the fallback text.
QString completeDate(const QString& typed, const QString& fallback, int currentYear);

// Completion when the field is left: as completeDate, and when that gives no
// complete date, the text the field had when it got the focus.
QString completeDateOnLeave(const QString& typed, const QString& fallback, const QString& focusText,
                            int currentYear);

// ---- Text and selection of a one-line field --------------------------------

struct TextSelection {
    QString text;
    int start = 0;   // characters before the caret or the selection
    int length = 0;  // characters selected

    // The selection never reaches past the end of the text; a start below 0
    // counts as 0. Setting the start keeps the length as far as it fits.
    void setStart(int value);
    void setLength(int value);
    QString selected() const { return text.mid(start, length); }
    bool operator==(const TextSelection&) const = default;
};

// Keys as the field handlers see them: one character; the special keys by
// their character code.
namespace key {
inline const QString Backspace = QString(QChar(8));
inline const QString Return = QString(QChar(13));
inline const QString Left = QString(QChar(28));
inline const QString Right = QString(QChar(29));
inline const QString Up = QString(QChar(30));
inline const QString Down = QString(QChar(31));
inline const QString Space = QString(QChar(32));
inline const QString Delete = QString(QChar(127));
}  // namespace key

// ---- Phone number field ("+## (#)## ### ## ##") -----------------------------

inline const QString kPhoneMask = QStringLiteral("+## (#)## ### ## ##");
constexpr int kPhoneMaxLength = 19;

// Focus gained: a leading "0" becomes "+41 (0)"; a text without "+" gets one
// in front, with the caret at the end.
void phoneFocusGained(TextSelection& field);
// Focus lost: a lone "+" is removed; nothing stays selected.
void phoneFocusLost(TextSelection& field);
// Before the field handles the key. `atEndFlag` is the module-wide flag that
// a Left or Up key sets to whether the caret stood at the end of the text.
void phoneKeyDown(TextSelection& field, const QString& key, bool& atEndFlag);
// After the field has handled the key: keeps one character selected and
// steps over the mask's blanks, "+", "(" and ")". `shiftAndControl`: both
// held down as the key came up.
void phoneKeyUp(TextSelection& field, const QString& key, bool shiftAndControl, bool atEndFlag);

// How a masked field itself applies a key: a typed character replaces the
// selection (only digits and the mask's own characters are taken; typing at
// the end fills in the mask's fixed characters before a digit; the text
// never grows past maxLength); Backspace and Delete remove the selection or
// one character; Left and Up collapse the selection onto its left edge or
// move the caret one back, Right and Down likewise forward. Returns false
// for keys it does not handle.
bool applyMaskedKey(TextSelection& field, const QString& key, const QString& mask, int maxLength);

// ---- Customer name -----------------------------------------------------------

// The text before the first line break (carriage return or line feed).
QString firstLine(const QString& name);

// ---- Furniture count -----------------------------------------------------------

// True when the count field's text reads as a number below 1 (a text that is
// no number counts 0): the field then gets "1".
bool furnitureCountBelowOne(const QString& text);

// ---- Printed parts list ----------------------------------------------------------

// "<customer line> <furniture number>.pdf", without the blank when the
// customer line is only white space. Both parts pass through the safe-name
// helper, so the name never names another folder.
QString partsListFileName(const QString& customerLine, const QString& furnitureNumber);

// The document's path in the documents folder.
QString partsListPath(const QString& documentsFolder, const QString& customerLine, const QString& furnitureNumber);

}  // namespace calc
