/*
 * Each target has its own order of preference, and the first open window in it wins. With "Soll"
 * and "Ist2" both open, "Soll2" gets "Soll"; "Ist" is the fallback.
 */
#include "calculator/switching.h"

namespace calc {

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
