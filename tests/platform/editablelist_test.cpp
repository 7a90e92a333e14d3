/*
 * Drives an EditableList in a shown window with hand-made key, mouse and focus events and checks
 * what the list shows and what it reports through its hooks. The fixture fills the list with three
 * rows and collects every finished edit in a vector; single tests replace hooks to watch the order
 * of calls or to use up an event. Most edits follow one path: editCell opens the editor, the text
 * is replaced, then a key, a lost focus or a refill ends the edit. Events are sent synchronously,
 * so results can be checked right after each call. The last test needs no window and checks the
 * text positions by arithmetic.
 */
#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <memory>

#include "platform/editablelist.h"

namespace {

using platform::CellAlign;
using platform::EditableList;
using platform::EditEnd;
using platform::ListColumn;
using platform::ListRow;

// The first two widths put the third column at 120 + 450 = 570, the cell position the alignment
// test at the end works with.
const std::vector<ListColumn>& priceColumns() {
    static const std::vector<ListColumn> columns = {
        {"Artikelnummer", 120},
        {"Artikel", 450},
        {"Preis ohne MwSt.", 120, false, CellAlign::Decimal, -60},
        {"Preis mit MwSt.", 120, false, CellAlign::Decimal, -60},
    };
    return columns;
}

// The IDs 7, 3 and 12 differ from the row numbers 0, 1 and 2 and are not in order, so a mix-up of
// ID and row shows in the tests.
std::vector<ListRow> sampleRows() {
    return {
        {7, {"10741", "Rohr, 750 mm", "14.9", "16.11"}},
        {3, {"12451", "Connector", "3.2", "3.46"}},
        {12, {"11207", "Metallelement, 750x350 mm", "38.5", "41.62"}},
    };
}

// The event goes straight to the target, whichever widget has the focus. The release uses the same
// pointer, so the target must still exist after the press, even when the press ends the edit.
void press(QWidget* target, int key, const QString& text = {}) {
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &up);
}

// Replaces the whole text without key events, so cellKeyDown hears nothing of the typing.
void typeText(QLineEdit* editor, const QString& text) {
    editor->selectAll();
    editor->insert(text);
}

// A shown window with the list above a button (somewhere else for the focus).
class ListTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(window.get());
        list = new EditableList(window.get());
        other = new QPushButton(QStringLiteral("Anderswo"), window.get());
        layout->addWidget(list);
        layout->addWidget(other);
        list->setColumns(priceColumns());
        list->setRows(sampleRows());
        // Tests that set their own editEnded replace this one, and ends then stays empty.
        list->hooks.editEnded = [this](const EditEnd& end) { ends.push_back(end); };
        window->resize(830, 400);
        window->show();
        // Widgets take the focus just in an active window. Without this the focus tests would have
        // nothing to lose or gain, and the pending events must run so that the cells have their
        // final places.
        QApplication::setActiveWindow(window.get());
        QCoreApplication::processEvents();
    }

    // In viewport coordinates. The cell has to be visible for a click there to hit it.
    QPoint cellCentre(int row, int column) const {
        return list->visualRect(list->model()->index(row, column)).center();
    }
    // Item views receive the mouse on their viewport, not on the view itself. On the release the
    // button is named but no longer held, hence NoButton.
    void click(int row, int column, Qt::MouseButton button = Qt::LeftButton) {
        const QPoint at = cellCentre(row, column);
        QMouseEvent down(QEvent::MouseButtonPress, at, list->viewport()->mapToGlobal(at), button, button, Qt::NoModifier);
        QApplication::sendEvent(list->viewport(), &down);
        QMouseEvent up(QEvent::MouseButtonRelease, at, list->viewport()->mapToGlobal(at), button, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(list->viewport(), &up);
    }

    // Owns the list and the button as its children, so the two plain pointers below must not be
    // deleted.
    std::unique_ptr<QWidget> window;
    EditableList* list = nullptr;
    QPushButton* other = nullptr;
    std::vector<EditEnd> ends;
};

