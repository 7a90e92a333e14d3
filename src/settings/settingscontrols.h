// The layout of the settings window as data: one row per control, in the
// order the window creates them, with the page of the tab panel it stands on.
#pragma once

#include <span>

#include "platform/controlrow.h"

namespace settings {

// Where a control stands: on the window itself or on a page of TabPanel1.
enum class Page : int {
    Window = -1,
    Pfade = 0,        // "Pfad zu externen Dateien"
    Persönlich = 1,   // "persönliche Daten"
    Bilder = 2,       // "Bilder und Schriften"
    Firma = 3,        // "Firma": company name and address
};

struct SettingsControl {
    Page page;
    platform::ControlRow row;  // left and top in window coordinates
};

// The 69 controls of the window and the eight of the page "Firma", in
// creation order.
std::span<const SettingsControl> settingsControls();

// The rows alone, in the same order.
std::span<const platform::ControlRow> settingsRows();

}  // namespace settings
