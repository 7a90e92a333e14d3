// The customer file "Kundenkartei": the list of the customers with its
// search, the hand-over of a customer to the calculator windows by a right
// click, adding (blank or from the "Ist" window), editing cells in place,
// adjusting from the "Ist" window, deleting, the mail to a customer and the
// printed customer list.
//
// There is at most one window. Instanz() creates it; existing(), closeOpen()
// and selectedCustomer() never do: a closed customer file has no selected
// row. The window deletes itself later when it closes, never inside one of
// its own handlers.
//
// What other windows use of it:
//   - selectedCustomer(): row, ID, name (cell 0) and e-mail (cell 5) of the
//     selected row of the open window;
//   - ListboxKundenkartei, its column contract (cells 0 to 5 Kundenname,
//     Adresse, Postleitzahl, Ort, Telefon, Email; the row's ID its tag) and
//     selectedRow() -1 when no row is selected;
//   - TextFieldKunde (setKundeText(), kundeText()): always one line;
//   - ListboxKundenkartei_DoubleClick(): the way into a customer's articles;
//   - the address search of the calculator windows: showForAddressSearch().
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "business/customers.h"
#include "shell/listwindow.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace calc {
class CalculatorWindow;
}

namespace business {

// The selected row of the customer list.
struct SelectedCustomer {
    int row = -1;
    std::int64_t ID = 0;
    QString Kundenname;  // cell 0, all its lines
    QString Email;       // cell 5
};

class Kundenkartei : public shell::ListWindow {
    Q_OBJECT

public:
    // The open customer file, or a new one (its opening steps have run; the
    // caller shows it).
    static Kundenkartei* Instanz();
    // The open customer file, or nullptr.
    static Kundenkartei* existing();
    // Closes the open customer file; creates none.
    static void closeOpen();
    // The selected customer of the open window; nothing when the window is
    // closed or no row is selected.
    static std::optional<SelectedCustomer> selectedCustomer();

    // The address search of a calculator window: closes an open customer
    // file, shows a new one in front of the caller (its child window, not
    // modal), puts the text into TextFieldSuchen and presses
    // PushButtonSuchen.
    static Kundenkartei* showForAddressSearch(calc::CalculatorWindow* caller, const QString& searchText);

    Kundenkartei();
    ~Kundenkartei() override;

    platform::EditableList* ListboxKundenkartei() const { return list_; }
    // -1 when no row is selected.
    int selectedRow() const;

    // TextFieldKunde with its lines separated by carriage returns; setting
    // it keeps its first line only.
    QString kundeText() const;
    void setKundeText(const QString& text);

    // The search and fill of the list (every caller's text as it stands).
    void SucheKunden(const QString& searchText);

    // ---- Handlers -------------------------------------------------------------
    void ListboxKundenkartei_CellAction(const platform::EditEnd& edit);
    bool ListboxKundenkartei_CellKeyDown(const platform::CellKey& key);
    void ListboxKundenkartei_DoubleClick();
    void ListboxKundenkartei_Change();
    bool ListboxKundenkartei_ConstructContextualMenu();
    bool ListboxKundenkartei_CellClick(int row, int column);
    void PushButtonHinzufügen_Action();
    void PushButtonLöschen_Action();
    void PushButtonBearbeiten_Action();
    void PushButtonDrucken_Action();
    void TextFieldSuchen_KeyUp();
    void TextFieldKunde_Open();
    void TextFieldKunde_TextChange();
    void PushButtonSuchen_Action();

    void Event_Open();
    void Event_Activate();

    // ---- Own methods ------------------------------------------------------------
    // Connects to the customer database (KundenDatenbankPfad) in place of an
    // earlier connection; a file that cannot be opened is reported. The copy
    // of the table is read at the next search.
    bool ÖffneDatenbank();
    // The full list, by Kundenname.
    void LadeDatenbank();

protected:
    void changeEvent(QEvent* event) override;

private:
    QLineEdit* searchField() const;
    QPlainTextEdit* kundeField() const;
    QPushButton* button(const char* name) const;
    // Brings the copy up to date with the table; false when there is none.
    bool freshCopy();
    // The copy, read again after a write of this window.
    void noteWrite(std::int64_t id);
    // The first line of TextFieldKunde, selected there, into the search
    // field, which takes the focus; then the search with it.
    void searchFromKundeField();

    platform::EditableList* list_ = nullptr;
    shell::TableCopy copy_;
    bool copyFailed_ = false;  // the last read of the table failed
    bool settingKunde_ = false;
};

}  // namespace business
