/*
 * Shows rows of text cells in a table view and lets one cell at a time be edited in a line edit
 * laid over it. ListModel holds the rows or fetches their texts from a cell source, ListDelegate
 * paints them, and EditableList ties both to the selection, the editor, the mouse and sorting.
 * What happens is passed on through hooks, some of which can take an action over by returning
 * true. Hooks may change the rows while they run, so an edit is tracked by row ID and its row is
 * looked up again afterwards. Calls that replace or reorder the rows end an open edit first.
 */
#include "platform/editablelist.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <algorithm>
#include <unordered_set>

namespace platform {

// ---- The model: text cells with a row ID each ---------------------------------

class ListModel final : public QAbstractTableModel {
public:
    explicit ListModel(QObject* parent) : QAbstractTableModel(parent) {}

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(rows_.size()); }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(headings_.size()); }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid()) return {};
        if (role == Qt::DisplayRole) return text(index.row(), index.column());
        // The first row counts as 0, so rows 0, 2, 4 are tinted; paintEvent continues the same
        // pattern below the last row.
        if (role == Qt::BackgroundRole && index.row() % 2 == 0) return QColor(kRowTint);
        return {};
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < headings_.size())
            return headings_[section];
        return {};
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override {
        return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    }

    // A row without cells of its own but with a stored number of 0 or more is read from the source
    // at each call. Other rows answer from their cells, and a column beyond a short row gives an
    // empty text.
    QString text(int row, int column) const {
        if (row < 0 || row >= int(rows_.size()) || column < 0) return {};
        const ListRow& r = rows_[std::size_t(row)];
        if (r.cells.isEmpty() && r.stored >= 0 && source_) return column < headings_.size() ? source_(r.stored, column) : QString();
        return column < r.cells.size() ? r.cells[column] : QString();
    }

    void setSource(CellSource source) {
        // A full reset, since the texts of all source-backed rows may differ now. It also clears
        // the view's selection without a signal, which is why the list calls noteSelection() after
        // such changes.
        beginResetModel();
        source_ = std::move(source);
        endResetModel();
    }

    void setHeadings(const QStringList& headings) {
        beginResetModel();
        headings_ = headings;
        endResetModel();
    }

    void setRows(std::vector<ListRow> rows) {
        beginResetModel();
        rows_ = std::move(rows);
        endResetModel();
    }

    void addRow(ListRow row) {
        const int at = int(rows_.size());
        beginInsertRows({}, at, at);
        rows_.push_back(std::move(row));
        endInsertRows();
    }

    void removeRow(int row) {
        beginRemoveRows({}, row, row);
        rows_.erase(rows_.begin() + row);
        endRemoveRows();
    }

    // The caller must pass a valid row and a column of at least 0; setCell() checks this for
    // outside callers.
    void setText(int row, int column, const QString& text) {
        ListRow& r = rows_[std::size_t(row)];
        // text() stops asking the source as soon as the row has cells of its own. The whole row is
        // therefore copied first: changing column 1 of three without this would leave columns 0
        // and 2 blank.
        if (r.cells.isEmpty() && r.stored >= 0 && source_) {
            for (int c = 0; c < headings_.size(); ++c) r.cells.append(source_(r.stored, c));
        }
        QStringList& cells = r.cells;
        while (cells.size() <= column) cells.append(QString());
        cells[column] = text;
        const QModelIndex at = index(row, column);
        Q_EMIT dataChanged(at, at, {Qt::DisplayRole});
    }

    // Compares as text without regard to case, so "10" comes before "9" in ascending order. The
    // sort is stable, so rows with equal texts keep their order in both directions.
    void sortBy(int column, Qt::SortOrder order) {
        beginResetModel();
        // each text read once, also from a store
        std::vector<std::pair<QString, std::size_t>> keys;
        keys.reserve(rows_.size());
        // The keys must be complete before the loop below moves rows out of rows_, because text()
        // reads from there.
        for (std::size_t i = 0; i < rows_.size(); ++i) keys.emplace_back(text(int(i), column), i);
        std::stable_sort(keys.begin(), keys.end(), [order](const auto& a, const auto& b) {
            const int c = QString::compare(a.first, b.first, Qt::CaseInsensitive);
            return order == Qt::AscendingOrder ? c < 0 : c > 0;
        });
        std::vector<ListRow> sorted;
        sorted.reserve(rows_.size());
        for (const auto& key : keys) sorted.push_back(std::move(rows_[key.second]));
        rows_ = std::move(sorted);
        endResetModel();
    }

    const std::vector<ListRow>& rows() const { return rows_; }

