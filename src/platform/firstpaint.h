// Tells when a widget was painted for the first time: writes
// "<what> <milliseconds since the epoch>" to standard output and ends the
// event loop. The start-up benchmark (bench/startup.sh) reads the line, from
// the program and from the bare window it compares the program with alike.
// Header only and Qt only, so that the bare window needs nothing else of ours.
#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QEvent>
#include <QTimer>
#include <cstdio>
#include <string>

namespace platform {

class FirstPaintProbe : public QObject {
public:
    FirstPaintProbe(const char* what, QObject* parent) : QObject(parent), what_(what) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !reported_) {
            reported_ = true;
            std::printf("%s %lld\n", what_.c_str(), static_cast<long long>(QDateTime::currentMSecsSinceEpoch()));
            std::fflush(stdout);
            QTimer::singleShot(0, QCoreApplication::instance(), [] { QCoreApplication::exit(0); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::string what_;
    bool reported_ = false;
};

}  // namespace platform
