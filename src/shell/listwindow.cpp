/*
 * Builds a list window from a frame and a table of control rows, and holds what its lists need to
 * edit, check, search and sort rows of a SQLite table. Events bound through the window run inside
 * handle(), which turns exceptions into message boxes. An edited cell goes through
 * checkedCellEdit(), which settles the text to store, and writeCell(), which updates the row.
 * TableCopy keeps a table in memory: load() fills it, reloadRow() brings in a single row, and
 * search() and rowsWhere() answer from the copy without asking the database. The copy's entries
 * must stay in the order of before(), because reloadRow() inserts by binary search.
 */
#include "shell/listwindow.h"

#include <QCloseEvent>
#include <QLayout>
#include <QRegularExpression>
#include <QStringMatcher>
#include <algorithm>
#include <array>
#include <cstring>
#include <stdexcept>

#include "core/likematch.h"
#include "platform/controlbuilder.h"
#include "platform/fehler.h"
#include "platform/ui.h"
#include "shell/globals.h"

namespace shell {

// ---- The window ------------------------------------------------------------------

ListWindow::ListWindow(const ListWindowFrame& frame, std::span<const platform::ControlRow> controls,
                       const MenuHandlers& menuHandlers) {
    // Qt deletes the window after an accepted close, so it has to be created with new, and a
    // pointer kept elsewhere goes stale then.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QString::fromUtf8(frame.objectName));
    setWindowTitle(QString::fromUtf8(frame.title));

    MenuHandlers handlers = menuHandlers;
    // A handler the caller supplies for this entry wins; the default merely closes the window,
    // which still goes through closeEvent().
    if (!handlers.contains(QStringLiteral("DateiSchliessen"))) {
        handlers.insert(QStringLiteral("DateiSchliessen"), [this](int) { return close(); });
    }
    installMenuBar(this, frame.menuBar, handlers);

    content_ = new QWidget(this);
    content_->setObjectName(QStringLiteral("Inhalt"));
    setCentralWidget(content_);
    // The baseline for followEdges(): every later shift is measured against this size, so it has
    // to be set before the event filter is installed.
    designedSize_ = QSize(frame.width, frame.height);

    events_ = new platform::EventBinding(this);
    const platform::BuiltControls built = platform::buildControls(controls, content_);
    controls_ = built.inOrder;
    byName_ = built.byName;
    platform::setUpTabOrder(controls, byName_);
    // controls and controls_ run in parallel, so index i names the same control in both. The
    // designed rectangle is kept because followEdges() computes from it and not from the current
    // geometry.
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const platform::ControlRow& row = controls[i];
        placements_.push_back({controls_[qsizetype(i)], QRect(row.left, row.top, row.width, row.height), row.flags});
    }

    // With CustomizeWindowHint the title bar gets just the parts listed here, so a fixed window
    // shows no maximize button.
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                            | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
    if (frame.resizable) flags |= Qt::WindowMaximizeButtonHint;
    setWindowFlags(flags);
    if (frame.resizable) {
        content_->setMinimumSize(64, 64);
        content_->resize(designedSize_);
        content_->installEventFilter(this);
        // The menu bar takes its height from the main window, so it is added on top: a frame 400
        // high with a menu bar of 22 gives a window 422 high, and the content keeps its 400.
        resize(frame.width, frame.height + menuWidget()->sizeHint().height());
    } else {
        content_->setFixedSize(designedSize_);
        // The layout holds the window at its size hint; activating it first makes sizeHint() in
        // the next step take in the content's fixed size and the menu bar.
        layout()->setSizeConstraint(QLayout::SetFixedSize);
        layout()->activate();
        setFixedSize(sizeHint());
    }
}

ListWindow::~ListWindow() = default;

// Gives null for a name that no control has.
QWidget* ListWindow::control(const QString& name) const { return byName_.value(name); }

platform::EditableList* ListWindow::list(const QString& name) const {
    // An empty name stands for the first list in control order, which suits windows with a single
    // list; null when there is none.
    if (!name.isEmpty()) return control<platform::EditableList>(name);
    for (QWidget* w : controls_) {
        if (auto* l = qobject_cast<platform::EditableList*>(w)) return l;
    }
    return nullptr;
}

void ListWindow::bind(const QString& controlName, platform::Event event, std::function<void()> handler) {
    // A handler without a result never consumes the event, hence the fixed false.
    events_->bind(control(controlName), event, [this, handler](const QString&) {
        handle(handler);
        return false;
    });
}

