/*
 * Builds the edit window for one article from a fixed table of controls and connects its input to
 * storage, documents and mail. The constructor runs in stages: controls and display formats,
 * held-press timers, handler binding, the open handlers, then the tab order they have prepared.
 * The texts of the controls are the dialog's working state, and hidden controls carry the row's ID
 * and the customer's name and address to the handlers that need them. OK collects the texts,
 * stores them, and only then closes the window and has the articles list load again.
 */
#include "business/articleeditdialog.h"

#include <QCloseEvent>
#include <QDate>
#include <QLineEdit>
#include <QPushButton>
#include <QKeyEvent>
#include <vector>

#include "business/articleswindow.h"
#include "business/documentmail.h"
#include "business/documentname.h"
#include "business/orderedit.h"
#include "core/fieldrules.h"
#include "platform/backdrop.h"
#include "platform/controlbuilder.h"
#include "platform/controltext.h"
#include "platform/datefield.h"
#include "platform/displayformat.h"
#include "platform/fehler.h"
#include "platform/pressandhold.h"
#include "platform/ui.h"
#include "platform/waitcursor.h"
#include "shell/globals.h"
#include "shell/pictures.h"

namespace business {

namespace {

using platform::ControlKind;
using platform::TextAlign;
using namespace platform::control_flag;

const shell::ListWindowFrame kFrame{"WindowArtikel", "Artikel bearbeiten", 511, 436, false, shell::MenuBarKind::MinMenuBar};

constexpr auto L = ControlKind::Label;
constexpr auto F = ControlKind::TextField;
constexpr auto A = ControlKind::TextArea;
constexpr auto C = ControlKind::ComboBox;
constexpr auto B = ControlKind::PushButton;
constexpr auto Left = TextAlign::Left;
constexpr auto Centre = TextAlign::Center;
constexpr auto Right = TextAlign::Right;

const char* const kDateTip = "Bitte Datum eingeben";

// In creation order; the tab index is the one a control is created with (the
// open handlers give the input controls 0 to 12). The five value holders lie
// outside the 511 × 436 area and stay hidden.
const platform::ControlRow kControls[] = {
    {1, L, "LabelDatum", 20, 13, 100, 20, "Datum", 13, 0, Left},
    {2, F, "TextFieldDatum", 106, 10, 110, 22, "", 14, TabStop, Centre, kDateTip},
    {3, L, "LabelMöbelnummer", 287, 83, 65, 20, "Möbel Nr.", 15, 0, Left},
    {4, F, "TextFieldMoebelnummer", 381, 85, 110, 22, "", 16, TabStop, Centre},
    {5, L, "LabelAuftragsnr", 287, 13, 84, 20, "Auftrags Nr.", 17, 0, Left},
    {6, F, "TextFieldAuftragsnr", 381, 12, 110, 22, "", 18, TabStop, Centre},
    {7, L, "LabelBestelldatum", 20, 36, 100, 20, "Bestelldatum", 19, 0, Left},
    {8, F, "TextFieldBestelldatum", 106, 35, 110, 22, "", 20, TabStop, Centre, kDateTip},
    {9, L, "LabelLieferdatum", 20, 62, 100, 20, "Lieferdatum", 21, 0, Left},
    {10, F, "TextFieldLieferdatum", 106, 60, 110, 22, "", 22, TabStop, Centre, kDateTip},
    {11, L, "LabelRechnungsnr", 287, 36, 92, 20, "Rechnungs Nr.", 23, 0, Left},
    {12, F, "TextFieldRechnungsnr", 381, 36, 110, 22, "", 24, TabStop, Centre},
    {13, L, "LabelQuittungsnr", 287, 60, 84, 20, "Quittungs Nr.", 25, 0, Left},
    {14, F, "TextFieldQuittungsnr", 381, 60, 110, 22, "", 26, TabStop, Centre},
    {15, C, "ComboBoxStatus", 106, 84, 110, 20, "offen\npendent\nerledigt", 27, TabStop | AutoComplete,
     TextAlign::Default, "Bitte Status auswählen"},
    {16, L, "LabelStatus", 20, 84, 50, 19, "Status", 28, 0, Left},
    {17, L, "LabelBeteichnung", 20, 175, 100, 20, "Bezeichnung", 29, 0, Left},
    {18, A, "TextFieldBezeichnung", 20, 199, 471, 80, "", 30, TabStop, Left},
    {19, L, "LabelAnzahl", 20, 117, 45, 20, "Anzahl", 31, 0, Centre},
    {20, F, "TextFieldAnzahl", 20, 141, 45, 22, "", 32, TabStop, Right},
    {21, L, "Labelà", 77, 116, 100, 20, "à", 33, 0, Centre},
    {22, F, "TextFieldà", 77, 140, 100, 22, "", 34, TabStop, Right},
    {23, L, "LabelPreis", 187, 117, 100, 20, "Preis", 35, 0, Centre},
    {24, F, "TextFieldPreis", 187, 141, 100, 22, "", 36, TabStop, Right},
    {25, L, "LabelInfo", 20, 280, 100, 20, "Info", 37, 0, Left},
    {26, A, "TextFieldInfo", 20, 303, 471, 80, "", 38, TabStop, Left},
    {27, B, "PushButton1", 411, 395, 80, 20, "OK", 39, TabStop},
    {28, B, "PushButton2", 315, 395, 84, 20, "Abbrechen", 40, TabStop | CancelButton},
    {29, L, "LabelArtikelID", 8, 451, 100, 20, "Row", 41, Hidden, Left},
    {30, L, "LabelRechnungsdatum", 69, 451, 124, 20, "Rechnungsdatum", 42, Hidden, Left},
    {31, L, "LabelQuittungsdatum", 69, 477, 124, 20, "Quittungsdatum", 43, Hidden, Left},
    {35, F, "TextFieldKunde", 670, 312, 80, 22, "", 44, TabStop | Hidden | FollowRight | FollowBottom, Left},
    {36, F, "TextFieldEmail", 670, 346, 80, 22, "", 45, TabStop | Hidden | FollowRight | FollowBottom, Left},
};

// These strings are the keys by which control() finds a widget, so each must equal the name in its
// kControls row, letter for letter.
const QString kDatum = QStringLiteral("TextFieldDatum");
const QString kBestelldatum = QStringLiteral("TextFieldBestelldatum");
const QString kLieferdatum = QStringLiteral("TextFieldLieferdatum");
const QString kRechnungsnr = QStringLiteral("TextFieldRechnungsnr");
const QString kQuittungsnr = QStringLiteral("TextFieldQuittungsnr");
const QString kMoebelnummer = QStringLiteral("TextFieldMoebelnummer");
const QString kStueckpreis = QStringLiteral("TextFieldà");
const QString kPreis = QStringLiteral("TextFieldPreis");

// The tab positions the open handlers give the thirteen input controls.
const char* const kTabOrder[] = {"TextFieldDatum",       "TextFieldBestelldatum", "TextFieldLieferdatum",
                                 "ComboBoxStatus",       "TextFieldAuftragsnr",   "TextFieldRechnungsnr",
                                 "TextFieldQuittungsnr", "TextFieldMoebelnummer", "TextFieldAnzahl",
                                 "TextFieldà",           "TextFieldPreis",        "TextFieldBezeichnung",
                                 "TextFieldInfo"};

}  // namespace

// A dialog that is already open is returned as it stands, with its entries; show() is called for a
// newly created one only.
WindowArtikel* WindowArtikel::Instanz() {
    if (WindowArtikel* open = existing()) return open;
    WindowArtikel* created = shell::instance<WindowArtikel>();
    created->show();
    return created;
}

WindowArtikel* WindowArtikel::existing() { return shell::existing<WindowArtikel>(); }

WindowArtikel::WindowArtikel() : ListWindow(kFrame, kControls, {}) {
    // the backdrop behind the controls, from the top left corner
    platform::setBackdrop(content(), shell::pictures::Bildschirmfoto_2015_05_05_um_22_28_18());
    // Only the unit price and the price get this display format; the count field is left without
    // one.
    for (const QString& amount : {kStueckpreis, kPreis})
        platform::setDisplayFormat(control<QLineEdit>(amount), QStringLiteral("-####0.00"));

    // Ties a held press on a field to a member function. The action runs through handle(), as
    // Event_Open() does below, and the timer is entered under its name so that timer() can find
    // it. The hash keeps plain pointers for lookup and deletes nothing.
    const auto holdOn = [this](const QString& field, const char* timerName, void (WindowArtikel::*action)()) {
        const QString name = QString::fromLatin1(timerName);
        timers_.insert(name, new platform::PressAndHold(control(field), name, [this, action] {
                           handle([this, action] { (this->*action)(); });
                       }));
    };
    // The names mislead here: TimerEMail2 belongs to the furniture number and opens the parts
    // list, while the other two start an e-mail.
    holdOn(kMoebelnummer, "TimerEMail2", &WindowArtikel::TimerEMail2_Action);
    holdOn(kRechnungsnr, "TimerEMail", &WindowArtikel::TimerEMail_Action);
    holdOn(kQuittungsnr, "TimerEMailQuittung", &WindowArtikel::TimerEMailQuittung_Action);

    // The order matters. runOpenHandlers() can run only what bindHandlers() has registered, and
    // those handlers fill tabPositions_, which applyTabPositions() then reads. Applied earlier,
    // the tab order would be the one of the table.
    bindHandlers();
    events().runOpenHandlers(controls());
    applyTabPositions();
    handle([this] { Event_Open(); });
}

WindowArtikel::~WindowArtikel() = default;

void WindowArtikel::bindHandlers() {
    using platform::Event;
    // The place in kTabOrder is the tab position: TextFieldDatum gets 0 and TextFieldInfo gets 12.
    // The lambda copies name and position because it runs after the loop has ended. The names go
    // through fromUtf8 since one of them holds an "à".
    for (int position = 0; position < int(std::size(kTabOrder)); ++position) {
        const QString name = QString::fromUtf8(kTabOrder[position]);
        bind(name, Event::Open, std::function<void()>([this, name, position] { setTabPosition(name, position); }));
    }
    bind(kRechnungsnr, Event::Open, std::function<void()>([this] { TextFieldRechnungsnr_Open(); }));
    bind(kQuittungsnr, Event::Open, std::function<void()>([this] { TextFieldQuittungsnr_Open(); }));

    // The three date fields share one TempStandardDate, which suffices because only one field has
    // the focus at a time.
    for (const QString& name : {kDatum, kBestelldatum, kLieferdatum})
        platform::bindDateField(events(), control<QLineEdit>(name), TempStandardDate, StandardDate);
    bind(kStueckpreis, Event::LostFocus, std::function<void()>([this] { TextFieldà_LostFocus(); }));
    bind(QStringLiteral("PushButton1"), Event::Action, std::function<void()>([this] { PushButton1_Action(); }));
    bind(QStringLiteral("PushButton2"), Event::Action, std::function<void()>([this] { PushButton2_Action(); }));
}

// Raises the flag that closeEvent() lowers again. The wait cursor object lives to the end of the
// function and so covers the font adjustment.
void WindowArtikel::Event_Open() {
    shell::globals().ArtikelBearbeitenOffen = true;
    const platform::WaitCursor wait;
    adjustFonts();
}

// Escape, which no control takes, presses "Abbrechen"; Return presses nothing.
void WindowArtikel::keyPressEvent(QKeyEvent* event) {
    // Escape goes through the button's click and so takes the same path as a mouse click on
    // "Abbrechen". With a modifier held, as in Shift+Escape, the key goes on to the base class.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        control<QPushButton>(QStringLiteral("PushButton2"))->click();
        return;
    }
    ListWindow::keyPressEvent(event);
}

