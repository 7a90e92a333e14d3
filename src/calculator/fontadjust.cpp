/*
 * Gives the controls of a window the fonts and text colours from the settings. adjustFonts gathers
 * the child widgets, leaves out those that are inner parts of another control, and derives a
 * ControlKind from each widget's class; fontPlanFor turns the kind into a FontPlan, which apply
 * puts on the widget. A second pass then sets the colours that depend on the object name, so they
 * win over those of the settings.
 */
#include "calculator/fontadjust.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>

#include "app/globals.h"
#include "platform/fonts.h"

namespace calc {

// An empty optional inside a plan makes apply leave that property as the control has it; no plan
// at all, as for Other, leaves the whole control untouched.
std::optional<FontPlan> fontPlanFor(ControlKind kind, const app::Globals& s) {
    switch (kind) {
    case ControlKind::TextField:
    case ControlKind::TextArea:
        return FontPlan{s.SchriftartTextField, s.SchriftgrösseTextField, s.FettTextField, s.SchriftfarbeTextField, false};
    case ControlKind::Label:
        return FontPlan{s.SchriftartLabel, s.SchriftgrösseLabel, s.FettLabel, s.SchriftfarbeLabel, false};
    // Check boxes share family and size with the labels but keep their own weight and colour.
    case ControlKind::CheckBox:
        return FontPlan{s.SchriftartLabel, s.SchriftgrösseLabel, std::nullopt, std::nullopt, false};
    case ControlKind::PushButton:
        return FontPlan{s.SchriftartPushButton, s.SchriftgrössePushButton, s.FettPushButton, std::nullopt, false};
    case ControlKind::TabPanel:
        return FontPlan{s.SchriftartTextField, s.SchriftgrösseTextField, s.FettTextField, std::nullopt, false};
    case ControlKind::ListBox:
        return FontPlan{platform::kDefaultFontName, 12, std::nullopt, std::nullopt, false};
    // Only combo boxes ask for clearSelection; apply relies on this when it casts the control to
    // QComboBox.
    case ControlKind::ComboBox:
        return FontPlan{s.SchriftartComboBox, s.SchriftgrösseComboBox, s.FettComboBox, std::nullopt, true};
    case ControlKind::Other:
        break;
    }
    return std::nullopt;
}

std::optional<QColor> fixedTextColour(const QString& objectName) {
    if (objectName == QLatin1String("LabelPreisTotal")) return QColor(60, 60, 255);
    if (objectName == QLatin1String("LabelProzentAnzeige") || objectName == QLatin1String("TextFieldProzentEingabe"))
        return QColor(0, 128, 0);
    return std::nullopt;
}

ControlKind controlKindOf(const QWidget& control) {
    if (qobject_cast<const QComboBox*>(&control)) return ControlKind::ComboBox;
    if (qobject_cast<const QLineEdit*>(&control)) return ControlKind::TextField;
    if (qobject_cast<const QPlainTextEdit*>(&control) || qobject_cast<const QTextEdit*>(&control))
        return ControlKind::TextArea;
    if (qobject_cast<const QCheckBox*>(&control)) return ControlKind::CheckBox;
    if (qobject_cast<const QPushButton*>(&control)) return ControlKind::PushButton;
    if (qobject_cast<const QTabWidget*>(&control)) return ControlKind::TabPanel;
    if (qobject_cast<const QAbstractItemView*>(&control)) return ControlKind::ListBox;
    if (qobject_cast<const QLabel*>(&control)) return ControlKind::Label;
    return ControlKind::Other;
}

namespace {

// A combo box's line edit and popup list, a text area's viewport and the like
// are parts of their control, not controls of the window.
bool isPartOfAnotherControl(const QWidget& widget, const QWidget& window) {
    // Walks up the parents and stops at the window. A label on a tab page still counts as a
    // control, since QTabWidget is not among the classes tested, while the line edit in a combo
    // box is caught by its parent.
    for (const QWidget* p = widget.parentWidget(); p && p != &window; p = p->parentWidget()) {
        if (qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractScrollArea*>(p) ||
            qobject_cast<const QAbstractButton*>(p) || qobject_cast<const QLineEdit*>(p))
            return true;
    }
    return false;
}

// The palette role that carries a control's text colour.
QPalette::ColorRole textRole(ControlKind kind) {
    return kind == ControlKind::Label ? QPalette::WindowText : QPalette::Text;
}

void setTextColour(QWidget& control, ControlKind kind, const QColor& colour) {
    QPalette palette = control.palette();
    // The Disabled group is not written, so a disabled control keeps the text colour it had for
    // that state.
    palette.setColor(QPalette::Active, textRole(kind), colour);
    palette.setColor(QPalette::Inactive, textRole(kind), colour);
    control.setPalette(palette);
}

void apply(QWidget& control, ControlKind kind, const FontPlan& plan) {
    if (plan.textColour) setTextColour(control, kind, *plan.textColour);
    QFont font = control.font();
    font.setFamily(plan.family);
    // QFont accepts only sizes above 0, so any other value keeps the present size.
    if (plan.pointSize > 0) font.setPointSize(int(plan.pointSize));
    if (plan.bold) font.setBold(*plan.bold);
    control.setFont(font);
    if (plan.clearSelection) {
        // lineEdit() is null for a combo box that is not editable; there is no selection to clear
        // then.
        if (auto* edit = static_cast<QComboBox&>(control).lineEdit()) {
            edit->deselect();
            edit->setCursorPosition(0);
        }
    }
    control.update();
}

}  // namespace

void adjustFonts(QWidget& window, const app::Globals& settings) {
    QList<QWidget*> controls;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (!isPartOfAnotherControl(*w, window)) controls << w;
    }
    for (QWidget* control : controls) {
        const ControlKind kind = controlKindOf(*control);
        if (const auto plan = fontPlanFor(kind, settings)) apply(*control, kind, *plan);
    }
    // Must follow the first loop: a label named LabelPreisTotal gets SchriftfarbeLabel from its
    // plan there and QColor(60, 60, 255) here. In the other order the setting would overwrite the
    // fixed colour.
    for (QWidget* control : controls) {
        if (const auto colour = fixedTextColour(control->objectName())) setTextColour(*control, controlKindOf(*control), *colour);
    }
}

}  // namespace calc
