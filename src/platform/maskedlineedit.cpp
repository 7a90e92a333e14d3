/*
 * Applies key presses to a masked text field by working out the new text and caret on a plain
 * value before the widget is touched. A key press is translated to a key string, run through
 * applyMaskedKey() on a snapshot of the field, and the result is written back. Keys that function
 * does not handle, and shortcuts, go to the ordinary line edit. A refused character counts as
 * handled, so the base class does not insert it after all.
 */
#include "platform/maskedlineedit.h"

#include <QKeyEvent>
#include <vector>

namespace platform {

bool applyMaskedKey(TextSelection& field, const QString& key, const QString& mask, int maxLength) {
    const int end = int(field.text.size());
    if (key == key::Left || key == key::Up) {
        field.setStart(field.length > 0 ? field.start : field.start - 1);
        field.length = 0;
        return true;
    }
    if (key == key::Right || key == key::Down) {
        // Worked out before the length is cleared: start 2 with length 3 puts the caret at 5.
        const int caret = field.length > 0 ? field.start + field.length : field.start + 1;
        field.length = 0;
        field.setStart(caret);
        return true;
    }
    if (key == key::Backspace || key == key::Delete) {
        if (field.length == 0) {
            if (key == key::Backspace && field.start > 0) {
                field.text.remove(field.start - 1, 1);
                field.setStart(field.start - 1);
            } else if (key == key::Delete && field.start < end) {
                field.text.remove(field.start, 1);
            }
        } else {
            field.text.remove(field.start, field.length);
            field.length = 0;
        }
        return true;
    }
    if (key.size() != 1 || key[0].category() == QChar::Other_Control) return false;

    // The places of the mask: ">" is none, it makes the letters typed into
    // the places after it capitals.
    QString places;
    // Runs parallel to `places`: the mask "#>&" gives the places "#&" with the flags false, true.
    std::vector<bool> capital;
    bool upper = false;
    for (const QChar m : mask) {
        if (m == QLatin1Char('>')) {
            upper = true;
            continue;
        }
        places += m;
        capital.push_back(upper);
    }
    const auto isLiteral = [&](int i) { return places[i] != QLatin1Char('#') && places[i] != QLatin1Char('&'); };
    const auto takes = [&](int i, QChar ch) {
        return places[i] == QLatin1Char('&') || (places[i] == QLatin1Char('#') && ch.isDigit());
    };

    QChar c = key[0];
    // The edit is tried on a copy, so both refusals below leave the field, its selection included,
    // as it was.
    QString text = field.text;
    int at = field.start;
    text.remove(at, field.length);
    if (at == text.size()) {
        // Typing at the end: the fixed characters of the mask come first
        // when a later place takes the character.
        int next = at;
        while (next < places.size() && isLiteral(next)) ++next;
        // With the mask "##.##" and the text "12", typing 3 gives "12.3". Typing the point itself
        // skips this step, as the place after it takes digits, and is inserted below as a fixed
        // character.
        if (next > at && next < places.size() && takes(next, c)) {
            text.insert(at, places.mid(at, next - at));
            at = next;
        }
    }
    // The caret may stand past the last place of the mask; digits and fixed characters are still
    // taken there, and maxLength, when above 0, is the limit.
    const bool anyPlace = at < places.size() && places[at] == QLatin1Char('&');
    const bool fixed = !c.isDigit() && places.contains(c) && c != QLatin1Char('#') && c != QLatin1Char('&');
    if (!anyPlace && !c.isDigit() && !fixed) return true;  // refused: not a character of the mask
    if (anyPlace && capital[std::size_t(at)]) c = c.toUpper();
    text.insert(at, c);
    if (maxLength > 0 && text.size() > maxLength) return true;  // full: the key is refused
    field.text = text;
    field.length = 0;
    field.setStart(at + 1);
    return true;
}


TextSelection MaskedLineEdit::state() const {
    TextSelection s;
    s.text = text();
    if (hasSelectedText()) {
        s.start = selectionStart();
        s.length = int(selectedText().size());
    } else {
        s.start = cursorPosition();
    }
    return s;
}

void MaskedLineEdit::setState(const TextSelection& state) {
    // setText() moves the caret to the end and clears the undo history, so it is skipped for equal
    // text, and the caret is set after it.
    if (text() != state.text) setText(state.text);
    if (state.length > 0) {
        setSelection(state.start, state.length);
    } else {
        deselect();
        setCursorPosition(state.start);
    }
}

QString MaskedLineEdit::keyText(const QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Home: return key::Home;
    case Qt::Key_End: return key::End;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return key::Tab;
    case Qt::Key_Escape: return key::Escape;
    case Qt::Key_Backspace: return key::Backspace;
    case Qt::Key_Return:
    case Qt::Key_Enter: return key::Return;
    case Qt::Key_Left: return key::Left;
    case Qt::Key_Right: return key::Right;
    case Qt::Key_Up: return key::Up;
    case Qt::Key_Down: return key::Down;
    case Qt::Key_Delete: return key::Delete;
    case Qt::Key_Space: return key::Space;
    default: break;
    }
    const QString t = event->text();
    return t.size() == 1 ? t : QString();
}

void MaskedLineEdit::keyPressEvent(QKeyEvent* event) {
    // Digits from the number pad carry the keypad modifier; with it masked out they count as plain
    // typing.
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    // Shortcuts (copy, paste, select all) and moves with Shift stay the
    // line edit's own.
    if (isReadOnly() || (mods != Qt::NoModifier && mods != Qt::ShiftModifier)
        || (mods == Qt::ShiftModifier && event->text().isEmpty())) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    TextSelection s = state();
    if (!applyMaskedKey(s, keyText(event), mask_, maxLength())) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    setState(s);
    event->accept();
}

}  // namespace platform
