// A user interface for benchmarks: no dialog may wait for a user. Every
// message is kept, every question is cancelled, no file, folder or printer
// is chosen.
#pragma once

#include <benchmark/benchmark.h>

#include <QString>
#include <QStringList>
#include <string>

#include "platform/ui.h"

namespace bench {

class SilentUi final : public platform::UserInterface {
public:
    QStringList messages;

    void messageBox(QWidget*, const QString& text) override { messages << text; }
    platform::Button messageDialog(QWidget*, const platform::MessageDialogSpec&) override {
        return platform::Button::Cancel;
    }
    QString openFile(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
    QString saveFile(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
    QString selectFolder(QWidget*, const QString&, const QString&) override { return {}; }
    bool printDialog(QWidget*, QPrinter*) override { return false; }
    bool launch(const QUrl&) override { return false; }
    void beep() override {}
};

// The one silent user interface of a benchmark program that installs it for
// the whole run.
inline SilentUi& silentUi() {
    static SilentUi ui;
    return ui;
}

// Points `setting` (the price list's or the customer database's path) at the
// database a benchmark made and tells whether the benchmark may run: it is
// skipped when the database could not be made, and when `ui` has already
// been shown a message (the first one is given as the reason).
inline bool useDatabase(benchmark::State& state, bool made, const QString& path, QString& setting,
                        const SilentUi& ui) {
    if (!made) {
        state.SkipWithError("the large database could not be made");
        return false;
    }
    setting = path;
    if (!ui.messages.isEmpty()) {
        static std::string first;
        first = ui.messages.first().toStdString();
        state.SkipWithError(first.c_str());
        return false;
    }
    return true;
}

}  // namespace bench
