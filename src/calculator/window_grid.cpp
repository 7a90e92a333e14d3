// The grid handlers of the calculator window: the lists of the cell boxes and
// selectors, the change rules of the grid applied to the window's own boxes,
// print availability following cell (1, 1), and the colour swatch.
//
// The rules themselves are plain functions (gridrules.h, colours.h); the
// handlers here read the window into their values and write the outcome back.
#include <QComboBox>
#include <QLineEdit>
#include <QMetaObject>
#include <QPushButton>
#include <QSignalBlocker>
#include <exception>
#include <functional>

#include "cabinet/gridrules.h"
#include "calculator/calculatorwindow.h"
#include "platform/colourswatch.h"
#include "platform/ui.h"
#include "shell/colours.h"

namespace calc {

namespace {

// Keeps, for one grid box, the text its change handler compares with: the
// text the box held when its last change was handled, or that code last set.
//
// A change handler runs on a pick or on a committed typed text, when the box
// already shows its new text; it needs the text the box changed from, and
// Qt tells no change when the same entry is picked again. Texts set by code
// (the rules, clearing, a configuration file) are followed through the box's
// line edit, whose signals no blocker of the box silences. A pick also sets
// the text a moment before the box reports the pick, within the same event;
// so a text set counts as settled only from the next turn of the event loop
// on, and a pick reported before then is measured against the text before it.
class BoxHistory : public QObject {
    Q_OBJECT
public:
    BoxHistory(QComboBox* box, std::function<void()> committed) : QObject(box), box_(box) {
        settled_ = box->currentText();
        QLineEdit* edit = box->lineEdit();
        if (!edit) return;
        connect(edit, &QLineEdit::textChanged, this, [this, edit] {
            // Typing is no change yet; it becomes one when it is committed.
            if (!edit->isModified()) textSet();
        });
        if (committed) connect(edit, &QLineEdit::editingFinished, this, std::move(committed));
    }

    static BoxHistory* of(QComboBox* box) {
        if (auto* history = box->findChild<BoxHistory*>(QString(), Qt::FindDirectChildrenOnly)) return history;
        return new BoxHistory(box, {});
    }

    // The text the box changed from.
    QString previousText() const { return justSet_ ? beforeSet_ : settled_; }

    // The box's current text is handled.
    void settle() {
        settled_ = box_->currentText();
        justSet_ = false;
    }

private:
    void textSet() {
        beforeSet_ = settled_;
        settled_ = box_->currentText();
        justSet_ = true;
        QMetaObject::invokeMethod(this, [this] { justSet_ = false; }, Qt::QueuedConnection);
    }

