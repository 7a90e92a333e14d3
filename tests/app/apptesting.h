// Small helpers shared by the tests of the application shell.
#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QString>
#include <QWidget>
#include <functional>

namespace apptesting {

// Runs the event loop until the condition holds or the time is up.
inline bool waitFor(const std::function<bool()>& condition, int timeoutMs = 5000) {
    QElapsedTimer clock;
    clock.start();
    while (!condition() && clock.elapsed() < timeoutMs) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return condition();
}

// Renders the widget; with ZENRECH_RENDER_DIR set the picture is also saved
// there as <name>.png, to look at.
inline QImage render(QWidget* widget, const QString& name) {
    const QImage image = widget->grab().toImage();
    const QString folder = qEnvironmentVariable("ZENRECH_RENDER_DIR");
    if (!folder.isEmpty()) {
        QDir().mkpath(folder);
        image.save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
    }
    return image;
}

}  // namespace apptesting
