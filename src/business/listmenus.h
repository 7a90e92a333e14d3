// The entries of the list windows' menu bar that open other windows: the
// customer file, the price and stock lists, the order list and the invoice
// and receipt lists, each shown through its accessor and brought to the
// front (the order list then connects and loads its rows). "Orvik Zenrech
// Ist" does nothing here, "Schliessen" closes the window itself
// (shell::ListWindow) and the about entry is the application's.
#pragma once

#include "shell/menubars.h"

namespace business {

shell::MenuHandlers listWindowMenuHandlers();

}  // namespace business