void ListWindow::bind(const QString& controlName, platform::Event event,
                      std::function<bool(const QString& key)> handler) {
    events_->bind(control(controlName), event, [this, handler](const QString& key) {
        // Stays false when the handler throws, since handle() swallows the exception; the event
        // then counts as not consumed.
        bool consumed = false;
        handle([&] { consumed = handler(key); });
        return consumed;
    });
}

void ListWindow::bindList(platform::EditableList* list, ListHandlers handlers) {
    // Just the hooks with a handler are set; an empty handler leaves the list's hook as it was.
    // Each handler is moved into its closure and runs inside handle(), so its errors end in a
    // message box and not in the list's code.
    if (handlers.cellAction) {
        list->hooks.editEnded = [this, h = std::move(handlers.cellAction)](const platform::EditEnd& e) { handle([&] { h(e); }); };
    }
    if (handlers.cellKeyDown) {
        list->hooks.cellKeyDown = [this, h = std::move(handlers.cellKeyDown)](const platform::CellKey& k) {
            bool used = false;
            handle([&] { used = h(k); });
            return used;
        };
    }
    if (handlers.change) list->hooks.selectionChanged = [this, h = std::move(handlers.change)] { handle(h); };
    if (handlers.doubleClick) list->hooks.doubleClicked = [this, h = std::move(handlers.doubleClick)](int, int) { handle(h); };
    if (handlers.headerPressed) {
        list->hooks.headerPressed = [this, h = std::move(handlers.headerPressed)](int column) {
            bool taken = false;
            handle([&] { taken = h(column); });
            return taken;
        };
    }
    if (handlers.contextualMenu)
        list->hooks.rightClicked = [this, h = std::move(handlers.contextualMenu)](int, int, QPoint) { handle(h); };
}

void ListWindow::adjustFonts(const FixedColours& fixed) { shell::adjustFonts(controls_, globals(), fixed); }

bool ListWindow::openDatabase(const QString& path) {
    db_.close();
    // The cache is keyed by table and column name alone, so it must not outlive the database it
    // was read from.
    integerColumns_.clear();
    try {
        db_ = db::Database::openExisting(path);
        return true;
    } catch (const db::Error& e) {
        // db_ stays closed after a failure, and checkedCellEdit() then passes texts through
        // unchecked.
        reportDatabaseError(e.message());
        return false;
    }
}

std::optional<QString> ListWindow::checkedCellEdit(platform::EditableList* list, const CellTable& table,
                                                  const platform::EditEnd& edit) {
    // Returns the text to store, or nothing when the edit was refused and the old text put back.
    // Without an open database, or for a list column with no table column behind it, the text
    // passes unchanged.
    if (!db_.isOpen() || edit.column < 0 || edit.column >= table.columns.size()) return edit.text;
    const QString& column = table.columns[edit.column];
    if (column.isEmpty()) return edit.text;
    const QString key = table.table + QLatin1Char('/') + column;
    auto known = integerColumns_.constFind(key);
    if (known == integerColumns_.constEnd()) {
        // SQLite's rule: a declared type containing "INT" holds integers
        db::Statement query = db_.prepare(
            QStringLiteral("SELECT type FROM pragma_table_info(?1) WHERE name = ?2 COLLATE NOCASE"));
        query.bindText(1, table.table).bindText(2, column);
        // A column the table does not have yields no row and counts as not integer, so its text is
        // not checked.
        const bool integer = query.step() && query.text(0).contains(QLatin1String("INT"), Qt::CaseInsensitive);
        // The answer is remembered, so the schema is asked once per column until openDatabase()
        // clears the cache.
        known = integerColumns_.insert(key, integer);
    }
    if (!*known) return edit.text;
    const std::optional<QString> stored = integerCellText(edit.text);
    if (!stored) {
        refuseCellEdit(list, edit, numberNotAWholeNumberText());
        return std::nullopt;
    }
    // The cell must show what gets stored: a typed "007" comes back as "7" and is corrected in the
    // list.
    if (*stored != edit.text) list->setCellOfId(edit.id, edit.column, *stored);
    return stored;
}

void ListWindow::refuseCellEdit(platform::EditableList* list, const platform::EditEnd& edit, const QString& message) {
    // The row is addressed by ID, not by position, and the old text is back in place before the
    // message box opens.
    list->setCellOfId(edit.id, edit.column, edit.previousText);
    platform::beep();
    platform::messageBox(this, message);
}

void ListWindow::reportDatabaseError(const QString& message) {
    // Set even when the message below is suppressed, so code inside an action can tell that
    // something failed. Within one outermost action only the first database error is shown;
    // outside of any action each one is.
    failedInAction_ = true;
    if (actionDepth_ > 0) {
        if (reportedInAction_) return;
        reportedInAction_ = true;
    }
    platform::messageBox(this, db::errorReportText(message));
}

