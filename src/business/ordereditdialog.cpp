/*
 * Lets the user edit one article row of the order list in a single dialog. Two tables describe the
 * controls; the constructor builds them, binds handlers by object name and runs the opening
 * handlers, whose results set the tab order. openForRow() then fills the fields from the row's
 * cells, and OK collects their texts, saves them and has the order list read again. Controls below
 * the visible area carry values such as the article's ID from one handler to another. Mail,
 * calendar export and parts list draw on the fields and on the row values fill() keeps.
 */
#include "business/ordereditdialog.h"

#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <exception>
#include <vector>

#include "business/calendarfile.h"
#include "business/documentmail.h"
#include "business/documentname.h"
#include "business/orderedit.h"
#include "business/orderlistwindow.h"
#include "business/orders.h"
#include "core/fieldrules.h"
#include "platform/backdrop.h"
#include "platform/controlbuilder.h"
#include "platform/controlrow.h"
#include "platform/controltext.h"
#include "platform/datefield.h"
#include "platform/displayformat.h"
#include "platform/fehler.h"
#include "platform/pressandhold.h"
#include "platform/ui.h"
#include "platform/waitcursor.h"
#include "shell/fontadjust.h"
#include "shell/globals.h"
#include "shell/menubars.h"
#include "shell/pictures.h"

