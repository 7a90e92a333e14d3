// The windows that the calculator windows' file and help menus open and that
// other parts of the program bring: each accessor returns the open window of
// its kind or a new one, not shown.
#pragma once

class QWidget;

namespace calc::menuwindows {

QWidget* Kundenkartei();         // "Kundenkartei", the real window
QWidget* WindowLagerListe();     // "Lagerliste"
QWidget* WindowPreisListe();     // "Preisliste"
QWidget* Auftragsverwaltung();   // "Auftragsverwaltung"
// Shows the order list in front, then connects it and loads its rows.
void openAuftragsverwaltung();
QWidget* Rechnungen();           // "Rechnungen"; an open one is loaded again
QWidget* Quittungen();           // "Quittungen"; an open one is loaded again
QWidget* Differenzliste();       // "Material-/ Differenzliste", the real window
QWidget* WindowEinstellungen();  // "Einstellungen"

// Closes the customer file when it is open; creates none.
void closeKundenkartei();

// Shows the window and brings it to the front.
void showInFront(QWidget* window);

}  // namespace calc::menuwindows
