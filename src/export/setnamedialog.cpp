/*
 * Builds the dialog in which the user confirms the set name and carries its outcome back.
 * instance() creates the widgets from a control table, enters the dialog in the slot of its role
 * and runs Event_Open, which copies the calculator window's panel flags into the hidden boxes, has
 * the set picture written and reserves the furniture number. Both buttons write their outcome to
 * the shared globals and then meet in finish(), which frees the slot and ends the dialog.
 * SetNameRest must therefore be set before instance() builds a dialog, and the outcome read after
 * the dialog has ended.
 */
#include "export/setnamedialog.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <array>
#include <deque>
#include <exception>
#include <vector>

#include "core/counterfile.h"
#include "core/numbers.h"
#include "export/setname.h"
#include "export/setnameboxes.h"
#include "export/setpicture.h"
#include "platform/canvas.h"
#include "platform/controlbuilder.h"
#include "platform/controltext.h"
#include "platform/fehler.h"
#include "platform/ui.h"
#include "shell/fontadjust.h"
#include "shell/globals.h"
#include "shell/pictures.h"

namespace orderexport {

namespace {

using calc::Role;
using platform::ControlKind;
using platform::ControlRow;
namespace flag = platform::control_flag;

const QString kDeductionField = QStringLiteral("TextFieldAbzug750_350Ist");

// What the four dialogs differ in.
struct RoleFrame {
    const char* className;
    shell::pictures::Id backdrop;
    int canvasHeight;
};

RoleFrame frameOf(Role role) {
    switch (role) {
    case Role::Ist: return {"WindowSetName", shell::pictures::Id::Backdrop_Ist, 1010};
    case Role::Soll: return {"WindowSetNameSoll", shell::pictures::Id::Backdrop_Soll, 788};
    case Role::Ist2: return {"WindowSetNameIst2", shell::pictures::Id::Backdrop_Ist2, 788};
    case Role::Soll2: return {"WindowSetNameSoll2", shell::pictures::Id::Backdrop_Soll2, 788};
    }
    return {"WindowSetName", shell::pictures::Id::Backdrop_Ist, 1010};
}

// The rows keep plain pointers to the name bytes, so the names must outlive the tables. A deque
// leaves its elements in place when another is added at the end, and the one deque serves the
// tables of all roles.
std::vector<ControlRow> makeTable(Role role) {
    // The boxes' names live as long as the program.
    static std::deque<QByteArray> names;
    std::vector<ControlRow> rows;
    int number = 0;
    // The canvas has to precede the boxes: the constructor creates the rows in order and makes the
    // canvas the parent of the boxes.
    rows.push_back({++number, ControlKind::Canvas, "Canvas1", -69, 168, 739, frameOf(role).canvasHeight,
                    "", 4, flag::Hidden});
    int tabIndex = 0;
    for (const SetNameBox& box : setNameBoxes()) {
        names.push_back(box.name().toUtf8());
        rows.push_back({++number, ControlKind::CheckBox, names.back().constData(), box.left(), box.top(), 20, 20, "",
                        tabIndex++, flag::TabStop | flag::Hidden});
    }
    // These four rows have to stay last, because the constructor picks them with rows.last(4) for
    // the tab order.
    rows.push_back({++number, ControlKind::Label, "LabelSetName", 20, 20, 560, 20, "Set-Name", 0, flag::TabStop});
    rows.push_back({++number, ControlKind::TextField, "TextFieldSetName", 20, 52, 560, 22, "", 1, flag::TabStop});
    rows.push_back({++number, ControlKind::PushButton, "PushButtonAbbrechen", 408, 94, 80, 22, "Abbrechen", 2,
                    flag::TabStop});
    rows.push_back({++number, ControlKind::PushButton, "PushButtonOK", 500, 94, 80, 22, "OK", 3, flag::TabStop});
    return rows;
}

// The numeric value of the role is the index. A QPointer turns null by itself when its dialog is
// destroyed, for instance together with the parent window.
std::array<QPointer<SetNameDialog>, 4>& openDialogs() {
    static std::array<QPointer<SetNameDialog>, 4> dialogs;
    return dialogs;
}

}  // namespace

void showingExportErrors(QWidget* window, const std::function<void()>& step) {
    // ExportError is itself a std::exception and has to be caught first; otherwise its finished
    // message would go through platform::errorText.
    try {
        step();
    } catch (const ExportError& e) {
        platform::messageBox(window, e.message());
    } catch (const std::exception& e) {
        platform::messageBox(window, platform::errorText(e));
    }
}

QString setNameDialogClassName(Role role) { return QString::fromUtf8(frameOf(role).className); }

std::span<const ControlRow> setNameControlTable(Role role) {
    // Built once and not changed afterwards, so a returned span stays valid. The order must match
    // the numeric values of the roles.
    static const std::array<std::vector<ControlRow>, 4> tables{makeTable(Role::Ist), makeTable(Role::Soll),
                                                               makeTable(Role::Ist2), makeTable(Role::Soll2)};
    return tables[std::size_t(role)];
}

// ---- Single instances ----------------------------------------------------------

SetNameDialog* SetNameDialog::instance(Role role) {
    if (SetNameDialog* open = existing(role)) return open;
    auto* dialog = new SetNameDialog(role);
    // The slot is filled before Event_Open runs, so code reached during the opening already finds
    // this dialog through existing().
    openDialogs()[std::size_t(role)] = dialog;
    try {
        dialog->Event_Open();
    } catch (...) {
        // Event_Open may already have set SetNameBildAktiv, so a failed opening takes it back. The
        // destructor then empties the slot, and the next call builds a new dialog.
        dialog->Event_Close();
        delete dialog;
        throw;
    }
    return dialog;
}

SetNameDialog* SetNameDialog::existing(Role role) { return openDialogs()[std::size_t(role)]; }

// ---- Construction ----------------------------------------------------------------

SetNameDialog::SetNameDialog(Role role) : QDialog(calc::CalculatorWindow::instance(role)), role_(role) {
    const RoleFrame frame = frameOf(role);
    setObjectName(QString::fromUtf8(frame.className));

    // The frame: a fixed size, no close, minimize or maximize box.
    setWindowTitle(QStringLiteral("Set Name"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(600, 136);
    setSizeGripEnabled(false);

    // The controls, in creation order; every stored value, a box's tick
    // state included, is in place before a handler is connected.
    const std::span<const ControlRow> rows = setNameControlTable(role);
    platform::Canvas* canvas = nullptr;
    for (const ControlRow& row : rows) {
        // As children of the canvas the boxes need its position subtracted: with the canvas at
        // -69/168, CheckBox1_1_m at 66/828 goes to 135/660 inside it.
        QWidget* parent = row.kind == ControlKind::CheckBox ? static_cast<QWidget*>(canvas) : this;
        QWidget* widget = platform::createControl(row, parent);
        if (row.kind == ControlKind::Canvas) canvas = static_cast<platform::Canvas*>(widget);
        // The table gives the boxes in the dialog's coordinates.
        if (parent != this) widget->move(row.left - canvas->x(), row.top - canvas->y());
        widget->setProperty("TabIndex", row.tabIndex);
        controls_.append(widget);
        byName_.insert(row.objectName(), widget);
    }
    // The tab order of the visible row: the name field, "Abbrechen", "OK".
    platform::setUpTabOrder(rows.last(4), byName_);
    PushButtonOK()->setDefault(true);

    for (const SetNameBox& box : setNameBoxes()) {
        QCheckBox* widget = checkBox(box.name());
        widget->setChecked(box.initiallyTicked());
        if (!box.hasHandler()) continue;
        // The signal is toggled and not clicked because the opening changes boxes through
        // setChecked, which emits no clicked, and the handlers have to run then too.
        connect(widget, &QCheckBox::toggled, this, [this, box] { CheckBox_Action(box); });
    }
    Canvas1()->setPaintHandler([this](QPainter& painter, const QRect&) { Canvas1_Paint(painter); });
    connect(PushButtonAbbrechen(), &QPushButton::clicked, this, [this] { PushButtonAbbrechen_Action(); });
    connect(PushButtonOK(), &QPushButton::clicked, this, [this] { PushButtonOK_Action(); });

    TextFieldSetName_Open();
    TextFieldSetName()->setFocus(Qt::OtherFocusReason);
}

SetNameDialog::~SetNameDialog() {
    // The slot may already hold a newer dialog, as finish() frees it before this object is
    // destroyed; the comparison keeps that one registered.
    auto& slot = openDialogs()[std::size_t(role_)];
    if (slot == this) slot = nullptr;
}

// ---- Controls ------------------------------------------------------------------------

QCheckBox* SetNameDialog::checkBox(const QString& name) const { return qobject_cast<QCheckBox*>(control(name)); }
QLineEdit* SetNameDialog::TextFieldSetName() const {
    return qobject_cast<QLineEdit*>(control(QStringLiteral("TextFieldSetName")));
}
QPushButton* SetNameDialog::PushButtonOK() const {
    return qobject_cast<QPushButton*>(control(QStringLiteral("PushButtonOK")));
}
QPushButton* SetNameDialog::PushButtonAbbrechen() const {
    return qobject_cast<QPushButton*>(control(QStringLiteral("PushButtonAbbrechen")));
}
platform::Canvas* SetNameDialog::Canvas1() const {
    return static_cast<platform::Canvas*>(control(QStringLiteral("Canvas1")));
}

calc::CalculatorWindow& SetNameDialog::calculatorWindow() const { return *calc::CalculatorWindow::instance(role_); }

// ---- Handlers ---------------------------------------------------------------------------

void SetNameDialog::CheckBox_Action(const SetNameBox& box) {
    // Ticking CheckBox2_1_o sets the flags 2_1_o and 2_2_u and takes a deduction field of "3" to
    // "2"; clearing it clears both flags and adds the 1 again.
    const bool ticked = checkBox(box.name())->isChecked();
    for (const calc::FlagId& id : flagsWrittenBy(box)) calculatorWindow().flags().set(id, ticked);
    QLineEdit* field = calculatorWindow().textField(kDeductionField);
    platform::setFieldText(*field, steppedDeduction(field->text(), ticked));
}

void SetNameDialog::TextFieldSetName_Open() { platform::setFieldText(*TextFieldSetName(), shell::globals().SetNameRest); }

void SetNameDialog::PushButtonAbbrechen_Action() {
    // SetNameRest keeps what it held; the cancel shows only in this value and in the dialog's
    // result.
    shell::globals().SetNameAbgebrochen = true;
    finish(QDialog::Rejected);
}

void SetNameDialog::PushButtonOK_Action() {
    const QString name = withoutLineBreaks(TextFieldSetName()->text());
    // The refusal comes before the globals are written, so SetNameRest still holds the earlier
    // name while the user corrects the text.
    if (const QString refusal = setNameRefusal(name); !refusal.isEmpty()) {
        platform::messageBox(this, refusal);
        TextFieldSetName()->setFocus();
        return;
    }
    shell::globals().SetNameRest = name;
    shell::globals().SetNameAbgebrochen = false;
    finish(QDialog::Accepted);
}

// Without this override a close by the window manager would end the dialog with SetNameAbgebrochen
// still at its previous value.
void SetNameDialog::reject() { PushButtonAbbrechen_Action(); }

void SetNameDialog::finish(int result) {
    // A second call does nothing, so the closing steps run once for each dialog.
    if (finished_) return;
    finished_ = true;
    // The next request builds a new dialog.
    auto& slot = openDialogs()[std::size_t(role_)];
    if (slot == this) slot = nullptr;
    Event_Close();
    // The base class is called directly because reject() would lead back here through the cancel
    // handler.
    QDialog::done(result);
}

// ---- Window events --------------------------------------------------------------------

void SetNameDialog::Event_Open() {
    shell::Globals& g = shell::globals();
    g.SetNameBildAktiv = true;
    shell::openFlag(g, role_) = true;
    g.AufrufendesFenster = calc::windowClassName(role_);

    SchriftenAnpassen();

    // Each box takes the flag of its own name; a box whose value changes
    // runs its handler there and then.
    for (const SetNameBox& box : openingOrder()) checkBox(box.name())->setChecked(calculatorWindow().flags().get(box.flag()));
    // What the handlers did to the deduction field does not last.
    platform::setFieldText(*calculatorWindow().textField(kDeductionField), core::formatCount(calculatorWindow().AbzugBleche750_350));

    Canvas1()->setVisible(true);

    // The counter file comes last, so an opening that fails at the picture has reserved no number.
    writeSetPicture(*this);
    writeFurnitureNumber();
}

// Reserves by writing the number after the window's own: with "17" in TextFieldMoebelnummer the
// file receives 18. The number is taken from the field and not from the file. An exception here
// ends the opening, and instance() discards the dialog.
void SetNameDialog::writeFurnitureNumber() {
    const QString path = shell::globals().MoebelnummerPfad;
    if (path.isEmpty()) return;  // no counter file set up: nothing to reserve
    const QString text = calculatorWindow().text(QStringLiteral("TextFieldMoebelnummer"));
    QString error;
    const std::optional<std::int64_t> number = reservableFurnitureNumber(text, &error);
    const std::optional<std::int64_t> next = number ? core::numberAfter(*number) : std::nullopt;
    // At this point only reservableFurnitureNumber has filled error, so the message relies on
    // every accepted number having a successor.
    if (!next) throw ExportError(error);
    // The text of a failed write gets its frame from platform::fehler here; the refusal above
    // already carries it.
    if (!core::writeCounterFile(path, *next, &error)) throw ExportError(platform::fehler(error));
}

void SetNameDialog::Event_Activate() { IsLoaded = false; }

void SetNameDialog::Canvas1_Paint(QPainter& painter) {
    // A paint on the screen must not let an error out into the event loop.
    pictureFailure_.clear();
    try {
        // When the paint throws, this assignment does not happen and pictureReport_ keeps the text
        // of an earlier paint, so pictureFailure_ is what tells how the last paint ended.
        pictureReport_ = paintSetPicture(*this, painter);
    } catch (const ExportError& e) {
        pictureFailure_ = e.message();
    } catch (const std::exception& e) {
        pictureFailure_ = platform::errorText(e);
    }
}

void SetNameDialog::Event_Close() { shell::globals().SetNameBildAktiv = false; }

void SetNameDialog::SchriftenAnpassen() { shell::adjustFonts(controls_, shell::globals()); }

// ---- Qt events ----------------------------------------------------------------------------

void SetNameDialog::keyPressEvent(QKeyEvent* event) {
    // Escape presses neither button; Return presses "OK", the default button.
    if (event->key() == Qt::Key_Escape) {
        // QDialog's own key handling would answer Escape with reject(), which here means
        // "Abbrechen", so the key must not reach it.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void SetNameDialog::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // ActivationChange arrives when the window becomes active and when it stops being so;
    // isActiveWindow() lets only the first case through.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) Event_Activate();
}

void SetNameDialog::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    // Without a backdrop image the white fill stands alone.
    if (const QImage* backdrop = shell::pictures::get(frameOf(role_).backdrop)) painter.drawImage(QPoint(0, 0), *backdrop);
}

}  // namespace orderexport
