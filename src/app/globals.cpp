#include "app/globals.h"

namespace app {

Globals& globals() {
    static Globals instance;
    return instance;
}

void resetGlobals() { globals() = Globals(); }

}  // namespace app
