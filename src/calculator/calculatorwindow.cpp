/*
 * Runs the calculator window of a role: it builds the controls from a table, finds them by
 * objectName and ties their events to the handler methods. instance() keeps one window per role in
 * a static array. Construction has a fixed order: frame, controls, bindings, then the open
 * handlers, which in the other roles copy header fields from the Ist window and create it if
 * needed. Changes of the grid go out as cabinetChanged, and exports, accessory windows and the
 * customer search are requested by signals, so the window itself does none of that work.
 */
#include "calculator/calculatorwindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QUrl>
#include <climits>
#include <stdexcept>
#include <vector>
#include <exception>
#include <optional>

#include "cabinet/countfield.h"
#include "cabinet/toboolean.h"
#include "calculator/controltable.h"
#include "calculator/switching.h"
#include "core/counterfile.h"
#include "core/dates.h"
#include "core/fieldrules.h"
#include "core/filenames.h"
#include "core/numbers.h"
#include "platform/colourswatch.h"
#include "platform/controlbuilder.h"
#include "platform/controltext.h"
#include "platform/eventbinding.h"
#include "platform/fehler.h"
#include "platform/fonts.h"
#include "platform/imagebutton.h"
#include "platform/maskedlineedit.h"
#include "platform/textarea.h"
#include "platform/ui.h"
#include "platform/waitcursor.h"
#include "shell/colours.h"
#include "shell/fontadjust.h"
#include "shell/globals.h"
#include "shell/menubars.h"
#include "shell/pictures.h"

namespace calc {

// For WindowSchlitzrohre750 the Ist role gives the name unchanged and Soll2 gives
// WindowSchlitzrohre750Soll2, the same suffix rule as windowClassName.
QString AccessoryField::windowClassFor(Role role) const {
    const QString base = QString::fromUtf8(windowClass);
    return role == Role::Ist ? base : base + roleName(role);
}

namespace {

// Indexed by int(role), so the array size has to follow the Role enum. QPointer turns null by
// itself when a window is deleted, which keeps a stale address from being handed out.
std::array<QPointer<CalculatorWindow>, 4>& openWindows() {
    static std::array<QPointer<CalculatorWindow>, 4> windows;
    return windows;
}

}  // namespace

// Colours are 0xRRGGBB values. Ist alone has its own menu bar, the other three share one. The
// return after the switch serves a value outside the enum and repeats the Ist frame.
WindowFrame windowFrame(Role role) {
    switch (role) {
    case Role::Ist: return {0xFFFF93, shell::pictures::Id::Backdrop_Ist, shell::MenuBarKind::MainMenuBarIst};
    case Role::Soll: return {0xFFFF80, shell::pictures::Id::Backdrop_Soll, shell::MenuBarKind::MainMenuBarDifferenz};
    case Role::Ist2: return {0xA2B8FF, shell::pictures::Id::Backdrop_Ist2, shell::MenuBarKind::MainMenuBarDifferenz};
    case Role::Soll2: return {0xAED7FF, shell::pictures::Id::Backdrop_Soll2, shell::MenuBarKind::MainMenuBarDifferenz};
    }
    return {0xFFFF93, shell::pictures::Id::Backdrop_Ist, shell::MenuBarKind::MainMenuBarIst};
}

namespace {

// The window's content area: the background colour, the backdrop picture
// over it (when there is one), the controls on top.
class ContentArea : public QWidget {
public:
    // Keeps its own QImage, which shares the pixel data, so the picture pointer is needed only
    // during construction. A null pointer becomes a null image, and then only the colour is
    // painted.
    ContentArea(QColor background, const QImage* backdrop, QWidget* parent)
        : QWidget(parent), background_(background), backdrop_(backdrop ? *backdrop : QImage()) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // The colour has to come first, or it would cover the picture. The picture is drawn
        // unscaled from the top left corner; whatever it leaves free shows the colour.
        painter.fillRect(rect(), background_);
        if (!backdrop_.isNull()) painter.drawImage(QPoint(0, 0), backdrop_);
    }

private:
    QColor background_;
    QImage backdrop_;
};

// Ties a count field to the member that holds its count and to the base name of its accessory
// window. bindEvents stores references to these entries in its handlers, so the table must live as
// long as the windows do; static storage sees to that. The field names are the same in all four
// roles, including the first, which ends in Ist.
const AccessoryField kAccessoryFields[] = {
    {"TextFieldAbzug750_350Ist", &CalculatorWindow::AbzugBleche750_350, "WindowAbzugBleche750_350",
     "Abzug Bleche 750x350"},
    {"TextFieldAbzug750_250", &CalculatorWindow::AbzugBleche750_250, "WindowAbzugBleche750_250",
     "Abzug Bleche 750x250"},
    {"TextFieldAbzug500_350", &CalculatorWindow::AbzugBleche500_350, "WindowAbzugBleche500_350",
     "Abzug Bleche 500x350"},
    {"TextFieldAbzug500_250", &CalculatorWindow::AbzugBleche500_250, "WindowAbzugBleche500_250",
     "Abzug Bleche 500x250"},
    {"TextFieldAbzug350_350A", &CalculatorWindow::AbzugBleche350_350ol, "WindowAbzugBleche350_350ol",
     "Abzug Bleche 350x350 o.L."},
    {"TextFieldAbzug350_350I", &CalculatorWindow::AbzugBleche350_350ml, "WindowAbzugBleche350_350ml",
     "Abzug Bleche 350x350 m.L."},
    {"TextFieldAbzug350_250A", &CalculatorWindow::AbzugBleche350_250ol, "WindowAbzugBleche350_250ol",
     "Abzug Bleche 350x250 o.L."},
    {"TextFieldAbzug350_250I", &CalculatorWindow::AbzugBleche350_250ml, "WindowAbzugBleche350_250ml",
     "Abzug Bleche 350x250 m.L."},
    {"TextFieldAnzahlZwischentablar750_350", &CalculatorWindow::AnzahlZwischentablar750_350,
     "WindowZwischentablare750_350", "Zwischentablare 750x350"},
    {"TextFieldAnzahlZwischentablar500_350", &CalculatorWindow::AnzahlZwischentablar500_350,
     "WindowZwischentablare500_350", "Zwischentablare 500x350"},
    {"TextFieldAnzahlAusziehtablar750_350", &CalculatorWindow::AnzahlAusziehtablar750_350,
     "WindowAusziehtablare750_350", "Ausziehtablare 750x350"},
    {"TextFieldAnzahlAusziehtablar500_350", &CalculatorWindow::AnzahlAusziehtablar500_350,
     "WindowAusziehtablare500_350", "Ausziehtablare 500x350"},
    {"TextFieldAnzahlSchlitzrohr750", &CalculatorWindow::Schlitzrohre750, "WindowSchlitzrohre750", "Schlitzrohre 750"},
    {"TextFieldAnzahlSchlitzrohr500", &CalculatorWindow::Schlitzrohre500, "WindowSchlitzrohre500", "Schlitzrohre 500"},
    {"TextFieldAnzahlSchlitzrohr350", &CalculatorWindow::Schlitzrohre350, "WindowSchlitzrohre350", "Schlitzrohre 350"},
};

// Must match the name of the first table entry. Comparing with it picks out the one count field
// that has its own focus, click and Return behaviour; with a differing name this field would be
// treated like the rest.
const QString kLeftOutField = QStringLiteral("TextFieldAbzug750_350Ist");

// The calculator window's image buttons: export, show and address search.
void setImageButtonPictures(platform::ImageButton& button, const ControlRow& row) {
    // Buttons are told apart by objectName alone, and any name other than the two tested gets the
    // search picture. A picture that is not there becomes an empty QImage instead of a null
    // dereference.
    const QString name = row.objectName();
    using namespace shell::pictures;
    const auto picture = [](const QImage* image) { return image ? *image : QImage(); };
    if (name == QLatin1String("BevelButtonExport")) {
        // Normal and mouse-over share one picture, and so do both pressed states, so the export
        // button changes its look only while it is held down.
        button.setImageNormal(picture(Export_Icon()));
        button.setImageMouseOver(picture(Export_Icon()));
        button.setImagePressed(picture(Export_Icon_gedrueckt()));
        button.setImagePressedMouseOver(picture(Export_Icon_gedrueckt()));
    } else if (name == QLatin1String("BevelButtonShow")) {
        button.setImages(picture(ShowIcon()));
    } else {
        button.setImageNormal(picture(suchen()));
    }
}

}  // namespace

