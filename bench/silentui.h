// A user interface for benchmarks: no dialog may wait for a user. Every
// message is kept, every question is cancelled, no file, folder or printer
// is chosen.
#pragma once

#include <QString>
#include <QStringList>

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

}  // namespace bench
