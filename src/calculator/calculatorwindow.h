// The calculator window: one cabinet, in one of four roles ("Ist", "Soll",
// "Ist2", "Soll2"). Its 285 controls come from the layout table
// (controltable.h); its state that is not a control lives in the public
// members below, under the names the rest of the program uses.
//
// Every handler runs on the user-interface thread and is also callable from
// code. Handlers of a family of controls (grid cells, selectors, accessory
// count fields) take the member of the family as argument.
#pragma once

#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <span>

#include "cabinet/cabinet.h"
#include "cabinet/role.h"
#include "db/database.h"
#include "platform/eventbinding.h"
#include "shell/menubars.h"
#include "shell/pictures.h"

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace platform {
class ColourSwatch;
struct ControlRow;
}

namespace calc {


class CalculatorWindow;
struct ConfigurationState;

// What the four roles' windows differ in: background colour, backdrop
// picture and menu bar. The accessory windows of a role show its backdrop.
struct WindowFrame {
    QRgb background;
    shell::pictures::Id backdrop;
    shell::MenuBarKind menuBar;
};
WindowFrame windowFrame(Role role);

// Tells about every calculator window right after it is built, so that the
// application can connect the window's requests (export, accessory windows,
// customer search) before any of them can be made.
class CalculatorWindowAnnouncer : public QObject {
    Q_OBJECT
Q_SIGNALS:
    void created(calc::CalculatorWindow* window);
};

// One of the fifteen accessory count fields: the count property it shows and
// the accessory window it opens.
struct AccessoryField {
    const char* fieldName;                   // "TextFieldAbzug750_250"
    std::int64_t CalculatorWindow::*count;   // &CalculatorWindow::AbzugBleche750_250
    const char* windowClass;                 // of the "Ist" role; the others add the role name
    const char* windowTitle;                 // "Abzug Bleche 750x250"

    QString name() const { return QString::fromUtf8(fieldName); }
    // "WindowAbzugBleche750_250", "WindowAbzugBleche750_250Soll", ...
    QString windowClassFor(Role role) const;
};

class CalculatorWindow : public QMainWindow {
    Q_OBJECT
public:
    // The open window of the role, or a new one (not shown).
    static CalculatorWindow* instance(Role role);
    // The open window of the role, or nullptr.
    static CalculatorWindow* existing(Role role);
    // The window whose class name is `className` (AktivesFenster,
    // AufrufendesFenster), created when needed; nullptr for an unknown name.
    static CalculatorWindow* instanceByClassName(const QString& className);
    // Announces each new window (created) before instance() returns it.
    static CalculatorWindowAnnouncer& announcer();

    ~CalculatorWindow() override;

    Role role() const { return role_; }
    QString className() const { return windowClassName(role_); }

    // ---- Controls, by their names ------------------------------------------
    QWidget* control(const QString& name) const;
    // The control of that name; throws when the window has none.
    QWidget* requireControl(const QString& name) const;
    QLabel* label(const QString& name) const;
    QLineEdit* textField(const QString& name) const;
    QPlainTextEdit* textArea(const QString& name) const;  // TextFieldKundenname
    QComboBox* comboBox(const QString& name) const;
    QCheckBox* checkBox(const QString& name) const;
    QPushButton* pushButton(const QString& name) const;      // AusrechnenButton, PushButtonLöschen, PushButtonDrucken
    QAbstractButton* imageButton(const QString& name) const;  // BevelButtonExport, ...AdresseSuchen, ...Show
    platform::ColourSwatch* rectangle(const QString& name) const;       // RectangleFarbe
    // The two label control arrays, by index: LabelInhaltePreis(0) and
    // LabelInhalte1Anzahl(1); nullptr for any other index.
    QLabel* LabelInhaltePreis(int index) const;
    QLabel* LabelInhalte1Anzahl(int index) const;
    // All controls in creation order.
    const QList<QWidget*>& controls() const { return controls_; }

    // The text of a label, field, combo box or button ("" for the others);
    // setting a combo box picks the entry of that text, or types it.
    QString text(const QString& name) const;
    void setText(const QString& name, const QString& text);

    // The customer name (TextFieldKundenname) with its lines separated by
    // carriage returns, as the customer file stores it.
    QString customerName() const;
    void setCustomerName(const QString& name);
    // Selects the first line of the customer name (all of it when it has one
    // line) in TextFieldKundenname and returns it: the customer file's search
    // text.
    QString selectCustomerFirstLine();

    // ---- Grid -------------------------------------------------------------
    // The texts of the 24 cells and the 10 selectors.
    GridTexts gridTexts() const;
    // Sets them without running any handler.
    void setGridTexts(const GridTexts& grid);
    PanelFlags& flags() { return flags_; }
    const PanelFlags& flags() const { return flags_; }
    // One position flag; setting it tells cabinetChanged.
    bool flag(const FlagId& id) const { return flags_.get(id); }
    void setFlag(const FlagId& id, bool value);

