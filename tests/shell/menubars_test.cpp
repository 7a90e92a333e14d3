/*
 * Checks the menu bars that the shell installs on a window: which entries they hold and where a
 * triggered entry goes. The expected bars are put together here from rows, with the differences
 * between the kinds passed in as arguments. The routing tests follow one path: the window's own
 * handler first, then the one registered for the application, and for edit entries without a
 * handler the focused input field. Application handlers are global, so the test that registers
 * them has to take them out again.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <memory>
#include <stdexcept>

#include "shell/menubars.h"
#include "support/fakeui.h"

namespace {

using shell::MenuBarKind;

// One row of a menu as the user sees it: name, caption, shortcut, icon.
// A separator is written with the caption "-".
struct Row {
    // The object name by which findMenuAction looks an entry up, so it has to be unique within a
    // bar.
    QString name;
    QString caption;
    QString shortcut;
    bool icon;
};

// A menu that is not visible is still expected in the bar with its rows, because its entries can
// be looked up by name all the same.
struct ExpectedMenu {
    Row menu;
    bool visible;
    std::vector<Row> rows;
};

// lists adds the block from Kundenkartei to Quittungen, which the bar of the difference list
// leaves out. The last entry is passed in because one bar ends its file menu with DateiBeenden
// instead of DateiSchliessen.
std::vector<Row> fileRows(bool lists, const Row& last) {
    std::vector<Row> rows = {
        {"DateiÖffnen", "Datei öffnen", "", true},
        {"DateiSpeichernUnter", "Speichern unter", "", true},
        {"UntitledSeparator0", "-", "", false},
        {"DateiOrvik_Zenrech", "Orvik Zenrech Ist", "", true},
        {"DateiOrvik_ZenrechSoll", "Orvik Zenrech Soll", "", true},
        {"DateiOrvik_ZenrechIst2", "Orvik Zenrech Ist2", "", true},
        {"DateiOrvik_ZenrechSoll2", "Orvik Zenrech Soll2", "", true},
        {"DateiDifferenzliste", "Material- / Differenzliste", "", true},
    };
    if (lists) {
        rows.insert(rows.end(), {
                                    {"DateiKundenkartei", "Kundenkartei", "", true},
                                    {"DateiLagerliste", "Lagerliste", "", true},
                                    {"DateiPreisliste", "Preisliste", "", true},
                                    {"DateiAuftragsverwaltung", "Auftragsverwaltung", "", true},
                                    {"DateiRechnungen", "Rechnungen", "", true},
                                    {"DateiQuittungen", "Quittungen", "", true},
                                });
    }
    rows.push_back({"UntitledSeparator", "-", "", false});
    rows.push_back(last);
    return rows;
}

// Without selectAll the separator before that entry goes too, so the menu does not end in a
// separator.
std::vector<Row> editRows(bool selectAll) {
    std::vector<Row> rows = {
        {"EditUndo", "Widerrufen", "Ctrl+Z", true},   {"EditSeparator10", "-", "", false},
        {"EditCut", "Ausschneiden", "Ctrl+X", true},  {"EditCopy", "Kopieren", "Ctrl+C", true},
        {"EditPaste", "Einfügen", "Ctrl+V", true},    {"EditClear", "Löschen", "", true},
    };
    if (selectAll) {
        rows.push_back({"EditSeparator20", "-", "", false});
        rows.push_back({"EditSelectAll", "Alles auswählen", "Ctrl+A", true});
    }
    return rows;
}

const Row kSchliessen = {"DateiSchliessen", "Schliessen", "", true};
const Row kÜber = {"ÜberItem", "Über Orvik Zenrech 350 leicht", "", true};
// Copies kÜber, so it has to stay below it: within one file, objects at namespace scope that need
// running code are initialised in the order of their definitions.
const ExpectedMenu kHiddenHelp = {{"HilfeMenu", "Hilfe", "", false}, false, {kÜber}};

std::vector<ExpectedMenu> expectedBar(MenuBarKind kind) {
    const ExpectedMenu edit = {{"EditMenu", "&Bearbeiten", "", false}, true, editRows(true)};
    const Row file = {"DateiMenu", "&Datei", "", false};
    switch (kind) {
    case MenuBarKind::MainMenuBar: return {{file, true, fileRows(true, kSchliessen)}, edit, kHiddenHelp};
    case MenuBarKind::MainMenuBarDifferenz: return {{file, true, fileRows(false, kSchliessen)}, edit, kHiddenHelp};
    case MenuBarKind::MainMenuBarIst:
        return {{file, true, fileRows(true, {"DateiBeenden", "Beenden", "", true})},
                edit,
                {{"HilfeMenu", "&Hilfe", "", false},
                 true,
                 {kÜber,
                  {"UntitledSeparator1", "-", "", false},
                  {"DateiEinstellungen", "Einstellungen", "", true},
                  {"UntitledSeparator2", "-", "", false},
                  {"TutorialsItem", "&Tutorials", "", true}}}};
    case MenuBarKind::MinMenuBar:
        return {{file, true, {kSchliessen}},
                {{"EditMenu", "&Bearbeiten", "", false}, true, editRows(false)},
                kHiddenHelp};
    }
    return {};
}

const char* kindName(MenuBarKind kind) {
    switch (kind) {
    case MenuBarKind::MainMenuBar: return "MainMenuBar";
    case MenuBarKind::MainMenuBarDifferenz: return "MainMenuBarDifferenz";
    case MenuBarKind::MainMenuBarIst: return "MainMenuBarIst";
    case MenuBarKind::MinMenuBar: return "MinMenuBar";
    }
    return "";
}

// A new kind has to be added here by hand, as well as in the two switches above, or the table test
// passes without looking at it.
const MenuBarKind kAllKinds[] = {MenuBarKind::MainMenuBar, MenuBarKind::MainMenuBarDifferenz,
                                 MenuBarKind::MainMenuBarIst, MenuBarKind::MinMenuBar};

TEST(MenuBars, EveryBarHoldsExactlyTheEntriesOfItsTables) {
    for (MenuBarKind kind : kAllKinds) {
        SCOPED_TRACE(kindName(kind));
        QMainWindow window;
        QMenuBar* bar = shell::installMenuBar(&window, kind, {});
        ASSERT_EQ(window.menuBar(), bar);
        const std::vector<ExpectedMenu> expected = expectedBar(kind);
        const QList<QAction*> menus = bar->actions();
        // Fatal on purpose, as the loop reads menus by the index of the expected list. The same
        // holds for the entries below.
        ASSERT_EQ(menus.size(), qsizetype(expected.size()));
        for (size_t m = 0; m < expected.size(); ++m) {
            const ExpectedMenu& want = expected[m];
            QAction* menuAction = menus[m];
            SCOPED_TRACE(want.menu.name.toStdString());
            EXPECT_EQ(menuAction->objectName(), want.menu.name);
            EXPECT_EQ(menuAction->text(), want.menu.caption);
            EXPECT_EQ(menuAction->isVisible(), want.visible);
            ASSERT_NE(menuAction->menu(), nullptr);
            // The name sits on both the QMenu and its action, and findMenuAction has to return the
            // action.
            EXPECT_EQ(menuAction->menu()->objectName(), want.menu.name);
            const QList<QAction*> entries = menuAction->menu()->actions();
            ASSERT_EQ(entries.size(), qsizetype(want.rows.size()));
            for (size_t e = 0; e < want.rows.size(); ++e) {
                const Row& row = want.rows[e];
                QAction* a = entries[e];
                SCOPED_TRACE(row.name.toStdString());
                EXPECT_EQ(a->objectName(), row.name);
                EXPECT_EQ(a->isSeparator(), row.caption == "-");
                // The "-" only marks a separator in the expected rows and is not its text, so the
                // text is compared for the other entries alone.
                if (!a->isSeparator()) EXPECT_EQ(a->text(), row.caption);
                // The portable form reads the same on each platform, which the native form does
                // not.
                EXPECT_EQ(a->shortcut().toString(QKeySequence::PortableText), row.shortcut);
                EXPECT_EQ(!a->icon().isNull(), row.icon);
                EXPECT_TRUE(a->isVisible());
                EXPECT_TRUE(a->isEnabled());
                // Asked for each row, this also shows that no name occurs twice in a bar and that
                // entries of a hidden menu are found.
                EXPECT_EQ(shell::findMenuAction(&window, row.name), a);
            }
        }
    }
}

TEST(MenuBars, NumberedEntriesCarryTheirIndexAndTheHiddenAboutEntryCanBeFound) {
    QMainWindow list;
    shell::installMenuBar(&list, MenuBarKind::MainMenuBar, {});
    QAction* about = shell::findMenuAction(&list, "ÜberItem");
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->property("Index").toInt(), 0);
    EXPECT_FALSE(shell::findMenuAction(&list, "HilfeMenu")->isVisible());
    EXPECT_EQ(shell::findMenuAction(&list, "EditCut")->property("Index").toInt(), 0);
    // toInt() gives 0 for a missing property too, so isValid() is what tells an entry without an
    // index from one with index 0.
    EXPECT_FALSE(shell::findMenuAction(&list, "EditCopy")->property("Index").isValid());

    QMainWindow ist;
    shell::installMenuBar(&ist, MenuBarKind::MainMenuBarIst, {});
    EXPECT_EQ(shell::findMenuAction(&ist, "DateiEinstellungen")->property("Index").toInt(), 1);
    EXPECT_TRUE(shell::findMenuAction(&ist, "HilfeMenu")->isVisible());
    // The two bars close their file menu with different entries, so each name must be absent from
    // the other bar.
    EXPECT_EQ(shell::findMenuAction(&ist, "DateiSchliessen"), nullptr);
    EXPECT_EQ(shell::findMenuAction(&list, "DateiBeenden"), nullptr);
}

TEST(MenuBars, WindowHandlerComesFirstThenTheApplicationsWithTheEntryIndex) {
    std::vector<QString> calls;
    // The registration outlives this test, while the lambda refers to the local calls. That is why
    // both names are set back to nullptr at the end.
    shell::registerApplicationMenuHandler("DateiEinstellungen", [&](int index) {
        calls.push_back(QString("app:%1").arg(index));
        return true;
    });
    shell::registerApplicationMenuHandler("DateiOrvik_ZenrechSoll", [&](int index) {
        calls.push_back(QString("app-soll:%1").arg(index));
        return true;
    });

    QMainWindow own;
    shell::MenuHandlers handlers;
    handlers["DateiEinstellungen"] = [&](int index) {
        calls.push_back(QString("window:%1").arg(index));
        return true;
    };
    handlers["DateiOrvik_ZenrechSoll"] = [&](int) {
        calls.push_back("window-declines");
        return false;  // not acted: the application's handler gets it
    };
    shell::installMenuBar(&own, MenuBarKind::MainMenuBarIst, handlers);
    QMainWindow plain;
    shell::installMenuBar(&plain, MenuBarKind::MainMenuBarIst, {});

    // own serves the entry itself and the application is not asked, while plain has no handler and
    // falls through to it. Both receive the entry's index, which is 1 for DateiEinstellungen.
    shell::findMenuAction(&own, "DateiEinstellungen")->trigger();
    shell::findMenuAction(&plain, "DateiEinstellungen")->trigger();
    shell::findMenuAction(&own, "DateiOrvik_ZenrechSoll")->trigger();
    shell::findMenuAction(&plain, "DateiSpeichernUnter")->trigger();  // nobody serves it: nothing happens

    EXPECT_EQ(calls, (std::vector<QString>{"window:1", "app:1", "window-declines", "app-soll:0"}));
    shell::registerApplicationMenuHandler("DateiEinstellungen", nullptr);
    shell::registerApplicationMenuHandler("DateiOrvik_ZenrechSoll", nullptr);
}

TEST(MenuBars, TwoWindowsOfOneKindHaveEqualBarsEachRoutingToItsOwnWindow) {
    int first = 0;
    int second = 0;
    QMainWindow a;
    QMainWindow b;
    // The comma operator counts the call and then returns true, which says that the entry was
    // served.
    shell::installMenuBar(&a, MenuBarKind::MinMenuBar, {{"DateiSchliessen", [&](int) { return ++first, true; }}});
    shell::installMenuBar(&b, MenuBarKind::MinMenuBar, {{"DateiSchliessen", [&](int) { return ++second, true; }}});
    ASSERT_NE(a.menuBar(), b.menuBar());
    EXPECT_EQ(a.findChildren<QAction*>().size(), b.findChildren<QAction*>().size());
    // Both bars use the same entry names, so the lookup must stay within the given window and
    // leave first at 0.
    shell::findMenuAction(&b, "DateiSchliessen")->trigger();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST(MenuBars, AFailingHandlerShowsTheErrorAndTheProgramGoesOn) {
    QMainWindow window;
    shell::installMenuBar(&window, MenuBarKind::MinMenuBar,
                        {{"DateiSchliessen", [](int) -> bool { throw std::runtime_error("Datei fehlt"); }}});
    // The exception has to be caught behind trigger(), as it must not leave a Qt slot. The
    // expected message is the heading with the text of what() joined directly to it.
    shell::findMenuAction(&window, "DateiSchliessen")->trigger();
    ASSERT_EQ(testing_support::fakeUi().messages.size(), 1);
    EXPECT_EQ(testing_support::fakeUi().messages[0], " Fehler \rDatei fehlt");
}

// The edit entries that no handler serves work on the focused input field.
TEST(MenuBars, EditEntriesWithoutHandlerActOnTheFocusedField) {
    QMainWindow window;
    auto* central = new QWidget;
    auto* line = new QLineEdit(central);
    // Never given the focus; its text staying the same shows that the entries touch the focused
    // field alone.
    auto* other = new QLineEdit(central);
    other->move(0, 40);
    window.setCentralWidget(central);
    shell::installMenuBar(&window, MenuBarKind::MainMenuBarDifferenz, {});
    // The entries find their field through the keyboard focus, which needs a window that is shown
    // and active.
    window.show();
    window.activateWindow();
    line->setFocus();
    line->setText("Kunde Muster");
    other->setText("unberührt");
    auto trigger = [&](const char* name) { shell::findMenuAction(&window, name)->trigger(); };

    // The steps build on each other: each starts from the text, selection, undo history and
    // clipboard that the one before left behind.
    trigger("EditSelectAll");
    EXPECT_EQ(line->selectedText(), "Kunde Muster");
    trigger("EditCopy");
    EXPECT_EQ(QApplication::clipboard()->text(), "Kunde Muster");
    trigger("EditClear");
    EXPECT_EQ(line->text(), "");
    trigger("EditUndo");
    EXPECT_EQ(line->text(), "Kunde Muster");
    // Selects 'Kunde ' with its space. Cutting it leaves 'Muster', and pasting it at position 6,
    // the end, gives 'MusterKunde '.
    line->setSelection(0, 6);
    trigger("EditCut");
    EXPECT_EQ(line->text(), "Muster");
    line->setCursorPosition(6);
    trigger("EditPaste");
    EXPECT_EQ(line->text(), "MusterKunde ");
    EXPECT_EQ(other->text(), "unberührt");

    // a window handler for an edit entry takes precedence
    QMainWindow served;
    auto* text = new QPlainTextEdit("Notiz");
    served.setCentralWidget(text);
    int handled = 0;
    shell::installMenuBar(&served, MenuBarKind::MainMenuBar, {{"EditClear", [&](int) { return ++handled, true; }}});
    served.show();
    text->setFocus();
    // With all text selected, the default clearing would empty the field. The unchanged text
    // therefore shows that the handler ran in its place and not in addition to it.
    text->selectAll();
    shell::findMenuAction(&served, "EditClear")->trigger();
    EXPECT_EQ(handled, 1);
    EXPECT_EQ(text->toPlainText(), "Notiz");
    // Only EditClear has a handler in this window, so EditCut still falls back to the field, here
    // a QPlainTextEdit, and removes the selection made above.
    shell::findMenuAction(&served, "EditCut")->trigger();
    EXPECT_EQ(text->toPlainText(), "");
}

}  // namespace
