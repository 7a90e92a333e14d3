// A one-line field with an input mask that applies keys the way the program's
// masked fields do (see applyMaskedKey below): the text is never reshaped behind
// the program's back, so the field handlers see exactly what was typed.
#pragma once

#include <QLineEdit>

#include "core/textselection.h"

namespace platform {

using core::TextSelection;
namespace key = core::key;

// How a masked field itself applies a key. Mask places: "#" a digit, "&" any
// character, ">" no place but capitals for the letters typed into the places
// after it; any other character is fixed. A typed character replaces the
// selection (at a "&" place any character, elsewhere only digits and the
// mask's fixed characters are taken; typing at the end fills in the mask's
// fixed characters before a character that the next place takes; the text
// never grows past maxLength); Backspace and Delete remove the selection or
// one character; Left and Up collapse the selection onto its left edge or
// move the caret one back, Right and Down likewise forward. Returns false
// for keys it does not handle.
bool applyMaskedKey(TextSelection& field, const QString& key, const QString& mask, int maxLength);

class MaskedLineEdit : public QLineEdit {
public:
    explicit MaskedLineEdit(QWidget* parent = nullptr) : QLineEdit(parent) {}

    void setMask(const QString& mask) { mask_ = mask; }
    QString mask() const { return mask_; }

    TextSelection state() const;
    void setState(const TextSelection& state);

    // The key of the event as the field handlers see it ("" for none).
    static QString keyText(const QKeyEvent* event);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString mask_;
};

}  // namespace platform
