// The shell that every list window (price list, stock list, customer file,
// customer articles, receipts, invoices, orders) is built on:
//
//   ListWindow          a QMainWindow with its menu bar, its controls built
//                       from one control table (platform::ControlRow, the
//                       lists as ControlKind::ListBox), one database
//                       connection, database messages at most once per
//                       user action, the cell write-back by ID, the font
//                       adjustment and the edges the controls follow when
//                       the window is resized;
//   instance<W>() ...   the one-instance accessor of a window class;
//   TableCopy           the window's copy of a table: loaded once, sorted as
//                       SQLite's ORDER BY sorts, searched as SQLite's LIKE
//                       matches, kept equal to the table after the window's
//                       own writes;
//   likeSearchSql()     the bound LIKE query of a search, for windows that
//                       query instead of filtering a copy;
//   numberCellText()    the number-cell check of the price and stock cells;
//   checkedCellEdit()   the check of a cell whose column is declared INTEGER.
//
// A window in short (catalogue/pricelistwindow.cpp is a complete one):
//
//   const shell::ListWindowFrame kFrame{"WindowLagerListe", "Lagerliste", 1150, 722, true,
//                                     shell::MenuBarKind::MinMenuBar};
//   const platform::ControlRow kControls[] = {   // creation order; anchors in the flags
//       {1, ControlKind::ListBox, "ListboxLagerListe", 0, 0, 1150, 664, "", 0,
//        TabStop | StretchRight | StretchDown},
//       {2, ControlKind::PushButton, "PushButtonDrucken", 20, 672, 80, 20, "Drucken", 4,
//        TabStop | FollowBottom}, ...};
//
//   class WindowLagerListe final : public shell::ListWindow {
//   public:
//       static WindowLagerListe* Instanz() { return shell::instance<WindowLagerListe>(); }
//       WindowLagerListe() : ListWindow(kFrame, kControls, {/* menu handlers by entry name */}),
//                            stock_({"SELECT * FROM Lagerliste", kColumnNames, "Artikel"}) {
//           list()->setColumns(kColumns);   // platform::ListColumn rows
//           list()->hooks.editEnded = [this](const platform::EditEnd& e) { handle([&] { written(e); }); };
//           bind("PushButtonDrucken", platform::Event::Action, [this] { print(); });
//           handle([this] {                 // the opening is one user action
//               if (openDatabase(shell::globals().PreislistePfad)) load();
//               adjustFonts();
//           });
//       }
//   };
//
// Every handler runs inside handle() (bind() does it; list
// hooks wrap themselves as above): a user action shows at most one
// "Datenbankfehler: " message, a db::Error thrown inside it becomes that
// message, any other exception " Fehler " with its text; nothing crosses
// the event loop. Throwing db::Error is the usual way to end an action on
// a failed statement.
//
// Cell edits: write the EditEnd's text to its id with writeCell() (a
// number cell checked with numberCellText() first), then let the copy read
// that row again (TableCopy::reloadRow), so that the copy stays equal to the
// table. Before a window refills its list from the copy it calls
// list()->commitEdit(), so that an open edit is written first.
#pragma once

#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "db/database.h"
#include "platform/controlrow.h"
#include "platform/editablelist.h"
#include "platform/eventbinding.h"
#include "shell/fontadjust.h"
#include "shell/menubars.h"

namespace shell {

struct CellTable;

// ---- The window ------------------------------------------------------------------

struct ListWindowFrame {
    const char* objectName;  // UTF-8: "WindowPreisListe"
    const char* title;       // "Preisliste"
    int width;               // content area, below the menu bar
    int height;
    bool resizable;  // false: fixed size, no maximise button
    MenuBarKind menuBar;
};

class ListWindow : public QMainWindow {
    Q_OBJECT

public:
    // Builds the menu bar (its "DateiSchliessen" closes the window unless
    // `menuHandlers` says otherwise), then the controls in table order with
    // their tab order. The window deletes itself when it closes.
    ListWindow(const ListWindowFrame& frame, std::span<const platform::ControlRow> controls,
               const MenuHandlers& menuHandlers);
    ~ListWindow() override;

    // ---- Controls
    QWidget* control(const QString& name) const;
    template <class T>
    T* control(const QString& name) const {
        return qobject_cast<T*>(control(name));
    }
    const QList<QWidget*>& controls() const { return controls_; }
    // The first list of the window (or the one of that name).
    platform::EditableList* list(const QString& name = {}) const;
    // The area below the menu bar that holds the controls.
    QWidget* content() const { return content_; }

    // Binds a handler to a control's event; it runs inside handle().
    void bind(const QString& controlName, platform::Event event, std::function<void()> handler);
    // The same for a handler that gets the key (KeyDown, KeyUp) and says
    // whether it used the event up: [this](const QString& key) { ...; return false; }
    void bind(const QString& controlName, platform::Event event, std::function<bool(const QString& key)> handler);
    platform::EventBinding& events() { return *events_; }

