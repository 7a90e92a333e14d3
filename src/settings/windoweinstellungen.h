// The settings window "WindowEinstellungen" ("Einstellungen"): the paths of
// the counter files, databases and documents folder, the company data, the
// letterhead and signature of the printouts and the fonts of the control
// kinds, with "OK", "initialisieren" and "ini Laden". At most one is open.
//
// Its controls come from the layout table (settingscontrols.h), on the window
// or on a page of TabPanel1; its state that is not a control lives in the
// public members below, under the names the rest of the window uses. Paths
// and fonts change the module-wide settings at once; the company data and the
// VAT percent change at OK, which also writes the settings file and the
// company data. Closing, in any way, applies the fonts to the "Ist" window.
#pragma once

#include <QHash>
#include <QImage>
#include <QList>
#include <QMainWindow>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

#include "core/textselection.h"

#include "db/database.h"
#include "platform/eventbinding.h"
#include "settings/namecompletion.h"
#include "settings/pathchoosers.h"
#include "settings/settingspictures.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace platform {
class TabPanel;
}

namespace settings {

struct FontRow;

class WindowEinstellungen : public QMainWindow {
    Q_OBJECT
public:
    // The open settings window, or a new one (not shown: the caller shows it,
    // plainly or modally).
    static WindowEinstellungen* Instanz();
    // The open settings window, or nullptr.
    static WindowEinstellungen* existing();

    ~WindowEinstellungen() override;

    // ---- Controls, by their names ------------------------------------------
    QWidget* control(const QString& name) const { return byName_.value(name); }
    QLineEdit* textField(const QString& name) const;
    QComboBox* comboBox(const QString& name) const;
    QCheckBox* checkBox(const QString& name) const;
    platform::TabPanel* tabPanel() const;
    // All controls in creation order.
    const QList<QWidget*>& controls() const { return controls_; }
    // The picture a canvas shows (null when none).
    QImage backdrop(const QString& canvasName) const { return backdrops_.value(canvasName); }

    // ---- Properties ---------------------------------------------------------
    std::int64_t TempIndexFontSizeLabel = 0;
    std::int64_t TempIndexFontSizeTextfield = 0;
    std::int64_t TempIndexFontSizeCombobox = 0;
    std::int64_t TempIndexFontSizePushButton = 0;
    std::int64_t TempIndexFontNameTextField = 0;
    std::int64_t TempIndexFontNameLabel = 0;
    std::int64_t TempIndexFontNameCombobox = 0;
    std::int64_t TempIndexFontNamePushButton = 0;
    // The completion state the four font name boxes share: TempSearch,
    // TempLastSelectionLength, TempNeu and TempGFSchlüssel.
    NameCompletion completion;
    // The font name boxes' connection to the customer database: every
    // filling of a box opens it anew.
    db::Database DB;
    std::int64_t TempFontCount = 0;  // nothing sets it

    // ---- Control handlers ---------------------------------------------------
    void PushButton1_Action();  // OK
    void TabPanel1_Change();    // also its Open handler
    void PathField_Open(const PathChooser& path);
    void PathChooser_Action(const PathChooser& path);
    void PictureChooser_Action(PictureKind kind);
    void TextFieldIBAN_GotFocus();
    bool TextFieldIBAN_KeyDown(const QString& key);
    void TextFieldIBAN_KeyUp(const QString& key);
    void TextFieldMwStProzent1_LostFocus();
    void PhoneField_GotFocus(const QString& field);
    void PhoneField_LostFocus(const QString& field);
    bool PhoneField_KeyDown(const QString& field, const QString& key);
    void PhoneField_KeyUp(const QString& field, const QString& key);
    void PushButton2_Action();         // "initialisieren"
    void PushButtonIniLaden_Action();  // "ini Laden"

    // The four font rows: one set of handlers taking the row.
    void FontName_Open(const FontRow& row);
    void FontName_TextChanged(const FontRow& row);
    void FontName_Change(const FontRow& row);
    void FontName_GotFocus(const FontRow& row);
    void FontName_LostFocus(const FontRow& row);
    void FontName_KeyUp(const FontRow& row, const QString& key);
    void FontSize_Open(const FontRow& row);
    void FontSize_TextChanged(const FontRow& row);
    bool FontSize_KeyDown(const FontRow& row, const QString& key);
    void FontSize_KeyUp(const FontRow& row, const QString& key);
    void FontColour_Open(const FontRow& row);
    bool FontColour_MouseDown(const FontRow& row);
    void Bold_Open(const FontRow& row);
    void Bold_Action(const FontRow& row);
    void ComboBoxPreview_Open();

    // ---- Window events and menu ---------------------------------------------
    void Event_Open();
    void Event_Close();
    bool _DateiSchliessen_Action();

    // The module-wide font settings applied to the window's controls. Every
    // combo box loses its selection, but for `typedInto`, whose caret stays
    // where the typing put it.
    void SchriftenAnpassen(QComboBox* typedInto = nullptr);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    WindowEinstellungen();

    using Event = platform::Event;
    using Handler = platform::Handler;

    void applyFrame();
    void buildControls();
    void bindEvents();
    void bind(const QString& controlName, Event event, Handler handler);
    void setToolTipOnEnter(const QString& controlName, const QString& text);
    // Runs a field rule on the field's text and selection.
    void applyFieldRule(const QString& name, const std::function<void(core::TextSelection&)>& rule);
    bool shiftAndControlHeld() const;

    // Fills the name box's rows from table "Fonts" over a new connection.
    void fillNameBox(QComboBox* box);
    // Selects the row of that name (letter case aside), shows the name wholly
    // selected and resets the search; false when no row has it.
    bool selectName(QComboBox* box, const QString& name);
    // Writes the value into the box; the box's own text and change handlers
    // follow what changed.
    void applyNameBox(const FontRow& row, const NameBox& before, const NameBox& after);
    std::int64_t& sizeRowOf(const FontRow& row);
    std::int64_t& nameRowOf(const FontRow& row);

    void showOpeningPreview(PictureKind kind);
    void showPreview(PictureKind kind, const QImage& preview);
    void showCompanyData();
    // Shows the font settings in the name, size and bold boxes and swatches;
    // `selectRows`: a name box selects its name's row, or none.
    void showFontSettings(bool selectRows);
    void showPaths();
    // The VAT field's number, or std::nullopt after telling that it is none
    // and putting the field back to the value it had.
    std::optional<QString> checkedVat();

    QList<QWidget*> controls_;
    QHash<QString, QWidget*> byName_;
    QHash<QString, QImage> backdrops_;
    platform::EventBinding* events_;
    bool closing_ = false;
};

}  // namespace settings
