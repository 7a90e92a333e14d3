// The accessory window: the front of one calculator window's cabinet with a
// check box on every position of the window's kind (a panel to deduct, a
// shelf to fit, a slotted tube to book). One class serves every kind and
// role; the kind table (accessorykind.h) says what differs.
//
// A window belongs to the calculator window it was opened from, the one of
// its role: it reads that window's grid, writes its position flags and count
// field while it is open, stores the count on deactivation and closing, and
// ends with it. It never looks a calculator window up and never makes one.
#pragma once

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <vector>

#include "accessories/accessorykind.h"
#include "calculator/calculatorwindow.h"
#include "drawing/cabinetdrawing.h"

class QCheckBox;
class QPushButton;
class QLineEdit;

namespace accessories {

class AccessoryWindow : public QMainWindow {
    Q_OBJECT
public:
    // The open window of the kind and role, or nullptr.
    static AccessoryWindow* existing(const AccessoryKind& kind, calc::Role role);
    // The window of the kind for the calculator window's role, shown and
    // brought to the front: the open one as it is, or a new one, opened and
    // shown within the calculator window (or as a free window of its own).
    static AccessoryWindow* show(const AccessoryKind& kind, calc::CalculatorWindow& calculator, bool withinWindow);

    ~AccessoryWindow() override;

    const AccessoryKind& kind() const { return kind_; }
    calc::Role role() const { return role_; }
    // The calculator window of the role while it is open; nullptr after.
    calc::CalculatorWindow* calculator() const;

    QWidget* canvas() const { return canvas_; }
    QPushButton* okButton() const { return ok_; }
    QCheckBox* checkBox(const QString& name) const { return byName_.value(name); }
    QCheckBox* box(const calc::FlagId& id) const;
    // Every position box in creation order.
    const std::vector<QCheckBox*>& boxes() const { return boxes_; }

    // ---- Handlers ----------------------------------------------------------------
    void PushButton1_Action();
    // A click on a box of the family: its flags follow the tick, the count steps.
    void CheckBox_Action(const calc::FlagId& box);
    void Event_Open();
    void Event_Deactivate();
    void Event_Close();

    // The layout pass: hides the family's boxes and shows those the current
    // cabinet places, where it places them.
    void layOutBoxes();
    // Draws the backdrop and the front, as the canvas shows them.
    void Canvas1_Paint(QPainter& painter);

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    AccessoryWindow(const AccessoryKind& kind, calc::CalculatorWindow& calculator, QWidget* parent);

    void buildControls();
    void loadBoxes();
    void cabinetChangedOutside();
    QLineEdit* countField() const;
    drawing::CabinetFront front() const;

    const AccessoryKind& kind_;
    calc::Role role_;
    QPointer<calc::CalculatorWindow> calculator_;
    QWidget* canvas_ = nullptr;
    QPushButton* ok_ = nullptr;
    std::vector<QCheckBox*> boxes_;
    std::vector<calc::FlagId> ids_;  // beside boxes_
    QHash<QString, QCheckBox*> byName_;
    bool writing_ = false;  // the window is writing the flags itself
    bool closing_ = false;
};

// Opens the window of the count field's kind for the calculator window, as
// the field asks; a field without an accessory kind opens nothing. A failure
// is shown as " Fehler " with its reason.
AccessoryWindow* openFromField(calc::CalculatorWindow& calculator, const QString& fieldName, bool withinWindow);

// Connects every calculator window's accessory requests, those open now and
// those made later, to openFromField. Connecting again changes nothing.
void connectCalculatorRequests();

}  // namespace accessories