// ---- Single instances --------------------------------------------------------

CalculatorWindow* CalculatorWindow::instance(Role role) {
    // The slot is filled only after the constructor has returned. Code that runs during
    // construction must therefore not ask for the same role again, or it would start building a
    // second window. Asking for Ist while another role is built is fine, as it uses a different
    // slot.
    auto& slot = openWindows()[int(role)];
    if (!slot) {
        slot = new CalculatorWindow(role);
        // Sent after the slot is filled, so a listener that calls instance() for this role gets
        // this window.
        Q_EMIT announcer().created(slot);
    }
    return slot;
}

// One object for the whole program, so listeners can connect to it before any window exists.
CalculatorWindowAnnouncer& CalculatorWindow::announcer() {
    static CalculatorWindowAnnouncer announcer;
    return announcer;
}

// Gives nullptr when no window of the role is open, where instance() would create one.
CalculatorWindow* CalculatorWindow::existing(Role role) { return openWindows()[int(role)]; }


// Compares the whole name, so Orvik_Zenrech_350Soll cannot be taken for the Soll2 window. A match
// creates the window when it is not open yet; an unknown name gives nullptr.
CalculatorWindow* CalculatorWindow::instanceByClassName(const QString& className) {
    for (Role role : kRoles) {
        if (windowClassName(role) == className) return instance(role);
    }
    return nullptr;
}

std::span<const AccessoryField> CalculatorWindow::accessoryFields() { return kAccessoryFields; }

// ---- Construction ------------------------------------------------------------

CalculatorWindow::CalculatorWindow(Role role) : role_(role), events_(new platform::EventBinding(this)) {
    // Closing also deletes the window, so pointers kept elsewhere must be QPointers or be dropped
    // when it closes.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(windowClassName(role));
    // Has to run before the controls are built: it installs the central widget they are placed in.
    applyFrame();

    // The opening adjusts the fonts to the settings unless the difference
    // list is open: the controls are built in those fonts at once.
    const std::vector<ControlRow> rows = controlTable(role);
    platform::ControlFont font;
    if (!shell::globals().DifferenzlisteOffen)
        font = [](const QWidget& control) { return shell::adjustedFont(control, shell::globals()); };
    platform::BuiltControls built = platform::buildControls(rows, centralWidget(), setImageButtonPictures, font);
    controls_ = std::move(built.inOrder);
    byName_ = std::move(built.byName);
    platform::setUpTabOrder(rows, byName_);
    // Needs byName_ filled, because bind() looks the controls up there, and must come before
    // runOpenHandlers, which can run only what is already bound.
    bindEvents();

    // Escape presses the print button (its cancel-button role).
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // click() does nothing on a disabled button but does not look at visibility, so the test for a
    // visible button keeps Escape from pressing a hidden one.
    connect(escape, &QShortcut::activated, this, [this] {
        QPushButton* print = pushButton(QStringLiteral("PushButtonDrucken"));
        if (print && print->isEnabled() && print->isVisible()) print->click();
    });

    // Every change of a grid text is a change of the cabinet.
    for (int row = 1; row <= kRows; ++row) {
        for (int column = 1; column <= kColumns; ++column)
            connect(comboBox(cellName(row, column)), &QComboBox::currentTextChanged, this, &CalculatorWindow::cabinetChanged);
        connect(comboBox(rowSelectorName(row)), &QComboBox::currentTextChanged, this, &CalculatorWindow::cabinetChanged);
    }
    for (int column = 1; column <= kColumns; ++column)
        connect(comboBox(columnSelectorName(column)), &QComboBox::currentTextChanged, this,
                &CalculatorWindow::cabinetChanged);

    // Open handlers fill the fields, in the roles other than Ist by copying from the Ist window.
    // Event_Open comes after them and so finds the fields filled.
    events_->runOpenHandlers(controls_);
    Event_Open();
}

CalculatorWindow::~CalculatorWindow() {
    // After a normal close closeEvent has already emptied the slot, and a new window of the role
    // may be in it by now. Returning here keeps the late deletion of the old window from clearing
    // the open flag of the new one. The lines below serve a window that is destroyed without
    // having been closed.
    if (openWindows()[int(role_)] != this) return;
    openFlag(shell::globals(), role_) = false;
    // A window being destroyed is no longer the open one of its role, also
    // for the windows that end with it.
    openWindows()[int(role_)] = nullptr;
}