private:
    QStringList headings_;
    std::vector<ListRow> rows_;
    CellSource source_;
};

// ---- Painting a cell: background, selection, then the aligned text ------------

class ListDelegate final : public QStyledItemDelegate {
public:
    explicit ListDelegate(EditableList* list) : QStyledItemDelegate(list), list_(list) {}

    // The style first draws the item with its text removed, which leaves background and selection.
    // Then the hook may draw the text, and only if it does not is the text drawn here with the
    // column's font, colour and alignment.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QString text = opt.text;
        opt.text.clear();
        opt.features &= ~QStyleOptionViewItem::HasDisplay;
        QStyle* style = opt.widget ? opt.widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);

        CellPaint cell;
        cell.row = index.row();
        cell.column = index.column();
        cell.rect = option.rect;
        cell.selected = option.state & QStyle::State_Selected;
        cell.text = text;
        painter->save();
        painter->setClipRect(option.rect);
        // A hook that returns true has drawn the cell's text itself. It paints clipped to the
        // cell, and the save and restore around it undo its painter settings.
        const bool drawn = list_->hooks.cellTextPaint && list_->hooks.cellTextPaint(*painter, cell);
        if (!drawn && !text.isEmpty()) {
            const ListColumn& column = list_->listColumn(index.column());
            QFont font = opt.font;
            if (column.bold) font.setBold(true);
            if (column.underline) font.setUnderline(true);
            painter->setFont(font);
            const QPalette::ColorGroup group = option.state & QStyle::State_Active ? QPalette::Active : QPalette::Inactive;
            QColor colour = opt.palette.color(group, QPalette::Text);
            // The selection's text colour wins over the column's own, so the text stays readable
            // on the highlight.
            if (cell.selected) colour = opt.palette.color(group, QPalette::HighlightedText);
            else if (column.textColour.isValid()) colour = column.textColour;
            painter->setPen(colour);
            const QFontMetrics metrics(font);
            const int x = EditableList::alignedTextX(option.rect, text, column.align, column.alignOffset, metrics);
            // The rectangle starts at the computed x and the text is drawn left-aligned in it, so
            // alignedTextX() alone decides the position. The 4 extra pixels leave room for glyphs
            // that reach past their advance width.
            const QRect area(x, option.rect.top(), std::max(metrics.horizontalAdvance(text) + 4, 1), option.rect.height());
            painter->drawText(area, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
        }
        painter->restore();
    }

private:
    EditableList* list_;
};

namespace {
constexpr int kCellPadding = 3;

// Stands in for a column number out of range. It is static because listColumn() returns a
// reference.
const ListColumn& plainColumn() {
    static const ListColumn column;
    return column;
}
}  // namespace

// ---- The list ------------------------------------------------------------------

EditableList::EditableList(QWidget* parent) : QTableView(parent), model_(new ListModel(this)) {
    setModel(model_);
    setItemDelegate(new ListDelegate(this));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setTabKeyNavigation(false);
    setWordWrap(false);
    setShowGrid(false);
    setCornerButtonEnabled(false);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Lets updateRowHeight() set small heights that the style's minimum section size would
    // otherwise raise.
    verticalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSortIndicatorShown(false);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &EditableList::onHeaderPressed);
    // Has to follow setModel(), which gives the view a new selection model; a connection made
    // earlier would stay on the old one.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { noteSelection(); });
    updateRowHeight();
}