namespace business {

namespace {

using platform::ControlKind;
using platform::ControlRow;
using platform::TextAlign;
using platform::Event;
using namespace platform::control_flag;
constexpr ControlKind Label = ControlKind::Label;
constexpr ControlKind TextField = ControlKind::TextField;
constexpr ControlKind TextArea = ControlKind::TextArea;
constexpr ControlKind ComboBox = ControlKind::ComboBox;
constexpr ControlKind PushButton = ControlKind::PushButton;
constexpr TextAlign Left = TextAlign::Left;
constexpr TextAlign Centre = TextAlign::Center;
constexpr TextAlign Right = TextAlign::Right;
constexpr TextAlign Default = TextAlign::Default;

const char kDateTip[] = "Bitte Datum eingeben";
const char kNameTip[] = "Bitte Kundenname eingeben";

// The customer block, the order header and the designation, in creation
// order; the tab index is the one each control is created with.
const ControlRow kHeaderControls[] = {
    {1, Label, "LabelKundenname", 20, 13, 100, 20, "Name", 0},
    {2, Label, "LabelTelefon", 20, 109, 75, 20, "Telefon", 2},
    {3, Label, "LabelAdresse", 20, 60, 100, 20, "Adresse", 3},
    {4, TextField, "TextFieldTelefon", 78, 109, 272, 22, "", 4, TabStop | ReadOnly, Left, kDateTip},
    {5, TextField, "TextFieldAdresse", 78, 59, 272, 22, "", 5, TabStop | ReadOnly, Left},
    {6, Label, "LabelPostleitzahl", 20, 84, 34, 20, "PLZ", 6},
    {7, TextField, "TextFieldPostleitzahl", 78, 84, 60, 22, "", 7, TabStop | ReadOnly, Left},
    {8, Label, "LabelOrt", 147, 84, 30, 20, "Ort", 8},
    {9, TextField, "TextFieldOrt", 181, 84, 169, 22, "", 9, TabStop | ReadOnly, Left},
    {10, Label, "LabelEmail", 20, 135, 100, 20, "Email", 10},
    {11, TextField, "TextFieldEmail", 78, 134, 273, 22, "", 11, TabStop | ReadOnly, Left},
    {12, TextArea, "TextFieldKundenname", 79, 12, 272, 44, "", 12, TabStop | ReadOnly, Left},
    {13, Label, "LabelDatum", 362, 16, 100, 20, "Datum", 13},
    {14, TextField, "TextFieldDatum", 448, 13, 110, 22, "", 14, TabStop, Centre, kDateTip},
    {15, Label, "LabelMöbelnummer", 570, 84, 65, 20, "Möbel Nr.", 15},
    {16, TextField, "TextFieldMoebelnummer", 664, 86, 110, 22, "", 16, TabStop, Centre},
    {17, Label, "LabelAuftragsnr", 570, 14, 84, 20, "Auftrags Nr.", 17},
    {18, TextField, "TextFieldAuftragsnr", 664, 13, 110, 22, "", 18, TabStop, Centre},
    {19, Label, "LabelBestelldatum", 362, 39, 100, 20, "Bestelldatum", 19},
    {20, TextField, "TextFieldBestelldatum", 448, 38, 110, 22, "", 20, TabStop, Centre, kDateTip},
    {21, Label, "LabelLieferdatum", 362, 65, 100, 20, "Lieferdatum", 21},
    {22, TextField, "TextFieldLieferdatum", 448, 63, 110, 22, "", 22, TabStop, Centre, kDateTip},
    {23, Label, "LabelRechnungsnr", 570, 37, 92, 20, "Rechnungs Nr.", 23},
    {24, TextField, "TextFieldRechnungsnr", 664, 37, 110, 22, "", 24, TabStop, Centre,
     "um diese Rechnung als Email zu versenden\r\nMaus für 1 Sekunde lang gedrückt halten."},
    {25, Label, "LabelQuittungsnr", 570, 61, 84, 20, "Quittungs Nr.", 25},
    {26, TextField, "TextFieldQuittungsnr", 664, 61, 110, 22, "", 26, TabStop, Centre},
    {27, ComboBox, "ComboBoxStatus", 664, 137, 110, 20, "offen\npendent\nerledigt", 27, TabStop | AutoComplete,
     Default, "Bitte Status auswählen"},
    {28, Label, "LabelStatus", 570, 137, 50, 19, "Status", 28},
    {29, Label, "LabelBeteichnung", 20, 204, 100, 20, "Bezeichnung", 29},
    {30, TextArea, "TextFieldBezeichnung", 20, 228, 471, 80,
     "Orvik Möbel 4 hoch 3 breit mit 3 Hängeregister, 3 Klappen weiss schwarz rot", 30, TabStop, Left, kNameTip},
};

// The article block, the buttons and the value holders below the visible
// area (top 573 and more), in creation order.
const ControlRow kArticleControls[] = {
    {31, Label, "LabelAnzahl", 507, 205, 45, 20, "Anzahl", 31, 0, Centre},
    {32, TextField, "TextFieldAnzahl", 507, 229, 45, 22, "", 32, TabStop, Right, kNameTip},
    {33, Label, "Labelà", 564, 204, 100, 20, "à", 33, 0, Centre},
    {34, TextField, "TextFieldà", 570, 229, 100, 22, "", 34, TabStop, Right, kNameTip},
    {35, Label, "LabelPreis", 674, 205, 100, 20, "Preis", 35, 0, Centre},
    {36, TextField, "TextFieldPreis", 674, 229, 100, 22, "", 36, TabStop, Right, kNameTip},
    {37, Label, "LabelInfo", 20, 309, 100, 20, "Info", 37},
    {38, TextArea, "TextFieldInfo", 20, 332, 471, 80, "", 38, TabStop, Left, kNameTip},
    {39, PushButton, "PushButton1", 694, 438, 80, 20, "OK", 39, TabStop},
    {40, PushButton, "PushButton2", 598, 438, 84, 20, "Abbrechen", 40, TabStop | CancelButton},
    {41, Label, "LabelArtikelID", 78, 573, 100, 20, "Row", 41},
    {42, Label, "LabelRechnungsdatum", 139, 573, 124, 20, "Rechnungsdatum", 42},
    {43, Label, "LabelQuittungsdatum", 139, 599, 124, 20, "Quittungsdatum", 43},
    {44, PushButton, "PushButtonKalenderExport", 25, 438, 126, 20, "Kalender export", 44, TabStop | Disabled},
    {45, Label, "LabelTotalPreis", 147, 623, 124, 20, "TotalPreis", 45},
    // a holder the user never sees takes no focus by Tab
    {46, TextField, "TextFieldKunde", 598, 573, 80, 22, "", 46, FollowRight | FollowBottom},
};

// The tab index each control's opening handler sets, in the order the
// handlers run; the controls not named keep the index they were created with.
struct OpeningTabIndex {
    const char* control;
    int tabIndex;
};
// The 19 indices cover 0 to 18 without a gap: dates, numbers, status and article texts first, then
// the customer block from 13. The visible buttons keep 39, 40 and 44 from their table and so
// follow after all of these.
constexpr OpeningTabIndex kOpeningTabIndices[] = {
    {"TextFieldTelefon", 17},      {"TextFieldAdresse", 14},    {"TextFieldPostleitzahl", 15},
    {"TextFieldOrt", 16},          {"TextFieldEmail", 18},      {"TextFieldKundenname", 13},
    {"TextFieldDatum", 0},         {"TextFieldMoebelnummer", 6}, {"TextFieldAuftragsnr", 3},
    {"TextFieldBestelldatum", 1},  {"TextFieldLieferdatum", 2}, {"TextFieldRechnungsnr", 4},
    {"TextFieldQuittungsnr", 5},   {"ComboBoxStatus", 7},       {"TextFieldBezeichnung", 8},
    {"TextFieldAnzahl", 9},        {"TextFieldà", 10},          {"TextFieldPreis", 11},
    {"TextFieldInfo", 12},
};

// The number fields whose opening handler composes their tooltip.
struct DocumentNumberField {
    // The object name by which the field is looked up; the other text is the noun its tooltip
    // shows.
    const char* control;
    const char* document;
};
constexpr DocumentNumberField kDocumentNumberFields[] = {
    {"TextFieldRechnungsnr", "Rechnung"},
    {"TextFieldQuittungsnr", "Quittung"},
};

const QString kAmountFormat = QStringLiteral("-####0.00");

// A QPointer turns null when its dialog is destroyed, so a closed dialog leaves no dangling
// address. The reference lets Instanz() and the destructor assign to it.
QPointer<WindowAuftragsverwaltung>& openDialog() {
    static QPointer<WindowAuftragsverwaltung> dialog;
    return dialog;
}

// Some control names hold letters outside ASCII, such as "TextFieldà"; read as Latin-1 they would
// become different names and the lookups by name would miss.
QString utf8(const char* text) { return QString::fromUtf8(text); }

}  // namespace

// ---- Single instance ---------------------------------------------------------

WindowAuftragsverwaltung* WindowAuftragsverwaltung::Instanz() {
    if (!openDialog()) {
        // The pointer is set only once the constructor has returned: until then existing() answers
        // null, and a constructor that throws leaves no dialog registered.
        openDialog() = new WindowAuftragsverwaltung();
        openDialog()->show();
    }
    return openDialog();
}

WindowAuftragsverwaltung* WindowAuftragsverwaltung::existing() { return openDialog(); }

// Instanz() shows only a dialog it has just made, so one that is already open is refilled with the
// new row, its former texts replaced, and then brought to the front.
WindowAuftragsverwaltung* WindowAuftragsverwaltung::openForRow(const QStringList& cells, std::int64_t articleId) {
    WindowAuftragsverwaltung* dialog = Instanz();
    dialog->fill(cells, articleId);
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
    return dialog;
}

// The order of the steps matters. The controls have to exist before holdOn() and bindEvents() look
// them up, the handlers have to be bound before runOpenHandlers() can run them, and
// chainTabOrder() reads the tabIndex_ entries those handlers have made.
WindowAuftragsverwaltung::WindowAuftragsverwaltung() : events_(new platform::EventBinding(this)) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("WindowAuftragsverwaltung"));
    applyFrame();
    buildControls();
    holdOn("TextFieldRechnungsnr", "TimerEMail", &WindowAuftragsverwaltung::TimerEMail_Action);
    holdOn("TextFieldQuittungsnr", "TimerEMailQuittung", &WindowAuftragsverwaltung::TimerEMailQuittung_Action);
    holdOn("TextFieldMoebelnummer", "TimerEMail2", &WindowAuftragsverwaltung::TimerEMail2_Action);
    bindEvents();
    events_->runOpenHandlers(controls_);
    chainTabOrder();
    Event_Open();
}

