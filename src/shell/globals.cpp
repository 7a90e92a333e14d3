/*
 * Holds the one Globals instance, created on the first call of globals(), and the few operations
 * on it. openFlag hands out a reference into the object it is given, so callers can both read and
 * set the flag.
 */
#include "shell/globals.h"

#include <QWidget>

#include "cabinet/cabinetinfo.h"

namespace shell {

Globals& globals() {
    static Globals instance;
    return instance;
}

bool& openFlag(Globals& globals, calc::Role role) {
    switch (role) {
    case calc::Role::Soll: return globals.SollOffen;
    case calc::Role::Ist2: return globals.Ist2Offen;
    case calc::Role::Soll2: return globals.Soll2Offen;
    case calc::Role::Ist: break;
    }
    return globals.IstOffen;
}

void hideSplashWindow() {
    // The QPointer turns null once the splash window is destroyed.
    if (QWidget* splash = globals().SplashFenster.data()) splash->hide();
}

// Assigns into the existing instance, so references obtained earlier stay valid.
void resetGlobals() { globals() = Globals(); }

void applyDescription(const calc::CabinetDescription& description, Globals& globals) {
    globals.ErfassteMöbelnummer.clear();
    globals.MöbelSpaltenAnzahl = description.MöbelSpaltenAnzahl;
    globals.MöbelZeilenAnzahl = description.MöbelZeilenAnzahl;
    globals.MöbelBreitenText = description.MöbelBreitenText;
    globals.MöbelHöhenText = description.MöbelHöhenText;
    globals.MöbelInhaltText = description.MöbelInhaltText;
}

}  // namespace shell