TEST_F(ListTest, RowsCarryTheirIdsAndStartUnselected) {
    ASSERT_EQ(list->rowCount(), 3);
    EXPECT_EQ(list->cell(2, 1), "Metallelement, 750x350 mm");
    EXPECT_EQ(list->rowId(1), 3);
    EXPECT_EQ(list->rowOfId(12), 2);
    // An unknown ID gives -1, the same value that stands for no selected row.
    EXPECT_EQ(list->rowOfId(99), -1);
    // Column 7 does not exist; the answer is an empty text.
    EXPECT_EQ(list->cell(0, 7), "");
    EXPECT_EQ(list->selectedRow(), -1);
    EXPECT_EQ(list->heading(2), "Preis ohne MwSt.");
    EXPECT_EQ(list->horizontalHeader()->sectionSize(1), 450);
}

// The hook follows real changes, not calls. The count ends at 3: the click, the move to row 2 and
// the loss of the selection in the first refill.
TEST_F(ListTest, SelectionChangesAreReportedByUserAndCodeAlike) {
    int changes = 0;
    list->hooks.selectionChanged = [&] { ++changes; };
    click(1, 0);
    EXPECT_EQ(list->selectedRow(), 1);
    EXPECT_EQ(changes, 1);
    list->setSelectedRow(1);  // the same row again: no change
    EXPECT_EQ(changes, 1);
    list->setSelectedRow(2);
    EXPECT_EQ(changes, 2);
    list->setRows(sampleRows());  // a refill drops the selection
    EXPECT_EQ(list->selectedRow(), -1);
    EXPECT_EQ(changes, 3);
    list->setRows(sampleRows());  // nothing was selected: no change
    EXPECT_EQ(changes, 3);
}

TEST_F(ListTest, MultipleSelectionGivesTheLowestRowFirst) {
    list->setSelectionKind(EditableList::Selection::Multiple);
    // Added as 2 then 0 but returned as {0, 2}, so the order of selecting is lost.
    list->addSelectedRow(2);
    list->addSelectedRow(0);
    EXPECT_EQ(list->selectedRows(), (std::vector<int>{0, 2}));
    EXPECT_EQ(list->selectedRow(), 0);
    EXPECT_TRUE(list->isRowSelected(2));
    EXPECT_FALSE(list->isRowSelected(1));
    list->setSelectionKind(EditableList::Selection::Single);
    // In single mode adding replaces what was selected, which leaves row 1 alone.
    list->addSelectedRow(1);
    EXPECT_EQ(list->selectedRows(), (std::vector<int>{1}));
}

TEST_F(ListTest, NoClickOrKeyOpensACellByItself) {
    click(1, 2);
    list->setFocus();
    press(list, Qt::Key_Return, "\r");
    // F2 is the usual edit key of Qt's item views, so it shows that the built-in triggers are off.
    press(list, Qt::Key_F2);
    EXPECT_FALSE(list->isEditing());
}

TEST_F(ListTest, ReturnEndsTheEditWithTheIdAndTextsOfTheCell) {
    list->editCell(1, 2);
    // Checked with ASSERT because the next lines use the editor, which exists just while a cell is
    // open.
    ASSERT_TRUE(list->isEditing());
    EXPECT_EQ(list->editorText(), "3.2");
    typeText(list->editor(), "3.40");
    press(list->editor(), Qt::Key_Return, "\r");

    EXPECT_FALSE(list->isEditing());
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].id, 3);
    EXPECT_EQ(ends[0].row, 1);
    EXPECT_EQ(ends[0].column, 2);
    EXPECT_EQ(ends[0].text, "3.40");
    // The text from before the edit comes along, so a handler can compare or restore without
    // reading the list, which by then may hold the new text.
    EXPECT_EQ(ends[0].previousText, "3.2");
    // The hook here merely records, so the list itself has put the new text into its cell.
    EXPECT_EQ(list->cell(1, 2), "3.40");
}