void CalculatorWindow::applyFrame() {
    const WindowFrame frame = windowFrame(role_);
    // Backdrop, then menu bar, then the stored frame.
    const QImage* backdrop = shell::pictures::get(frame.backdrop);
    // setCentralWidget hands the content area over to the main window, which deletes it.
    setCentralWidget(new ContentArea(QColor(frame.background), backdrop, this));
    registerMenuHandlers();

    setWindowTitle(QStringLiteral("Orvik Zenrech 350 leicht ") + roleName(role_));
    // CustomizeWindowHint switches the default title bar off, so only the listed buttons appear;
    // there is no maximise button, in keeping with the fixed size.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // The content is fixed at 1000 x 700 and the window adds what the menu bar takes. sizeHint()
    // is read only after the bar is installed and the layout activated, so that it covers both.
    centralWidget()->setFixedSize(1000, 700);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    layout()->activate();
    setFixedSize(sizeHint());
}

// ---- Event bindings ------------------------------------------------------------

void CalculatorWindow::bind(const QString& controlName, Event event, Handler handler) {
    // Every name bound has to be in the control table of every role. The assertion stops a debug
    // build on a missing one; in a release build, where Q_ASSERT does nothing, the binding is
    // silently left out.
    QWidget* widget = control(controlName);
    Q_ASSERT(widget);
    if (widget) events_->bind(widget, event, std::move(handler));
}

void CalculatorWindow::bindEvents() {
    // These adapters bring methods of different shapes to the one Handler signature. call and
    // callKeyUp answer false for methods that return nothing, while callKey passes on the method's
    // own answer.
    const auto call = [this](void (CalculatorWindow::*method)()) {
        return [this, method](const QString&) {
            (this->*method)();
            return false;
        };
    };
    const auto callKey = [this](bool (CalculatorWindow::*method)(const QString&)) {
        return [this, method](const QString& key) { return (this->*method)(key); };
    };
    const auto callKeyUp = [this](void (CalculatorWindow::*method)(const QString&)) {
        return [this, method](const QString& key) {
            (this->*method)(key);
            return false;
        };
    };
    const auto on = [this](const char* name, Event event, Handler handler) {
        bind(QString::fromUtf8(name), event, std::move(handler));
    };

    on("AusrechnenButton", Event::Action, call(&CalculatorWindow::AusrechnenButton_Action));
    on("LabelPreisTotal", Event::Open, call(&CalculatorWindow::LabelPreisTotal_Open));
    on("LabelProzentAnzeige", Event::Open, call(&CalculatorWindow::LabelProzentAnzeige_Open));

    for (const AccessoryField& field : kAccessoryFields) {
        const QString name = field.name();
        bind(name, Event::MouseDown, [this, &field](const QString&) { return CountField_MouseDown(field); });
        bind(name, Event::KeyDown, [this, &field](const QString& key) { return CountField_KeyDown(field, key); });
        // This field is not bound to CountField_LostFocus, so leaving it does not rewrite its text
        // from the count member as it does for the other fourteen.
        if (name == kLeftOutField) {
            bind(name, Event::GotFocus, call(&CalculatorWindow::TextFieldAbzug750_350Ist_GotFocus));
        } else {
            bind(name, Event::LostFocus, [this, &field](const QString&) {
                CountField_LostFocus(field);
                return false;
            });
        }
    }

    on("TextFieldAnzahlMöbel", Event::LostFocus, call(&CalculatorWindow::TextFieldAnzahlMöbel_LostFocus));

    on("TextFieldDatum", Event::Open, call(&CalculatorWindow::TextFieldDatum_Open));
    on("TextFieldDatum", Event::LostFocus, call(&CalculatorWindow::TextFieldDatum_LostFocus));
    on("TextFieldDatum", Event::GotFocus, call(&CalculatorWindow::TextFieldDatum_GotFocus));
    on("TextFieldDatum", Event::KeyDown, callKey(&CalculatorWindow::TextFieldDatum_KeyDown));
    on("TextFieldDatum", Event::MouseDown, [this](const QString&) { return TextFieldDatum_MouseDown(); });
    on("TextFieldDatum", Event::MouseUp, call(&CalculatorWindow::TextFieldDatum_MouseUp));

    on("TextFieldProzentEingabe", Event::KeyDown, callKey(&CalculatorWindow::TextFieldProzentEingabe_KeyDown));
    on("TextFieldProzentEingabe", Event::LostFocus, call(&CalculatorWindow::TextFieldProzentEingabe_LostFocus));

    on("PushButtonLöschen", Event::Action, call(&CalculatorWindow::PushButtonLöschen_Action));
    on("PushButtonLöschen", Event::LostFocus, call(&CalculatorWindow::PushButtonLöschen_LostFocus));
    on("CheckBoxLenkrolleWeich", Event::Action, call(&CalculatorWindow::CheckBoxLenkrolleWeich_Action));
    on("CheckBoxLenkrolleHart", Event::Action, call(&CalculatorWindow::CheckBoxLenkrolleHart_Action));
    on("PushButtonDrucken", Event::Action, call(&CalculatorWindow::PushButtonDrucken_Action));

    for (int row = 1; row <= kRows; ++row) {
        for (int column = 1; column <= kColumns; ++column) {
            const QString name = cellName(row, column);
            bind(name, Event::Open, [this, row, column](const QString&) {
                ComboBoxHochBreit_Open(row, column);
                return false;
            });
            bind(name, Event::Change, [this, row, column](const QString&) {
                ComboBoxHochBreit_Change(row, column);
                return false;
            });
        }
    }
    on("combobox1Hoch1breit", Event::TextChanged, call(&CalculatorWindow::combobox1Hoch1breit_TextChanged));

    on("ComboBoxFarbe", Event::TextChanged, call(&CalculatorWindow::ComboBoxFarbe_TextChanged));
    on("ComboBoxFarbe", Event::KeyDown, callKey(&CalculatorWindow::ComboBoxFarbe_KeyDown));
    on("ComboBoxFarbe", Event::LostFocus, call(&CalculatorWindow::ComboBoxFarbe_LostFocus));
    on("ComboBoxFarbe", Event::Change, call(&CalculatorWindow::ComboBoxFarbe_TextChanged));

    for (int row = 1; row <= kRows; ++row) {
        bind(rowSelectorName(row), Event::Open, [this, row](const QString&) {
            ComboBoxHoch_Open(row);
            return false;
        });
        // The first row's selector has no Change handler; a new text there is still announced by
        // the cabinetChanged connection made in the constructor. The column selectors below follow
        // the same rule.
        if (row >= 2) {
            bind(rowSelectorName(row), Event::Change, [this, row](const QString&) {
                ComboBoxHoch_Change(row);
                return false;
            });
        }
    }
    for (int column = 1; column <= kColumns; ++column) {
        bind(columnSelectorName(column), Event::Open, [this, column](const QString&) {
            ComboBoxBreit_Open(column);
            return false;
        });
        if (column >= 2) {
            bind(columnSelectorName(column), Event::Change, [this, column](const QString&) {
                ComboBoxBreit_Change(column);
                return false;
            });
        }
    }

    on("TextFieldTelefon", Event::Open, call(&CalculatorWindow::TextFieldTelefon_Open));
    on("TextFieldTelefon", Event::LostFocus, call(&CalculatorWindow::TextFieldTelefon_LostFocus));
    on("TextFieldTelefon", Event::GotFocus, call(&CalculatorWindow::TextFieldTelefon_GotFocus));
    on("TextFieldTelefon", Event::KeyUp, callKeyUp(&CalculatorWindow::TextFieldTelefon_KeyUp));
    on("TextFieldTelefon", Event::KeyDown, callKey(&CalculatorWindow::TextFieldTelefon_KeyDown));
    on("TextFieldAdresse", Event::Open, call(&CalculatorWindow::TextFieldAdresse_Open));
    on("TextFieldOrt", Event::Open, call(&CalculatorWindow::TextFieldOrt_Open));
    on("TextFieldPostleitzahl", Event::Open, call(&CalculatorWindow::TextFieldPostleitzahl_Open));
    on("TextFieldEmail", Event::Open, call(&CalculatorWindow::TextFieldEmail_Open));
    on("TextFieldMoebelnummer", Event::Open, call(&CalculatorWindow::TextFieldMoebelnummer_Open));
    on("TextFieldMoebelnummer", Event::TextChanged, call(&CalculatorWindow::TextFieldMoebelnummer_TextChange));

    on("BevelButtonExport", Event::Action, call(&CalculatorWindow::BevelButtonExport_Action));

    on("TextFieldKundenname", Event::Open, call(&CalculatorWindow::TextFieldKundenname_Open));
    on("TextFieldKundenname", Event::GotFocus, call(&CalculatorWindow::TextFieldKundenname_GotFocus));
    on("TextFieldKundenname", Event::LostFocus, call(&CalculatorWindow::TextFieldKundenname_LostFocus));
    on("TextFieldKundenname", Event::TextChanged, call(&CalculatorWindow::TextFieldKundenname_TextChange));
    on("BevelButtonAdresseSuchen", Event::Action, call(&CalculatorWindow::BevelButtonAdresseSuchen_Action));
    on("TextFieldKunde", Event::Open, call(&CalculatorWindow::TextFieldKunde_Open));
    on("TextFieldKunde", Event::TextChanged, call(&CalculatorWindow::TextFieldKunde_TextChange));

    on("PopupMenuPreise", Event::SelectionChange, call(&CalculatorWindow::PopupMenuPreise_Change));
    on("BevelButtonShow", Event::Action, call(&CalculatorWindow::BevelButtonShow_Action));
    on("BevelButtonShow", Event::Open, call(&CalculatorWindow::BevelButtonShow_Open));
}

void CalculatorWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // Qt sends ActivationChange both when the window becomes active and when it stops being
    // active; isActiveWindow() lets only the first case through.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) Event_Activate();
}

void CalculatorWindow::closeEvent(QCloseEvent* event) {
    QMainWindow::closeEvent(event);
    // A close that was refused leaves the window open, so neither Event_Close nor the clearing of
    // the slot may happen then.
    if (!event->isAccepted()) return;
    // Runs while the slot still holds this window, so existing() finds it during the close
    // handler.
    Event_Close();
    // The next request makes a new window, even before this one is deleted.
    if (openWindows()[int(role_)] == this) openWindows()[int(role_)] = nullptr;
}

// ---- Controls ----------------------------------------------------------------------

QWidget* CalculatorWindow::control(const QString& name) const { return byName_.value(name); }
// For callers that cannot go on without the control: it throws where control() returns nullptr.
// Thrown inside a menu command, the text ends up in the message box of registerMenuHandlers.
QWidget* CalculatorWindow::requireControl(const QString& name) const {
    QWidget* widget = control(name);
    if (!widget) throw std::runtime_error("Das Feld \"" + name.toStdString() + "\" fehlt im Rechnerfenster.");
    return widget;
}
// This and the following typed lookups give nullptr both for an unknown name and for a control of
// another class. Many handlers below use the result unchecked and so rely on the control table for
// the name and the kind.
QLabel* CalculatorWindow::label(const QString& name) const { return qobject_cast<QLabel*>(control(name)); }
QLineEdit* CalculatorWindow::textField(const QString& name) const { return qobject_cast<QLineEdit*>(control(name)); }
QPlainTextEdit* CalculatorWindow::textArea(const QString& name) const {
    return qobject_cast<QPlainTextEdit*>(control(name));
}
QComboBox* CalculatorWindow::comboBox(const QString& name) const { return qobject_cast<QComboBox*>(control(name)); }
QCheckBox* CalculatorWindow::checkBox(const QString& name) const { return qobject_cast<QCheckBox*>(control(name)); }
QPushButton* CalculatorWindow::pushButton(const QString& name) const {
    return qobject_cast<QPushButton*>(control(name));
}
QAbstractButton* CalculatorWindow::imageButton(const QString& name) const {
    return qobject_cast<platform::ImageButton*>(control(name));
}
// dynamic_cast works whether or not the class carries Q_OBJECT, which qobject_cast depends on.
platform::ColourSwatch* CalculatorWindow::rectangle(const QString& name) const {
    return dynamic_cast<platform::ColourSwatch*>(control(name));
}

// Only index 0 has a label, any other gives nullptr. LabelInhalte1Anzahl below accepts only index
// 1.
QLabel* CalculatorWindow::LabelInhaltePreis(int index) const {
    return index == 0 ? label(QStringLiteral("LabelInhaltePreis")) : nullptr;
}

QLabel* CalculatorWindow::LabelInhalte1Anzahl(int index) const {
    return index == 1 ? label(QStringLiteral("LabelInhalte1Anzahl")) : nullptr;
}

// Reads a control whatever its kind. An unknown name gives an empty string, just as an empty field
// does, so a misspelt name goes unnoticed. A text area is answered with the customer name without
// looking at which one it is, so a second text area would need a branch of its own.
QString CalculatorWindow::text(const QString& name) const {
    QWidget* widget = control(name);
    if (auto* l = qobject_cast<QLabel*>(widget)) return l->text();
    if (auto* e = qobject_cast<QLineEdit*>(widget)) return e->text();
    if (auto* c = qobject_cast<QComboBox*>(widget)) return c->currentText();
    if (auto* b = qobject_cast<QAbstractButton*>(widget)) return b->text();
    if (qobject_cast<QPlainTextEdit*>(widget)) return customerName();
    return QString();
}

