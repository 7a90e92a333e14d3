/*
 * Builds a window's controls from table rows. createControl() makes the widget for a row's kind,
 * then applies what the kinds have in common: name, geometry, font, tool tip, state and focus.
 * buildControls() does this for a whole table and also files the widgets by name; setUpTabOrder()
 * finds them by those names, so it runs after the controls exist. The parent passed in owns the
 * widgets.
 */
#include "platform/controlbuilder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTextOption>
#include <QPushButton>
#include <algorithm>
#include <climits>
#include <vector>

#include "platform/bevelbutton.h"
#include "platform/canvas.h"
#include "platform/colourswatch.h"
#include "platform/controltext.h"
#include "platform/editablelist.h"
#include "platform/fonts.h"
#include "platform/imagebutton.h"
#include "platform/maskedlineedit.h"
#include "platform/tabpanel.h"

namespace platform {

namespace {

// Default counts as left. Text is centred vertically throughout; the text area keeps only the
// horizontal part.
Qt::Alignment alignmentOf(TextAlign align) {
    switch (align) {
    case TextAlign::Center: return Qt::AlignHCenter | Qt::AlignVCenter;
    case TextAlign::Right: return Qt::AlignRight | Qt::AlignVCenter;
    case TextAlign::Default:
    case TextAlign::Left: break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

// Changes a copy of the palette and sets it back, as palette() gives read-only access. The colour
// applies to the disabled state as well.
void setTextColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

}  // namespace

QWidget* createControl(const ControlRow& row, QWidget* parent, const ImageButtonPictures& pictures,
                       const ControlFont& font) {
    using namespace control_flag;
    QWidget* widget = nullptr;
    // Each kind needs a case that sets widget, because the common part below uses it without a
    // test.
    switch (row.kind) {
    case ControlKind::Label: {
        auto* label = new QLabel(row.caption(), parent);
        label->setAlignment(alignmentOf(row.align));
        label->setAutoFillBackground(row.has(Opaque));
        // The number is read as 0xRRGGBB, so 0xFF0000 is red; QColor ignores the alpha part of a
        // QRgb.
        setTextColour(label, QPalette::WindowText, QColor(QRgb(row.colour)));
        label->setWordWrap(row.has(Multiline));
        label->setFocusPolicy(Qt::NoFocus);
        // Only members of a control array get the property; for other labels it stays unset.
        if (row.arrayIndex >= 0) label->setProperty("Index", row.arrayIndex);
        widget = label;
        break;
    }
    case ControlKind::TextField: {
        QLineEdit* edit = nullptr;
        if (*row.inputMask) {
            auto* masked = new MaskedLineEdit(parent);
            masked->setMask(QString::fromUtf8(row.inputMask));
            edit = masked;
        } else {
            edit = new QLineEdit(parent);
        }
        // Mask and length limit are set before the caption, so the text goes in under both.
        if (row.maxLength > 0) edit->setMaxLength(row.maxLength);
        setFieldText(*edit, row.caption());
        edit->setAlignment(alignmentOf(row.align));
        edit->setReadOnly(row.has(ReadOnly));
        // For a text field 0 means "keep the palette's colour", whereas a label with 0 becomes
        // black.
        if (row.colour != 0) setTextColour(edit, QPalette::Text, QColor(QRgb(row.colour)));
        if (row.background != kDefaultBackground) setTextColour(edit, QPalette::Base, QColor(QRgb(row.background)));
        widget = edit;
        break;
    }
    case ControlKind::TextArea: {
        auto* area = new QPlainTextEdit(parent);
        area->setPlainText(row.caption());
        area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        area->setTabChangesFocus(true);
        area->setReadOnly(row.has(ReadOnly));
        QTextOption option = area->document()->defaultTextOption();
        option.setAlignment(alignmentOf(row.align) & Qt::AlignHorizontal_Mask);
        area->document()->setDefaultTextOption(option);
        widget = area;
        break;
    }
    case ControlKind::ComboBox: {
        auto* combo = new QComboBox(parent);
        // Has to precede setCompleter(): a combo box takes a completer only once it has a line
        // edit, and becoming editable also gives it a default one.
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->addItems(row.items());
        combo->setCurrentIndex(0);
        if (!row.has(AutoComplete)) combo->setCompleter(nullptr);
        widget = combo;
        break;
    }
    case ControlKind::PushButton: {
        auto* button = new QPushButton(row.caption(), parent);
        // Otherwise Enter in a dialog could press this button.
        button->setAutoDefault(false);
        widget = button;
        break;
    }
    case ControlKind::ImageButton: {
        auto* button = new ImageButton(parent);
        // Runs before the object name and geometry are set, so the callback must take these from
        // the row.
        if (pictures) pictures(*button, row);
        widget = button;
        break;
    }
    case ControlKind::CheckBox: widget = new QCheckBox(row.caption(), parent); break;
    case ControlKind::Rectangle: {
        auto* swatch = new ColourSwatch(parent);
        swatch->setFillColour(QColor(QRgb(row.colour)));
        widget = swatch;
        break;
    }
    case ControlKind::Canvas: widget = new Canvas(parent); break;
    case ControlKind::TabPanel: widget = new TabPanel(row.items(), parent); break;
    case ControlKind::BevelButton: widget = new BevelButton(parent); break;
    case ControlKind::ListBox: widget = new EditableList(parent); break;
    }

    widget->setObjectName(row.objectName());
    widget->setGeometry(row.left, row.top, row.width, row.height);
    if (fontGroup(row.kind) != FontGroup::None) {
        // The callback sees the widget with its name and geometry already set. Without a callback,
        // or when it returns nothing, the default font is used; kinds with no font group keep the
        // font inherited from the parent.
        const std::optional<QFont> own = font ? font(*widget) : std::nullopt;
        widget->setFont(own ? *own : makeFont(kDefaultFontName, 0, false));
    }
    if (*row.toolTip) widget->setToolTip(QString::fromUtf8(row.toolTip));
    widget->setEnabled(!row.has(Disabled));
    // Also called for visible controls, since a child added to a window already on screen stays
    // hidden until it is shown.
    widget->setHidden(row.has(Hidden));
    if (row.kind != ControlKind::Label) {
        const bool clickable = row.kind != ControlKind::Rectangle && row.kind != ControlKind::Canvas;
        // A tab stop takes the focus by Tab and click, other controls by click only, and
        // rectangles and canvases without the flag not at all.
        widget->setFocusPolicy(row.has(TabStop) ? Qt::StrongFocus : clickable ? Qt::ClickFocus : Qt::NoFocus);
    }
    return widget;
}

// The list inOrder runs parallel to rows: its entry i is the control of row i.
BuiltControls buildControls(std::span<const ControlRow> rows, QWidget* parent, const ImageButtonPictures& pictures,
                            const ControlFont& font) {
    BuiltControls built;
    for (const ControlRow& row : rows) {
        QWidget* widget = createControl(row, parent, pictures, font);
        built.inOrder.append(widget);
        built.byName.insert(row.objectName(), widget);
    }
    return built;
}

// Labels are left out even with the TabStop flag, as they never take the focus.
void setUpTabOrder(std::span<const ControlRow> rows, const QHash<QString, QWidget*>& byName) {
    std::vector<const ControlRow*> stops;
    for (const ControlRow& row : rows) {
        if (row.has(control_flag::TabStop) && row.kind != ControlKind::Label) stops.push_back(&row);
    }
    // Negative indexes sort last, and the stable sort keeps equal ones in row order: rows with 3,
    // -1, 1, -1 are visited as third, first, second, fourth.
    std::stable_sort(stops.begin(), stops.end(), [](const ControlRow* a, const ControlRow* b) {
        const int ta = a->tabIndex < 0 ? INT_MAX : a->tabIndex;
        const int tb = b->tabIndex < 0 ? INT_MAX : b->tabIndex;
        return ta < tb;
    });
    for (std::size_t i = 1; i < stops.size(); ++i) {
        QWidget* from = byName.value(stops[i - 1]->objectName());
        QWidget* to = byName.value(stops[i]->objectName());
        // Links neighbours pair by pair from the front, which Qt needs to form one chain. If a
        // name is not found, both links to that control are left out.
        if (from && to) QWidget::setTabOrder(from, to);
    }
}

}  // namespace platform