TEST_F(ListTest, EscapeDropsTheEdit) {
    list->editCell(0, 1);
    typeText(list->editor(), "anders");
    press(list->editor(), Qt::Key_Escape);
    EXPECT_FALSE(list->isEditing());
    // Escape does not report an edit with unchanged text; it reports none.
    EXPECT_TRUE(ends.empty());
    EXPECT_EQ(list->cell(0, 1), "Rohr, 750 mm");
}

TEST_F(ListTest, LosingTheFocusEndsTheEdit) {
    list->editCell(2, 0);
    typeText(list->editor(), "11208");
    // Moving the focus sends the editor its focus-out event at once, so the edit has ended when
    // this returns.
    other->setFocus(Qt::MouseFocusReason);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].id, 12);
    EXPECT_EQ(ends[0].text, "11208");
    // Ending the edit must not pull the focus back to the list.
    EXPECT_TRUE(other->hasFocus());
}

TEST_F(ListTest, AMenuTakingTheFocusKeepsTheEditOpen) {
    list->editCell(2, 0);
    // The reason alone decides here. The same event with a mouse or tab reason would mean that the
    // user has left the cell.
    QFocusEvent out(QEvent::FocusOut, Qt::MenuBarFocusReason);
    QApplication::sendEvent(list->editor(), &out);
    EXPECT_TRUE(list->isEditing());
    EXPECT_TRUE(ends.empty());
}

TEST_F(ListTest, ARefillCommitsTheEditToTheIdNotedAtItsStart) {
    list->editCell(0, 3);  // ID 7
    typeText(list->editor(), "17.00");
    std::vector<ListRow> reversed = sampleRows();
    std::reverse(reversed.begin(), reversed.end());
    // Row 0 is ID 7 before the refill and ID 12 after it. The open edit is therefore finished
    // under the ID noted when it began; going by row number would write the price to the wrong
    // article.
    list->setRows(reversed);

    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].id, 7);
    EXPECT_EQ(ends[0].text, "17.00");
    EXPECT_FALSE(list->isEditing());
    // the new rows are shown as given
    EXPECT_EQ(list->cell(2, 3), "16.11");
}

TEST_F(ListTest, KeysReachTheHookFirstAndTabWritesBeforeTheNextCellOpens) {
    std::vector<QString> log;
    // The hook runs while the old editor is still open, so it can read the typed text. Its own
    // editCell call then finishes the old cell and opens the next one.
    list->hooks.cellKeyDown = [&](const platform::CellKey& key) {
        if (key.key != Qt::Key_Tab) return false;
        log.push_back(QStringLiteral("Tab in %1,%2 sees \"%3\"").arg(key.row).arg(key.column).arg(list->editorText()));
        list->editCell(key.row, key.column == 1 ? 2 : 1);
        // Returning false lets the list handle the Tab as well; the newly opened cell must survive
        // that.
        return false;
    };
    list->hooks.editEnded = [&](const EditEnd& end) {
        log.push_back(QStringLiteral("written %1 col %2 \"%3\"").arg(end.id).arg(end.column).arg(end.text));
    };
    list->editCell(0, 1);
    typeText(list->editor(), "Rohr lang");
    press(list->editor(), Qt::Key_Tab, "\t");

    // The edit of column 1 is over and the open editor belongs to column 2. Had the Tab closed
    // whichever editor was open, nothing would be open here.
    ASSERT_TRUE(list->isEditing());
    EXPECT_EQ(list->editingRow(), 0);
    EXPECT_EQ(list->editingColumn(), 2);
    // The order is the point: the hook sees the text first, the write follows, and the next cell
    // stays open after both.
    EXPECT_EQ(log, (std::vector<QString>{"Tab in 0,1 sees \"Rohr lang\"", "written 7 col 1 \"Rohr lang\""}));
    EXPECT_EQ(list->cell(0, 1), "Rohr lang");
    // the editor, not Qt's focus chain, kept the Tab
    EXPECT_FALSE(other->hasFocus());
}