    // Picks the entry of a combo box as the user does and runs the box's
    // change handler; false when the box has no such entry.
    bool chooseEntry(const QString& comboName, const QString& entry);

    // Presses the calculate button, exactly as a click does.
    void Push();

    // Reads the furniture number counter file (MoebelnummerPfad) into
    // TextFieldMoebelnummer; a file that cannot be read is reported and the
    // field is left as it was. False when nothing was read.
    bool readFurnitureNumber();

    static std::span<const AccessoryField> accessoryFields();
    // The count property of an accessory count field.
    std::int64_t accessoryCount(const AccessoryField& field) const { return this->*field.count; }
    void setAccessoryCount(const AccessoryField& field, std::int64_t value) { this->*field.count = value; }

    // ---- Configuration file -------------------------------------------------
    // Everything a configuration file carries, read from the controls and
    // properties (window_configuration.cpp).
    ConfigurationState configurationState() const;
    // Puts the state into the controls and properties in file order without
    // running a cell, selector, colour or check-box handler; the colour
    // swatch follows the colour. A customer header field is set only where
    // the state's text differs from the field's.
    void applyConfigurationState(const ConfigurationState& state);

    // ---- Properties ---------------------------------------------------------
    std::int64_t AbzugBleche750_350 = 0;
    std::int64_t AbzugBleche750_250 = 0;
    std::int64_t AbzugBleche500_350 = 0;
    std::int64_t AbzugBleche500_250 = 0;
    std::int64_t AbzugBleche350_350ol = 0;
    std::int64_t AbzugBleche350_250ol = 0;
    std::int64_t AbzugBleche350_350ml = 0;
    std::int64_t AbzugBleche350_250ml = 0;
    std::int64_t AnzahlZwischentablar750_350 = 0;
    std::int64_t AnzahlZwischentablar500_350 = 0;
    std::int64_t AnzahlAusziehtablar750_350 = 0;
    std::int64_t AnzahlAusziehtablar500_350 = 0;
    std::int64_t Schlitzrohre750 = 0;
    std::int64_t Schlitzrohre500 = 0;
    std::int64_t Schlitzrohre350 = 0;
    std::int64_t Füsse = 1;  // 1 levelling feet, 2 soft castors, 3 hard castors
    std::int64_t AnzahlKlapptüre = 0;
    std::int64_t AnzahlKlapptüre1 = 0;
    std::int64_t AnzahlAusziehtüre = 0;
    std::int64_t AnzahlAusziehtüre1 = 0;
    std::int64_t AnzahlHängeregister = 0;
    std::int64_t AnzahlHängeregister1 = 0;
    std::int64_t AnzahlEinschubtüre = 0;
    std::int64_t AnzahlEinschubtüre1 = 0;
    std::int64_t AnzahlEinlegerahmen = 0;
    std::int64_t AnzahlEinlegerahmen1 = 0;
    QString StandardDate;      // never assigned: the date completion's fallback
    QString TempStandardDate;  // the date field's text at its last focus gain
    bool isView = false;       // the show button offers the printed parts list
    bool isExoport = false;    // the export to the order program is running

    // The window's database connection (none until a calculation, a print or
    // the "Ist" window's opening connects it).
    db::Database& database() { return DB; }

    // ---- Control handlers ---------------------------------------------------
    void AusrechnenButton_Action();
    void AusrechnenButton_Open() {}
    void LabelPreisTotal_Open();
    void LabelProzentAnzeige_Open();

    // The fifteen accessory count fields.
    bool CountField_MouseDown(const AccessoryField& field);
    bool CountField_KeyDown(const AccessoryField& field, const QString& key);
    void CountField_LostFocus(const AccessoryField& field);  // all but TextFieldAbzug750_350Ist
    void TextFieldAbzug750_350Ist_GotFocus();
    void TextFieldAbzug750_350Ist_LostFocus() {}

    void TextFieldAnzahlMöbel_LostFocus();
    void TextFieldAnzahlMöbel_GotFocus() {}

    void TextFieldDatum_Open();
    void TextFieldDatum_GotFocus();
    void TextFieldDatum_LostFocus();
    bool TextFieldDatum_KeyDown(const QString& key);
    bool TextFieldDatum_MouseDown();
    void TextFieldDatum_MouseUp();

    void TextFieldProzentEingabe_TextChange() {}
    bool TextFieldProzentEingabe_KeyDown(const QString& key);
    void TextFieldProzentEingabe_LostFocus();
    void TextFieldProzentEingabe_KeyUp(const QString&) {}
    void TextFieldProzentEingabe_GotFocus() {}

    void PushButtonLöschen_Action();
    void PushButtonLöschen_LostFocus();
    void CheckBoxLenkrolleWeich_Action();
    void CheckBoxLenkrolleHart_Action();
    void PushButtonDrucken_Action();

