/*
 * Carries out the program's modal dialogs with Qt's widgets behind a replaceable interface. ui()
 * gives the installed replacement or else the default, so confirmDelete() and the shortcuts reach
 * whichever is current when they are called. The default's dialogs block until they are closed and
 * turn the outcome into a plain value such as a path, an index, a button or a flag. The base class
 * answers for the optional dialogs as if the user had cancelled, so a replacement has to supply
 * only the pure virtual methods.
 */
#include "platform/ui.h"

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QDesktopServices>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPushButton>

namespace platform {

namespace {

// Turns the carriage returns that messages are joined with into line feeds. CR LF is replaced
// first, or each pair would show as two line breaks.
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
        // A null pointer stands for a button without a caption; `alternate` is tested before the
        // comparison below, so that a null clickedButton() cannot pass for it.
        QPushButton* cancel = request.cancelCaption.isEmpty() ? nullptr : box.addButton(request.cancelCaption, QMessageBox::RejectRole);
        QPushButton* alternate =
            request.alternateCaption.isEmpty() ? nullptr : box.addButton(request.alternateCaption, QMessageBox::DestructiveRole);
        box.setDefaultButton(action);
        // Escape and closing the window then count as pressing the cancel button.
        if (cancel) box.setEscapeButton(cancel);
        box.exec();
        if (box.clickedButton() == action) return Button::Action;
        if (alternate && box.clickedButton() == alternate) return Button::Alternate;
        // Whatever is neither the action nor the third button is reported as Cancel, even if the
        // dialog had no cancel button.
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

    QString fileDialog(const FileDialogRequest& request) override {
        QFileDialog dialog(nullptr);
        // The captions set below are meant for Qt's own dialog; a desktop's native one need not
        // honour them.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setWindowModality(Qt::ApplicationModal);
        dialog.setWindowTitle(request.title.isEmpty() ? request.prompt : request.title);
        const bool folder = request.kind == FileDialogRequest::Kind::SelectFolder;
        dialog.setFileMode(folder ? QFileDialog::Directory : QFileDialog::ExistingFile);
        if (folder) dialog.setOption(QFileDialog::ShowDirsOnly);
        // Without a title the prompt already stands in the title bar, so it becomes the label only
        // when there are both.
        if (!request.title.isEmpty() && !request.prompt.isEmpty()) dialog.setLabelText(QFileDialog::FileName, request.prompt);
        if (!request.actionCaption.isEmpty()) dialog.setLabelText(QFileDialog::Accept, request.actionCaption);
        if (!request.cancelCaption.isEmpty()) dialog.setLabelText(QFileDialog::Reject, request.cancelCaption);
        // A start folder that no longer exists is passed over, and the dialog opens where it would
        // by itself.
        if (!request.folder.isEmpty() && QFileInfo(request.folder).isDir()) dialog.setDirectory(request.folder);
        if (!request.filter.isEmpty()) dialog.setNameFilter(caseBlindFilter(request.filter));
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
        QString chosen = QFileInfo(dialog.selectedFiles().first()).absoluteFilePath();
        // The test keeps the root folder "/" from becoming "//".
        if (folder && !chosen.endsWith(QLatin1Char('/'))) chosen += QLatin1Char('/');
        return chosen;
    }

    bool selectColour(QWidget* parent, QColor& colour, const QString& prompt) override {
        const QColor chosen = QColorDialog::getColor(colour, parent, prompt, QColorDialog::DontUseNativeDialog);
        // Qt's picker reports a cancel as an invalid colour; checking before the assignment leaves
        // the caller's colour as it was.
        if (!chosen.isValid()) return false;
        colour = chosen;
        return true;
    }

    std::optional<int> choose(QWidget* parent, const ChoiceRequest& request) override {
        // With nothing to choose from, no dialog opens and the answer is the same as for a cancel.
        if (request.items.isEmpty()) return std::nullopt;
        bool ok = false;
        const QString chosen = QInputDialog::getItem(parent, request.title, request.prompt, request.items,
                                                     request.current, false, &ok);
        if (!ok) return std::nullopt;
        // The dialog returns the item's text, not its position, so the index is looked up here.
        // indexOf() finds the first match, so the index identifies the choice only while the items
        // differ from one another.
        const qsizetype index = request.items.indexOf(chosen);
        return index < 0 ? std::nullopt : std::optional<int>(int(index));
    }

    // The dialog works on the caller's printer, so the settings the user confirms are found there
    // afterwards.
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

// Built on the first call that needs it, so a run that installs a replacement beforehand does not
// create it.
QtUserInterface& defaultUi() {
    static QtUserInterface instance;
    return instance;
}

// Null means the default. The pointer does not own its target, so a replacement must stay alive
// until setUi() is called with another one or with nullptr.
UserInterface* current = nullptr;

}  // namespace

QString UserInterface::fileDialog(const FileDialogRequest&) { return QString(); }

bool UserInterface::selectColour(QWidget*, QColor&, const QString&) { return false; }

bool UserInterface::pageSetupDialog(QWidget*, QPrinter*) { return false; }

std::optional<int> UserInterface::choose(QWidget*, const ChoiceRequest&) { return std::nullopt; }

UserInterface& ui() { return current ? *current : defaultUi(); }

void setUi(UserInterface* replacement) { current = replacement; }

bool confirmDelete(QWidget* parent) {
    MessageDialogSpec request;
    request.message = QStringLiteral("Sind Sie sicher, dass Sie diesen Eintrag löschen möchten?");
    request.actionCaption = QStringLiteral("Löschen");
    request.cancelCaption = QStringLiteral("Abbrechen");
    request.icon = Icon::Caution;
    // Only the action button counts as consent; Escape or closing the window gives false.
    return ui().messageDialog(parent, request) == Button::Action;
}

// Copies the filter and puts the lower-case and upper-case forms in place of each "*.ext", with
// `done` marking how far the input has been used. In "Bild (*.png)" the match covers positions 6
// to 10: "Bild (" is copied, "*.png *.PNG" is added, `done` becomes 11 and the final ")" follows.
// A mixed form such as "*.Png" is replaced by the same two. A filter without a match comes back
// unchanged.
QString caseBlindFilter(const QString& filter) {
    // An extension runs up to the next blank or parenthesis, so "*.tar.gz" is one extension,
    // "tar.gz".
    static const QRegularExpression pattern(QStringLiteral("\\*\\.([^\\s()]+)"));
    QString result;
    qsizetype done = 0;
    for (auto it = pattern.globalMatch(filter); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString ext = m.captured(1);
        QStringList forms = {ext.toLower(), ext.toUpper()};
        // Extensions without letters have equal forms: "*.*" stays as it is instead of becoming
        // "*.* *.*".
        forms.removeDuplicates();
        result += filter.mid(done, m.capturedStart() - done);
        for (qsizetype i = 0; i < forms.size(); ++i) result += (i ? QStringLiteral(" *.") : QStringLiteral("*.")) + forms[i];
        done = m.capturedEnd();
    }
    return result + filter.mid(done);
}

}  // namespace platform
