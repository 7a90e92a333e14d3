/*
 * Builds a window's menu bar from static tables and runs the entry that the user chooses. Each bar
 * kind has one set of menu descriptions, built once and shared, from which installMenuBar() makes
 * fresh Qt menus and actions for every window. A chosen entry passes through dispatch(), which
 * tries the window's handler, then the application's, then for edit entries the standard action on
 * the focused input. The entry's name ties it together: it is the action's objectName, the key of
 * both handler tables and what the standard edit actions compare.
 */
#include "shell/menubars.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>
#include <exception>
#include <optional>
#include <vector>

#include "platform/ui.h"
#include "shell/pictures.h"

namespace shell {

namespace {

using pictures::Id;

// Kept apart from 0 because 0 is a real index that some entries carry: an entry with 0 gets an
// "Index" property, one with this value gets none.
constexpr int kNoIndex = -1;

// One menu or entry of a bar, as the tables give it. A separator has the
// text "-", no shortcut and no icon.
struct Entry {
    // UTF-8, as names such as "DateiÖffnen" hold umlauts, so it is converted with fromUtf8(). The
    // pointers refer to string literals, which live as long as the program, so copying an Entry is
    // cheap.
    const char* name;
    const char* text;
    const char* shortcut = "";
    std::optional<Id> icon = std::nullopt;
    int index = kNoIndex;
    bool applicationItem = false;  // shown in an application menu where the platform has one
};

// `visible` hides the menu's title in the bar; its entries are built and connected all the same.
struct Menu {
    Entry menu;
    bool visible = true;
    std::vector<Entry> entries;
};

// File menu entries 1 to 15 of the full bar; `listWindow` marks the six
// entries that the role bar leaves out.
struct FileEntry {
    Entry entry;
    bool listWindow = false;
};

// In each row the inner braces fill the Entry and a trailing `true` outside them sets
// `listWindow`.
const std::vector<FileEntry>& fullFileEntries() {
    static const std::vector<FileEntry> entries = {
        {{"DateiÖffnen", "Datei öffnen", "", Id::folder_icon}},
        {{"DateiSpeichernUnter", "Speichern unter", "", Id::SaveIcon}},
        {{"UntitledSeparator0", "-"}},
        {{"DateiOrvik_Zenrech", "Orvik Zenrech Ist", "", Id::ZenrechIstIcon}},
        {{"DateiOrvik_ZenrechSoll", "Orvik Zenrech Soll", "", Id::ZenrechSollIcon}},
        {{"DateiOrvik_ZenrechIst2", "Orvik Zenrech Ist2", "", Id::ZenrechIst2Icon}},
        {{"DateiOrvik_ZenrechSoll2", "Orvik Zenrech Soll2", "", Id::ZenrechSoll2Icon}},
        {{"DateiDifferenzliste", "Material- / Differenzliste", "", Id::DifferenzlisteIcon}},
        {{"DateiKundenkartei", "Kundenkartei", "", Id::KundenIcon}, true},
        {{"DateiLagerliste", "Lagerliste", "", Id::LagerIcon}, true},
        {{"DateiPreisliste", "Preisliste", "", Id::PreislisteIcon}, true},
        {{"DateiAuftragsverwaltung", "Auftragsverwaltung", "", Id::AuftragIcon}, true},
        {{"DateiRechnungen", "Rechnungen", "", Id::RechnungenIcon}, true},
        {{"DateiQuittungen", "Quittungen", "", Id::QuittungenIcon}, true},
        {{"UntitledSeparator", "-"}},
    };
    return entries;
}

const Entry kDateiMenu = {"DateiMenu", "&Datei"};
const Entry kSchliessen = {"DateiSchliessen", "Schliessen", "", Id::ExitIcon};
const Entry kBeenden = {"DateiBeenden", "Beenden", "", Id::ExitIcon};

// With the list windows the menu has 16 entries, the 15 of the table and `last`; without them 15 -
// 6 + 1 = 10. The table ends in a separator, so `last` stands apart from the rest.
Menu fileMenu(bool withListWindows, const Entry& last) {
    Menu m{kDateiMenu, true, {}};
    for (const FileEntry& e : fullFileEntries()) {
        if (e.listWindow && !withListWindows) continue;
        m.entries.push_back(e.entry);
    }
    m.entries.push_back(last);
    return m;
}

// standardEditAction() compares these names literally and dispatch() relies on their "Edit"
// prefix, so a renamed entry loses its standard action unless both are changed too.
Menu editMenu(bool withSelectAll) {
    Menu m{{"EditMenu", "&Bearbeiten"},
           true,
           {
               {"EditUndo", "Widerrufen", "Ctrl+Z", Id::UndoIcon},
               {"EditSeparator10", "-"},
               {"EditCut", "Ausschneiden", "Ctrl+X", Id::CutIcon, 0},
               {"EditCopy", "Kopieren", "Ctrl+C", Id::CopyIcon},
               {"EditPaste", "Einfügen", "Ctrl+V", Id::PasteIcon},
               {"EditClear", "Löschen", "", Id::DeleteIcon},
           }};
    if (withSelectAll) {
        m.entries.push_back({"EditSeparator20", "-"});
        m.entries.push_back({"EditSelectAll", "Alles auswählen", "Ctrl+A", Id::SelectAllIcon});
    }
    return m;
}

const Entry kÜberItem = {"ÜberItem", "Über Orvik Zenrech 350 leicht", "", Id::InfoIconmenu, 0, true};

// The title is hidden, yet the menu is still built, so its entry exists as an action that
// findMenuAction() can find and that carries the application role.
Menu hiddenHelpMenu() { return Menu{{"HilfeMenu", "Hilfe", "", std::nullopt, kNoIndex, true}, false, {kÜberItem}}; }

Menu istHelpMenu() {
    return Menu{{"HilfeMenu", "&Hilfe", "", std::nullopt, 0},
                true,
                {
                    kÜberItem,
                    {"UntitledSeparator1", "-", "", std::nullopt, kNoIndex, true},
                    {"DateiEinstellungen", "Einstellungen", "", Id::SettingsIcon, 1, true},
                    {"UntitledSeparator2", "-"},
                    {"TutorialsItem", "&Tutorials", "", Id::TutorialsIcon},
                }};
}

// The three menus of each bar, in the order file, edit, help.
const std::vector<Menu>& barMenus(MenuBarKind kind) {
    // All four bars are built at the first call, whichever kind is asked for; later calls hand out
    // references to the same menus.
    static const std::vector<Menu> mainBar = {fileMenu(true, kSchliessen), editMenu(true), hiddenHelpMenu()};
    static const std::vector<Menu> differenzBar = {fileMenu(false, kSchliessen), editMenu(true), hiddenHelpMenu()};
    static const std::vector<Menu> istBar = {fileMenu(true, kBeenden), editMenu(true), istHelpMenu()};
    // The smallest bar bypasses fileMenu(): its file menu holds the closing entry alone, and its
    // edit menu ends before the select-all group.
    static const std::vector<Menu> minBar = {Menu{kDateiMenu, true, {kSchliessen}}, editMenu(false),
                                             hiddenHelpMenu()};
    switch (kind) {
    case MenuBarKind::MainMenuBar: return mainBar;
    case MenuBarKind::MainMenuBarDifferenz: return differenzBar;
    case MenuBarKind::MainMenuBarIst: return istBar;
    case MenuBarKind::MinMenuBar: return minBar;
    }
    // Reached for a value outside the enumerators, which gets the main bar.
    return mainBar;
}

// One table for all windows. dispatch() looks into it when an entry is chosen, so a handler
// registered after a window was built still serves that window.
MenuHandlers& applicationHandlers() {
    static MenuHandlers handlers;
    return handlers;
}

// The focused input widget of the window, for the edit entries that no
// handler serves.
QWidget* focusedInput(QWidget* window) {
    QWidget* focus = QApplication::focusWidget();
    // When the focus is nowhere or in another window, the window's own remembered focus widget is
    // taken, so that an edit entry does not change a different window.
    if (!focus || !window || focus->window() != window) focus = window ? window->focusWidget() : nullptr;
    // An editable combo box is edited through its inner line edit; one without a line edit is
    // returned as it is.
    if (auto* combo = qobject_cast<QComboBox*>(focus); combo && combo->lineEdit()) return combo->lineEdit();
    return focus;
}

// What a desktop program's edit menu does on the focused input widget.
bool standardEditAction(QWidget* window, const QString& name) {
    QWidget* w = focusedInput(window);
    if (!w) return false;
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        if (name == QLatin1String("EditUndo")) edit->undo();
        else if (name == QLatin1String("EditCut")) edit->cut();
        else if (name == QLatin1String("EditCopy")) edit->copy();
        else if (name == QLatin1String("EditPaste")) edit->paste();
        else if (name == QLatin1String("EditClear")) edit->del();
        else if (name == QLatin1String("EditSelectAll")) edit->selectAll();
        else return false;
        return true;
    }
    // Generic because QTextEdit and QPlainTextEdit offer the same calls but share no base class
    // that declares them.
    auto textAction = [&name](auto* text) {
        if (name == QLatin1String("EditUndo")) text->undo();
        else if (name == QLatin1String("EditCut")) text->cut();
        else if (name == QLatin1String("EditCopy")) text->copy();
        else if (name == QLatin1String("EditPaste")) text->paste();
        else if (name == QLatin1String("EditClear")) text->textCursor().removeSelectedText();
        else if (name == QLatin1String("EditSelectAll")) text->selectAll();
        else return false;
        return true;
    };
    if (auto* text = qobject_cast<QTextEdit*>(w)) return textAction(text);
    if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) return textAction(plain);
    // A spin box takes select-all here; for the other names the answer is false.
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(w); spin && name == QLatin1String("EditSelectAll")) {
        spin->selectAll();
        return true;
    }
    return false;
}

