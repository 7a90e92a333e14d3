// The list of the list windows (price list, stock list, customer file,
// customer articles, receipts, invoices, orders): a QTableView over a model
// of text cells whose rows carry their table ID, with no widget per cell.
//
// What a window gets:
//   - columns from a table of ListColumn (heading, width, user-resizable or
//     not, alignment with an offset, including on the decimal point, bold
//     and colour, whether a click opens the editor);
//   - rows as ListRow (cells + ID), filled in one step by setRows() (100,000
//     rows in a few milliseconds) or one by one with addRow();
//   - or rows whose texts stay in the window's own store: a ListRow without
//     cells names its place there (ListRow::stored) and the list reads a
//     text through the window's cell source only when it shows or reads
//     that cell, so a list of 100,000 rows is refilled without copying a
//     text;
//   - single or multiple selection; selectedRow() is the lowest selected row
//     or -1, selectedRows() all of them; the selectionChanged hook runs
//     whenever the set of selected rows changes, by the user or by code
//     (a refill that drops the selection included);
//   - cell editing that only the window starts, with editCell(row, column).
//     No key, click or double click opens an editor by itself, except a
//     click in a column marked clickEdits;
//   - hooks (the Hooks members below) for the keys typed in an open editor,
//     each text change in it, the end of an edit, clicks, double and right
//     clicks, heading presses and the painting of a cell's text;
//   - rows 0, 2, 4, ... tinted EFFBF2 (kRowTint), also in the empty space
//     below the last row; selected rows show the selection colour.
//
// Editing. editCell(row, column) notes the row's ID, the column and the
// cell's text and puts a one-line editor over the cell. While it is open:
//   - every key press goes to hooks.cellKeyDown first; when that returns
//     true the key is used up. Before Tab, Backtab, Return or Enter reaches
//     the hook, the cell already holds the editor's text, so that a hook
//     reading the row sees what was typed (Escape later puts the old text
//     back). Unless the hook used the key up, Tab and Backtab end the edit
//     (Qt's focus moving by Tab is off), unless the hook has already opened
//     another cell; Return and Enter end the edit; Escape drops it without
//     a report; every other key goes to the editor;
//   - each change of the editor's text runs hooks.cellTextChanged;
//   - the edit ends when the focus moves to another control of the window
//     (a click elsewhere), when commitEdit() is called, when another cell is
//     opened, and before the rows are replaced, removed or sorted. Another
//     window or a message box coming to the front, a menu and a popup leave
//     it open. An edit still open when the list goes is dropped: a window
//     commits it when it closes (shell::ListWindow does).
// At the end of an edit the cell of the noted ID and column takes the
// editor's text, then hooks.editEnded gets the noted ID, the row where that
// ID now stands, the column, the new text and the text before the edit. A
// window writes the edit to that ID, whatever the list shows by then; to
// refuse a text it sets the cell back with setCellOfId(). The write of a
// Tab's cell therefore happens before the hook's next cell opens.
//
// A window that refills the list from its own copy of the rows calls
// commitEdit() before it builds the new rows, so the edit is in the copy.
//
// Heading presses go to hooks.headerPressed; unless it returns true the
// list sorts its rows by that column's text (letter case ignored, stable),
// ascending on the first press of a column, then toggling. Sorting keeps
// the selected rows selected. The sort indicator goes away at the next
// refill: the new rows are shown in the order given.
#pragma once

#include <QColor>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTableView>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

class QLineEdit;
class QPainter;

namespace platform {

class ListModel;

// Colour of the rows 0, 2, 4, ...
inline constexpr QRgb kRowTint = 0xEFFBF2;

enum class CellAlign : std::uint8_t {
    Left,     // text starts at the cell's left edge + offset
    Center,   // text centred on the cell's middle + offset
    Right,    // text ends at the cell's right edge + offset
    Decimal,  // the first "." (or the end of a text without one) stands at
              // the cell's right edge + offset; a negative offset moves the
              // alignment point to the left
};

struct ListColumn {
    QString heading;
    int width = 100;  // pixels; 0: the last column takes the rest of the list's width
    bool resizable = false;  // the user may drag its width
    CellAlign align = CellAlign::Left;
    int alignOffset = 0;  // pixels
    bool bold = false;
    QColor textColour = QColor();  // invalid: the list's text colour
    bool clickEdits = false;  // a click on a cell opens its editor
    bool underline = false;   // its texts underlined
    bool hidden = false;      // not shown (its cells are there all the same), also as the last column
};

struct ListRow {
    std::int64_t id = 0;  // the row's table ID (the row tag)
    QStringList cells;    // one text per column; missing ones read as empty
    // A row kept in the window's store: its place there, whose texts the
    // list reads through its cell source while `cells` is empty; -1: none.
    // Setting one of its cells copies the row's texts into `cells` first.
    std::int32_t stored = -1;
};

// The text of a stored row's cell (ListRow::stored, column).
using CellSource = std::function<QString(std::int32_t stored, int column)>;

// A key typed in the open editor.
struct CellKey {
    int row = -1;
    int column = -1;
    int key = 0;  // Qt::Key
    Qt::KeyboardModifiers modifiers;
    QString text;  // "\t" for Tab, "\r" for Return
};

// The end of an edit.
struct EditEnd {
    std::int64_t id = 0;  // the ID of the row when the edit began
    int row = -1;         // where that ID stands now
    int column = -1;
    QString text;          // the editor's text, now in the cell
    QString previousText;  // the cell's text when the edit began
};

// What the cell text painter gets.
struct CellPaint {
    int row = -1;
    int column = -1;
    QRect rect;  // the cell, in the painter's coordinates
    bool selected = false;
    QString text;
};

class EditableList : public QTableView {
    Q_OBJECT

public:
    enum class Selection { Single, Multiple };

