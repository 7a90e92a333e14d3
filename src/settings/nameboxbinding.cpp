/*
 * Carries a combo box's text, selection and rows into a plain NameBox and back, so that the
 * completion can work on values instead of widgets. Reading and writing need a box that
 * makeNameBox has made editable; caretOf and restoreCaret also accept a box without a line edit. A
 * write sets the rows first, then the selected row, the text and the selection, because each step
 * can disturb what the later ones set.
 */
#include "settings/nameboxbinding.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QSignalBlocker>

namespace settings {

void NameBoxLineEdit::keyPressEvent(QKeyEvent* event) {
    const bool side = event->key() == Qt::Key_Left || event->key() == Qt::Key_Right;
    if (side && event->modifiers() == Qt::NoModifier && hasSelectedText()) {
        const int start = selectionStart();
        // With three characters selected from position 2, Left puts the caret at 2 and Right at 5.
        // NameCompletion::keyUp counts from these places.
        const int end = start + int(selectedText().size());
        setCursorPosition(event->key() == Qt::Key_Left ? start : end);  // also ends the selection
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void makeNameBox(QComboBox& box) {
    box.setEditable(true);
    const QString text = box.currentText();
    box.setLineEdit(new NameBoxLineEdit(&box));
    box.setCompleter(nullptr);  // a new line edit brings Qt's own completer
    box.setInsertPolicy(QComboBox::NoInsert);
    box.setEditText(text);
}

NameBox readNameBox(const QComboBox& box) {
    NameBox value;
    const QLineEdit* edit = box.lineEdit();
    value.text = edit->text();
    // With a selection the start is its first character, since the caret may stand at either end
    // of it.
    value.start = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    value.length = int(edit->selectedText().size());
    for (int i = 0; i < box.count(); ++i) value.rows << box.itemText(i);
    value.selectedRow = box.currentIndex();
    return value;
}

void writeNameBox(QComboBox& box, const NameBox& value) {
    const QSignalBlocker blocker(box);
    // The line edit sends signals of its own, which the blocker on the box does not hold back.
    const QSignalBlocker editBlocker(box.lineEdit());
    QStringList rows;
    for (int i = 0; i < box.count(); ++i) rows << box.itemText(i);
    if (rows != value.rows) {
        box.clear();
        box.addItems(value.rows);
    }
    box.setCurrentIndex(value.selectedRow);
    // Follows the row, because setCurrentIndex puts that row's name into the line edit.
    box.setEditText(value.text);
    QLineEdit* edit = box.lineEdit();
    if (value.length > 0) edit->setSelection(value.start, value.length);
    else edit->setCursorPosition(value.start);
}

void setRows(QComboBox& box, const QStringList& rows) {
    const QSignalBlocker blocker(box);
    const QString text = box.currentText();
    box.clear();
    box.addItems(rows);
    box.setCurrentIndex(-1);  // rows added to an empty box select none
    box.setEditText(text);
}

CaretState caretOf(const QComboBox& box) {
    const QLineEdit* edit = box.lineEdit();
    if (!edit) return {};
    return {edit->cursorPosition(), edit->hasSelectedText() ? edit->selectionStart() : -1,
            int(edit->selectedText().size())};
}

void restoreCaret(QComboBox& box, const CaretState& state) {
    QLineEdit* edit = box.lineEdit();
    if (!edit) return;
    if (state.selectionStart >= 0) edit->setSelection(state.selectionStart, state.selectionLength);
    else edit->setCursorPosition(state.cursor);
}

}  // namespace settings