void WindowArtikel::closeEvent(QCloseEvent* event) {
    // The base class decides first, as it may refuse to close; the flag must stay true while the
    // dialog remains open.
    ListWindow::closeEvent(event);
    if (event->isAccepted()) shell::globals().ArtikelBearbeitenOffen = false;
}

// ---- Controls

QString WindowArtikel::text(const QString& name) const { return platform::controlText(control(name)); }

void WindowArtikel::setText(const QString& name, const QString& text) { platform::setControlText(control(name), text); }

// The ID is kept for PushButton1_Action(), which hands it to a newly created articles list. The
// two hidden fields feed the parts-list path and the mail requests.
void WindowArtikel::setCustomer(const ArticleCustomer& customer) {
    KundenkarteiID = customer.id;
    setText(QStringLiteral("TextFieldKunde"), core::firstLine(customer.name));
    setText(QStringLiteral("TextFieldEmail"), customer.email);
}

// An unknown name gives nullptr, the default value of the hash.
platform::PressAndHold* WindowArtikel::timer(const QString& name) const { return timers_.value(name); }

// ---- Open handlers

void WindowArtikel::setTabPosition(const QString& name, int position) { tabPositions_.insert(name, position); }

// Works on a copy of the constant table. A control with an entry in tabPositions_ takes that
// position, the others keep their table index: TextFieldDatum goes from 14 to 0, LabelDatum stays
// at 13. As the table starts at 13, the positions 0 to 12 collide with none of the indexes left.
void WindowArtikel::applyTabPositions() {
    std::vector<platform::ControlRow> rows(std::begin(kControls), std::end(kControls));
    for (platform::ControlRow& row : rows) row.tabIndex = tabPositions_.value(row.objectName(), row.tabIndex);
    QHash<QString, QWidget*> byName;
    for (const platform::ControlRow& row : rows) byName.insert(row.objectName(), control(row.objectName()));
    platform::setUpTabOrder(rows, byName);
}

