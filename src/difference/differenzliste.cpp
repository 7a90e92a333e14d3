/*
 * Builds and runs the window that lists material counts, values the Rest and Fehlt columns, and
 * prints or clears them. The constructor creates the controls from the layout table, binds their
 * events by name, fills the counts from the four calculator windows and then runs the open
 * handlers. Later actions read the live controls through text() and write through setText(), so
 * the widgets themselves hold the data. The first activation closes role windows without content
 * and triggers the first valuation by clicking the calculate button. The handlers for leaving the
 * last Fehlt field and the clear button share isFehlt to steer the tab path.
 */
#include "difference/differenzliste.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QKeyEvent>
#include <memory>

#include "calculator/calculatorwindow.h"
#include "core/dates.h"
#include "core/fieldrules.h"
#include "db/pricing.h"
#include "difference/layout.h"
#include "difference/printout.h"
#include "difference/rowengine.h"
#include "difference/valuation.h"
#include "platform/colourswatch.h"
#include "platform/controlbuilder.h"
#include "platform/controltext.h"
#include "platform/eventbinding.h"
#include "platform/fehler.h"
#include "platform/imagebutton.h"
#include "platform/maskedlineedit.h"
#include "platform/screenfit.h"
#include "platform/ui.h"
#include "platform/waitcursor.h"
#include "shell/colours.h"
#include "shell/fontadjust.h"
#include "shell/globals.h"
#include "shell/menubars.h"
#include "shell/pictures.h"
#include "shell/windowrouting.h"

namespace diff {

namespace {

using platform::Event;

// The QPointer turns null by itself when the window is destroyed, which is how instance() knows
// that it must build a new one after a close.
QPointer<Differenzliste>& openWindow() {
    static QPointer<Differenzliste> window;
    return window;
}

// The content area: the backdrop picture under the controls.
class Backdrop : public QWidget {
public:
    // A missing picture becomes a null QImage, so the class needs no pointer check later and keeps
    // its own image value.
    Backdrop(const QImage* picture, QWidget* parent) : QWidget(parent), picture_(picture ? *picture : QImage()) {}

protected:
    void paintEvent(QPaintEvent*) override {
        if (picture_.isNull()) return;
        QPainter painter(this);
        // Drawing into rect() stretches the picture to the widget's size, without regard to its
        // proportions.
        painter.drawImage(rect(), picture_);
    }

private:
    QImage picture_;
};

// Hover and normal share one icon, as do the two pressed states, so only pressing changes the
// look. The lambda turns a missing picture into a null QImage.
void setExportPictures(platform::ImageButton& button, const platform::ControlRow&) {
    using namespace shell::pictures;
    const auto picture = [](const QImage* image) { return image ? *image : QImage(); };
    button.setImageMouseOver(picture(Export_Icon()));
    button.setImageNormal(picture(Export_Icon()));
    button.setImagePressed(picture(Export_Icon_gedrueckt()));
    button.setImagePressedMouseOver(picture(Export_Icon_gedrueckt()));
}

// A calculator window read as the row engine reads it, through the role's
// accessor, which creates a window that is not open.
TextReader roleReader(calc::Role role) {
    // The window is looked up at every read instead of being held as a pointer, so a reader stays
    // usable after its calculator window has been closed.
    return [role](const QString& name) { return calc::CalculatorWindow::instance(role)->text(name); };
}

// These names are keys into byName_ and must match the layout rows exactly, umlauts included. The
// date, phone, colour box and swatch names are also used to read the "Ist" calculator window, so
// they have to exist in both windows.
const QString kFirstRest = QStringLiteral("TextFieldAnzahl750erRest");
const QString kLastFehlt = QStringLiteral("TextFieldAnzahlEinschubtürZubehörsetFehlt");
const QString kPercentRest = QStringLiteral("TextFieldProzenteingabeRest");
const QString kPercentFehlt = QStringLiteral("TextFieldProzenteingabeFehlt");
// A control of the calculator windows, not of this one; its blank text marks a role window as
// empty in Event_Activate.
const QString kFirstCell = QStringLiteral("combobox1Hoch1breit");
const QString kDate = QStringLiteral("TextFieldDatum");
const QString kPhone = QStringLiteral("TextFieldTelefon");
const QString kColourBox = QStringLiteral("ComboBoxFarbe");
const QString kSwatch = QStringLiteral("RectangleFarbe");
// A single space, the same text that the layout gives the colour box at the start.
const QString kNoColour = QStringLiteral(" ");

}  // namespace

// ---- Single instance -------------------------------------------------------------

Differenzliste* Differenzliste::instance() {
    QPointer<Differenzliste>& window = openWindow();
    // The constructor has already stored the new window in this pointer, so the assignment only
    // repeats it.
    if (!window) window = new Differenzliste();
    return window;
}

Differenzliste* Differenzliste::existing() { return openWindow(); }

DifferenzlisteAnnouncer& Differenzliste::announcer() {
    static DifferenzlisteAnnouncer announcer;
    return announcer;
}

// ---- Construction --------------------------------------------------------------------

Differenzliste::Differenzliste() : events_(new platform::EventBinding(this)) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("Differenzliste"));
    // Reachable through the accessor while it is being built.
    openWindow() = this;
    // Creates content_, which buildControls() needs as the parent.
    applyFrame();

    const auto rows = controlRows();
    platform::BuiltControls built = platform::buildControls(rows, content_, setExportPictures);
    controls_ = std::move(built.inOrder);
    byName_ = std::move(built.byName);
    platform::setUpTabOrder(rows, byName_);
    bindEvents();

    // The layout marks one row with this flag, PushButton1; if several carried it, the last one
    // would win.
    for (const platform::ControlRow& row : rows) {
        if (row.has(platform::control_flag::CancelButton)) cancelButton_ = pushButton(row.objectName());
    }

    // Once every control exists: the counts, then the header.
    fillCounts();
    // controls_ is passed in creation order, where the date field (436) stands before the name
    // area (437). Both have open handlers that write the date, and the name area's handler takes
    // it from the "Ist" window.
    events_->runOpenHandlers(controls_);
    Event_Open();
    // Emitted at the end so that receivers get a window with all its controls, texts and bindings
    // in place.
    Q_EMIT announcer().created(this);
}