void ListWindow::handle(const std::function<void()>& action) {
    // Only the outermost action resets the flags. If an action triggers another handler, depth
    // goes from 1 to 2 and the inner one shares the flags, so a chain of failures from one cause
    // gives one database message.
    if (actionDepth_ == 0) {
        reportedInAction_ = false;
        failedInAction_ = false;
    }
    ++actionDepth_;
    try {
        action();
    } catch (const db::Error& e) {
        reportDatabaseError(e.message());
    } catch (const std::exception& e) {
        platform::messageBox(this, platform::errorText(e));
    }
    // The depth drops only after the message box has returned, so handlers that run while it is
    // open count as nested. Using the members here works even if the action closed the window,
    // because Qt defers the delete-on-close to the event loop.
    --actionDepth_;
}

void ListWindow::closeEvent(QCloseEvent* event) {
    // an open cell edit is written before the window goes
    handle([this] {
        for (QWidget* w : controls_) {
            if (auto* l = qobject_cast<platform::EditableList*>(w)) l->commitEdit();
        }
    });
    // Set after the commits, so the handlers they trigger still see the window as not closing. A
    // failed write is reported by handle() and does not stop the close.
    closing_ = true;
    QMainWindow::closeEvent(event);
}

bool ListWindow::eventFilter(QObject* watched, QEvent* event) {
    // The event is only observed: passing it on to the base class leaves the content's own resize
    // handling intact.
    if (watched == content_ && event->type() == QEvent::Resize) followEdges();
    return QMainWindow::eventFilter(watched, event);
}

void ListWindow::followEdges() {
    using namespace platform::control_flag;
    // Working from the designed rectangles keeps repeated resizing from adding up errors. With a
    // designed width of 600 and a content now 650 wide, dx is 50: a StretchRight control of width
    // 200 becomes 250, a FollowRight control at 400 moves to 450. Widths and heights stop at 0
    // when the window shrinks.
    const int dx = content_->width() - designedSize_.width();
    const int dy = content_->height() - designedSize_.height();
    for (const Placement& p : placements_) {
        if (!p.widget) continue;
        QRect r = p.designed;
        if (p.flags & StretchRight) r.setWidth(std::max(r.width() + dx, 0));
        if (p.flags & FollowRight) r.moveLeft(r.left() + dx);
        if (p.flags & StretchDown) r.setHeight(std::max(r.height() + dy, 0));
        if (p.flags & FollowBottom) r.moveTop(r.top() + dy);
        p.widget->setGeometry(r);
    }
}

void showInFront(QWidget* window) {
    if (!window) return;
    // Showing a window that is already visible changes nothing, so raising and activating are
    // needed to bring it up and give it the keyboard.
    window->show();
    window->raise();
    window->activateWindow();
}

// ---- The cell write-back --------------------------------------------------------

QString cellUpdateSql(const CellTable& table, int column) {
    // SQLite cannot bind identifiers, so table and column names go into the statement's text; the
    // value and the ID stay parameters. Table T with column Name gives "UPDATE T SET Name = ?
    // WHERE ID = ?;".
    if (column < 0 || column >= table.columns.size())
        throw std::out_of_range("Die Spalte " + std::to_string(column) + " hat keine Tabellenspalte.");
    QString sql = QStringLiteral("UPDATE %1 SET %Spalte% = ? WHERE ID = ?;").arg(table.table);
    sql.replace(QLatin1String("%Spalte%"), table.columns[column]);
    return sql;
}

void writeCell(db::Database& db, const CellTable& table, int column, std::int64_t id, const QString& text) {
    db::Statement update = db.prepare(cellUpdateSql(table, column));
    // The value is bound as text whatever the column holds; SQLite's column affinity turns "7"
    // into the number 7 in an integer column. An ID that is not in the table updates nothing and
    // raises no error.
    update.bindText(1, text);
    update.bindInt(2, id);
    update.run();
}

// ---- Searching -------------------------------------------------------------------

QString likeSearchSql(const QString& table, const QStringList& columns, const QString& orderBy) {
    QStringList terms;
    // Every term uses the same numbered parameter, so one bound pattern serves all columns: "A
    // LIKE ?1 OR B LIKE ?1". At least one column is required, or the WHERE clause is left empty.
    for (const QString& c : columns) terms << c + QStringLiteral(" LIKE ?1");
    return QStringLiteral("SELECT * FROM %1 WHERE %2 ORDER BY %3").arg(table, terms.join(QStringLiteral(" OR ")), orderBy);
}

