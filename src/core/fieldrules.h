// What the program's input fields do with what the user types, as plain
// functions over texts and selections: date completion, the phone number
// field, the bank account field, the first line of a customer name and the
// name of a printed parts list.
#pragma once

#include <QString>

#include "core/textselection.h"

namespace core {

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

// A phone number copied from elsewhere in the field's shape "+41 (0)79 123 45
// 67": blanks and parentheses dropped, then "+" and 12 characters, "+" and
// 11, 12 characters without "+", or "0" and 9 more are grouped so; any other
// text gives "".
QString normalisedPhone(const QString& text);

// ---- Bank account field ("CH## 3### #### #### #### #") ----------------------

// The mask: ">" capitals, "&" any character, "#" a digit; the blanks and the
// "3" are fixed. 26 characters at most.
inline const QString kIbanMask = QStringLiteral(">&&## 3### #### #### #### #");
constexpr int kIbanMaxLength = 26;

// Focus gained: the caret before "CH", nothing selected.
void ibanFocusGained(TextSelection& field);
// Before the field handles the key: the character at the caret is selected
// so that a typed "C", "H" (first two places) or digit replaces it, a group
// blank is stepped over; Backspace and Delete first cut the text at the
// caret (keeping a group blank that stood there); Left and Up set
// `atEndFlag` to whether the caret stood at the end.
void ibanKeyDown(TextSelection& field, const QString& key, bool& atEndFlag);
// After the field has handled the key: the text begins with "CH", the
// character at the caret is selected (the caret of this overwrite field),
// group blanks are stepped over. `shiftAndControl`: both held as the key came
// up (with the blank: a no-break space goes in at the caret).
void ibanKeyUp(TextSelection& field, const QString& key, bool shiftAndControl, bool atEndFlag);

// ---- Customer name -----------------------------------------------------------

// The text before the first line break (carriage return or line feed).
QString firstLine(const QString& name);

// ---- Single-line settings -------------------------------------------------------

constexpr int kOneLineMaxChars = 1000;

// A value kept on one line of a line-based file: every carriage return and
// line feed becomes a blank, and the text is cut to 1000 characters.
QString oneLine(const QString& text);

// The text with its first `what` replaced by `with`; unchanged without one.
QString replaceFirst(QString text, QChar what, const QString& with);

// ---- Printed parts list ----------------------------------------------------------

// "<customer line> <furniture number>.pdf", without the blank when the
// customer line is only white space. Both parts pass through the safe-name
// helper, so the name never names another folder.
QString partsListFileName(const QString& customerLine, const QString& furnitureNumber);

// The document's path in the documents folder.
QString partsListPath(const QString& documentsFolder, const QString& customerLine, const QString& furnitureNumber);

}  // namespace core
