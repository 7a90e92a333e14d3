/*
 * Routes key presses of a line edit through applyMaskedKey: the widget's text and selection are
 * copied into a TextSelection, changed there and written back. Keys the mask rules do not handle
 * go to QLineEdit.
 */
#include "calculator/maskedlineedit.h"

#include <QKeyEvent>

namespace calc {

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
    // setText moves the caret to the end and clears the undo history, so it runs only for a
    // changed text and before the selection is set.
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
    // Digits from the number pad carry KeypadModifier; without removing it they would bypass the
    // mask. Shift with a printable character still reaches the mask, whereas Shift+Left has no
    // text and extends the selection in QLineEdit.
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

}  // namespace calc