Differenzliste::~Differenzliste() {
    // The flag is left alone if another window has been registered in the meantime, because it
    // then belongs to that one.
    if (openWindow() == this || !openWindow()) shell::globals().DifferenzlisteOffen = false;
}

void Differenzliste::applyFrame() {
    // Backdrop, then menu bar, then the frame.
    content_ = new Backdrop(shell::pictures::Backdrop_Black2White(), this);
    setCentralWidget(content_);
    shell::MenuHandlers handlers;
    // The menu passes an index that this entry does not need.
    handlers.insert(QStringLiteral("DateiSchliessen"), [this](int) { return _DateiSchliessen_Action(); });
    shell::installMenuBar(this, shell::MenuBarKind::MinMenuBar, handlers);

    setWindowTitle(QStringLiteral("Material-/ Differenzliste"));
    // CustomizeWindowHint switches off the default title bar buttons, so only the listed ones
    // appear; there is no maximise button because the size is fixed.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // The content gets its size first; the layout is then activated so that sizeHint() already
    // covers content and menu bar when the window is fixed to it.
    content_->setFixedSize(kWindowWidth, kWindowHeight);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    layout()->activate();
    setFixedSize(sizeHint());
}

void Differenzliste::bindEvents() {
    // Adapts a handler without arguments or result to the signature that the binding expects: the
    // key string is dropped and false returned.
    const auto call = [this](void (Differenzliste::*method)()) {
        return [this, method](const QString&) {
            (this->*method)();
            return false;
        };
    };
    // Looks the control up at binding time, so a misspelt name yields a null control here and not
    // a compile error.
    const auto on = [this](const QString& name, Event event, platform::Handler handler) {
        events_->bind(control(name), event, std::move(handler));
    };

    on(QStringLiteral("PushButtonAusrechnen"), Event::Action, call(&Differenzliste::PushButtonAusrechnen_Action));
    // Both percent fields share one handler, because either change calls for a new valuation of
    // both totals.
    on(kPercentRest, Event::LostFocus, call(&Differenzliste::TextFieldProzenteingabe_LostFocus));
    on(kPercentFehlt, Event::LostFocus, call(&Differenzliste::TextFieldProzenteingabe_LostFocus));
    on(QStringLiteral("PushButton1"), Event::Action, call(&Differenzliste::PushButton1_Action));
    on(QStringLiteral("PushButtonLöschen"), Event::Action, call(&Differenzliste::PushButtonLöschen_Action));
    on(QStringLiteral("PushButtonLöschen"), Event::LostFocus, call(&Differenzliste::PushButtonLöschen_LostFocus));
    on(kFirstRest, Event::LostFocus, call(&Differenzliste::TextFieldAnzahl750erRest_LostFocus));
    on(kLastFehlt, Event::LostFocus, call(&Differenzliste::TextFieldAnzahlEinschubtürZubehörsetFehlt_LostFocus));
    on(QStringLiteral("BevelButtonExport"), Event::Action, [this](const QString&) {
        Q_EMIT exportRequested();
        return false;
    });

    // Counterpart of call for handlers that need the key and supply their own result.
    const auto callKey = [this](bool (Differenzliste::*method)(const QString&)) {
        return [this, method](const QString& key) { return (this->*method)(key); };
    };
    on(kDate, Event::MouseDown, [this](const QString&) { return TextFieldDatum_MouseDown(); });
    on(kDate, Event::LostFocus, call(&Differenzliste::TextFieldDatum_LostFocus));
    on(kDate, Event::GotFocus, call(&Differenzliste::TextFieldDatum_GotFocus));
    on(kDate, Event::KeyDown, callKey(&Differenzliste::TextFieldDatum_KeyDown));
    on(kDate, Event::Open, call(&Differenzliste::TextFieldDatum_Open));
    on(QStringLiteral("TextFieldKundenname"), Event::Open, call(&Differenzliste::TextFieldKundenname_Open));
    on(kColourBox, Event::Open, call(&Differenzliste::ComboBoxFarbe_Open));
    on(kColourBox, Event::TextChanged, call(&Differenzliste::ComboBoxFarbe_TextChanged));
    on(kPhone, Event::LostFocus, call(&Differenzliste::TextFieldTelefon_LostFocus));
    on(kPhone, Event::GotFocus, call(&Differenzliste::TextFieldTelefon_GotFocus));
    on(kPhone, Event::KeyUp, [this](const QString& key) {
        TextFieldTelefon_KeyUp(key);
        return false;
    });
    on(kPhone, Event::KeyDown, callKey(&Differenzliste::TextFieldTelefon_KeyDown));
}

