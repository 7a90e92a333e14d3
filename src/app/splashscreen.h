// The splash window: the start-up picture with one progress line. Its timer
// starts the start-up work from the event loop: install the working databases
// from their templates, check the databases the settings name, bring the
// "Fonts" table in step with the installed fonts, then open the "Ist"
// calculator window, which hides the splash window. The "Ist" window's
// backdrop is decoded on a worker thread from the start of the work on.
//
// The two pauses of the work (500 ms each) run on precise timers, so the
// event loop keeps painting and a pause lasts what it says (a coarse timer
// may end one up to 5 % early or late); the work runs once, never a second
// time inside itself.
#pragma once

#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>

#include "db/database.h"

class QLabel;
class QTimer;

namespace app {

class WindowSplashScreen : public QWidget {
    Q_OBJECT
public:
    WindowSplashScreen();
    ~WindowSplashScreen() override;

    QWidget* Canvas1() const { return canvas_; }
    QLabel* LabelInfo() const { return labelInfo_; }
    QTimer* Timer2() const { return timer2_; }

    // Connection to the customer database, kept open once the work has made it.
    std::unique_ptr<db::Database> DB;
    bool isLoaded = false;   // the work has reached its end
    bool isLoaded1 = false;  // the canvas has been painted once

    // Where the work looks and what it uses; tests replace them.
    struct Environment {
        QString documentsFolder;                 // ends with "/": "<documents>/Orvik Zenrech/"
        std::function<QStringList()> fontNames;  // the installed fonts
        int pauseMs = 500;
    };
    void setEnvironment(Environment environment);
    const Environment& environment() const { return env_; }

    // Whether the start-up work has begun (it begins only once).
    bool workStarted() const { return workStarted_; }

    // The canvas paint: the start-up picture at (0, 0); the first paint arms
    // the timer once more.
    void Canvas1_Paint();
    // The timer's action: starts the work unless it has begun already.
    void Timer2_Action();

    // A hidden splash window gives back its window surface and the decoded
    // start-up picture before the "Ist" window is shown; shown again, it
    // makes and decodes them anew. Nothing while it is visible.
    void releaseScreenMemory();
    // Hidden, it gives back its screen memory at once (the "Ist" window hides
    // it as the last step of its opening, before its own first paint).
    void setVisible(bool visible) override;

Q_SIGNALS:
    // A template database is missing or cannot be copied: the message has been
    // shown and the program must end.
    void quitRequested(int exitCode);
    // The "Ist" calculator window has been shown.
    void startUpFinished();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void installDatabasesAndFonts();
    void finish();
    bool installDatabases();
    // Reads the schema of the customer and the price database: one message
    // for each that is missing, no database or lacks a table. DB keeps the
    // customer database when it is fine.
    void checkWorkingDatabases();
    void updateFontsTable();
    void fail(const QString& message, int exitCode);

    QWidget* canvas_ = nullptr;
    QLabel* labelInfo_ = nullptr;
    QTimer* timer2_ = nullptr;
    Environment env_;
    bool workStarted_ = false;
};

// The splash window of this run, kept in SplashFenster; nullptr before.
WindowSplashScreen* splashWindow();

}  // namespace app
