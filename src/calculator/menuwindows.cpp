/*
 * Forwards each request for a window to the class that keeps it, so a caller needs only this
 * module's header and not those of the customer, list and settings windows. The accessors hand
 * back a window and leave showing it to the caller, for whom showInFront does the rest;
 * openAuftragsverwaltung shows its window itself.
 */
#include "calculator/menuwindows.h"

#include <QWidget>

#include "app/globals.h"
#include "app/settingswindowaccess.h"
#include "business/customerfile.h"
#include "business/documentlists.h"
#include "business/orderlistwindow.h"
#include "catalogue/pricelistwindow.h"
#include "catalogue/stocklistwindow.h"
#include "difference/differenzliste.h"

namespace calc::menuwindows {

QWidget* Kundenkartei() { return business::Kundenkartei::Instanz(); }

void closeKundenkartei() { business::Kundenkartei::closeOpen(); }

QWidget* WindowLagerListe() { return catalogue::WindowLagerListe::Instanz(); }

QWidget* WindowPreisListe() { return catalogue::WindowPreisListe::Instanz(); }

QWidget* Auftragsverwaltung() { return business::Auftragsverwaltung::Instanz(); }

void openAuftragsverwaltung() { business::Auftragsverwaltung::showAndOpen(); }

// An open list is connected again and reloaded, as the menu entry asks.
QWidget* Rechnungen() { return business::Rechnungen::loaded(); }

QWidget* Quittungen() { return business::Quittungen::loaded(); }

QWidget* Differenzliste() { return diff::Differenzliste::instance(); }

QWidget* WindowEinstellungen() { return app::settingsWindowInstance(); }

// The window must not be null. It is shown first because raising and activating act on a window
// that is on screen.
void showInFront(QWidget* window) {
    window->show();
    window->raise();
    window->activateWindow();
}

}  // namespace calc::menuwindows