WindowAuftragsverwaltung::~WindowAuftragsverwaltung() {
    // Empties the pointer before the base class destructors take the window apart, so that
    // existing() cannot hand out a half-destroyed dialog. The comparison keeps one instance from
    // clearing the entry of another.
    if (openDialog() == this) openDialog() = nullptr;
}

void WindowAuftragsverwaltung::applyFrame() {
    auto* content = new QWidget(this);
    content->setObjectName(QStringLiteral("Inhalt"));
    platform::setBackdrop(content, shell::pictures::Bildschirmfoto_2015_05_05_um_22_28_18());
    // buildControls() takes the central widget as the parent of the controls, so it has to be set
    // before they are built.
    setCentralWidget(content);
    shell::installMenuBar(this, shell::MenuBarKind::MinMenuBar,
                        {{QStringLiteral("DateiSchliessen"), [this](int) { return _DateiSchliessen_Action(); }}});
    setWindowTitle(QStringLiteral("Auftragsverwaltung bearbeiten"));
    // CustomizeWindowHint switches off the default title bar hints, leaving title, system menu and
    // close button without minimize or maximize. Set before the first show(), because changing the
    // flags hides a visible window.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    // The lowest visible button ends at y 458, inside the 474 units of height. The holders start
    // at y 573 and are cut off by this widget's edge, though they can still be read and written.
    centralWidget()->setFixedSize(794, 474);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // Activating the layout brings it up to date with the fixed content size, so that the
    // sizeHint() taken next fits the whole window and not just its content.
    layout()->activate();
    setFixedSize(sizeHint());
}

