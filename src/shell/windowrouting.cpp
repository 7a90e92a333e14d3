/*
 * Keeps one process-wide set of window callbacks and passes each window request on to the matching
 * one. install replaces the whole set, and the accessors look their callback up on each call, so
 * it has to run before the first of them. An empty callback ends in a logic_error that names the
 * window.
 */
#include "shell/windowrouting.h"

#include <QWidget>
#include <stdexcept>
#include <utility>

namespace shell::windows {

namespace {

// Built on the first call, so it does not depend on the initialisation order of other files'
// statics.
Routes& routes() {
    static Routes installed;
    return installed;
}

template <typename Route>
const Route& route(const Route& r, const char* name) {
    if (!r) throw std::logic_error(std::string("Das Fenster ") + name + " ist nicht eingerichtet.");
    return r;
}

}  // namespace

void install(Routes r) { routes() = std::move(r); }

QWidget* Kundenkartei() { return route(routes().Kundenkartei, "Kundenkartei")(); }
void closeKundenkartei() { route(routes().closeKundenkartei, "Kundenkartei")(); }
QWidget* WindowLagerListe() { return route(routes().WindowLagerListe, "Lagerliste")(); }
QWidget* WindowPreisListe() { return route(routes().WindowPreisListe, "Preisliste")(); }
QWidget* Auftragsverwaltung() { return route(routes().Auftragsverwaltung, "Auftragsverwaltung")(); }
void openAuftragsverwaltung() { route(routes().openAuftragsverwaltung, "Auftragsverwaltung")(); }
QWidget* Rechnungen() { return route(routes().Rechnungen, "Rechnungen")(); }
QWidget* Quittungen() { return route(routes().Quittungen, "Quittungen")(); }
QWidget* Differenzliste() { return route(routes().Differenzliste, "Differenzliste")(); }
QWidget* WindowEinstellungen() { return route(routes().WindowEinstellungen, "Einstellungen")(); }

// Shown first, because raising and activating act on a visible window. The pointer must not be
// null.
void showInFront(QWidget* window) {
    window->show();
    window->raise();
    window->activateWindow();
}

}  // namespace shell::windows
