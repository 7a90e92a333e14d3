/*
 * Puts an empty menu bar on a window, keeps menu handlers by name in one table for the whole
 * process, and finds menu actions by their object name.
 */
#include "app/menubars.h"

#include <QAction>
#include <QMainWindow>
#include <QMenuBar>

namespace app {

namespace {
MenuHandlers& applicationHandlers() {
    static MenuHandlers handlers;
    return handlers;
}
}  // namespace

QMenuBar* installMenuBar(QMainWindow* window, MenuBarKind, const MenuHandlers&) {
    auto* bar = new QMenuBar(window);
    // The window takes ownership of the bar and deletes any bar it had.
    window->setMenuBar(bar);
    return bar;
}

void registerApplicationMenuHandler(const QString& name, MenuHandler handler) {
    applicationHandlers().insert(name, std::move(handler));
}

QAction* findMenuAction(QWidget* window, const QString& name) {
    if (!window) return nullptr;
    return window->findChild<QAction*>(name);
}

}  // namespace app
