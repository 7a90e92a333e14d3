/*
 * Answers dialog requests without a window: a queued answer is taken from the front, a print or
 * page setup request goes to the test's hook, and with neither the call returns its default at
 * once. Requests are recorded for the test to check, but openFile, saveFile and selectFolder leave
 * no record of theirs. Because fakeUi() hands out one shared object, leftover answers and records
 * reach the next test unless clear() runs between them.
 */
#include "support/fakeui.h"

namespace testing_support {

void FakeUi::clear() {
    messages.clear();
    dialogs.clear();
    dialogAnswers.clear();
    openFileAnswers.clear();
    saveFileAnswers.clear();
    folderAnswers.clear();
    fileDialogs.clear();
    fileDialogAnswers.clear();
    colourPrompts.clear();
    colourStarts.clear();
    colourAnswers.clear();
    choices.clear();
    choiceAnswers.clear();
    onPrintDialog = nullptr;
    printDialogs = 0;
    onPageSetupDialog = nullptr;
    pageSetupDialogs = 0;
    launched.clear();
    beeps = 0;
    onMessage = nullptr;
}

void FakeUi::messageBox(QWidget*, const QString& text) {
    // Recorded before the hook runs, so the hook already finds this text as the last of
    // `messages`.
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

QString FakeUi::fileDialog(const platform::FileDialogRequest& request) {
    fileDialogs.push_back(request);
    return take(fileDialogAnswers);
}

bool FakeUi::selectColour(QWidget*, QColor& colour, const QString& prompt) {
    colourPrompts.push_back(prompt);
    // Stored before the answer overwrites `colour`; on a cancelled pick the caller's colour stays
    // as it was.
    colourStarts.push_back(colour);
    if (colourAnswers.empty()) return false;
    const std::optional<QColor> answer = colourAnswers.front();
    colourAnswers.pop_front();
    if (!answer) return false;
    colour = *answer;
    return true;
}

std::optional<int> FakeUi::choose(QWidget*, const platform::ChoiceRequest& request) {
    choices.push_back(request);
    if (choiceAnswers.empty()) return std::nullopt;
    const std::optional<QString> answer = choiceAnswers.front();
    choiceAnswers.pop_front();
    if (!answer) return std::nullopt;
    // The answer is matched by its text: with items "A" and "B", the answer "B" gives 1. A text
    // that is not offered counts as cancelled.
    const qsizetype index = request.items.indexOf(*answer);
    return index < 0 ? std::nullopt : std::optional<int>(int(index));
}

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
