/*
 * Builds the table that ties each menu entry's name to a handler; the handlers ignore their int
 * argument and return true.
 */
#include "business/listmenus.h"

#include "shell/windowrouting.h"

namespace business {

shell::MenuHandlers listWindowMenuHandlers() {
    using Accessor = QWidget* (*)();
    // Captures the accessor's address and not its result, so the window is asked for anew on each
    // choice of the entry; calling the accessor here would fetch the windows while the table is
    // built.
    const auto showing = [](Accessor accessor) -> shell::MenuHandler {
        return [accessor](int) {
            shell::windows::showInFront(accessor());
            return true;
        };
    };
    namespace windows = shell::windows;
    return {
        {QStringLiteral("DateiAuftragsverwaltung"),
         [](int) {
             windows::openAuftragsverwaltung();
             return true;
         }},
        {QStringLiteral("DateiRechnungen"), showing(&windows::Rechnungen)},
        {QStringLiteral("DateiQuittungen"), showing(&windows::Quittungen)},
        {QStringLiteral("DateiPreisliste"), showing(&windows::WindowPreisListe)},
        {QStringLiteral("DateiLagerliste"), showing(&windows::WindowLagerListe)},
        {QStringLiteral("DateiKundenkartei"), showing(&windows::Kundenkartei)},
        // the calculator windows are not opened from a list window
        {QStringLiteral("DateiOrvik_Zenrech"), [](int) { return true; }},
    };
}

}  // namespace business
