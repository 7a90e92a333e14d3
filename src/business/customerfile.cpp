/*
 * Runs the customer list window: a table searched as the user types, edited in its cells and
 * exchanged with the open calculator windows. ÖffneDatenbank sets the connection and drops the
 * in-memory copy; SucheKunden gets a usable copy from freshCopy and fills the list from it. The
 * methods that write a single row call noteWrite afterwards, or the copy would fall behind the
 * table. Adding and adjusting take their data from the Ist calculator, while the right click
 * writes the selected customer into the open calculators. The global KundeAngepasst keeps the
 * adjust and delete buttons off between an adjustment and that hand-over.
 */
#include "business/customerfile.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDate>
#include <QEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <array>

#include "business/articleswindow.h"
#include "business/listmenus.h"
#include "calculator/calculatorwindow.h"
#include "core/fieldrules.h"
#include "platform/controltext.h"
#include "platform/mailto.h"
#include "platform/textarea.h"
#include "platform/ui.h"
#include "platform/waitcursor.h"
#include "shell/customernames.h"
#include "shell/globals.h"
#include "shell/listprintout.h"

namespace business {

namespace {

using platform::ControlKind;
using platform::ControlRow;
using namespace platform::control_flag;

const shell::ListWindowFrame kFrame = {"Kundenkartei", "Kundenkartei", 1152, 722, true, shell::MenuBarKind::MainMenuBar};

// The controls in their order of creation, which is also the tab order.
// TextFieldKunde and PushButtonSuchen lie below the visible area and stay
// there when the window is resized.
const ControlRow kControls[] = {
    {1, ControlKind::ListBox, "ListboxKundenkartei", 0, 0, 1152, 689, "", 0, TabStop | StretchRight | StretchDown},
    {2, ControlKind::PushButton, "PushButtonHinzufügen", 20, 694, 80, 20, "Hinzufügen", 1, TabStop | FollowBottom},
    {3, ControlKind::PushButton, "PushButtonLöschen", 233, 694, 80, 20, "Löschen", 2, TabStop | Disabled | FollowBottom},
    {4, ControlKind::PushButton, "PushButtonBearbeiten", 126, 694, 83, 20, "Anpassen", 3,
     TabStop | Disabled | FollowBottom},
    {5, ControlKind::PushButton, "PushButtonDrucken", 340, 694, 80, 20, "Drucken", 4, TabStop | FollowBottom},
    {6, ControlKind::TextField, "TextFieldSuchen", 451, 693, 121, 22, "", 5, TabStop | FollowBottom},
    {7, ControlKind::TextArea, "TextFieldKunde", 0, 799, 274, 51, "", 6, TabStop | FollowBottom},
    {8, ControlKind::PushButton, "PushButtonSuchen", 301, 828, 80, 22, "Button", 7, TabStop | FollowBottom},
};

// The column contract: Kundenname, Adresse, Postleitzahl, Ort, Telefon,
// Email; the e-mail column takes the rest of the width.
std::vector<platform::ListColumn> listColumns() {
    std::vector<platform::ListColumn> columns;
    // The five fixed widths add up to 875, so at the opening width of 1152 about 277 are left for
    // the last column, whose 0 asks for the rest.
    const int widths[kCustomerColumnCount] = {280, 200, 85, 185, 125, 0};
    for (int c = 0; c < kCustomerColumnCount; ++c) {
        platform::ListColumn column;
        column.heading = customerColumnName(c);
        column.width = widths[c];
        columns.push_back(column);
    }
    // The e-mail column looks like a link because a click on it offers to write a mail, see
    // ListboxKundenkartei_CellClick.
    columns[5].textColour = QColor(0, 0, 255);
    columns[5].underline = true;
    return columns;
}

// The calculator windows in the order the hand-over writes them.
constexpr std::array<calc::Role, 4> kHandOverOrder = {calc::Role::Ist, calc::Role::Ist2, calc::Role::Soll,
                                                      calc::Role::Soll2};

// The open calculator window of that class name, or nullptr.
calc::CalculatorWindow* openWindowNamed(const QString& className) {
    // The first role whose class name matches decides: if its window is not open, the result is
    // nullptr, the same as for an unknown or empty name.
    for (calc::Role role : calc::kRoles) {
        if (calc::windowClassName(role) == className) return calc::CalculatorWindow::existing(role);
    }
    return nullptr;
}

// Counterpart of writeHeader: both use the same five field names and the window's own accessor for
// the customer name, so a renamed field has to change in both.
CustomerHeader headerOf(const calc::CalculatorWindow& window) {
    CustomerHeader header;
    header.Kundenname = window.customerName();
    header.Adresse = window.text(QStringLiteral("TextFieldAdresse"));
    header.Postleitzahl = window.text(QStringLiteral("TextFieldPostleitzahl"));
    header.Ort = window.text(QStringLiteral("TextFieldOrt"));
    header.Telefon = window.text(QStringLiteral("TextFieldTelefon"));
    header.Email = window.text(QStringLiteral("TextFieldEmail"));
    return header;
}

void writeHeader(calc::CalculatorWindow& window, const CustomerHeader& header) {
    window.setCustomerName(header.Kundenname);
    window.setText(QStringLiteral("TextFieldAdresse"), header.Adresse);
    window.setText(QStringLiteral("TextFieldPostleitzahl"), header.Postleitzahl);
    window.setText(QStringLiteral("TextFieldOrt"), header.Ort);
    window.setText(QStringLiteral("TextFieldTelefon"), header.Telefon);
    window.setText(QStringLiteral("TextFieldEmail"), header.Email);
}

// A question with the caution icon, "Ja" and "Abbrechen".
bool askYes(QWidget* parent, const QString& question) {
    platform::MessageDialogSpec request;
    request.message = question;
    request.actionCaption = QStringLiteral("Ja");
    request.cancelCaption = QStringLiteral("Abbrechen");
    request.icon = platform::Icon::Caution;
    // Cancelling gives false, so callers treat it as a plain no.
    return platform::ui().messageDialog(parent, request) == platform::Button::Action;
}

shell::MenuHandlers menuHandlers() {
    shell::MenuHandlers handlers = listWindowMenuHandlers();
    // The calculator window entries do nothing here.
    handlers.insert(QStringLiteral("DateiOrvik_Zenrech"), [](int) { return true; });
    return handlers;
}

}  // namespace

// ---- The one window ------------------------------------------------------------

Kundenkartei* Kundenkartei::Instanz() { return shell::instance<Kundenkartei>(); }

Kundenkartei* Kundenkartei::existing() { return shell::existing<Kundenkartei>(); }

void Kundenkartei::closeOpen() {
    // existing() is used rather than Instanz() because it can give nullptr, so closing does not
    // first create a window.
    if (Kundenkartei* open = existing()) open->close();
}

// The name and the e-mail come from the list's cells 0 and 5, not from the table, so they are the
// texts on display. A window that is not open and a missing selection both give nullopt.
std::optional<SelectedCustomer> Kundenkartei::selectedCustomer() {
    Kundenkartei* open = existing();
    if (!open) return std::nullopt;
    const int row = open->selectedRow();
    if (row < 0) return std::nullopt;
    return SelectedCustomer{row, open->list_->rowId(row), open->list_->cell(row, 0), open->list_->cell(row, 5)};
}

Kundenkartei* Kundenkartei::showForAddressSearch(calc::CalculatorWindow* caller, const QString& searchText) {
    // A window left open from before is closed first, so the search starts without its selection
    // and parent.
    closeOpen();
    Kundenkartei* window = Instanz();
    // its own top-level window, kept in front of the caller
    if (caller) window->setParent(caller, window->windowFlags());
    // Showing has to follow setParent, which hides the widget it moves.
    shell::showInFront(window);
    platform::setFieldText(*window->searchField(), searchText);
    // The click runs PushButtonSuchen_Action through its binding, so the search text must already
    // be in the field. Its result replaces the list that the constructor filled for the active
    // calculator's customer.
    window->button("PushButtonSuchen")->click();
    return window;
}

Kundenkartei::Kundenkartei()
    : ListWindow(kFrame, kControls, menuHandlers()), list_(list()), copy_(customerTableSource()) {
    list_->setColumns(listColumns());
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // ListboxKundenkartei_CellAction writes to the database without calling handle itself, so the
    // hook wraps it. The other hooked methods that reach the database do their own wrapping.
    list_->hooks.editEnded = [this](const platform::EditEnd& e) { handle([&] { ListboxKundenkartei_CellAction(e); }); };
    list_->hooks.cellKeyDown = [this](const platform::CellKey& k) { return ListboxKundenkartei_CellKeyDown(k); };
    list_->hooks.doubleClicked = [this](int, int) { ListboxKundenkartei_DoubleClick(); };
    list_->hooks.selectionChanged = [this] { ListboxKundenkartei_Change(); };
    list_->hooks.rightClicked = [this](int, int, QPoint) { ListboxKundenkartei_ConstructContextualMenu(); };
    list_->hooks.cellClicked = [this](int row, int column, QPoint) { return ListboxKundenkartei_CellClick(row, column); };

    using platform::Event;
    bind(QStringLiteral("PushButtonHinzufügen"), Event::Action, [this] { PushButtonHinzufügen_Action(); });
    bind(QStringLiteral("PushButtonLöschen"), Event::Action, [this] { PushButtonLöschen_Action(); });
    bind(QStringLiteral("PushButtonBearbeiten"), Event::Action, [this] { PushButtonBearbeiten_Action(); });
    bind(QStringLiteral("PushButtonDrucken"), Event::Action, [this] { PushButtonDrucken_Action(); });
    bind(QStringLiteral("TextFieldSuchen"), Event::KeyUp, [this] { TextFieldSuchen_KeyUp(); });
    bind(QStringLiteral("TextFieldKunde"), Event::TextChanged, [this] { TextFieldKunde_TextChange(); });
    bind(QStringLiteral("PushButtonSuchen"), Event::Action, [this] { PushButtonSuchen_Action(); });

    searchField()->setPlaceholderText(QStringLiteral(" "));
    kundeField()->setLineWrapMode(QPlainTextEdit::NoWrap);
    kundeField()->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    // These two run last because they already change the customer field and fill the list, which
    // needs the columns, hooks and bindings set above.
    TextFieldKunde_Open();
    Event_Open();
}

Kundenkartei::~Kundenkartei() = default;

QLineEdit* Kundenkartei::searchField() const { return control<QLineEdit>(QStringLiteral("TextFieldSuchen")); }
QPlainTextEdit* Kundenkartei::kundeField() const { return control<QPlainTextEdit>(QStringLiteral("TextFieldKunde")); }
QPushButton* Kundenkartei::button(const char* name) const { return control<QPushButton>(QString::fromUtf8(name)); }

int Kundenkartei::selectedRow() const { return list_->selectedRow(); }

QString Kundenkartei::kundeText() const { return platform::textAreaText(*kundeField()); }

void Kundenkartei::setKundeText(const QString& text) { platform::setTextAreaText(*kundeField(), text); }

// ---- Opening and activation ---------------------------------------------------------

bool Kundenkartei::ÖffneDatenbank() {
    // The copy and the failure mark belong to the previous connection. With both reset, the next
    // freshCopy reads the table whole, even if the last load had failed.
    copy_.clear();
    copyFailed_ = false;
    return openDatabase(QFileInfo(shell::globals().KundenDatenbankPfad).absoluteFilePath());
}

void Kundenkartei::Event_Open() {
    // The wait cursor lasts as long as this object, so it covers the load, the first search and
    // the font adjustment.
    const platform::WaitCursor wait;
    handle([this] {
        // The full list is read into the copy once; what stays visible is
        // the search for the active calculator window's customer.
        if (ÖffneDatenbank()) freshCopy();
        // Emptied here as well as in SucheKunden, since without a calculator window no search
        // follows and the list has to stay empty.
        list_->removeAllRows();
        const shell::Globals& g = shell::globals();
        // AktivesFenster holds a window class name. If it names no open calculator, the Ist window
        // stands in, and if that is closed too, nothing is searched.
        calc::CalculatorWindow* source = openWindowNamed(g.AktivesFenster);
        if (!source) source = calc::CalculatorWindow::existing(calc::Role::Ist);
        if (source) SucheKunden(source->customerName());
    });
    adjustFonts();
}

void Kundenkartei::Event_Activate() {
    // The articles window sets this flag when it opens the edit dialog; without it, activating the
    // customer list leaves the order of the windows alone.
    if (!shell::globals().ArtikelBearbeitenOffen) return;
    // the articles window, then the article edit dialog in front of it;
    // only windows that are open
    for (const char* name : {"Artikel", "WindowArtikel"}) {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->objectName() == QLatin1String(name) && window->isVisible()) window->raise();
        }
    }
}

