// The stock list window "Lagerliste": the stock table in one list that
// fills the window, edited in place, and along the bottom edge printing,
// the two bookings "gekauft" and "verkauft", the colour filter with its
// colour box and swatch, "zurück" to show every row again, the search field
// and today's date.
//
// The window opens its connection to the price and stock database
// (PreislistePfad) once, when it is created, and works on it until it
// closes. The list is filled from the window's copy of the table (sorted by
// Artikel, searched as SQLite's LIKE matches); every row carries its ID,
// and an edited cell is written to that ID at once.
#pragma once

#include <QString>

#include "catalogue/stockbooking.h"
#include "shell/listwindow.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace platform {
class ColourSwatch;
}

namespace catalogue {

class WindowLagerListe : public shell::ListWindow {
    Q_OBJECT

public:
    // The open stock list window, or a new one (opened and loaded, not shown).
    static WindowLagerListe* Instanz();
    // The open window, or nullptr.
    static WindowLagerListe* existing();

    WindowLagerListe();
    ~WindowLagerListe() override;

    // ---- Controls
    platform::EditableList* ListboxLagerListe() const;
    QPushButton* PushButtonDrucken() const;
    QLineEdit* TextFieldDatum() const;
    QPushButton* PushButtonGekauft() const;
    QPushButton* PushButtonverkauft() const;
    QComboBox* ComboBoxFarbe() const;
    platform::ColourSwatch* RectangleFarbe() const;
    QPushButton* PushButtonSelect() const;
    QPushButton* PushButtonZurück() const;
    QLineEdit* TextFieldSuchen() const;

    // ---- Handlers, callable from code as the controls call them
    // Empties the list and fills it with every stock row by Artikel.
    void LadeDatenbank();
    void PushButtonDrucken_Action();
    void PushButtonGekauft_Action();
    void PushButtonverkauft_Action();
    void ComboBoxFarbe_TextChanged();
    void ComboBoxFarbe_Change();
    void PushButtonSelect_Action();
    void PushButtonZurück_Action();
    // After a key has taken effect in the search field.
    void TextFieldSuchen_KeyUp();

    // The count text of a booking entry as the booking reads it now.
    static QString countText(const BookingEntry& entry);

private:
    void ÖffneDatenbank();
    void ListboxLagerListe_EditEnded(const platform::EditEnd& end);
    bool ListboxLagerListe_CellKeyDown(const platform::CellKey& key);
    void book(BookingSign sign, QPushButton* button);
    void showRows(std::vector<platform::ListRow> rows);

    shell::TableCopy copy_;
};

}  // namespace catalogue
