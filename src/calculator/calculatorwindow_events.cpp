// The calculator window's events, its file and help menu commands, switching
// between the four roles, clearing a calculation, the castor options and the
// font adjustment.
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QEventLoop>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <optional>

#include "cabinet/castors.h"
#include "cabinet/gridrules.h"
#include "cabinet/toboolean.h"
#include "calculator/calculatorwindow.h"
#include "calculator/clearing.h"
#include "calculator/quitting.h"
#include "calculator/switching.h"
#include "calculator/tutorials.h"
#include "core/dates.h"
#include "platform/fehler.h"
#include "platform/ui.h"
#include "platform/waitcursor.h"
#include "shell/colours.h"
#include "shell/customernames.h"
#include "shell/fontadjust.h"
#include "shell/globals.h"
#include "shell/windowrouting.h"

namespace calc {

namespace {

// Shows `window` as a top-level window of `parent` that blocks its parent
// until it closes. A window that is already shown is shown anew, as its
// modality can only change while it is hidden.
void showModallyWithin(QWidget* window, QWidget* parent) {
    window->hide();
    if (window->parentWidget() != parent) window->setParent(parent, window->windowFlags() | Qt::Window);
    window->setWindowModality(Qt::WindowModal);
    window->show();
    window->raise();
    window->activateWindow();
}

// Ends a local event loop when the watched window closes or hides.
class ClosingWatch : public QObject {
public:
    ClosingWatch(QWidget* window, QEventLoop* loop) : loop_(loop) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Hide || event->type() == QEvent::Close) loop_->quit();
        return false;
    }

private:
    QEventLoop* loop_;
};

// A grid control gets its text as if the user had chosen it: its change
// handler runs when the text differs (an equal text is no change).
void changeGridControl(CalculatorWindow& window, GridControl control, const QString& text) {
    const QString name = objectName(control);
    if (window.text(name) == text) return;
    window.setText(name, text);
    switch (control.kind) {
    case GridControlKind::Cell: window.ComboBoxHochBreit_Change(control.row, control.column); break;
    case GridControlKind::RowHeight:
        if (control.row >= 2) window.ComboBoxHoch_Change(control.row);
        break;
    case GridControlKind::ColumnWidth:
        if (control.column >= 2) window.ComboBoxBreit_Change(control.column);
        break;
    }
}

const QString kWeichBox = QStringLiteral("CheckBoxLenkrolleWeich");
const QString kHartBox = QStringLiteral("CheckBoxLenkrolleHart");

void setCastorCount(CalculatorWindow& window, CastorKind kind, const QString& count) {
    const QString field = kind == CastorKind::Weich ? QStringLiteral("TextFieldAnzahlLenkrolleWeich")
                                                    : QStringLiteral("TextFieldAnzahlLenkrolleHart");
    window.setText(field, count);
    window.setText(field + QStringLiteral("Arr"), count);
}

// The castor option after the user changed one of the two boxes.
void castorBoxClicked(CalculatorWindow& window, CastorKind kind) {
    QCheckBox* weich = window.checkBox(kWeichBox);
    QCheckBox* hart = window.checkBox(kHartBox);
    QCheckBox* own = kind == CastorKind::Weich ? weich : hart;
    QCheckBox* other = kind == CastorKind::Weich ? hart : weich;
    const CastorOutcome outcome =
        castorClicked(kind, own->isChecked(), other->isChecked(), window.gridTexts().columnWidths);
    window.Füsse = outcome.füsse;
    if (outcome.weichCount) setCastorCount(window, CastorKind::Weich, *outcome.weichCount);
    if (outcome.hartCount) setCastorCount(window, CastorKind::Hart, *outcome.hartCount);
    // Set by code, the boxes run no handler.
    weich->setChecked(outcome.weichChecked);
    hart->setChecked(outcome.hartChecked);
    if (shell::globals().AktivesFenster != window.className()) return;
    window.pushButton(QStringLiteral("AusrechnenButton"))->setFocus();
    window.Push();
}

}  // namespace

