/*
 * Runs the list windows for receipts and invoices from one class, with a DocumentListKind
 * supplying the table, controls and columns in which they differ. Opening connects to the database
 * and fills the list from a copy of the table held in memory. The search field, the date heading
 * and the status box each store a new ListStatement, and LadeDatenbank() applies it to the copy.
 * Writes go to the database first and then refresh the affected rows of the copy, which is read in
 * full again when the table was changed elsewhere.
 */
#include "business/documentlists.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <vector>

#include "business/documentname.h"
#include "business/listmenus.h"
#include "calculator/calculatorwindow.h"
#include "core/fieldrules.h"
#include "core/textselection.h"
#include "platform/controltext.h"
#include "platform/fehler.h"
#include "platform/ui.h"
#include "platform/waitcursor.h"
#include "shell/globals.h"

namespace business {

using platform::ControlKind;
using namespace platform::control_flag;

// ---- The two kinds ---------------------------------------------------------------

struct DocumentListKind {
    shell::ListWindowFrame frame;
    const char* listName;      // "ListboxQuittungen"
    QString table;             // "Quittungen"
    QString numberColumn;      // "Quittungsnr"
    bool withStatus;           // the invoice list
    QString otherListItem;     // the menu entry of the other list, which this window serves
    QString ownListItem;       // its own entry, which does nothing here
    std::vector<platform::ControlRow> controls;
    std::vector<platform::ListColumn> columns;

