// Start-up of the program and the application object.
//
// Order: the toolkit with Qt's German translation, the font substitution,
// the file types, the application object with its menu handlers; then the
// open event (settings folder, counter files, settings file) and the
// new-document event (splash window), then the event loop. The splash window's work opens the "Ist" calculator
// window.
#pragma once

#include <QString>

namespace app {

struct VersionRecord {
    int major = 7;
    int minor = 1;
    int revision = 1;
    int nonRelease = 0;
    QString stage = QStringLiteral("final");
    QString shortVersion = QStringLiteral("7.1.1");
    QString packageName = QStringLiteral("Orvik Zenrech 350 leicht");
    QString longVersion = QStringLiteral("Orvik Zenrech 350 leicht 7.1.1 (30.11.2024)");
};

// The application object: no data of its own but its version record.
class App {
public:
    App();
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // The application object of this run, or nullptr before it exists.
    static App* instance();

    const VersionRecord& version() const { return version_; }

    // Settings folder, counter files, settings file, then the company data;
    // the stored letterhead and signature are left owed to the first page
    // or settings window that needs them. Opens no window. On a problem
    // it shows a German message; false when the program cannot go on (an
    // unreadable company data file is told, and the run goes on without it).
    bool Event_Open();
    // Makes the splash window, keeps it in SplashFenster and shows it.
    void Event_NewDocument();

    // The application's menu handlers.
    bool _ÜberItem_Action(int index);
    bool _DateiEinstellungen_Action(int index);
    bool _DateiOrvik_Zenrech_Action(int index);
    // Registers the three handlers above under their entry names.
    void registerMenuHandlers();

private:
    VersionRecord version_;
};

// Connects the requests of every calculator window built from now on to the
// windows and actions that serve them (the export to the order program, the
// customer file of the address search).
// Call it before the first calculator window is built; a second call does
// nothing.
void connectCalculatorRequests();

// Likewise for the difference list: its export button's request goes to the
// export of its Rest and Fehlt sets.
void connectDifferenceListRequests();

// Sets up the toolkit, the module-wide settings and the application object,
// and runs the event loop until the program quits. Returns the exit code.
//
// With the environment variable ZENRECH_STARTUP_PROBE set, the program writes
// "ist-window-shown <milliseconds since the epoch>" to standard output when
// the "Ist" window is first painted, and quits (used by bench/startup.sh).
int runApplication(int argc, char** argv);

}  // namespace app