TEST_F(ListTest, TheCellBeingLeftHoldsTheTypedTextWhenAKeyThatEndsTheEditReachesTheHook) {
    for (const int endKey : {int(Qt::Key_Tab), int(Qt::Key_Backtab), int(Qt::Key_Return), int(Qt::Key_Enter)}) {
        QString seen;
        list->hooks.cellKeyDown = [&](const platform::CellKey& key) {
            // Reads the cell and not the editor: the typed text must already be in the list before
            // the edit has formally ended.
            if (key.key == endKey) seen = list->cell(key.row, 2);
            return false;
        };
        list->editCell(1, 2);
        typeText(list->editor(), "9.90");
        press(list->editor(), endKey);
        EXPECT_EQ(seen, "9.90") << endKey;
        EXPECT_FALSE(list->isEditing());
        // Puts the old text back for the next key. Otherwise the cell would already hold "9.90"
        // and the later passes would prove nothing.
        list->setCell(1, 2, "3.2");
    }
}

TEST_F(ListTest, EscapeAfterAUsedUpTabPutsTheOldTextBack) {
    // Returning true uses the Tab up, so the edit stays open although the typed text has already
    // gone into the cell.
    list->hooks.cellKeyDown = [](const platform::CellKey& key) { return key.key == Qt::Key_Tab; };
    list->editCell(1, 2);
    typeText(list->editor(), "9.90");
    press(list->editor(), Qt::Key_Tab, "\t");
    ASSERT_TRUE(list->isEditing());
    press(list->editor(), Qt::Key_Escape);
    // Escape therefore has to restore "3.2" in the cell itself; closing the editor would not be
    // enough.
    EXPECT_EQ(list->cell(1, 2), "3.2");
    EXPECT_TRUE(ends.empty());
}

TEST_F(ListTest, ScrollsSidewaysByPixelsWithinTheColumnsWidths) {
    list->setColumns(std::vector<ListColumn>{{"A", 500}, {"B", 500}, {"C", 500}});
    // The scroll range follows the new widths once pending layout events have run.
    QCoreApplication::processEvents();
    list->setHorizontalScrollPosition(555);
    EXPECT_EQ(list->horizontalScrollPosition(), 555);
    // 555 lies inside the second column, which then starts 55 pixels left of the edge. Scrolling
    // by whole columns would stop at 500 or 1000.
    EXPECT_EQ(list->columnViewportPosition(1), 500 - 555);
    list->setHorizontalScrollPosition(5000);
    // Positions past the end are cut to the total width of 1500 less the visible width.
    EXPECT_EQ(list->horizontalScrollPosition(), 1500 - list->viewport()->width());
    list->setHorizontalScrollPosition(0);
    EXPECT_EQ(list->columnViewportPosition(0), 0);
}

TEST_F(ListTest, AKeyTheHookUsesUpNeverReachesTheEditor) {
    list->hooks.cellKeyDown = [](const platform::CellKey& key) { return key.key == Qt::Key_Return; };
    list->editCell(0, 0);
    // Return would normally end the edit, as an earlier test shows; the hook's true stops it
    // before the editor sees it.
    press(list->editor(), Qt::Key_Return, "\r");
    EXPECT_TRUE(list->isEditing());
    EXPECT_TRUE(ends.empty());
}

TEST_F(ListTest, TextChangesInTheEditorAreReported) {
    std::vector<std::pair<int, int>> changes;
    list->hooks.cellTextChanged = [&](int row, int column) { changes.emplace_back(row, column); };
    list->editCell(2, 1);
    // Filling the editor with the cell's text on opening is not reported as a change.
    EXPECT_TRUE(changes.empty());
    list->editor()->insert(QStringLiteral("x"));
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0], std::make_pair(2, 1));
}