    // The events of a list bound to the window's handlers, each run as a
    // user action (handle()); a handler left unset binds nothing. A key or
    // heading the handler's action fails on is not used up.
    struct ListHandlers {
        std::function<void(const platform::EditEnd&)> cellAction = {};   // an edit ended
        std::function<bool(const platform::CellKey&)> cellKeyDown = {};  // true uses the key up
        std::function<void()> change = {};                               // the selection changed
        std::function<void()> doubleClick = {};
        std::function<bool(int column)> headerPressed = {};  // true: the window takes the press
        std::function<void()> contextualMenu = {};           // a right click
    };
    void bindList(platform::EditableList* list, ListHandlers handlers);

    // The font settings applied to the controls (lists: the fixed list font).
    void adjustFonts(const FixedColours& fixed = {});

    // ---- Database
    // Opens the existing file as the window's connection, in place of the
    // previous one. A missing or unreadable file reports "Datenbankfehler: "
    // + message and leaves the window without a connection: what needs one
    // then does nothing and says nothing more. Nothing is ever created.
    bool openDatabase(const QString& path);
    bool hasDatabase() const { return db_.isOpen(); }
    db::Database& database() { return db_; }

    // The text to write for an ended edit of a cell of the table. A column
    // that the table declares INTEGER takes an empty text or a whole number
    // only (integerCellText(), the cell then shows what is written); other
    // text gets the cell's text from before the edit back, a beep and
    // numberNotAWholeNumberText(), and the answer is std::nullopt: nothing is
    // to be written. Without a connection the text passes as typed. Throws
    // db::Error.
    std::optional<QString> checkedCellEdit(platform::EditableList* list, const CellTable& table,
                                           const platform::EditEnd& edit);
    // Refuses an ended edit: the cell gets its text from before the edit
    // back, then a beep and the message.
    void refuseCellEdit(platform::EditableList* list, const platform::EditEnd& edit, const QString& message);

    // Shows "Datenbankfehler: " + message, at most once in a user action.
    void reportDatabaseError(const QString& message);
    // Whether a database failure came up in the user action under way (or,
    // between actions, in the last one), shown or not; a window's DBError.
    bool databaseFailed() const { return failedInAction_; }

    // Runs a user action: one database message at most, errors caught and
    // shown (db::Error as a database message, others as " Fehler ").
    // Nested calls belong to the outer action.
    void handle(const std::function<void()>& action);

    // ---- Closing
    bool isClosing() const { return closing_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void followEdges();

    QWidget* content_ = nullptr;
    QList<QWidget*> controls_;
    QHash<QString, QWidget*> byName_;
    struct Placement {
        QPointer<QWidget> widget;
        QRect designed;
        std::uint32_t flags;
    };
    std::vector<Placement> placements_;
    QSize designedSize_;
    platform::EventBinding* events_ = nullptr;
    db::Database db_;
    QHash<QString, bool> integerColumns_;  // "table/column" -> declared INTEGER, for db_
    int actionDepth_ = 0;
    bool reportedInAction_ = false;
    bool failedInAction_ = false;
    bool closing_ = false;
};

// The open window of the class W (a ListWindow), or nullptr. A window that
// is closing counts as closed.
template <class W>
QPointer<W>& instanceSlot() {
    static QPointer<W> slot;
    return slot;
}

template <class W>
W* existing() {
    W* w = instanceSlot<W>();
    return w && !w->isClosing() ? w : nullptr;
}

// The open window of the class, or a new one (its constructor runs its
// opening steps). The caller shows it.
template <class W>
W* instance() {
    if (W* open = existing<W>()) return open;
    W* created = new W();
    instanceSlot<W>() = created;
    return created;
}

// Shows the window and brings it to the front.
void showInFront(QWidget* window);

// ---- The cell write-back --------------------------------------------------------

// The table of a window's cell edits: the table name as the window's
// statements spell it, and the column name of each list column.
struct CellTable {
    QString table;        // "Preisliste"
    QStringList columns;  // list column -> table column
};

// "UPDATE <table> SET %Spalte% = ? WHERE ID = ?;" with the column of the
// list column in place of "%Spalte%". Throws for a column not in the list.
QString cellUpdateSql(const CellTable& table, int column);

// Writes the text of a list cell to the row with that ID (text and ID
// bound). Throws db::Error.
void writeCell(db::Database& db, const CellTable& table, int column, std::int64_t id, const QString& text);

// ---- Searching -------------------------------------------------------------------

// "SELECT * FROM <table> WHERE <c1> LIKE ?1 OR <c2> LIKE ?1 ... ORDER BY
// <orderBy>", for a search with the pattern "%" + text + "%" bound as ?1.
// Table, columns and order are the window's fixed names, never typed text.
QString likeSearchSql(const QString& table, const QStringList& columns, const QString& orderBy);

// A window's copy of a table. Its rows are kept in the order of
// "ORDER BY <orderColumn>" (SQLite's BINARY order: NULL first, numbers, then
// texts by their UTF-8 bytes; rows of equal value in the table's stored
// order, which is ID order), so that searching the copy lists exactly the
// rows, in the order, of the bound LIKE query on the table.
class TableCopy {
public:
    struct Source {
        QString select;       // "SELECT * FROM PreisListe": every row, no order
        QStringList columns;  // result columns in list order
        QString orderColumn;  // "Artikel"
    };