    // Grid cells (row 1..6 from the bottom, column 1..4 from the left) and
    // the row height and column width selectors.
    void ComboBoxHochBreit_Open(int row, int column);
    void ComboBoxHochBreit_Change(int row, int column);
    void combobox1Hoch1breit_TextChanged();
    void ComboBoxHoch_Open(int row);
    void ComboBoxHoch_Change(int row);  // rows 2..6
    void ComboBoxBreit_Open(int column);
    void ComboBoxBreit_Change(int column);  // columns 2..4

    void ComboBoxFarbe_Open() {}
    void ComboBoxFarbe_TextChanged();  // also its Change handler
    bool ComboBoxFarbe_KeyDown(const QString& key);
    void ComboBoxFarbe_LostFocus();

    void TextFieldTelefon_Open();
    void TextFieldTelefon_GotFocus();
    void TextFieldTelefon_LostFocus();
    bool TextFieldTelefon_KeyDown(const QString& key);
    void TextFieldTelefon_KeyUp(const QString& key);
    void TextFieldAdresse_Open();
    void TextFieldOrt_Open();
    void TextFieldPostleitzahl_Open();
    void TextFieldEmail_Open();

    void TextFieldMoebelnummer_Open();
    void TextFieldMoebelnummer_TextChange();

    void BevelButtonExport_Action();

    void TextFieldKundenname_Open();
    void TextFieldKundenname_GotFocus();
    void TextFieldKundenname_LostFocus();
    void TextFieldKundenname_TextChange();
    void BevelButtonAdresseSuchen_Action();
    void TextFieldKunde_Open();
    void TextFieldKunde_TextChange() { TextFieldKunde_Open(); }

    void PopupMenuPreise_Change();
    void BevelButtonShow_Action();
    void BevelButtonShow_Open();

    // ---- Window events -------------------------------------------------------
    void Event_Open();
    void Event_Activate();
    void Event_Close();

    // ---- Menu handlers (true when the command was carried out) ----------------
    bool _DateiSpeichernUnter_Action();
    bool _DateiÖffnen_Action();
    bool _DateiDifferenzliste_Action();
    bool _DateiOrvik_Zenrech_Action();  // role windows only
    bool _DateiOrvik_ZenrechSoll_Action();
    bool _DateiOrvik_ZenrechIst2_Action();
    bool _DateiOrvik_ZenrechSoll2_Action();
    bool _DateiPreisliste_Action();
    bool _BearbeitenAllesAuswählen_Action();
    bool _BearbeitenEinfügen_Action();
    bool _BearbeitenKopieren_Action();
    bool _DateiKundenkartei_Action();
    bool _DateiQuittungen_Action();
    bool _DateiRechnungen_Action();
    bool _DateiEinstellungen_Action(int index);
    bool _DateiAuftragsverwaltung_Action();
    bool _DateiLagerliste_Action();
    bool _DateiBeenden_Action();
    bool _TutorialsItem_Action();
    bool _DateiSchliessen_Action();  // role windows only

    // The names of the menu entries this window handles, in registration order.
    QStringList menuHandlerNames() const;

    // ---- Own methods -------------------------------------------------------------
    void Massen();
    void WarnungAusziehtüren5Hoch();
    void MöbelInfo();
    bool DBError();
    void SchriftenAnpassen();

Q_SIGNALS:
    // A count field asks for its accessory window: `withinWindow` when it is
    // to be shown within this window, false for the plain show.
    void accessoryWindowRequested(const QString& fieldName, bool withinWindow);
    // The address search asks the customer file to list the customers that
    // match the text.
    void customerSearchRequested(const QString& searchText);
    // The cabinet changed: a grid text (picked, cleared, opened from a file)
    // or a position flag. Sent for every change, while the change is made.
    void cabinetChanged();
    // The export button asks for the export of this window's cabinet to the
    // order program.
    void exportRequested();

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    explicit CalculatorWindow(Role role);

    using Event = platform::Event;
    // A handler gets the key (KeyDown, KeyUp) and tells whether it consumed
    // the event (always false here, as the field then handles it as usual).
    using Handler = platform::Handler;

    void applyFrame();
    void bindEvents();
    void bind(const QString& controlName, Event event, Handler handler);
    void registerMenuHandlers();

    void showAccessoryWindow(const AccessoryField& field, bool withinWindow);
    void copyFromIst(const QString& fieldName);
    void withdrawShowButton();
    void selectAll(const QString& fieldName);
    bool firstCellBlank() const;

    void ResetMatrix();
    static bool ToBoolean(const QString& text);

    Role role_;
    PanelFlags flags_;
    db::Database DB;
    QList<QWidget*> controls_;
    QHash<QString, QWidget*> byName_;
    platform::EventBinding* events_;
    bool copyingCustomerLine_ = false;
};

}  // namespace calc
