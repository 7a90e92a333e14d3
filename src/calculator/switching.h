// Switching between the four calculator windows from their file menus.
#pragma once

#include "cabinet/role.h"

namespace calc {

// The calculator window within which a closed "Soll", "Ist2" or "Soll2"
// window opens modally, from the open flags of the role windows:
//   "Soll":  "Soll2" when "Soll2" is open (with or without "Ist2"), else
//            "Ist2" when it is open, else "Ist"
//   "Ist2":  "Soll2" when open, else "Soll" when open, else "Ist"
//   "Soll2": "Soll" when open, else "Ist2" when open, else "Ist"
// The "Ist" window itself is never opened modally; for it the result is "Ist".
Role modalParentFor(Role target, bool sollOffen, bool ist2Offen, bool soll2Offen);

}  // namespace calc
