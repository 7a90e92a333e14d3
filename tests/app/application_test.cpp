#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <QPointer>

#include "app/aboutbox.h"
#include "app/application.h"
#include "app/globals.h"
#include "app/menubars.h"
#include "app/pictures.h"
#include "app/settingswindowaccess.h"
#include "app/settingsfile.h"
#include "app/splashscreen.h"
#include "apptesting.h"
#include "calculator/calculatorwindow.h"
#include "support/fakeui.h"

namespace {

using testing_support::fakeUi;

class Application : public ::testing::Test {
protected:
    void SetUp() override {
        app::resetGlobals();
        QDir(app::settingsFolder()).removeRecursively();
        QDir(app::documentsFolderDefault()).removeRecursively();
        application.registerMenuHandlers();
    }
    void TearDown() override {
        delete calc::CalculatorWindow::existing(calc::Role::Ist);
        delete app::Windowueber::existing();
        delete app::globals().SplashFenster.data();
        for (const QString& name : {"DateiEinstellungen", "ÜberItem", "DateiOrvik_Zenrech"})
            app::registerApplicationMenuHandler(name, nullptr);
        QDir(app::settingsFolder()).removeRecursively();
        QDir(app::documentsFolderDefault()).removeRecursively();
        QApplication::restoreOverrideCursor();
    }
    void installTemplates() {
        const QString docs = app::documentsFolderDefault();
        QDir().mkpath(docs);
        for (const char* name : {"KundenkarteiInstall.sqlite", "LagerlisteInstall.sqlite"})
            ASSERT_TRUE(QFile::copy(testing_support::templateDir() + "/" + name, docs + name));
    }

    app::App application;
};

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
    EXPECT_EQ(environment.documentsFolder, app::documentsFolderDefault());
    EXPECT_EQ(environment.pauseMs, 500);
    environment.pauseMs = 0;
    splash->setEnvironment(environment);

    ASSERT_TRUE(apptesting::waitFor([] { return calc::CalculatorWindow::existing(calc::Role::Ist) != nullptr; }));
    calc::CalculatorWindow* ist = calc::CalculatorWindow::existing(calc::Role::Ist);
    EXPECT_TRUE(ist->isVisible());
    EXPECT_FALSE(splash->isVisible());
    EXPECT_EQ(app::globals().SplashFenster.data(), splash);  // hidden, not closed
    EXPECT_TRUE(QFile::exists(app::documentsFolderDefault() + "Kundenkartei.sqlite"));
    EXPECT_TRUE(fakeUi().messages.isEmpty());

    // the about entry of the Ist window reaches the application's handler
    QAction* about = app::findMenuAction(ist, "ÜberItem");
    ASSERT_NE(about, nullptr);
    about->trigger();
    app::Windowueber* box = app::Windowueber::existing();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    about->trigger();
    EXPECT_EQ(app::Windowueber::existing(), box);

    ist->resize(1000, 700);
    apptesting::render(ist, "ist-window");
    ASSERT_NE(ist->menuWidget(), nullptr);
    const QStringList menus = [&] {
        QStringList texts;
        for (QAction* a : ist->menuBar()->actions())
            if (a->isVisible()) texts << a->text();
        return texts;
    }();
    EXPECT_EQ(menus, (QStringList{"&Datei", "&Bearbeiten", "&Hilfe"}));
}

TEST_F(Application, ASecondNewDocumentEventReplacesTheSplashWindow) {
    application.Event_NewDocument();
    QPointer<QWidget> first = app::globals().SplashFenster.data();
    application.Event_NewDocument();
    EXPECT_NE(app::globals().SplashFenster.data(), first.data());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    app::hideSplashWindow();
    EXPECT_FALSE(app::globals().SplashFenster->isVisible());
}

TEST_F(Application, TheSettingsEntryOpensOneSettingsWindowThatIsNotModal) {
    QMainWindow window;
    app::installMenuBar(&window, app::MenuBarKind::MainMenuBarIst, {});
    app::findMenuAction(&window, "DateiEinstellungen")->trigger();
    QWidget* settings = app::settingsWindowInstance();
    EXPECT_EQ(settings->objectName(), "WindowEinstellungen");
    EXPECT_EQ(settings->windowTitle(), "Einstellungen");
    EXPECT_TRUE(settings->isVisible());
    EXPECT_EQ(settings->windowModality(), Qt::NonModal);
    app::findMenuAction(&window, "DateiEinstellungen")->trigger();
    EXPECT_EQ(app::settingsWindowInstance(), settings);

    QPointer<QWidget> closed = settings;
    settings->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closed.isNull());
    QWidget* again = app::settingsWindowInstance();
    EXPECT_NE(again, nullptr);
    EXPECT_FALSE(again->isVisible());  // the caller shows it
    delete again;
}

TEST_F(Application, TheIstEntryOfAListWindowShowsTheIstWindow) {
    QMainWindow list;
    app::installMenuBar(&list, app::MenuBarKind::MainMenuBar, {});
    app::findMenuAction(&list, "DateiOrvik_Zenrech")->trigger();
    calc::CalculatorWindow* ist = calc::CalculatorWindow::existing(calc::Role::Ist);
    ASSERT_NE(ist, nullptr);
    EXPECT_TRUE(ist->isVisible());
}

}  // namespace