    QComboBox* box_;
    QString settled_;
    QString beforeSet_;
    bool justSet_ = false;
};

QComboBox* gridBox(const CalculatorWindow& window, GridControl control) {
    return window.comboBox(objectName(control));
}

// Appends to the box's list the entries it does not list yet, in their order
// (the layout already stores the first of them).
void fillList(QComboBox* box, GridControl control) {
    QStringList missing;
    for (const QString& entry : entries(control)) {
        if (box->findText(entry) < 0) missing << entry;
    }
    box->addItems(missing);
}

// Sets a box's text as code does: no handler of the box runs.
void putText(QComboBox* box, const QString& value) {
    const QSignalBlocker blocker(box);
    const int index = box->findText(value);
    if (index >= 0) {
        box->setCurrentIndex(index);
    } else {
        box->setEditText(value);
    }
}

void applyPrintControls(CalculatorWindow& window, const PrintControls& print) {
    window.pushButton(QStringLiteral("PushButtonDrucken"))->setEnabled(print.druckenEnabled);
    window.comboBox(QStringLiteral("PopupMenuPreise"))->setEnabled(print.preiseEnabled);
    if (!print.withdrawShow) return;
    QWidget* show = window.control(QStringLiteral("BevelButtonShow"));
    show->setEnabled(false);
    show->setVisible(false);
}

// One grid box was picked or committed: the rules run on the window's 34
// texts, and what they changed besides the box itself is written back.
void gridBoxChanged(CalculatorWindow& window, GridControl control) {
    QComboBox* box = gridBox(window, control);
    BoxHistory* history = BoxHistory::of(box);
    GridTexts before = window.gridTexts();
    const QString newText = text(before, control);
    text(before, control) = history->previousText();

    const GridOutcome outcome = gridControlChanged(before, control, newText);
    for (std::size_t i = 1; i < outcome.changed.size(); ++i) {
        const GridControl target = outcome.changed[i];
        putText(gridBox(window, target), text(outcome.grid, target));
    }
    if (outcome.print) applyPrintControls(window, *outcome.print);
    for (const GridControl& each : allGridControls()) BoxHistory::of(gridBox(window, each))->settle();
}

// Wires a box for the rules when the window is built: it remembers its text,
// and a typed text that the user commits (Return, leaving the box) counts as
// a change like a pick. Qt itself reports a committed text that equals an
// entry as a pick; the handler then finds nothing left to do.
void watchBox(CalculatorWindow& window, GridControl control, std::function<void()> changeHandler) {
    QComboBox* box = gridBox(window, control);
    if (box->findChild<BoxHistory*>(QString(), Qt::FindDirectChildrenOnly)) return;
    std::function<void()> committed;
    if (changeHandler) {
        committed = [&window, handler = std::move(changeHandler)] {
            try {
                handler();
            } catch (const std::exception& e) {
                platform::messageBox(&window, platform::joinMessageLines(
                                                  {QStringLiteral(" Fehler "),
                                                   QStringLiteral(" %1 ").arg(QString::fromUtf8(e.what()))}));
            }
        };
    }
    new BoxHistory(box, std::move(committed));
}

}  // namespace

// ---- Cells ------------------------------------------------------------------------------------

void CalculatorWindow::ComboBoxHochBreit_Open(int row, int column) {
    const GridControl cell = GridControl::cell(row, column);
    fillList(gridBox(*this, cell), cell);
    watchBox(*this, cell, [this, row, column] { ComboBoxHochBreit_Change(row, column); });
}

void CalculatorWindow::ComboBoxHochBreit_Change(int row, int column) {
    gridBoxChanged(*this, GridControl::cell(row, column));
}

void CalculatorWindow::combobox1Hoch1breit_TextChanged() {
    applyPrintControls(*this, printControlsFor(comboBox(cellName(1, 1))->currentText()));
}

// ---- Row height and column width selectors --------------------------------------------------------

void CalculatorWindow::ComboBoxHoch_Open(int row) {
    const GridControl selector = GridControl::rowHeight(row);
    fillList(gridBox(*this, selector), selector);
    std::function<void()> change;
    if (row >= 2) change = [this, row] { ComboBoxHoch_Change(row); };
    watchBox(*this, selector, std::move(change));
}

void CalculatorWindow::ComboBoxHoch_Change(int row) { gridBoxChanged(*this, GridControl::rowHeight(row)); }

void CalculatorWindow::ComboBoxBreit_Open(int column) {
    const GridControl selector = GridControl::columnWidth(column);
    fillList(gridBox(*this, selector), selector);
    std::function<void()> change;
    if (column >= 2) change = [this, column] { ComboBoxBreit_Change(column); };
    watchBox(*this, selector, std::move(change));
}

void CalculatorWindow::ComboBoxBreit_Change(int column) { gridBoxChanged(*this, GridControl::columnWidth(column)); }

// ---- Colour box ---------------------------------------------------------------------------------------

void CalculatorWindow::ComboBoxFarbe_TextChanged() {
    const std::optional<QColor> swatch = shell::swatchFor(comboBox(QStringLiteral("ComboBoxFarbe"))->currentText(), kBlank);
    if (swatch) rectangle(QStringLiteral("RectangleFarbe"))->setFillColour(*swatch);
}

bool CalculatorWindow::ComboBoxFarbe_KeyDown(const QString&) {
    // The text as it is before the key takes effect; the key goes on to the
    // box as usual.
    ComboBoxFarbe_TextChanged();
    return false;
}

void CalculatorWindow::ComboBoxFarbe_LostFocus() {
    QComboBox* first = comboBox(cellName(1, 1));
    if (focusFirstCellAfterColourBox(first->currentText())) first->setFocus();
}

}  // namespace calc

#include "window_grid.moc"
