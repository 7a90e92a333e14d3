/*
 * Turns the user's input into an OrderQuery and shows the rows it selects. The state box, the
 * search field and the date headings each replace query_ and have the list refilled; LadeDatenbank
 * brings store_ up to date where needed and hands the list the rows the query picks from it. The
 * list then reads its cells back from store_, so its rows have to go before the store is cleared
 * or loaded again. Cell edits and deletions raise storeStale_ before they write, which makes the
 * next load read the database anew. Nothing is listed until ÖffneDatenbank has made a connection.
 */
#include "business/orderlistwindow.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <functional>

#include "business/calendarfile.h"
#include "business/documentname.h"
#include "business/listmenus.h"
#include "business/ordereditdialog.h"
#include "core/fieldrules.h"
#include "platform/ui.h"
#include "platform/waitcursor.h"
#include "shell/globals.h"

namespace business {

namespace {

namespace col = order_column;
using platform::ControlKind;
using namespace platform::control_flag;

// Control positions are measured against the height of 722: the list ends at 689 and the buttons
// at 694 + 20 = 714, while the controls placed at 752 and 784 fall outside.
const shell::ListWindowFrame kFrame{"Auftragsverwaltung", "Auftragsverwaltung", 1048, 722, true,
                                  shell::MenuBarKind::MainMenuBar};

// "Bearbeiten", "LabelTotalPreis" and "TextFieldBezeichnung" lie below the
// lower edge at every size: the button still takes the focus by the
// keyboard, the label carries the calendar export's total, the text area
// serves the order documents.
const platform::ControlRow kControls[] = {
    {1, ControlKind::ListBox, "ListboxArtikel", 0, 0, 1048, 689, "", 0, TabStop | StretchRight | StretchDown},
    {2, ControlKind::PushButton, "PushButtonLöschen", 20, 694, 80, 20, "Löschen", 2, TabStop | Disabled | FollowBottom},
    {3, ControlKind::PushButton, "PushButtonBearbeiten", 127, 752, 83, 20, "Bearbeiten", 3,
     TabStop | Disabled | FollowBottom},
    {4, ControlKind::ComboBox, "ComboBox1", 362, 693, 164, 20, "offen\npendent\nerledigt", 6, TabStop | FollowBottom},
    {5, ControlKind::PushButton, "PushButtonKalenderExport", 112, 694, 115, 20, "Kalender export", 7,
     TabStop | Disabled | FollowBottom},
    {6, ControlKind::TextField, "TextFieldSuchen", 538, 693, 121, 22, "", 8, TabStop | FollowBottom,
     platform::TextAlign::Default, "", 0x000000, 0, "", -1, 0xFFFFFF},
    {7, ControlKind::Label, "LabelTotalPreis", 9, 752, 124, 20, "TotalPreis", 9, FollowBottom},
    {8, ControlKind::TextArea, "TextFieldBezeichnung", 0, 784, 471, 80,
     "Orvik Möbel 4 hoch 3 breit mit 3 Hängeregister, 3 Klappen weiss schwarz rot", 11, TabStop | FollowBottom,
     platform::TextAlign::Left, "Bitte Kundenname eingeben"},
    // prints the selected row's order (orderlistwindow_documents.cpp)
    {9, ControlKind::PushButton, "PushButtonDrucken", 239, 694, 80, 20, "Drucken", 7, TabStop | Disabled | FollowBottom},
};

// The buttons that act on the selected row, in the order they are set.
const char* const kRowButtons[] = {"PushButtonBearbeiten", "PushButtonLöschen", "PushButtonKalenderExport"};

// Fixes a handler's type as std::function<void()> before it reaches bind; the search field's key
// handler is passed directly because it takes a text and returns a bool.
std::function<void()> action(std::function<void()> handler) { return handler; }

// The other windows are reached through the list bar; this window's own
// entry and the calculator window's do nothing here.
shell::MenuHandlers menuHandlers() {
    shell::MenuHandlers handlers = listWindowMenuHandlers();
    const shell::MenuHandler nothing = [](int) { return true; };
    handlers.insert(QStringLiteral("DateiAuftragsverwaltung"), nothing);
    handlers.insert(QStringLiteral("DateiOrvik_Zenrech"), nothing);
    return handlers;
}

}  // namespace

Auftragsverwaltung* Auftragsverwaltung::Instanz() {
    if (Auftragsverwaltung* open = existing()) return open;
    Auftragsverwaltung* created = shell::instance<Auftragsverwaltung>();
    created->show();
    return created;
}

Auftragsverwaltung* Auftragsverwaltung::existing() { return shell::existing<Auftragsverwaltung>(); }

// Reconnects and refills even when the window was already open, using whatever query it holds at
// that moment.
void Auftragsverwaltung::showAndOpen() {
    Auftragsverwaltung* w = Instanz();
    shell::showInFront(w);
    w->ÖffneDatenbank();
}

Auftragsverwaltung::Auftragsverwaltung() : ListWindow(kFrame, kControls, menuHandlers()) {
    platform::EditableList* list = ListboxArtikel();
    list->setColumns(orderListColumns());
    list->setSelectionKind(platform::EditableList::Selection::Multiple);
    list->setShowGrid(true);
    // The list asks for cell texts by place instead of being given them, so places handed out by
    // store_.listRows must still fit the store whenever the list reads.
    list->setCellSource([this](std::int32_t place, int column) { return store_.cell(place, column); });
    control<QLineEdit>(QStringLiteral("TextFieldSuchen"))->setPlaceholderText(QStringLiteral(" "));

    bindList(list, {.cellAction = [this](const platform::EditEnd& e) { ListboxArtikel_CellAction(e); },
                    .cellKeyDown = [this](const platform::CellKey& k) { return ListboxArtikel_CellKeyDown(k); },
                    .change = [this] { ListboxArtikel_Change(); },
                    .doubleClick = [this] { ListboxArtikel_DoubleClick(); },
                    .headerPressed = [this](int column) { return ListboxArtikel_HeaderPressed(column); },
                    .contextualMenu = [this] { ListboxArtikel_ConstructContextualMenu(); }});

    using platform::Event;
    bind(QStringLiteral("PushButtonLöschen"), Event::Action, action([this] { PushButtonLöschen_Action(); }));
    bind(QStringLiteral("PushButtonBearbeiten"), Event::Action, action([this] { PushButtonBearbeiten_Action(); }));
    bind(QStringLiteral("ComboBox1"), Event::TextChanged, action([this] { ComboBox1_Change(); }));
    bind(QStringLiteral("PushButtonKalenderExport"), Event::Action, action([this] { PushButtonKalenderExport_Action(); }));
    bind(QStringLiteral("PushButtonDrucken"), Event::Action, action([this] { PushButtonDrucken_Action(); }));
    bind(QStringLiteral("TextFieldSuchen"), Event::KeyUp, [this](const QString&) {
        TextFieldSuchen_KeyUp();
        return false;
    });

    handle([this] { Event_Open(); });
}

// store_ is a member of this class and is destroyed before the ListWindow base, while the cell
// source set in the constructor reads from it.
Auftragsverwaltung::~Auftragsverwaltung() {
    // the list goes after the store: it must not read it any more
    ListboxArtikel()->setCellSource({});
}

platform::EditableList* Auftragsverwaltung::ListboxArtikel() const { return list(); }

// query_ is used for loading even before the user has chosen anything; queryChosen_ is what tells
// that first listing from a chosen one and keeps the result empty until then.
QString Auftragsverwaltung::AbfrageSQL() const { return queryChosen_ ? orderQuerySql(query_) : QString(); }

QStringList Auftragsverwaltung::AbfrageParameter() const {
    return queryChosen_ ? orderQueryParameters(query_) : QStringList();
}

void Auftragsverwaltung::Event_Open() {
    const platform::WaitCursor wait;
    adjustFonts();
}

QString Auftragsverwaltung::stateText() const { return control<QComboBox>(QStringLiteral("ComboBox1"))->currentText(); }

// ---- Database

void Auftragsverwaltung::ÖffneDatenbank() {
    handle([this] {
        platform::EditableList* list = ListboxArtikel();
        // Comes before the connection is replaced, so that an open edit is still written through
        // the old one.
        list->commitEdit();
        // The rows go before the store is emptied, since the list would otherwise hold places the
        // store no longer has.
        list->removeAllRows();
        store_.clear();
        // When the file cannot be opened the load is skipped, and the list stays as empty as the
        // lines above left it.
        if (openDatabase(shell::globals().KundenDatenbankPfad)) LadeDatenbank();
    });
}

void Auftragsverwaltung::refreshStore(const QString& state) {
    // The stored rows are kept only if they are loaded, belong to this state, follow the window's
    // own writes and were not changed elsewhere. Typing three letters in the search field under
    // "offen" comes through here three times, yet with no change in between the second and third
    // time return at once. The database is asked last, after the tests that cost nothing.
    if (store_.isLoaded() && store_.state() == state && !storeStale_ && !store_.changedElsewhere(database())) return;
    store_.clear();
    storeStale_ = false;
    store_.load(database(), state);
}

void Auftragsverwaltung::LadeDatenbank() {
    handle([this] {
        platform::EditableList* list = ListboxArtikel();
        list->commitEdit();
        list->removeAllRows();
        // Without a connection the method ends here with an empty list; the query is kept and
        // takes effect at the next load.
        if (!hasDatabase()) return;
        refreshStore(query_.state);
        // Search and date order are applied to the stored rows here; refreshStore looks at the
        // state alone.
        list->setRows(store_.listRows(query_));
    });
}

// ---- The list

void Auftragsverwaltung::ListboxArtikel_CellAction(const platform::EditEnd& edit) {
    // A column outside 0 to Count - 1 gives -1, which like a negative scrollAfterEdit leaves the
    // scroll position alone. The check also guards the index into orderColumns().
    const int scroll = edit.column >= 0 && edit.column < col::Count ? orderColumns()[std::size_t(edit.column)].scrollAfterEdit : -1;
    if (scroll >= 0) ListboxArtikel()->setHorizontalScrollPosition(scroll);
    if (!hasDatabase()) return;
    const std::optional<QString> text = checkedCellEdit(ListboxArtikel(), orderCells(), edit);
    // No text means the edit is not to be stored, so neither the database nor the store is
    // touched.
    if (!text) return;
    // Raised before the write: if the write or the row's reload throws, the flag stays set and the
    // next load reads the whole state again.
    storeStale_ = true;
    // The row is addressed by its ID, not its place in the list, because the place depends on the
    // current search and order.
    writeOrderCell(database(), edit.column, edit.id, *text);
    // the store follows the window's own write
    store_.reloadRow(database(), edit.id);
    storeStale_ = false;
}

bool Auftragsverwaltung::ListboxArtikel_CellKeyDown(const platform::CellKey& key) {
    platform::EditableList* list = ListboxArtikel();
    if (key.key == Qt::Key_Return || key.key == Qt::Key_Enter) {
        // the open cell is written before the list is refilled
        LadeDatenbank();
        list->setHorizontalScrollPosition(0);
        return false;
    }
    if (key.key != Qt::Key_Tab) return false;
    const int row = key.row;
    // The computation depends on the column being entered, not the one being left, and works from
    // the row's quantity and unit price. Its result is put into the row before the next cell opens
    // for editing.
    const int next = nextOrderTabColumn(key.column);
    if (const std::optional<OrderCellChange> change =
            orderTabComputation(next, list->cell(row, col::Anzahl), list->cell(row, col::Stueckpreis)))
        list->setCell(row, change->column, change->text);
    list->editCell(row, next);
    return false;
}

void Auftragsverwaltung::ListboxArtikel_Change() {
    platform::EditableList* list = ListboxArtikel();
    const int row = list->selectedRow();
    const bool selected = row > -1;
    // Enables all three buttons first; the calendar export is then narrowed by the delivery date,
    // so that step has to follow this loop. With two rows selected these buttons can still be on
    // while "Drucken" is off.
    for (const char* name : kRowButtons) control(QString::fromUtf8(name))->setEnabled(selected);
    if (selected)
        control(QStringLiteral("PushButtonKalenderExport"))
            ->setEnabled(calendarExportPossible(list->cell(row, col::Lieferdatum)));
    // a document is of one order
    control(QStringLiteral("PushButtonDrucken"))->setEnabled(list->selectedRows().size() == 1);
}

void Auftragsverwaltung::ListboxArtikel_DoubleClick() {
    platform::EditableList* list = ListboxArtikel();
    const int row = list->selectedRow();
    if (row < 0) return;
    // the name the parts-list printing gives its PDF
    const QString folder = shell::globals().DokumentePfad;
    // The customer cell can hold several lines, and just the first goes into the file name.
    const QString path =
        core::partsListPath(folder, core::firstLine(list->cell(row, col::Kundenname)), list->cell(row, col::Moebelnr));
    openPartsListPdf(this, path, folder);
}

bool Auftragsverwaltung::ListboxArtikel_HeaderPressed(int column) {
    const std::optional<DateField> field = dateFieldOfHeading(ListboxArtikel()->heading(column));
    if (!field) return false;  // the list sorts by the column's text
    // Indexed by the DateField value, so the order here must match the order of that enumeration.
    std::int64_t* const toggles[] = {&AuftragsDatum, &AuftragsBestelldatum, &AuftragsLieferdatum};
    std::int64_t& toggle = *toggles[std::size_t(*field)];
    // A heading not pressed yet holds 0 and becomes 1, newest first; the next press gives -1,
    // oldest first, and the one after that 1 again. The other two headings keep their own
    // direction.
    toggle = toggle == 1 ? -1 : 1;
    query_ = OrderQuery::dateOrder(stateText(), *field, toggle == 1);
    queryChosen_ = true;
    // Unlike a state change or a search, a date order reconnects and so empties the store as well.
    ÖffneDatenbank();
    return true;
}

bool Auftragsverwaltung::ListboxArtikel_ConstructContextualMenu() {
    // The order edit dialog, filled from the selected row; the list shows no
    // menu of its own. An open cell edit is written first, so that the
    // dialog shows what the row holds.
    platform::EditableList* list = ListboxArtikel();
    if (list->selectedRow() < 0) return false;
    list->commitEdit();
    // Asked again because writing the edit may have changed the selection.
    const int row = list->selectedRow();
    if (row < 0) return false;
    QStringList cells;
    // The dialog receives the cells by position, in the order of the list's columns; a column
    // added or moved here must be followed there.
    for (int column = 0; column < col::Count; ++column) cells << list->cell(row, column);
    WindowAuftragsverwaltung::openForRow(cells, list->rowId(row));
    return false;
}

// ---- The controls

void Auftragsverwaltung::PushButtonBearbeiten_Action() {
    platform::EditableList* list = ListboxArtikel();
    if (list->selectedRow() >= 0) list->editCell(list->selectedRow(), col::Auftragsnr);
}

void Auftragsverwaltung::ComboBox1_Change() {
    const QString state = stateText();
    // A text that is not one of the order states leaves the query and the list as they are.
    if (!orderStates().contains(state)) return;
    query_ = OrderQuery::ofState(state);
    queryChosen_ = true;
    // The new query carries no search text, so the field is emptied to match. Clearing it starts
    // no search, because the field is bound to key releases and not to text changes.
    control<QLineEdit>(QStringLiteral("TextFieldSuchen"))->clear();
    LadeDatenbank();
}

void Auftragsverwaltung::TextFieldSuchen_KeyUp() {
    // Runs on each key release in the field and builds the query from the state box and the full
    // text, which replaces an earlier date order.
    query_ = OrderQuery::search(stateText(), control<QLineEdit>(QStringLiteral("TextFieldSuchen"))->text());
    queryChosen_ = true;
    LadeDatenbank();
}

void Auftragsverwaltung::PushButtonLöschen_Action() {
    platform::MessageDialogSpec question;
    question.message = QStringLiteral("Sind Sie sicher, diesen Auftrag und alle damit verbundenen Daten zu löschen ?");
    question.actionCaption = QStringLiteral("Löschen");
    question.cancelCaption = QStringLiteral("Abbrechen");
    question.icon = platform::Icon::Caution;
    const platform::Button answer = platform::ui().messageDialog(this, question);
    platform::EditableList* list = ListboxArtikel();
    // The row is read after the question has been answered, so it is the one selected at that
    // time.
    const int row = list->selectedRow();
    if (answer != platform::Button::Action || row < 0) return;
    // Written first, so that the cells which identify what to delete are those the row was saved
    // with.
    list->commitEdit();
    QStringList cells;
    for (int c = 0; c < col::Count; ++c) cells << list->cell(row, c);
    if (hasDatabase()) {
        // Set before the attempt, so that a deletion that fails midway is also followed by a fresh
        // read.
        storeStale_ = true;
        try {
            const QString folder = shell::globals().DokumentePfad;
            // deleteOrder finishes before removeDocuments starts, as its result is the argument;
            // if it throws, no document is removed.
            removeDocuments(deleteOrder(database(), orderDeletionOfRow(cells), folder), folder);
        } catch (const db::Error& e) {
            // Caught here rather than left to an outer handler, so that the list is still reloaded
            // below.
            reportDatabaseError(e.message());
        }
    }
    LadeDatenbank();
}

void Auftragsverwaltung::PushButtonKalenderExport_Action() {
    platform::EditableList* list = ListboxArtikel();
    const int row = list->selectedRow();
    if (row < 0 || !hasDatabase()) return;
    // An open edit is written before the cells are read, so the calendar entry carries the new
    // text.
    list->commitEdit();
    CalendarEntry entry;
    entry.deliveryDate = list->cell(row, col::Lieferdatum);
    entry.title = orderCalendarTitle(list->cell(row, col::Kundenname));
    entry.street = list->cell(row, col::Adresse);
    entry.postcode = list->cell(row, col::Postleitzahl);
    entry.town = list->cell(row, col::Ort);
    entry.phone = list->cell(row, col::Telefon);
    entry.description = orderCalendarDescription(list->cell(row, col::Bezeichnung));
    entry.remarks = list->cell(row, col::Info);
    QLabel* total = control<QLabel>(QStringLiteral("LabelTotalPreis"));
    // The total comes back through the callback and is put into the label, which lies outside the
    // visible window.
    exportToCalendar(this, database(), list->cell(row, col::Auftragsnr), entry, shell::globals().DokumentePfad,
                     [total](const QString& text) { total->setText(text); });
}

}  // namespace business
