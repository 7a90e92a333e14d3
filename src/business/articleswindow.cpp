/*
 * Keeps one customer's articles in an editable list and turns key presses, cell edits and buttons
 * into database changes addressed by article ID. ÖffneDatenbank connects, fills the customer
 * fields and calls LadeDatenbank, which refills the list; adding, ordering and deleting end in
 * that same reload. KundenkarteiID has to be set before the list is opened, since both the loads
 * and the inserts use it. The chosen date order lives in dateOrder_ and therefore survives each
 * reload. Recording a cabinet and creating an order write a counter file before they touch the
 * table.
 */
#include "business/articleswindow.h"

#include <QClipboard>
#include <QDate>
#include <QGuiApplication>
#include <QLineEdit>
#include <functional>

#include "business/documentname.h"
#include "business/listmenus.h"
#include "calculator/calculatorwindow.h"
#include "core/counterfile.h"
#include "core/fieldrules.h"
#include "core/numbers.h"
#include "platform/controltext.h"
#include "platform/fehler.h"
#include "platform/ui.h"
#include "platform/waitcursor.h"
#include "shell/globals.h"

namespace business {

namespace {

namespace col = article_column;
using platform::ControlKind;
using namespace platform::control_flag;

// The height of 722 is what hides the controls placed at 749 and 750; a taller frame would bring
// them into view.
const shell::ListWindowFrame kArticlesFrame{"Artikel", "Artikel", 1048, 722, true, shell::MenuBarKind::MainMenuBar};

// The four controls below the lower edge hold values; the user never sees them.
const platform::ControlRow kArticlesControls[] = {
    {1, ControlKind::ListBox, "ListboxArtikel", 0, 0, 1048, 689, "", 0, TabStop | StretchRight | StretchDown},
    {2, ControlKind::PushButton, "PushButtonHinzufügen", 20, 694, 80, 20, "Hinzufügen", 1, TabStop | FollowBottom},
    {3, ControlKind::PushButton, "PushButtonBearbeiten", 758, 750, 83, 20, "Bearbeiten", 3,
     TabStop | Disabled | FollowBottom},
    {4, ControlKind::PushButton, "PushButtonDrucken", 204, 694, 80, 20, "Drucken", 4, TabStop | FollowBottom},
    {5, ControlKind::PushButton, "PushButtonQuittung", 443, 694, 80, 20, "Offerte", 5, TabStop | FollowBottom},
    {6, ControlKind::ComboBox, "ComboBox1", 546, 693, 164, 20,
     "Offerte\nRechnung inkl. MwSt.\nRechnung exkl. MwSt.\nQuittung inkl. MwSt.\nQuittung exkl. MwSt.", 6,
     TabStop | FollowBottom},
    {7, ControlKind::PushButton, "PushButtonSpeichern", 722, 694, 80, 20, "Speichern", 7,
     TabStop | Disabled | FollowBottom},
    {8, ControlKind::PushButton, "PushButtonAuftragErstellen", 909, 694, 119, 20, "Auftrag erstellen", 8,
     TabStop | Disabled | FollowBottom},
    {9, ControlKind::TextArea, "TextFieldBezeichnung", 0, 749, 471, 80,
     "Orvik Möbel 4 hoch 3 breit mit 3 Hängeregister, 3 Klappen weiss schwarz rot", 11, TabStop | FollowBottom,
     platform::TextAlign::Left, "Bitte Kundenname eingeben"},
    {10, ControlKind::TextField, "TextFieldKunde", 499, 749, 80, 22, "", 10, TabStop | FollowRight | FollowBottom},
    {11, ControlKind::TextField, "TextFieldEmail", 591, 749, 80, 22, "", 11, TabStop | FollowRight | FollowBottom},
    {12, ControlKind::PushButton, "PushButtonLöschen", 112, 694, 80, 20, "Löschen", 2, TabStop | Disabled | FollowBottom},
};

// The buttons that act on the selected rows.
const char* const kRowButtons[] = {"PushButtonBearbeiten", "PushButtonLöschen", "PushButtonAuftragErstellen"};

// Gives each lambda the one type std::function<void()> before it is handed to bind; the handler
// itself passes through unchanged.
std::function<void()> action(std::function<void()> handler) { return handler; }

}  // namespace

Artikel* Artikel::Instanz() {
    // Looked up separately because show() is meant for a newly created window only; an open one
    // returns before it.
    if (Artikel* open = existing()) return open;
    Artikel* created = shell::instance<Artikel>();
    created->show();
    return created;
}

Artikel* Artikel::existing() { return shell::existing<Artikel>(); }

// Sets up the list first, then its handlers, then the buttons, and runs Event_Open last, when the
// controls it adjusts are set up. No rows are loaded here; they come with ÖffneDatenbank.
Artikel::Artikel() : ListWindow(kArticlesFrame, kArticlesControls, listWindowMenuHandlers()) {
    platform::EditableList* list = ListboxArtikel();
    list->setColumns(articleListColumns());
    list->setSelectionKind(platform::EditableList::Selection::Multiple);
    list->setShowGrid(true);

    // The handlers capture this and forward to the members below. Those for a key and a heading
    // return a bool to the list, so their return values are part of the behaviour.
    bindList(list, {.cellAction = [this](const platform::EditEnd& e) { ListboxArtikel_CellAction(e); },
                    .cellKeyDown = [this](const platform::CellKey& k) { return ListboxArtikel_CellKeyDown(k); },
                    .change = [this] { ListboxArtikel_Change(); },
                    .doubleClick = [this] { ListboxArtikel_DoubleClick(); },
                    .headerPressed = [this](int column) { return ListboxArtikel_HeaderPressed(column); },
                    .contextualMenu = [this] { ListboxArtikel_ConstructContextualMenu(); }});

    using platform::Event;
    bind(QStringLiteral("PushButtonHinzufügen"), Event::Action, action([this] { PushButtonHinzufügen_Action(); }));
    bind(QStringLiteral("PushButtonBearbeiten"), Event::Action, action([this] { PushButtonBearbeiten_Action(); }));
    bind(QStringLiteral("PushButtonDrucken"), Event::Action, action([this] { PushButtonDrucken_Action(); }));
    bind(QStringLiteral("PushButtonQuittung"), Event::Action, action([this] { PushButtonQuittung_Action(); }));
    bind(QStringLiteral("ComboBox1"), Event::TextChanged, action([this] { ComboBox1_Change(); }));
    bind(QStringLiteral("PushButtonSpeichern"), Event::Action, action([this] { PushButtonSpeichern_Action(); }));
    bind(QStringLiteral("PushButtonAuftragErstellen"), Event::Action,
         action([this] { PushButtonAuftragErstellen_Action(); }));
    bind(QStringLiteral("PushButtonLöschen"), Event::Action, action([this] { PushButtonLöschen_Action(); }));

    handle([this] { Event_Open(); });
}

Artikel::~Artikel() = default;

platform::EditableList* Artikel::ListboxArtikel() const { return list(); }

// Describes only a load in a chosen date order. A load in the database's own order also runs a
// query, but this returns an empty string for it.
QString Artikel::AbfrageSQL() const { return dateOrder_ ? articleListSql(dateOrder_) : QString(); }

void Artikel::Event_Open() {
    const platform::WaitCursor wait;
    adjustFonts();
}

// ---- Database

void Artikel::ÖffneDatenbank() {
    handle([this] {
        platform::EditableList* list = ListboxArtikel();
        // An open edit is written while the previous connection is still in place; after the
        // switch it would go to whatever database is opened next.
        list->commitEdit();
        const QString path = shell::globals().KundenDatenbankPfad;
        bool open = false;
        // An empty path closes the connection and leaves open false, so the fields and the list
        // are emptied without an error message.
        if (path.isEmpty()) database().close();
        else open = openDatabase(path);

        // the hidden customer fields follow the customer handed over
        CustomerFields fields;
        if (open) {
            // Caught here and not left to the enclosing handler, so a failed read of the customer
            // still lets the article list load. The fields then stay empty and overwrite those of
            // the customer shown before.
            try {
                fields = readCustomerFields(database(), KundenkarteiID);
            } catch (const db::Error& e) {
                reportDatabaseError(e.message());
            }
        }
        platform::setFieldText(*control<QLineEdit>(QStringLiteral("TextFieldKunde")), fields.TextFieldKunde);
        platform::setFieldText(*control<QLineEdit>(QStringLiteral("TextFieldEmail")), fields.TextFieldEmail);

        if (open) LadeDatenbank();
        else list->removeAllRows();
    });
}

void Artikel::LadeDatenbank() {
    handle([this] {
        platform::EditableList* list = ListboxArtikel();
        list->commitEdit();
        // Emptied before the query runs, so a missing connection or a failing read leaves an empty
        // list and not the rows of an earlier customer or order.
        list->removeAllRows();
        if (!hasDatabase()) return;
        list->setRows(readArticleRows(database(), KundenkarteiID, dateOrder_));
    });
}

// ---- The list

void Artikel::ListboxArtikel_CellAction(const platform::EditEnd& edit) {
    // Comes before the checks, so the list scrolls even when the edit is not written. Ending an
    // edit in column 0 scrolls to 80, in column 12 to 1840.
    ListboxArtikel()->setHorizontalScrollPosition(scrollPositionAfterEdit(edit.column));
    if (!hasDatabase()) return;
    // No text means there is nothing to write, and the table keeps its value.
    const std::optional<QString> text = checkedCellEdit(ListboxArtikel(), articleCells(), edit);
    if (!text) return;
    // Written by the article's ID, so the row's place in the current order does not matter. In an
    // amount column "1'240.50" is stored as the number 1240.5, while "ca. 3" stays text.
    writeArticleCell(database(), edit.column, edit.id, *text);
}

bool Artikel::ListboxArtikel_CellKeyDown(const platform::CellKey& key) {
    if (key.key == Qt::Key_Return || key.key == Qt::Key_Enter) {
        // The reload commits the open edit first, which is how Return writes the cell. That commit
        // scrolls to the edited column, so the scroll to the left edge has to follow it.
        LadeDatenbank();
        scrollToLeftEdge();
        return false;
    }
    if (key.key != Qt::Key_Tab) return false;
    platform::EditableList* list = ListboxArtikel();
    const int row = key.row;
    // Leaving "à" with a count of 2 and a unit price of 10.26 gives 20.52, rounded to tenths and
    // shown as "20.50". The computed cell is set before the next editor opens, because "Preis" is
    // both the cell computed here and the one Tab goes to.
    if (const std::optional<CellChange> change =
            tabComputation(key.column, list->cell(row, col::Anzahl), list->cell(row, col::Stueckpreis)))
        list->setCell(row, change->column, change->text);
    // The row stays the same: Tab in "Info", column 12, goes back to "Auftragsnr", column 0, of
    // the same article.
    list->editCell(row, nextTabColumn(key.column));
    return false;
}

void Artikel::ListboxArtikel_Change() {
    // The list reports -1 when nothing is selected. Any change of selection also drops a printed
    // document, since it belonged to the rows selected before.
    const bool selected = ListboxArtikel()->selectedRow() > -1;
    for (const char* name : kRowButtons) control(QString::fromUtf8(name))->setEnabled(selected);
    documentSelectionChanged();
}

void Artikel::ListboxArtikel_DoubleClick() {
    platform::EditableList* list = ListboxArtikel();
    const int row = list->selectedRow();
    if (row < 0 || !hasDatabase()) return;
    // Read from the table by ID and not from the cell, which may hold an edit not yet written. An
    // article deleted meanwhile ends the double click silently.
    const std::optional<QString> number = storedFurnitureNumber(database(), list->rowId(row));
    if (!number) return;
    // the name the parts-list printing gives its PDF
    const shell::Globals& g = shell::globals();
    // The name comes from the first line of GewählterKundeText, not from this window's customer
    // fields, so the file is found only while that text names the customer it was printed for.
    const QString path = core::partsListPath(g.DokumentePfad, core::firstLine(g.GewählterKundeText), *number);
    openPartsListPdf(this, path, g.DokumentePfad);
}

bool Artikel::ListboxArtikel_HeaderPressed(int column) {
    const int order = dateOrderOfHeading(ListboxArtikel()->heading(column));
    if (order < 0) return false;  // the list sorts by the column's text
    // Indexed by the position in dateOrders(), so the two must keep the same sequence: "Datum",
    // "Bestelldatum", "Lieferdatum".
    std::int64_t* const directions[] = {&AuftragsDatum, &AuftragsBestelldatum, &AuftragsLieferdatum};
    std::int64_t& direction = *directions[order];
    // Turned before use, and each heading remembers its own direction. Pressing "Datum",
    // "Bestelldatum" and "Datum" again sorts by -1, -1 and then 1.
    direction = direction == 1 ? -1 : 1;
    dateOrder_ = ChosenDateOrder{order, direction};
    // dateOrder_ must be set by now, because the load inside reads it. Returning true afterwards
    // keeps the list from sorting the column as text over this order.
    ÖffneDatenbank();
    return true;
}

// ---- The buttons

void Artikel::PushButtonHinzufügen_Action() {
    const platform::WaitCursor wait;
    shell::Globals& g = shell::globals();
    calc::CalculatorWindow* ist = calc::CalculatorWindow::existing(calc::Role::Ist);
    if (!ist) return;
    // The values fill AddSituation by position. Five of them are strings in a row, so swapping two
    // would still compile and only change the decision.
    const AddDecision decision =
        decideAddition({ist->customerName(), g.GewählterKundeText, g.ErfassteMöbelnummer,
                        ist->text(QStringLiteral("LabelProzentAnzeige")), g.AufrufendesFenster, g.IstOffen});
    if (decision.cabinet) {
        const QString description = cabinetDescription(g.MöbelSpaltenAnzahl, g.MöbelBreitenText, g.MöbelZeilenAnzahl,
                                                       g.MöbelHöhenText, g.MöbelInhaltText);
        // The description goes on the clipboard even when no row is recorded, for example while no
        // database is open.
        QGuiApplication::clipboard()->setText(pasteText(description, descriptionTextWidth));
        if (decision.records && hasDatabase()) recordCabinet(*ist, description);
        // Leaves here in either case, so a cabinet that is not recorded does not turn into a free
        // line.
        return;
    }
    if (decision.records && hasDatabase()) openNewRow(insertFreeLine(database(), KundenkarteiID));
}

// Checks count and number before changing anything, then writes the counter file, marks the
// calculation as recorded and inserts the row. A failed check or counter write leaves the table
// untouched.
void Artikel::recordCabinet(calc::CalculatorWindow& ist, const QString& description) {
    shell::Globals& g = shell::globals();
    const QString numberText = ist.text(QStringLiteral("TextFieldMoebelnummer"));
    const std::optional<double> count = cabinetCount(ist.text(QStringLiteral("TextFieldAnzahlMöbel")));
    const std::optional<std::int64_t> number = furnitureNumber(numberText);
    // the counter holds the number after the recorded one
    const std::optional<std::int64_t> next = number ? core::numberAfter(*number) : std::nullopt;
    // next is also empty when the number itself is not valid, so this one test covers both. With
    // both inputs wrong, the message about the count is shown.
    if (!count || !next) {
        platform::beep();
        platform::messageBox(this, !count ? cabinetCountNotValidText() : furnitureNumberNotValidText());
        return;
    }
    QString error;
    if (!core::writeCounterFile(g.MoebelnummerPfad, *next, &error)) {
        platform::messageBox(this, platform::fehler(error));
        return;
    }
    // decideAddition takes a cabinet only while this is empty, so the same calculation is not
    // recorded a second time.
    g.ErfassteMöbelnummer = numberText;

    CabinetRow row;
    row.customerId = KundenkarteiID;
    row.description = description;
    row.calculationDate = ist.text(QStringLiteral("TextFieldDatum"));
    row.count = *count;
    // Unit and total are rounded up separately, so the total need not be count times unit. A price
    // of 1234 for 3 cabinets gives a unit price of 420 and a total of 1240, not 1260.
    row.prices = cabinetPrices(core::CDbl(ist.text(QStringLiteral("LabelProzentAnzeige"))), *count);
    row.furnitureNumber = *number;
    openNewRow(insertCabinet(database(), row));
}

void Artikel::openNewRow(std::int64_t id) {
    // The new row is in the table but not yet in the list, so the reload comes first. It is then
    // looked up by ID, because a date order can place it anywhere.
    LadeDatenbank();
    platform::EditableList* list = ListboxArtikel();
    const int row = list->rowOfId(id);
    if (row < 0) return;
    list->setFocus(Qt::OtherFocusReason);
    scrollToLeftEdge();
    list->editCell(row, col::Bezeichnung);
}

void Artikel::PushButtonBearbeiten_Action() {
    platform::EditableList* list = ListboxArtikel();
    // Opens a single cell even when several rows are selected, in the row that selectedRow
    // reports.
    if (list->selectedRow() >= 0) list->editCell(list->selectedRow(), col::Auftragsnr);
}

void Artikel::PushButtonDrucken_Action() {
    platform::EditableList* list = ListboxArtikel();
    // The printout takes the texts shown in the list, in their current order, so an open edit has
    // to be committed first to appear in it.
    list->commitEdit();
    shell::printList(this, articleListLayout(QDate::currentDate()), articleListPrintRows(list->cellTexts()));
}

void Artikel::PushButtonAuftragErstellen_Action() {
    platform::MessageDialogSpec question;
    question.message = QStringLiteral("Sind Sie sicher, dass Sie einen Auftrag erstellen möchten?");
    question.actionCaption = QStringLiteral("Auftrag erstellen");
    question.cancelCaption = QStringLiteral("Abbrechen");
    question.icon = platform::Icon::Caution;
    const platform::Button answer = platform::ui().messageDialog(this, question);
    // Tested after the question, so without a selection the answer has no effect. Cancelling with
    // rows selected leaves the list scrolled as it is.
    if (ListboxArtikel()->selectedRow() < 0) {
        scrollToLeftEdge();
        return;
    }
    if (answer == platform::Button::Cancel) return;
    if (answer != platform::Button::Action || !hasDatabase()) {
        scrollToLeftEdge();
        return;
    }
    // the counter holds the new number before any row changes, so a failing
    // update never gives it out twice
    QString error;
    const std::optional<std::int64_t> number = core::drawNextNumber(shell::globals().AuftragsnummerPfad, &error);
    if (!number) {
        platform::messageBox(this, platform::fehler(error));
        return;
    }
    Auftragsnummer = QString::number(*number);
    try {
        // One statement gives all selected articles the same order number. The IDs have to be
        // collected before the reload below, which leaves no row selected; that reload also runs
        // after a failure and shows what the table really holds.
        database().exec(orderUpdateSql(*number, selectedIds()));
    } catch (const db::Error& e) {
        reportDatabaseError(e.message());
    }
    LadeDatenbank();
    scrollToLeftEdge();
}

void Artikel::PushButtonLöschen_Action() {
    const bool confirmed = platform::confirmDelete(this);
    if (ListboxArtikel()->selectedRow() < 0) {
        scrollToLeftEdge();
        return;
    }
    if (!confirmed) return;
    // Without a database nothing is deleted, but the reload below still runs and empties the list.
    if (hasDatabase()) {
        try {
            database().exec(deleteArticlesSql(selectedIds()));
        } catch (const db::Error& e) {
            reportDatabaseError(e.message());
        }
    }
    LadeDatenbank();
    scrollToLeftEdge();
}

// ---- Helpers

QString Artikel::selectedIds() const {
    const platform::EditableList* list = ListboxArtikel();
    std::vector<std::int64_t> ids;
    // Turns row positions into article IDs, which stay valid when the order changes. Both callers
    // return earlier when no row is selected, so the list handed on has at least one ID.
    for (int row : list->selectedRows()) ids.push_back(list->rowId(row));
    return selectedIdList(ids);
}

void Artikel::scrollToLeftEdge() { ListboxArtikel()->setHorizontalScrollPosition(0); }

}  // namespace business