namespace {

// SQLite's BINARY order of texts: their UTF-8 bytes, that is their code
// points (UTF-16 units put surrogates after the rest of the basic plane).
int compareCodePoints(QStringView a, QStringView b) {
    const qsizetype n = std::min(a.size(), b.size());
    const QChar* pa = a.constData();
    const QChar* pb = b.constData();
    for (qsizetype i = 0; i < n; ++i) {
        char16_t x = pa[i].unicode();
        char16_t y = pb[i].unicode();
        if (x == y) continue;
        // Moves surrogates above the rest of the basic plane. U+FF5E against U+1F600 compares the
        // units FF5E and D83D, which is the wrong way round; shifted they are F75E and F83D, which
        // is code point order.
        const auto fix = [](char16_t u) -> int {
            if (u >= 0xD800) return u < 0xE000 ? u + 0x2000 : u - 0x800;
            return u;
        };
        return fix(x) < fix(y) ? -1 : 1;
    }
    // With a common beginning the shorter text comes first.
    return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

int findColumn(const db::Statement& query, const QString& name) {
    for (int i = 0; i < query.columnCount(); ++i) {
        if (query.columnName(i).compare(name, Qt::CaseInsensitive) == 0) return i;
    }
    // Thrown as a database error, so handle() reports a missing column like a failed statement.
    throw db::Error(QStringLiteral("no such column: %1").arg(name));
}

}  // namespace

TableCopy::TableCopy(Source source) : source_(std::move(source)) {
    // Is -1 when the order column is not among the copied columns, compared with case; the copy is
    // then ordered by ID alone.
    orderIndex_ = int(source_.columns.indexOf(source_.orderColumn));
}

bool TableCopy::before(const Entry& a, const Entry& b, int orderIndex) {
    // Follows SQLite's order of types: NULL, numbers, texts, blobs. Equal keys fall through to the
    // ID, which makes the order total as long as IDs are distinct.
    if (orderIndex >= 0) {
        if (a.sortClass != b.sortClass) return a.sortClass < b.sortClass;
        if (a.sortClass == 1 && a.sortNumber != b.sortNumber) return a.sortNumber < b.sortNumber;
        if (a.sortClass >= 2) {
            // UTF-16 order is code point order unless a unit from U+D800 up
            // takes part
            int c = a.orderText.compare(b.orderText, Qt::CaseSensitive);
            if (c != 0 && (a.highUnits || b.highUnits))
                c = compareCodePoints(a.row.cells[orderIndex], b.row.cells[orderIndex]);
            if (c != 0) return c < 0;
        }
    }
    return a.row.id < b.row.id;
}

void TableCopy::readRows(db::Statement& query, std::vector<Entry>& into) {
    const int idColumn = findColumn(query, QStringLiteral("ID"));
    // Positions of the copied columns in the query's result, looked up once and not per row.
    std::vector<int> source;
    for (const QString& name : source_.columns) source.push_back(findColumn(query, name));
    while (query.step()) {
        Entry e;
        e.row.id = query.int64(idColumn);
        e.row.cells.reserve(qsizetype(source.size()));
        for (std::size_t c = 0; c < source.size(); ++c) {
            const int s = source[c];
            if (query.isNull(s)) {
                // NULL and empty text both become an empty cell, so this bit alone tells them
                // apart. One bit per column in an unsigned value limits the copy to 32 columns.
                e.nulls |= 1u << c;
                e.row.cells.append(QString());
            } else {
                if (const db::Statement::Type t = query.type(s); t == db::Statement::Type::Integer || t == db::Statement::Type::Real)
                    e.numbers |= 1u << c;
                e.row.cells.append(query.text(s));
            }
        }
        if (orderIndex_ >= 0) {
            const int s = source[std::size_t(orderIndex_)];
            switch (query.type(s)) {
            case db::Statement::Type::Null: e.sortClass = 0; break;
            case db::Statement::Type::Integer:
            case db::Statement::Type::Real:
                e.sortClass = 1;
                e.sortNumber = query.real(s);
                break;
            case db::Statement::Type::Text:
            case db::Statement::Type::Blob:
                e.sortClass = query.type(s) == db::Statement::Type::Text ? 2 : 3;
                break;
            }
        }
        // Has to run before the entry is moved away, as it also sets textRow and highUnits, which
        // search() and before() rely on.
        appendSearchText(e);
        if (orderIndex_ >= 0) e.orderText = e.row.cells.at(orderIndex_);
        into.push_back(std::move(e));
    }
}

void TableCopy::appendSearchText(Entry& entry) {
    const qsizetype columns = source_.columns.size();
    // The cells "Ab" and "C" append "ab", a NUL, "c", a NUL, and cellEnd_ gets 2 and 4, the
    // positions of the NULs. Only A to Z are folded, one unit for one, as SQLite's LIKE does by
    // default.
    entry.textRow = textRows_++;
    for (qsizetype c = 0; c < columns; ++c) {
        // A missing cell still gets an end entry below: search() divides by the column count, so
        // each row must add exactly that many.
        if (c < entry.row.cells.size()) {
            const QString& cell = entry.row.cells[c];
            const qsizetype at = searchText_.size();
            // Resizing may move the buffer, so the write pointer is taken only afterwards.
            searchText_.resize(at + cell.size());
            char16_t* out = reinterpret_cast<char16_t*>(searchText_.data()) + at;
            char16_t highest = 0;
            for (QChar ch : cell) {
                const char16_t u = ch.unicode();
                highest = std::max(highest, u);
                *out++ = u >= u'A' && u <= u'Z' ? char16_t(u + (u'a' - u'A')) : u;
            }
            // the sort needs to know whether UTF-16 order may differ from code point order
            if (c == orderIndex_) entry.highUnits = highest >= 0xD800;
        }
        cellEnd_.push_back(std::uint32_t(searchText_.size()));
        // The separator keeps a match from running from one cell into the next.
        searchText_.append(QChar(u'\0'));
    }
}

void TableCopy::sortEntries() {
    const int order = orderIndex_;
    std::sort(entries_.begin(), entries_.end(), [order](const Entry& a, const Entry& b) { return before(a, b, order); });
}

void TableCopy::load(db::Database& db) {
    // Clearing first means that a load that throws leaves the copy without rows and not marked as
    // loaded.
    clear();
    // Read before the rows: a commit by another connection in between then shows up in
    // changedElsewhere(). Read afterwards, it would be taken as already included.
    dataVersion_ = db.scalar(QStringLiteral("PRAGMA data_version")).toLongLong();
    // SQLite sorts faster than the copy could; the copy only checks the
    // order it gets (a column of its own collation would give another).
    const QString select = orderIndex_ < 0 ? source_.select
                                           : QStringLiteral("SELECT * FROM (%1) ORDER BY %2, ID")
                                                 .arg(source_.select, source_.orderColumn);
    db::Statement query = db.prepare(select);
    std::vector<Entry> entries;
    readRows(query, entries);
    entries_ = std::move(entries);
    const int order = orderIndex_;
    if (!std::is_sorted(entries_.begin(), entries_.end(),
                        [order](const Entry& a, const Entry& b) { return before(a, b, order); }))
        sortEntries();
    loaded_ = true;
}

void TableCopy::clear() {
    // Entries and search text go together, since textRow in each entry indexes the text.
    entries_.clear();
    loaded_ = false;
    searchText_.clear();
    cellEnd_.clear();
    textRows_ = 0;
}

bool TableCopy::changedElsewhere(db::Database& db) const {
    if (!db.isOpen()) return false;
    // SQLite changes this number only for commits of other connections, and values compare only
    // within one connection, so db must be the one load() used. Own writes go unnoticed here and
    // need reloadRow().
    return db.scalar(QStringLiteral("PRAGMA data_version")).toLongLong() != dataVersion_;
}

void TableCopy::reloadRow(db::Database& db, std::int64_t id) {
    // Removing first and inserting what the query still finds covers all cases: a changed row
    // moves to its new place, a new one is added, a deleted one disappears. The old folded text
    // stays behind in searchText_, but no entry refers to it any more.
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.row.id == id; }),
                   entries_.end());
    db::Statement query = db.prepare(QStringLiteral("SELECT * FROM (%1) WHERE ID = ?").arg(source_.select));
    query.bindInt(1, id);
    std::vector<Entry> fresh;
    readRows(query, fresh);
    const int order = orderIndex_;
    for (Entry& e : fresh) {
        const auto at = std::lower_bound(entries_.begin(), entries_.end(), e,
                                         [order](const Entry& a, const Entry& b) { return before(a, b, order); });
        entries_.insert(at, std::move(e));
    }
}