QWidget* WindowAuftragsverwaltung::content() const { return centralWidget(); }

void WindowAuftragsverwaltung::buildControls() {
    for (const auto& table : {std::span<const ControlRow>(kHeaderControls), std::span<const ControlRow>(kArticleControls)}) {
        const platform::BuiltControls built = platform::buildControls(table, centralWidget());
        controls_ += built.inOrder;
        // Both tables share one name lookup, so an object name must not occur twice across them: a
        // later control would take the place of the earlier one.
        byName_.insert(built.byName);
    }
    // the name area shows its few lines without scroll bars
    control<QPlainTextEdit>(QStringLiteral("TextFieldKundenname"))->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Only the unit price and the price get the amount format; the count stays as typed.
    for (const char* amount : {"TextFieldà", "TextFieldPreis"})
        platform::setDisplayFormat(control<QLineEdit>(utf8(amount)), kAmountFormat);
    // With this policy Qt emits customContextMenuRequested and the field does not open its own
    // menu; bindEvents() uses that signal to start the customer's e-mail.
    control<QLineEdit>(QStringLiteral("TextFieldEmail"))->setContextMenuPolicy(Qt::CustomContextMenu);
}

void WindowAuftragsverwaltung::holdOn(const char* field, const char* timerName,
                                      void (WindowAuftragsverwaltung::*action)()) {
    const QString name = utf8(timerName);
    // The action runs inside handle(), so an error it throws ends in a message box. The timer's
    // name serves as the key in timers_ as well, so each hold needs a name of its own.
    timers_.insert(name, new platform::PressAndHold(control(utf8(field)), name,
                                                    [this, action] { handle([this, action] { (this->*action)(); }); }));
}

// ---- Event bindings ------------------------------------------------------------

void WindowAuftragsverwaltung::handle(const std::function<void()>& action) {
    // Exceptions must not travel out through Qt's event loop, so they end here as a message and
    // the dialog stays usable. The db::Error branch stands first to give database failures their
    // own report text before the general branch can take them.
    try {
        action();
    } catch (const db::Error& e) {
        platform::messageBox(this, db::errorReportText(e.message()));
    } catch (const std::exception& e) {
        platform::messageBox(this, platform::errorText(e));
    }
}

