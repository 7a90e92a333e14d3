// Running the export of a real calculator window in tests: the order
// program's folder in the test's documents folder, a copy of the template
// price list, and a script that acts on the set name dialog once the export
// shows it (modally) — so no test waits on a dialog.
#pragma once

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

#include "app/application.h"
#include "calculator/window_driver.h"
#include "export/setnamedialog.h"
#include "export/transferfile.h"

namespace export_driver {

// Acts on a dialog as soon as it is shown (the export shows it modally). A
// dialog the action leaves open is cancelled (and the test fails), so
// nothing can hang.
template <typename Dialog>
class ShownDialogScript {
public:
    using Action = std::function<void(Dialog& dialog)>;
    using Finder = std::function<Dialog*()>;

    ShownDialogScript() {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
    }
    ~ShownDialogScript() { timer_.stop(); }

    void onShown(Finder find, Action action) {
        find_ = std::move(find);
        action_ = std::move(action);
        tries_ = 0;
        timer_.start();
    }
    int shown() const { return shown_; }

private:
    void poll() {
        QPointer<Dialog> dialog = find_();
        if (!dialog || !dialog->isVisible()) {
            if (++tries_ > 2000) timer_.stop();
            return;
        }
        timer_.stop();
        ++shown_;
        action_(*dialog);
        if (dialog && dialog->isVisible()) {
            ADD_FAILURE() << "the set name dialog was left open";
            dialog->PushButtonAbbrechen_Action();
        }
    }

    QTimer timer_;
    Finder find_;
    Action action_;
    int tries_ = 0;
    int shown_ = 0;
};

// The script for the set name dialog of a calculator window's role.
class DialogScript : public ShownDialogScript<orderexport::SetNameDialog> {
public:
    void onShown(calc::Role role, Action action) {
        ShownDialogScript::onShown([role] { return orderexport::SetNameDialog::existing(role); }, std::move(action));
    }
};

inline QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class ExportTest : public window_driver::WindowTest {
protected:
    void SetUp() override {
        app::connectCalculatorRequests();
        WindowTest::SetUp();
        ASSERT_TRUE(prices_.isValid());
        const QString priceList = prices_.filePath(QStringLiteral("Lagerliste.sqlite"));
        ASSERT_TRUE(QFile::copy(testing_support::templateDir() + QStringLiteral("/LagerlisteInstall.sqlite"), priceList));
        QFile::setPermissions(priceList, QFile::ReadOwner | QFile::WriteOwner);
        shell::globals().PreislistePfad = priceList;
        QDir(orderexport::orderProgramFolder()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(orderexport::orderProgramFolder()));
        transferFile = orderexport::transferFilePath();
    }
    void TearDown() override {
        QDir(orderexport::orderProgramFolder()).removeRecursively();
        WindowTest::TearDown();
    }

    // Presses the window's export button; `action` runs on the dialog.
    void exportFrom(calc::CalculatorWindow* window, DialogScript::Action action) {
        script.onShown(window->role(), std::move(action));
        window->imageButton(QStringLiteral("BevelButtonExport"))->click();
    }

    static void accept(orderexport::SetNameDialog& dialog) { dialog.PushButtonOK()->click(); }

    DialogScript script;
    QString transferFile;

private:
    QTemporaryDir prices_;
};

}  // namespace export_driver
