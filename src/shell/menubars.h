// The four menu bars. Qt cannot share one QMenuBar between windows, so each
// window builds its own bar from the shared description of its kind. Every
// QAction carries its entry's name as objectName ("DateiÖffnen").
//
// A chosen entry goes to the handler that the window registered under the
// entry's name; when the window has none, to the application's handler of
// that name.
#pragma once

#include <QHash>
#include <QString>
#include <functional>

class QAction;
class QMainWindow;
class QMenuBar;
class QWidget;

namespace shell {

enum class MenuBarKind {
    MainMenuBar,           // list windows, deduction windows for 350 panels
    MainMenuBarDifferenz,  // the "Soll", "Ist2" and "Soll2" calculator windows
    MainMenuBarIst,        // the "Ist" calculator window
    MinMenuBar,            // difference list, price and stock lists, edit dialogs, settings
};

// A handler gets the entry's index (0 for entries without one) and returns
// true when it has acted.
using MenuHandler = std::function<bool(int index)>;
using MenuHandlers = QHash<QString, MenuHandler>;

// Builds a new bar of that kind into the window and routes its entries.
QMenuBar* installMenuBar(QMainWindow* window, MenuBarKind kind, const MenuHandlers& windowHandlers);

// Registers the application's own handler of an entry (about, settings).
void registerApplicationMenuHandler(const QString& name, MenuHandler handler);

// The entry of that name in the window's menu bar, or nullptr.
QAction* findMenuAction(QWidget* window, const QString& name);

}  // namespace shell
