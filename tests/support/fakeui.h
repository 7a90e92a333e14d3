// A scripted user interface for tests: records every message and dialog and
// answers from queues, so no test ever waits on a modal window.
#pragma once

#include <QPrinter>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "platform/ui.h"

namespace testing_support {

class FakeUi : public platform::UserInterface {
public:
    QStringList messages;                              // texts of messageBox, in order
    std::vector<platform::MessageDialogSpec> dialogs;  // message dialogs, in order
    std::deque<platform::Button> dialogAnswers;        // empty: Action
    std::deque<QString> openFileAnswers;               // empty: cancelled ("")
    std::deque<QString> saveFileAnswers;
    std::deque<QString> folderAnswers;
    std::vector<platform::FileDialogRequest> fileDialogs;  // file dialog requests, in order
    std::deque<QString> fileDialogAnswers;                 // empty: cancelled ("")
    std::vector<QString> colourPrompts;                    // colour picker prompts, in order
    std::vector<QColor> colourStarts;                      // the colour each picker started from
    std::deque<std::optional<QColor>> colourAnswers;       // empty or nullopt: cancelled
    std::vector<platform::ChoiceRequest> choices;     // choice requests, in order
    std::deque<std::optional<QString>> choiceAnswers;  // the item picked; empty or nullopt: cancelled
    // Called for the printer dialog; return true to print. Unset: cancelled.
    std::function<bool(QPrinter*)> onPrintDialog;
    int printDialogs = 0;
    // Called for the page setup dialog; return true to go on. Unset: cancelled.
    std::function<bool(QPrinter*)> onPageSetupDialog;
    int pageSetupDialogs = 0;
    std::vector<QUrl> launched;
    int beeps = 0;
    // Called after each messageBox (e.g. to check the state at that moment).
    std::function<void(const QString&)> onMessage;

    void clear();

    void messageBox(QWidget* parent, const QString& text) override;
    platform::Button messageDialog(QWidget* parent, const platform::MessageDialogSpec& request) override;
    QString openFile(QWidget* parent, const QString& caption, const QString& folder, const QString& filter) override;
    QString saveFile(QWidget* parent, const QString& caption, const QString& suggestedPath,
                     const QString& filter) override;
    QString selectFolder(QWidget* parent, const QString& caption, const QString& startFolder) override;
    QString fileDialog(const platform::FileDialogRequest& request) override;
    bool selectColour(QWidget* parent, QColor& colour, const QString& prompt) override;
    std::optional<int> choose(QWidget* parent, const platform::ChoiceRequest& request) override;
    bool printDialog(QWidget* parent, QPrinter* printer) override;
    bool pageSetupDialog(QWidget* parent, QPrinter* printer) override;
    bool launch(const QUrl& url) override;
    void beep() override;
};

// The instance that the test main installs before every test.
FakeUi& fakeUi();

// The temporary home of this test process (HOME, XDG folders inside it).
QString tempHome();

// Folder of the built template databases.
QString templateDir();

// Folder of the test sources (fixtures lie beside the tests).
QString testDataDir();

}  // namespace testing_support
