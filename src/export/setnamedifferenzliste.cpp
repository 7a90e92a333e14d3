/*
 * Runs the dialog that asks for the names and signs of the two sets and puts the answers into the
 * shared globals. instance() builds the controls from one table, registers the dialog as the open
 * one and then runs Event_Open, which resets the ticks and signs. OK checks local copies first and
 * writes names and signs together only when all of them pass, while the check boxes write their
 * globals at each click. Both buttons end in finish(), which unregisters the dialog before closing
 * it.
 */
#include "export/setnamedifferenzliste.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>

#include "export/setname.h"
#include "platform/controlbuilder.h"
#include "platform/controltext.h"
#include "platform/fehler.h"
#include "platform/ui.h"
#include "shell/fontadjust.h"
#include "shell/globals.h"
#include "shell/pictures.h"

namespace orderexport {

namespace {

using platform::ControlKind;
using platform::ControlRow;
using platform::control_flag::TabStop;

// The names are the keys of byName_, and the accessors cast each entry to its Qt type. A renamed
// row or another kind here makes the matching accessor return null, which the constructor
// dereferences.
const ControlRow kControls[] = {
    {1, ControlKind::TextField, "TextFieldSetNameRest", 20, 52, 560, 22, "", 3, TabStop},
    {2, ControlKind::PushButton, "PushButtonAbbrechen", 408, 162, 80, 22, "Abbrechen", 7, TabStop},
    {3, ControlKind::PushButton, "PushButtonOK", 500, 162, 80, 22, "OK", 8, TabStop},
    {4, ControlKind::TextField, "TextFieldSetNameFehlt", 20, 118, 560, 22, "", 6, TabStop},
    {5, ControlKind::CheckBox, "CheckBoxSetNameRest", 20, 20, 179, 20, "Set-Name Rest exportieren", 1, TabStop},
    {6, ControlKind::CheckBox, "CheckBoxSetNameFehlt", 20, 86, 192, 20, "Set-Name Fehlt exportieren", 4, TabStop},
    {7, ControlKind::ComboBox, "PopupMenuSetNameRest", 211, 19, 80, 22, "Plus\nMinus", 2, TabStop},
    {8, ControlKind::ComboBox, "PopupMenuSetNameFehlt", 211, 85, 80, 22, "Plus\nMinus", 5, TabStop},
};

// The register of the open dialog, which owns nothing. QPointer turns null by itself when the
// dialog is deleted, so existing() then returns nullptr.
QPointer<WindowSetNameDifferenzliste>& openDialog() {
    static QPointer<WindowSetNameDifferenzliste> dialog;
    return dialog;
}

}  // namespace

std::optional<std::int64_t> signOf(const QString& signBoxText) {
    const QString sign = signBoxText.trimmed();
    if (sign.compare(QStringLiteral("Plus"), Qt::CaseInsensitive) == 0) return 1;
    if (sign.compare(QStringLiteral("Minus"), Qt::CaseInsensitive) == 0) return -1;
    return std::nullopt;
}

QString signRefusal() { return platform::fehler(QStringLiteral("Das Vorzeichen muss „Plus“ oder „Minus“ sein.")); }

std::span<const ControlRow> differenceSetNameControlTable() { return kControls; }

// ---- Single instance -------------------------------------------------------------

WindowSetNameDifferenzliste* WindowSetNameDifferenzliste::instance(QWidget* parent) {
    // An open dialog is returned as it is: `parent` is ignored and Event_Open does not run again,
    // so ticks and typed text stay.
    if (WindowSetNameDifferenzliste* open = existing()) return open;
    auto* dialog = new WindowSetNameDifferenzliste(parent);
    openDialog() = dialog;
    dialog->Event_Open();
    return dialog;
}

WindowSetNameDifferenzliste* WindowSetNameDifferenzliste::existing() { return openDialog(); }

// ---- Construction ------------------------------------------------------------------

WindowSetNameDifferenzliste::WindowSetNameDifferenzliste(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("WindowSetNameDifferenzliste"));
    setWindowTitle(QStringLiteral("Set Name Material - / Differenzliste"));
    // No close, minimize or maximize box; a fixed size.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(600, 204);
    setSizeGripEnabled(false);