EditableList::~EditableList() {
    // an edit still open when the list goes is dropped: nothing may be
    // written from a window that is being torn down
    if (editor_) editor_->removeEventFilter(this);
}

// ---- Columns

void EditableList::setColumns(std::span<const ListColumn> columns) {
    // Ended while the old columns still stand, so the editEnded hook sees the column number it
    // belongs to.
    endEdit(true);
    columns_.assign(columns.begin(), columns.end());
    QStringList headings;
    for (const ListColumn& c : columns_) headings << c.heading;
    model_->setHeadings(headings);
    applyColumnWidths();
    noteSelection();
}

void EditableList::applyColumnWidths() {
    QHeaderView* header = horizontalHeader();
    bool stretchLast = false;
    for (int i = 0; i < int(columns_.size()); ++i) {
        const ListColumn& c = columns_[std::size_t(i)];
        const bool last = i == int(columns_.size()) - 1;
        header->setSectionHidden(i, c.hidden);
        if (c.hidden) continue;
        // A last column without a width takes the remaining space: widths 80 and 0 in a view 300
        // wide give 80 and 220. Any other column with a width of 0 or less is set to 0, and a
        // hidden last column turns stretching off.
        if (c.width <= 0 && last) {
            stretchLast = true;
            continue;
        }
        header->setSectionResizeMode(i, c.resizable ? QHeaderView::Interactive : QHeaderView::Fixed);
        header->resizeSection(i, std::max(c.width, 0));
    }
    header->setStretchLastSection(stretchLast);
}

int EditableList::columnCount() const { return int(columns_.size()); }

const ListColumn& EditableList::listColumn(int column) const {
    if (column < 0 || column >= int(columns_.size())) return plainColumn();
    return columns_[std::size_t(column)];
}

QString EditableList::heading(int column) const { return listColumn(column).heading; }

void EditableList::setColumnAlignment(int column, CellAlign align, int offset) {
    if (column < 0 || column >= int(columns_.size())) return;
    columns_[std::size_t(column)].align = align;
    columns_[std::size_t(column)].alignOffset = offset;
    viewport()->update();
}

void EditableList::setColumnClickEdits(int column, bool edits) {
    if (column < 0 || column >= int(columns_.size())) return;
    columns_[std::size_t(column)].clickEdits = edits;
}

// For a cell at 100 that is 80 wide, a text 30 wide and offset 0, Left gives 103, Center 100 + 25
// = 125 and Right 180 - 3 - 30 = 147.
int EditableList::alignedTextX(const QRect& cell, const QString& text, CellAlign align, int offset,
                               const QFontMetrics& metrics) {
    const int left = cell.left();
    const int right = cell.left() + cell.width();
    switch (align) {
    case CellAlign::Left: return left + kCellPadding + offset;
    case CellAlign::Center: return left + (cell.width() - metrics.horizontalAdvance(text)) / 2 + offset;
    case CellAlign::Right: return right - kCellPadding + offset - metrics.horizontalAdvance(text);
    case CellAlign::Decimal: {
        const qsizetype point = text.indexOf(QLatin1Char('.'));
        // Only the part before the point is measured, so the points of a column stand in one line.
        // If "12" is 14 wide in a cell ending at 180, "12.50" starts at 163 and its point at 177.
        // A negative offset makes room for the decimals; a text without a point ends where the
        // others have theirs.
        const QString whole = point < 0 ? text : text.left(point);
        return right - kCellPadding + offset - metrics.horizontalAdvance(whole);
    }
    }
    return left + kCellPadding + offset;
}

// ---- Selection

void EditableList::setSelectionKind(Selection kind) {
    selection_ = kind;
    setSelectionMode(kind == Selection::Single ? QAbstractItemView::SingleSelection
                                               : QAbstractItemView::ExtendedSelection);
    noteSelection();
}

std::vector<int> EditableList::selectedRows() const {
    std::vector<int> rows;
    for (const QModelIndex& index : selectionModel()->selectedRows()) rows.push_back(index.row());
    // The selection model promises no order; selectedRow() relies on the front being the topmost
    // row.
    std::sort(rows.begin(), rows.end());
    return rows;
}

