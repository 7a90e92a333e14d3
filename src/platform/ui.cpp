#include "platform/ui.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPushButton>

namespace platform {

namespace {

QString forDisplay(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

class QtUserInterface final : public UserInterface {
public:
    void messageBox(QWidget* parent, const QString& text) override {
        QMessageBox box(parent);
        box.setWindowTitle(QString());
        box.setText(forDisplay(text));
        box.setStandardButtons(QMessageBox::Ok);
        box.exec();
    }

    Button messageDialog(QWidget* parent, const MessageDialogSpec& request) override {
        QMessageBox box(parent);
        box.setWindowTitle(request.title);
        box.setText(forDisplay(request.message));
        box.setInformativeText(forDisplay(request.explanation));
        switch (request.icon) {
        case Icon::None: box.setIcon(QMessageBox::NoIcon); break;
        case Icon::Note: box.setIcon(QMessageBox::Information); break;
        case Icon::Caution: box.setIcon(QMessageBox::Warning); break;
        case Icon::Stop: box.setIcon(QMessageBox::Critical); break;
        }
        QPushButton* action = box.addButton(request.actionCaption, QMessageBox::AcceptRole);
        QPushButton* cancel = request.cancelCaption.isEmpty() ? nullptr : box.addButton(request.cancelCaption, QMessageBox::RejectRole);
        QPushButton* alternate =
            request.alternateCaption.isEmpty() ? nullptr : box.addButton(request.alternateCaption, QMessageBox::DestructiveRole);
        box.setDefaultButton(action);
        if (cancel) box.setEscapeButton(cancel);
        box.exec();
        if (box.clickedButton() == action) return Button::Action;
        if (alternate && box.clickedButton() == alternate) return Button::Alternate;
        return Button::Cancel;
    }

    QString openFile(QWidget* parent, const QString& caption, const QString& folder, const QString& filter) override {
        return QFileDialog::getOpenFileName(parent, caption, folder, filter);
    }

    QString saveFile(QWidget* parent, const QString& caption, const QString& suggestedPath, const QString& filter) override {
        return QFileDialog::getSaveFileName(parent, caption, suggestedPath, filter);
    }

    QString selectFolder(QWidget* parent, const QString& caption, const QString& startFolder) override {
        return QFileDialog::getExistingDirectory(parent, caption, startFolder);
    }

    bool printDialog(QWidget* parent, QPrinter* printer) override {
        QPrintDialog dialog(printer, parent);
        return dialog.exec() == QDialog::Accepted;
    }

    bool pageSetupDialog(QWidget* parent, QPrinter* printer) override {
        QPageSetupDialog dialog(printer, parent);
        return dialog.exec() == QDialog::Accepted;
    }

    bool launch(const QUrl& url) override { return QDesktopServices::openUrl(url); }

    void beep() override { QApplication::beep(); }
};

QtUserInterface& defaultUi() {
    static QtUserInterface instance;
    return instance;
}

UserInterface* current = nullptr;

}  // namespace

bool UserInterface::pageSetupDialog(QWidget*, QPrinter*) { return false; }

UserInterface& ui() { return current ? *current : defaultUi(); }

void setUi(UserInterface* replacement) { current = replacement; }

bool confirmDelete(QWidget* parent) {
    MessageDialogSpec request;
    request.message = QStringLiteral("Sind Sie sicher, dass Sie diesen Eintrag löschen möchten?");
    request.actionCaption = QStringLiteral("Löschen");
    request.cancelCaption = QStringLiteral("Abbrechen");
    request.icon = Icon::Caution;
    return ui().messageDialog(parent, request) == Button::Action;
}

QString joinMessageLines(const QStringList& lines) { return lines.join(QLatin1Char('\r')); }

}  // namespace platform