    explicit TableCopy(Source source);

    // Reads every row (throws db::Error) and notes the database's
    // data_version, to see later changes by other connections.
    void load(db::Database& db);
    void clear();
    bool isLoaded() const { return loaded_; }
    // True when another connection has changed the database since the load.
    bool changedElsewhere(db::Database& db) const;
    // Reads the row with that ID again (after the window wrote it; gone
    // from the table: gone from the copy). Throws db::Error.
    void reloadRow(db::Database& db, std::int64_t id);

    std::size_t size() const { return entries_.size(); }
    bool contains(std::int64_t id) const;
    // The rows in the order of "ORDER BY <orderColumn>".
    std::vector<platform::ListRow> rows() const;
    // The rows in the table's stored order (a query without ORDER BY).
    std::vector<platform::ListRow> rowsInTableOrder() const;
    // The rows in which one of the columns (list column numbers) matches
    // "%" + text + "%" by SQLite's LIKE; NULL matches nothing.
    std::vector<platform::ListRow> search(const QString& text, const std::vector<int>& columns) const;

    // A WHERE of the copy: "<equalColumn> = ?" (NULL is equal to nothing)
    // and "<c1> LIKE ? OR <c2> LIKE ? ..." with "%" + text + "%", each part
    // only when set.
    struct Where {
        int equalColumn = -1;  // list column; -1: no equality
        QString equalText;
        std::vector<int> likeColumns;  // empty: no LIKE
        QString likeText;
    };
    // One key of an ORDER BY: a column (list column number), or
    // substr(column, from, length) of it, ascending or descending.
    struct OrderKey {
        int column = 0;
        int from = 0;     // 1-based, as substr() counts; 0: the whole value
        int length = 0;
        bool descending = false;
    };
    // The rows the query "... WHERE <where> ORDER BY <keys>" gives, in its
    // order: NULL before numbers, numbers before texts, texts by their code
    // points, substr() counting characters; rows of equal keys in ID order.
    std::vector<platform::ListRow> rowsWhere(const Where& where, const std::vector<OrderKey>& keys) const;

private:
    struct Entry {
        platform::ListRow row;
        std::uint32_t nulls = 0;    // bit c: column c is NULL
        std::uint32_t numbers = 0;  // bit c: column c holds a number
        int sortClass = 0;        // 0 NULL, 1 number, 2 text, 3 blob
        double sortNumber = 0;
        bool highUnits = false;  // the order text holds a unit from U+D800 up
        QStringView orderText;   // the order cell's text (its data lives in row.cells)
        std::uint32_t textRow = 0;  // its cells' place in searchText_
    };
    void readRows(db::Statement& query, std::vector<Entry>& into);
    void appendSearchText(Entry& entry);
    void sortEntries();
    static bool before(const Entry& a, const Entry& b, int orderIndex);

    Source source_;
    int orderIndex_ = -1;
    std::vector<Entry> entries_;
    bool loaded_ = false;
    std::int64_t dataVersion_ = 0;
    // Every cell in the order the rows were read, folded as LIKE compares
    // letters and each ended by a NUL, so that a search runs over one block
    // of memory. A row read again is appended; its old cells stay unused.
    QString searchText_;
    std::vector<std::uint32_t> cellEnd_;  // end of each cell in searchText_, text rows × columns
    std::uint32_t textRows_ = 0;
};

// ---- Number cells ------------------------------------------------------------------

// The text a price cell stores for a typed text: blanks at either end and
// "'" grouping dropped, one decimal comma read as a point ("12,50" ->
// "12.50"), a blank text -> "". std::nullopt when the rest is no number
// (optional "-", digits, optional "." and digits).
std::optional<QString> numberCellText(const QString& typed);
// The same for a whole number (the stock count): optional "-" and digits.
std::optional<QString> wholeNumberCellText(const QString& typed);
// The text a cell of an integer column (Auftragsnr, Moebelnr, Quittungsnr,
// Rechnungsnr) stores: blanks at either end dropped, then "" or a whole
// number (optional "-" and digits) that fits 64 bits, written without
// leading zeros (" 007 " -> "7"). std::nullopt for other text ("abc", "1.5",
// "20'001", "1e3").
std::optional<QString> integerCellText(const QString& typed);

// " Fehler " / " Der Preis muss eine Zahl sein. "
QString priceNotANumberText();
// " Fehler " / " Die Anzahl muss eine ganze Zahl sein. "
QString countNotAWholeNumberText();
// " Fehler " / " Die Nummer muss eine ganze Zahl sein. "
QString numberNotAWholeNumberText();

}  // namespace shell