int EditableList::selectedRow() const {
    const std::vector<int> rows = selectedRows();
    return rows.empty() ? -1 : rows.front();
}

bool EditableList::isRowSelected(int row) const {
    return row >= 0 && row < rowCount() && selectionModel()->isRowSelected(row, {});
}

void EditableList::setSelectedRow(int row) {
    // A row out of range, such as -1, clears the selection.
    if (row < 0 || row >= rowCount()) {
        clearSelectedRows();
        return;
    }
    // Also moves the current cell, from which the arrow keys continue.
    selectionModel()->setCurrentIndex(model_->index(row, 0),
                                      QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    noteSelection();
}

void EditableList::addSelectedRow(int row) {
    if (row < 0 || row >= rowCount()) return;
    if (selection_ == Selection::Single) {
        setSelectedRow(row);
        return;
    }
    selectionModel()->select(model_->index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    noteSelection();
}

void EditableList::clearSelectedRows() {
    selectionModel()->clearSelection();
    noteSelection();
}

// Reports a selection only when the row numbers differ from those last reported, so callers may
// call it after every change without causing duplicates. It compares numbers, not IDs: removing a
// row above the selected one counts as a change.
void EditableList::noteSelection() {
    std::vector<int> now = selectedRows();
    if (now == lastSelection_) return;
    // Stored before the hook runs, so a hook that changes the selection itself is compared with
    // the state just reported.
    lastSelection_ = std::move(now);
    if (hooks.selectionChanged) hooks.selectionChanged();
}

// ---- Rows

int EditableList::rowCount() const { return model_->rowCount(); }

void EditableList::setRows(std::vector<ListRow> rows) {
    // The open edit is written to the old rows and reported before they are replaced.
    endEdit(true);
    model_->setRows(std::move(rows));
    // Forgetting the sorted column makes the next click on any heading start in ascending order.
    sortedColumn_ = -1;
    horizontalHeader()->setSortIndicatorShown(false);
    noteSelection();
}

void EditableList::setCellSource(CellSource source) {
    endEdit(true);
    model_->setSource(std::move(source));
    noteSelection();
}

void EditableList::removeAllRows() { setRows({}); }

void EditableList::addRow(const QStringList& cells, std::int64_t id) {
    // The row goes to the end even in a sorted list. An open edit can stay, as no existing row
    // changes its number.
    model_->addRow(ListRow{id, cells});
    viewport()->update();
}

void EditableList::removeRow(int row) {
    if (row < 0 || row >= rowCount()) return;
    // An edit in the row itself ends while the row still exists; an edit in another row stays open
    // and finds its row by ID.
    if (editor_ && model_->rows()[std::size_t(row)].id == editId_) endEdit(true);
    // The editEnded hook may have shortened the list.
    if (row >= rowCount()) return;
    model_->removeRow(row);
    noteSelection();
}

const std::vector<ListRow>& EditableList::rows() const { return model_->rows(); }

QString EditableList::cell(int row, int column) const { return model_->text(row, column); }

void EditableList::setCell(int row, int column, const QString& text) {
    if (row < 0 || row >= rowCount() || column < 0) return;
    model_->setText(row, column, text);
}

std::int64_t EditableList::rowId(int row) const {
    if (row < 0 || row >= rowCount()) return 0;
    return model_->rows()[std::size_t(row)].id;
}

// Searches from the top, so with duplicate IDs the first row is found. Editing and sorting
// identify rows this way and need unique IDs.
int EditableList::rowOfId(std::int64_t id) const {
    const std::vector<ListRow>& rows = model_->rows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].id == id) return int(i);
    }
    return -1;
}

// An unknown ID gives row -1, which setCell() ignores.
void EditableList::setCellOfId(std::int64_t id, int column, const QString& text) { setCell(rowOfId(id), column, text); }