// ---- Window events -------------------------------------------------------------------

void CalculatorWindow::Event_Open() {
    shell::Globals& g = shell::globals();
    // A role window's opening ends with the normal cursor as well, so that a
    // window created without being shown leaves no wait cursor behind.
    std::optional<platform::WaitCursor> wait;
    if (role_ != Role::Ist) wait.emplace();
    openFlag(g, role_) = true;
    comboBox(QStringLiteral("ComboBoxFarbe"))->addItems(shell::colourNames());
    control(QStringLiteral("TextFieldKundenname"))->setFocus();

    if (role_ == Role::Ist && !g.KundenDatenbankPfad.trimmed().isEmpty()) {
        // Line breaks of customer names stored by older versions; without a
        // customer database the window opens all the same.
        try {
            DB = db::Database::openExisting(QFileInfo(g.KundenDatenbankPfad).absoluteFilePath());
            shell::repairCustomerNameLineBreaks(DB);
        } catch (const db::Error&) {
            DB = db::Database();
        }
    }

    // Opening a calculator window closes the customer file.
    shell::windows::closeKundenkartei();

    if (role_ == Role::Ist) platform::showNormalCursor();
    if (!g.DifferenzlisteOffen) SchriftenAnpassen();
    if (role_ == Role::Ist) shell::hideSplashWindow();
}

void CalculatorWindow::Event_Activate() {
    shell::Globals& g = shell::globals();
    g.AktivesFenster = className();
    openFlag(g, role_) = true;
    label(QStringLiteral("LabelMwStProzentAktuell"))->setText(QStringLiteral("MwSt. ") + g.MwStProzent + QStringLiteral("%"));
    platform::showNormalCursor();
}

void CalculatorWindow::Event_Close() {
    openFlag(shell::globals(), role_) = false;
    // The "Ist" window is the main window: closing it ends the program.
    if (role_ == Role::Ist) quitProgram(0);
}

// ---- Menu commands: the four calculator windows and the difference list ---------------

namespace {

// Brings an open role window to the front, or opens a closed one modally
// within another calculator window.
bool switchTo(Role target) {
    const platform::WaitCursor wait;
    shell::Globals& g = shell::globals();
    if (openFlag(g, target)) {
        shell::windows::showInFront(CalculatorWindow::instance(target));
        return true;
    }
    Role parentRole = modalParentFor(target, g.SollOffen, g.Ist2Offen, g.Soll2Offen);
    CalculatorWindow* window = CalculatorWindow::instance(target);
    CalculatorWindow* parent = CalculatorWindow::instance(parentRole);
    // A window never opens within one of its own (modal) children.
    if (window->isAncestorOf(parent)) parent = CalculatorWindow::instance(Role::Ist);
    showModallyWithin(window, parent);
    return true;
}

}  // namespace

bool CalculatorWindow::_DateiOrvik_Zenrech_Action() {
    std::optional<platform::WaitCursor> wait;
    if (role_ != Role::Soll2) wait.emplace();
    shell::windows::showInFront(instance(Role::Ist));
    return true;
}

bool CalculatorWindow::_DateiOrvik_ZenrechSoll_Action() { return switchTo(Role::Soll); }
bool CalculatorWindow::_DateiOrvik_ZenrechIst2_Action() { return switchTo(Role::Ist2); }
bool CalculatorWindow::_DateiOrvik_ZenrechSoll2_Action() { return switchTo(Role::Soll2); }

bool CalculatorWindow::_DateiDifferenzliste_Action() {
    const platform::WaitCursor wait;
    // Set before the list opens: it opens the role windows, which read it.
    shell::globals().DifferenzlisteOffen = true;
    shell::windows::showInFront(shell::windows::Differenzliste());
    return true;
}

bool CalculatorWindow::_DateiSchliessen_Action() {
    close();
    return true;
}

