#include "support/fakeui.h"

namespace testing_support {

void FakeUi::clear() {
    messages.clear();
    dialogs.clear();
    dialogAnswers.clear();
    openFileAnswers.clear();
    saveFileAnswers.clear();
    folderAnswers.clear();
    onPrintDialog = nullptr;
    printDialogs = 0;
    onPageSetupDialog = nullptr;
    pageSetupDialogs = 0;
    launched.clear();
    beeps = 0;
    onMessage = nullptr;
}

void FakeUi::messageBox(QWidget*, const QString& text) {
    messages << text;
    if (onMessage) onMessage(text);
}

platform::Button FakeUi::messageDialog(QWidget*, const platform::MessageDialogSpec& request) {
    dialogs.push_back(request);
    if (dialogAnswers.empty()) return platform::Button::Action;
    const platform::Button b = dialogAnswers.front();
    dialogAnswers.pop_front();
    return b;
}

namespace {
QString take(std::deque<QString>& q) {
    if (q.empty()) return QString();
    QString s = q.front();
    q.pop_front();
    return s;
}
}  // namespace

QString FakeUi::openFile(QWidget*, const QString&, const QString&, const QString&) { return take(openFileAnswers); }

QString FakeUi::saveFile(QWidget*, const QString&, const QString&, const QString&) { return take(saveFileAnswers); }

QString FakeUi::selectFolder(QWidget*, const QString&, const QString&) { return take(folderAnswers); }

bool FakeUi::printDialog(QWidget*, QPrinter* printer) {
    ++printDialogs;
    return onPrintDialog ? onPrintDialog(printer) : false;
}

bool FakeUi::pageSetupDialog(QWidget*, QPrinter* printer) {
    ++pageSetupDialogs;
    return onPageSetupDialog ? onPageSetupDialog(printer) : false;
}

bool FakeUi::launch(const QUrl& url) {
    launched.push_back(url);
    return true;
}

void FakeUi::beep() { ++beeps; }

FakeUi& fakeUi() {
    static FakeUi instance;
    return instance;
}

}  // namespace testing_support