// Goes through the model's text(), so source-backed rows are included, as are hidden columns.
std::vector<QStringList> EditableList::cellTexts() const {
    std::vector<QStringList> texts;
    texts.reserve(model_->rows().size());
    for (int r = 0; r < rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < columnCount(); ++c) cells << model_->text(r, c);
        texts.push_back(std::move(cells));
    }
    return texts;
}

// ---- Editing

void EditableList::editCell(int row, int column) {
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) return;
    // Read before endEdit(), whose hook may move or remove rows and make the row number stale.
    const std::int64_t id = rowId(row);
    endEdit(true);
    // the end of the previous edit may have changed the rows
    row = rowOfId(id);
    if (row < 0) return;

    editId_ = id;
    editRow_ = row;
    editColumn_ = column;
    editOldText_ = cell(row, column);
    editTextInCell_ = false;

    auto* edit = new QLineEdit(viewport());
    edit->setObjectName(QStringLiteral("ListCellEditor"));
    edit->setFont(font());
    edit->setText(editOldText_);
    edit->selectAll();
    edit->installEventFilter(this);
    // Connected after setText(), so filling the editor is not reported as typing. The comparison
    // with editor_ silences an editor whose edit is over but which still waits for deletion.
    connect(edit, &QLineEdit::textChanged, this, [this, edit] {
        if (edit != editor_ || !hooks.cellTextChanged) return;
        hooks.cellTextChanged(editingRow(), editColumn_);
    });
    editor_ = edit;
    // Scrolling comes first, since placeEditor() takes the cell's position in the viewport as it
    // is now.
    scrollTo(model_->index(row, column));
    placeEditor();
    edit->show();
    edit->setFocus(Qt::OtherFocusReason);
}

bool EditableList::isEditing() const { return editor_ != nullptr; }

int EditableList::editingRow() const {
    if (!editor_) return -1;
    // The remembered row is tried first and the ID searched only if it no longer fits. With an
    // edit in row 4, removing row 2 puts another ID in row 4, and the search gives 3; if the row
    // is gone, the result is -1.
    if (editRow_ >= 0 && editRow_ < rowCount() && rowId(editRow_) == editId_) return editRow_;
    return rowOfId(editId_);
}

int EditableList::editingColumn() const { return editor_ ? editColumn_ : -1; }

std::int64_t EditableList::editingId() const { return editor_ ? editId_ : 0; }

QString EditableList::editorText() const { return editor_ ? editor_->text() : QString(); }

QLineEdit* EditableList::editor() const { return editor_; }

bool EditableList::commitEdit() {
    if (!editor_) return false;
    endEdit(true);
    return true;
}

void EditableList::cancelEdit() { endEdit(false); }

// Closes the editor in both ways: with report the text goes into the cell and to the editEnded
// hook, without it the cell keeps or regains its old text and no hook is called.
void EditableList::endEdit(bool report) {
    if (!editor_ || ending_) return;
    ending_ = true;
    QLineEdit* edit = editor_;
    // Cleared before anything that can send events, so isEditing() is already false. The values
    // needed later are copied, because the hook may open a new edit that overwrites the members.
    editor_ = nullptr;
    const QString text = edit->text();
    const int column = editColumn_;
    const std::int64_t id = editId_;
    const QString previous = editOldText_;
    const bool textInCell = editTextInCell_;
    int row = editRow_ >= 0 && editRow_ < rowCount() && rowId(editRow_) == id ? editRow_ : rowOfId(id);
    // Without this, moving the focus or hiding the editor would send its FocusOut through
    // eventFilter().
    edit->removeEventFilter(this);
    // The list takes the focus only from its own editor; if the user has already gone to another
    // control, the focus stays there.
    if (edit->hasFocus()) setFocus(Qt::OtherFocusReason);
    edit->hide();
    // Deleted later because this can run inside one of the editor's own events.
    edit->deleteLater();
    editRow_ = -1;
    editColumn_ = -1;
    editTextInCell_ = false;
    ending_ = false;

    if (!report) {
        // Only needed when eventFilter() had already put the typed text into the cell. If Return
        // stores "12" over "10" and the hook then cancels, "10" comes back.
        if (textInCell && row >= 0) model_->setText(row, column, previous);
        return;
    }
    if (row >= 0) model_->setText(row, column, text);
    // Called last, with the edit's state cleared, so the hook may start another edit. It is called
    // with row -1 when the edited row no longer exists.
    if (hooks.editEnded) hooks.editEnded(EditEnd{id, row, column, text, previous});
}

