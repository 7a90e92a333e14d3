// The customer articles window "Artikel": the rows of table "Artikel" of one
// customer, handed over by the customer file (KundenkarteiID, then
// ÖffneDatenbank). In it the user records the cabinet just priced in the
// "Ist" window or a free line, edits cells in place (Tab computes unit and
// line price, Return writes and reloads), orders the list by a date heading,
// opens a recorded cabinet's parts-list PDF by a double click, turns the
// selected rows into an order, deletes them and prints the list.
//
// The same class carries the quote, invoice and receipt printing: its
// handlers PushButtonQuittung_Action, ComboBox1_Change and
// PushButtonSpeichern_Action (articleswindow_documents.cpp) and the title
// and state members below. A right click on the list runs
// ListboxArtikel_ConstructContextualMenu, where the article edit dialog is
// filled from the selected row.
//
// Every database failure shows "Datenbankfehler: " + message, at most once
// in one user action (shell::ListWindow).
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "business/articles.h"
#include "business/documents.h"
#include "shell/listwindow.h"

namespace calc {
class CalculatorWindow;
}

namespace business {

class Artikel final : public shell::ListWindow {
    Q_OBJECT

public:
    // The open window, or a new one, shown. An open window is returned as
    // it is: neither raised nor changed.
    static Artikel* Instanz();
    // The open window, or nullptr; never creates one.
    static Artikel* existing();

    Artikel();
    ~Artikel() override;

    platform::EditableList* ListboxArtikel() const;

    // ---- Properties
    // The customer whose articles are listed; set before ÖffneDatenbank.
    std::int64_t KundenkarteiID = 0;
    // Direction each date heading sorted by last: 1 ascending, -1
    // descending (a new window holds 1, so the first press sorts newest
    // first).
    std::int64_t AuftragsDatum = 1;
    std::int64_t AuftragsBestelldatum = 1;
    std::int64_t AuftragsLieferdatum = 1;
    // The order number drawn last.
    QString Auftragsnummer;
    // The document printing's proposed file name: a document word, " von "
    // and the customer; its date; its number.
    QString TitelKundenname;
    QString TitelDatum;
    QString TitelNummer;
    // The printer dialog of the last document print was cancelled.
    bool isAbbruch = false;
    // What a recorded receipt or invoice puts into its column ArtikelID.
    std::int64_t ArtikelID = 0;

    // The query the next load runs for the chosen date order (the customer's
    // ID bound as ?1); empty while no date heading has been pressed.
    QString AbfrageSQL() const;
    // The chosen date order, kept until the window closes.
    const std::optional<ChosenDateOrder>& dateOrder() const { return dateOrder_; }

    // ---- Database
    // A fresh connection to KundenDatenbankPfad; fills TextFieldKunde and
    // TextFieldEmail from the customer's row, then loads the list. A file
    // that cannot be opened is reported and leaves the list empty.
    void ÖffneDatenbank();
    // Refills the list (an open edit is written first); no row is selected
    // afterwards.
    void LadeDatenbank();

private:
    void Event_Open();

    // ---- The list
    void ListboxArtikel_CellAction(const platform::EditEnd& edit);
    bool ListboxArtikel_CellKeyDown(const platform::CellKey& key);
    void ListboxArtikel_Change();
    void ListboxArtikel_DoubleClick();
    bool ListboxArtikel_HeaderPressed(int column);
    bool ListboxArtikel_ConstructContextualMenu();

    // ---- The buttons
    void PushButtonHinzufügen_Action();
    void PushButtonBearbeiten_Action();
    void PushButtonDrucken_Action();
    void PushButtonAuftragErstellen_Action();
    void PushButtonLöschen_Action();
    // The documents (articleswindow_documents.cpp).
    void PushButtonQuittung_Action();
    void ComboBox1_Change();
    void PushButtonSpeichern_Action();
    // After a print: the selection changed, so "Speichern" no longer
    // records what was printed.
    void documentSelectionChanged();
    void forgetPrintedDocument();
    void sendQuote(const PrintedDocument& printed);
    void recordPrintedDocument(const PrintedDocument& printed);

    // The cabinet of the "Ist" window: checked, counter written, inserted.
    void recordCabinet(calc::CalculatorWindow& ist, const QString& description);
    void openNewRow(std::int64_t id);
    // The selected rows' IDs, from the last to the first: "9,7,4".
    QString selectedIds() const;
    void scrollToLeftEdge();

    std::optional<ChosenDateOrder> dateOrder_;
    // What the last print put on paper, until "Speichern" records or sends
    // it or the selection or kind changes.
    std::optional<PrintedDocument> printedDocument_;
};

}  // namespace business