// ---- Menu commands: list windows, settings, quitting, tutorials ---------------------------

bool CalculatorWindow::_DateiKundenkartei_Action() {
    shell::windows::showInFront(shell::windows::Kundenkartei());
    return true;
}

bool CalculatorWindow::_DateiLagerliste_Action() {
    shell::windows::showInFront(shell::windows::WindowLagerListe());
    return true;
}

bool CalculatorWindow::_DateiPreisliste_Action() {
    shell::windows::showInFront(shell::windows::WindowPreisListe());
    return true;
}

// The order, invoice and receipt lists reload their rows from the customer
// database each time they are chosen, once they are more than stand-ins.
bool CalculatorWindow::_DateiAuftragsverwaltung_Action() {
    shell::windows::openAuftragsverwaltung();
    return true;
}

bool CalculatorWindow::_DateiRechnungen_Action() {
    shell::windows::showInFront(shell::windows::Rechnungen());
    return true;
}

bool CalculatorWindow::_DateiQuittungen_Action() {
    shell::windows::showInFront(shell::windows::Quittungen());
    return true;
}

bool CalculatorWindow::_DateiBeenden_Action() {
    quitProgram(0);
    return true;
}

bool CalculatorWindow::_DateiEinstellungen_Action(int) {
    QPointer<QWidget> settings = shell::windows::WindowEinstellungen();
    showModallyWithin(settings, instance(Role::Ist));
    // Back only when the settings window has closed.
    if (!settings || !settings->isVisible()) return true;
    QEventLoop loop;
    const ClosingWatch watch(settings, &loop);
    QObject::connect(settings, &QObject::destroyed, &loop, &QEventLoop::quit);
    loop.exec();
    return true;
}

bool CalculatorWindow::_TutorialsItem_Action() {
    loadTutorialsAddress();
    const QString address = shell::globals().TutorialsAdresse;
    const QUrl url = tutorialsUrl(address);
    if (!url.isValid()) {
        platform::messageBox(this, platform::fehler(QStringLiteral("Die Adresse der Tutorials-Seite ist ungültig: %1").arg(address)));
        return true;
    }
    if (!platform::ui().launch(url))
        platform::messageBox(this, platform::fehler(QStringLiteral("Die Tutorials-Seite %1 kann nicht geöffnet werden.").arg(address)));
    return true;
}

// ---- Clearing ----------------------------------------------------------------------------

