// The price list window "Preisliste": table PreisListe of the price and
// stock database in one list, edited in place cell by cell, with adding an
// article (checked, then with its stock rows), deleting one with its stock
// rows, searching, printing and the VAT pass ("Abgleich").
//
// The window works on one connection, opened when it opens (a missing file
// is reported once; the list then stays empty), and keeps a copy of the
// table that it searches and shows; the copy is read again after each of
// the window's own writes and before a search when another connection has
// changed the database.
//
// The new article lives beyond the window in the module values
// NeuerArtikelPruefen, NeuerArtikelLager and NeuerArtikelID: from the add
// until the stock question is answered, every selection change checks the
// row of that ID as the list shows it (not while a search hides it; the
// state ends when the row is gone from the table).
#pragma once

#include <cstdint>

#include "shell/listwindow.h"

namespace catalogue {

class WindowPreisListe final : public shell::ListWindow {
    Q_OBJECT

public:
    // The open price list window, or a new one that has opened its database
    // and loaded the list (not shown yet).
    static WindowPreisListe* Instanz();
    // The open one, or nullptr.
    static WindowPreisListe* existing();

    WindowPreisListe();

    platform::EditableList* ListboxPreisListe() const;

    // The list row selected at the last selection change.
    std::int64_t ListIndexAlt = 0;
    // The highest ID of PreisListe found by the last add.
    std::int64_t letzterEintrag = 0;
    // While a new article is checked: the column the next Tab opens.
    std::int64_t columnListbox = 0;

    // Loads the whole list ordered by Artikel.
    void LadeDatenbank();

private:
    void Event_Open();
    void ListboxPreisListe_CellAction(const platform::EditEnd& edit);
    bool ListboxPreisListe_CellKeyDown(const platform::CellKey& key);
    void ListboxPreisListe_Change();
    void ListboxPreisListe_DoubleClick();
    void ListboxPreisListe_CellTextChange();
    void PushButtonHinzufügen_Action();
    void PushButtonLöschen_Action();
    void PushButtonBearbeiten_Action();
    void PushButtonDrucken_Action();
    void TextFieldSuchen_KeyUp();
    void PushButtonAbgleich_Action();

    void showSearch();
    void checkNewArticle();
    void generateStockRows();
    void setSearchText(const QString& text);
    void setRowButtonsEnabled(bool enabled);
    void readCopy();

    shell::TableCopy prices_;
};

}  // namespace catalogue
