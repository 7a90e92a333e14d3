// A one-line field with an input mask that applies keys the way the program's
// masked fields do (see applyMaskedKey): the text is never reshaped behind
// the program's back, so the field handlers see exactly what was typed.
#pragma once

#include <QLineEdit>

#include "calculator/fieldrules.h"

namespace calc {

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

}  // namespace calc
