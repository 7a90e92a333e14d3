#include "app/application.h"

#include <QApplication>
#include <QMainWindow>

#include "platform/fonts.h"

namespace app {

int runApplication(int argc, char** argv) {
    QApplication application(argc, argv);
    platform::installFontSubstitutions();
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Orvik Zenrech 350 leicht Ist"));
    window.resize(1000, 700);
    window.show();
    return application.exec();
}

}  // namespace app