    platform::BuiltControls built = platform::buildControls(kControls, this);
    controls_ = std::move(built.inOrder);
    byName_ = std::move(built.byName);
    platform::setUpTabOrder(kControls, byName_);
    // Neither button is the default: Return presses nothing.
    PushButtonOK()->setDefault(false);
    PushButtonAbbrechen()->setDefault(false);
    CheckBoxSetNameRest()->setChecked(true);
    CheckBoxSetNameFehlt()->setChecked(true);

    connect(PushButtonAbbrechen(), &QPushButton::clicked, this, [this] { PushButtonAbbrechen_Action(); });
    connect(PushButtonOK(), &QPushButton::clicked, this, [this] { PushButtonOK_Action(); });
    // setChecked does not emit clicked, so ticks set in code do not reach these two handlers.
    connect(CheckBoxSetNameRest(), &QCheckBox::clicked, this, [this] { CheckBoxSetNameRest_Action(); });
    connect(CheckBoxSetNameFehlt(), &QCheckBox::clicked, this, [this] { CheckBoxSetNameFehlt_Action(); });

    TextFieldSetNameRest_Open();
    TextFieldSetNameFehlt_Open();
}

// Covers a dialog destroyed without finish(), for example along with its parent. The comparison
// keeps a newer dialog registered when this one was already replaced.
WindowSetNameDifferenzliste::~WindowSetNameDifferenzliste() {
    if (openDialog() == this) openDialog() = nullptr;
}

// ---- Controls --------------------------------------------------------------------------

QLineEdit* WindowSetNameDifferenzliste::TextFieldSetNameRest() const {
    // control() gives nullptr for an unknown name, and qobject_cast gives nullptr for another
    // type; the handlers use the result unchecked.
    return qobject_cast<QLineEdit*>(control(QStringLiteral("TextFieldSetNameRest")));
}
QLineEdit* WindowSetNameDifferenzliste::TextFieldSetNameFehlt() const {
    return qobject_cast<QLineEdit*>(control(QStringLiteral("TextFieldSetNameFehlt")));
}
QCheckBox* WindowSetNameDifferenzliste::CheckBoxSetNameRest() const {
    return qobject_cast<QCheckBox*>(control(QStringLiteral("CheckBoxSetNameRest")));
}
QCheckBox* WindowSetNameDifferenzliste::CheckBoxSetNameFehlt() const {
    return qobject_cast<QCheckBox*>(control(QStringLiteral("CheckBoxSetNameFehlt")));
}
QComboBox* WindowSetNameDifferenzliste::PopupMenuSetNameRest() const {
    return qobject_cast<QComboBox*>(control(QStringLiteral("PopupMenuSetNameRest")));
}
QComboBox* WindowSetNameDifferenzliste::PopupMenuSetNameFehlt() const {
    return qobject_cast<QComboBox*>(control(QStringLiteral("PopupMenuSetNameFehlt")));
}
QPushButton* WindowSetNameDifferenzliste::PushButtonOK() const {
    return qobject_cast<QPushButton*>(control(QStringLiteral("PushButtonOK")));
}
QPushButton* WindowSetNameDifferenzliste::PushButtonAbbrechen() const {
    return qobject_cast<QPushButton*>(control(QStringLiteral("PushButtonAbbrechen")));
}

// ---- Handlers ---------------------------------------------------------------------------

void WindowSetNameDifferenzliste::TextFieldSetNameRest_Open() {
    // The field starts with the name held in the globals. OK stores its names there, so an
    // accepted name is offered again next time unless it was changed meanwhile.
    platform::setFieldText(*TextFieldSetNameRest(), shell::globals().SetNameRest);
}

void WindowSetNameDifferenzliste::TextFieldSetNameFehlt_Open() {
    platform::setFieldText(*TextFieldSetNameFehlt(), shell::globals().SetNameFehlt);
}