TEST_F(ListTest, AClickOpensTheEditorOnlyInAClickEditColumn) {
    list->setColumnClickEdits(2, true);
    // Column 1 was not switched on, so a click there just selects.
    click(1, 1);
    EXPECT_FALSE(list->isEditing());
    click(1, 2);
    ASSERT_TRUE(list->isEditing());
    EXPECT_EQ(list->editingRow(), 1);
    EXPECT_EQ(list->editingColumn(), 2);
    // Opening the editor by click selects the row as well.
    EXPECT_EQ(list->selectedRow(), 1);
}

TEST_F(ListTest, AClickTheWindowTakesNeitherSelectsNorEdits) {
    // Column 2 would open on a click, so the closed editor at the end is the hook's doing.
    list->setColumnClickEdits(2, true);
    std::vector<int> clicked;
    list->hooks.cellClicked = [&](int row, int column, QPoint) {
        clicked.push_back(row * 10 + column);
        // True means the click is used up: the list does no selecting and no editing of its own.
        return true;
    };
    click(2, 2);
    EXPECT_EQ(clicked, (std::vector<int>{22}));
    EXPECT_EQ(list->selectedRow(), -1);
    EXPECT_FALSE(list->isEditing());
}

TEST_F(ListTest, DoubleAndRightClicksNameTheirCell) {
    std::vector<std::pair<int, int>> doubles, rights;
    list->hooks.doubleClicked = [&](int row, int column) { doubles.emplace_back(row, column); };
    list->hooks.rightClicked = [&](int row, int column, QPoint) { rights.emplace_back(row, column); };
    const QPoint at = cellCentre(2, 1);
    // Sent without the press before it that a real double click has, so the hook depends on this
    // event alone.
    QMouseEvent twice(QEvent::MouseButtonDblClick, at, list->viewport()->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &twice);
    // The right click is recognised by the context menu event and not by a press of the right
    // button.
    QContextMenuEvent menu(QContextMenuEvent::Mouse, cellCentre(0, 3), list->viewport()->mapToGlobal(cellCentre(0, 3)));
    QApplication::sendEvent(list->viewport(), &menu);
    EXPECT_EQ(doubles, (std::vector<std::pair<int, int>>{{2, 1}}));
    EXPECT_EQ(rights, (std::vector<std::pair<int, int>>{{0, 3}}));
}

TEST_F(ListTest, AHeadingPressSortsByTextTogglingUnlessTheWindowTakesIt) {
    list->setSelectedRow(list->rowOfId(12));
    // Emits the header's signal directly, which spares finding the heading's place on screen.
    Q_EMIT list->horizontalHeader()->sectionClicked(1);
    EXPECT_EQ(list->cell(0, 1), "Connector");
    EXPECT_EQ(list->cell(2, 1), "Rohr, 750 mm");
    // Ascending order moves ID 12 from row 2 to row 1, between "Connector" and "Rohr, 750 mm". A
    // selection kept by row number would now name another article.
    EXPECT_EQ(list->rowId(list->selectedRow()), 12);  // the selection stays with its row
    Q_EMIT list->horizontalHeader()->sectionClicked(1);
    EXPECT_EQ(list->cell(0, 1), "Rohr, 750 mm");
    EXPECT_EQ(list->sortOrder(), Qt::DescendingOrder);

    std::vector<int> taken;
    // The hook is asked before sorting; true for column 0 leaves the rows in the descending order
    // of the step before.
    list->hooks.headerPressed = [&](int column) {
        taken.push_back(column);
        return column == 0;
    };
    Q_EMIT list->horizontalHeader()->sectionClicked(0);
    EXPECT_EQ(taken, std::vector<int>{0});
    EXPECT_EQ(list->cell(0, 1), "Rohr, 750 mm");  // not sorted
}