void WindowArtikel::TextFieldRechnungsnr_Open() {
    control(kRechnungsnr)->setToolTip(documentNumberToolTip(QStringLiteral("Rechnung"), text(kRechnungsnr)));
}

void WindowArtikel::TextFieldQuittungsnr_Open() {
    control(kQuittungsnr)->setToolTip(documentNumberToolTip(QStringLiteral("Quittung"), text(kQuittungsnr)));
}

// ---- Price, OK and cancel

void WindowArtikel::TextFieldà_LostFocus() {
    // The result replaces whatever the price field held, including a price typed by hand.
    setText(kPreis, orderLinePrice(text(QStringLiteral("TextFieldAnzahl")), text(kStueckpreis)));
}

void WindowArtikel::PushButton1_Action() {
    // The values travel as a plain list, so their place is all that ties them to a field: the
    // order of savedControls() must be the one saveArticleRow() expects.
    QStringList values;
    for (const char* field : savedControls()) values << text(QString::fromUtf8(field));

    // Nothing closes before the row is stored: a failure keeps the edits.
    if (!openDatabase(shell::globals().KundenDatenbankPfad)) return;
    // The hidden label holds the ID of the row to update. When nothing could be stored, the
    // message appears and the dialog stays open with its entries.
    if (!saveArticleRow(database(), values, text(QStringLiteral("LabelArtikelID")))) {
        platform::messageBox(this, platform::fehler(QStringLiteral("Der Artikel ist nicht mehr vorhanden.")));
        return;
    }
    // KundenkarteiID is still read below, so the object has to outlive this call.
    close();

    // A list that is already open keeps its own customer and is only loaded again. A new one must
    // be given the customer before ÖffneDatenbank() is called.
    Artikel* articles = Artikel::existing();
    if (!articles) {
        articles = Artikel::Instanz();
        articles->KundenkarteiID = KundenkarteiID;
    }
    articles->ÖffneDatenbank();
}

