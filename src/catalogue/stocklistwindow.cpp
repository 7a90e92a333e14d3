/*
 * Wires the controls to handlers that fill one list in three ways: from the whole sorted copy,
 * from a search in that copy, or from a colour query straight on the connection. Each way empties
 * the list first and stops there without a database. Edits and bookings are written to the
 * database and then read back row by row into copy_, because the copy is loaded as a whole only
 * when it is not loaded yet or another connection has changed the data. The controls below the
 * list start disabled and are released once the database is open; the two booking buttons also
 * wait for a colour.
 */
#include "catalogue/stocklistwindow.h"

#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QPushButton>
#include <array>

#include "calculator/calculatorwindow.h"
#include "catalogue/stocklist.h"
#include "difference/differenzliste.h"
#include "difference/rowengine.h"
#include "platform/colourswatch.h"
#include "platform/controltext.h"
#include "platform/ui.h"
#include "platform/waitcursor.h"
#include "shell/colours.h"
#include "shell/globals.h"
#include "shell/listprintout.h"

namespace catalogue {

namespace {

using platform::ControlKind;
using platform::ControlRow;
using platform::TextAlign;
namespace cf = platform::control_flag;

// Start state of every control but the list: they stay disabled until ÖffneDatenbank applies
// kOpenedStates, so a database that does not open leaves them disabled.
constexpr std::uint32_t kOff = cf::TabStop | cf::Disabled;
constexpr std::uint32_t kLeftBottom = cf::FollowBottom;
constexpr std::uint32_t kRightBottom = cf::FollowRight | cf::FollowBottom;

constexpr shell::ListWindowFrame kStockFrame{"WindowLagerListe", "Lagerliste", 1150, 700, false, shell::MenuBarKind::MinMenuBar};

// The ten controls in creation order.
const std::array<ControlRow, 10> kStockControls = {{
    {0, ControlKind::ListBox, "ListboxLagerListe", 0, 0, 1150, 664, "", 0, cf::TabStop | cf::StretchRight | cf::StretchDown},
    {1, ControlKind::PushButton, "PushButtonDrucken", 20, 672, 80, 20, "Drucken", 4, kOff | kLeftBottom},
    {2, ControlKind::TextField, "TextFieldDatum", 1050, 672, 80, 22, "", 5, kOff | kRightBottom, TextAlign::Center},
    {3, ControlKind::PushButton, "PushButtonGekauft", 112, 672, 80, 20, "gekauft", 6, kOff | kLeftBottom},
    {4, ControlKind::PushButton, "PushButtonverkauft", 204, 672, 80, 20, "verkauft", 7, kOff | kLeftBottom},
    {5, ControlKind::ComboBox, "ComboBoxFarbe", 632, 669, 125, 20, " ", 8, kOff | kRightBottom | cf::AutoComplete,
     TextAlign::Default, "Bitte Farbe auswählen"},
    {6, ControlKind::Rectangle, "RectangleFarbe", 769, 672, 84, 20, "", 9, kOff | kRightBottom, TextAlign::Default, "",
     0xE6E6E6},
    {7, ControlKind::PushButton, "PushButtonSelect", 296, 672, 95, 20, "Auswählen", 10, kOff | kLeftBottom},
    {8, ControlKind::PushButton, "PushButtonZurück", 403, 672, 80, 20, "zurück", 11, kOff | kLeftBottom},
    {9, ControlKind::TextField, "TextFieldSuchen", 495, 671, 121, 22, "", 12, kOff},
}};

// The list's columns: the cells of the four right-hand columns open on a
// click; Tab opens any of them.
platform::ListColumn column(const QString& heading, int width, platform::CellAlign align, int offset, bool clickEdits) {
    platform::ListColumn c;
    c.heading = heading;
    c.width = width;
    c.align = align;
    c.alignOffset = offset;
    c.clickEdits = clickEdits;
    return c;
}

// One entry per StockColumn, in that order: the column number of an ended edit selects both the
// check and the table column written.
const std::array<platform::ListColumn, kStockColumnCount> kStockColumns = {
    column(QStringLiteral("Artikelnummer"), 120, platform::CellAlign::Decimal, -50, false),
    column(QString(36, QLatin1Char(' ')) + QStringLiteral("Artikel"), 450, platform::CellAlign::Left, 0, false),
    column(QStringLiteral("Preis ohne MwSt."), 120, platform::CellAlign::Decimal, -60, true),
    column(QStringLiteral("Preis mit MwSt."), 120, platform::CellAlign::Decimal, -60, true),
    column(QStringLiteral("Farbe"), 180, platform::CellAlign::Center, 0, true),
    column(QStringLiteral("Anzahl"), 53, platform::CellAlign::Decimal, -10, true),
};

// The enabled state that an opened database gives the controls.
constexpr std::array<std::pair<const char*, bool>, 9> kOpenedStates = {{
    {"PushButtonDrucken", true},
    {"PushButtonGekauft", false},
    {"PushButtonverkauft", false},
    {"PushButtonSelect", true},
    {"PushButtonZurück", true},
    {"ComboBoxFarbe", true},
    {"RectangleFarbe", true},
    {"TextFieldDatum", true},
    {"TextFieldSuchen", true},
}};

// The caption of a count label of the "Ist" calculator window; "0", its
// caption before any calculation, while the window is not open.
QString istCountText(const QString& label) {
    calc::CalculatorWindow* ist = calc::CalculatorWindow::existing(calc::Role::Ist);
    return ist ? ist->text(label) : QStringLiteral("0");
}

// The difference list's door-front field while the list is open; otherwise
// the text that field gets when the list opens, from the same rule, without
// opening it.
QString doorFrontsText() {
    const QString field = QString::fromUtf8(kDoorFrontsField);
    if (diff::Differenzliste* list = diff::Differenzliste::existing()) return list->text(field);
    // With the calculator closed, istCountText hands the rule "0" for every label it asks for. The
    // second "0" covers a field for which the rule yields no text.
    return diff::fillOfField(field, istCountText).value_or(QStringLiteral("0"));
}

}  // namespace

WindowLagerListe* WindowLagerListe::Instanz() { return shell::instance<WindowLagerListe>(); }

WindowLagerListe* WindowLagerListe::existing() { return shell::existing<WindowLagerListe>(); }

// The order of the steps matters. The two Open handlers are bound and run first, filling the date
// and the colour names; the other handlers are bound only afterwards, so filling the colour box
// cannot reach ComboBoxFarbe_Change and release the booking buttons. The database comes last, when
// every control and handler is in place.
WindowLagerListe::WindowLagerListe() : ListWindow(kStockFrame, kStockControls, {}), copy_(stockTableSource()) {
    platform::EditableList* list = ListboxLagerListe();
    list->setColumns(kStockColumns);
    bindList(list, {.cellAction = [this](const platform::EditEnd& end) { ListboxLagerListe_EditEnded(end); },
                    .cellKeyDown = [this](const platform::CellKey& key) { return ListboxLagerListe_CellKeyDown(key); }});
    RectangleFarbe()->setTopLeftColour(QColor(0xE6, 0xE6, 0xE6));
    RectangleFarbe()->setBottomRightColour(Qt::black);
    TextFieldSuchen()->setPlaceholderText(QStringLiteral(" "));

    using platform::Event;
    bind(QStringLiteral("TextFieldDatum"), Event::Open,
         [this] { platform::setFieldText(*TextFieldDatum(), shell::listPrintDate(QDate::currentDate())); });
    bind(QStringLiteral("ComboBoxFarbe"), Event::Open, [this] { ComboBoxFarbe()->addItems(shell::colourNames()); });
    events().runOpenHandlers(controls());

    bind(QStringLiteral("PushButtonDrucken"), Event::Action, [this] { PushButtonDrucken_Action(); });
    bind(QStringLiteral("PushButtonGekauft"), Event::Action, [this] { PushButtonGekauft_Action(); });
    bind(QStringLiteral("PushButtonverkauft"), Event::Action, [this] { PushButtonverkauft_Action(); });
    bind(QStringLiteral("ComboBoxFarbe"), Event::TextChanged, [this] { ComboBoxFarbe_TextChanged(); });
    bind(QStringLiteral("ComboBoxFarbe"), Event::Change, [this] { ComboBoxFarbe_Change(); });
    bind(QStringLiteral("PushButtonSelect"), Event::Action, [this] { PushButtonSelect_Action(); });
    bind(QStringLiteral("PushButtonZurück"), Event::Action, [this] { PushButtonZurück_Action(); });
    bind(QStringLiteral("TextFieldSuchen"), Event::KeyUp, [this](const QString&) {
        TextFieldSuchen_KeyUp();
        return false;
    });

    // The window's opening: a load that fails ends the load, not the opening.
    handle([this] {
        platform::WaitCursor wait;
        handle([this] { ÖffneDatenbank(); });
        adjustFonts();
    });
}

WindowLagerListe::~WindowLagerListe() = default;

platform::EditableList* WindowLagerListe::ListboxLagerListe() const { return list(); }
QPushButton* WindowLagerListe::PushButtonDrucken() const { return control<QPushButton>(QStringLiteral("PushButtonDrucken")); }
QLineEdit* WindowLagerListe::TextFieldDatum() const { return control<QLineEdit>(QStringLiteral("TextFieldDatum")); }
QPushButton* WindowLagerListe::PushButtonGekauft() const { return control<QPushButton>(QStringLiteral("PushButtonGekauft")); }
QPushButton* WindowLagerListe::PushButtonverkauft() const {
    return control<QPushButton>(QStringLiteral("PushButtonverkauft"));
}
QComboBox* WindowLagerListe::ComboBoxFarbe() const { return control<QComboBox>(QStringLiteral("ComboBoxFarbe")); }
platform::ColourSwatch* WindowLagerListe::RectangleFarbe() const {
    // The name must stay that of the Rectangle row in kStockControls: for a control of another
    // class the cast gives nullptr.
    return dynamic_cast<platform::ColourSwatch*>(control(QStringLiteral("RectangleFarbe")));
}
QPushButton* WindowLagerListe::PushButtonSelect() const { return control<QPushButton>(QStringLiteral("PushButtonSelect")); }
QPushButton* WindowLagerListe::PushButtonZurück() const { return control<QPushButton>(QStringLiteral("PushButtonZurück")); }
QLineEdit* WindowLagerListe::TextFieldSuchen() const { return control<QLineEdit>(QStringLiteral("TextFieldSuchen")); }

// ---- Opening and loading --------------------------------------------------------

void WindowLagerListe::ÖffneDatenbank() {
    if (!openDatabase(shell::globals().PreislistePfad)) return;
    // Released before the load, so that after a failed load "zurück", the colour filter and the
    // search can still be used to try again. Each name in kOpenedStates must exist in
    // kStockControls, as the control found is used directly.
    for (const auto& [name, enabled] : kOpenedStates) control(QString::fromUtf8(name))->setEnabled(enabled);
    LadeDatenbank();
}

void WindowLagerListe::showRows(std::vector<platform::ListRow> rows) { ListboxLagerListe()->setRows(std::move(rows)); }

void WindowLagerListe::LadeDatenbank() {
    // Emptied before anything can fail, so that no outdated rows stay on show when the database is
    // missing or the load throws.
    ListboxLagerListe()->removeAllRows();
    if (!hasDatabase()) return;
    // The copy is the table as long as no other connection changed it: the
    // window's own writes are read back into it.
    if (!copy_.isLoaded() || copy_.changedElsewhere(database())) copy_.load(database());
    showRows(copy_.rows());
}

void WindowLagerListe::PushButtonZurück_Action() { LadeDatenbank(); }

void WindowLagerListe::PushButtonSelect_Action() {
    ListboxLagerListe()->removeAllRows();
    if (!hasDatabase()) return;
    // Reads the database itself and leaves copy_ alone, so the filtered rows come in the table's
    // order and not by Artikel. A text that is no colour name leaves the list empty.
    showRows(stockOfColour(database(), ComboBoxFarbe()->currentText()));
}

void WindowLagerListe::TextFieldSuchen_KeyUp() {
    ListboxLagerListe()->removeAllRows();
    if (!hasDatabase()) return;
    // A search reports nothing: a copy that cannot be read gives an empty list.
    try {
        // The same freshness test as in LadeDatenbank, run on every key, so a search also finds
        // what another connection has written since the last one.
        if (!copy_.isLoaded() || copy_.changedElsewhere(database())) copy_.load(database());
        showRows(searchStock(copy_, TextFieldSuchen()->text()));
    } catch (const db::Error&) {
        // A copy whose load has failed is dropped here and not kept for the next search.
        copy_.clear();
    }
}

// ---- Cell editing ----------------------------------------------------------------

bool WindowLagerListe::ListboxLagerListe_CellKeyDown(const platform::CellKey& key) {
    // Moves to the next cell of the same row and wraps at its end: from Farbe (4) to Anzahl (5),
    // then (5 + 1) % 6 = 0, which is Artikelnummer again. It never changes the row.
    if (key.key == Qt::Key_Tab) ListboxLagerListe()->editCell(key.row, (key.column + 1) % kStockColumnCount);
    return false;
}

// Checks the text, corrects what the list shows, writes the cell and then refreshes the copy, in
// that order. A refused text leaves before any write, so neither the table nor copy_ ever holds
// it. Row and copy are addressed by ID, because the row's place in the list depends on the filter,
// search or sorting in use.
void WindowLagerListe::ListboxLagerListe_EditEnded(const platform::EditEnd& end) {
    platform::EditableList* list = ListboxLagerListe();
    const std::optional<QString> stored = stockCellText(end.column, end.text);
    if (!stored) {
        refuseCellEdit(list, end, refusalText(end.column));
        return;
    }
    // The list already shows the typed text, so it is touched only when the stored form differs,
    // as when "1'200" in Anzahl loses its "'".
    if (*stored != end.text) list->setCellOfId(end.id, end.column, *stored);
    if (!hasDatabase()) return;
    shell::writeCell(database(), stockCellTable(), end.column, end.id, *stored);
    // Without this, "zurück" and the search would go on showing the old cell, since the window's
    // own write does not make the copy count as changed elsewhere. A copy not loaded yet needs
    // nothing: its first load reads the new value.
    if (copy_.isLoaded()) copy_.reloadRow(database(), end.id);
}

// ---- Printing --------------------------------------------------------------------

void WindowLagerListe::PushButtonDrucken_Action() {
    const shell::ListPrintLayout layout = stockPrintLayout(QDate::currentDate());
    // Takes the texts from the list and not from copy_, so after a filter or a search the printout
    // has those rows and not the whole stock. The date in the title is worked out anew and does
    // not follow what stands in TextFieldDatum.
    shell::printList(this, layout, ListboxLagerListe()->cellTexts());
}

// ---- Colour box ------------------------------------------------------------------

void WindowLagerListe::ComboBoxFarbe_TextChanged() {
    // A text without a swatch, such as a half-typed name, leaves the last colour standing.
    if (const std::optional<QColor> swatch = shell::swatchFor(ComboBoxFarbe()->currentText(), QString()))
        RectangleFarbe()->setFillColour(*swatch);
}

// The only place that enables the booking buttons. As book() disables the button it was called
// with, the same booking can be repeated only after a new change in the colour box.
void WindowLagerListe::ComboBoxFarbe_Change() {
    if (ComboBoxFarbe()->currentText().isEmpty()) return;
    PushButtonGekauft()->setEnabled(true);
    PushButtonverkauft()->setEnabled(true);
}

// ---- Booking ---------------------------------------------------------------------

QString WindowLagerListe::countText(const BookingEntry& entry) {
    // The label is read at the moment of booking, so a calculation made after this window opened
    // counts.
    return entry.source == CountSource::IstLabel ? istCountText(entry.control()) : doorFrontsText();
}

// Books first and shows afterwards. If bookStock throws, the steps below it are skipped: the
// button stays enabled for another try, copy_ still matches the unchanged table, and the list
// stays empty until it is filled again. Only the pressed button is disabled, so after "gekauft"
// the opposite booking "verkauft" remains available.
void WindowLagerListe::book(BookingSign sign, QPushButton* button) {
    ListboxLagerListe()->removeAllRows();
    if (!hasDatabase()) return;
    // The colour text decides how much is booked: with "Lichtgrau" the seven colourless entries
    // and nine coloured ones, 16 of the 43; with a colour outside the table's four only the seven.
    const std::vector<std::int64_t> booked =
        bookStock(database(), sign, ComboBoxFarbe()->currentText(), &WindowLagerListe::countText);
    button->setEnabled(false);
    // Must come before LadeDatenbank, which would otherwise show the old counts from a copy it
    // takes to be current. An unloaded copy is skipped, as LadeDatenbank then reads it whole.
    if (copy_.isLoaded())
        for (std::int64_t id : booked) copy_.reloadRow(database(), id);
    // Shows all rows again, so a colour filter or search that was in effect before the booking is
    // gone.
    LadeDatenbank();
}

void WindowLagerListe::PushButtonGekauft_Action() { book(BookingSign::Gekauft, PushButtonGekauft()); }

void WindowLagerListe::PushButtonverkauft_Action() { book(BookingSign::Verkauft, PushButtonverkauft()); }

}  // namespace catalogue