void Kundenkartei::changeEvent(QEvent* event) {
    ListWindow::changeEvent(event);
    // The event comes both when the window gains and when it loses activation; isActiveWindow
    // picks out the gain.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) Event_Activate();
}

// ---- The list and its copy --------------------------------------------------------------

bool Kundenkartei::freshCopy() {
    // Makes the copy usable and says whether it is. A loaded copy is kept while the table is
    // unchanged elsewhere and read again otherwise; a copy not yet loaded is read at once, unless
    // the last attempt failed.
    if (!hasDatabase()) return false;
    if (copy_.isLoaded()) {
        if (!copy_.changedElsewhere(database())) return true;
    } else if (copyFailed_) {
        // The failure was shown; try again only once the database changed.
        bool changed = false;
        // An error in the check itself is swallowed and counts as no change, so the caller gets
        // false and no second report.
        try {
            changed = copy_.changedElsewhere(database());
        } catch (const db::Error&) {
        }
        if (!changed) return false;
    }
    // The mark is set before the load, so it remains if load throws, and is taken back after
    // success. With a failing load, typing three letters tries it at the first one; the next two
    // return false above unless the database has changed.
    copyFailed_ = true;
    copy_.load(database());
    copyFailed_ = false;
    return true;
}

void Kundenkartei::noteWrite(std::int64_t id) {
    // With no copy there is nothing to bring up to date: the next search reads the whole table,
    // this row included.
    if (!copy_.isLoaded()) return;
    try {
        copy_.reloadRow(database(), id);
    } catch (const db::Error&) {
        copy_.clear();  // read whole at the next search
        // The copy is dropped before the error goes on to the caller, so no later search can use a
        // copy that lacks this write.
        throw;
    }
}