    struct Hooks {
        // A key in the open editor; true uses it up.
        std::function<bool(const CellKey&)> cellKeyDown;
        // The editor's text changed (row and column of the edited cell).
        std::function<void(int row, int column)> cellTextChanged;
        // An edit ended (see above).
        std::function<void(const EditEnd&)> editEnded;
        // A press of the left button on a cell, before the list selects;
        // `position` is relative to the cell. True uses the press up: no
        // selection change, no editor.
        std::function<bool(int row, int column, QPoint position)> cellClicked;
        // A double click on a cell (row and column -1 below the last row).
        std::function<void(int row, int column)> doubleClicked;
        // A right click or the context-menu key (row -1 below the last row).
        std::function<void(int row, int column, QPoint globalPosition)> rightClicked;
        // A press on a heading; true: the window takes it, no sorting.
        std::function<bool(int column)> headerPressed;
        // Painting a cell's text over its background; true: the hook drew it.
        std::function<bool(QPainter& painter, const CellPaint& cell)> cellTextPaint;
        // The set of selected rows changed.
        std::function<void()> selectionChanged;
    };
    Hooks hooks;

    explicit EditableList(QWidget* parent = nullptr);
    ~EditableList() override;

    // ---- Columns
    void setColumns(std::span<const ListColumn> columns);
    int columnCount() const;
    const ListColumn& listColumn(int column) const;
    QString heading(int column) const;
    void setColumnAlignment(int column, CellAlign align, int offset = 0);
    void setColumnClickEdits(int column, bool edits);

    // ---- Selection
    void setSelectionKind(Selection kind);
    Selection selectionKind() const { return selection_; }
    // The lowest selected row, -1 when none.
    int selectedRow() const;
    // Every selected row, ascending.
    std::vector<int> selectedRows() const;
    bool isRowSelected(int row) const;
    // Selects only that row (-1: none) and makes it the current row.
    void setSelectedRow(int row);
    // Adds a row to the selection (multiple selection) or selects it.
    void addSelectedRow(int row);
    void clearSelectedRows();

    // ---- Rows
    int rowCount() const;
    // Replaces every row; ends an open edit first. No row is selected
    // afterwards.
    void setRows(std::vector<ListRow> rows);
    // Where the texts of stored rows come from (see ListRow::stored). The
    // window keeps the store as it is while the list shows its rows.
    void setCellSource(CellSource source);
    void removeAllRows();
    void addRow(const QStringList& cells, std::int64_t id);
    void removeRow(int row);
    // The rows as the list holds them (a stored row's texts: cell()).
    const std::vector<ListRow>& rows() const;
    QString cell(int row, int column) const;
    void setCell(int row, int column, const QString& text);
    std::int64_t rowId(int row) const;
    // The row of that ID, -1 when none.
    int rowOfId(std::int64_t id) const;
    // Sets the cell of the row with that ID, when it is listed.
    void setCellOfId(std::int64_t id, int column, const QString& text);
    // The rows' cells as shown, top to bottom (for a printout).
    std::vector<QStringList> cellTexts() const;

    // ---- Editing
    // Opens the editor on the cell, ending an open edit first. Rows and
    // columns out of range open nothing. The selection stays as it is.
    void editCell(int row, int column);
    bool isEditing() const;
    int editingRow() const;  // where the edited ID stands now; -1 when none
    int editingColumn() const;
    std::int64_t editingId() const;
    QString editorText() const;
    // The open editor (tests type into it), nullptr when none.
    QLineEdit* editor() const;
    // Ends an open edit and reports it; false when none was open.
    bool commitEdit();
    // Closes an open editor without a report.
    void cancelEdit();

    // ---- Horizontal scrolling, in pixels from the left edge of column 0
    // (held within what the columns' widths allow).
    void setHorizontalScrollPosition(int pixels);
    int horizontalScrollPosition() const;

    // ---- Sorting
    // Sorts by the column's text as a heading press does.
    void sortRows(int column, Qt::SortOrder order);
    // The column the rows were last sorted by (-1: none since the fill).
    int sortedColumn() const { return sortedColumn_; }
    Qt::SortOrder sortOrder() const { return sortOrder_; }

    // The cell text's left edge for an alignment (tests check the decimal
    // alignment with it).
    static int alignedTextX(const QRect& cell, const QString& text, CellAlign align, int offset,
                            const QFontMetrics& metrics);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void updateGeometries() override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class ListDelegate;

    void applyColumnWidths();
    void placeEditor();
    void noteSelection();
    void onHeaderPressed(int column);
    void endEdit(bool report);
    void updateRowHeight();

    ListModel* model_;
    std::vector<ListColumn> columns_;
    Selection selection_ = Selection::Single;
    std::vector<int> lastSelection_;
    bool notingSelection_ = false;

    // the open edit
    QPointer<QLineEdit> editor_;
    std::int64_t editId_ = 0;
    int editRow_ = -1;  // row when opened (a hint; the ID decides)
    int editColumn_ = -1;
    QString editOldText_;
    bool editTextInCell_ = false;  // the cell took the editor's text before a key
    bool ending_ = false;

    int sortedColumn_ = -1;
    Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
};

}  // namespace platform