// Counterpart of text(), except that buttons are read there but left unchanged here, as are
// unknown names.
void CalculatorWindow::setText(const QString& name, const QString& value) {
    QWidget* widget = control(name);
    if (auto* l = qobject_cast<QLabel*>(widget)) {
        l->setText(value);
    } else if (auto* e = qobject_cast<QLineEdit*>(widget)) {
        platform::setFieldText(*e, value);
    } else if (auto* c = qobject_cast<QComboBox*>(widget)) {
        // A text that is in the list is selected as an entry, so index and text agree; any other
        // text goes into the edit line, which only an editable combo box has. Neither way sends
        // activated, which chooseEntry adds for callers that need it.
        const int index = c->findText(value);
        if (index >= 0) {
            c->setCurrentIndex(index);
        } else {
            c->setEditText(value);
        }
    } else if (qobject_cast<QPlainTextEdit*>(widget)) {
        setCustomerName(value);
    }
}

QString CalculatorWindow::customerName() const {
    return platform::textAreaText(*textArea(QStringLiteral("TextFieldKundenname")));
}

void CalculatorWindow::setCustomerName(const QString& name) {
    platform::setTextAreaText(*textArea(QStringLiteral("TextFieldKundenname")), name);
}

// Does nothing when the name is unknown or belongs to something other than a line edit.
void CalculatorWindow::selectAll(const QString& fieldName) {
    if (QLineEdit* field = textField(fieldName)) field->setSelection(0, int(field->text().size()));
}

// A cell that holds only blanks counts as empty. The count and percent fields ask this on being
// left and do not start a calculation while the cell is blank.
bool CalculatorWindow::firstCellBlank() const {
    return comboBox(cellName(1, 1))->currentText().trimmed().isEmpty();
}

// The button opens the file whose path BevelButtonShow_Action builds from the customer and the
// furniture number. After a new number that path would name another list, so the button is taken
// away.
void CalculatorWindow::withdrawShowButton() {
    QWidget* show = control(QStringLiteral("BevelButtonShow"));
    show->setEnabled(false);
    show->setVisible(false);
}

// ---- Grid ------------------------------------------------------------------------

GridTexts CalculatorWindow::gridTexts() const {
    // Rows and columns count from 1, as in cellName. setGridTexts writes the same three groups
    // back: cells, row heights and column widths.
    GridTexts grid;
    for (int row = 1; row <= kRows; ++row) {
        for (int column = 1; column <= kColumns; ++column) grid.cell(row, column) = comboBox(cellName(row, column))->currentText();
        grid.rowHeight(row) = comboBox(rowSelectorName(row))->currentText();
    }
    for (int column = 1; column <= kColumns; ++column)
        grid.columnWidth(column) = comboBox(columnSelectorName(column))->currentText();
    return grid;
}

void CalculatorWindow::setGridTexts(const GridTexts& grid) {
    const auto put = [](QComboBox* combo, const QString& value) {
        // Holds back the signals of this one combo box until put returns. Without it every field
        // written would send cabinetChanged with the grid half filled; instead it is sent once at
        // the end. Slots on the combo boxes' own signals do not run either.
        const QSignalBlocker blocker(combo);
        const int index = combo->findText(value);
        if (index >= 0) {
            combo->setCurrentIndex(index);
        } else {
            combo->setEditText(value);
        }
    };
    for (int row = 1; row <= kRows; ++row) {
        for (int column = 1; column <= kColumns; ++column) put(comboBox(cellName(row, column)), grid.cell(row, column));
        put(comboBox(rowSelectorName(row)), grid.rowHeight(row));
    }
    for (int column = 1; column <= kColumns; ++column) put(comboBox(columnSelectorName(column)), grid.columnWidth(column));
    Q_EMIT cabinetChanged();
}

// Flags are not controls, so nothing else would announce their change. The signal is sent even
// when the flag already had this value.
void CalculatorWindow::setFlag(const FlagId& id, bool value) {
    flags_.set(id, value);
    Q_EMIT cabinetChanged();
}

// Makes a choice by program look like one by the user. setCurrentIndex alone does not send
// activated or textActivated, so both are sent by hand, also when the entry was already the
// current one. A missing combo box or entry gives false and changes nothing.
bool CalculatorWindow::chooseEntry(const QString& comboName, const QString& entry) {
    QComboBox* combo = comboBox(comboName);
    if (!combo) return false;
    const int index = combo->findText(entry);
    if (index < 0) return false;
    combo->setCurrentIndex(index);
    Q_EMIT combo->activated(index);
    Q_EMIT combo->textActivated(entry);
    return true;
}

// click() goes the way of a real press and runs the Action handler; while the button is disabled
// it does nothing.
void CalculatorWindow::Push() { pushButton(QStringLiteral("AusrechnenButton"))->click(); }

bool CalculatorWindow::readFurnitureNumber() {
    // False comes back in two cases: without a path silently, and on a failed read after a
    // message. In both the field keeps its text, and only a number that was read is written,
    // formatted as a count.
    const QString path = shell::globals().MoebelnummerPfad;
    if (path.isEmpty()) return false;  // no counter file set up: nothing to read
    QString error;
    const std::optional<std::int64_t> number = core::readCounterFile(path, &error);
    if (!number) {
        platform::messageBox(this, platform::fehler(error));
        return false;
    }
    platform::setFieldText(*textField(QStringLiteral("TextFieldMoebelnummer")), core::formatCount(*number));
    return true;
}

// ---- Handlers: command area and totals ----------------------------------------------

void CalculatorWindow::LabelPreisTotal_Open() { label(QStringLiteral("LabelPreisTotal"))->setText(QStringLiteral("0.00")); }

void CalculatorWindow::LabelProzentAnzeige_Open() {
    label(QStringLiteral("LabelProzentAnzeige"))->setText(QStringLiteral("0.00"));
}

void CalculatorWindow::BevelButtonExport_Action() { Q_EMIT exportRequested(); }

// ---- Handlers: accessory count fields ---------------------------------------------------

void CalculatorWindow::showAccessoryWindow(const AccessoryField& field, bool withinWindow) {
    // The accessory window of the field's kind and this window's role
    // (field.windowClassFor(role())), shown within this window or plainly.
    Q_EMIT accessoryWindowRequested(field.name(), withinWindow);
}