void WindowArtikel::PushButton2_Action() { close(); }

// ---- Press and hold

void WindowArtikel::TimerEMail2_Action() {
    // The path is built from the texts at the moment of the press, so a furniture number that was
    // edited but not yet stored already counts.
    const QString& documents = shell::globals().DokumentePfad;
    openPartsListPdf(this, core::partsListPath(documents, text(QStringLiteral("TextFieldKunde")), text(kMoebelnummer)),
                     documents);
}

void WindowArtikel::TimerEMail_Action() {
    const DocumentMailRequest request{MailDocument::Rechnung, text(kRechnungsnr), text(QStringLiteral("TextFieldKunde")),
                                      text(QStringLiteral("TextFieldEmail")), text(QStringLiteral("TextFieldInfo"))};
    // Without a returned date the hidden label keeps its text.
    if (const std::optional<QString> date = startDocumentMail(this, database(), request))
        setText(QStringLiteral("LabelRechnungsdatum"), *date);
}

void WindowArtikel::TimerEMailQuittung_Action() {
    // Same course as for the invoice, but with the receipt's number and kind, and the date goes to
    // the receipt's own label.
    const DocumentMailRequest request{MailDocument::Quittung, text(kQuittungsnr), text(QStringLiteral("TextFieldKunde")),
                                      text(QStringLiteral("TextFieldEmail")), text(QStringLiteral("TextFieldInfo"))};
    if (const std::optional<QString> date = startDocumentMail(this, database(), request))
        setText(QStringLiteral("LabelQuittungsdatum"), *date);
}

}  // namespace business