bool TableCopy::contains(std::int64_t id) const {
    // A linear scan, because the entries are not sorted by ID in general.
    return std::any_of(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.row.id == id; });
}

std::vector<platform::ListRow> TableCopy::rows() const {
    std::vector<platform::ListRow> rows;
    rows.reserve(entries_.size());
    for (const Entry& e : entries_) rows.push_back(e.row);
    return rows;
}

std::vector<platform::ListRow> TableCopy::rowsInTableOrder() const {
    std::vector<platform::ListRow> rows = this->rows();
    std::sort(rows.begin(), rows.end(), [](const platform::ListRow& a, const platform::ListRow& b) { return a.id < b.id; });
    return rows;
}

std::vector<platform::ListRow> TableCopy::search(const QString& text, const std::vector<int>& columns) const {
    const core::LikePattern pattern = core::LikePattern::contains(text);
    std::vector<platform::ListRow> found;
    const QString* needle = pattern.plainFoldedText();
    // A needle with a NUL could match across the separators, and an empty one needs NULL told from
    // empty text, which the folded text cannot do. Both take the cell-by-cell way below.
    if (needle && !needle->isEmpty() && !needle->contains(QChar(u'\0'))) {
        // the common search: one pass over the folded cells, then the rows
        // hit in the copy's order
        const std::size_t width = std::size_t(source_.columns.size());
        std::vector<bool> searched(width, false);
        // Column numbers outside the copy are ignored.
        for (int c : columns)
            if (c >= 0 && std::size_t(c) < width) searched[std::size_t(c)] = true;
        std::vector<bool> hit(textRows_, false);
        const QStringMatcher matcher(*needle, Qt::CaseSensitive);
        qsizetype at = matcher.indexIn(searchText_, 0);
        while (at >= 0) {
            // The first end beyond the match is the cell it lies in: with ends 2 and 4, a match at
            // 3 gives cell 1. With two columns, cell 5 is row 2, column 1.
            const std::size_t cell =
                std::size_t(std::upper_bound(cellEnd_.begin(), cellEnd_.end(), std::uint32_t(at)) - cellEnd_.begin());
            const std::size_t row = cell / width;
            if (searched[cell % width]) {
                hit[row] = true;
                // One hit settles the row, so the scan resumes after the row's last separator; a
                // hit in a column not searched skips only that cell.
                at = matcher.indexIn(searchText_, qsizetype(cellEnd_[(row + 1) * width - 1]) + 1);  // the next row
            } else {
                at = matcher.indexIn(searchText_, qsizetype(cellEnd_[cell]) + 1);
            }
        }
        // Going through the entries restores their order and passes over folded text left behind
        // by reloadRow().
        for (const Entry& e : entries_)
            if (hit[e.textRow]) found.push_back(e.row);
        return found;
    }
    for (const Entry& e : entries_) {
        for (int c : columns) {
            // A NULL cell matches no pattern, not even one that matches empty text.
            if (c < 0 || c >= e.row.cells.size() || (e.nulls & (1u << c))) continue;
            if (pattern.matches(e.row.cells[c])) {
                found.push_back(e.row);
                break;
            }
        }
    }
    return found;
}

