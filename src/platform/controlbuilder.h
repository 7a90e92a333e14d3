// Builds a window's controls from their rows (controlrow.h): one widget per
// row, with the row's object name, geometry, caption or items, alignment,
// colour, tooltip, enabled, visible and focus states, and the layout font.
#pragma once

#include <QFont>
#include <QHash>
#include <QList>
#include <QString>
#include <functional>
#include <optional>
#include <span>

#include "platform/controlrow.h"

class QWidget;

namespace platform {

class ImageButton;

// Gives an image button built from a row its pictures (they come before the
// rest of the button's settings).
using ImageButtonPictures = std::function<void(ImageButton& button, const ControlRow& row)>;

// The font a control that takes fonts is built in, in place of the layout
// font (std::nullopt: the layout font). A window that adjusts its fonts as
// soon as it is built gives the adjusted ones here, so that no control
// changes its font twice.
using ControlFont = std::function<std::optional<QFont>(const QWidget& control)>;

// One control from its row, as a child of `parent`:
//   Label        QLabel (Opaque: own background; Multiline: the text wraps;
//                arrayIndex as property "Index")
//   TextField    QLineEdit, or MaskedLineEdit when the row has an input mask;
//                the row's text colour and background
//   TextArea     QPlainTextEdit, vertical scroll bar, Tab moves the focus,
//                text aligned as the row says
//   ComboBox     editable QComboBox of the row's items, first item current
//   PushButton   QPushButton, never a default button
//   ImageButton  platform::ImageButton
//   CheckBox     QCheckBox
//   Rectangle    platform::ColourSwatch filled with the row's colour
//   Canvas       platform::Canvas (drawn by its paint handler)
//   TabPanel     platform::TabPanel with the row's pages, the first selected
//   BevelButton  platform::BevelButton, no icon yet
//   ListBox      platform::EditableList without columns
// Labels, swatches and canvases take no focus; a tab stop takes the focus by Tab and
// click, other controls by click only. The controls of a font group get the
// layout font ("Frutiger LT 45 Light" at the default size) or `font`'s.
QWidget* createControl(const ControlRow& row, QWidget* parent, const ImageButtonPictures& pictures = {},
                       const ControlFont& font = {});

// The controls of a window built in creation order.
struct BuiltControls {
    QList<QWidget*> inOrder;
    QHash<QString, QWidget*> byName;
};
BuiltControls buildControls(std::span<const ControlRow> rows, QWidget* parent,
                            const ImageButtonPictures& pictures = {}, const ControlFont& font = {});

// Chains the tab stops in ascending tab index (labels take no focus); a tab
// stop with index -1 comes last.
void setUpTabOrder(std::span<const ControlRow> rows, const QHash<QString, QWidget*>& byName);

}  // namespace platform