void Kundenkartei::SucheKunden(const QString& searchText) {
    handle([&] {
        // The open edit is ended while its row still exists and before the copy is searched; after
        // removeAllRows there would be no row to write it to.
        list_->commitEdit();
        list_->removeAllRows();
        // Without a usable copy the list stays empty instead of showing the result of an earlier
        // search.
        if (!freshCopy()) return;
        list_->setRows(searchCustomers(copy_, searchText));
    });
}

void Kundenkartei::LadeDatenbank() {
    handle([&] {
        list_->commitEdit();
        list_->removeAllRows();
        if (!hasDatabase()) return;
        // Reads the table directly and by name, past the copy and the search.
        // PushButtonHinzufügen_Action needs this to find a new customer whose fields are still
        // blank.
        list_->setRows(readCustomerListByName(database()));
    });
}

void Kundenkartei::searchFromKundeField() {
    QPlainTextEdit* kunde = kundeField();
    const QString line = core::firstLine(kundeText());
    QTextCursor cursor = kunde->textCursor();
    // The anchor goes to 0 and the position to the line's length, which selects the line: for
    // "Muster AG" the characters 0 to 9. An empty field selects nothing and leads to an empty
    // search text.
    cursor.setPosition(0);
    cursor.setPosition(int(line.size()), QTextCursor::KeepAnchor);
    kunde->setTextCursor(cursor);
    platform::setFieldText(*searchField(), line);
    searchField()->setFocus();
    SucheKunden(searchField()->text());
}

