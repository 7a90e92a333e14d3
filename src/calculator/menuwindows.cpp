#include "calculator/menuwindows.h"

#include <QObject>
#include <QVariant>
#include <QWidget>

#include "app/globals.h"
#include "app/placeholderwindow.h"
#include "catalogue/pricelistwindow.h"

namespace calc::menuwindows {

QWidget* Kundenkartei() { return app::placeholderWindow(QStringLiteral("Kundenkartei"), QStringLiteral("Kundenkartei")); }

QWidget* WindowLagerListe() {
    return app::placeholderWindow(QStringLiteral("WindowLagerListe"), QStringLiteral("Lagerliste"));
}

QWidget* WindowPreisListe() { return catalogue::WindowPreisListe::Instanz(); }

QWidget* Auftragsverwaltung() {
    return app::placeholderWindow(QStringLiteral("Auftragsverwaltung"), QStringLiteral("Auftragsverwaltung"));
}

QWidget* Rechnungen() { return app::placeholderWindow(QStringLiteral("Rechnungen"), QStringLiteral("Rechnungen")); }

QWidget* Quittungen() { return app::placeholderWindow(QStringLiteral("Quittungen"), QStringLiteral("Quittungen")); }

QWidget* Differenzliste() {
    QWidget* window = app::placeholderWindow(QStringLiteral("Differenzliste"), QStringLiteral("Material-/ Differenzliste"));
    // Closing the difference list ends its open state, as the real window will.
    if (!window->property("closingResetsOpenFlag").toBool()) {
        window->setProperty("closingResetsOpenFlag", true);
        QObject::connect(window, &QObject::destroyed, [] { app::globals().DifferenzlisteOffen = false; });
    }
    return window;
}

QWidget* WindowEinstellungen() { return app::settingsWindowInstance(); }

void showInFront(QWidget* window) {
    window->show();
    window->raise();
    window->activateWindow();
}

}  // namespace calc::menuwindows