void CalculatorWindow::PushButtonLöschen_Action() {
    shell::Globals& g = shell::globals();
    // The role windows keep the customer they took over from the "Ist" window.
    const bool emptiesHeader = role_ == Role::Ist;
    const QStringList& header = customerHeaderFields();

    g.LöschenAktiv = true;

    setText(QStringLiteral("TextFieldDatum"), core::todayShortDate());
    if (emptiesHeader) {
        setText(header[0], QString());  // name
        setText(header[1], QString());  // customer
    }
    setText(QStringLiteral("ComboBoxFarbe"), kBlank);
    if (emptiesHeader) {
        for (int i = 2; i <= 5; ++i) setText(header[i], QString());  // address, postcode, place, phone
    }

    for (const QString& field : accessoryCountFields()) setText(field, QStringLiteral("0"));

    setText(QStringLiteral("TextFieldAnzahlMöbel"), QStringLiteral("1"));
    if (emptiesHeader) setText(header[6], QString());  // e-mail

    changeGridControl(*this, GridControl::rowHeight(1), QStringLiteral("350er"));
    for (int row = 2; row <= kRows; ++row) changeGridControl(*this, GridControl::rowHeight(row), kBlank);
    changeGridControl(*this, GridControl::columnWidth(1), QStringLiteral("750er"));
    for (int column = 2; column <= kColumns; ++column) changeGridControl(*this, GridControl::columnWidth(column), kBlank);
    for (int column = 1; column <= kColumns; ++column) {
        for (int row = 1; row <= kRows; ++row) changeGridControl(*this, GridControl::cell(row, column), kBlank);
    }

    setText(QStringLiteral("TextFieldProzentEingabe"), QString());

    // Unticking a ticked castor box runs its handler, as the user's click does.
    if (checkBox(kWeichBox)->isChecked()) {
        checkBox(kWeichBox)->setChecked(false);
        CheckBoxLenkrolleWeich_Action();
    }
    if (checkBox(kHartBox)->isChecked()) {
        checkBox(kHartBox)->setChecked(false);
        CheckBoxLenkrolleHart_Action();
    }

    for (const AccessoryField& field : accessoryFields()) this->*field.count = 0;
    Füsse = kFüsseNivellierfüsse;

    for (const QString& name : articlePriceLabels()) setText(name, QStringLiteral("0.00"));

    ResetMatrix();

    for (const QString& field : accessoryCountFields()) control(field)->setEnabled(false);
    checkBox(kWeichBox)->setEnabled(false);
    checkBox(kHartBox)->setEnabled(false);

    for (const QString& name : dimensionLabels()) setText(name, QString());
    setText(QStringLiteral("LabelProzentAnzeige"), QStringLiteral("0.00"));
    setText(QStringLiteral("LabelPreisTotal"), QStringLiteral("0.00"));
    for (const QString& name : articleCountLabels()) setText(name, QStringLiteral("0"));

    comboBox(cellName(1, 1))->setFocus();

    withdrawShowButton();
    isView = false;
    control(QStringLiteral("PushButtonDrucken"))->setEnabled(false);
    control(QStringLiteral("PopupMenuPreise"))->setEnabled(false);

    // The furniture number, read afresh into the "Ist" window and passed on
    // to the open role windows; the counter file is only read.
    CalculatorWindow* ist = instance(Role::Ist);
    if (!ist->readFurnitureNumber()) return;
    const QString number = ist->text(QStringLiteral("TextFieldMoebelnummer"));
    for (Role role : {Role::Ist2, Role::Soll, Role::Soll2}) {
        if (openFlag(g, role)) instance(role)->setText(QStringLiteral("TextFieldMoebelnummer"), number);
    }
}

void CalculatorWindow::PushButtonLöschen_LostFocus() {
    shell::Globals& g = shell::globals();
    const bool toCustomerName = g.LöschenAktiv || !firstCellBlank();
    g.LöschenAktiv = false;
    if (toCustomerName) control(QStringLiteral("TextFieldKundenname"))->setFocus();
}

void CalculatorWindow::ResetMatrix() {
    flags_.reset();
    Q_EMIT cabinetChanged();
    for (const QString& name : deductionFields()) {
        setText(name, QStringLiteral("0"));
        for (const AccessoryField& field : accessoryFields()) {
            if (field.name() == name) this->*field.count = 0;
        }
    }
}

// ---- Castors ------------------------------------------------------------------------------

void CalculatorWindow::CheckBoxLenkrolleWeich_Action() { castorBoxClicked(*this, CastorKind::Weich); }

void CalculatorWindow::CheckBoxLenkrolleHart_Action() { castorBoxClicked(*this, CastorKind::Hart); }

// ---- Small helpers ------------------------------------------------------------------------

bool CalculatorWindow::ToBoolean(const QString& text) { return toBoolean(text); }

namespace {

// The price display keeps its colours whatever the settings say: the total
// blue, the percentage price and its input green.
std::optional<QColor> priceDisplayColour(const QString& objectName) {
    if (objectName == QLatin1String("LabelPreisTotal")) return QColor(60, 60, 255);
    if (objectName == QLatin1String("LabelProzentAnzeige") || objectName == QLatin1String("TextFieldProzentEingabe"))
        return QColor(0, 128, 0);
    return std::nullopt;
}

}  // namespace

void CalculatorWindow::SchriftenAnpassen() { shell::adjustFonts(controls_, shell::globals(), priceDisplayColour); }

}  // namespace calc