void EditableList::placeEditor() {
    if (!editor_) return;
    const int row = editingRow();
    if (row < 0) return;
    editor_->setGeometry(visualRect(model_->index(row, editColumn_)));
}

// Handles the open editor's keys and loss of focus; events of other objects go to the table view.
bool EditableList::eventFilter(QObject* watched, QEvent* event) {
    if (watched != editor_) return QTableView::eventFilter(watched, event);
    QLineEdit* edit = editor_;
    switch (event->type()) {
    case QEvent::ShortcutOverride: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Return || key == Qt::Key_Enter
            || key == Qt::Key_Escape) {
            // Accepting the override makes the key arrive as a normal key press, so a window
            // shortcut on Return or Escape does not take it away from the edit.
            event->accept();
            return true;
        }
        break;
    }
    case QEvent::KeyPress: {
        auto* keyEvent = static_cast<QKeyEvent*>(event);
        CellKey key{editingRow(), editColumn_, keyEvent->key(), keyEvent->modifiers(), keyEvent->text()};
        switch (key.key) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // the cell being left holds what was typed before the hook reads the row
            if (key.row >= 0) {
                model_->setText(key.row, editColumn_, edit->text());
                // Tells endEdit() that a cancelled edit now has to restore the old text.
                editTextInCell_ = true;
            }
            break;
        default: break;
        }
        // A hook that returns true has dealt with the key, and the edit stays as the hook left it.
        if (hooks.cellKeyDown && hooks.cellKeyDown(key)) return true;
        // the hook may have ended this edit or opened another cell
        if (editor_ != edit) return true;
        switch (key.key) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Return:
        case Qt::Key_Enter: endEdit(true); return true;
        case Qt::Key_Escape: endEdit(false); return true;
        default: break;
        }
        break;
    }
    case QEvent::FocusOut: {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // another window, a message box, a menu or a popup coming to the
        // front is no end of the edit
        if (reason == Qt::PopupFocusReason || reason == Qt::MenuBarFocusReason
            || reason == Qt::ActiveWindowFocusReason || !isVisible())
            break;
        endEdit(true);
        break;
    }
    default: break;
    }
    return QTableView::eventFilter(watched, event);
}

// ---- Mouse, keys, painting

void EditableList::mousePressEvent(QMouseEvent* event) {
    const QModelIndex index = indexAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && index.isValid() && hooks.cellClicked) {
        const QRect rect = visualRect(index);
        // The hook gets the position relative to the cell's top left corner. If it returns true,
        // the press neither selects the row nor opens an editor.
        if (hooks.cellClicked(index.row(), index.column(), event->position().toPoint() - rect.topLeft())) {
            event->accept();
            return;
        }
    }
    // The base class's handling can move the focus, which ends an open edit, and its hook may
    // reorder the rows. The ID finds the clicked row again afterwards.
    const std::int64_t id = index.isValid() ? rowId(index.row()) : 0;
    QTableView::mousePressEvent(event);
    if (event->button() != Qt::LeftButton || !index.isValid() || !listColumn(index.column()).clickEdits) return;
    const int row = rowOfId(id);
    if (row >= 0) editCell(row, index.column());
}

void EditableList::mouseDoubleClickEvent(QMouseEvent* event) {
    // Looked up before the base class handles the click, which could scroll the view. A double
    // click outside the cells is reported as -1, -1.
    const QModelIndex index = indexAt(event->position().toPoint());
    QTableView::mouseDoubleClickEvent(event);
    if (event->button() != Qt::LeftButton) return;
    if (hooks.doubleClicked) hooks.doubleClicked(index.isValid() ? index.row() : -1, index.isValid() ? index.column() : -1);
}