// ---- Search ------------------------------------------------------------------------------

void Kundenkartei::TextFieldSuchen_KeyUp() { SucheKunden(searchField()->text()); }

void Kundenkartei::PushButtonSuchen_Action() { SucheKunden(searchField()->text()); }

void Kundenkartei::TextFieldKunde_Open() {
    calc::CalculatorWindow* ist = calc::CalculatorWindow::existing(calc::Role::Ist);
    const QString name = ist ? ist->customerName() : QString();
    // A missing calculator or an all-blank name leaves the field as it is.
    if (!name.trimmed().isEmpty()) setKundeText(name);
    TextFieldKunde_TextChange();
}

void Kundenkartei::TextFieldKunde_TextChange() {
    // one line: the text before its first line break
    if (settingKunde_) return;
    // Cuts the field to its first line: "Muster AG", a break and "Bern" become "Muster AG". Text
    // without a break returns before anything is written.
    const QString text = kundeText();
    const QString line = core::firstLine(text);
    if (line == text) return;
    // Setting the text raises the change event again; the flag makes that nested call return at
    // once.
    settingKunde_ = true;
    setKundeText(line);
    settingKunde_ = false;
}

// ---- Selection, double click, mail ----------------------------------------------------

void Kundenkartei::ListboxKundenkartei_Change() {
    // A selected row is not enough: after an adjustment KundeAngepasst keeps both buttons off
    // until it is cleared, as the hand-over to the calculators does.
    const bool enabled = selectedRow() >= 0 && !shell::globals().KundeAngepasst;
    button("PushButtonBearbeiten")->setEnabled(enabled);
    button("PushButtonLöschen")->setEnabled(enabled);
}

