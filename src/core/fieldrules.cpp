/*
 * Completes typed dates, guides typing in the phone and bank account fields, and builds the names
 * of printed lists. The date functions work on text alone and use a fallback for parts that cannot
 * be completed. The two masked fields change a TextSelection in steps: focus gained, then for each
 * key one call before the field acts and one after it. The call before a Left or Up key stores in
 * the caller's flag whether the caret stood at the end, and the call after it needs that value to
 * step back correctly.
 */
#include "core/fieldrules.h"

#include <QDate>
#include <algorithm>

#include "core/dates.h"
#include "core/filenames.h"
#include "core/numbers.h"

namespace core {

// ---- Date field ------------------------------------------------------------

namespace {

// The number of a part of the entry: its leading decimal number, 0 when it
// begins with none.
int leadingNumber(const QString& text) { return int(Val(text)); }

// Padding keeps a year below 1000 at four digits; without it the completed date would miss the ten
// characters that completeDate demands.
QString yearText(int year) { return QStringLiteral("%1").arg(year, 4, 10, QLatin1Char('0')); }

}  // namespace

// Builds the date from left to right, each part ending with its point, so that fixed positions
// hold for the next part. "5.3.24" becomes "05.3.24", then "05.03.24", then "05.03.2024". The
// fallback is returned as given, without a check that it is a date itself.
QString completeDate(const QString& typed, const QString& fallback, int currentYear) {
    QString t = typed;
    if (t.count(QLatin1Char('.')) != 2) return fallback;

    // Day: a one-digit day gets its leading zero.
    const int p = t.indexOf(QLatin1Char('.')) + 1;  // position of the first point, from 1
    QString dayPart;
    if (p == 2) {
        dayPart = QLatin1Char('0') + t.left(2);
    } else if (p == 3) {
        dayPart = t.left(3);
    } else {
        // An empty or overlong day takes the day of the fallback, which must begin with "dd.MM."
        // for this: ".3.24" with "17.05.2023" gives "17.03.2024".
        dayPart = fallback.left(3);
    }
    t = dayPart + t.mid(p);

    // Month: the first point from position 4 on ends it.
    const int found = t.indexOf(QLatin1Char('.'), 3);
    // Counted from 1 like p: with the day part three characters long, 5 means a one-digit month
    // and 6 a two-digit one.
    const int q = found < 0 ? 0 : found + 1;
    QString datePart = dayPart;
    if (q == 5) {
        datePart += QLatin1Char('0') + t.mid(3, 2);
    } else if (q == 6) {
        datePart += t.mid(3, 3);
    } else {
        // Only the month comes from the fallback here: "5..24" with "17.05.2023" gives
        // "05.05.2024".
        datePart += fallback.mid(3, 3);
    }
    t = datePart + t.mid(q);

    // Year: none gives the current one, two or three digits give "20" and
    // the last two, four stay as typed.
    if (t.size() == 6) t = datePart + yearText(currentYear);
    // Six characters are day and month with their points, so 8 or 9 mean a year of two or three
    // digits: "024" becomes "2024". A one-digit year makes seven characters and is refused by the
    // next test.
    if (t.size() == 8 || t.size() == 9) t = datePart + QStringLiteral("20") + t.right(2);
    if (t.size() != 10) t = fallback;

    if (leadingNumber(t.mid(0, 2)) > 31) t = fallback;
    if (leadingNumber(t.mid(3, 2)) > 12) t = fallback;
    // A date the calendar does not have (31.04., 00.05., letters) is refused
    // like any other entry that cannot be completed.
    if (t.size() == 10 && !core::parseShortDate(t).isValid()) t = fallback;
    return t;
}

QString completeDateOnLeave(const QString& typed, const QString& fallback, const QString& focusText,
                            int currentYear) {
    const QString t = completeDate(typed, fallback, currentYear);
    const QDate date = core::parseShortDate(t);
    // Reached when the fallback was used and is no complete date either; a valid fallback wins
    // over the text from the focus.
    if (t.size() != 10 || !date.isValid()) return focusText;
    return core::shortDate(date);
}

// ---- Phone number field --------------------------------------------------------

namespace {

bool isDigitKey(const QString& key) { return key.size() == 1 && key[0] >= QLatin1Char('0') && key[0] <= QLatin1Char('9'); }

void setText(TextSelection& field, const QString& text) {
    field.text = text;
    // The start is set again only after the new text is in place, so that setStart works on the
    // new text.
    field.setStart(field.start);
}

// After a digit, Right or Down: one character selected, stepping over the
// blank or ")" that follows, then over a "(".
void stepForward(TextSelection& field) {
    field.setLength(1);
    // In the mask the blank at index 3 stands directly before the "(" at index 4. The blank must
    // be tested first; the other way round the caret would stop on the "(".
    if (field.selected() == QLatin1String(")") || field.selected() == QLatin1String(" "))
        field.setStart(field.start + 1);
    if (field.selected() == QLatin1String("(")) field.setStart(field.start + 1);
}

// After Left or Up: the character before the caret selected, stepping back
// over the mask's fixed characters.
void stepBack(TextSelection& field, bool atEndFlag) {
    field.setStart(field.start - 1);
    field.setLength(1);
    // Read once, before further moves, so exactly one of the branches below applies.
    const QString s = field.selected();
    if (s == QLatin1String(")") || s == QLatin1String(" ")) {
        field.setStart(field.start - 1);
    } else if (s == QLatin1String("(")) {
        // Two back, because a blank stands before the "(": in "+41 (0)79" the caret goes from
        // index 4 to the "1" at index 2.
        field.setStart(field.start - 2);
    } else if (s == QLatin1String("+")) {
        // Forward again, so that the caret does not rest on the leading "+".
        field.setStart(field.start + 1);
    } else if (atEndFlag) {
        // Takes back the step made at the top: from the end of the text, the field's own handling
        // of the key has already placed the caret.
        field.setStart(field.start + 1);
    }
}

}  // namespace

void phoneFocusGained(TextSelection& field) {
    // "079 123" becomes "+41 (0)79 123". The result contains a "+", so the next step is skipped
    // and the caret is not sent to the end.
    if (field.text.startsWith(QLatin1Char('0'))) setText(field, QStringLiteral("+41 (0)") + field.text.mid(1));
    if (!field.text.contains(QLatin1Char('+'))) {
        setText(field, QLatin1Char('+') + field.text);
        field.length = 0;
        field.setStart(int(field.text.size()));
    }
}

void phoneFocusLost(TextSelection& field) {
    // Undoes the "+" that phoneFocusGained puts into an empty field, so that an untouched field
    // stays empty.
    if (field.text == QLatin1String("+")) setText(field, QString());
    field.setLength(0);
}

void phoneKeyDown(TextSelection& field, const QString& key, bool& atEndFlag) {
    if (isDigitKey(key)) {
        // With one character selected, the typed digit replaces it instead of pushing the rest of
        // the number along.
        field.setLength(1);
        if (field.selected() == QLatin1String(" ") || field.selected() == QLatin1String("+"))
            field.setStart(field.start + 1);
        if (field.selected() == QLatin1String("(") || field.selected() == QLatin1String(")"))
            field.setStart(field.start + 1);
    }
    if (key == key::Backspace) {
        // Cut at the caret; when the character before the one left of the
        // caret is a blank, keep a blank and put the caret in front of it.
        const int s = field.start;
        // Read before the cut below. With the caret at 11 in "+41 (0)79 123", index 9 is a blank,
        // so the text becomes "+41 (0)79 1 " and the caret stays at 11.
        const QChar c = s >= 2 ? field.text.at(s - 2) : QChar();
        setText(field, field.text.left(s));
        field.setStart(int(field.text.size()));
        if (c == QLatin1Char(' ')) {
            setText(field, field.text + QLatin1Char(' '));
            field.setStart(int(field.text.size()) - 1);
        }
    }
    if (key == key::Delete) {
        const int s = field.start;
        const QChar c = s >= 1 ? field.text.at(s - 1) : QChar();
        setText(field, field.text.left(s));
        field.setStart(int(field.text.size()));
        if (c == QLatin1Char(' ')) {
            setText(field, field.text + QLatin1Char(' '));
            field.setStart(int(field.text.size()));
        }
    }
    // A cut with the caret at 0 leaves nothing, so the "+" is put back and the caret goes behind
    // it.
    if (field.text.isEmpty()) {
        setText(field, QStringLiteral("+"));
        field.setStart(1);
    }
    // Must be taken here, before the field moves the caret; other keys leave the flag as it was.
    if (key == key::Left || key == key::Up) atEndFlag = field.start == field.text.size();
}

void phoneKeyUp(TextSelection& field, const QString& key, bool shiftAndControl, bool atEndFlag) {
    if (key == key::Space && shiftAndControl) {
        const int s = field.start;
        // U+00A0 differs from the ordinary blank that the stepping functions compare with, so the
        // caret does not skip it.
        setText(field, field.text.left(s) + QChar(0x00A0) + field.text.mid(s));
        field.setStart(s + 1);
    }
    if (isDigitKey(key) || key == key::Right || key == key::Down) stepForward(field);
    if (key == key::Left || key == key::Up) stepBack(field, atEndFlag);
    // Gives an empty selection its one character, while a selection of several characters stays.
    if (field.length <= 1) field.setLength(1);
}

// Length and first character alone choose the grouping. "+410791234567", "+41791234567",
// "410791234567" and "0791234567" all give "+41 (0)79 123 45 67".
QString normalisedPhone(const QString& text) {
    QString c = text;
    c.remove(QLatin1Char(' ')).remove(QLatin1Char('(')).remove(QLatin1Char(')'));
    // Characters i to j, counted from 1.
    const auto part = [&c](int i, int j) { return c.mid(i - 1, j - i + 1); };
    const QString blank = QStringLiteral(" ");
    // Shared by the two cases of twelve characters, whose last seven stand at the same positions.
    // For shorter texts mid() only yields less, and the other cases do not use it.
    const QString tail = part(6, 8) + blank + part(9, 10) + blank + part(11, 12);
    if (c.size() == 13 && c.startsWith(QLatin1Char('+')))
        return part(1, 3) + QStringLiteral(" (") + part(4, 4) + QStringLiteral(")") + part(5, 6) + blank + part(7, 9)
               + blank + part(10, 11) + blank + part(12, 13);
    if (c.size() == 12 && c.startsWith(QLatin1Char('+')))
        return part(1, 3) + QStringLiteral(" (0)") + part(4, 5) + blank + tail;
    if (c.size() == 12)
        return QStringLiteral("+") + part(1, 2) + QStringLiteral(" (") + part(3, 3) + QStringLiteral(")") + part(4, 5)
               + blank + tail;
    if (c.size() == 10 && c.startsWith(QLatin1Char('0')))
        return QStringLiteral("+41 (") + part(1, 1) + QStringLiteral(")") + part(2, 3) + blank + part(4, 6) + blank
               + part(7, 8) + blank + part(9, 10);
    return QString();
}

// ---- Bank account field ----------------------------------------------------------

namespace {

// Setting the caret of the bank account field leaves nothing selected.
void putCaret(TextSelection& field, int position) {
    field.length = 0;
    field.setStart(position);
}

bool isKeyOf(const QString& key, QChar letter) { return key.compare(QString(letter), Qt::CaseInsensitive) == 0; }

// The character at the caret selected; a group blank is stepped over.
void selectAtCaret(TextSelection& field) {
    field.setLength(1);
    if (field.selected() == QLatin1String(" ")) putCaret(field, field.start + 1);
}

void insertNoBreakSpace(TextSelection& field) {
    const int s = field.start;
    setText(field, field.text.left(s) + QChar(0x00A0) + field.text.mid(s));
    putCaret(field, s + 1);
}

}  // namespace

void ibanFocusGained(TextSelection& field) {
    field.setLength(0);
    putCaret(field, 0);
}

// Works on the caret as it stood when the key came down; a cut for Backspace or Delete removes
// everything from there to the end.
void ibanKeyDown(TextSelection& field, const QString& key, bool& atEndFlag) {
    const int p = field.start;
    if (p <= 2) {
        if (isKeyOf(key, QLatin1Char('C')) || isKeyOf(key, QLatin1Char('H'))) field.setLength(1);
    } else if (isDigitKey(key)) {
        selectAtCaret(field);
    }
    if (key == key::Backspace && p <= field.text.size()) {
        // Looks directly before the caret, one place nearer than the phone field does. "CH12 3456"
        // with the caret at 5 becomes "CH12" and two blanks, with the caret between them.
        const QChar before = p > 0 ? field.text.at(p - 1) : QChar();
        setText(field, field.text.left(p));
        putCaret(field, int(field.text.size()));
        if (before == QLatin1Char(' ')) {
            setText(field, field.text + QLatin1Char(' '));
            putCaret(field, int(field.text.size()) - 1);
        }
    }
    if (key == key::Delete) {
        const int s = field.start;
        // Read before the cut removes it: "CH12 3456" with the caret at 4 becomes "CH12 " with the
        // caret at 5. At the end of the text there is no such character, and no blank is added.
        const QChar at = s < field.text.size() ? field.text.at(s) : QChar();
        setText(field, field.text.left(s));
        putCaret(field, int(field.text.size()));
        if (at == QLatin1Char(' ')) setText(field, field.text + QLatin1Char(' '));
        putCaret(field, int(field.text.size()));
    }
    if (key == key::Left || key == key::Up) atEndFlag = field.start == field.text.size();
}

void ibanKeyUp(TextSelection& field, const QString& key, bool shiftAndControl, bool atEndFlag) {
    if (key == key::Space && shiftAndControl) insertNoBreakSpace(field);
    // Comes before the caret steps below, since it moves the caret to 2. "XY12" becomes "CH12",
    // and a text of up to two characters is replaced whole; "ch" in small letters is accepted.
    if (!field.text.startsWith(QStringLiteral("CH"), Qt::CaseInsensitive)) {
        setText(field, field.text.size() <= 2 ? QStringLiteral("CH") : QStringLiteral("CH") + field.text.mid(2));
        field.setLength(1);
        putCaret(field, 2);
    }
    if (isDigitKey(key)) {
        selectAtCaret(field);
    } else if (key == key::Left || key == key::Up) {
        putCaret(field, field.start - 1);
        field.setLength(1);
        // As in the phone field, the flag takes back the step just made, but here it is tested
        // before the blank.
        if (atEndFlag) {
            putCaret(field, field.start + 1);
        } else if (field.selected() == QLatin1String(" ")) {
            putCaret(field, field.start - 1);
        }
    } else if (key == key::Right || key == key::Down) {
        selectAtCaret(field);
    }
    // putCaret leaves nothing selected, so the branches that end with it rely on this line for the
    // one-character caret.
    if (field.length <= 1) field.setLength(1);
}

// ---- Customer name, parts list ----------------------------------

QString firstLine(const QString& name) {
    qsizetype end = name.size();
    for (QChar breakChar : {QLatin1Char('\r'), QLatin1Char('\n')}) {
        const qsizetype i = name.indexOf(breakChar);
        // Keeps the smaller position, so the order of the two searches does not matter: "A\nB\rC"
        // gives "A", as does "A\r\nB".
        if (i >= 0 && i < end) end = i;
    }
    return name.left(end);
}

// Works one for one, so a carriage return with line feed becomes two blanks and the length after
// the cut does not change.
QString oneLine(const QString& text) {
    qsizetype keep = std::min<qsizetype>(text.size(), kOneLineMaxChars);
    if (keep < text.size() && keep > 0 && text[keep - 1].isHighSurrogate()) --keep;  // no half character
    QString out = text.left(keep);
    for (QChar& c : out) {
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) c = QLatin1Char(' ');
    }
    return out;
}

QString partsListFileName(const QString& customerLine, const QString& furnitureNumber) {
    // Trimming only decides about the separator; the customer line itself goes into the name
    // untrimmed.
    const QString separator = customerLine.trimmed().isEmpty() ? QString() : QStringLiteral(" ");
    return safeNamePart(customerLine) + separator + safeNamePart(furnitureNumber) + QStringLiteral(".pdf");
}

QString partsListPath(const QString& documentsFolder, const QString& customerLine, const QString& furnitureNumber) {
    QString folder = documentsFolder;
    // An empty folder stays empty and gives the bare file name, not a path from the root.
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
    return folder + partsListFileName(customerLine, furnitureNumber);
}

QString replaceFirst(QString text, QChar what, const QString& with) {
    const qsizetype at = text.indexOf(what);
    if (at >= 0) text.replace(at, 1, with);
    return text;
}

}  // namespace core