// In the Ist window a click on TextFieldAbzug750_350Ist asks for the window with withinWindow
// false. The same field in Soll, or any other count field in Ist, asks with true. A disabled field
// asks for nothing.
bool CalculatorWindow::CountField_MouseDown(const AccessoryField& field) {
    QLineEdit* edit = textField(field.name());
    if (!edit->isEnabled()) return false;
    // The "Ist" window shows its 750x350 deduction window plainly on a click.
    const bool plain = role_ == Role::Ist && field.name() == kLeftOutField;
    showAccessoryWindow(field, !plain);
    return false;
}

// Return asks for the window with withinWindow true in every role, so for the first field of the
// Ist window key and click differ. That field also passes the focus on to the delete button.
bool CalculatorWindow::CountField_KeyDown(const AccessoryField& field, const QString& key) {
    QLineEdit* edit = textField(field.name());
    if (!edit->isEnabled()) return false;
    if (key != core::key::Return) return false;
    showAccessoryWindow(field, true);
    if (field.name() == kLeftOutField) pushButton(QStringLiteral("PushButtonLöschen"))->setFocus();
    return false;
}

// The count member is what holds: text typed into the field is replaced by the formatted member on
// leaving. Code that wants another count shown has to change the member, not the text.
void CalculatorWindow::CountField_LostFocus(const AccessoryField& field) {
    platform::setFieldText(*textField(field.name()), core::formatCount(this->*field.count));
}

void CalculatorWindow::TextFieldAbzug750_350Ist_GotFocus() {
    // While LöschenAktiv is set the field takes the focus without having its text selected.
    if (!shell::globals().LöschenAktiv) selectAll(kLeftOutField);
}

// ---- Handlers: furniture count and percent ------------------------------------------------

void CalculatorWindow::TextFieldAnzahlMöbel_LostFocus() {
    QLineEdit* count = textField(QStringLiteral("TextFieldAnzahlMöbel"));
    // A count below one is replaced by a selected 1 and the focus returns to the field, so nothing
    // is calculated and typing overwrites the 1.
    if (furnitureCountBelowOne(count->text())) {
        count->setText(QStringLiteral("1"));
        count->setSelection(0, 1);
        count->setFocus();
        return;
    }
    // Without a first cell the focus goes there instead of starting a calculation. Otherwise the
    // calculation runs and the focus ends on its button.
    if (firstCellBlank()) {
        comboBox(cellName(1, 1))->setFocus();
        return;
    }
    Push();
    pushButton(QStringLiteral("AusrechnenButton"))->setFocus();
}

bool CalculatorWindow::TextFieldProzentEingabe_KeyDown(const QString& key) {
    if (key != core::key::Return) return false;
    // The focus and the selection are set after the calculation, so that the field ends up active
    // with its text selected and the next percentage can be typed over it.
    Push();
    textField(QStringLiteral("TextFieldProzentEingabe"))->setFocus();
    selectAll(QStringLiteral("TextFieldProzentEingabe"));
    return false;
}

void CalculatorWindow::TextFieldProzentEingabe_LostFocus() {
    if (firstCellBlank()) {
        comboBox(cellName(1, 1))->setFocus();
        return;
    }
    Push();
}

// ---- Handlers: date field ---------------------------------------------------------------------

void CalculatorWindow::TextFieldDatum_Open() {
    // Only the Ist window starts with today's date; the other roles take over what stands there,
    // including a date changed by hand.
    if (role_ != Role::Ist) {
        copyFromIst(QStringLiteral("TextFieldDatum"));
        return;
    }
    platform::setFieldText(*textField(QStringLiteral("TextFieldDatum")), core::todayShortDate());
}

void CalculatorWindow::TextFieldDatum_GotFocus() {
    // Kept before anything is typed: TextFieldDatum_LostFocus hands this text to
    // completeDateOnLeave along with StandardDate.
    TempStandardDate = text(QStringLiteral("TextFieldDatum"));
    selectAll(QStringLiteral("TextFieldDatum"));
}

bool CalculatorWindow::TextFieldDatum_MouseDown() {
    selectAll(QStringLiteral("TextFieldDatum"));
    return false;
}

// Pressing the mouse in a line edit places the cursor and drops the selection, so the text is
// selected once more on release.
void CalculatorWindow::TextFieldDatum_MouseUp() { selectAll(QStringLiteral("TextFieldDatum")); }

bool CalculatorWindow::TextFieldDatum_KeyDown(const QString& key) {
    if (key != core::key::Return) return false;
    QLineEdit* date = textField(QStringLiteral("TextFieldDatum"));
    // Return completes the date with StandardDate and the current year alone; the text the field
    // had on entering comes into play only on leaving.
    date->setText(core::completeDate(date->text(), StandardDate, QDate::currentDate().year()));
    return false;
}

void CalculatorWindow::TextFieldDatum_LostFocus() {
    QLineEdit* date = textField(QStringLiteral("TextFieldDatum"));
    date->setText(core::completeDateOnLeave(date->text(), StandardDate, TempStandardDate, QDate::currentDate().year()));
}

// ---- Handlers: phone field ----------------------------------------------------------------------

void CalculatorWindow::TextFieldTelefon_Open() {
    if (role_ != Role::Ist) copyFromIst(QStringLiteral("TextFieldTelefon"));
}

void CalculatorWindow::TextFieldTelefon_GotFocus() {
    // The static_cast is unchecked, so the control table must build this field as a
    // MaskedLineEdit. As in the other phone handlers, the state is taken out as a copy, changed by
    // a core function and written back; without setState the change would be lost.
    auto* phone = static_cast<platform::MaskedLineEdit*>(textField(QStringLiteral("TextFieldTelefon")));
    core::TextSelection state = phone->state();
    core::phoneFocusGained(state);
    phone->setState(state);
}

void CalculatorWindow::TextFieldTelefon_LostFocus() {
    auto* phone = static_cast<platform::MaskedLineEdit*>(textField(QStringLiteral("TextFieldTelefon")));
    core::TextSelection state = phone->state();
    core::phoneFocusLost(state);
    phone->setState(state);
    // The focus goes on to the colour box wherever the user was heading, even after a click on
    // another control.
    comboBox(QStringLiteral("ComboBoxFarbe"))->setFocus();
}

bool CalculatorWindow::TextFieldTelefon_KeyDown(const QString& key) {
    auto* phone = static_cast<platform::MaskedLineEdit*>(textField(QStringLiteral("TextFieldTelefon")));
    // The read-only copy in a role window: keys change nothing there.
    if (phone->isReadOnly()) return false;
    core::TextSelection state = phone->state();
    core::phoneKeyDown(state, key, shell::globals().LöschTaste);
    phone->setState(state);
    return false;
}

