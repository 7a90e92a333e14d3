/*
 * Drives the price list window on one database connection: a cell edit goes straight to the table,
 * and prices_ holds the copy from which the list is filled and searched. The constructor wires the
 * handlers, then Event_Open opens the connection and loads the list; later handlers check
 * hasDatabase() before they touch the database. A new article spans several events: the add sets
 * flags in shell::globals(), later selection changes check the row, and a passed check leads to
 * the stock question. Code that refills the list commits an open cell edit first, so the typed
 * text is not lost with its row.
 */
#include "catalogue/pricelistwindow.h"

#include <QDate>
#include <QLineEdit>
#include <QPushButton>

#include "catalogue/pricelist.h"
#include "platform/controltext.h"
#include "platform/ui.h"
#include "platform/waitcursor.h"
#include "shell/globals.h"
#include "shell/listprintout.h"

namespace catalogue {

namespace {

using platform::ControlKind;
using namespace platform::control_flag;

const shell::ListWindowFrame kFrame{"WindowPreisListe", "Preisliste", 814, 722, false, shell::MenuBarKind::MinMenuBar};

// The names are the keys by which bind() and control() find these controls below, so a renamed
// control needs the same change there.
const platform::ControlRow kControls[] = {
    {1, ControlKind::ListBox, "ListboxPreisListe", 0, 0, 813, 689, "", 0, TabStop},
    {2, ControlKind::PushButton, "PushButtonHinzufügen", 20, 697, 80, 20, "Hinzufügen", 1, TabStop},
    {3, ControlKind::PushButton, "PushButtonLöschen", 233, 697, 80, 20, "Löschen", 2, TabStop | Disabled},
    {4, ControlKind::PushButton, "PushButtonBearbeiten", 126, 697, 83, 20, "Bearbeiten", 3, TabStop | Disabled},
    {5, ControlKind::PushButton, "PushButtonDrucken", 340, 697, 80, 20, "Drucken", 4, TabStop},
    {6, ControlKind::TextField, "TextFieldSuchen", 451, 696, 121, 22, "", 5, TabStop},
    {7, ControlKind::PushButton, "PushButtonAbgleich", 714, 697, 80, 20, "Abgleich", 6, TabStop},
};

// The widths add up to 810 and so fit the list's 813; the constructor turns the horizontal scroll
// bar off, so there is little room for wider columns.
const platform::ListColumn kColumns[] = {
    {QStringLiteral("Artikelnummer"), 120},
    {QStringLiteral("Artikel"), 450},
    {QStringLiteral("Preis ohne MwSt."), 120},
    {QStringLiteral("Preis mit MwSt."), 120},
};

// Positions in kColumns. Reordering the columns means changing these two as well as the literal 0
// to 3 in ListboxPreisListe_CellTextChange.
constexpr int kPriceWithoutVat = 2;
constexpr int kPriceWithVat = 3;

// An empty caption stands for a button the question does without: the deletion questions pass no
// alternate, the stock question no cancel.
platform::MessageDialogSpec question(const QString& message, const QString& action, const QString& cancel,
                                     const QString& alternate) {
    platform::MessageDialogSpec request;
    request.message = message;
    request.actionCaption = action;
    request.cancelCaption = cancel;
    request.alternateCaption = alternate;
    request.icon = platform::Icon::Caution;
    return request;
}

}  // namespace

WindowPreisListe* WindowPreisListe::Instanz() { return shell::instance<WindowPreisListe>(); }

WindowPreisListe* WindowPreisListe::existing() { return shell::existing<WindowPreisListe>(); }

WindowPreisListe::WindowPreisListe() : ListWindow(kFrame, kControls, {}), prices_(priceListSource()) {
    platform::EditableList* list = ListboxPreisListe();
    list->setColumns(kColumns);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    control<QLineEdit>(QStringLiteral("TextFieldSuchen"))->setPlaceholderText(QStringLiteral(" "));

    bindList(list, {.cellAction = [this](const platform::EditEnd& e) { ListboxPreisListe_CellAction(e); },
                    .cellKeyDown = [this](const platform::CellKey& k) { return ListboxPreisListe_CellKeyDown(k); },
                    .change = [this] { ListboxPreisListe_Change(); },
                    .doubleClick = [this] { ListboxPreisListe_DoubleClick(); }});
    // The row and column handed over are ignored, because the handler takes the selected row.
    list->hooks.cellTextChanged = [this](int, int) { ListboxPreisListe_CellTextChange(); };
    bind(QStringLiteral("PushButtonHinzufügen"), platform::Event::Action, [this] { PushButtonHinzufügen_Action(); });
    bind(QStringLiteral("PushButtonLöschen"), platform::Event::Action, [this] { PushButtonLöschen_Action(); });
    bind(QStringLiteral("PushButtonBearbeiten"), platform::Event::Action, [this] { PushButtonBearbeiten_Action(); });
    bind(QStringLiteral("PushButtonDrucken"), platform::Event::Action, [this] { PushButtonDrucken_Action(); });
    bind(QStringLiteral("TextFieldSuchen"), platform::Event::KeyUp, [this] { TextFieldSuchen_KeyUp(); });
    bind(QStringLiteral("PushButtonAbgleich"), platform::Event::Action, [this] { PushButtonAbgleich_Action(); });

    // Comes last, since the columns and hooks have to be in place before rows are loaded; going
    // through handle lets a database error during loading be reported.
    handle([this] { Event_Open(); });
}

platform::EditableList* WindowPreisListe::ListboxPreisListe() const { return list(); }

// ---- Opening and loading

void WindowPreisListe::Event_Open() {
    platform::WaitCursor wait;
    // one connection for the life of the window; a file that is not there
    // is reported here, once
    if (openDatabase(shell::globals().PreislistePfad)) LadeDatenbank();
    adjustFonts();
}

void WindowPreisListe::readCopy() {
    // Clearing first means that without a connection the copy ends up empty instead of keeping old
    // rows.
    prices_.clear();
    if (hasDatabase()) prices_.load(database());
}

void WindowPreisListe::LadeDatenbank() {
    platform::EditableList* list = ListboxPreisListe();
    // The edit has to be written before its row is removed and before the copy is read, or the
    // reloaded list would lack it.
    list->commitEdit();
    list->removeAllRows();
    if (!hasDatabase()) return;
    readCopy();
    list->setRows(prices_.rows());
}

// ---- Cell editing

void WindowPreisListe::ListboxPreisListe_CellAction(const platform::EditEnd& edit) {
    // The value to be stored: the text as typed, or for the two price columns the form that
    // numberCellText returns.
    QString text = edit.text;
    if (edit.column == kPriceWithoutVat || edit.column == kPriceWithVat) {
        const std::optional<QString> number = shell::numberCellText(text);
        if (!number) {
            // A price that is no number stops here, before the write, so table and copy keep the
            // former value.
            refuseCellEdit(ListboxPreisListe(), edit, shell::priceNotANumberText());
            return;
        }
        text = *number;
        // The list has to show the same text that is stored. The cell is found by ID, so it is the
        // right article whatever its row position is by now.
        ListboxPreisListe()->setCellOfId(edit.id, edit.column, text);
    }
    if (!hasDatabase()) return;
    shell::writeCell(database(), priceCells(), edit.column, edit.id, text);
    // Reading just this row again keeps the copy in step for the next search without loading the
    // whole table.
    prices_.reloadRow(database(), edit.id);
}

bool WindowPreisListe::ListboxPreisListe_CellKeyDown(const platform::CellKey& key) {
    // Shift+Tab (Backtab) is handled like Tab and does not walk backwards. The result is false on
    // every path, also when a cell was opened.
    if (key.key != Qt::Key_Tab && key.key != Qt::Key_Backtab) return false;
    platform::EditableList* list = ListboxPreisListe();
    if (!shell::globals().NeuerArtikelPruefen) {
        // Starting from the article number, Tab runs 0, 1, 2, 1, 2 and so on; the price with VAT
        // is not reached this way.
        list->editCell(key.row, tabTarget(key.column));
    } else {
        // while a new article is checked Tab walks along the selected row
        if (columnListbox < list->columnCount()) list->editCell(list->selectedRow(), int(columnListbox));
        // The counter keeps rising past the last column: with four columns Tab opens 0, 1, 2, 3
        // and then nothing, until a selection change, the edit button or an add sets it back to 0.
        ++columnListbox;
    }
    return false;
}

// Publishes the selected row to the shared globals as the list shows it, cell by cell.
// PreislisteZeile is a row position, not an ID, so it holds only until the list is refilled or
// reordered.
void WindowPreisListe::ListboxPreisListe_CellTextChange() {
    platform::EditableList* list = ListboxPreisListe();
    auto& g = shell::globals();
    const int row = list->selectedRow();
    g.PreislisteArtikelnummer = list->cell(row, 0);
    g.PreislisteArtikel = list->cell(row, 1);
    g.PreislistePreisOhneMwSt = list->cell(row, 2);
    g.PreislistePreisMitMwSt = list->cell(row, 3);
    g.PreislisteZeile = row;
}

void WindowPreisListe::ListboxPreisListe_DoubleClick() {
    platform::EditableList* list = ListboxPreisListe();
    if (list->selectedRow() > -1) list->editCell(list->selectedRow(), kPriceWithoutVat);
}

void WindowPreisListe::PushButtonBearbeiten_Action() {
    // Restarts the Tab walk of a new article: the price cell is opened here, but during a check
    // the next Tab opens column 0.
    columnListbox = 0;
    platform::EditableList* list = ListboxPreisListe();
    if (list->selectedRow() > -1) list->editCell(list->selectedRow(), kPriceWithoutVat);
}

// ---- Selection and the new article's checks

void WindowPreisListe::setRowButtonsEnabled(bool enabled) {
    // Both buttons work on the selected row, so they follow the selection; kControls starts them
    // disabled.
    control(QStringLiteral("PushButtonBearbeiten"))->setEnabled(enabled);
    control(QStringLiteral("PushButtonLöschen"))->setEnabled(enabled);
}

void WindowPreisListe::ListboxPreisListe_Change() {
    platform::EditableList* list = ListboxPreisListe();
    const int selected = list->selectedRow();
    if (selected < 0) {
        setRowButtonsEnabled(false);
        // Without a selection the new article is not checked, and ListIndexAlt keeps the last
        // selected row.
        return;
    }
    setRowButtonsEnabled(true);
    auto& g = shell::globals();
    if (g.NeuerArtikelPruefen) checkNewArticle();
    columnListbox = 0;
    // The flags are read again because checkNewArticle may just have changed either of them. A
    // passed check therefore leads to the stock question within the same selection change.
    if (g.NeuerArtikelPruefen && g.NeuerArtikelLager) generateStockRows();
    if (list->selectedRow() != ListIndexAlt) ListIndexAlt = list->selectedRow();
}

// Looks at the row of NeuerArtikelID, not at the selected one, so selecting some other article
// also checks the new one. NeuerArtikelLager carries the outcome back to ListboxPreisListe_Change.
void WindowPreisListe::checkNewArticle() {
    auto& g = shell::globals();
    // The copy is asked only when it is loaded; an unloaded one could not tell a deleted article
    // from an unread one.
    if (prices_.isLoaded() && !prices_.contains(g.NeuerArtikelID)) {
        // the new row is gone: nothing left to check
        g.NeuerArtikelPruefen = false;
        g.NeuerArtikelLager = false;
        return;
    }
    platform::EditableList* list = ListboxPreisListe();
    const int row = list->rowOfId(g.NeuerArtikelID);
    if (row < 0) {
        // a search hides it: no check, and no stock rows until it is checked
        g.NeuerArtikelLager = false;
        return;
    }
    const NewArticleCheck check = catalogue::checkNewArticle(list->rows()[std::size_t(row)].cells);
    if (check == NewArticleCheck::Bestanden) {
        g.NeuerArtikelLager = true;
        return;
    }
    platform::messageBox(this, checkMessage(check));
    const int column = checkColumn(check);
    // A number such as "123" fails the five-character rule and is replaced by the placeholder "0";
    // after the other failures the cell keeps its text. The row is looked up again because its
    // position was found before the message box.
    if (check == NewArticleCheck::ArtikelnummerFehlt) list->setCell(list->rowOfId(g.NeuerArtikelID), column, QStringLiteral("0"));
    list->editCell(list->rowOfId(g.NeuerArtikelID), column);
    // The add sets this flag to true, so a failed check has to clear it, or the stock question
    // would follow at once.
    g.NeuerArtikelLager = false;
}

void WindowPreisListe::generateStockRows() {
    auto& g = shell::globals();
    platform::EditableList* list = ListboxPreisListe();
    const int row = list->rowOfId(g.NeuerArtikelID);
    // Both flags stay set on this way out, so a later selection change can try again.
    if (row < 0 || !hasDatabase()) return;
    // A copy taken before the question, so the stock rows are built from the cells as they stood
    // when the dialog opened.
    const QStringList cells = list->rows()[std::size_t(row)].cells;
    const std::int64_t base = highestId(database(), QStringLiteral("LagerListe"));

    const platform::Button answer = platform::ui().messageDialog(
        this, question(QStringLiteral("Möchten Sie alle Farben in der Lagerliste generieren?"), QStringLiteral("Ja"),
                       QString(), QStringLiteral("Nein")));
    if (answer == platform::Button::Cancel) return;  // closed otherwise: asked again at the next selection change
    // either answer ends the check, whether the rows can be written or not
    g.NeuerArtikelPruefen = false;
    g.NeuerArtikelLager = false;
    // With a highest stock ID of 200 and article "12345", "Ja" writes IDs 201 to 214, numbered
    // "12345." plus the colour code; "Nein" writes the single row 201 numbered "12345".
    if (answer == platform::Button::Action) insertStockRows(database(), colourStockRows(base, cells));
    else insertStockRows(database(), {plainStockRow(base, cells)});
}

// ---- Adding

void WindowPreisListe::PushButtonHinzufügen_Action() {
    platform::EditableList* list = ListboxPreisListe();
    list->commitEdit();
    columnListbox = 0;
    if (!hasDatabase()) return;
    // The ID is assigned here and not by the database: a highest ID of 57 gives 58, an empty table
    // gives 1.
    letzterEintrag = highestId(database(), QStringLiteral("Preisliste"));
    const std::int64_t id = letzterEintrag + 1;
    // a failing insert is reported (by handle) and starts no check
    insertPlaceholder(database(), id);

    auto& g = shell::globals();
    // a check still running for an earlier new article ends with this add
    g.NeuerArtikelPruefen = false;
    readCopy();
    // Table order here, unlike LadeDatenbank, which shows the list by Artikel.
    list->setRows(prices_.rowsInTableOrder());
    const int row = list->rowOfId(id);
    if (row >= 0) {
        list->setSelectedRow(row);
        list->editCell(row, 0);
        // Set only after the row is selected and opened, so that a selection change raised by
        // setSelectedRow does not already check the placeholder, whose number "0" would fail.
        g.NeuerArtikelLager = true;
        g.NeuerArtikelPruefen = true;
        g.NeuerArtikelID = id;
    }
    g.PreislisteZeile = list->selectedRow();
    // The list now shows the whole table, so an old search text would no longer match it.
    setSearchText(QString());
}

// ---- Deleting

void WindowPreisListe::PushButtonLöschen_Action() {
    platform::EditableList* list = ListboxPreisListe();
    list->commitEdit();
    const QString deleteCaption = QStringLiteral("Löschen");
    const QString cancelCaption = QStringLiteral("Abbrechen");
    const platform::Button first = platform::ui().messageDialog(
        this, question(QStringLiteral("Sind Sie sicher, dass Sie diesen Eintrag löschen möchten?"), deleteCaption,
                       cancelCaption, QString()));
    const int selected = list->selectedRow();
    if (selected < 0 || first != platform::Button::Action) {
        // Cancelling with a row selected leaves everything as it is. Without a selection nothing
        // is deleted whatever the answer, and the search text is cleared.
        if (selected >= 0 && first == platform::Button::Cancel) return;
        setSearchText(QString());
        return;
    }
    // ID and number are taken now, because LadeDatenbank refills the list before the stock rows
    // are dealt with.
    const std::int64_t id = list->rowId(selected);
    const QString number = list->cell(selected, 0);
    if (!hasDatabase()) return;
    // a failure here is reported and ends the deletion
    deletePriceRow(database(), id);
    LadeDatenbank();

    const platform::Button second = platform::ui().messageDialog(
        this, question(QStringLiteral("Sind Sie sicher, dass Sie alle dazugehörenden Einträge in der Lagerliste auch "
                                      "löschen möchten?"),
                       deleteCaption, cancelCaption, QString()));
    // The price row is already deleted at this point; cancelling spares only the stock rows and
    // the search text.
    if (second == platform::Button::Cancel) return;
    if (second == platform::Button::Action) {
        // Caught here so that the search text is still cleared after the error has been reported.
        try {
            deleteStockRowsOf(database(), number);
        } catch (const db::Error& e) {
            reportDatabaseError(e.message());
        }
    }
    setSearchText(QString());
}

// ---- Searching and printing

void WindowPreisListe::setSearchText(const QString& text) {
    platform::setFieldText(*control<QLineEdit>(QStringLiteral("TextFieldSuchen")), text);
}

void WindowPreisListe::showSearch() {
    platform::EditableList* list = ListboxPreisListe();
    // Committing first brings the edit into table and copy, so the search already finds the new
    // text.
    list->commitEdit();
    list->removeAllRows();
    if (!hasDatabase()) return;
    // The window's own writes update the copy themselves, so a full read is needed only for a
    // first load or for changes made through another connection.
    if (!prices_.isLoaded() || prices_.changedElsewhere(database())) readCopy();
    list->setRows(prices_.search(control<QLineEdit>(QStringLiteral("TextFieldSuchen"))->text(), searchedColumns()));
}

void WindowPreisListe::TextFieldSuchen_KeyUp() { showSearch(); }

void WindowPreisListe::PushButtonDrucken_Action() {
    // Filling the list anew makes the printout match the search field and the current table, not
    // whatever the list showed before.
    showSearch();
    shell::printList(this, priceListPrintout(QDate::currentDate()), ListboxPreisListe()->cellTexts());
}

// ---- The VAT pass

void WindowPreisListe::PushButtonAbgleich_Action() {
    // A price still being typed has to be in the table before the pass reads it.
    ListboxPreisListe()->commitEdit();
    QWidget* button = control(QStringLiteral("PushButtonAbgleich"));
    button->setCursor(Qt::WaitCursor);
    // The destructor resets the pointer on every way out, including the early return and an
    // exception from runVatPass.
    struct Pointer {
        QWidget* w;
        ~Pointer() { w->unsetCursor(); }
    } restore{button};
    if (!hasDatabase()) return;
    // all of it or nothing: a failure leaves table, search and list as they were
    runVatPass(database(), shell::globals().MwStProzent);
    setSearchText(QString());
    // The pass writes past the copy, so copy and list are read again. At 19 percent a price of 50
    // is stored with VAT as 50 / 100 × 119 = 59.5.
    LadeDatenbank();
}

}  // namespace catalogue