namespace {

// The characters from..from+length-1 (1-based) of a text, as substr() takes
// them: by code points, a pair of surrogates counting once.
QStringView substrOf(QStringView text, int from, int length) {
    // For "2024-03-05", from 6 and length 2 skip five characters and give "03". A start past the
    // end gives an empty view. The result points into the text passed in, which must outlive it.
    qsizetype start = 0;
    for (int skipped = 1; skipped < from && start < text.size(); ++skipped)
        start += QChar::isHighSurrogate(text[start].unicode()) && start + 1 < text.size() ? 2 : 1;
    qsizetype end = start;
    for (int taken = 0; taken < length && end < text.size(); ++taken)
        end += QChar::isHighSurrogate(text[end].unicode()) && end + 1 < text.size() ? 2 : 1;
    return text.mid(start, end - start);
}

// One key value as SQLite orders it.
struct KeyValue {
    int sortClass = 0;  // 0 NULL, 1 number, 2 text
    bool highUnits = false;  // a text with units from D800 on: UTF-16 order is not code-point order
    // A short text (up to four units, none from D800 on) as one number: its
    // units from the left, zero-padded, so that comparing the numbers and
    // then the lengths orders the texts (the substrings of a date).
    bool packed = false;
    std::uint64_t bits = 0;
    double number = 0;
    // A view into an entry's cell, valid only while the copy is left unchanged.
    QStringView text;
};

void noteText(KeyValue& v) {
    v.highUnits = std::any_of(v.text.begin(), v.text.end(), [](QChar c) { return c.unicode() >= 0xD800; });
    if (v.highUnits || v.text.size() > 4) return;
    v.packed = true;
    // "05" becomes 0x0030003500000000. Padding makes a text and the same text with trailing NULs
    // equal here, which is why the lengths are compared too. The value must come in with bits at
    // 0.
    for (qsizetype i = 0; i < 4; ++i) v.bits = (v.bits << 16) | (i < v.text.size() ? v.text[i].unicode() : 0u);
}

int compareKeys(const KeyValue& a, const KeyValue& b) {
    if (a.sortClass != b.sortClass) return a.sortClass < b.sortClass ? -1 : 1;
    if (a.sortClass == 1) return a.number < b.number ? -1 : a.number > b.number ? 1 : 0;
    if (a.sortClass != 2) return 0;
    // Packed values can only be compared with each other; as soon as one side is long, both are
    // compared as texts.
    if (a.packed && b.packed) {
        if (a.bits != b.bits) return a.bits < b.bits ? -1 : 1;
        return a.text.size() < b.text.size() ? -1 : a.text.size() > b.text.size() ? 1 : 0;
    }
    if (a.highUnits || b.highUnits) return compareCodePoints(a.text, b.text);
    return a.text.compare(b.text, Qt::CaseSensitive);
}

}  // namespace

