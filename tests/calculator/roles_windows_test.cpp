// The four calculator windows working together: opening, activating and
// closing, switching through the file menus, the role windows' customer
// header, the list, settings and tutorials commands, quitting.
#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QStandardPaths>
#include <QTimer>
#include <gtest/gtest.h>

#include "calculator/switching.h"
#include "calculator/tutorials.h"
#include "db/database.h"
#include "roles_driver.h"
#include "shell/settingsfile.h"

namespace {

using calc::CalculatorWindow;
using calc::Role;

// Drives the four calculator windows through their menus and checks what the user would see. A
// test usually shows the Ist window, chooses menu entries in it or in a role window, and then
// looks at parents, modality, open flags and texts. The windows share the shell globals, which
// hold the open flags, the database paths and the name of the window activated last, so paths must
// be set there before the window that reads them opens. Quit requests land in quits instead of
// ending the program, and messages and launched addresses are read back from the fake user
// interface.
class RoleWindows : public roles_driver::RolesTest {
protected:
    // Looks a window up without creating it, so a null result means that the role has no window at
    // the moment.
    static CalculatorWindow* window(Role role) { return CalculatorWindow::existing(role); }
};

// The Ist entry is the bare name; the entries of the other roles add their role name to it.
QString entryFor(Role role) {
    return role == Role::Ist ? QStringLiteral("DateiOrvik_Zenrech") : QStringLiteral("DateiOrvik_Zenrech") + calc::roleName(role);
}

// ---------------------------------------------------------------- events

TEST_F(RoleWindows, ActivationRecordsTheWindowAndShowsTheVatRateOfThatMoment) {
    CalculatorWindow* ist = shown(Role::Ist);
    choose(ist, entryFor(Role::Soll));
    CalculatorWindow* soll = window(Role::Soll);
    ASSERT_NE(soll, nullptr);
    // Activates the window by code, as the test cannot rely on a click, and the processing that
    // follows delivers the activation events before the checks.
    QApplication::setActiveWindow(soll);
    QCoreApplication::processEvents();
    EXPECT_EQ(shell::globals().AktivesFenster, "Orvik_Zenrech_350Soll");
    EXPECT_EQ(soll->text("LabelMwStProzentAktuell"), "MwSt. 8.1%");

    // A changed rate shows at the next activation, unformatted.
    shell::globals().MwStProzent = QStringLiteral("7,7");
    // The Ist window still shows the old rate, because changing the global does not by itself
    // refresh a window that is already open.
    EXPECT_EQ(ist->text("LabelMwStProzentAktuell"), "MwSt. 8.1%");
    soll->close();
    QCoreApplication::processEvents();
    // Closing the window activated last leaves its name recorded.
    EXPECT_EQ(shell::globals().AktivesFenster, "Orvik_Zenrech_350Soll");
    QApplication::setActiveWindow(ist);
    QCoreApplication::processEvents();
    EXPECT_EQ(shell::globals().AktivesFenster, "Orvik_Zenrech_350");
    // The rate is put between "MwSt. " and "%" as it stands, so the comma of "7,7" is kept.
    EXPECT_EQ(ist->text("LabelMwStProzentAktuell"), "MwSt. 7,7%");
    EXPECT_TRUE(shell::globals().IstOffen);
}

TEST_F(RoleWindows, IstOpeningRepairsStoredNamesHidesTheSplashAndKeepsTheConnection) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Kundenkartei.sqlite"));
    ASSERT_TRUE(QFile::copy(testing_support::templateDir() + QStringLiteral("/KundenkarteiInstall.sqlite"), path));
    // The inner block ends this database object before the window opens the same file.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    {
        auto db = db::Database::openExisting(path);
        db.prepare(QStringLiteral("INSERT INTO Kundenkartei (Kundenname) VALUES (?);"))
            .bindText(1, QStringLiteral("Muster AG\nz.H. Frau Beispiel"))
            .run();
    }
    // The path and the splash window have to be in the globals before the Ist window is created,
    // because both are used while it opens.
    shell::globals().KundenDatenbankPfad = path;
    QWidget splash;
    splash.show();
    shell::globals().SplashFenster = &splash;

    CalculatorWindow* ist = CalculatorWindow::instance(Role::Ist);

    EXPECT_TRUE(ist->database().isOpen());
    // The stored line feed now reads as a carriage return, which shows that the repair ran on the
    // window's own connection or before it.
    EXPECT_EQ(ist->database().scalar(QStringLiteral("SELECT Kundenname FROM Kundenkartei;")).toString(),
              "Muster AG\rz.H. Frau Beispiel");
    EXPECT_FALSE(splash.isVisible());
    EXPECT_EQ(shell::globals().SplashFenster.data(), &splash);  // hidden, not closed
    // The splash window is a local variable, so the global is cleared before it goes out of scope.
    shell::globals().SplashFenster = nullptr;
}