// The 354 count fields from the four calculator windows, in one pass.
void Differenzliste::fillCounts() {
    // The order Ist, Soll, Ist2, Soll2 is the order in which the row engine receives its readers;
    // swapping two would mix up the columns.
    const RoleReaders windows = {roleReader(calc::Role::Ist), roleReader(calc::Role::Soll),
                                 roleReader(calc::Role::Ist2), roleReader(calc::Role::Soll2)};
    // The field is dereferenced unchecked, so each name that openingTexts() returns must exist in
    // the layout as a text field.
    for (const FieldText& field : openingTexts(windows)) platform::setFieldText(*textField(field.name), field.text);
}

// ---- Controls ------------------------------------------------------------------------

QWidget* Differenzliste::control(const QString& name) const { return byName_.value(name); }
QLabel* Differenzliste::label(const QString& name) const { return qobject_cast<QLabel*>(control(name)); }
QLineEdit* Differenzliste::textField(const QString& name) const { return qobject_cast<QLineEdit*>(control(name)); }
QPlainTextEdit* Differenzliste::textArea(const QString& name) const {
    return qobject_cast<QPlainTextEdit*>(control(name));
}
QComboBox* Differenzliste::comboBox(const QString& name) const { return qobject_cast<QComboBox*>(control(name)); }
QPushButton* Differenzliste::pushButton(const QString& name) const {
    return qobject_cast<QPushButton*>(control(name));
}
platform::ColourSwatch* Differenzliste::rectangle(const QString& name) const {
    return dynamic_cast<platform::ColourSwatch*>(control(name));
}

// qobject_cast accepts nullptr, so an unknown name falls through all four tests and gives an empty
// string, just like a button or the swatch.
QString Differenzliste::text(const QString& name) const {
    QWidget* widget = control(name);
    if (auto* l = qobject_cast<QLabel*>(widget)) return l->text();
    if (auto* e = qobject_cast<QLineEdit*>(widget)) return e->text();
    if (auto* a = qobject_cast<QPlainTextEdit*>(widget)) return a->toPlainText();
    if (auto* c = qobject_cast<QComboBox*>(widget)) return c->currentText();
    return QString();
}