namespace {

// The keys of every row as a few words that compare as the keys do, so that
// the sort moves compact values instead of chasing texts: (class, value)
// spread over two words per key, inverted for a descending key; the row's
// ID breaks ties. False when a key does not fit (a long text, more than
// four keys): the caller sorts the slow way.
template <class Kept>
bool sortByWords(const std::vector<KeyValue>& values, std::size_t k, const std::vector<TableCopy::OrderKey>& keys,
                 const std::vector<Kept>& kept, std::vector<std::size_t>& order) {
    constexpr std::size_t kMaxKeys = 4;
    if (k > kMaxKeys) return false;
    struct Row {
        std::array<std::uint64_t, 2 * kMaxKeys> words{};
        std::int64_t id;
        std::size_t index;
    };
    std::vector<Row> rows(kept.size());
    for (std::size_t r = 0; r < kept.size(); ++r) {
        Row& row = rows[r];
        row.id = kept[r]->row.id;
        row.index = r;
        for (std::size_t i = 0; i < k; ++i) {
            const KeyValue& v = values[r * k + i];
            std::uint64_t w0 = 0;
            std::uint64_t w1 = 0;
            if (v.sortClass == 1) {
                std::uint64_t bits = 0;
                std::memcpy(&bits, &v.number, sizeof bits);
                // Makes doubles compare as unsigned integers: negative ones are inverted, others
                // get the top bit. So -2 gives 3FFF..., -1 gives 400F... and 1 gives BFF0..., in
                // ascending order.
                bits = (bits >> 63) ? ~bits : bits | (std::uint64_t(1) << 63);
                // The class takes the top two bits, so the value moves down by two and its lowest
                // two bits go to the top of the second word. NULL leaves both words 0 and sorts
                // first.
                w0 = (std::uint64_t(1) << 62) | (bits >> 2);
                w1 = (bits & 3) << 62;
            } else if (v.sortClass == 2) {
                // One text that is not packed ends the attempt. order is written only after the
                // sort, so the caller still has its original sequence.
                if (!v.packed) return false;
                w0 = (std::uint64_t(2) << 62) | (v.bits >> 2);
                w1 = ((v.bits & 3) << 62) | std::uint64_t(v.text.size());
            } else if (v.sortClass != 0) {
                return false;
            }
            // Inverting both words reverses the whole key, class included, so NULL comes last in a
            // descending key. The ID stays ascending.
            if (keys[i].descending) {
                w0 = ~w0;
                w1 = ~w1;
            }
            row.words[2 * i] = w0;
            row.words[2 * i + 1] = w1;
        }
    }
    std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
        // Arrays compare word by word, so the first key decides before the second; words of unused
        // keys are 0 in every row.
        if (a.words != b.words) return a.words < b.words;
        return a.id < b.id;
    });
    for (std::size_t r = 0; r < rows.size(); ++r) order[r] = rows[r].index;
    return true;
}

}  // namespace

