/*
 * Fills a table with one small function per route and hands it to shell::windows, so that code
 * knowing only the table can reach windows in business, catalogue, diff and settings. The
 * functions capture nothing and run when a route is called, so installing them creates no window
 * by itself.
 */
#include "app/menuwindows.h"

#include "business/customerfile.h"
#include "business/documentlists.h"
#include "business/orderlistwindow.h"
#include "catalogue/pricelistwindow.h"
#include "catalogue/stocklistwindow.h"
#include "difference/differenzliste.h"
#include "settings/windoweinstellungen.h"
#include "shell/windowrouting.h"

namespace app {

void installMenuWindows() {
    shell::windows::Routes routes;
    routes.Kundenkartei = [] { return business::Kundenkartei::Instanz(); };
    routes.closeKundenkartei = [] { business::Kundenkartei::closeOpen(); };
    routes.WindowLagerListe = [] { return catalogue::WindowLagerListe::Instanz(); };
    routes.WindowPreisListe = [] { return catalogue::WindowPreisListe::Instanz(); };
    routes.Auftragsverwaltung = [] { return business::Auftragsverwaltung::Instanz(); };
    routes.openAuftragsverwaltung = [] { business::Auftragsverwaltung::showAndOpen(); };
    // An open list is connected again and reloaded, as the menu entry asks.
    routes.Rechnungen = [] { return business::Rechnungen::loaded(); };
    routes.Quittungen = [] { return business::Quittungen::loaded(); };
    routes.Differenzliste = [] { return diff::Differenzliste::instance(); };
    routes.WindowEinstellungen = [] { return settings::WindowEinstellungen::Instanz(); };
    // The table is moved away here, so a route has to be set above this line to be installed.
    shell::windows::install(std::move(routes));
}

}  // namespace app
