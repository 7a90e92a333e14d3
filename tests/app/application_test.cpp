/*
 * Starts the application the way a run does and checks what the user ends up seeing. Event_Open
 * goes first, Event_NewDocument puts up the splash window, and the event loop then brings the Ist
 * window; other tests trigger menu entries by name to reach the handlers the fixture registers.
 * Globals, windows, menu handlers and two folders on disk outlive a single test, so the fixture
 * has to clear them in between. The last test repeats the whole start for several kinds of file
 * damage and compares messages, file bytes and duration.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMenuBar>
#include <QPointer>

#include "app/aboutbox.h"
#include "app/application.h"
#include "app/splashscreen.h"
#include "apptesting.h"
#include "calculator/calculatorwindow.h"
#include "settings/windoweinstellungen.h"
#include "shell/globals.h"
#include "shell/menubars.h"
#include "shell/pictures.h"
#include "shell/settingsfile.h"
#include "support/fakeui.h"

namespace {

using testing_support::fakeUi;

class Application : public ::testing::Test {
protected:
    // The folders are emptied here as well as in TearDown, so that files left by a run that broke
    // off cannot turn a first start into a later one.
    void SetUp() override {
        shell::resetGlobals();
        QDir(shell::settingsFolder()).removeRecursively();
        QDir(shell::documentsFolderDefault()).removeRecursively();
        application.registerMenuHandlers();
    }
    // Windows a test did not open come back as null, and deleting null does nothing, so this fits
    // every test of the fixture.
    void TearDown() override {
        delete calc::CalculatorWindow::existing(calc::Role::Ist);
        delete app::Windowueber::existing();
        delete shell::globals().SplashFenster.data();
        // The handler table outlives the fixture, whose application member is destroyed right
        // after TearDown; these three names are therefore taken back by hand.
        for (const QString& name : {"DateiEinstellungen", "ÜberItem", "DateiOrvik_Zenrech"})
            shell::registerApplicationMenuHandler(name, nullptr);
        QDir(shell::settingsFolder()).removeRecursively();
        QDir(shell::documentsFolderDefault()).removeRecursively();
        // Takes one override cursor off Qt's stack and does nothing when the stack is empty.
        QApplication::restoreOverrideCursor();
    }
    void installTemplates() {
        const QString docs = shell::documentsFolderDefault();
        QDir().mkpath(docs);
        // The folder path already ends in a separator, so the name is appended directly.
        // QFile::copy refuses to overwrite, so the folder must not hold the templates yet. A
        // failed ASSERT leaves only this helper; the calling test runs on.
        for (const char* name : {"KundenkarteiInstall.sqlite", "LagerlisteInstall.sqlite"})
            ASSERT_TRUE(QFile::copy(testing_support::templateDir() + "/" + name, docs + name));
    }

    app::App application;
};

// Neither start event has been sent here, so the instance and the version must be in place from
// construction and SetUp alone.
TEST_F(Application, VersionRecordAndInstance) {
    EXPECT_EQ(app::App::instance(), &application);
    EXPECT_EQ(application.version().shortVersion, "7.1.1");
    EXPECT_EQ(application.version().packageName, "Orvik Zenrech 350 leicht");
    EXPECT_EQ(application.version().major, 7);
    EXPECT_EQ(application.version().revision, 1);
}

TEST_F(Application, AFullStartEndsInTheIstWindowWithItsMenuBarAndTheSplashHidden) {
    installTemplates();
    ASSERT_TRUE(application.Event_Open());
    EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty() ||
                std::none_of(QApplication::topLevelWidgets().begin(), QApplication::topLevelWidgets().end(),
                             [](QWidget* w) { return w->isVisible(); }));
    application.Event_NewDocument();
    app::WindowSplashScreen* splash = app::splashWindow();
    ASSERT_NE(splash, nullptr);
    EXPECT_TRUE(splash->isVisible());
    EXPECT_TRUE(QApplication::quitOnLastWindowClosed());
    app::WindowSplashScreen::Environment environment = splash->environment();
    EXPECT_EQ(environment.documentsFolder, shell::documentsFolderDefault());
    EXPECT_EQ(environment.pauseMs, 500);
    // This is a copy, so the shortened pause counts only after setEnvironment. It has to be set
    // before the event loop runs again, or the splash would wait its 500 ms.
    environment.pauseMs = 0;
    splash->setEnvironment(environment);

    // Waits for existence only, at most 5 s; the window must therefore already be shown, and the
    // splash hidden, when the wait returns.
    ASSERT_TRUE(apptesting::waitFor([] { return calc::CalculatorWindow::existing(calc::Role::Ist) != nullptr; }));
    calc::CalculatorWindow* ist = calc::CalculatorWindow::existing(calc::Role::Ist);
    EXPECT_TRUE(ist->isVisible());
    EXPECT_FALSE(splash->isVisible());
    EXPECT_EQ(shell::globals().SplashFenster.data(), splash);  // hidden, not closed
    // installTemplates supplied only the Install file, so the working database must have been
    // created during the start.
    EXPECT_TRUE(QFile::exists(shell::documentsFolderDefault() + "Kundenkartei.sqlite"));
    EXPECT_TRUE(fakeUi().messages.isEmpty());

    // the about entry of the Ist window reaches the application's handler
    QAction* about = shell::findMenuAction(ist, "ÜberItem");
    ASSERT_NE(about, nullptr);
    about->trigger();
    app::Windowueber* box = app::Windowueber::existing();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    // A second trigger must reuse the open box instead of stacking another one.
    about->trigger();
    EXPECT_EQ(app::Windowueber::existing(), box);

    ist->resize(1000, 700);
    apptesting::render(ist, "ist-window");
    // Has to come before menuBar(), which creates an empty menu bar when the window has none and
    // would hide the failure.
    ASSERT_NE(ist->menuWidget(), nullptr);
    const QStringList menus = [&] {
        QStringList texts;
        // Hidden menus stay in the bar's action list, so they are filtered out; text() keeps the &
        // of the shortcut letter.
        for (QAction* a : ist->menuBar()->actions())
            if (a->isVisible()) texts << a->text();
        return texts;
    }();
    EXPECT_EQ(menus, (QStringList{"&Datei", "&Bearbeiten", "&Hilfe"}));
}

TEST_F(Application, ASecondNewDocumentEventReplacesTheSplashWindow) {
    application.Event_NewDocument();
    QPointer<QWidget> first = shell::globals().SplashFenster.data();
    application.Event_NewDocument();
    EXPECT_NE(shell::globals().SplashFenster.data(), first.data());
    // No event loop runs in this test, so a deletion requested through deleteLater is delivered by
    // hand; the QPointer turns null once the window is gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    shell::hideSplashWindow();
    EXPECT_FALSE(shell::globals().SplashFenster->isVisible());
}

TEST_F(Application, TheSettingsEntryOpensOneSettingsWindowThatIsNotModal) {
    QMainWindow window;
    shell::installMenuBar(&window, shell::MenuBarKind::MainMenuBarIst, {});
    shell::findMenuAction(&window, "DateiEinstellungen")->trigger();
    // Instanz() creates a hidden window when there is none, so a non-null result proves nothing
    // about the menu entry; the isVisible() check below does.
    QWidget* settings = settings::WindowEinstellungen::Instanz();
    EXPECT_EQ(settings->objectName(), "WindowEinstellungen");
    EXPECT_EQ(settings->windowTitle(), "Einstellungen");
    EXPECT_TRUE(settings->isVisible());
    EXPECT_EQ(settings->windowModality(), Qt::NonModal);
    shell::findMenuAction(&window, "DateiEinstellungen")->trigger();
    EXPECT_EQ(settings::WindowEinstellungen::Instanz(), settings);

    QPointer<QWidget> closed = settings;
    settings->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closed.isNull());
    QWidget* again = settings::WindowEinstellungen::Instanz();
    EXPECT_NE(again, nullptr);
    EXPECT_FALSE(again->isVisible());  // the caller shows it
    // TearDown does not know the settings window, so the test deletes it itself.
    delete again;
}

// No start event is sent: the menu entry alone must be able to create and show the Ist window.
TEST_F(Application, TheIstEntryOfAListWindowShowsTheIstWindow) {
    QMainWindow list;
    shell::installMenuBar(&list, shell::MenuBarKind::MainMenuBar, {});
    shell::findMenuAction(&list, "DateiOrvik_Zenrech")->trigger();
    calc::CalculatorWindow* ist = calc::CalculatorWindow::existing(calc::Role::Ist);
    ASSERT_NE(ist, nullptr);
    EXPECT_TRUE(ist->isVisible());
}

// A whole start under faults: damaged working files and settings files are
// told, each once, nothing of them is written, and the "Ist" window opens as
// fast as on a normal start.
TEST_F(Application, AStartWithDamagedFilesTellsEachOnceAndOpensTheIstWindow) {
    const QString settingsFile = shell::settingsFolder() + shell::kSettingsFileName;
    const QString customer = shell::documentsFolderDefault() + "Kundenkartei.sqlite";
    const auto bytesOf = apptesting::fileBytes;
    const auto write = [](const QString& path, const QByteArray& data) { ASSERT_TRUE(apptesting::writeFile(path, data)); };
    const QString hugeLine(10 * 1024 * 1024, 'p');
    QByteArray noise(4096, '\0');
    // Repeatable noise: 131 is odd, so every run of 256 bytes holds each value once. It begins 7,
    // 138, 13, which is not the header of an SQLite file.
    for (int i = 0; i < noise.size(); ++i) noise[i] = char((i * 131 + 7) % 256);

    struct Case {
        const char* what;
        std::function<void()> damage;
        QStringList messages;
    };
    const QString unusable = QString(" Fehler \r Die Datenbank \"%1\" kann nicht benutzt werden. \r ").arg(customer);
    const QString settingsProblem =
        QString(" Fehler \rDie Einstellungsdatei \"%1\" enthält Werte, die nicht übernommen wurden; "
                "es gelten dafür die Standardwerte:\r")
            .arg(settingsFile);
    // The normal start must stay first because it sets the time the others are measured against.
    // The descriptions matter too: those beginning with "customer" mark a damaged database further
    // down.
    const std::vector<Case> cases = {
        {"a normal start", [] {}, {}},
        {"customer database of random bytes", [&] { write(customer, noise); },
         {unusable + "Datenbankfehler: file is not a database "}},
        {"customer database of 0 bytes", [&] { write(customer, {}); },
         {unusable + "Es fehlen die Tabellen Kundenkartei, Artikel, Quittungen, Rechnungen, Fonts. "}},
        {"customer database cut in half",
         [&] {
             // Read before writing, since writeFile truncates. The first half keeps the SQLite
             // header, so the error is a malformed image and not "not a database".
             const QByteArray whole = bytesOf(customer);
             write(customer, whole.left(whole.size() / 2));
         },
         {unusable + "Datenbankfehler: database disk image is malformed "}},
        {"settings file of 0 bytes", [&] { write(settingsFile, {}); }, {settingsProblem + "Die Datei ist leer."}},
        {"settings file with a line 1 of 10 MB",
         [&] {
             QStringList lines = shell::settingsFileLines(shell::defaultSettings(shell::settingsFolder(), shell::documentsFolderDefault()));
             // 10,485,760 one-byte characters against a limit of 65,536 bytes; the message quotes
             // just 199 of them and an ellipsis.
             lines[0] = hugeLine;
             write(settingsFile, (lines.join('\n') + '\n').toUtf8());
         },
         {settingsProblem + QString("Die Datei ist grösser als 64 KiB; ab Zeile 1 („%1…“) wurde nichts gelesen.")
                                .arg(QString(199, 'p'))}},
    };
    qint64 normalStart = -1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // an installed program: settings, counters and working databases in place
        delete calc::CalculatorWindow::existing(calc::Role::Ist);
        // The splash window is reached through the globals, so it goes before resetGlobals.
        delete shell::globals().SplashFenster.data();
        QDir(shell::settingsFolder()).removeRecursively();
        QDir(shell::documentsFolderDefault()).removeRecursively();
        shell::resetGlobals();
        installTemplates();
        QFile::copy(shell::documentsFolderDefault() + "KundenkarteiInstall.sqlite", customer);
        QFile::copy(shell::documentsFolderDefault() + "LagerlisteInstall.sqlite",
                    shell::documentsFolderDefault() + "Lagerliste.sqlite");
        // Writes the sound settings file, which a case can then damage.
        ASSERT_TRUE(shell::settingsStartUp(shell::settingsFolder(), shell::documentsFolderDefault()).ok);
        c.damage();
        // Taken after the damage, so any later difference was written by the start under test.
        const QByteArray customerBefore = bytesOf(customer);
        const QByteArray settingsBefore = bytesOf(settingsFile);
        // settingsStartUp filled the globals; without this reset the start could pass on values
        // loaded before the damage.
        shell::resetGlobals();
        fakeUi().clear();

        QElapsedTimer clock;
        clock.start();
        ASSERT_TRUE(application.Event_Open());
        application.Event_NewDocument();
        app::WindowSplashScreen* splash = app::splashWindow();
        app::WindowSplashScreen::Environment environment = splash->environment();
        environment.pauseMs = 0;
        splash->setEnvironment(environment);
        ASSERT_TRUE(apptesting::waitFor([] {
            const calc::CalculatorWindow* ist = calc::CalculatorWindow::existing(calc::Role::Ist);
            return ist && ist->isVisible();
        }));
        const qint64 elapsed = clock.elapsed();
        // The first case is compared with itself and passes. If it took 400 ms, each later case
        // may take up to 2400 ms.
        if (normalStart < 0) normalStart = elapsed;
        EXPECT_LE(elapsed, normalStart + 2000);

        EXPECT_EQ(fakeUi().messages, c.messages);
        // a sound database gets its fonts; a damaged one is left as it is
        const bool damagedDatabase = QString(c.what).startsWith("customer");
        if (damagedDatabase) EXPECT_EQ(bytesOf(customer), customerBefore);
        else EXPECT_NE(bytesOf(customer), customerBefore);
        EXPECT_EQ(bytesOf(settingsFile), settingsBefore);
        // Holds for the damaged settings files as well, where the default paths apply.
        EXPECT_EQ(shell::globals().KundenDatenbankPfad, customer);
        EXPECT_EQ(shell::globals().MoebelnummerPfad, shell::settingsFolder() + "Möbelnummer");
    }
}

}  // namespace