void EditableList::contextMenuEvent(QContextMenuEvent* event) {
    const QModelIndex index = indexAt(event->pos());
    if (!hooks.rightClicked) {
        QTableView::contextMenuEvent(event);
        return;
    }
    hooks.rightClicked(index.isValid() ? index.row() : -1, index.isValid() ? index.column() : -1, event->globalPos());
    event->accept();
}

void EditableList::paintEvent(QPaintEvent* event) {
    QTableView::paintEvent(event);
    // the tint goes on below the last row
    const int rows = rowCount();
    const int step = verticalHeader()->defaultSectionSize();
    // A step of 0 would keep the loop below from ending.
    if (step <= 0 || columnCount() == 0) return;
    // With 3 rows of 20 pixels, unscrolled in a viewport 100 high, y starts at 60: row 3 stays
    // plain and row 4 at 80 is tinted, continuing the alternation of the real rows.
    int y = rows > 0 ? rowViewportPosition(rows - 1) + rowHeight(rows - 1) : 0;
    if (y >= viewport()->height()) return;
    const int last = columnCount() - 1;
    const int left = columnViewportPosition(0);
    const int right = std::min(columnViewportPosition(last) + columnWidth(last), viewport()->width());
    QPainter painter(viewport());
    for (int r = rows; y < viewport()->height(); ++r, y += step) {
        if (r % 2 == 0) painter.fillRect(QRect(left, y, right - left, step), QColor(kRowTint));
    }
}

void EditableList::scrollContentsBy(int dx, int dy) {
    QTableView::scrollContentsBy(dx, dy);
    // The editor lies over its cell without belonging to the table's layout, so each change of
    // scroll position or geometry has to place it again.
    placeEditor();
}

void EditableList::updateGeometries() {
    QTableView::updateGeometries();
    placeEditor();
}

void EditableList::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    placeEditor();
}

void EditableList::changeEvent(QEvent* event) {
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        // The row height depends on the font: a font 16 pixels high gives rows of 20.
        updateRowHeight();
        if (editor_) editor_->setFont(font());
    }
}

void EditableList::updateRowHeight() { verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4); }

// ---- Horizontal scrolling

void EditableList::setHorizontalScrollPosition(int pixels) {
    // Brings the scroll bar's range up to date first; setValue() would otherwise clamp the
    // position to the range of the old columns.
    updateGeometries();
    horizontalScrollBar()->setValue(pixels);
}

int EditableList::horizontalScrollPosition() const { return horizontalScrollBar()->value(); }

// ---- Sorting

void EditableList::sortRows(int column, Qt::SortOrder order) {
    if (column < 0 || column >= columnCount()) return;
    endEdit(true);
    // Sorting resets the model, which clears the selection and renumbers the rows, so the selected
    // rows are remembered by ID and selected again below.
    std::unordered_set<std::int64_t> selected;
    for (int row : selectedRows()) selected.insert(rowId(row));
    model_->sortBy(column, order);
    sortedColumn_ = column;
    sortOrder_ = order;
    horizontalHeader()->setSortIndicatorShown(true);
    horizontalHeader()->setSortIndicator(column, order);
    for (int r = 0; r < rowCount() && !selected.empty(); ++r) {
        if (selected.count(rowId(r))) selectionModel()->select(model_->index(r, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    noteSelection();
}

void EditableList::onHeaderPressed(int column) {
    // A hook that returns true replaces the sorting for this click.
    if (hooks.headerPressed && hooks.headerPressed(column)) return;
    // A first click sorts ascending and a second on the same column descending; another column
    // starts ascending again. A sort made through sortRows() counts as the previous click.
    const Qt::SortOrder order = sortedColumn_ == column && sortOrder_ == Qt::AscendingOrder ? Qt::DescendingOrder
                                                                                             : Qt::AscendingOrder;
    sortRows(column, order);
}

}  // namespace platform
