#include "calculator/menuwindows.h"

#include <QWidget>

#include "app/globals.h"
#include "app/placeholderwindow.h"
#include "business/customerfile.h"
#include "catalogue/pricelistwindow.h"
#include "catalogue/stocklistwindow.h"
#include "difference/differenzliste.h"

namespace calc::menuwindows {

QWidget* Kundenkartei() { return business::Kundenkartei::Instanz(); }

void closeKundenkartei() { business::Kundenkartei::closeOpen(); }

QWidget* WindowLagerListe() { return catalogue::WindowLagerListe::Instanz(); }

QWidget* WindowPreisListe() { return catalogue::WindowPreisListe::Instanz(); }

QWidget* Auftragsverwaltung() {
    return app::placeholderWindow(QStringLiteral("Auftragsverwaltung"), QStringLiteral("Auftragsverwaltung"));
}

QWidget* Rechnungen() { return app::placeholderWindow(QStringLiteral("Rechnungen"), QStringLiteral("Rechnungen")); }

QWidget* Quittungen() { return app::placeholderWindow(QStringLiteral("Quittungen"), QStringLiteral("Quittungen")); }

QWidget* Differenzliste() { return diff::Differenzliste::instance(); }

QWidget* WindowEinstellungen() { return app::settingsWindowInstance(); }

void showInFront(QWidget* window) {
    window->show();
    window->raise();
    window->activateWindow();
}

}  // namespace calc::menuwindows
