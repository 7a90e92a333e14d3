// The set name dialog of a calculator window's export, one class for the four
// roles ("WindowSetName" for "Ist", "WindowSetNameSoll", "WindowSetNameIst2",
// "WindowSetNameSoll2"). It asks for the name under which the set goes into
// the transfer file and hands it back through SetNameRest and
// SetNameAbgebrochen. Below its visible row it carries the hidden canvas
// Canvas1 with 140 hidden panel check boxes, which take the calculator
// window's panel flags when the dialog opens.
//
// One dialog per role at a time: built by instance() for every export,
// destroyed when it closes. It is left through its buttons: Return presses
// "OK", Escape presses nothing, a close by the window manager counts as
// "Abbrechen".
#pragma once

#include <QDialog>
#include <QHash>
#include <QList>
#include <QString>
#include <functional>
#include <span>
#include <stdexcept>

#include "calculator/calculatorwindow.h"
#include "platform/controlrow.h"

class QCheckBox;
class QPainter;
class QLineEdit;
class QPushButton;

namespace platform {
class Canvas;
}

namespace orderexport {

struct SetNameBox;

// An export step that cannot be carried out; its text is the message shown.
class ExportError : public std::runtime_error {
public:
    explicit ExportError(const QString& message) : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& message() const { return message_; }

private:
    QString message_;
};

// Runs an export step and shows over the window the message of an error that
// ends it (an ExportError's own text, " Fehler " and the text of any other);
// nothing leaves it.
void showingExportErrors(QWidget* window, const std::function<void()>& step);

// "WindowSetName", "WindowSetNameSoll", "WindowSetNameIst2", "WindowSetNameSoll2".
QString setNameDialogClassName(calc::Role role);

// The dialog's 145 controls in creation order, in the dialog's coordinates:
// Canvas1, the 140 boxes, LabelSetName, TextFieldSetName,
// PushButtonAbbrechen, PushButtonOK. A box's tab index is its place among
// the boxes.
std::span<const platform::ControlRow> setNameControlTable(calc::Role role);

class SetNameDialog : public QDialog {
    Q_OBJECT
public:
    // The open dialog of the role; otherwise a new one, built and opened (the
    // name field takes SetNameRest, Event_Open runs). An opening that fails
    // throws ExportError and leaves no dialog.
    static SetNameDialog* instance(calc::Role role);
    // The open dialog of the role, or nullptr.
    static SetNameDialog* existing(calc::Role role);

    ~SetNameDialog() override;

    calc::Role role() const { return role_; }

    // ---- Controls, by their names --------------------------------------------
    QWidget* control(const QString& name) const { return byName_.value(name); }
    QCheckBox* checkBox(const QString& name) const;
    QLineEdit* TextFieldSetName() const;
    QPushButton* PushButtonOK() const;
    QPushButton* PushButtonAbbrechen() const;
    platform::Canvas* Canvas1() const;
    const QList<QWidget*>& controls() const { return controls_; }

    bool IsLoaded = false;  // stays False; nothing reads it

    // ---- Handlers ---------------------------------------------------------------
    // The 52 boxes with a handler: the box's flags in the role's calculator
    // window take the box's value, its 750x350 deduction field steps by one.
    void CheckBox_Action(const SetNameBox& box);
    void TextFieldSetName_Open();
    void PushButtonAbbrechen_Action();
    // Refuses a name with ";" (the dialog stays open with the typed text).
    void PushButtonOK_Action();

    // The opening, in its order: the module values, the fonts, the 58 boxes
    // from the flags, the deduction field from its count, the canvas shown,
    // then the set picture and the furniture number file (number + 1).
    // Throws ExportError when the picture or the counter file cannot be
    // written.
    void Event_Open();
    void Event_Activate();
    void Event_Close();
    void SchriftenAnpassen();

    // The paint of Canvas1: the set picture (setpicture.h). What it could
    // not do stays for the opening to tell: the price list's database
    // message, and the error that ended the paint.
    void Canvas1_Paint(QPainter& painter);
    const QString& pictureDatabaseReport() const { return pictureReport_; }
    const QString& pictureFailure() const { return pictureFailure_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

public Q_SLOTS:
    // Escape never gets here; a close by the window manager does: "Abbrechen".
    void reject() override;

private:
    explicit SetNameDialog(calc::Role role);

    // The calculator window of the role, asked anew for every access.
    calc::CalculatorWindow& calculatorWindow() const;
    void writeFurnitureNumber();
    void finish(int result);

    calc::Role role_;
    QList<QWidget*> controls_;
    QHash<QString, QWidget*> byName_;
    bool finished_ = false;
    QString pictureReport_;
    QString pictureFailure_;
};

}  // namespace orderexport
