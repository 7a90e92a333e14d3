/*
 * Runs the start-up as a chain of steps on the event loop. The constructor arms a zero-length
 * timer, Timer2_Action starts the work once, and after a pause installDatabasesAndFonts installs,
 * checks and syncs in that order. After a second pause, finish opens the calculator window and
 * emits startUpFinished. The steps share env_ and DB, which checkWorkingDatabases fills and
 * updateFontsTable needs. A missing template, a failed copy or a standard exception in these steps
 * leads to fail, which emits quitRequested instead.
 */
#include "app/splashscreen.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <exception>

#include "calculator/calculatorwindow.h"
#include "platform/fonts.h"
#include "platform/ui.h"
#include "platform/waitcursor.h"
#include "shell/globals.h"
#include "shell/menubars.h"
#include "shell/pictures.h"
#include "shell/settingsfile.h"
#include "shell/workingdatabases.h"

namespace app {

namespace {

// The canvas of the splash window: draws the start-up picture at its own
// size and tells the window about every paint.
class SplashCanvas : public QWidget {
public:
    SplashCanvas(WindowSplashScreen* owner, QWidget* parent) : QWidget(parent), owner_(owner) {
        // Qt no longer clears the background before a paint, so paintEvent has to cover the canvas
        // itself; hence the plain fill when there is no picture.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        if (const QImage* picture = shell::pictures::StartUp()) painter.drawImage(QPoint(0, 0), *picture);
        else painter.fillRect(rect(), QColor(40, 48, 60));
        owner_->Canvas1_Paint();
    }

private:
    // Not owned: the window is also the canvas's parent and deletes it.
    WindowSplashScreen* owner_;
};

QString errorText(const std::exception& e) {
    return platform::joinMessageLines({QStringLiteral(" Fehler "), QString::fromUtf8(e.what())});
}

}  // namespace

WindowSplashScreen::WindowSplashScreen() : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("WindowSplashScreen"));
    setWindowTitle(QString());
    setFixedSize(972, 608);
    env_.documentsFolder = shell::documentsFolderDefault();
    env_.fontNames = &platform::installedFontNames;

    canvas_ = new SplashCanvas(this, this);
    canvas_->setObjectName(QStringLiteral("Canvas1"));
    // The canvas is 614 high in a window of 608, so its lowest 6 rows are cut off.
    canvas_->setGeometry(0, 0, 972, 614);

    labelInfo_ = new QLabel(canvas_);
    labelInfo_->setObjectName(QStringLiteral("LabelInfo"));
    labelInfo_->setGeometry(47, 376, 879, 40);
    labelInfo_->setFont(platform::makeFont(platform::kDefaultFontName, 20, false));
    labelInfo_->setAlignment(Qt::AlignCenter);
    labelInfo_->setStyleSheet(QStringLiteral("color: #FFFFFF; background: transparent;"));

    timer2_ = new QTimer(this);
    timer2_->setObjectName(QStringLiteral("Timer2"));
    timer2_->setSingleShot(true);
    // An interval of 0 fires as soon as the event loop runs, so the constructor returns before any
    // work begins.
    timer2_->setInterval(0);
    connect(timer2_, &QTimer::timeout, this, &WindowSplashScreen::Timer2_Action);
    timer2_->start();

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // Centres the window by half its size: on a free area of 1920 × 1080 at (0, 0) the centre
        // is (959, 539), minus (486, 304) gives (473, 235).
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
}

WindowSplashScreen::~WindowSplashScreen() = default;

// Call it before the event loop runs: Timer2_Action already reads pauseMs, and the later steps
// read the folder and the font source when they get there.
void WindowSplashScreen::setEnvironment(Environment environment) { env_ = std::move(environment); }

void WindowSplashScreen::Canvas1_Paint() {
    if (isLoaded1) return;
    timer2_->start();
    isLoaded1 = true;
}

void WindowSplashScreen::Timer2_Action() {
    timer2_->stop();
    // The timer can fire twice, once armed by the constructor and once by the first paint; this
    // flag lets the first one through and drops the other.
    if (workStarted_) return;
    workStarted_ = true;
    platform::showWaitCursor();
    // The "Ist" window shows its backdrop at the end of the work: it is
    // decoded on a worker thread meanwhile.
    shell::pictures::decodeAhead(calc::windowFrame(calc::Role::Ist).backdrop);
    // With the window as context, the step is dropped if the window is destroyed during the pause.
    // At 500 ms, finish comes at least one second after this point, plus the time of the work.
    QTimer::singleShot(env_.pauseMs, Qt::PreciseTimer, this, &WindowSplashScreen::installDatabasesAndFonts);
}

