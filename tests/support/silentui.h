// A user interface for benchmarks: every dialog is answered with "cancel"
// and every message is counted instead of shown, so that nothing stops a run.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

#include "platform/ui.h"

namespace testing_support {

class SilentUi : public platform::UserInterface {
public:
    int messages = 0;
    QStringList texts;  // of the message boxes that counted
    // Which message boxes count (a warning may be part of the run); unset:
    // every one.
    std::function<bool(const QString& text)> counts;

    void messageBox(QWidget*, const QString& text) override {
        if (counts && !counts(text)) return;
        ++messages;
        texts << text;
    }
    platform::Button messageDialog(QWidget*, const platform::MessageDialogSpec&) override {
        ++messages;
        return platform::Button::Cancel;
    }
    QString openFile(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
    QString saveFile(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
    QString selectFolder(QWidget*, const QString&, const QString&) override { return {}; }
    bool printDialog(QWidget*, QPrinter*) override { return false; }
    bool launch(const QUrl&) override { return false; }
    void beep() override {}
};

}  // namespace testing_support