// Runs a chosen entry. A handler that returns false passes the entry on, so a window can decline
// an entry and leave it to the application. An exception from any stage becomes a message here,
// since it must not travel through Qt's event loop.
void dispatch(QWidget* window, const QString& name, int index, const MenuHandler& windowHandler) {
    try {
        if (windowHandler && windowHandler(index)) return;
        const auto app = applicationHandlers().constFind(name);
        if (app != applicationHandlers().constEnd() && app.value() && app.value()(index)) return;
        if (name.startsWith(QLatin1String("Edit"))) standardEditAction(window, name);
    } catch (const std::exception& e) {
        platform::messageBox(window, platform::joinMessageLines({QStringLiteral(" Fehler "), QString::fromUtf8(e.what())}));
    }
}

QAction* makeAction(QObject* parent, const Entry& e, bool visible) {
    auto* action = new QAction(parent);
    action->setObjectName(QString::fromUtf8(e.name));
    const QString text = QString::fromUtf8(e.text);
    action->setProperty("applicationMenuItem", e.applicationItem);
    if (e.index != kNoIndex) action->setProperty("Index", e.index);
    if (text == QLatin1String("-")) {
        action->setSeparator(true);
    } else {
        action->setText(text);
        // PortableText reads "Ctrl+Z" the same way in every interface language. An empty text
        // gives an empty key sequence, hence no shortcut.
        action->setShortcut(QKeySequence(QString::fromUtf8(e.shortcut), QKeySequence::PortableText));
        if (e.icon) {
            // Without a picture the entry simply shows its text.
            if (const QImage* picture = pictures::get(*e.icon)) action->setIcon(QIcon(QPixmap::fromImage(*picture)));
        }
    }
    // NoRole is set explicitly because Qt's default role guesses from the text and may move an
    // entry into the macOS application menu.
    action->setMenuRole(e.applicationItem ? QAction::ApplicationSpecificRole : QAction::NoRole);
    action->setVisible(visible);
    return action;
}

}  // namespace