    // The order is that of the list columns and of kDatum, kKundenname, kNummer and kStatus.
    // Status stands last, so the first three numbers hold for both kinds.
    QStringList tableColumns() const {
        QStringList c{QStringLiteral("Datum"), QStringLiteral("Kundenname"), numberColumn};
        if (withStatus) c << QStringLiteral("Status");
        return c;
    }
};

namespace {

// List columns of the copy and the cells.
constexpr int kDatum = 0;
constexpr int kKundenname = 1;
constexpr int kNummer = 2;
constexpr int kStatus = 3;

const DocumentListKind kReceipts{
    {"Quittungen", "Quittungen", 1200, 716, true, shell::MenuBarKind::MainMenuBar},
    "ListboxQuittungen",
    QStringLiteral("Quittungen"),
    QStringLiteral("Quittungsnr"),
    false,
    QStringLiteral("DateiRechnungen"),
    QStringLiteral("DateiQuittungen"),
    {
        {1, ControlKind::ListBox, "ListboxQuittungen", 0, 0, 1200, 671, "", 0, TabStop | StretchRight | StretchDown},
        {2, ControlKind::PushButton, "PushButtonHinzufügen", 20, 683, 80, 20, "Hinzufügen", 3, TabStop | FollowBottom},
        {3, ControlKind::PushButton, "PushButtonLöschen", 214, 684, 80, 19, "Löschen", 4,
         TabStop | Disabled | FollowBottom},
        {4, ControlKind::PushButton, "PushButtonBearbeiten", 119, 683, 83, 20, "Bearbeiten", 5,
         TabStop | Disabled | FollowBottom},
        {5, ControlKind::TextField, "TextFieldSuchen", 306, 682, 121, 22, "", 0, TabStop | FollowBottom},
        // a work field below the visible area
        {6, ControlKind::TextField, "TextFieldKunde", 728, 739, 80, 22, "", 7, TabStop | FollowRight | FollowBottom},
    },
    {
        {QStringLiteral("Datum"), 90, true},
        {QStringLiteral("Kundenname"), 400, true},
        {QStringLiteral("Quittungsnr"), 100, true, platform::CellAlign::Right},
    },
};

// The heading "Rechnungsnr." has a full stop that the table column lacks. Cell edits find their
// column by position through tableColumns(), not by heading.
const DocumentListKind kInvoices{
    {"Rechnungen", "Rechnungen", 1200, 716, true, shell::MenuBarKind::MainMenuBar},
    "ListboxRechnungen",
    QStringLiteral("Rechnungen"),
    QStringLiteral("Rechnungsnr"),
    true,
    QStringLiteral("DateiQuittungen"),
    QStringLiteral("DateiRechnungen"),
    {
        {1, ControlKind::ListBox, "ListboxRechnungen", 0, 0, 1200, 669, "", 2, TabStop | StretchRight | StretchDown},
        {2, ControlKind::PushButton, "PushButtonHinzufügen", 20, 681, 80, 20, "Hinzufügen", 3, TabStop | FollowBottom},
        {3, ControlKind::PushButton, "PushButtonLöschen", 207, 683, 80, 19, "Löschen", 4,
         TabStop | Disabled | FollowBottom},
        {4, ControlKind::PushButton, "PushButtonBearbeiten", 112, 682, 83, 20, "Bearbeiten", 5,
         TabStop | Disabled | FollowBottom},
        {5, ControlKind::TextField, "TextFieldSuchen", 475, 681, 121, 22, "", 0, TabStop | FollowBottom},
        {6, ControlKind::ComboBox, "ComboBox1", 299, 682, 164, 20, "offen\nbezahlt", 1, TabStop | FollowBottom},
        {7, ControlKind::TextField, "TextFieldKunde", 796, 739, 80, 22, "", 8, TabStop | FollowRight | FollowBottom},
    },
    {
        {QStringLiteral("Datum"), 90, true},
        {QStringLiteral("Kundenname"), 400, true},
        {QStringLiteral("Rechnungsnr."), 100, true, platform::CellAlign::Right},
        {QStringLiteral("Status"), 80, true, platform::CellAlign::Right},
    },
};

// Sorting "dd.MM.yyyy" as plain text would put 31.01.2025 after 01.02.2025, so the parts are
// compared as year, month and day. "05.03.2025" gives "2025", "03" and "05"; the cuts rely on
// two-digit days and months. Keep this equal to the "order by" of listStatementSql().
std::vector<shell::TableCopy::OrderKey> dateOrder(bool descending) {
    // year, month and day of "dd.MM.yyyy", then the number
    return {{kDatum, 7, 4, descending}, {kDatum, 4, 2, descending}, {kDatum, 1, 2, descending}, {kNummer, 0, 0, descending}};
}

shell::MenuHandlers menuHandlersOf(const DocumentListKind& kind) {
    shell::MenuHandlers handlers = listWindowMenuHandlers();
    // its own entry does nothing here
    handlers.insert(kind.ownListItem, [](int) { return true; });
    return handlers;
}

}  // namespace

const DocumentListKind& receiptListKind() { return kReceipts; }
const DocumentListKind& invoiceListKind() { return kInvoices; }

// Gives the selection as SQL, with its values in listStatementValues(). LadeDatenbank() does not
// run this text; it builds the same conditions for the copy, so a change here belongs there too.
QString listStatementSql(const DocumentListKind& kind, const ListStatement& s) {
    QString sql = kind.withStatus ? QStringLiteral("select status as status1, * from ") + kind.table
                                  : QStringLiteral("select * from ") + kind.table;
    const QString like = QStringLiteral("%1 LIKE ?%2");
    if (s.search) {
        // The status, when there is one, takes ?1 and moves the search text to ?2; otherwise the
        // search text is ?1.
        const QString p = QString::number(s.status ? 2 : 1);
        QStringList terms;
        for (const QString& column : {QStringLiteral("Kundenname"), kind.numberColumn, QStringLiteral("Datum")}) {
            QString term = like.arg(column, p);
            // AND binds more tightly than OR, so the status is repeated in each term. Written once
            // in front, it would restrict the Kundenname term alone.
            if (s.status) term = QStringLiteral("Status = ?1 AND ") + term;
            terms << term;
        }
        sql += QStringLiteral(" Where ") + terms.join(QStringLiteral(" OR "));
    } else if (s.status) {
        sql += QStringLiteral(" Where Status = ?1");
    }
    const QString d = s.descending ? QStringLiteral("desc") : QStringLiteral("asc");
    // One direction serves all four keys, the number included, so documents of the same day turn
    // round together with the dates.
    sql += QStringLiteral(" order by substr(Datum,7,4) %1, substr(Datum,4,2) %1, substr(Datum,1,2) %1, %2 %1")
               .arg(d, kind.numberColumn);
    return sql;
}

QVariantList listStatementValues(const ListStatement& s) {
    QVariantList values;
    // Status before search, matching the parameter numbers in listStatementSql(). The search text
    // "12" becomes "%12%" and is found anywhere in a field; a "%" or "_" typed by the user works
    // as a wildcard.
    if (s.status) values << *s.status;
    if (s.search) values << QStringLiteral("%") + *s.search + QStringLiteral("%");
    return values;
}

// ---- The window -------------------------------------------------------------------

DocumentList::DocumentList(const DocumentListKind& kind)
    : ListWindow(kind.frame, kind.controls, menuHandlersOf(kind)),
      kind_(kind),
      copy_({QStringLiteral("SELECT * FROM ") + kind.table, kind.tableColumns(), QString()}) {
    platform::EditableList* list = listbox();
    list->setColumns(kind.columns);
    list->setShowGrid(true);
    searchField()->setPlaceholderText(QStringLiteral(" "));

    bindList(list, {.cellAction = [this](const platform::EditEnd& e) { Listbox_CellAction(e); },
                    .cellKeyDown = [this](const platform::CellKey& k) { return Listbox_CellKeyDown(k); },
                    .change = [this] { Listbox_Change(); },
                    .doubleClick = [this] { Listbox_DoubleClick(); },
                    .headerPressed = [this](int column) { return Listbox_HeaderPressed(column); }});

    using platform::Event;
    bind(QStringLiteral("PushButtonHinzufügen"), Event::Action, std::function<void()>([this] { PushButtonHinzufügen_Action(); }));
    bind(QStringLiteral("PushButtonLöschen"), Event::Action, std::function<void()>([this] { PushButtonLöschen_Action(); }));
    bind(QStringLiteral("PushButtonBearbeiten"), Event::Action, std::function<void()>([this] { PushButtonBearbeiten_Action(); }));
    // The key itself is ignored, because the handler reads the whole text of the field.
    bind(QStringLiteral("TextFieldSuchen"), Event::KeyUp, std::function<bool(const QString&)>([this](const QString&) {
             TextFieldSuchen_KeyUp();
             return false;
         }));
    if (QComboBox* status = statusBox()) {
        // Starting from the text the box shows means that merely passing through the box does not
        // count as a change in ComboBox1_LostFocus().
        appliedStatus_ = status->currentText();
        bind(QStringLiteral("ComboBox1"), Event::Change, std::function<void()>([this] { ComboBox1_Change(); }));
        // Return commits a typed status, the empty one too
        bind(QStringLiteral("ComboBox1"), Event::KeyDown, std::function<bool(const QString&)>([this](const QString& key) {
                 if (key == core::key::Return) ComboBox1_Change();
                 return false;
             }));
        bind(QStringLiteral("ComboBox1"), Event::LostFocus, std::function<void()>([this] { ComboBox1_LostFocus(); }));
    }

    // Comes last because it fills the list, which needs its columns by then.
    handle([this] { Event_Open(); });
}

DocumentList::~DocumentList() = default;

platform::EditableList* DocumentList::listbox() const { return list(QString::fromUtf8(kind_.listName)); }
QLineEdit* DocumentList::searchField() const { return control<QLineEdit>(QStringLiteral("TextFieldSuchen")); }
QComboBox* DocumentList::statusBox() const {
    // The receipt list has no status box. Its nullptr is what the callers test, and it leaves the
    // status of their statements unset.
    return kind_.withStatus ? control<QComboBox>(QStringLiteral("ComboBox1")) : nullptr;
}

void DocumentList::Event_Open() {
    // The wait cursor lasts until the end of this method, and so covers the reading of the table.
    const platform::WaitCursor wait;
    ÖffneDatenbank();
    adjustFonts();
}

ListStatement DocumentList::currentStatement() const {
    // Until a handler has stored a statement, the text of the status box decides. After that the
    // stored one holds, whatever the box shows in the meantime.
    if (statement_) return *statement_;
    ListStatement s;
    if (QComboBox* status = statusBox()) s.status = status->currentText();
    return s;
}

void DocumentList::ÖffneDatenbank() {
    handle([this] {
        // An open cell edit is ended while the old connection still stands. The copy is dropped
        // next, since it belongs to that connection and must not answer for the new one.
        listbox()->commitEdit();
        copy_.clear();
        openDatabase(shell::globals().KundenDatenbankPfad);
        LadeDatenbank();
    });
}

bool DocumentList::freshCopy() {
    if (!hasDatabase()) return false;
    // Searching at each key press stays cheap because a loaded copy is used again. It is read anew
    // when it is not loaded or when the table was changed elsewhere; this window's own writes
    // reach it through reloadRow().
    if (copy_.isLoaded() && !copy_.changedElsewhere(database())) return true;
    copy_.clear();
    copy_.load(database());
    return true;
}

void DocumentList::LadeDatenbank() {
    handle([this] {
        platform::EditableList* list = listbox();
        list->commitEdit();
        // The rows go before the copy is checked, so a window without a database shows an empty
        // list and not the old rows. The edit is ended first because its row is about to vanish.
        list->removeAllRows();
        if (!freshCopy()) return;
        const ListStatement s = currentStatement();
        shell::TableCopy::Where where;
        // The copy of the receipts has no column kStatus, hence the second test.
        if (s.status && kind_.withStatus) {
            where.equalColumn = kStatus;
            where.equalText = *s.status;
        }
        // An empty search text is still a search: as "%%" it matches every field that is not null.
        if (s.search) {
            where.likeColumns = {kKundenname, kNummer, kDatum};
            where.likeText = *s.search;
        }
        list->setRows(copy_.rowsWhere(where, dateOrder(s.descending)));
    });
}

// ---- The list

void DocumentList::Listbox_CellAction(const platform::EditEnd& edit) {
    if (!hasDatabase()) return;
    const shell::CellTable cells{kind_.table, kind_.tableColumns()};
    // No text means that there is nothing to write, and the table stays as it is.
    const std::optional<QString> text = checkedCellEdit(listbox(), cells, edit);
    if (!text) return;
    shell::writeCell(database(), cells, edit.column, edit.id, *text);
    // Without this, the next fill from the copy could bring the old text back. The list itself is
    // not filled again here, so a row whose date was changed keeps its place until the next load.
    copy_.reloadRow(database(), edit.id);
}

bool DocumentList::Listbox_CellKeyDown(const platform::CellKey& key) {
    // Tab stays within the row: with three columns, column 2 leads to (2 + 1) % 3 = 0.
    if (key.key != Qt::Key_Tab) return false;
    // the next cell of the row, after the last the first
    listbox()->editCell(key.row, (key.column + 1) % listbox()->columnCount());
    return false;
}

void DocumentList::Listbox_Change() {
    const bool selected = listbox()->selectedRow() > -1;
    control(QStringLiteral("PushButtonBearbeiten"))->setEnabled(selected);
    control(QStringLiteral("PushButtonLöschen"))->setEnabled(selected);
}

void DocumentList::Listbox_DoubleClick() {
    platform::EditableList* list = listbox();
    const int row = list->selectedRow();
    if (row < 0 || !hasDatabase()) return;
    // The entry is read from the table and not from the list, so one deleted elsewhere in the
    // meantime is noticed below.
    db::Statement query = database().prepare(QStringLiteral("SELECT * FROM %1 WHERE ID = ?").arg(kind_.table));
    query.bindInt(1, list->rowId(row));
    if (!query.step()) {
        platform::messageBox(this, platform::fehler(QStringLiteral("Der Eintrag ist nicht mehr vorhanden.")));
        return;
    }
    QString datum;
    QString number;
    QString name;
    for (int c = 0; c < query.columnCount(); ++c) {
        const QString column = query.columnName(c);
        // Columns are found by name because SELECT * leaves their order to the table. Upper and
        // lower case count as equal, as they do for column names in SQLite; a column that is not
        // found leaves its text empty.
        if (column.compare(QLatin1String("Datum"), Qt::CaseInsensitive) == 0) datum = query.text(c);
        else if (column.compare(kind_.numberColumn, Qt::CaseInsensitive) == 0) number = query.text(c);
        else if (column.compare(QLatin1String("Kundenname"), Qt::CaseInsensitive) == 0) name = query.text(c);
    }
    // the work field keeps the customer line
    QLineEdit* kunde = control<QLineEdit>(QStringLiteral("TextFieldKunde"));
    platform::setFieldText(*kunde, core::firstLine(name));
    // The date becomes part of the document's path. Only that of an invoice goes through
    // DatumErgänzen(); a receipt's is used as stored.
    const QString date = kind_.withStatus ? DatumErgänzen(datum) : datum;
    const QString& folder = shell::globals().DokumentePfad;
    openDocumentPdf(this, documentPath(folder, kArtikelVon, kunde->text(), date, number), folder);
}

bool DocumentList::Listbox_HeaderPressed(int column) {
    if (listbox()->heading(column) != QLatin1String("Datum")) return false;
    // Each press turns the direction round, and 1 stands for descending. The new statement carries
    // the status but no search text, so the list shows all entries of that status again.
    dateDirection_ = dateDirection_ == 1 ? -1 : 1;
    ListStatement s;
    s.descending = dateDirection_ == 1;
    if (QComboBox* status = statusBox()) s.status = status->currentText();
    statement_ = s;
    ÖffneDatenbank();
    return true;
}

// ---- The buttons

void DocumentList::PushButtonHinzufügen_Action() {
    const calc::CalculatorWindow* ist = calc::CalculatorWindow::existing(calc::Role::Ist);
    // Nothing is added while the "Ist" window is open with a customer name in it; a blank entry is
    // made only without one.
    if (ist && !ist->customerName().isEmpty()) return;
    if (!hasDatabase()) return;
    const QString sql = kind_.withStatus
                            ? QStringLiteral("INSERT INTO Rechnungen (Kundenname, ArtikelID, Status) VALUES (?, ?, ?)")
                            : QStringLiteral("INSERT INTO Quittungen (Kundenname, ArtikelID) VALUES (?, ?)");
    db::Statement insert = database().prepare(sql);
    insert.bindText(1, QStringLiteral("Neuer Kunde"));
    insert.bindInt(2, 0);  // no article
    if (kind_.withStatus) insert.bindText(3, QStringLiteral("offen"));
    insert.run();
    const std::int64_t id = database().lastInsertRowId();
    // A copy that is not loaded needs no single row: LadeDatenbank() reads the whole table, with
    // the new entry in it.
    if (copy_.isLoaded()) copy_.reloadRow(database(), id);
    LadeDatenbank();
    platform::EditableList* list = listbox();
    // The current statement may hide the new entry. With the status "bezahlt" chosen, an entry
    // inserted as "offen" is not listed, rowOfId() gives no row and no cell is opened for editing.
    const int row = list->rowOfId(id);
    if (row < 0) return;
    list->setFocus(Qt::OtherFocusReason);
    list->editCell(row, kDatum);
}

void DocumentList::PushButtonLöschen_Action() {
    // The question comes before the checks, so it appears even when no row is selected. The
    // selection is read after the answer.
    const bool confirmed = platform::confirmDelete(this);
    platform::EditableList* list = listbox();
    if (list->selectedRow() < 0 || !confirmed || !hasDatabase()) return;
    std::vector<std::int64_t> ids;
    // IDs are collected because row numbers lose their meaning once the list is filled again.
    for (int row : list->selectedRows()) ids.push_back(list->rowId(row));
    QStringList marks;
    for (std::size_t i = 0; i < ids.size(); ++i) marks << QStringLiteral("?");
    try {
        // One statement removes all the rows, so either all of them go or, on an error, none.
        // Three IDs give "IN (?,?,?)", bound from 1 while the vector counts from 0.
        db::Statement remove =
            database().prepare(QStringLiteral("DELETE FROM %1 WHERE ID IN (%2)").arg(kind_.table, marks.join(QLatin1Char(','))));
        for (std::size_t i = 0; i < ids.size(); ++i) remove.bindInt(int(i) + 1, ids[i]);
        remove.run();
        for (std::int64_t id : ids) copy_.reloadRow(database(), id);
    } catch (const db::Error& e) {
        reportDatabaseError(e.message());
        copy_.clear();  // read again: the list shows what is left
    }
    LadeDatenbank();
}

void DocumentList::PushButtonBearbeiten_Action() {
    platform::EditableList* list = listbox();
    if (list->selectedRow() >= 0) list->editCell(list->selectedRow(), kDatum);
}

void DocumentList::TextFieldSuchen_KeyUp() {
    ListStatement s;
    s.search = searchField()->text();
    if (QComboBox* status = statusBox()) s.status = status->currentText();
    // A new statement replaces the old one completely, so a direction chosen by the date heading
    // does not carry over into the search.
    statement_ = s;
    LadeDatenbank();
}

// ---- The status box

void DocumentList::applyStatusText(const QString& text) {
    // Stored before the text is judged, so a partial word counts as seen too: after "off" the list
    // stays as it is, and leaving the box does not try it again.
    appliedStatus_ = text;
    ListStatement s;
    // "OFFEN" is turned into "offen", the spelling used when entries are inserted, because the
    // status is compared for equality. An empty text sets no status and lists all entries.
    if (text.compare(QLatin1String("offen"), Qt::CaseInsensitive) == 0) s.status = QStringLiteral("offen");
    else if (text.compare(QLatin1String("bezahlt"), Qt::CaseInsensitive) == 0) s.status = QStringLiteral("bezahlt");
    else if (!text.isEmpty()) return;  // a part of a word: nothing changes
    statement_ = s;
    // Setting the text is not a key press, so TextFieldSuchen_KeyUp() does not run and the list is
    // filled just once, below.
    searchField()->setText(QString());
    LadeDatenbank();
}

void DocumentList::ComboBox1_Change() {
    if (QComboBox* status = statusBox()) applyStatusText(status->currentText());
}

void DocumentList::ComboBox1_LostFocus() {
    QComboBox* status = statusBox();
    if (!status) return;
    // a typed status counts once the box is left
    if (status->currentText() != appliedStatus_) applyStatusText(status->currentText());
    // Leaving the box puts the focus into the search field, whichever control was meant to receive
    // it.
    searchField()->setFocus(Qt::TabFocusReason);
}

// ---- The accessors

namespace {

template <class W>
W* loadedWindow() {
    // An open window connects and reads again, so it shows the current table. A new one has
    // already done this in its constructor, and calling it here as well would load everything
    // twice.
    if (W* open = shell::existing<W>()) {
        open->ÖffneDatenbank();
        return open;
    }
    return shell::instance<W>();
}

}  // namespace

Quittungen::Quittungen() : DocumentList(kReceipts) {}
Quittungen* Quittungen::Instanz() { return shell::instance<Quittungen>(); }
Quittungen* Quittungen::existing() { return shell::existing<Quittungen>(); }
Quittungen* Quittungen::loaded() { return loadedWindow<Quittungen>(); }
Quittungen* Quittungen::showLoaded() {
    // The list is filled before the window comes to the front.
    Quittungen* w = loaded();
    shell::showInFront(w);
    return w;
}

Rechnungen::Rechnungen() : DocumentList(kInvoices) {}
Rechnungen* Rechnungen::Instanz() { return shell::instance<Rechnungen>(); }
Rechnungen* Rechnungen::existing() { return shell::existing<Rechnungen>(); }
Rechnungen* Rechnungen::loaded() { return loadedWindow<Rechnungen>(); }
Rechnungen* Rechnungen::showLoaded() {
    Rechnungen* w = loaded();
    shell::showInFront(w);
    return w;
}

}  // namespace business
