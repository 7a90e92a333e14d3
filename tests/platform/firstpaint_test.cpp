/*
 * Shows a window inside a running event loop and checks that the probe, installed as its event
 * filter, prints one line to standard output and ends the loop with code 0, however many paints
 * follow.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDateTime>
#include <QTimer>
#include <QWidget>

#include "platform/firstpaint.h"

namespace {

TEST(FirstPaintProbe, TellsTheFirstPaintOnceAndEndsTheEventLoop) {
    QWidget window;
    window.resize(200, 100);
    auto* probe = new platform::FirstPaintProbe("window-shown", &window);
    window.installEventFilter(probe);
    // a safety net: a probe that never ends the loop fails the test instead of hanging it
    QTimer::singleShot(5000, &window, [] { QCoreApplication::exit(7); });

    // Read before show() and again after the last repaint, the clock brackets the printed time, in
    // milliseconds since the epoch.
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    testing::internal::CaptureStdout();
    window.show();
    QTimer::singleShot(0, &window, [&window] { window.repaint(); });  // a second paint tells nothing
    const int code = QCoreApplication::exec();
    // Still inside the capture, so a line printed for this paint would raise the count above 1.
    window.repaint();
    const std::string out = testing::internal::GetCapturedStdout();
    const qint64 after = QDateTime::currentMSecsSinceEpoch();

    EXPECT_EQ(code, 0);
    const QStringList lines = QString::fromStdString(out).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 1) << out;
    const QStringList parts = lines[0].split(' ');
    ASSERT_EQ(parts.size(), 2) << out;
    EXPECT_EQ(parts[0], "window-shown");
    const qint64 shown = parts[1].toLongLong();
    EXPECT_GE(shown, before);
    EXPECT_LE(shown, after);
}

}  // namespace