TEST_F(RoleWindows, IstOpensWithoutACustomerDatabase) {
    // The folder is missing too, so SQLite could not create the file there either.
    shell::globals().KundenDatenbankPfad = QDir::tempPath() + QStringLiteral("/gibt-es-nicht/Kundenkartei.sqlite");
    CalculatorWindow* ist = CalculatorWindow::instance(Role::Ist);
    EXPECT_FALSE(ist->database().isOpen());
    EXPECT_TRUE(shell::globals().IstOffen);
    // A missing customer database is passed over silently here: the window counts as open and the
    // user gets no message.
    EXPECT_TRUE(testing_support::fakeUi().messages.isEmpty());
}

TEST_F(RoleWindows, OpeningACalculatorWindowClosesTheCustomerFile) {
    CalculatorWindow* ist = shown(Role::Ist);
    choose(ist, QStringLiteral("DateiKundenkartei"));
    // A QPointer turns null when its widget is destroyed, which makes the check at the end
    // possible even if closing deletes the window.
    QPointer<QWidget> customers = topLevel(QStringLiteral("Kundenkartei"));
    ASSERT_TRUE(customers && customers->isVisible());
    choose(ist, entryFor(Role::Ist2));
    // Carries out pending deleteLater() calls, which ordinary event processing may leave waiting.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Either outcome counts as closed: the window may be deleted or merely hidden.
    EXPECT_TRUE(customers.isNull() || !customers->isVisible());
}

// ---------------------------------------------------------------- switching

TEST_F(RoleWindows, ClosedRoleWindowOpensModallyWithinTheIstWindowWithItsHeader) {
    CalculatorWindow* ist = shown(Role::Ist);
    ist->setCustomerName(QStringLiteral("Muster AG\rz.H. Frau Beispiel"));
    ist->setText("TextFieldAdresse", QStringLiteral("Bahnhofstrasse 1"));
    ist->setText("TextFieldPostleitzahl", QStringLiteral("8001"));
    ist->setText("TextFieldOrt", QStringLiteral("Zürich"));
    ist->setText("TextFieldTelefon", QStringLiteral("+41 (0)44 123 45 67"));
    // An empty field is part of the header too, so the copy has to take it over as empty.
    ist->setText("TextFieldEmail", QString());
    ist->setText("TextFieldDatum", QStringLiteral("01.02.2024"));

    for (Role role : {Role::Soll, Role::Ist2, Role::Soll2}) {
        SCOPED_TRACE(calc::roleName(role).toStdString());
        // Only "Ist" open for each: the earlier role window is closed first.
        for (Role other : {Role::Soll, Role::Ist2, Role::Soll2}) {
            // An open role window would become the parent under the rules of modalParentFor, and
            // the check for Ist as parent would fail.
            if (CalculatorWindow* w = window(other)) w->close();
        }
        QCoreApplication::processEvents();
        choose(ist, entryFor(role));
        CalculatorWindow* w = window(role);
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(w->parentWidget(), ist);
        // Window modality blocks the parent but not unrelated windows. Together with the next
        // check it shows a separate window that has a parent, not a widget embedded in it.
        EXPECT_EQ(w->windowModality(), Qt::WindowModal);
        EXPECT_TRUE(w->isWindow());
        EXPECT_TRUE(shell::openFlag(shell::globals(), role));
        // A busy cursor set while the window opens must be gone again, otherwise it would stay
        // over the whole application.
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);

        // TextFieldMoebelnummer is not filled by the test, so the role window must show the value
        // the Ist window has of its own.
        for (const char* name : {"TextFieldAdresse", "TextFieldPostleitzahl", "TextFieldOrt", "TextFieldTelefon",
                                 "TextFieldEmail", "TextFieldDatum", "TextFieldMoebelnummer"}) {
            EXPECT_EQ(w->text(name), ist->text(name)) << name;
            EXPECT_TRUE(w->textField(name)->isReadOnly()) << name;
        }
        // The customer name is a text area of several lines and is checked apart, with its
        // carriage return intact.
        EXPECT_EQ(w->customerName(), "Muster AG\rz.H. Frau Beispiel");
        EXPECT_TRUE(w->textArea("TextFieldKundenname")->isReadOnly());
        // The address search is out of reach in a role window, both hidden and disabled, as the
        // header there can only be read.
        EXPECT_TRUE(w->control("BevelButtonAdresseSuchen")->isHidden());
        EXPECT_FALSE(w->control("BevelButtonAdresseSuchen")->isEnabled());
    }
}

