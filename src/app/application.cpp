/*
 * Starts the program and ties its windows together. runApplication sets up Qt, registers the menu
 * handlers and the window connections, then runs Event_Open and, if that succeeds,
 * Event_NewDocument before entering the event loop. The connections hang on announcer signals, so
 * they have to exist before the windows they are meant for. The splash window carries the start-up
 * further and can end the loop with an exit code.
 */
#include "app/application.h"

#include <QApplication>
#include <QIcon>

#include "accessories/accessorywindow.h"
#include "app/aboutbox.h"
#include "app/installation.h"
#include "app/menuwindows.h"
#include "app/splashscreen.h"
#include "business/customerfile.h"
#include "calculator/calculatorwindow.h"
#include "difference/differenzliste.h"
#include "export/differenceexport.h"
#include "export/orderexport.h"
#include "platform/fehler.h"
#include "platform/firstpaint.h"
#include "platform/fonts.h"
#include "platform/qttranslation.h"
#include "platform/ui.h"
#include "settings/windoweinstellungen.h"
#include "shell/companydata.h"
#include "shell/filetypes.h"
#include "shell/globals.h"
#include "shell/menubars.h"
#include "shell/settingsfile.h"
#include "shell/storedpictures.h"
#include "shell/workingdatabases.h"

namespace app {

namespace {

// The constructor and destructor of App maintain this pointer; the object itself belongs to
// whoever made it.
App*& currentApp() {
    static App* app = nullptr;
    return app;
}

}  // namespace

App::App() { currentApp() = this; }

App::~App() {
    // Clears the pointer only if it still names this object, so destroying an older App does not
    // drop a newer one.
    if (currentApp() == this) currentApp() = nullptr;
}

App* App::instance() { return currentApp(); }

bool App::Event_Open() {
    const shell::SettingsFileResult result = shell::settingsStartUp(shell::settingsFolder(), shell::documentsFolderDefault());
    const QString message = shell::settingsMessage(shell::settingsFolder() + shell::kSettingsFileName, result);
    // Failed settings end the start-up here, before the company data is read; runApplication then
    // returns 1 without entering the event loop.
    if (!result.ok) {
        platform::messageBox(nullptr, platform::joinMessageLines(
                                          {message, QStringLiteral("Orvik Zenrech 350 leicht wird beendet.")}));
        return false;
    }
    // A successful result can still carry a message; it is shown and the start-up goes on.
    if (!message.isEmpty()) platform::messageBox(nullptr, message);

    // The company data after the settings (its VAT percent starts from the
    // settings'), then the stored letterhead and signature of the printouts,
    // drawn when a page or the settings window first needs them: nothing
    // shown at start-up does.
    const shell::CompanyDataResult company = readCompanyData(shell::companyDataPath(), shell::globals());
    if (!company.ok) platform::messageBox(nullptr, platform::fehler(company.error));
    shell::drawStoredPicturesWhenNeeded(shell::pictureFolder());
    return true;
}

void App::Event_NewDocument() {
    QApplication::setQuitOnLastWindowClosed(true);
    auto* splash = new WindowSplashScreen();
    // An earlier splash window is released through deleteLater, which waits for the event loop and
    // so is harmless even if that window is still handling an event.
    if (QWidget* previous = shell::globals().SplashFenster.data()) previous->deleteLater();
    shell::globals().SplashFenster = splash;
    splash->show();
}

bool App::_ÜberItem_Action(int) {
    Windowueber* box = Windowueber::instance();
    box->show();
    // show() alone would leave a box that is already open behind other windows; raising and
    // activating brings it to the front.
    box->raise();
    box->activateWindow();
    return true;
}

bool App::_DateiEinstellungen_Action(int) {
    QWidget* window = settings::WindowEinstellungen::Instanz();
    window->show();
    window->raise();
    window->activateWindow();
    return true;
}

bool App::_DateiOrvik_Zenrech_Action(int) {
    calc::CalculatorWindow* ist = calc::CalculatorWindow::instance(calc::Role::Ist);
    ist->show();
    ist->raise();
    ist->activateWindow();
    return true;
}

// The handlers capture this, so the App must live as long as the menus can call them. In
// runApplication it is a local that outlasts exec().
void App::registerMenuHandlers() {
    shell::registerApplicationMenuHandler(QStringLiteral("ÜberItem"), [this](int i) { return _ÜberItem_Action(i); });
    shell::registerApplicationMenuHandler(QStringLiteral("DateiEinstellungen"),
                                   [this](int i) { return _DateiEinstellungen_Action(i); });
    shell::registerApplicationMenuHandler(QStringLiteral("DateiOrvik_Zenrech"),
                                   [this](int i) { return _DateiOrvik_Zenrech_Action(i); });
}

void connectCalculatorRequests() {
    // The flag keeps the connections single. A second set would answer one request twice, for
    // instance exporting the same order two times.
    static bool connected = false;
    if (connected) return;
    connected = true;
    // Connecting to the announcer instead of to a window covers calculator windows created later,
    // whichever part of the program builds them. One that was announced before this call gets no
    // connections.
    QObject::connect(&calc::CalculatorWindow::announcer(), &calc::CalculatorWindowAnnouncer::created,
                     [](calc::CalculatorWindow* window) {
                         // The window is also the context object, so Qt drops the connection when
                         // it is destroyed and the captured pointer is not used afterwards.
                         QObject::connect(window, &calc::CalculatorWindow::exportRequested, window,
                                          [window] { orderexport::exportToOrderProgram(*window); });
                         QObject::connect(window, &calc::CalculatorWindow::customerSearchRequested, window,
                                          [window](const QString& text) {
                                              business::Kundenkartei::showForAddressSearch(window, text);
                                          });
                     });
    // Runs under the same flag, so the accessory connections are requested once as well.
    accessories::connectCalculatorRequests();
}

// Works like connectCalculatorRequests, with a flag of its own: call it before the first
// difference list is built.
void connectDifferenceListRequests() {
    static bool connected = false;
    if (connected) return;
    connected = true;
    QObject::connect(&diff::Differenzliste::announcer(), &diff::DifferenzlisteAnnouncer::created,
                     [](diff::Differenzliste* window) {
                         QObject::connect(window, &diff::Differenzliste::exportRequested, window,
                                          [window] { orderexport::exportDifferenceList(*window); });
                     });
}

int runApplication(int argc, char** argv) {
    // Qt needs the application object before any widget exists, and the translation, font and icon
    // calls below rely on it too.
    QApplication application(argc, argv);
    // Qt's own dialogs and key names in German, before any window exists.
    platform::installQtGermanTranslation(application);
    QApplication::setApplicationName(QStringLiteral("Orvik Zenrech 350 leicht"));
    QApplication::setApplicationVersion(QStringLiteral("7.1.1"));
    platform::installFontSubstitutions();
    shell::fileTypes();

    installMenuWindows();
    App app;
    // The handlers and both connect calls stand before Event_NewDocument because the splash
    // window's work opens the first calculator window, which would otherwise be announced with
    // nobody listening.
    app.registerMenuHandlers();
    connectCalculatorRequests();
    connectDifferenceListRequests();

    // The icon and name of the desktop entry; run from an installation, the
    // files an installer puts into the user's documents folder.
    QApplication::setWindowIcon(QIcon(kProgramIconResource));
    QGuiApplication::setDesktopFileName(kDesktopFileName);
    // The delivered files must be in place before Event_Open starts its work on the folders.
    // Outside an installation the data folder is empty and the step is skipped; a failed copy is
    // reported but does not stop the start-up.
    if (const QString data = installedDataFolder(); !data.isEmpty()) {
        QString error;
        // a documents folder that is a file is told once, by the start-up work
        if (!setUpDocumentsFolder(data, shell::documentsFolderDefault(), &error) &&
            shell::documentsFolderProblems({shell::documentsFolderDefault()}).isEmpty())
            platform::messageBox(nullptr, platform::fehler(error));
    }

    if (!app.Event_Open()) return 1;
    app.Event_NewDocument();

    WindowSplashScreen* splash = splashWindow();
    // The code passed to exit() becomes the return value of exec() below, and so the exit code of
    // the program.
    QObject::connect(splash, &WindowSplashScreen::quitRequested, &application,
                     [](int code) { QCoreApplication::exit(code); });
    // The variable only has to exist; an empty value switches the probe on as well.
    if (qEnvironmentVariableIsSet("ZENRECH_STARTUP_PROBE")) {
        auto* probe = new platform::FirstPaintProbe("ist-window-shown", &application);
        // The filter is installed when the splash window reports its work finished, as the "Ist"
        // window does not exist at this point. If there is none even then, nothing is measured.
        QObject::connect(splash, &WindowSplashScreen::startUpFinished, probe, [probe] {
            if (auto* ist = calc::CalculatorWindow::existing(calc::Role::Ist)) ist->installEventFilter(probe);
        });
    }
    return application.exec();
}

}  // namespace app
