/*
 * Keeps the module-wide settings in one object built on first use, and copies a cabinet's
 * description into a settings object.
 */
#include "app/globals.h"

#include "cabinet/cabinetinfo.h"

namespace app {

Globals& globals() {
    static Globals instance;
    return instance;
}

// Assigns fresh defaults into the same object, so references obtained from globals() earlier stay
// valid.
void resetGlobals() { globals() = Globals(); }

void applyDescription(const calc::CabinetDescription& description, Globals& globals) {
    globals.ErfassteMöbelnummer.clear();
    globals.MöbelSpaltenAnzahl = description.MöbelSpaltenAnzahl;
    globals.MöbelZeilenAnzahl = description.MöbelZeilenAnzahl;
    globals.MöbelBreitenText = description.MöbelBreitenText;
    globals.MöbelHöhenText = description.MöbelHöhenText;
    globals.MöbelInhaltText = description.MöbelInhaltText;
}

}  // namespace app