void Kundenkartei::ListboxKundenkartei_DoubleClick() {
    // The way into the customer's articles.
    handle([this] {
        const int row = selectedRow();
        if (row < 0) return;
        // Name and id are taken from the list before the database is opened again, so the steps
        // below work on the row that was double-clicked.
        const QString name = list_->cell(row, 0);
        const std::int64_t id = list_->rowId(row);
        // a new connection, on which every name's line breaks become carriage
        // returns; the list shows the old texts until its next fill
        if (ÖffneDatenbank()) shell::repairCustomerNameLineBreaks(database());
        // Passing through a single blank changes the field even if it already holds this name.
        setKundeText(QStringLiteral(" "));
        setKundeText(name);
        shell::globals().GewählterKundeText = name;
        Artikel* articles = Artikel::Instanz();
        // The id is set before the articles window opens its database, so it is in place when that
        // method runs.
        articles->KundenkarteiID = id;
        articles->ÖffneDatenbank();
    });
}

bool Kundenkartei::ListboxKundenkartei_CellClick(int row, int column) {
    if (column != 5) return false;
    handle([&] {
        // The click selects its row before the question, so the mail goes to
        // the customer the user clicked.
        list_->setSelectedRow(row);
        if (!askYes(this, QStringLiteral("Möchten Sie diesem Kunden eine Mail schreiben?"))) return;
        const int selected = selectedRow();
        if (selected < 0 || !hasDatabase()) return;
        // The address is read from the table by row id, not taken from the cell, which may be
        // older. A customer that is gone by now ends the click without a mail.
        const std::optional<Customer> customer = readCustomer(database(), list_->rowId(selected));
        if (!customer) return;
        platform::ui().launch(platform::mailtoLink(customer->Email));
    });
    // A click in the e-mail column returns true even if the question is declined or no customer is
    // found; the other columns return false above.
    return true;
}

// ---- Hand-over to the calculator windows --------------------------------------------------

bool Kundenkartei::ListboxKundenkartei_ConstructContextualMenu() {
    handle([&] {
        const bool yes = askYes(this, QStringLiteral("Möchten Sie die Kundendaten im Orvik Zenrech einfügen?"));
        // The selection is read after the question is answered, and without a row, a yes and a
        // database nothing is handed over.
        const int row = selectedRow();
        if (row < 0 || !yes || !hasDatabase()) return;
        // A row that cannot be read changes nothing.
        const std::optional<Customer> customer = readCustomer(database(), list_->rowId(row));
        if (!customer) return;

        shell::Globals& g = shell::globals();
        // AufrufendesFenster names the calculator this list was called from. It may be closed,
        // hence the checks on caller here and at the focus below.
        calc::CalculatorWindow* caller = openWindowNamed(g.AufrufendesFenster);
        if (caller) shell::showInFront(caller);
        std::optional<CustomerHeader> written;
        for (calc::Role role : kHandOverOrder) {
            calc::CalculatorWindow* window = calc::CalculatorWindow::existing(role);
            // A calculator takes the data only if its window exists and its open flag is set.
            if (!window || !shell::openFlag(g, role)) continue;
            CustomerHeader header = *customer;
            // The phone number is normalised in the copy for the calculators; the table keeps the
            // number as stored.
            header.Telefon = TelefonNormalisieren(customer->Telefon);
            writeHeader(*window, header);
            // Keeps the header last written, in the order Ist, Ist2, Soll, Soll2. If no calculator
            // took the data it stays empty, and the clipboard text is made from that.
            written = header;
        }
        QGuiApplication::clipboard()->setText(handOverClipboardText(written));
        close();
        // The focus is set after this window has closed, so the user goes on in the calling
        // calculator.
        if (caller) caller->control(QStringLiteral("combobox1Hoch1breit"))->setFocus();
        // The hand-over ends the adjusted state, so a selected row enables the adjust and delete
        // buttons again.
        g.KundeAngepasst = false;
    });
    return false;
}