// Does nothing for unknown names and for controls without one of the four text kinds. Line edits
// go through platform::setFieldText(), as they do in fillCounts().
void Differenzliste::setText(const QString& name, const QString& text) {
    QWidget* widget = control(name);
    if (auto* l = qobject_cast<QLabel*>(widget)) l->setText(text);
    else if (auto* e = qobject_cast<QLineEdit*>(widget)) platform::setFieldText(*e, text);
    else if (auto* a = qobject_cast<QPlainTextEdit*>(widget)) a->setPlainText(text);
    else if (auto* c = qobject_cast<QComboBox*>(widget)) c->setCurrentText(text);
}

// ---- Handlers --------------------------------------------------------------------------

void Differenzliste::PushButtonAusrechnen_Action() {
    const shell::Globals& g = shell::globals();
    // The price list is opened anew for each valuation, so a changed path in the globals takes
    // effect at the next click.
    db::PriceList prices(g.PreislistePfad);
    if (!prices.usable()) {
        // No price is known: no old total may stand as if it were valid.
        setText(QStringLiteral("LabelPreisRest"), kNoPricesCaption);
        setText(QStringLiteral("LabelPreisFehlt"), kNoPricesCaption);
        reportOnce(prices.errorReport());
        return;
    }
    // The lambda reads the fields as they stand now, so counts typed by the user are valued, not
    // the snapshot taken at opening. The percentages go in as raw text.
    const ValuationTexts texts{[this](const QString& name) { return text(name); }, text(kPercentRest),
                               text(kPercentFehlt), g.MwStProzent};
    const ValuationCaptions captions = valuate(texts, prices);
    setText(QStringLiteral("LabelPreisRest"), captions.rest);
    setText(QStringLiteral("LabelPreisFehlt"), captions.fehlt);
    // Reported after the captions are set, so the totals already stand when the message box
    // appears.
    reportOnce(prices.errorReport());
}

void Differenzliste::reportOnce(const QString& message) {
    if (message.isEmpty() || reported_.contains(message)) return;
    // Remembered before the box opens: a valuation triggered while the box is showing does not
    // raise the same message again.
    reported_.insert(message);
    platform::messageBox(this, message);
}

// Goes through the button's click, the same path as a press by the user, instead of calling the
// valuation directly.
void Differenzliste::TextFieldProzenteingabe_LostFocus() { pushButton(QStringLiteral("PushButtonAusrechnen"))->click(); }

void Differenzliste::PushButton1_Action() {
    // The window as it shows now, the focus and selections included.
    const QImage picture = windowPicture(*content_);
    printWindowPicture(this, picture);
}

void Differenzliste::PushButtonLöschen_Action() {
    // Empties all six count columns of each article, the Ist and Soll ones included. Name,
    // address, phone and colour stay as they are.
    for (const Row& row : rowTable()) {
        for (Column column : kColumns) textField(fieldName(row, column))->clear();
    }
    setText(kPercentRest, QStringLiteral("100"));
    setText(kPercentFehlt, QStringLiteral("100"));
    setText(kDate, core::todayShortDate());
    // Recalculates at once, since the totals still belong to the counts just cleared.
    pushButton(QStringLiteral("PushButtonAusrechnen"))->click();
}

void Differenzliste::PushButtonLöschen_LostFocus() {
    // Without the flag, focus goes on normally. With it, the user came round from the last Fehlt
    // field by way of the percent fields and buttons, and the tab path starts again at the first
    // Rest field.
    if (!isFehlt) return;
    textField(kFirstRest)->setFocus(Qt::TabFocusReason);
    isFehlt = false;
}

// Leaving the first Rest field starts a new round, so a jump still pending from the last one is
// dropped.
void Differenzliste::TextFieldAnzahl750erRest_LostFocus() { isFehlt = false; }

void Differenzliste::TextFieldAnzahlEinschubtürZubehörsetFehlt_LostFocus() {
    // Sends the focus to the percent field, whose tab index 59 starts the group that ends with the
    // clear button at 63. TabFocusReason makes the line edit select its text, as a real Tab would.
    textField(kPercentRest)->setFocus(Qt::TabFocusReason);
    isFehlt = true;
}

// ---- Customer header ---------------------------------------------------------------------

void Differenzliste::TextFieldDatum_Open() { setText(kDate, core::todayShortDate()); }