std::vector<platform::ListRow> TableCopy::rowsWhere(const Where& where, const std::vector<OrderKey>& keys) const {
    const bool like = !where.likeColumns.empty();
    const core::LikePattern pattern = core::LikePattern::contains(where.likeText);
    const std::size_t k = keys.size();
    std::vector<const Entry*> kept;
    std::vector<KeyValue> values;  // k per kept row
    for (const Entry& e : entries_) {
        const QStringList& cells = e.row.cells;
        // A column number outside the row counts as NULL too.
        const auto isNull = [&](int c) { return c < 0 || c >= cells.size() || (e.nulls & (1u << c)); };
        // NULL equals nothing, so a NULL cell is dropped even when the wanted text is empty. A
        // negative equalColumn switches the condition off; it and the LIKE condition must both
        // hold.
        if (where.equalColumn >= 0 && (isNull(where.equalColumn) || cells[where.equalColumn] != where.equalText))
            continue;
        if (like && std::none_of(where.likeColumns.begin(), where.likeColumns.end(),
                                 [&](int c) { return !isNull(c) && pattern.matches(cells[c]); }))
            continue;
        kept.push_back(&e);
        for (const OrderKey& key : keys) {
            KeyValue v;
            const int c = key.column;
            if (isNull(c)) {
                v.sortClass = 0;
            } else if (key.from > 0) {
                v.sortClass = 2;  // substr() of a value is a text
                v.text = substrOf(cells[c], key.from, key.length);
            } else if (e.numbers & (1u << c)) {
                v.sortClass = 1;
                v.number = cells[c].toDouble();
            } else {
                v.sortClass = 2;
                v.text = cells[c];
            }
            if (v.sortClass == 2) noteText(v);
            // Kept flat: key i of kept row r is at r * k + i, so with two keys the third row has
            // the values 4 and 5.
            values.push_back(v);
        }
    }
    std::vector<std::size_t> order(kept.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    // The fallback compares key by key with the same ID tie-break.
    if (!sortByWords(values, k, keys, kept, order)) {
        std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            for (std::size_t i = 0; i < k; ++i) {
                const int c = compareKeys(values[a * k + i], values[b * k + i]);
                if (c != 0) return keys[i].descending ? c > 0 : c < 0;
            }
            return kept[a]->row.id < kept[b]->row.id;
        });
    }
    std::vector<platform::ListRow> rows;
    rows.reserve(kept.size());
    for (std::size_t i : order) rows.push_back(kept[i]->row);
    return rows;
}

// ---- Number cells ------------------------------------------------------------------

namespace {

// Blanks at either end and "'" grouping dropped.
QString plainNumberText(const QString& typed) {
    QString text = typed.trimmed();
    text.remove(QLatin1Char('\''));
    return text;
}

}  // namespace

std::optional<QString> numberCellText(const QString& typed) {
    QString text = plainNumberText(typed);
    if (text.isEmpty()) return QString(QLatin1String(""));
    // A lone comma is a decimal comma: "12,5" becomes "12.5". In "1,234.5" the comma stays and the
    // pattern below refuses the text.
    if (text.count(QLatin1Char(',')) == 1 && !text.contains(QLatin1Char('.'))) text.replace(QLatin1Char(','), QLatin1Char('.'));
    // Accepts "5.", ".5" and "-3", but not "+3", "1e3" or a lone point.
    static const QRegularExpression number(QStringLiteral("^-?(\\d+(\\.\\d*)?|\\.\\d+)$"));
    if (!number.match(text).hasMatch()) return std::nullopt;
    return text;
}

std::optional<QString> wholeNumberCellText(const QString& typed) {
    const QString text = plainNumberText(typed);
    if (text.isEmpty()) return QString(QLatin1String(""));
    static const QRegularExpression whole(QStringLiteral("^-?\\d+$"));
    if (!whole.match(text).hasMatch()) return std::nullopt;
    // The digits stay as typed, without a range check: "1'000" gives "1000" and "007" stays "007".
    return text;
}

std::optional<QString> integerCellText(const QString& typed) {
    // Stricter than wholeNumberCellText(): grouping marks are not dropped, so "1'000" is refused.
    const QString text = typed.trimmed();
    if (text.isEmpty()) return QString(QLatin1String(""));
    static const QRegularExpression whole(QStringLiteral("^-?\\d+$"));
    if (!whole.match(text).hasMatch()) return std::nullopt;
    bool ok = false;
    const qlonglong value = text.toLongLong(&ok);
    // Digits alone are not enough: 9223372036854775808 is one beyond the 64-bit range and is
    // refused.
    if (!ok) return std::nullopt;
    // Converting back normalises the text, "007" to "7" and "-0" to "0".
    return QString::number(value);
}

QString priceNotANumberText() { return platform::fehler(QStringLiteral("Der Preis muss eine Zahl sein.")); }

QString countNotAWholeNumberText() { return platform::fehler(QStringLiteral("Die Anzahl muss eine ganze Zahl sein.")); }

// Shown by checkedCellEdit() when integerCellText() refuses the input.
QString numberNotAWholeNumberText() { return platform::fehler(QStringLiteral("Die Nummer muss eine ganze Zahl sein.")); }

}  // namespace shell