void WindowAuftragsverwaltung::bind(const char* controlName, Event event, std::function<void()> handler) {
    QWidget* widget = control(utf8(controlName));
    Q_ASSERT(widget);
    if (event == Event::Open) {
        // opening handlers run while the dialog is built: an error ends it
        events_->bind(widget, event, [handler](const QString&) {
            // Called without handle(): an exception leaves runOpenHandlers() and the constructor,
            // so Instanz() registers no dialog.
            handler();
            return false;
        });
        return;
    }
    events_->bind(widget, event, [this, handler](const QString&) {
        handle(handler);
        return false;
    });
}

void WindowAuftragsverwaltung::bindEvents() {
    for (const OpeningTabIndex& opening : kOpeningTabIndices) {
        QWidget* widget = control(utf8(opening.control));
        const int index = opening.tabIndex;
        // Nothing is assigned yet; the index enters tabIndex_ when runOpenHandlers() reaches this
        // handler. Widget and index are captured by value because the loop's variables are gone by
        // then.
        bind(opening.control, Event::Open, [this, widget, index] { tabIndex_.insert(widget, index); });
    }
    for (const DocumentNumberField& number : kDocumentNumberFields) {
        QWidget* widget = control(utf8(number.control));
        const QString document = utf8(number.document);
        bind(number.control, Event::Open, [widget, document] {
            // The cast is unchecked and relies on both names being TextField rows, which are line
            // edits. A TextArea added to kDocumentNumberFields would be a QPlainTextEdit and break
            // it.
            widget->setToolTip(documentNumberToolTip(document, static_cast<QLineEdit*>(widget)->text()));
        });
    }
    for (const char* date : {"TextFieldDatum", "TextFieldBestelldatum", "TextFieldLieferdatum"})
        platform::bindDateField(*events_, control<QLineEdit>(utf8(date)), TempStandardDate, StandardDate);
    // Bound to opening as well as to changes, so the export button's state agrees with the field
    // before anything is typed.
    bind("TextFieldLieferdatum", Event::Open, [this] { TextFieldLieferdatum_TextChange(); });
    bind("TextFieldLieferdatum", Event::TextChanged, [this] { TextFieldLieferdatum_TextChange(); });
    // The price is worked out only when the unit price loses focus. Tab order leads from the count
    // (9) over the unit price (10) to the price (11), so tabbing on from a changed count renews
    // it, and a price typed afterwards stays until the unit price is left again.
    bind("TextFieldà", Event::LostFocus, [this] { TextFieldà_LostFocus(); });
    bind("PushButton1", Event::Action, [this] { PushButton1_Action(); });
    bind("PushButton2", Event::Action, [this] { PushButton2_Action(); });
    bind("PushButtonKalenderExport", Event::Action, [this] { PushButtonKalenderExport_Action(); });
    // Connected directly to the signal and not through bind(), so the handler needs its own
    // handle() around it.
    connect(control<QLineEdit>(QStringLiteral("TextFieldEmail")), &QWidget::customContextMenuRequested, this,
            [this] { handle([this] { TextFieldEmail_ConstructContextualMenu(); }); });
}

void WindowAuftragsverwaltung::chainTabOrder() {
    std::vector<ControlRow> rows;
    for (const auto& table : {std::span<const ControlRow>(kHeaderControls), std::span<const ControlRow>(kArticleControls)}) {
        // Works on copies because the tables are constant; only the copy's index is replaced.
        for (ControlRow row : table) {
            const auto it = tabIndex_.constFind(control(row.objectName()));
            // TextFieldDatum, for example, was created with 14 and gets 0, while PushButton1 has
            // no entry and keeps 39.
            if (it != tabIndex_.constEnd()) row.tabIndex = *it;
            rows.push_back(row);
        }
    }
    platform::setUpTabOrder(rows, byName_);
}

void WindowAuftragsverwaltung::Event_Open() {
    // Keeps the wait cursor until the function returns, while the fonts are adjusted.
    const platform::WaitCursor wait;
    SchriftenAnpassen();
}

