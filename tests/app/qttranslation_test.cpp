// Qt's own dialogs and key names in German, as the start-up loads them: one
// text of each kind of dialog the program opens through Qt, read from the
// real dialog while it is open, and the shortcut of a menu entry.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMainWindow>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <functional>

#include "platform/qttranslation.h"
#include "platform/ui.h"
#include "shell/menubars.h"
#include "support/fakeui.h"

namespace {

// What an open dialog shows: its title and the captions of its buttons,
// without access-key marks.
struct Shown {
    QString title;
    QStringList buttons;
};

QString withoutAccessKey(QString caption) { return caption.remove(QLatin1Char('&')); }

// Runs `open`, which opens a modal dialog, reads the dialog once it is up
// and closes it as cancelled.
Shown whileOpen(const std::function<void()>& open) {
    Shown shown;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        poll.stop();
        shown.title = dialog->windowTitle();
        for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
            if (button->isVisible() && !button->text().isEmpty()) shown.buttons << withoutAccessKey(button->text());
        dialog->reject();
    });
    poll.start();
    open();
    return shown;
}

class QtGerman : public ::testing::Test {
protected:
    void SetUp() override {
        translator_ = platform::installQtGermanTranslation(*qApp);
        if (!translator_)
            GTEST_SKIP() << "Qt's German translation (qtbase_de.qm from the package qt6-translations-l10n) is not in "
                         << platform::qtTranslationFolder().toStdString();
        platform::setUi(nullptr);  // Qt's own dialogs
    }
    void TearDown() override {
        platform::setUi(&testing_support::fakeUi());
        if (!translator_) return;
        QCoreApplication::removeTranslator(translator_);
        delete translator_;
    }

private:
    QTranslator* translator_ = nullptr;
};

TEST_F(QtGerman, EachKindOfDialogAndTheMenuShortcutsReadGerman) {
    platform::FileDialogRequest open;
    open.title = QStringLiteral("Bitte wählen Sie die Kundenkartei");
    open.cancelCaption = QStringLiteral("Abbrechen");
    const Shown file = whileOpen([&open] { platform::ui().fileDialog(open); });
    EXPECT_EQ(file.title, open.title);
    EXPECT_TRUE(file.buttons.contains(QStringLiteral("Öffnen"))) << file.buttons.join(QStringLiteral(", ")).toStdString();
    EXPECT_TRUE(file.buttons.contains(QStringLiteral("Abbrechen"))) << file.buttons.join(QStringLiteral(", ")).toStdString();

    QPrinter printer;
    const Shown print = whileOpen([&printer] { platform::ui().printDialog(nullptr, &printer); });
    EXPECT_EQ(print.title, "Drucken");

    const Shown pageSetup = whileOpen([&printer] { platform::ui().pageSetupDialog(nullptr, &printer); });
    EXPECT_EQ(pageSetup.title, "Seite einrichten");
    EXPECT_TRUE(pageSetup.buttons.contains(QStringLiteral("Abbrechen"))) << pageSetup.buttons.join(QStringLiteral(", ")).toStdString();

    platform::ChoiceRequest kind;
    kind.prompt = QStringLiteral("Welches Dokument soll gedruckt werden?");
    kind.items = {QStringLiteral("Offerte"), QStringLiteral("Rechnung")};
    const Shown choice = whileOpen([&kind] { platform::ui().choose(nullptr, kind); });
    EXPECT_EQ(choice.buttons, QStringList({"OK", "Abbrechen"}));

    QMainWindow window;
    shell::installMenuBar(&window, shell::MenuBarKind::MinMenuBar, {});
    QAction* copy = shell::findMenuAction(&window, QStringLiteral("EditCopy"));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->shortcut().toString(QKeySequence::NativeText), "Strg+C");
    EXPECT_EQ(copy->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C)) << "the key itself is the same";
}

TEST(QtTranslation, WithoutTheFileNothingIsInstalledAndQtStaysEnglish) {
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    EXPECT_EQ(platform::installQtGermanTranslation(*qApp, empty.path()), nullptr);
    EXPECT_EQ(QCoreApplication::translate("QPrintDialog", "Print"), "Print");
    EXPECT_EQ(QKeySequence(Qt::CTRL | Qt::Key_C).toString(QKeySequence::NativeText), "Ctrl+C");
}

}  // namespace
