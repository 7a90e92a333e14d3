// The receipt list "Quittungen" and the invoice list "Rechnungen": the rows
// of their table in the customer database, newest first, with the date
// heading sorting by date, a search over name, number and date, cell
// editing written back by ID, adding ("Hinzufügen", while the "Ist"
// window's customer name is empty), deleting after the question, and a
// double click opening the row's printed PDF. The invoice list filters by
// payment status ("offen", "bezahlt", empty: all).
//
// One window class, DocumentList, driven by a table of its two kinds; the
// two classes only name their kind and their accessor.
//
// The window reads its table once into a copy (shell::TableCopy) and lists
// from it what the window's queries list, in their order; the copy is read
// again after the window's own writes, after a new connection, and before
// a load when another connection has changed the database.
#pragma once

#include <QString>
#include <QVariantList>
#include <cstdint>
#include <optional>

#include "shell/listwindow.h"

class QComboBox;
class QLineEdit;

namespace business {

struct DocumentListKind;

// What the list shows: the rows of one status, of a search (within the
// status box's status in the invoice list), or all, by date (year, month,
// day of "dd.MM.yyyy", then the number), newest or oldest first.
struct ListStatement {
    bool descending = true;
    std::optional<QString> status;  // Status = this text
    std::optional<QString> search;  // name, number or date LIKE "%" + text + "%"
};

// The query the statement stands for, and its bound values (for the record:
// the list shows exactly its rows, in its order).
QString listStatementSql(const DocumentListKind& kind, const ListStatement& statement);
QVariantList listStatementValues(const ListStatement& statement);

const DocumentListKind& receiptListKind();
const DocumentListKind& invoiceListKind();

class DocumentList : public shell::ListWindow {
    Q_OBJECT

public:
    ~DocumentList() override;

    const DocumentListKind& kind() const { return kind_; }
    platform::EditableList* listbox() const;
    QLineEdit* searchField() const;
    QComboBox* statusBox() const;  // the invoice list's ComboBox1; nullptr in the receipt list

    // 1: the next press on "Datum" sorts oldest first; -1: newest first.
    std::int64_t dateDirection() const { return dateDirection_; }
    // The statement the next load runs; nothing before the first date
    // press, search or status choice (then: newest first, in the invoice
    // list of the status box's status).
    const std::optional<ListStatement>& statement() const { return statement_; }
    ListStatement currentStatement() const;

    // A new connection to KundenDatenbankPfad (a failure is reported), the
    // table read again, the list loaded.
    void ÖffneDatenbank();
    // Refills the list from the current statement; an open edit is written
    // first.
    void LadeDatenbank();

    // ---- Handlers
    void Listbox_CellAction(const platform::EditEnd& edit);
    bool Listbox_CellKeyDown(const platform::CellKey& key);
    void Listbox_Change();
    void Listbox_DoubleClick();
    bool Listbox_HeaderPressed(int column);
    void PushButtonHinzufügen_Action();
    void PushButtonLöschen_Action();
    void PushButtonBearbeiten_Action();
    void TextFieldSuchen_KeyUp();
    // The invoice list's status box: a choice, Return, leaving it.
    void ComboBox1_Change();
    void ComboBox1_LostFocus();

protected:
    explicit DocumentList(const DocumentListKind& kind);

private:
    void Event_Open();
    // The copy up to date with the table; false when there is no table to read.
    bool freshCopy();
    void applyStatusText(const QString& text);

    const DocumentListKind& kind_;
    shell::TableCopy copy_;
    std::int64_t dateDirection_ = 1;
    std::optional<ListStatement> statement_;
    QString appliedStatus_;
};

class Quittungen final : public DocumentList {
    Q_OBJECT

public:
    // The open window, or a new one (connected and loaded); not shown.
    static Quittungen* Instanz();
    // The open window, or nullptr; never creates one.
    static Quittungen* existing();
    // The menu entry's and the recording's way in: the open window
    // connected again and reloaded, or a new one; shown in front.
    static Quittungen* showLoaded();
    // The open window connected again and reloaded, or a new one; not shown.
    static Quittungen* loaded();

    Quittungen();
    std::int64_t QuittungsDatum() const { return dateDirection(); }
};

class Rechnungen final : public DocumentList {
    Q_OBJECT

public:
    static Rechnungen* Instanz();
    static Rechnungen* existing();
    static Rechnungen* showLoaded();
    static Rechnungen* loaded();

    Rechnungen();
    std::int64_t RechnungsDatum() const { return dateDirection(); }
};

}  // namespace business
