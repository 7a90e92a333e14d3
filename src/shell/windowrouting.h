// The windows that the menus open and that one window brings from another.
//
// A window folder knows only its own windows. The composition root
// (app/menuwindows.cpp) installs the real accessors once at start-up, before
// any window exists; every window reaches the others through the functions
// below. Each accessor returns the open window of its kind or a new one, not
// shown.
#pragma once

#include <functional>

class QWidget;

namespace shell::windows {

struct Routes {
    std::function<QWidget*()> Kundenkartei;         // "Kundenkartei", the real window
    std::function<void()> closeKundenkartei;        // closes an open one, creates none
    std::function<QWidget*()> WindowLagerListe;     // "Lagerliste"
    std::function<QWidget*()> WindowPreisListe;     // "Preisliste"
    std::function<QWidget*()> Auftragsverwaltung;   // "Auftragsverwaltung"
    std::function<void()> openAuftragsverwaltung;   // shown in front, connected, loaded
    std::function<QWidget*()> Rechnungen;           // an open one is loaded again
    std::function<QWidget*()> Quittungen;           // an open one is loaded again
    std::function<QWidget*()> Differenzliste;       // "Material-/ Differenzliste"
    std::function<QWidget*()> WindowEinstellungen;  // "Einstellungen"
};

// Installs the routes; a route left empty throws when it is used.
void install(Routes routes);

QWidget* Kundenkartei();
QWidget* WindowLagerListe();
QWidget* WindowPreisListe();
QWidget* Auftragsverwaltung();
// Shows the order list in front, then connects it and loads its rows.
void openAuftragsverwaltung();
QWidget* Rechnungen();
QWidget* Quittungen();
QWidget* Differenzliste();
QWidget* WindowEinstellungen();

// Closes the customer file when it is open; creates none.
void closeKundenkartei();

// Shows the window and brings it to the front.
void showInFront(QWidget* window);

}  // namespace shell::windows
