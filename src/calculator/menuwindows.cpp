#include "calculator/menuwindows.h"

#include <QApplication>
#include <QWidget>

#include "app/globals.h"
#include "app/placeholderwindow.h"
#include "catalogue/pricelistwindow.h"
#include "catalogue/stocklistwindow.h"
#include "difference/differenzliste.h"

namespace calc::menuwindows {

QWidget* Kundenkartei() { return app::placeholderWindow(QStringLiteral("Kundenkartei"), QStringLiteral("Kundenkartei")); }

QWidget* WindowLagerListe() { return catalogue::WindowLagerListe::Instanz(); }

QWidget* WindowPreisListe() { return catalogue::WindowPreisListe::Instanz(); }

QWidget* Auftragsverwaltung() {
    return app::placeholderWindow(QStringLiteral("Auftragsverwaltung"), QStringLiteral("Auftragsverwaltung"));
}

QWidget* Rechnungen() { return app::placeholderWindow(QStringLiteral("Rechnungen"), QStringLiteral("Rechnungen")); }

QWidget* Quittungen() { return app::placeholderWindow(QStringLiteral("Quittungen"), QStringLiteral("Quittungen")); }

QWidget* Differenzliste() { return diff::Differenzliste::instance(); }

void closeKundenkartei() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == QLatin1String("Kundenkartei")) window->close();
    }
}

QWidget* WindowEinstellungen() { return app::settingsWindowInstance(); }

void showInFront(QWidget* window) {
    window->show();
    window->raise();
    window->activateWindow();
}

}  // namespace calc::menuwindows
