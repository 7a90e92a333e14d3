// The modal conversations with the user: message boxes, questions, file and
// folder dialogs, the printer dialog, opening files and links, the beep.
//
// The program never opens such a dialog directly; it asks ui(). The default
// implementation uses Qt's dialogs; tests install a scripted one with setUi()
// so that nothing blocks and every message can be read back.
#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <optional>

#include "core/messagelines.h"

class QWidget;
class QPrinter;

namespace platform {

enum class Icon { None, Note, Caution, Stop };

// Which button closed a message dialog.
enum class Button { Action, Cancel, Alternate };

struct MessageDialogSpec {
    QString title;
    QString message;      // the main line, shown large
    QString explanation;  // the text below it
    QString actionCaption = QStringLiteral("OK");
    QString cancelCaption;     // empty: no cancel button
    QString alternateCaption;  // empty: no third button
    Icon icon = Icon::Note;
};

// A file dialog of the program's own kind (Qt's, not the desktop's), with
// the captions the window gives it.
struct FileDialogRequest {
    enum class Kind { OpenFile, SelectFolder };
    Kind kind = Kind::OpenFile;
    QString title;   // empty: the prompt is the window title
    QString prompt;  // the dialog's label, or its title when there is no title
    QString actionCaption;
    QString cancelCaption;  // empty: the dialog's own
    QString folder;         // where it starts; empty: the dialog's choice
    QString filter;         // "SQLite (*.sqlite)"; empty: every file
};

// A small modal choice of one item from a list, with OK and cancel.
struct ChoiceRequest {
    QString title;
    QString prompt;  // the line above the list
    QStringList items;
    int current = 0;  // the item chosen when the dialog opens
};

class UserInterface {
public:
    virtual ~UserInterface() = default;

    // A modal box with the text and one button that closes it. A carriage
    // return or line feed in the text starts a new line.
    virtual void messageBox(QWidget* parent, const QString& text) = 0;
    // A modal dialog with up to three buttons.
    virtual Button messageDialog(QWidget* parent, const MessageDialogSpec& request) = 0;
    // File dialogs: the chosen path, or empty when cancelled.
    virtual QString openFile(QWidget* parent, const QString& caption, const QString& folder,
                             const QString& filter) = 0;
    virtual QString saveFile(QWidget* parent, const QString& caption, const QString& suggestedPath,
                             const QString& filter) = 0;
    virtual QString selectFolder(QWidget* parent, const QString& caption, const QString& startFolder) = 0;
    // The file dialog of the request, modal and without a parent window: the
    // chosen file or folder as an absolute path (a folder's ending in "/"),
    // or empty when cancelled. An interface that does not offer it answers
    // as cancelled.
    virtual QString fileDialog(const FileDialogRequest& request);
    // The colour picker, starting from `colour`: true and the chosen colour
    // in `colour` when confirmed; false and `colour` untouched when cancelled
    // (also where the interface offers no picker).
    virtual bool selectColour(QWidget* parent, QColor& colour, const QString& prompt);
    // The choice of the request: the index of the chosen item, or nothing
    // when cancelled (also where the interface offers no such dialog).
    virtual std::optional<int> choose(QWidget* parent, const ChoiceRequest& request);
    // The printer dialog for the printer; true when the user chose to print.
    virtual bool printDialog(QWidget* parent, QPrinter* printer) = 0;
    // The page setup dialog for the printer (paper, orientation, margins);
    // true when the user confirmed it. One that shows no such dialog cancels.
    virtual bool pageSetupDialog(QWidget* parent, QPrinter* printer);
    // Opens a file with its program, or a link (web page, "mailto:").
    virtual bool launch(const QUrl& url) = 0;
    virtual void beep() = 0;
};

UserInterface& ui();
// Installs another implementation (tests); nullptr restores the default.
// The caller keeps ownership.
void setUi(UserInterface* replacement);

// Shortcuts.
inline void messageBox(QWidget* parent, const QString& text) { ui().messageBox(parent, text); }
inline void beep() { ui().beep(); }

// "Sind Sie sicher, dass Sie diesen Eintrag löschen möchten?" with the action
// button "Löschen" and a cancel button; true when "Löschen" was pressed.
bool confirmDelete(QWidget* parent);

// A dialog filter whose extensions match in any letter case:
// "alle Grafiken (*.png *.jpg)" becomes "alle Grafiken (*.png *.PNG *.jpg *.JPG)".
QString caseBlindFilter(const QString& filter);

// The text of a message box made of lines joined by carriage returns, the
// way the program's messages are built (" Fehler " + CR + text).
using core::joinMessageLines;

}  // namespace platform
