/*
 * Qt keeps override cursors on a stack; both functions empty it first, so repeated calls never
 * pile entries up.
 */
#include "platform/waitcursor.h"

#include <QApplication>
#include <QCursor>

namespace platform {

void showWaitCursor() {
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

void showNormalCursor() {
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

}  // namespace platform