void Differenzliste::TextFieldDatum_GotFocus() {
    // Kept for TextFieldDatum_LostFocus(), which hands it to the date completion as the earlier
    // value.
    TempStandardDate = text(kDate);
    textField(kDate)->selectAll();
}

void Differenzliste::TextFieldDatum_LostFocus() {
    // The current year is passed in as the year to complete with, so the completion itself does
    // not depend on the clock.
    setText(kDate, core::completeDateOnLeave(text(kDate), StandardDate, TempStandardDate, QDate::currentDate().year()));
}

bool Differenzliste::TextFieldDatum_KeyDown(const QString& key) {
    // typed: the caret stays where typing leaves it
    if (key == core::key::Return)
        textField(kDate)->setText(core::completeDate(text(kDate), StandardDate, QDate::currentDate().year()));
    // The result is the same for each key; Return only completes the date on the way.
    return false;
}

bool Differenzliste::TextFieldDatum_MouseDown() {
    textField(kDate)->selectAll();
    return false;
}

void Differenzliste::TextFieldKundenname_Open() {
    // instance() creates the "Ist" window if it is not open, so the pointer can be used without a
    // check.
    const calc::CalculatorWindow* ist = calc::CalculatorWindow::instance(calc::Role::Ist);
    // The customer name may span several lines in the calculator window; the area here is one line
    // high and takes only the first.
    setText(QStringLiteral("TextFieldKundenname"), core::firstLine(ist->customerName()));
    setText(kDate, ist->text(kDate));
    setText(kColourBox, ist->text(kColourBox));
    setText(QStringLiteral("TextFieldAdresse"), ist->text(QStringLiteral("TextFieldAdresse")));
    setText(kPhone, core::normalisedPhone(ist->text(kPhone)));
    // Last: a colour name outside the table keeps the "Ist" window's swatch.
    rectangle(kSwatch)->setFillColour(ist->rectangle(kSwatch)->fillColour());
}

void Differenzliste::ComboBoxFarbe_Open() { comboBox(kColourBox)->addItems(shell::colourNames()); }

void Differenzliste::ComboBoxFarbe_TextChanged() {
    // A name without a swatch gives no value, and the rectangle then keeps the colour it had.
    if (const std::optional<QColor> swatch = shell::swatchFor(text(kColourBox), kNoColour))
        rectangle(kSwatch)->setFillColour(*swatch);
}

namespace {

// The cast is unchecked: the control under kPhone must exist and be a MaskedLineEdit. Its layout
// row is the only one with an input mask.
platform::MaskedLineEdit& phoneField(const Differenzliste& list) {
    return *static_cast<platform::MaskedLineEdit*>(list.textField(kPhone));
}

// A key rule of the phone field applied to it. The field is read-only: the
// rule moves the caret and the selection, but the number stays as copied.
void applyKeyRule(platform::MaskedLineEdit& phone, const std::function<void(core::TextSelection&)>& rule) {
    core::TextSelection state = phone.state();
    rule(state);
    if (phone.isReadOnly() && state.text != phone.text()) {
        // The start chosen by the rule is saved before the old text is put back and set again
        // afterwards, so the caret position survives the undone edit.
        const int start = state.start;
        state.text = phone.text();
        state.setStart(start);
    }
    phone.setState(state);
}

}  // namespace

// The core phone rules work on a plain copy of text and selection; the handlers fetch that state,
// let the rule change it and write it back.
void Differenzliste::TextFieldTelefon_GotFocus() {
    platform::MaskedLineEdit& phone = phoneField(*this);
    core::TextSelection state = phone.state();
    core::phoneFocusGained(state);
    phone.setState(state);
}

void Differenzliste::TextFieldTelefon_LostFocus() {
    platform::MaskedLineEdit& phone = phoneField(*this);
    core::TextSelection state = phone.state();
    core::phoneFocusLost(state);
    phone.setState(state);
}

bool Differenzliste::TextFieldTelefon_KeyDown(const QString& key) {
    applyKeyRule(phoneField(*this), [&key](core::TextSelection& state) {
        // LöschTaste is read from the globals at each key press, so a change to it works without
        // reopening the window.
        core::phoneKeyDown(state, key, shell::globals().LöschTaste);
    });
    return false;
}