TEST_F(ListTest, SortingIgnoresLetterCaseAndKeepsTheOrderOfEqualTexts) {
    // "A" and "a" count as equal and keep their order 2, 3, then "b" and "B" follow as 1, 4. A
    // comparison by letter case would give 2, 4, 3, 1.
    list->setRows({{1, {"b"}}, {2, {"A"}}, {3, {"a"}}, {4, {"B"}}});
    list->sortRows(0, Qt::AscendingOrder);
    std::vector<std::int64_t> ids;
    for (int r = 0; r < list->rowCount(); ++r) ids.push_back(list->rowId(r));
    EXPECT_EQ(ids, (std::vector<std::int64_t>{2, 3, 1, 4}));
}

TEST_F(ListTest, EvenRowsAreTintedDownToTheBottomOfTheList) {
    const QImage image = list->viewport()->grab().toImage();
    const int x = 300;  // inside "Artikel", right of its text
    // rgb() carries the opacity in its top byte; the mask removes it so that the value can be
    // compared with kRowTint.
    const auto colourAt = [&](int y) { return QColor(image.pixel(x, y)).rgb() & 0xFFFFFF; };
    // The empty space below the last entry is measured in the same height, as if more rows
    // followed.
    const int rowHeight = list->rowHeight(0);
    EXPECT_EQ(colourAt(rowHeight / 2), platform::kRowTint);
    EXPECT_NE(colourAt(rowHeight + rowHeight / 2), platform::kRowTint);
    EXPECT_EQ(colourAt(2 * rowHeight + rowHeight / 2), platform::kRowTint);
    // rows 3 and 4 hold no entry: only row 4 is tinted
    EXPECT_NE(colourAt(3 * rowHeight + rowHeight / 2), platform::kRowTint);
    EXPECT_EQ(colourAt(4 * rowHeight + rowHeight / 2), platform::kRowTint);
}

TEST_F(ListTest, ASelectedRowShowsTheSelectionNotTheTint) {
    list->setSelectedRow(0);
    const QImage image = list->viewport()->grab().toImage();
    // Row 0 is tinted when not selected, as the test before shows, so a different colour here
    // comes from the selection.
    EXPECT_NE(QColor(image.pixel(300, list->rowHeight(0) / 2)).rgb() & 0xFFFFFF, platform::kRowTint);
}

TEST(CellAlignment, DecimalPointsStandAtTheRightEdgeMovedByTheOffset) {
    // The expected places are worked out with the same metrics the function receives, so a
    // substitute font does not upset the test.
    const QFont font(QStringLiteral("DejaVu Sans"), 12);
    const QFontMetrics metrics(font);
    const QRect cell(120 + 450, 0, 120, 20);
    // 570 + 120 - 3 - 60 = 627, with 3 pixels of margin inside the cell. left() + width() is used
    // because QRect::right() is one pixel less.
    const int point = cell.left() + cell.width() - 3 - 60;
    struct Case {
        QString text;
        QString wholePart;
    };
    // The part before the point must end at 627. A number without a point ends there as a whole,
    // and ".5" starts there because nothing stands before its point.
    for (const Case& c : {Case{"14.9", "14"}, Case{"1250", "1250"}, Case{"1351.25", "1351"}, Case{".5", ""}}) {
        const int x = EditableList::alignedTextX(cell, c.text, CellAlign::Decimal, -60, metrics);
        EXPECT_EQ(x + metrics.horizontalAdvance(c.wholePart), point) << c.text.toStdString();
    }
    // Left alignment counts from the left margin, so a positive offset moves right: 570 + 3 + 5 =
    // 578.
    EXPECT_EQ(EditableList::alignedTextX(cell, "abc", CellAlign::Left, 5, metrics), cell.left() + 3 + 5);
    EXPECT_EQ(EditableList::alignedTextX(cell, "abc", CellAlign::Right, -10, metrics) + metrics.horizontalAdvance("abc"),
              cell.left() + cell.width() - 3 - 10);
    const int centred = EditableList::alignedTextX(cell, "abc", CellAlign::Center, 0, metrics);
    // The tolerance allows for halves lost when the middle is rounded to whole pixels.
    EXPECT_NEAR(centred + metrics.horizontalAdvance("abc") / 2.0, cell.center().x(), 1.5);
}

}  // namespace
