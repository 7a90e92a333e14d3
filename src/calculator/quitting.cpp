#include "calculator/quitting.h"

#include <QCoreApplication>
#include <QThread>

namespace calc {

namespace {
std::function<void(int)>& quitHandler() {
    static std::function<void(int)> handler;
    return handler;
}
}  // namespace

void quitProgram(int exitCode) {
    if (quitHandler()) {
        quitHandler()(exitCode);
        return;
    }
    // Outside an event loop there is nothing to leave; an exit requested then
    // would end every loop started afterwards at once.
    if (QThread::currentThread()->loopLevel() == 0) return;
    QCoreApplication::exit(exitCode);
}

void setQuitHandler(std::function<void(int)> handler) { quitHandler() = std::move(handler); }

}  // namespace calc
