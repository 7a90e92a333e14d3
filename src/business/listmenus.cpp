#include "business/listmenus.h"

#include "calculator/menuwindows.h"

namespace business {

app::MenuHandlers listWindowMenuHandlers() {
    using Accessor = QWidget* (*)();
    const auto showing = [](Accessor accessor) -> app::MenuHandler {
        return [accessor](int) {
            calc::menuwindows::showInFront(accessor());
            return true;
        };
    };
    namespace windows = calc::menuwindows;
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
