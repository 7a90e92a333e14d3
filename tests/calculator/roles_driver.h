// Shared set-up of the tests of the four calculator windows working together:
// fresh windows and settings, quitting recorded instead of done, and the
// stand-in windows of the menus closed after every test.
#pragma once

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <vector>

#include "calculator/quitting.h"
#include "shell/menubars.h"
#include "window_driver.h"

namespace roles_driver {

class RolesTest : public window_driver::WindowTest {
protected:
    void SetUp() override {
        window_driver::WindowTest::SetUp();
        calc::setQuitHandler([this](int code) { quits.push_back(code); });
    }
    void TearDown() override {
        window_driver::WindowTest::TearDown();
        closeOtherWindows();
        calc::setQuitHandler({});
    }

    // Chooses the menu entry of that name in the window's menu bar.
    static void choose(QWidget* window, const QString& entry) {
        QAction* action = shell::findMenuAction(window, entry);
        ASSERT_NE(action, nullptr) << entry.toStdString();
        action->trigger();
        QCoreApplication::processEvents();
    }

    // The top-level window of that object name, or nullptr.
    static QWidget* topLevel(const QString& objectName) {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() == objectName) return w;
        }
        return nullptr;
    }

    std::vector<int> quits;  // exit codes the program asked to quit with

private:
    static void closeOtherWindows() {
        std::vector<QPointer<QWidget>> windows;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!w->parentWidget()) windows.emplace_back(w);
        }
        for (const QPointer<QWidget>& w : windows) delete w.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

}  // namespace roles_driver