void Differenzliste::TextFieldTelefon_KeyUp(const QString& key) {
    // The handler receives only the key's name, so the modifiers have to come from the event
    // binding. The rule is told whether Shift and Control were held together; one alone does not
    // count.
    const Qt::KeyboardModifiers modifiers = events_->lastKeyModifiers();
    const bool shiftAndControl = (modifiers & Qt::ShiftModifier) && (modifiers & Qt::ControlModifier);
    applyKeyRule(phoneField(*this), [&key, shiftAndControl](core::TextSelection& state) {
        core::phoneKeyUp(state, key, shiftAndControl, shell::globals().LöschTaste);
    });
}

// ---- Window events ---------------------------------------------------------------------

void Differenzliste::placeBesideIst() {
    // Some window systems place windows themselves and ignore this.
    platform::placeRelativeTo(*this, *calc::CalculatorWindow::instance(calc::Role::Ist), QPoint(40, 70));
}

void Differenzliste::Event_Open() {
    const platform::WaitCursor wait;
    placeBesideIst();
    // The role windows in front of the "Ist" window, each in front of the one before.
    using calc::Role;
    for (Role role : {Role::Soll, Role::Ist2, Role::Soll2}) {
        // instance() creates a missing role window here, unlike existing() in Event_Activate(),
        // which may close it again if it is empty.
        calc::CalculatorWindow* window = calc::CalculatorWindow::instance(role);
        window->show();
        window->raise();
    }
    shell::windows::closeKundenkartei();
    SchriftenAnpassen();
}

void Differenzliste::Event_Activate() {
    const platform::WaitCursor wait;
    // A message box of the first valuation gives the activation back when it
    // closes: that is no second first activation.
    if (isLoadet || activating_) return;
    activating_ = true;
    // Used as a scope guard: the deleter resets activating_ on every way out, exceptions included.
    // isLoadet is set only at the end, so a failed first activation is tried again at the next
    // one.
    const std::unique_ptr<bool, void (*)(bool*)> done(&activating_, [](bool* flag) { *flag = false; });
    // Role windows that hold no cabinet close again; none is created for it.
    using calc::Role;
    for (Role role : {Role::Soll2, Role::Ist2, Role::Soll}) {
        calc::CalculatorWindow* window = calc::CalculatorWindow::existing(role);
        // Blank text counts as empty, since it is trimmed first; a window with a cabinet in its
        // first cell stays open.
        if (window && window->text(kFirstCell).trimmed().isEmpty()) window->close();
    }
    placeBesideIst();
    pushButton(QStringLiteral("PushButtonAusrechnen"))->click();
    isLoadet = true;
}

void Differenzliste::Event_Close() { shell::globals().DifferenzlisteOffen = false; }

bool Differenzliste::_DateiSchliessen_Action() {
    // With WA_DeleteOnClose, Qt defers the deletion to the event loop, so returning from this
    // method after close() is still valid.
    close();
    return true;
}

void Differenzliste::SchriftenAnpassen() {
    const QColor green(0, 128, 0);
    const QColor red(217, 0, 0);
    const QHash<QString, QColor> fixed = {
        {QStringLiteral("LabelProzenteingabeRest"), green}, {QStringLiteral("LabelPreisRest"), green},
        {kPercentRest, green},                              {QStringLiteral("LabelProzenteingabeFehlt"), red},
        {QStringLiteral("LabelPreisFehlt"), red},           {kPercentFehlt, red},
    };
    // The callback names a colour for the six labels and fields of the totals; for the others it
    // returns no value and leaves the choice to adjustFonts().
    shell::adjustFonts(controls_, shell::globals(), [&fixed](const QString& name) -> std::optional<QColor> {
        if (const auto it = fixed.constFind(name); it != fixed.cend()) return *it;
        return std::nullopt;
    });
}

void Differenzliste::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::ActivationChange) return;
    // An exception must not pass through Qt's event dispatch, so errors from the first activation
    // end here in a message box.
    try {
        if (isActiveWindow()) Event_Activate();
        else Event_Close();
    } catch (const std::exception& e) {
        platform::messageBox(this, platform::errorText(e));
    }
}

void Differenzliste::keyPressEvent(QKeyEvent* event) {
    // Escape, where no control takes it, presses the cancel button ("Drucken").
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && cancelButton_) {
        cancelButton_->click();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void Differenzliste::closeEvent(QCloseEvent* event) {
    // Clears the open flag at once, since the destructor runs only later, when Qt deletes the
    // closed window.
    Event_Close();
    QMainWindow::closeEvent(event);
}

}  // namespace diff
