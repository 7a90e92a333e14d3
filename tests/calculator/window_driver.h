// Driving the calculator windows in tests the way a user does: focus by tab
// or click, keys pressed and released, entries picked from a combo box's
// list. Every test starts from fresh windows and module-wide settings.
#pragma once

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <QVariant>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "calculator/calculatorwindow.h"
#include "shell/globals.h"
#include "support/fakeui.h"

namespace window_driver {

inline void closeAllWindows() {
    for (calc::Role role : calc::kRoles) {
        if (calc::CalculatorWindow* w = calc::CalculatorWindow::existing(role)) w->close();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Fresh module-wide settings with a documents folder and a furniture number
// counter file of the test's own; no calculator window open.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        closeAllWindows();
        shell::resetGlobals();
        ASSERT_TRUE(folder_.isValid());
        documents = folder_.path() + QStringLiteral("/Dokumente/");
        QDir().mkpath(documents);
        counterFile = folder_.path() + QStringLiteral("/Möbelnummer");
        writeCounter("42\n");
        shell::globals().DokumentePfad = documents;
        shell::globals().MoebelnummerPfad = counterFile;
        shell::globals().MwStProzent = QStringLiteral("8.1");
    }
    void TearDown() override {
        closeAllWindows();
        shell::resetGlobals();
    }

    void writeCounter(const QByteArray& content) {
        QFile file(counterFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }

    // The window of the role, shown and active. It opens with the focus in
    // the customer name (the address hidden under it); leaving the name by
    // keyboard puts the focus on the address.
    calc::CalculatorWindow* shown(calc::Role role) {
        calc::CalculatorWindow* w = calc::CalculatorWindow::instance(role);
        w->show();
        w->activateWindow();
        QApplication::setActiveWindow(w);
        QCoreApplication::processEvents();
        w->control(QStringLiteral("TextFieldPostleitzahl"))->setFocus(Qt::TabFocusReason);
        return w;
    }

    QString documents;
    QString counterFile;

private:
    QTemporaryDir folder_;
};

// Records every emission of a signal with its arguments.
class SignalLog : public QObject {
public:
    std::vector<QVariantList> calls;
    int count() const { return int(calls.size()); }
};

template <typename Sender, typename Signal>
std::unique_ptr<SignalLog> record(Sender* sender, Signal signal) {
    auto log = std::make_unique<SignalLog>();
    SignalLog* target = log.get();
    QObject::connect(sender, signal, target, [target](auto... args) { target->calls.push_back({QVariant::fromValue(args)...}); });
    return log;
}

// Gives the widget the keyboard focus, as the tab key does.
inline void tabInto(QWidget* widget) { widget->setFocus(Qt::TabFocusReason); }

// Moves the focus on, as the tab key does, to `next` (any other control).
inline void tabOutTo(QWidget* next) { next->setFocus(Qt::TabFocusReason); }

inline QWidget* keyTarget() { return QApplication::focusWidget(); }

// Presses and releases a key in the focused control.
inline void pressKey(int key, const QString& text = QString(), Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = keyTarget();
    ASSERT_NE(target, nullptr);
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(target, &press);
    target = keyTarget();
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(target, &release);
}

// Types the text into the focused control, one key per character.
inline void typeText(const QString& text) {
    for (QChar c : text) {
        const int key = c.isDigit() ? Qt::Key_0 + c.digitValue() : c == QLatin1Char('.') ? Qt::Key_Period : c.toUpper().unicode();
        pressKey(key, QString(c));
    }
}

inline void pressReturn() { pressKey(Qt::Key_Return, QStringLiteral("\r")); }

// A click with the left button at the point (widget coordinates).
inline void click(QWidget* widget, QPoint at = QPoint(5, 5)) {
    const QPointF local(at);
    const QPointF global(widget->mapToGlobal(at));
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

// Opens the combo box's list and clicks the entry, as a user picks it.
inline bool pickEntry(QComboBox* combo, const QString& entry) {
    const int index = combo->findText(entry);
    if (index < 0) return false;
    combo->showPopup();
    QAbstractItemView* view = combo->view();
    const QModelIndex item = view->model()->index(index, 0);
    view->scrollTo(item);
    const QPoint at = view->visualRect(item).center();
    QWidget* viewport = view->viewport();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), QPointF(viewport->mapToGlobal(at)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), QPointF(viewport->mapToGlobal(at)), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &release);
    QCoreApplication::processEvents();
    // The closed popup gives the activation back to the window.
    QApplication::setActiveWindow(combo->window());
    return combo->currentIndex() == index;
}

}  // namespace window_driver