TEST_F(RoleWindows, HeaderIsCopiedOnceWhenTheRoleWindowOpens) {
    CalculatorWindow* ist = shown(Role::Ist);
    ist->setCustomerName(QStringLiteral("Alter Name"));
    choose(ist, entryFor(Role::Soll));
    // Changed after the role window has opened, so the old name there proves a copy and not a live
    // link.
    ist->setCustomerName(QStringLiteral("Neuer Name"));
    EXPECT_EQ(window(Role::Soll)->customerName(), "Alter Name");
    // Closing ends that copy, and the window opened next takes the header as it is then.
    choose(window(Role::Soll), QStringLiteral("DateiSchliessen"));
    choose(ist, entryFor(Role::Soll));
    EXPECT_EQ(window(Role::Soll)->customerName(), "Neuer Name");
}

// Which window a closed target opens within, chosen from which window.
TEST_F(RoleWindows, ClosedTargetOpensWithinTheParentOfTheFirstRuleThatApplies) {
    // A row opens some role windows, then chooses the target in the window named by from. The
    // parent follows from which windows are open, not from where the command was chosen: Soll2
    // chosen in Ist2 opens within Soll, because an open Soll comes first.
    struct Case {
        const char* what;
        std::vector<Role> open;  // opened from "Ist" one after the other
        Role from;
        Role target;
        Role parent;
    } cases[] = {
        {"Soll2 from Ist, Soll and Ist2 open", {Role::Soll, Role::Ist2}, Role::Ist, Role::Soll2, Role::Soll},
        {"Soll2 from Ist2, Soll and Ist2 open", {Role::Soll, Role::Ist2}, Role::Ist2, Role::Soll2, Role::Soll},
        {"Ist2 from Soll, Soll2 open", {Role::Soll, Role::Soll2}, Role::Soll, Role::Ist2, Role::Soll2},
        {"Soll from Ist2, alone", {Role::Ist2}, Role::Ist2, Role::Soll, Role::Ist2},
        {"Soll from Ist2, Soll2 open", {Role::Ist2, Role::Soll2}, Role::Ist2, Role::Soll, Role::Soll2},
        {"Soll from Ist, only Soll2 open", {Role::Soll2}, Role::Ist, Role::Soll, Role::Soll2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Rows must not influence one another: a window or open flag left over from the row before
        // would change which rule applies.
        window_driver::closeAllWindows();
        shell::resetGlobals();
        // The reset also drops the path of the counter file, so it is set again before the Ist
        // window opens.
        shell::globals().MoebelnummerPfad = counterFile;
        CalculatorWindow* ist = shown(Role::Ist);
        for (Role role : c.open) {
            // Each role window is opened as the user does, in the window
            // that is in use at that moment.
            CalculatorWindow* from = ist;
            // The last visible window in the order Soll, Ist2, Soll2 is taken. For the row that
            // opens Ist2 and then Soll2, Ist2 is opened from Ist and Soll2 from Ist2.
            for (Role r : {Role::Soll, Role::Ist2, Role::Soll2}) {
                if (window(r) && window(r)->isVisible()) from = window(r);
            }
            choose(from, entryFor(role));
        }
        CalculatorWindow* from = window(c.from);
        ASSERT_NE(from, nullptr);
        QApplication::setActiveWindow(from);
        QCoreApplication::processEvents();
        // The menu action is triggered directly, so it works even where a modal window blocks the
        // mouse and keyboard input of this one.
        choose(from, entryFor(c.target));
        CalculatorWindow* target = window(c.target);
        ASSERT_NE(target, nullptr);
        EXPECT_TRUE(target->isVisible());
        EXPECT_EQ(target->parentWidget(), window(c.parent));
        EXPECT_EQ(target->windowModality(), Qt::WindowModal);
    }
}

TEST_F(RoleWindows, AnOpenTargetOnlyComesToTheFront) {
    CalculatorWindow* ist = shown(Role::Ist);
    choose(ist, entryFor(Role::Soll));
    CalculatorWindow* soll = window(Role::Soll);
    // The text is a mark: a window made anew or filled again would not show "12" afterwards.
    soll->setText("TextFieldProzentEingabe", QStringLiteral("12"));
    choose(soll, entryFor(Role::Ist2));
    CalculatorWindow* ist2 = window(Role::Ist2);
    // Only Soll was open besides Ist, so Ist2 has Soll as its parent. The checks below depend on
    // this chain.
    ASSERT_EQ(ist2->parentWidget(), soll);

    choose(ist, entryFor(Role::Soll));
    EXPECT_EQ(window(Role::Soll), soll);
    EXPECT_EQ(soll->text("TextFieldProzentEingabe"), "12");
    // The parent rules are for closed targets. Applied here they would name Ist2 as parent of
    // Soll, although Ist2 is itself a child of Soll, so an open window has to keep its parent.
    EXPECT_EQ(soll->parentWidget(), ist);
    EXPECT_EQ(ist2->parentWidget(), soll);

    // "Orvik Zenrech Ist" in a role window shows the "Ist" window.
    choose(ist2, entryFor(Role::Ist));
    // The Ist window is reused as well; choosing its entry from two levels down must not create a
    // second one.
    EXPECT_EQ(window(Role::Ist), ist);
    EXPECT_TRUE(ist->isVisible());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(RoleWindows, TheEntryOfTheWindowsOwnRoleDoesNothing) {
    CalculatorWindow* ist = shown(Role::Ist);
    choose(ist, entryFor(Role::Soll));
    CalculatorWindow* soll = window(Role::Soll);
    // Remembered to show that the command leaves the window where it was.
    const QWidget* parentBefore = soll->parentWidget();
    choose(soll, entryFor(Role::Soll));
    EXPECT_EQ(window(Role::Soll), soll);
    EXPECT_EQ(soll->parentWidget(), parentBefore);
    // The two roles not asked for must have no window at all, not just a hidden one.
    EXPECT_EQ(window(Role::Ist2), nullptr);
    EXPECT_EQ(window(Role::Soll2), nullptr);
}

TEST_F(RoleWindows, SchliessenClosesOnlyThatRoleWindow) {
    CalculatorWindow* ist = shown(Role::Ist);
    choose(ist, entryFor(Role::Soll));
    QPointer<CalculatorWindow> soll = window(Role::Soll);
    // The command goes through the menu of the role window itself; the deletion it leads to is
    // carried out by the next line.
    choose(soll, QStringLiteral("DateiSchliessen"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(soll.isNull());
    // The lookup has to forget the deleted window, otherwise the next choice would work with a
    // dangling pointer.
    EXPECT_EQ(window(Role::Soll), nullptr);
    EXPECT_FALSE(shell::globals().SollOffen);
    // Closing a role window makes no quit request, and the Ist window stays.
    EXPECT_TRUE(quits.empty());
    EXPECT_EQ(window(Role::Ist), ist);

    // The next choice makes a new window.
    choose(ist, entryFor(Role::Soll));
    ASSERT_NE(window(Role::Soll), nullptr);
    EXPECT_EQ(window(Role::Soll)->parentWidget(), ist);
}

TEST_F(RoleWindows, ClosingTheIstWindowOrBeendenQuits) {
    CalculatorWindow* ist = shown(Role::Ist);
    choose(ist, entryFor(Role::Soll));
    choose(ist, QStringLiteral("DateiBeenden"));
    // The request carries exit code 0. As the handler merely records it, the windows are still
    // there for the steps below.
    EXPECT_EQ(quits, std::vector<int>{0});

    window(Role::Soll)->close();
    EXPECT_EQ(quits, std::vector<int>{0});  // a role window only closes

    ist->close();
    // Closing the Ist window adds a second request, so the record grows from one 0 to two.
    EXPECT_EQ(quits, (std::vector<int>{0, 0}));
    EXPECT_FALSE(shell::globals().IstOffen);
}

// ---------------------------------------------------------------- list, settings, tutorials

TEST_F(RoleWindows, ListEntriesShowTheirWindows) {
    // The entry is chosen in the menu, window is the object name searched among the top-level
    // windows, and title is what the user reads.
    struct Case {
        const char* entry;
        const char* window;
        const char* title;
    } cases[] = {
        {"DateiKundenkartei", "Kundenkartei", "Kundenkartei"},
        {"DateiLagerliste", "WindowLagerListe", "Lagerliste"},
        {"DateiPreisliste", "WindowPreisListe", "Preisliste"},
        {"DateiAuftragsverwaltung", "Auftragsverwaltung", "Auftragsverwaltung"},
        {"DateiRechnungen", "Rechnungen", "Rechnungen"},
        {"DateiQuittungen", "Quittungen", "Quittungen"},
    };
    // The list windows open their database when they open, and say so when
    // there is none.
    const QString prices = documents + QStringLiteral("Lagerliste.sqlite");
    ASSERT_TRUE(QFile::copy(testing_support::templateDir() + QStringLiteral("/LagerlisteInstall.sqlite"), prices));
    QFile::setPermissions(prices, QFile::ReadOwner | QFile::WriteOwner);
    // The paths must be in place before the entries are chosen, or the windows would report a
    // missing database and the final check for messages would fail.
    shell::globals().PreislistePfad = prices;
    const QString customers = documents + QStringLiteral("Kundenkartei.sqlite");
    ASSERT_TRUE(QFile::copy(testing_support::templateDir() + QStringLiteral("/KundenkarteiInstall.sqlite"), customers));
    QFile::setPermissions(customers, QFile::ReadOwner | QFile::WriteOwner);
    shell::globals().KundenDatenbankPfad = customers;
    CalculatorWindow* ist = shown(Role::Ist);
    for (const Case& c : cases) {
        choose(ist, QString::fromUtf8(c.entry));
        QWidget* w = topLevel(QString::fromUtf8(c.window));
        ASSERT_NE(w, nullptr) << c.entry;
        EXPECT_TRUE(w->isVisible()) << c.entry;
        EXPECT_EQ(w->windowTitle(), QString::fromUtf8(c.title));
        // Chosen again, the same window comes to the front.
        choose(ist, QString::fromUtf8(c.entry));
        // Comparing pointers shows that the second choice reused the window instead of opening
        // another with the same name.
        EXPECT_EQ(topLevel(QString::fromUtf8(c.window)), w);
    }
    EXPECT_TRUE(testing_support::fakeUi().messages.isEmpty());
}

TEST_F(RoleWindows, DifferenceListIsOpenUntilItCloses) {
    CalculatorWindow* ist = shown(Role::Ist);
    choose(ist, entryFor(Role::Soll));
    // Opened from the role window first and from the Ist window later, which shows that the list
    // is shared between them.
    choose(window(Role::Soll), QStringLiteral("DateiDifferenzliste"));
    QPointer<QWidget> list = topLevel(QStringLiteral("Differenzliste"));
    ASSERT_TRUE(list);
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(list->windowTitle(), "Material-/ Differenzliste");
    EXPECT_TRUE(shell::globals().DifferenzlisteOffen);
    // The second choice brings back the same list, and the open flag must survive it.
    choose(ist, QStringLiteral("DateiDifferenzliste"));
    EXPECT_EQ(topLevel(QStringLiteral("Differenzliste")), list.data());
    EXPECT_TRUE(shell::globals().DifferenzlisteOffen);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    list->close();
    // Runs any deletion still pending, so the flag is checked after the window has fully gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(shell::globals().DifferenzlisteOffen);
}

TEST_F(RoleWindows, SettingsOpenModallyWithinIstAndTheCommandWaitsForThem) {
    CalculatorWindow* ist = shown(Role::Ist);
    bool seenWhileOpen = false;
    // The command below does not return until the settings window closes, so the checks are queued
    // beforehand and run in the event loop that waits for it.
    QTimer::singleShot(0, [&] {
        QWidget* settings = topLevel(QStringLiteral("WindowEinstellungen"));
        // The settings window has the Ist window as its parent, so it can also be found as a child
        // of it.
        if (!settings) settings = ist->findChild<QWidget*>(QStringLiteral("WindowEinstellungen"));
        ASSERT_NE(settings, nullptr);
        // The conditions are gathered in a flag, because the test can judge them only after the
        // command has returned.
        seenWhileOpen = settings->isVisible() && settings->parentWidget() == ist &&
                        settings->windowModality() == Qt::WindowModal && settings->windowTitle() == "Einstellungen";
        // Closing the window ends the wait; without it the menu command would not come back.
        settings->close();
    });
    choose(ist, QStringLiteral("DateiEinstellungen"));
    // Stays false if the timer ran too late or found no open window, so it also proves that the
    // command waited.
    EXPECT_TRUE(seenWhileOpen);
    QWidget* settings = ist->findChild<QWidget*>(QStringLiteral("WindowEinstellungen"));
    // The window may be deleted or kept hidden after closing; both are accepted.
    EXPECT_TRUE(!settings || !settings->isVisible());
}

TEST_F(RoleWindows, TutorialsOpenTheConfiguredAddressInTheBrowser) {
    CalculatorWindow* ist = shown(Role::Ist);
    const QString builtIn = shell::globals().TutorialsAdresse;
    choose(ist, QStringLiteral("TutorialsItem"));
    // The fake interface records the address instead of starting a browser, and its size is
    // asserted before the entry is read.
    ASSERT_EQ(testing_support::fakeUi().launched.size(), 1u);
    EXPECT_EQ(testing_support::fakeUi().launched[0], QUrl(builtIn));

    // The address kept in the settings folder wins over the built-in one.
    const QString ini = calc::tutorialsSettingsPath();
    // The settings folder may not exist yet, and opening the file for writing does not create it.
    QDir().mkpath(QFileInfo(ini).path());
    QFile file(ini);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[General]\nTutorialsAdresse=https://example.org/zenrech/anleitungen\n");
    file.close();
    // The program is not restarted in between, so the ini file has to be read when the command is
    // chosen.
    choose(ist, QStringLiteral("TutorialsItem"));
    ASSERT_EQ(testing_support::fakeUi().launched.size(), 2u);
    EXPECT_EQ(testing_support::fakeUi().launched[1], QUrl("https://example.org/zenrech/anleitungen"));

    // Anything but a web address is not launched, and the user is told.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("[General]\nTutorialsAdresse=file:///etc/passwd\n");
    file.close();
    choose(ist, QStringLiteral("TutorialsItem"));
    // The number of launches stays at 2 while a message appears, so the refused address was
    // neither opened nor replaced by the built-in one.
    EXPECT_EQ(testing_support::fakeUi().launched.size(), 2u);
    ASSERT_EQ(testing_support::fakeUi().messages.size(), 1);
    EXPECT_TRUE(testing_support::fakeUi().messages[0].startsWith(" Fehler \r"));
    // The message names the refused address, so the user can find it in the settings.
    EXPECT_TRUE(testing_support::fakeUi().messages[0].contains("file:///etc/passwd"));
    // The file lies in the settings folder and not in a temporary directory of this test, so it is
    // removed to keep later tests on the built-in address.
    QFile::remove(ini);
}

// ---------------------------------------------------------------- the four side by side

TEST_F(RoleWindows, ScreenshotOfTheFourWindowsSideBySide) {
    CalculatorWindow* ist = shown(Role::Ist);
    ist->setCustomerName(QStringLiteral("Muster AG"));
    for (Role role : {Role::Soll, Role::Ist2, Role::Soll2}) {
        CalculatorWindow* from = ist;
        for (Role r : {Role::Soll, Role::Ist2, Role::Soll2}) {
            // Takes the last window that exists, so the windows form a chain: Soll opens from Ist,
            // Ist2 from Soll and Soll2 from Ist2.
            if (window(r)) from = window(r);
        }
        choose(from, entryFor(role));
    }
    const int gap = 8;
    const int titleHeight = 28;
    QList<QImage> shots;
    QSize each;
    for (Role role : calc::kRoles) {
        CalculatorWindow* w = window(role);
        ASSERT_NE(w, nullptr);
        shots << w->grab().toImage();
        // Grows to the largest width and the largest height met so far, so that every picture fits
        // into a cell of the same size.
        each = each.expandedTo(shots.last().size());
    }
    // Two cells with one gap in both directions. For windows of 1000 by 700 the sheet is 2 * 1000
    // + 8 = 2008 wide and 2 * (700 + 28) + 8 = 1464 high.
    QImage sheet(2 * each.width() + gap, 2 * (each.height() + titleHeight) + gap, QImage::Format_RGB32);
    sheet.fill(Qt::darkGray);
    QPainter painter(&sheet);
    QFont font = painter.font();
    font.setPixelSize(16);
    font.setBold(true);
    painter.setFont(font);
    for (int i = 0; i < 4; ++i) {
        // The remainder gives the column and the quotient the row. With the same sizes, i = 3
        // lands in column 1 and row 1, at x = 1008 and y = 736.
        const QPoint at((i % 2) * (each.width() + gap), (i / 2) * (each.height() + titleHeight + gap));
        painter.fillRect(QRect(at, QSize(each.width(), titleHeight)), Qt::white);
        painter.setPen(Qt::black);
        painter.drawText(QRect(at, QSize(each.width(), titleHeight)), Qt::AlignCenter,
                         window(calc::kRoles[i])->windowTitle());
        // Drawn below the title strip, which stands in for the window frame that grab() does not
        // include.
        painter.drawImage(at + QPoint(0, titleHeight), shots[i]);
    }
    // The painter must let go of the image before it is saved.
    painter.end();
    const QString file =
        QStandardPaths::writableLocation(QStandardPaths::TempLocation) + QStringLiteral("/calculator-four-roles.png");
    // The environment variable chooses the folder for the picture; unset or empty, the picture
    // goes to the temporary folder.
    const QString folder = qEnvironmentVariable("ZENRECH_RENDER_DIR");
    sheet.save(folder.isEmpty() ? file : folder + QStringLiteral("/calculator-four-roles.png"));

    // The four windows differ in title and background colour.
    QSet<QRgb> backgrounds;
    QSet<QString> titles;
    for (int i = 0; i < 4; ++i) {
        CalculatorWindow* w = window(calc::kRoles[i]);
        titles << w->windowTitle();
        // One pixel of the central widget serves as the sample of the background, so the spot at
        // 960, 300 has to stay free of controls in the four layouts.
        backgrounds << w->centralWidget()->grab().toImage().pixel(960, 300);
        EXPECT_TRUE(w->isVisible());
    }
    // Sets drop equal values, so a size of 4 means that no two windows share a title, and likewise
    // for the colours.
    EXPECT_EQ(titles.size(), 4);
    EXPECT_EQ(backgrounds.size(), 4);
}

}  // namespace