void CalculatorWindow::TextFieldTelefon_KeyUp(const QString& key) {
    auto* phone = static_cast<platform::MaskedLineEdit*>(textField(QStringLiteral("TextFieldTelefon")));
    if (phone->isReadOnly()) return;
    core::TextSelection state = phone->state();
    // True only when Shift and Control were both down. The handler receives just the key as text,
    // so the modifiers are asked from the event binding.
    const bool shiftAndControl = (events_->lastKeyModifiers() & Qt::ShiftModifier) && (events_->lastKeyModifiers() & Qt::ControlModifier);
    core::phoneKeyUp(state, key, shiftAndControl, shell::globals().LöschTaste);
    phone->setState(state);
}

// ---- Handlers: header fields of the role windows --------------------------------------------

void CalculatorWindow::copyFromIst(const QString& fieldName) {
    // Opens the Ist window when there is none, and its own open handlers then fill the fields
    // before they are read here. The Open handlers therefore call this only in the other roles:
    // during the construction of Ist its slot is still empty, and the call would start a second
    // one.
    CalculatorWindow* ist = instance(Role::Ist);
    if (ist == this) return;
    setText(fieldName, ist->text(fieldName));
}

void CalculatorWindow::TextFieldAdresse_Open() {
    if (role_ != Role::Ist) copyFromIst(QStringLiteral("TextFieldAdresse"));
}

void CalculatorWindow::TextFieldOrt_Open() {
    if (role_ != Role::Ist) copyFromIst(QStringLiteral("TextFieldOrt"));
}

void CalculatorWindow::TextFieldPostleitzahl_Open() {
    if (role_ != Role::Ist) copyFromIst(QStringLiteral("TextFieldPostleitzahl"));
}

void CalculatorWindow::TextFieldEmail_Open() {
    if (role_ != Role::Ist) copyFromIst(QStringLiteral("TextFieldEmail"));
}

// ---- Handlers: furniture number, price mode, show button -------------------------------------

void CalculatorWindow::TextFieldMoebelnummer_Open() {
    // The counter file is read by the Ist window alone; the other roles show a copy of its number.
    if (role_ != Role::Ist) {
        copyFromIst(QStringLiteral("TextFieldMoebelnummer"));
        return;
    }
    readFurnitureNumber();
}

void CalculatorWindow::TextFieldMoebelnummer_TextChange() {
    // Every open calculator window, in this order; none is created here.
    for (Role role : {Role::Ist, Role::Ist2, Role::Soll, Role::Soll2}) {
        if (!openFlag(shell::globals(), role)) continue;
        // The flag is not enough by itself: existing() gives nullptr as long as the constructor of
        // a window has not returned.
        if (CalculatorWindow* window = existing(role)) window->withdrawShowButton();
    }
}

void CalculatorWindow::PopupMenuPreise_Change() { withdrawShowButton(); }

void CalculatorWindow::BevelButtonShow_Open() {
    QWidget* show = control(QStringLiteral("BevelButtonShow"));
    show->setVisible(false);
    show->setEnabled(false);
}

void CalculatorWindow::BevelButtonShow_Action() {
    const QString folder = shell::globals().DokumentePfad;
    const QString path = core::partsListPath(folder, text(QStringLiteral("TextFieldKunde")),
                                       text(QStringLiteral("TextFieldMoebelnummer")));
    // Customer and number are free texts that become part of the path, so a path that leads out of
    // the documents folder is reported and not opened.
    if (!core::isInsideFolder(path, folder)) {
        platform::messageBox(this, platform::fehler(QStringLiteral("Die Stückliste liegt nicht im Dokumenten-Ordner: %1").arg(path)));
        return;
    }
    if (!platform::ui().launch(QUrl::fromLocalFile(path)))
        platform::messageBox(this, platform::fehler(QStringLiteral("Die Stückliste %1 kann nicht geöffnet werden.").arg(path)));
}

// ---- Handlers: customer name and address search -------------------------------------------------

void CalculatorWindow::TextFieldKundenname_Open() {
    if (role_ != Role::Ist) copyFromIst(QStringLiteral("TextFieldKundenname"));
}

void CalculatorWindow::TextFieldKundenname_GotFocus() {
    // Kept for TextFieldKundenname_TextChange, which compares with it. The value is global, so all
    // calculator windows share the name of the field that was entered last.
    shell::globals().KundennameAlt = customerName();
    // The address field stays hidden while the name field is 47 high;
    // TextFieldKundenname_LostFocus brings it back and shrinks the name field to 22.
    control(QStringLiteral("TextFieldAdresse"))->setVisible(false);
    QWidget* name = control(QStringLiteral("TextFieldKundenname"));
    name->resize(name->width(), 47);
}

void CalculatorWindow::TextFieldKundenname_LostFocus() {
    QPlainTextEdit* name = textArea(QStringLiteral("TextFieldKundenname"));
    QLineEdit* address = textField(QStringLiteral("TextFieldAdresse"));
    if (role_ == Role::Ist) {
        // Moves the cursor to the start, so that the low field shows the first line again.
        // textCursor() returns a copy, which takes effect only through setTextCursor.
        QTextCursor cursor = name->textCursor();
        cursor.setPosition(0);
        name->setTextCursor(cursor);
    }
    address->setVisible(true);
    name->resize(name->width(), 22);
    if (role_ == Role::Ist) platform::setFieldText(*textField(QStringLiteral("TextFieldKunde")), customerName());
    // With a mouse button down the user is clicking somewhere, and the focus stays with that
    // click. Only leaving without the mouse, as with Tab, leads on to the address, which has to be
    // visible again by then to take the focus.
    if (QGuiApplication::mouseButtons() == Qt::NoButton) address->setFocus();
}

void CalculatorWindow::TextFieldKundenname_TextChange() {
    // The button follows the text: if the name was "ABC" on entering, typing "ABCD" takes it away
    // and going back to "ABC" offers it again, provided isView is set.
    const bool offer = customerName() == shell::globals().KundennameAlt && isView;
    QWidget* show = control(QStringLiteral("BevelButtonShow"));
    show->setEnabled(offer);
    show->setVisible(offer);
}

void CalculatorWindow::TextFieldKunde_Open() {
    // The hidden field keeps the first line of the customer name; its own
    // change (made here) runs this again, which is ignored.
    if (copyingCustomerLine_) return;
    // Set before the field is written, because the nested call happens during that write; setting
    // it afterwards would come too late to stop it.
    copyingCustomerLine_ = true;
    platform::setFieldText(*textField(QStringLiteral("TextFieldKunde")), core::firstLine(customerName()));
    copyingCustomerLine_ = false;
}

