// The floor for the program's start-up: a bare Qt Widgets program that shows
// one main window with a menu bar and as many labels and combo boxes as the
// "Ist" calculator window has controls, paints it once and quits.
//
//   bare-window [labels] [combo boxes]     (default 249 and 36: 285 controls)
//
// On the first paint of the window it writes "window-shown <milliseconds
// since the epoch>" to standard output through the probe the program uses for
// its "Ist" window with ZENRECH_STARTUP_PROBE set; bench/startup.sh runs both
// in turn.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <cstdlib>

#include "platform/firstpaint.h"

namespace {

int count(int argc, char** argv, int index, int fallback) {
    if (argc <= index) return fallback;
    const int n = std::atoi(argv[index]);
    return n >= 0 ? n : fallback;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const int labels = count(argc, argv, 1, 249);
    const int combos = count(argc, argv, 2, 36);

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    for (const char* title : {"&Datei", "&Bearbeiten", "&Hilfe"}) {
        QMenu* menu = window.menuBar()->addMenu(QString::fromUtf8(title));
        for (int i = 1; i <= 8; ++i) menu->addAction(QStringLiteral("Eintrag %1").arg(i));
    }

    auto* area = new QWidget(&window);
    area->setFixedSize(1000, 700);
    window.setCentralWidget(area);
    // labels in rows of ten from the top, combo boxes in rows of eight below
    for (int i = 0; i < labels; ++i) {
        auto* label = new QLabel(QStringLiteral("Label %1").arg(i + 1), area);
        label->setGeometry(10 + (i % 10) * 98, 10 + (i / 10) * 20, 94, 18);
    }
    const int comboTop = 20 + (labels + 9) / 10 * 20;
    for (int i = 0; i < combos; ++i) {
        auto* box = new QComboBox(area);
        box->setEditable(true);
        box->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
        box->setGeometry(10 + (i % 8) * 122, comboTop + (i / 8) * 24, 118, 22);
    }

    auto* probe = new platform::FirstPaintProbe("window-shown", &application);
    window.installEventFilter(probe);
    window.show();
    return application.exec();
}
