// The set name dialog of the difference list's export
// ("WindowSetNameDifferenzliste"): for each of the two sets, the parts left
// over ("Rest") and the parts missing ("Fehlt"), whether it is exported,
// with which sign its counts are written and under which set name. It hands
// its answers back through the module values SetNameRest, SetNameFehlt,
// SetNameAbgebrochen, ExportRest, ExportFehlt, RestPlus and FehltPlus.
//
// One dialog at a time, built for every export and destroyed when it
// closes. It is left through its buttons only: no button is the default,
// so Return and Escape press nothing, and a close by the window manager
// counts as "Abbrechen".
#pragma once

#include <QDialog>
#include <QHash>
#include <QList>
#include <QString>
#include <cstdint>
#include <optional>
#include <span>

#include "platform/controlrow.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace orderexport {

// The sign of a set from the text of its sign box: +1 for "Plus", -1 for
// "Minus", letter case and blanks at either end aside; nothing for any other
// text.
std::optional<std::int64_t> signOf(const QString& signBoxText);

// " Fehler " / " Das Vorzeichen muss „Plus“ oder „Minus“ sein. "
QString signRefusal();

// The dialog's 8 controls in creation order.
std::span<const platform::ControlRow> differenceSetNameControlTable();

class WindowSetNameDifferenzliste : public QDialog {
    Q_OBJECT
public:
    // The open dialog; otherwise a new one within `parent`, built and opened
    // (the name fields take SetNameRest and SetNameFehlt, Event_Open runs).
    static WindowSetNameDifferenzliste* instance(QWidget* parent);
    // The open dialog, or nullptr.
    static WindowSetNameDifferenzliste* existing();

    ~WindowSetNameDifferenzliste() override;

    // ---- Controls, by their names --------------------------------------------
    QWidget* control(const QString& name) const { return byName_.value(name); }
    QLineEdit* TextFieldSetNameRest() const;
    QLineEdit* TextFieldSetNameFehlt() const;
    QCheckBox* CheckBoxSetNameRest() const;
    QCheckBox* CheckBoxSetNameFehlt() const;
    QComboBox* PopupMenuSetNameRest() const;
    QComboBox* PopupMenuSetNameFehlt() const;
    QPushButton* PushButtonOK() const;
    QPushButton* PushButtonAbbrechen() const;
    const QList<QWidget*>& controls() const { return controls_; }

    // ---- Handlers ---------------------------------------------------------------
    void TextFieldSetNameRest_Open();
    void TextFieldSetNameFehlt_Open();
    // The boxes set ExportRest and ExportFehlt at once.
    void CheckBoxSetNameRest_Action();
    void CheckBoxSetNameFehlt_Action();
    void PushButtonAbbrechen_Action();
    // Takes the names without line breaks and the signs; refuses a name with
    // ";" or a sign other than "Plus" or "Minus" (the dialog stays open with
    // the typed text and nothing is handed back).
    void PushButtonOK_Action();

    // Both boxes ticked, both sets exported with the sign +1, the fonts of
    // the settings.
    void Event_Open();
    void SchriftenAnpassen();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

public Q_SLOTS:
    // Escape never gets here; a close by the window manager does: "Abbrechen".
    void reject() override;

private:
    explicit WindowSetNameDifferenzliste(QWidget* parent);

    void finish(int result);

    QList<QWidget*> controls_;
    QHash<QString, QWidget*> byName_;
    bool finished_ = false;
};

}  // namespace orderexport