// ---- Adding and cell edits ------------------------------------------------------------------

void Kundenkartei::PushButtonHinzufügen_Action() {
    handle([&] {
        calc::CalculatorWindow* ist = calc::CalculatorWindow::existing(calc::Role::Ist);
        const CustomerHeader header = ist ? headerOf(*ist) : CustomerHeader{};
        setKundeText(header.Kundenname);
        if (!hasDatabase()) return;
        // A closed Ist window gives an empty header and so takes the same path as an empty name: a
        // blank row is added, the full list is loaded and the name cell opens for typing.
        if (header.Kundenname.isEmpty()) {
            const std::int64_t id = insertBlankCustomer(database());
            noteWrite(id);
            LadeDatenbank();
            const int row = list_->rowOfId(id);
            if (row >= 0) list_->editCell(row, 0);
            return;
        }
        try {
            noteWrite(insertCustomer(database(), header));
        } catch (const db::Error& e) {
            // Reported here rather than left to the outer handle, so that the search below still
            // runs after a failed insert.
            reportDatabaseError(e.message());
        }
        searchFromKundeField();
    });
}

void Kundenkartei::ListboxKundenkartei_CellAction(const platform::EditEnd& edit) {
    if (!hasDatabase()) return;
    shell::writeCell(database(), customerCellTable(), edit.column, edit.id, edit.text);
    // Follows the write so that the next search finds the new text; if writeCell throws, the copy
    // is left as it was.
    noteWrite(edit.id);
}

bool Kundenkartei::ListboxKundenkartei_CellKeyDown(const platform::CellKey& key) {
    if (key.key != Qt::Key_Tab) return false;
    // The cell being left is written, then the next one of the row opens.
    handle([&] { list_->editCell(key.row, (key.column + 1) % kCustomerColumnCount); });
    return true;
}

// ---- Adjusting and deleting -------------------------------------------------------------------

void Kundenkartei::PushButtonBearbeiten_Action() {
    handle([&] {
        const int row = selectedRow();
        calc::CalculatorWindow* ist = calc::CalculatorWindow::existing(calc::Role::Ist);
        // The new values come from the Ist calculator, not from the list, so both a selected row
        // and that window are needed.
        if (row < 0 || !ist) return;
        const std::int64_t id = list_->rowId(row);
        if (hasDatabase()) {
            try {
                updateCustomer(database(), id, headerOf(*ist));
                noteWrite(id);
            } catch (const db::Error& e) {
                reportDatabaseError(e.message());
            }
        }
        searchFromKundeField();
        // From here on ListboxKundenkartei_Change disables adjusting and deleting, even for a
        // newly selected row.
        shell::globals().KundeAngepasst = true;
    });
}

void Kundenkartei::PushButtonLöschen_Action() {
    handle([&] {
        const bool confirmed = platform::confirmDelete(this);
        // The row is read after the confirmation, so the selection at that moment decides what is
        // deleted.
        const int row = selectedRow();
        if (row < 0 || !confirmed) return;
        const std::int64_t id = list_->rowId(row);
        if (hasDatabase()) {
            try {
                deleteCustomer(database(), id);
                // Called for the deleted id as well, so that the copy is brought in line with the
                // table before the search below uses it.
                noteWrite(id);
            } catch (const db::Error& e) {
                reportDatabaseError(e.message());
            }
        }
        // Repeats the current search, which refreshes the list and keeps the user's search text.
        SucheKunden(searchField()->text());
    });
}

// ---- Printout -----------------------------------------------------------------------------

void Kundenkartei::PushButtonDrucken_Action() {
    // Prints the cell texts of the list as it stands, so after a search just the found customers
    // are on paper, not the whole table.
    handle([&] { shell::printList(this, customerListLayout(QDate::currentDate()), list_->cellTexts()); });
}

}  // namespace business