void WindowSplashScreen::installDatabasesAndFonts() {
    try {
        // False means that fail has already told the user and asked to quit, so the chain simply
        // stops here.
        if (!installDatabases()) return;
        checkWorkingDatabases();
        updateFontsTable();
    } catch (const std::exception& e) {
        fail(errorText(e), 1);
        return;
    }
    QTimer::singleShot(env_.pauseMs, Qt::PreciseTimer, this, &WindowSplashScreen::finish);
}

bool WindowSplashScreen::installDatabases() {
    // A documents folder that is a file is told as such; the program goes on
    // without installing into it.
    const QStringList folderProblems = shell::documentsFolderProblems({env_.documentsFolder, shell::globals().DokumentePfad});
    for (const QString& message : folderProblems) platform::messageBox(this, message);
    // Both folders are reported above, but only a problem with the documents folder skips the
    // installing. The result is still true, so the checks and the font sync go on.
    if (!shell::documentsFolderProblems({env_.documentsFolder}).isEmpty()) return true;

    for (const shell::WorkingDatabase& database : shell::workingDatabases()) {
        QString error;
        switch (installWorkingDatabase(env_.documentsFolder, database, &error)) {
        case shell::InstallOutcome::Present:
        case shell::InstallOutcome::Copied: break;
        case shell::InstallOutcome::TemplateMissing:
            fail(platform::joinMessageLines({database.missingText, shell::reinstallText()}), 1);
            return false;
        case shell::InstallOutcome::CopyFailed:
            fail(platform::joinMessageLines({QStringLiteral(" Fehler "), error}), 1);
            return false;
        }
    }
    return true;
}

void WindowSplashScreen::checkWorkingDatabases() {
    // Dropping the old connection first makes a null DB mean that this check found no usable
    // customer database.
    DB.reset();
    const QString paths[] = {shell::globals().KundenDatenbankPfad, shell::globals().PreislistePfad};
    // The index pairs each path with the table list of the same position in workingDatabases(), so
    // both orders must agree: 0 is the customer database, 1 the price list. Only number 0 is kept;
    // the other goes out of scope with its pass. A problem is shown but does not stop the
    // start-up.
    for (int i = 0; i < 2; ++i) {
        db::Database opened;
        const QString problem = shell::workingDatabaseProblem(paths[i], shell::workingDatabases()[i].tables, &opened);
        if (!problem.isEmpty()) platform::messageBox(this, problem);
        else if (i == 0) DB = std::make_unique<db::Database>(std::move(opened));
    }
}

void WindowSplashScreen::updateFontsTable() {
    if (!DB) return;  // no usable customer database: the fonts wait for the next start
    platform::showWaitCursor();
    shell::FontsTableCallbacks callbacks;
    callbacks.progress = [this](const QString& text) {
        labelInfo_->setText(text);
        // The sync does not return to the event loop between fonts, so setText alone would not
        // show; repaint draws the line at once.
        labelInfo_->repaint();
    };
    callbacks.error = [this](const QString& text) { platform::messageBox(this, text); };
    shell::syncFontsTable(*DB, env_.fontNames ? env_.fontNames() : QStringList(), callbacks);
}

void WindowSplashScreen::finish() {
    platform::showNormalCursor();
    labelInfo_->setText(QString());
    isLoaded = true;
    try {
        calc::CalculatorWindow* ist = calc::CalculatorWindow::instance(calc::Role::Ist);
        // a calculator window that brings no bar of its own gets the Ist bar
        if (!ist->menuWidget()) shell::installMenuBar(ist, shell::MenuBarKind::MainMenuBarIst, {});
        ist->show();
    } catch (const std::exception& e) {
        fail(errorText(e), 1);
        return;
    }
    hide();
    Q_EMIT startUpFinished();
}

// Does not end the program or the caller: it emits quitRequested after the message is closed, and
// callers must return themselves. The window is hidden first so that it cannot cover the message,
// which therefore gets no parent.
void WindowSplashScreen::fail(const QString& message, int exitCode) {
    hide();
    platform::showNormalCursor();
    platform::messageBox(nullptr, message);
    Q_EMIT quitRequested(exitCode);
}

void WindowSplashScreen::closeEvent(QCloseEvent* event) {
    platform::showWaitCursor();
    QWidget::closeEvent(event);
}

// Null when no window is stored or the stored one is of another class.
WindowSplashScreen* splashWindow() { return qobject_cast<WindowSplashScreen*>(shell::globals().SplashFenster.data()); }

void WindowSplashScreen::releaseScreenMemory() {
    if (isVisible()) return;
    shell::pictures::release(shell::pictures::Id::StartUp);
    destroy();  // the native window and its surface; show() makes them again
}

void WindowSplashScreen::setVisible(bool visible) {
    // The base call comes first because releaseScreenMemory does nothing while the window is still
    // visible.
    QWidget::setVisible(visible);
    if (!visible) releaseScreenMemory();
}

}  // namespace app
