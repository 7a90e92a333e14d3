/*
 * Turns the font settings into fonts and colours on widgets. A control's class gives its FontKind,
 * the kind and the settings give a FontPlan, and apply() carries the plan out. adjustFonts does
 * this for a whole list and then lays the fixed colours over it, while adjustedFont computes the
 * same font without touching the control.
 */
#include "shell/fontadjust.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>

#include "platform/fonts.h"
#include "shell/globals.h"

namespace shell {

std::optional<FontPlan> fontPlanFor(FontKind kind, const shell::Globals& s) {
    switch (kind) {
    case FontKind::TextField:
    case FontKind::TextArea:
        return FontPlan{s.SchriftartTextField, s.SchriftgrösseTextField, s.FettTextField, s.SchriftfarbeTextField, false};
    case FontKind::Label:
        return FontPlan{s.SchriftartLabel, s.SchriftgrösseLabel, s.FettLabel, s.SchriftfarbeLabel, false};
    case FontKind::CheckBox:
        // Boldness is left open here, so planFont keeps what the control has.
        return FontPlan{s.SchriftartLabel, s.SchriftgrösseLabel, std::nullopt, std::nullopt, false};
    case FontKind::PushButton:
        return FontPlan{s.SchriftartPushButton, s.SchriftgrössePushButton, s.FettPushButton, std::nullopt, false};
    case FontKind::TabPanel:
        return FontPlan{s.SchriftartTextField, s.SchriftgrösseTextField, s.FettTextField, std::nullopt, false};
    case FontKind::ListBox:
        return FontPlan{platform::kDefaultFontName, 12, std::nullopt, std::nullopt, false};
    case FontKind::ComboBox:
        return FontPlan{s.SchriftartComboBox, s.SchriftgrösseComboBox, s.FettComboBox, std::nullopt, true};
    case FontKind::Other:
        break;
    }
    return std::nullopt;
}

// None of the Qt classes tested here derives from another, so the order of the tests does not
// decide the result. A subclass counts as its base: a QTableWidget is a ListBox, being a
// QAbstractItemView.
FontKind fontKindOf(const QWidget& control) {
    if (qobject_cast<const QComboBox*>(&control)) return FontKind::ComboBox;
    if (qobject_cast<const QLineEdit*>(&control)) return FontKind::TextField;
    if (qobject_cast<const QPlainTextEdit*>(&control) || qobject_cast<const QTextEdit*>(&control))
        return FontKind::TextArea;
    if (qobject_cast<const QCheckBox*>(&control)) return FontKind::CheckBox;
    if (qobject_cast<const QPushButton*>(&control)) return FontKind::PushButton;
    if (qobject_cast<const QTabWidget*>(&control)) return FontKind::TabPanel;
    if (qobject_cast<const QAbstractItemView*>(&control)) return FontKind::ListBox;
    if (qobject_cast<const QLabel*>(&control)) return FontKind::Label;
    return FontKind::Other;
}

namespace {

// The palette role that carries a control's text colour.
QPalette::ColorRole textRole(FontKind kind) {
    return kind == FontKind::Label ? QPalette::WindowText : QPalette::Text;
}

void setTextColour(QWidget& control, FontKind kind, const QColor& colour) {
    QPalette palette = control.palette();
    // Only the active and inactive groups are set; the disabled group is left alone, so a disabled
    // control does not take on this colour.
    palette.setColor(QPalette::Active, textRole(kind), colour);
    palette.setColor(QPalette::Inactive, textRole(kind), colour);
    control.setPalette(palette);
}

QFont planFont(const QWidget& control, const FontPlan& plan) {
    // An unset boldness falls back to the control's current one, which is why a second run gives
    // the same font.
    return platform::makeFont(plan.family, int(plan.pointSize), plan.bold.value_or(control.font().bold()));
}

void apply(QWidget& control, FontKind kind, const FontPlan& plan) {
    if (plan.textColour) setTextColour(control, kind, *plan.textColour);
    control.setFont(planFont(control, plan));
    if (plan.clearSelection) {
        // The cast relies on clearSelection being set only in the ComboBox plan, a kind that
        // fontKindOf gives to real QComboBox objects. lineEdit() is null for a box that is not
        // editable, which has no selection to clear.
        if (auto* edit = static_cast<QComboBox&>(control).lineEdit()) {
            edit->deselect();
            edit->setCursorPosition(0);
        }
    }
    control.update();
}

}  // namespace

std::optional<QFont> adjustedFont(const QWidget& control, const shell::Globals& settings) {
    const auto plan = fontPlanFor(fontKindOf(control), settings);
    if (!plan) return std::nullopt;
    return planFont(control, *plan);
}

// The pointers are dereferenced unchecked, so the list must not contain null.
void adjustFonts(const QList<QWidget*>& controls, const shell::Globals& settings, const FixedColours& fixed) {
    for (QWidget* control : controls) {
        const FontKind kind = fontKindOf(*control);
        if (const auto plan = fontPlanFor(kind, settings)) apply(*control, kind, *plan);
    }
    // Calling an empty std::function would throw. The second pass comes last so that fixed colours
    // win over the settings' colour, and it also reaches controls of kind Other, which have no
    // plan.
    if (!fixed) return;
    for (QWidget* control : controls) {
        if (const auto colour = fixed(control->objectName())) setTextColour(*control, fontKindOf(*control), *colour);
    }
}

}  // namespace shell