void WindowAuftragsverwaltung::SchriftenAnpassen() { shell::adjustFonts(controls_, shell::globals()); }

bool WindowAuftragsverwaltung::_DateiSchliessen_Action() {
    close();
    return true;
}

void WindowAuftragsverwaltung::keyPressEvent(QKeyEvent* event) {
    // Escape, where no control takes it, presses "Abbrechen"
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // Clicking the button sends Escape down the same path as the mouse, through the handler
        // bound to it. With a modifier held, the key goes to the base class.
        control<QPushButton>(QStringLiteral("PushButton2"))->click();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

// ---- Field texts -----------------------------------------------------------------

QString WindowAuftragsverwaltung::fieldText(const QString& name) const { return platform::controlText(control(name)); }

void WindowAuftragsverwaltung::setFieldText(const QString& name, const QString& text) {
    platform::setControlText(control(name), text);
}

// ---- Filling from the order list ------------------------------------------------------

void WindowAuftragsverwaltung::fill(const QStringList& cells, std::int64_t articleId) {
    for (const OrderEditField& field : orderEditFields()) {
        const QString name = utf8(field.control);
        // A row with fewer cells than expected gives an empty text here, since value() checks the
        // range.
        const QString cell = cells.value(field.column);
        setFieldText(name, name == QLatin1String("TextFieldKundenname") ? nameAreaText(cell) : cell);
    }
    // This label is the only place the dialog keeps the ID; PushButton1_Action() reads it back as
    // text for the WHERE clause.
    setFieldText(QStringLiteral("LabelArtikelID"), QString::number(articleId));
    // Kept as the list delivered it, because the name area holds a converted copy with carriage
    // returns. The mails and the parts list take name and furniture number from these two members,
    // so edits in the fields do not reach them.
    rowCustomerName_ = cells.value(order_column::Kundenname);
    rowFurnitureNumber_ = cells.value(order_column::Moebelnr);
    // Only the first line of the name goes into this hidden field, from which the calendar entry
    // takes its title.
    setFieldText(QStringLiteral("TextFieldKunde"), core::firstLine(rowCustomerName_));
}

// ---- Handlers ----------------------------------------------------------------------

void WindowAuftragsverwaltung::TextFieldLieferdatum_TextChange() {
    const QString date = fieldText(QStringLiteral("TextFieldLieferdatum"));
    control(QStringLiteral("PushButtonKalenderExport"))->setEnabled(calendarExportPossible(date));
}

void WindowAuftragsverwaltung::TextFieldà_LostFocus() {
    setFieldText(QStringLiteral("TextFieldPreis"),
                 orderLinePrice(fieldText(QStringLiteral("TextFieldAnzahl")), fieldText(QStringLiteral("TextFieldà"))));
}

bool WindowAuftragsverwaltung::openCustomerDatabase() {
    // Closes what an earlier action left open, then opens the path the settings hold now. After a
    // failure the user has seen the report and false tells the caller to stop, with the dialog and
    // its texts still there.
    DB.close();
    try {
        DB = db::Database::openExisting(shell::globals().KundenDatenbankPfad);
        return true;
    } catch (const db::Error& e) {
        platform::messageBox(this, db::errorReportText(e.message()));
        return false;
    }
}

void WindowAuftragsverwaltung::PushButton1_Action() {
    QStringList texts;
    // Collected in the order of savedControls(), which saveArticleRow() relies on.
    for (const char* name : savedControls()) texts << fieldText(utf8(name));
    const QString id = fieldText(QStringLiteral("LabelArtikelID"));
    if (!openCustomerDatabase()) return;
    // Either failure keeps the dialog open with the typed texts: a vanished row gives the message
    // below, and a db::Error leaves for handle().
    if (!saveArticleRow(DB, texts, id)) {
        platform::messageBox(this, platform::fehler(QStringLiteral("Der Artikel ist nicht mehr vorhanden.")));
        return;
    }
    // WA_DeleteOnClose deletes the dialog later, from the event loop, so this handler can still
    // finish. The members are not used any more after this.
    close();
    // the order list shows the row as saved (a closed one opens again)
    Auftragsverwaltung::Instanz()->ÖffneDatenbank();
}

void WindowAuftragsverwaltung::PushButton2_Action() { close(); }

void WindowAuftragsverwaltung::PushButtonKalenderExport_Action() {
    if (!openCustomerDatabase()) return;
    CalendarEntry entry;
    // The entry is made from what the fields show at this moment, including changes not yet saved
    // with OK.
    entry.deliveryDate = fieldText(QStringLiteral("TextFieldLieferdatum"));
    entry.title = fieldText(QStringLiteral("TextFieldKunde"));
    entry.street = fieldText(QStringLiteral("TextFieldAdresse"));
    entry.postcode = fieldText(QStringLiteral("TextFieldPostleitzahl"));
    entry.town = fieldText(QStringLiteral("TextFieldOrt"));
    entry.phone = fieldText(QStringLiteral("TextFieldTelefon"));
    entry.description = calendarDesignation(fieldText(QStringLiteral("TextFieldBezeichnung")));
    entry.remarks = fieldText(QStringLiteral("TextFieldInfo"));
    // The total comes back through the callback and is put into LabelTotalPreis, one of the
    // holders below the visible area.
    exportToCalendar(this, DB, fieldText(QStringLiteral("TextFieldAuftragsnr")), entry, shell::globals().DokumentePfad,
                     [this](const QString& total) { setFieldText(QStringLiteral("LabelTotalPreis"), total); });
}

bool WindowAuftragsverwaltung::TextFieldEmail_ConstructContextualMenu() {
    // Takes the row's name and not the name area's text, whose line feeds have become carriage
    // returns. Address, subject and info come from the fields as they stand.
    platform::ui().launch(customerMailLink(fieldText(QStringLiteral("TextFieldEmail")),
                                           fieldText(QStringLiteral("TextFieldBezeichnung")), rowCustomerName_,
                                           fieldText(QStringLiteral("TextFieldInfo"))));
    return false;
}

void WindowAuftragsverwaltung::raiseOrderListAndThis() {
    // The list is raised first and the dialog second, so the dialog ends up above it. Without an
    // order list window, just the dialog comes forward.
    if (Auftragsverwaltung* list = Auftragsverwaltung::existing()) list->raise();
    raise();
    activateWindow();
}

void WindowAuftragsverwaltung::TimerEMail_Action() {
    mailDocument(MailDocument::Rechnung, QStringLiteral("TextFieldRechnungsnr"), QStringLiteral("LabelRechnungsdatum"));
}

void WindowAuftragsverwaltung::TimerEMailQuittung_Action() {
    mailDocument(MailDocument::Quittung, QStringLiteral("TextFieldQuittungsnr"), QStringLiteral("LabelQuittungsdatum"));
}

void WindowAuftragsverwaltung::mailDocument(MailDocument document, const QString& numberField, const QString& dateLabel) {
    const QString number = fieldText(numberField);
    // A number that starts no mail ends the hold here, before any window is moved.
    if (!startsDocumentMail(number)) return;
    raiseOrderListAndThis();
    const DocumentMailRequest request{document, number, rowCustomerName_, fieldText(QStringLiteral("TextFieldEmail")),
                                      fieldText(QStringLiteral("TextFieldInfo"))};
    // The date label changes only when a date comes back; without one it keeps its former text.
    if (const std::optional<QString> date = startDocumentMail(this, DB, request)) setFieldText(dateLabel, *date);
}

void WindowAuftragsverwaltung::TimerEMail2_Action() {
    const QString folder = shell::globals().DokumentePfad;
    // Built from the row's values, so a furniture number just typed into the field does not change
    // which file is looked for.
    const QString path = core::partsListPath(folder, core::firstLine(rowCustomerName_), rowFurnitureNumber_);
    raiseOrderListAndThis();
    openPartsListPdf(this, path, folder);
}

}  // namespace business