QString CalculatorWindow::selectCustomerFirstLine() {
    QPlainTextEdit* name = textArea(QStringLiteral("TextFieldKundenname"));
    const QString line = core::firstLine(customerName());
    QTextCursor cursor = name->textCursor();
    // The first call puts cursor and anchor at 0, the second moves only the cursor, so a first
    // line of 12 characters is selected from 0 to 12. The length serves as a document position
    // because the line starts the text.
    cursor.setPosition(0);
    cursor.setPosition(int(line.size()), QTextCursor::KeepAnchor);
    name->setTextCursor(cursor);
    return line;
}

void CalculatorWindow::BevelButtonAdresseSuchen_Action() {
    // Set before the signal goes out, as directly connected slots run within Q_EMIT and may
    // already read it.
    shell::globals().AufrufendesFenster = className();
    const QString line = selectCustomerFirstLine();
    // The customer file (closed if open, shown anew within this window) lists
    // the customers that match the first line of the name.
    Q_EMIT customerSearchRequested(line);
}

// ---- Menu handlers ---------------------------------------------------------------------------------
// Saving and opening: window_configuration.cpp. The edit
// entries of the bars act on the focused field by themselves; these three
// report that they did not act. The other commands: calculatorwindow_events.cpp.

bool CalculatorWindow::_BearbeitenAllesAuswählen_Action() { return false; }
bool CalculatorWindow::_BearbeitenEinfügen_Action() { return false; }
bool CalculatorWindow::_BearbeitenKopieren_Action() { return false; }

namespace {

using MenuMethod = bool (CalculatorWindow::*)();

struct MenuEntry {
    const char* name;
    MenuMethod method;  // nullptr: the one that takes the entry's index
};

constexpr MenuEntry kEdit[] = {{"BearbeitenAllesAuswählen", &CalculatorWindow::_BearbeitenAllesAuswählen_Action},
                               {"BearbeitenEinfügen", &CalculatorWindow::_BearbeitenEinfügen_Action},
                               {"BearbeitenKopieren", &CalculatorWindow::_BearbeitenKopieren_Action}};

// A role has entries for the windows of the other three roles but not for its own. DateiSchliessen
// belongs to the three roles other than Ist, which has DateiBeenden and the commands for the lists
// and files instead.
std::vector<MenuEntry> menuEntries(Role role) {
    const MenuEntry save{"DateiSpeichernUnter", &CalculatorWindow::_DateiSpeichernUnter_Action};
    const MenuEntry open{"DateiÖffnen", &CalculatorWindow::_DateiÖffnen_Action};
    const MenuEntry difference{"DateiDifferenzliste", &CalculatorWindow::_DateiDifferenzliste_Action};
    const MenuEntry ist{"DateiOrvik_Zenrech", &CalculatorWindow::_DateiOrvik_Zenrech_Action};
    const MenuEntry soll{"DateiOrvik_ZenrechSoll", &CalculatorWindow::_DateiOrvik_ZenrechSoll_Action};
    const MenuEntry ist2{"DateiOrvik_ZenrechIst2", &CalculatorWindow::_DateiOrvik_ZenrechIst2_Action};
    const MenuEntry soll2{"DateiOrvik_ZenrechSoll2", &CalculatorWindow::_DateiOrvik_ZenrechSoll2_Action};
    const MenuEntry close{"DateiSchliessen", &CalculatorWindow::_DateiSchliessen_Action};
    // Puts the edit entries between the two groups. The first list is taken by value, so it can be
    // extended in place and returned.
    const auto withEdit = [](std::vector<MenuEntry> entries, std::vector<MenuEntry> after) {
        entries.insert(entries.end(), std::begin(kEdit), std::end(kEdit));
        entries.insert(entries.end(), after.begin(), after.end());
        return entries;
    };
    switch (role) {
    case Role::Ist:
        return withEdit({save, open, difference, soll, ist2, soll2,
                         {"DateiPreisliste", &CalculatorWindow::_DateiPreisliste_Action}},
                        {{"DateiKundenkartei", &CalculatorWindow::_DateiKundenkartei_Action},
                         {"DateiQuittungen", &CalculatorWindow::_DateiQuittungen_Action},
                         {"DateiRechnungen", &CalculatorWindow::_DateiRechnungen_Action},
                         {"DateiEinstellungen", nullptr},
                         {"DateiAuftragsverwaltung", &CalculatorWindow::_DateiAuftragsverwaltung_Action},
                         {"DateiLagerliste", &CalculatorWindow::_DateiLagerliste_Action},
                         {"DateiBeenden", &CalculatorWindow::_DateiBeenden_Action},
                         {"TutorialsItem", &CalculatorWindow::_TutorialsItem_Action}});
    case Role::Soll: return withEdit({save, open, difference, ist, ist2, soll2}, {close});
    case Role::Ist2: return withEdit({save, open, difference}, {close, soll, ist, soll2});
    case Role::Soll2: return withEdit({save, open, difference, ist, ist2, soll}, {close});
    }
    return {};
}

}  // namespace

// Reads the same list that registerMenuHandlers installs, so the names and the handlers cannot
// drift apart.
QStringList CalculatorWindow::menuHandlerNames() const {
    QStringList names;
    for (const MenuEntry& entry : menuEntries(role_)) names << QString::fromUtf8(entry.name);
    return names;
}

void CalculatorWindow::registerMenuHandlers() {
    shell::MenuHandlers handlers;
    for (const MenuEntry& entry : menuEntries(role_)) {
        // Copied out because the lambda outlives the entry, which belongs to a list that exists
        // only during this loop.
        const MenuMethod method = entry.method;
        handlers.insert(QString::fromUtf8(entry.name), [this, method](int index) {
            try {
                // The index of the menu item matters only to the entry without a method,
                // DateiEinstellungen; all others ignore it.
                return method ? (this->*method)() : _DateiEinstellungen_Action(index);
            } catch (const std::exception& e) {
                // Exceptions have to end here, since Qt does not support them passing through its
                // event loop. The user sees the text, and the command then answers true.
                platform::messageBox(this, platform::errorText(e));
                return true;
            }
        });
    }
    shell::installMenuBar(this, windowFrame(role_).menuBar, handlers);
}

// ---- Own methods -------------------------------------------------------------------------------------

bool CalculatorWindow::DBError() {
    // Reports an error of the window's database (filled in later).
    return false;
}

}  // namespace calc