void WindowSetNameDifferenzliste::CheckBoxSetNameRest_Action() {
    // Written at the click rather than on OK, so “Abbrechen” does not take it back.
    shell::globals().ExportRest = CheckBoxSetNameRest()->isChecked();
}

void WindowSetNameDifferenzliste::CheckBoxSetNameFehlt_Action() {
    shell::globals().ExportFehlt = CheckBoxSetNameFehlt()->isChecked();
}

void WindowSetNameDifferenzliste::PushButtonAbbrechen_Action() {
    // Set before finish(), since closing emits the dialog's signals and their receivers may read
    // the flag.
    shell::globals().SetNameAbgebrochen = true;
    finish(QDialog::Rejected);
}

void WindowSetNameDifferenzliste::PushButtonOK_Action() {
    const QString rest = withoutLineBreaks(TextFieldSetNameRest()->text());
    const QString fehlt = withoutLineBreaks(TextFieldSetNameFehlt()->text());
    const auto refuse = [this](const QString& message, QWidget* focus) {
        platform::messageBox(this, message);
        focus->setFocus();
    };
    // The names are checked whether or not their box is ticked, and the first refusal ends the
    // handler: with two bad names only the one for Rest is reported, and its field gets the focus.
    for (const auto& [name, field] : {std::pair{rest, TextFieldSetNameRest()}, std::pair{fehlt, TextFieldSetNameFehlt()}}) {
        if (const QString refusal = setNameRefusal(name); !refusal.isEmpty()) return refuse(refusal, field);
    }
    const std::optional<std::int64_t> restSign = signOf(PopupMenuSetNameRest()->currentText());
    if (!restSign) return refuse(signRefusal(), PopupMenuSetNameRest());
    const std::optional<std::int64_t> fehltSign = signOf(PopupMenuSetNameFehlt()->currentText());
    if (!fehltSign) return refuse(signRefusal(), PopupMenuSetNameFehlt());

    // From here on nothing can be refused, so the globals get either all names and signs or none.
    // “Plus” and “Minus” in the two boxes give RestPlus 1 and FehltPlus -1.
    shell::Globals& g = shell::globals();
    g.SetNameRest = rest;
    g.SetNameFehlt = fehlt;
    g.RestPlus = *restSign;
    g.FehltPlus = *fehltSign;
    g.SetNameAbgebrochen = false;
    finish(QDialog::Accepted);
}

void WindowSetNameDifferenzliste::reject() { PushButtonAbbrechen_Action(); }

void WindowSetNameDifferenzliste::finish(int result) {
    // Only the first result counts; the flag is set before done(), whose signals may lead back
    // here.
    if (finished_) return;
    finished_ = true;
    // The next export builds a new dialog.
    if (openDialog() == this) openDialog() = nullptr;
    QDialog::done(result);
}

// ---- Window events --------------------------------------------------------------------

void WindowSetNameDifferenzliste::Event_Open() {
    // The ticks and their globals are set together, as no click handler runs here.
    CheckBoxSetNameRest()->setChecked(true);
    CheckBoxSetNameFehlt()->setChecked(true);
    shell::Globals& g = shell::globals();
    g.ExportRest = true;
    g.ExportFehlt = true;
    g.RestPlus = 1;
    g.FehltPlus = 1;
    SchriftenAnpassen();
}

void WindowSetNameDifferenzliste::SchriftenAnpassen() { shell::adjustFonts(controls_, shell::globals()); }

// ---- Qt events ----------------------------------------------------------------------------

void WindowSetNameDifferenzliste::keyPressEvent(QKeyEvent* event) {
    // Neither Escape nor Return presses a button or closes the dialog.
    switch (event->key()) {
    // QDialog itself would reject on Escape and press the default button on Return. Accepting the
    // event also keeps it from going on to the parent widget.
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter: event->accept(); return;
    default: QDialog::keyPressEvent(event);
    }
}

void WindowSetNameDifferenzliste::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (const QImage* backdrop = shell::pictures::Backdrop_Black2White()) painter.drawImage(QPoint(0, 0), *backdrop);
}

}  // namespace orderexport
