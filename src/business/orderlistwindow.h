// The order list "Auftragsverwaltung": the article rows of the customer
// database that make up orders, each with its customer's address, for one
// state at a time ("offen", "pendent", "erledigt" in ComboBox1). The user
// searches as they type, orders the list by "Datum", "Bestelldatum" or
// "Lieferdatum" (newest first, then alternating, each heading on its own),
// edits cells along the Tab order (Return writes and reloads), opens a
// row's furniture document by a double click, deletes an order with its
// invoice, receipt and documents, and exports its delivery appointment to
// the calendar. "Drucken" prints the selected row's order as a quote, an
// invoice or a receipt (orderdocument.h).
//
// Opening connects to nothing: whoever shows the window calls
// ÖffneDatenbank, which connects anew and fills the list with the current
// query (the chosen state, date order or search stay while the window is
// open). The rows of the state are kept in the window's store; a search
// and a repeated load list them from there as the query would, until the
// database changes.
//
// For the order edit dialog: Instanz() / existing(), ListboxArtikel() (its
// selected row and cells; the row tag is the article's ID), ÖffneDatenbank()
// after saving, and ListboxArtikel_ConstructContextualMenu(), where a right
// click fills the dialog from the selected row. For the order documents:
// the members TitelKundenname, TitelDatum and TitelNummer and LadeDatenbank().
//
// Every database failure shows "Datenbankfehler: " + message, at most once
// in one user action (shell::ListWindow).
#pragma once

#include <QString>
#include <cstdint>

#include "business/documentkinds.h"
#include "business/orders.h"
#include "shell/listwindow.h"

namespace platform {
class Page;
}

namespace business {

struct DocumentData;

class Auftragsverwaltung final : public shell::ListWindow {
    Q_OBJECT

public:
    // The open window, or a new one, shown. An open window is returned as
    // it is: neither raised nor reloaded.
    static Auftragsverwaltung* Instanz();
    // The open window, or nullptr; never creates one.
    static Auftragsverwaltung* existing();
    // The menu entry "Auftragsverwaltung" of the other windows: shows the
    // window in front, then ÖffneDatenbank.
    static void showAndOpen();

    Auftragsverwaltung();
    ~Auftragsverwaltung() override;

    platform::EditableList* ListboxArtikel() const;

    // ---- Properties
    // Direction each date heading sorted by last: 1 newest first, -1
    // oldest first, 0 not pressed yet.
    std::int64_t AuftragsDatum = 0;
    std::int64_t AuftragsBestelldatum = 0;
    std::int64_t AuftragsLieferdatum = 0;
    // The order documents' proposed file name, its date and number.
    QString TitelKundenname;
    QString TitelDatum;
    QString TitelNummer;

    // The query that fills the list and its bound values; empty while the
    // window lists "offen" as it opened.
    QString AbfrageSQL() const;
    QStringList AbfrageParameter() const;
    const OrderQuery& query() const { return query_; }

    // ---- Database
    // A fresh connection to KundenDatenbankPfad, then the list loaded. A
    // file that cannot be opened is reported and leaves the list empty.
    void ÖffneDatenbank();
    // Refills the list from the current query (an open edit is written
    // first); no row is selected afterwards.
    void LadeDatenbank();
    // Whether a database failure came up in the action under way or the
    // last one.
    bool DBError() const { return databaseFailed(); }

    // The right click on the list; shows no menu.
    bool ListboxArtikel_ConstructContextualMenu();

private:
    void Event_Open();

    // ---- The list
    void ListboxArtikel_CellAction(const platform::EditEnd& edit);
    bool ListboxArtikel_CellKeyDown(const platform::CellKey& key);
    void ListboxArtikel_Change();
    void ListboxArtikel_DoubleClick();
    bool ListboxArtikel_HeaderPressed(int column);

    // ---- The controls
    void PushButtonLöschen_Action();
    void PushButtonBearbeiten_Action();
    void ComboBox1_Change();
    void PushButtonKalenderExport_Action();
    void TextFieldSuchen_KeyUp();

    // ---- The order documents (orderlistwindow_documents.cpp)
    // Asks for the kind and prints the selected row's order.
    void PushButtonDrucken_Action();
    // Prints the article's order as the kind: proposes the PDF with the
    // kind's next number, shows the printer dialog, stores the number, then
    // the page; afterwards the list is loaded again.
    void InitPrinter(const DocumentKind& kind, std::int64_t articleId);
    // Draws the page, its descriptions measured as TextFieldBezeichnung
    // wraps them.
    void Ausdrucken(platform::Page& page, const DocumentData& document) const;

    QString stateText() const;
    // The store holds the rows of the state as the database has them now.
    void refreshStore(const QString& state);

    bool queryChosen_ = false;
    OrderQuery query_;
    OrderRows store_;
    // the window wrote to the database since the store was read
    bool storeStale_ = false;
};

}  // namespace business