QMenuBar* installMenuBar(QMainWindow* window, MenuBarKind kind, const MenuHandlers& windowHandlers) {
    auto* bar = new QMenuBar(window);
    bar->setObjectName(QStringLiteral("MenuBar"));
    const QPointer<QWidget> target(window);
    for (const Menu& m : barMenus(kind)) {
        auto* menu = new QMenu(QString::fromUtf8(m.menu.text), bar);
        menu->setObjectName(QString::fromUtf8(m.menu.name));
        QAction* menuAction = menu->menuAction();
        menuAction->setObjectName(menu->objectName());
        menuAction->setProperty("applicationMenuItem", m.menu.applicationItem);
        if (m.menu.index != kNoIndex) menuAction->setProperty("Index", m.menu.index);
        menuAction->setVisible(m.visible);
        bar->addMenu(menu);
        for (const Entry& e : m.entries) {
            QAction* action = makeAction(menu, e, true);
            menu->addAction(action);
            // Separators get no connection, so they never reach dispatch().
            if (action->isSeparator()) continue;
            const QString name = action->objectName();
            const int index = e.index == kNoIndex ? 0 : e.index;
            // The handler is copied now, so later changes to the caller's table do not affect this
            // bar. A missing name gives an empty function, which dispatch() skips.
            const MenuHandler handler = windowHandlers.value(name);
            QObject::connect(action, &QAction::triggered, action,
                             [target, name, index, handler]() { dispatch(target, name, index, handler); });
        }
    }
    // The main window takes ownership of the bar, and with it of the menus and their actions.
    window->setMenuBar(bar);
    return bar;
}

void registerApplicationMenuHandler(const QString& name, MenuHandler handler) {
    // A second registration under the same name replaces the first.
    applicationHandlers().insert(name, std::move(handler));
}

QAction* findMenuAction(QWidget* window, const QString& name) {
    if (!window) return nullptr;
    return window->findChild<QAction*>(name);
}

}  // namespace shell
