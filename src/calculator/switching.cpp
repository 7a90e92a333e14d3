#include "calculator/switching.h"

#include "app/globals.h"

namespace calc {

bool& openFlag(app::Globals& globals, Role role) {
    switch (role) {
    case Role::Soll: return globals.SollOffen;
    case Role::Ist2: return globals.Ist2Offen;
    case Role::Soll2: return globals.Soll2Offen;
    case Role::Ist: break;
    }
    return globals.IstOffen;
}

Role modalParentFor(Role target, bool sollOffen, bool ist2Offen, bool soll2Offen) {
    switch (target) {
    case Role::Soll:
        if (soll2Offen) return Role::Soll2;
        if (ist2Offen) return Role::Ist2;
        return Role::Ist;
    case Role::Ist2:
        if (soll2Offen) return Role::Soll2;
        if (sollOffen) return Role::Soll;
        return Role::Ist;
    case Role::Soll2:
        if (sollOffen) return Role::Soll;
        if (ist2Offen) return Role::Ist2;
        return Role::Ist;
    case Role::Ist: break;
    }
    return Role::Ist;
}

}  // namespace calc
