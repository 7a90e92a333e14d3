// The settings window's font name boxes on Qt: an editable combo box without
// Qt's own completion, whose line edit collapses a selection on Left and
// Right, read into and written from the plain box value of the completion.
#pragma once

#include <QLineEdit>
#include <QStringList>

#include "settings/namecompletion.h"

class QComboBox;

namespace settings {

// The line edit of a font name box: Left and Right put the caret at the
// start or the end of a selection; without one they move as usual.
class NameBoxLineEdit : public QLineEdit {
public:
    explicit NameBoxLineEdit(QWidget* parent = nullptr) : QLineEdit(parent) {}

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// Makes the combo box a font name box: editable, no completer, nothing
// inserted on Return, the line edit above.
void makeNameBox(QComboBox& box);

NameBox readNameBox(const QComboBox& box);
// Writes the value into the box without raising any of its signals: the
// rows (when they differ), the selected row, the text and the selection.
void writeNameBox(QComboBox& box, const NameBox& value);

// Replaces the rows; no row is selected by it and the text stays.
void setRows(QComboBox& box, const QStringList& rows);

// The box's caret and selection, kept across a change made by code.
struct CaretState {
    int cursor = 0;
    int selectionStart = -1;
    int selectionLength = 0;
};
CaretState caretOf(const QComboBox& box);
void restoreCaret(QComboBox& box, const CaretState& state);

}  // namespace settings
