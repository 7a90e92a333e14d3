// The calculator window as it stands right after it opened: every control of
// the layout table, the frame of each role, and what a screenshot shows.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>
#include <map>
#include <set>

#include "cabinet/gridrules.h"
#include "calculator/controltable.h"
#include "core/dates.h"
#include "platform/colourswatch.h"
#include "shell/colours.h"
#include "shell/menubars.h"
#include "shell/pictures.h"
#include "window_driver.h"

namespace {

using calc::CalculatorWindow;
using calc::ControlKind;
using calc::ControlRow;
using calc::Role;
namespace flag = calc::control_flag;

// Adds nothing to the base fixture, and its name groups the tests that open windows. The table's
// own count test uses a plain TEST instead, because it reads rows and needs no window.
class WindowLayout : public window_driver::WindowTest {};

// The casts run from specific to general: QPushButton and QCheckBox both derive from
// QAbstractButton, so the QAbstractButton test must stay last or push buttons and check boxes
// would be reported as ImageButton. An unknown widget records a failure and still returns Label,
// so the caller carries on after the message.
ControlKind kindOf(QWidget* w) {
    if (qobject_cast<QLabel*>(w)) return ControlKind::Label;
    if (qobject_cast<QLineEdit*>(w)) return ControlKind::TextField;
    if (qobject_cast<QPlainTextEdit*>(w)) return ControlKind::TextArea;
    if (qobject_cast<QComboBox*>(w)) return ControlKind::ComboBox;
    if (qobject_cast<QPushButton*>(w)) return ControlKind::PushButton;
    if (qobject_cast<QCheckBox*>(w)) return ControlKind::CheckBox;
    if (dynamic_cast<platform::ColourSwatch*>(w)) return ControlKind::Rectangle;
    if (qobject_cast<QAbstractButton*>(w)) return ControlKind::ImageButton;
    ADD_FAILURE() << "unknown kind of " << w->objectName().toStdString();
    return ControlKind::Label;
}

// Keeps the order of the list, so a comparison fails on swapped entries as well as on missing or
// extra ones.
QStringList itemsOf(QComboBox* combo) {
    QStringList items;
    for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
    return items;
}

// The list a combo box offers once the window is open: its stored items and
// what its Open handler adds.
QStringList openedItems(const ControlRow& control) {
    const QString name = control.objectName();
    // A grid box takes its whole list from the rules and returns here, so the items stored in its
    // table row play no part in the expected list.
    if (const auto grid = calc::gridControlFromName(name)) return calc::entries(*grid);
    QStringList items = control.items();
    // The colour names are appended behind the stored items, so whatever the table stores stays at
    // the front and supplies the text shown at the start.
    if (name == "ComboBoxFarbe") items += shell::colourNames();
    return items;
}

// The expected counts add up to the table size: 210 + 36 + 29 + 1 + 3 + 3 + 2 + 1 = 285. That
// leaves no room for a row of another kind, such as ListBox, so a control added to the table means
// changing its kind's count and both totals.
TEST(ControlTable, HoldsThe285ControlsOfTheirKinds) {
    const auto table = calc::controlTable();
    ASSERT_EQ(table.size(), 285u);
    std::map<ControlKind, int> kinds;
    std::set<QString> names;
    for (std::size_t i = 0; i < table.size(); ++i) {
        // Numbers start at 1 and follow the position without gaps: the row at index 0 is number 1,
        // the row at index 284 is number 285.
        EXPECT_EQ(table[i].number, int(i) + 1);
        ++kinds[table[i].kind];
        names.insert(table[i].objectName());
    }
    // A set drops duplicates, so 285 entries mean that no two rows share an object name. The
    // window finds its controls by that name, and a shared one would make the lookup ambiguous.
    EXPECT_EQ(names.size(), 285u);
    EXPECT_EQ(kinds[ControlKind::Label], 210);
    EXPECT_EQ(kinds[ControlKind::ComboBox], 36);
    EXPECT_EQ(kinds[ControlKind::TextField], 29);
    EXPECT_EQ(kinds[ControlKind::TextArea], 1);
    EXPECT_EQ(kinds[ControlKind::PushButton], 3);
    EXPECT_EQ(kinds[ControlKind::ImageButton], 3);
    EXPECT_EQ(kinds[ControlKind::CheckBox], 2);
    EXPECT_EQ(kinds[ControlKind::Rectangle], 1);
}

// Rows copied by hand from the layout, across all its groups, against the
// table and the window (role, name, left, top, width, height, text).
struct Spot {
    // The role belongs to the key, because one control can stand differently in different windows:
    // TextFieldKundenname is 249 wide for Ist and 272 wide for Soll.
    Role role;
    const char* name;
    int left, top, width, height;
    // Not compared for image buttons and check boxes; their rows hold an empty text here.
    const char* text;
};
// Some rows lie below the 700 pixel high content area, such as TextFieldKunde at top 987. Their
// geometry and text are still checked, since both exist whether or not the control can be seen.
// LabelProzentPreis shows how roles differ: Ist has left 807 and width 96, the others left 809 and
// width 94, so the right edge stays at 903.
const Spot kSpots[] = {
    {Role::Ist, "AusrechnenButton", 826, 576, 99, 22, "Ausrechnen"},
    {Role::Ist, "ComboBox3Hoch2Breit", 420, 468, 125, 20, " "},
    {Role::Ist, "ComboBox6Hoch4Breit", 670, 402, 125, 20, " "},
    {Role::Ist, "combobox1Hoch1breit", 295, 512, 125, 20, " "},
    {Role::Ist, "ComboBox4Breit", 670, 576, 125, 20, " "},
    {Role::Ist, "Label4Breit", 657, 615, 125, 20, "4 Breit"},
    {Role::Ist, "LabelFarbe", 563, 20, 50, 19, "Farbe"},
    {Role::Ist, "TextFieldKunde", 20, 987, 80, 22, ""},
    {Role::Ist, "TextFieldKundenname", 78, 19, 249, 21, ""},
    {Role::Soll, "TextFieldKundenname", 78, 19, 272, 21, ""},
    {Role::Ist, "TextFieldAbzug350_250I", 186, 339, 50, 22, "0"},
    {Role::Ist, "CheckBoxLenkrolleHart", 295, 298, 15, 20, ""},
    {Role::Ist, "LabelPreisSchlitzrohr500", 862, 207, 60, 20, "0.00"},
    {Role::Ist, "LabelBleche500_350ver", 622, 807, 100, 22, "500x350 verk."},
    {Role::Ist, "LabelPreis500_350ver", 825, 808, 54, 20, "0.00"},
    {Role::Ist, "LabelBleche305_350A", 324, 881, 100, 20, "350x350A"},
    {Role::Ist, "LabelKlapptüren500_250Schlossgriff1", 912, 930, 155, 20, "Klapptüren 500x250 $"},
    {Role::Ist, "LabelAusziehtüren500_350", 913, 1004, 155, 20, "Ausziehtüren500x350"},
    {Role::Ist, "LabelAnzahlEinlegerahmen500_250", 1113, 1349, 54, 20, "0"},
    {Role::Ist, "LabelProzentPreis", 807, 456, 96, 20, "Prozentpreis"},
    {Role::Soll, "LabelProzentPreis", 809, 456, 94, 20, "Prozentpreis"},
    {Role::Ist2, "LabelProzentPreis", 809, 456, 94, 20, "Prozentpreis"},
    {Role::Soll2, "LabelProzentAnzeige", 807, 478, 93, 20, "0.00"},
    {Role::Ist2, "PopupMenuPreise", 827, 610, 132, 20, "mit Preisen"},
    {Role::Ist2, "BevelButtonShow", 937, 638, 22, 22, ""},
    {Role::Soll, "BevelButtonShow", 938, 638, 22, 22, ""},
};

TEST_F(WindowLayout, SpotChecksFromTheLayout) {
    for (const Spot& s : kSpots) {
        SCOPED_TRACE(s.name);
        CalculatorWindow* w = CalculatorWindow::instance(s.role);
        QWidget* control = w->control(QString::fromUtf8(s.name));
        // Ends the test at the first name the window does not know, because the next lines
        // dereference the pointer.
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->geometry(), QRect(s.left, s.top, s.width, s.height));
        const QString expected = QString::fromUtf8(s.text);
        // An image button has no caption to compare, and check box captions are compared with the
        // table in the test of the whole layout.
        if (kindOf(control) != ControlKind::ImageButton && kindOf(control) != ControlKind::CheckBox)
            EXPECT_EQ(w->text(QString::fromUtf8(s.name)), expected);
    }
}

// Every control of the table against the window of each role, right after
// the window opened. Open handlers change a few of them, listed here.
TEST_F(WindowLayout, EveryControlStandsAsTheTableSays) {
    const QString today = core::todayShortDate();
    for (Role role : calc::kRoles) {
        SCOPED_TRACE(calc::roleName(role).toStdString());
        CalculatorWindow* w = CalculatorWindow::instance(role);
        // The table is fetched for each role, since some positions and sizes depend on it.
        const std::vector<ControlRow> table = calc::controlTable(role);
        // Must stop the test on a mismatch: the loop below uses one index for both the table and
        // the window's control list.
        ASSERT_EQ(w->controls().size(), qsizetype(table.size()));
        for (std::size_t i = 0; i < table.size(); ++i) {
            const ControlRow& row = table[i];
            // Row and widget are paired by position alone, so the window has to create its
            // controls in table order. The name check that follows exposes a shift.
            QWidget* control = w->controls()[qsizetype(i)];
            const QString name = row.objectName();
            SCOPED_TRACE(name.toStdString());
            EXPECT_EQ(control->objectName(), name);
            // Looking the name up must lead back to the widget at this position, which fails if
            // another control answers to the same name.
            EXPECT_EQ(w->control(name), control);
            EXPECT_EQ(control->parentWidget(), w->centralWidget());
            EXPECT_EQ(kindOf(control), row.kind);
            EXPECT_EQ(control->geometry(), QRect(row.left, row.top, row.width, row.height));
            EXPECT_EQ(control->toolTip(), QString::fromUtf8(row.toolTip));
            // The show button's Open handler hides and disables it.
            const bool withdrawn = name == "BevelButtonShow";
            EXPECT_EQ(control->isEnabled(), !row.has(flag::Disabled) && !withdrawn);
            // isHidden tells whether the control itself was hidden, whereas isVisible would also
            // depend on its window being on the screen.
            EXPECT_EQ(control->isHidden(), row.has(flag::Hidden) || withdrawn);

            QString caption = row.caption();
            // From here the table's caption is replaced for the four controls whose text after
            // opening is set elsewhere. A further Open handler that writes a text needs its own
            // line here, or the comparison below fails for that control.
            if (name == "LabelPreisTotal" || name == "LabelProzentAnzeige") caption = "0.00";
            if (name == "TextFieldDatum") caption = today;
            if (name == "TextFieldMoebelnummer") caption = "42";
            switch (row.kind) {
            case ControlKind::Label: EXPECT_EQ(static_cast<QLabel*>(control)->text(), caption); break;
            case ControlKind::TextField: {
                auto* edit = static_cast<QLineEdit*>(control);
                EXPECT_EQ(edit->text(), caption);
                EXPECT_EQ(edit->isReadOnly(), row.has(flag::ReadOnly));
                break;
            }
            // Read through customerName(), unlike the other kinds, which are read from the widget.
            // It fits because the table has a single text area.
            case ControlKind::TextArea: EXPECT_EQ(w->customerName(), caption); break;
            case ControlKind::ComboBox: {
                auto* combo = static_cast<QComboBox*>(control);
                EXPECT_EQ(itemsOf(combo), openedItems(row));
                // The text shown comes from the row's stored items even for grid boxes, whose list
                // is taken from the rules. first() needs a non-empty list, so a combo box row must
                // store at least one item.
                EXPECT_EQ(combo->currentText(), row.items().first());
                break;
            }
            case ControlKind::PushButton:
            case ControlKind::CheckBox:
                EXPECT_EQ(static_cast<QAbstractButton*>(control)->text(), caption);
                break;
            // These kinds carry no text to compare. They are listed instead of covered by a
            // default branch, so that a compiler which checks switches over enums can point out a
            // kind added later.
            case ControlKind::ImageButton:
            case ControlKind::Rectangle:
            case ControlKind::ListBox: break;
            }
        }
    }
}

TEST_F(WindowLayout, LabelArraysAreReachedByTheirIndex) {
    CalculatorWindow* w = CalculatorWindow::instance(Role::Ist);
    ASSERT_NE(w->LabelInhaltePreis(0), nullptr);
    EXPECT_EQ(w->LabelInhaltePreis(0)->text(), "Preis");
    EXPECT_EQ(w->LabelInhaltePreis(0)->objectName(), "LabelInhaltePreis");
    ASSERT_NE(w->LabelInhalte1Anzahl(1), nullptr);
    EXPECT_EQ(w->LabelInhalte1Anzahl(1)->text(), "Anzahl");
    // The index is the one the label carries, not a position counted from 0: this array has a
    // label at 1 and none at 0. An index without a label gives null, so callers have to check the
    // result.
    EXPECT_EQ(w->LabelInhalte1Anzahl(0), nullptr);
    EXPECT_EQ(w->LabelInhaltePreis(1), nullptr);
}

TEST_F(WindowLayout, TabKeyRunsThroughTheStopsInTheirOrder) {
    CalculatorWindow* w = shown(Role::Ist);
    // Enable the accessory band, as a calculation does, so that it joins in.
    for (const char* name : {"CheckBoxLenkrolleWeich", "CheckBoxLenkrolleHart"})
        w->control(QString::fromUtf8(name))->setEnabled(true);
    for (const calc::AccessoryField& f : CalculatorWindow::accessoryFields()) w->control(f.name())->setEnabled(true);
    for (const char* name : {"TextFieldAnzahlLenkrolleWeich", "TextFieldAnzahlLenkrolleHart",
                             "TextFieldAnzahlLenkrolleWeichArr", "TextFieldAnzahlLenkrolleHartArr"})
        w->control(QString::fromUtf8(name))->setEnabled(true);
    // Both are disabled in a fresh window because cell (1, 1) is blank, and the walk below would
    // pass over them.
    w->control("PushButtonDrucken")->setEnabled(true);
    w->control("PopupMenuPreise")->setEnabled(true);

    // The order is that of the focus chain, not of the positions on the screen. The show button is
    // absent because opening the window hides and disables it. Of the grid cells,
    // combobox1Hoch1breit is a stop while ComboBox2hoch1breit is not.
    const QStringList expected = {
        "TextFieldProzentEingabe", "ComboBoxFarbe", "TextFieldAbzug750_350Ist", "TextFieldAbzug750_250",
        "TextFieldAbzug500_350", "TextFieldAbzug500_250", "TextFieldAbzug350_350A", "TextFieldAbzug350_350I",
        "TextFieldAbzug350_250A", "TextFieldAbzug350_250I", "TextFieldAnzahlZwischentablar750_350",
        "TextFieldAnzahlZwischentablar500_350", "TextFieldAnzahlAusziehtablar750_350",
        "TextFieldAnzahlAusziehtablar500_350", "CheckBoxLenkrolleWeich", "TextFieldAnzahlLenkrolleWeich",
        "CheckBoxLenkrolleHart", "TextFieldAnzahlLenkrolleHart", "TextFieldAnzahlLenkrolleWeichArr",
        "TextFieldAnzahlLenkrolleHartArr", "TextFieldAnzahlSchlitzrohr750", "TextFieldAnzahlSchlitzrohr500",
        "TextFieldAnzahlSchlitzrohr350", "TextFieldAnzahlMöbel", "TextFieldKundenname", "TextFieldAdresse",
        "TextFieldPostleitzahl", "TextFieldOrt", "TextFieldEmail", "TextFieldDatum", "TextFieldTelefon",
        "BevelButtonAdresseSuchen", "AusrechnenButton", "PopupMenuPreise", "PushButtonDrucken", "PushButtonLöschen",
        "combobox1Hoch1breit"};
    // The focus chain as the tab key follows it: controls that take the
    // focus by tab, enabled and visible (the controls' inner parts skipped).
    const auto takesTab = [w](QWidget* at) {
        // Comparing the name lookup with the widget itself drops inner parts, such as the line
        // edit of a combo box, for which the lookup does not return that same widget. The focus
        // policy is tested by its tab bit, since policies like Qt::StrongFocus combine several
        // bits.
        return w->control(at->objectName()) == at && (at->focusPolicy() & Qt::TabFocus) && at->isEnabled()
               && at->isVisibleTo(w);
    };
    QStringList chain;
    // The focus chain is a ring without a natural beginning, so the walk needs a fixed starting
    // control, which must be the first name in the expected list.
    QWidget* at = w->control("TextFieldProzentEingabe");
    // Collects as many stops as the list expects. An extra or missing stop on the way shifts the
    // names after it, so the comparison shows where the order breaks.
    for (int i = 0; i < expected.size(); ++i) {
        chain << at->objectName();
        // Steps at least once, so the current stop is not collected again. In a ring the search
        // ends only because some control passes takesTab; without one it would run forever.
        do at = at->nextInFocusChain();
        while (!takesTab(at));
    }
    EXPECT_EQ(chain, expected);
    // Controls that are no tab stops never take the focus by the tab key.
    for (const char* name : {"TextFieldMoebelnummer", "TextFieldKunde", "ComboBox2hoch1breit", "ComboBox1Hoch"})
        EXPECT_FALSE(w->control(QString::fromUtf8(name))->focusPolicy() & Qt::TabFocus) << name;
}

struct RoleFrame {
    Role role;
    const char* title;
    // Written as 0xRRGGBB with no alpha, so it has to be masked when compared with a pixel of a
    // screenshot.
    QRgb background;
    shell::pictures::Id backdrop;
    // Compared as an ordered list, so the sequence of the handlers counts as well as their names.
    QStringList menuHandlers;
};

// The block shared by the menus, in the order they list it. Its place varies: it follows seven
// entries for Ist, six for Soll and Soll2, and three for Ist2.
const QStringList kEdit = {"BearbeitenAllesAuswählen", "BearbeitenEinfügen", "BearbeitenKopieren"};

// The entry that leads to the Ist window has no suffix, DateiOrvik_Zenrech, while the others end
// in the role's name, as in DateiOrvik_ZenrechSoll2. Each role lists the three entries of the
// other roles and leaves out its own.
std::vector<RoleFrame> frames() {
    return {
        {Role::Ist, "Orvik Zenrech 350 leicht Ist", 0xFFFF93, shell::pictures::Id::Backdrop_Ist,
         QStringList{"DateiSpeichernUnter", "DateiÖffnen", "DateiDifferenzliste", "DateiOrvik_ZenrechSoll",
                     "DateiOrvik_ZenrechIst2", "DateiOrvik_ZenrechSoll2", "DateiPreisliste"}
             + kEdit
             + QStringList{"DateiKundenkartei", "DateiQuittungen", "DateiRechnungen", "DateiEinstellungen",
                           "DateiAuftragsverwaltung", "DateiLagerliste", "DateiBeenden", "TutorialsItem"}},
        {Role::Soll, "Orvik Zenrech 350 leicht Soll", 0xFFFF80, shell::pictures::Id::Backdrop_Soll,
         QStringList{"DateiSpeichernUnter", "DateiÖffnen", "DateiDifferenzliste", "DateiOrvik_Zenrech",
                     "DateiOrvik_ZenrechIst2", "DateiOrvik_ZenrechSoll2"}
             + kEdit + QStringList{"DateiSchliessen"}},
        {Role::Ist2, "Orvik Zenrech 350 leicht Ist2", 0xA2B8FF, shell::pictures::Id::Backdrop_Ist2,
         QStringList{"DateiSpeichernUnter", "DateiÖffnen", "DateiDifferenzliste"} + kEdit
             + QStringList{"DateiSchliessen", "DateiOrvik_ZenrechSoll", "DateiOrvik_Zenrech",
                           "DateiOrvik_ZenrechSoll2"}},
        {Role::Soll2, "Orvik Zenrech 350 leicht Soll2", 0xAED7FF, shell::pictures::Id::Backdrop_Soll2,
         QStringList{"DateiSpeichernUnter", "DateiÖffnen", "DateiDifferenzliste", "DateiOrvik_Zenrech",
                     "DateiOrvik_ZenrechIst2", "DateiOrvik_ZenrechSoll"}
             + kEdit + QStringList{"DateiSchliessen"}},
    };
}

TEST_F(WindowLayout, UnknownWindowClassNameGivesNoWindow) {
    EXPECT_EQ(CalculatorWindow::instanceByClassName("Orvik_Zenrech_350Ist3"), nullptr);
    // The failed lookup must not have opened a window as a side effect. existing() answers null as
    // long as no window of that role is there, whereas instance() creates one.
    EXPECT_EQ(CalculatorWindow::existing(Role::Ist), nullptr);
}

// A point of the content area that no control covers.
const QPoint kBackgroundPoint(960, 300);

TEST_F(WindowLayout, EachRoleHasItsFrame) {
    for (const RoleFrame& f : frames()) {
        SCOPED_TRACE(f.title);
        CalculatorWindow* w = CalculatorWindow::instance(f.role);
        EXPECT_EQ(w->objectName(), calc::windowClassName(f.role));
        // A lookup by class name must give the window that is already open and not build a second
        // one for the same role.
        EXPECT_EQ(CalculatorWindow::instanceByClassName(w->objectName()), w);
        EXPECT_EQ(w->windowTitle(), QString::fromUtf8(f.title));
        EXPECT_EQ(w->centralWidget()->size(), QSize(1000, 700));
        EXPECT_EQ(w->minimumSize(), w->maximumSize());  // the border cannot be dragged
        EXPECT_TRUE(w->windowFlags() & Qt::WindowCloseButtonHint);
        EXPECT_TRUE(w->windowFlags() & Qt::WindowMinimizeButtonHint);
        EXPECT_FALSE(w->windowFlags() & Qt::WindowMaximizeButtonHint);
        // Its menu bar: the full one on the "Ist" window, the role bar on the others.
        EXPECT_NE(w->menuWidget(), nullptr);
        const bool ist = f.role == Role::Ist;
        // Comparing the presence with the flag checks both directions: the entry has to be there
        // for Ist and has to be absent for the other roles.
        EXPECT_EQ(shell::findMenuAction(w, "DateiBeenden") != nullptr, ist);
        EXPECT_EQ(shell::findMenuAction(w, "TutorialsItem") != nullptr, ist);
        EXPECT_EQ(shell::findMenuAction(w, "DateiSchliessen") != nullptr, !ist);
        EXPECT_NE(shell::findMenuAction(w, "DateiÖffnen"), nullptr);
        EXPECT_EQ(w->menuHandlerNames(), f.menuHandlers);
        // A role window handles no entry of its own role.
        EXPECT_FALSE(w->menuHandlerNames().contains(w->role() == Role::Ist ? "DateiOrvik_Zenrech"
                                                                             : "DateiOrvik_Zenrech" + calc::roleName(w->role())));

        // The screenshot: background colour, or the backdrop where it lies.
        const QImage shot = w->centralWidget()->grab().toImage();
        // The pixel read below, at (960, 300), is valid only if the picture has this size, so a
        // mismatch ends the test.
        ASSERT_EQ(shot.size(), QSize(1000, 700));
        const QImage* backdrop = shell::pictures::get(f.backdrop);
        QRgb expected = f.background;
        // The same coordinates serve picture and screenshot, so the backdrop is expected unscaled
        // from the top left corner. If the picture is null or does not reach the point, the plain
        // background colour stays the expectation; asking first also avoids reading a pixel
        // outside the picture.
        if (backdrop && backdrop->rect().contains(kBackgroundPoint)) expected = backdrop->pixel(kBackgroundPoint);
        // Pixels of a screenshot carry an alpha byte on top, and the colours in the table do not.
        // The mask compares red, green and blue alone.
        EXPECT_EQ(shot.pixel(kBackgroundPoint) & 0xFFFFFF, expected & 0xFFFFFF);
        // Kept for a look at it.
        const QString folder = QDir::tempPath() + "/zenrech-screenshots";
        // Saving an image does not create folders, so the folder has to exist first. Each role
        // writes its own file, and a later run overwrites it.
        QDir().mkpath(folder);
        shot.save(folder + "/calculator-" + calc::roleName(f.role) + ".png");
    }
}

// What the screenshot shows where the controls stand: the customer fields
// white and empty, the swatch in its colour, the caption labels in black.
TEST_F(WindowLayout, ScreenshotShowsTheControlsInPlace) {
    CalculatorWindow* w = CalculatorWindow::instance(Role::Ist);
    // grab() renders the widget into a picture itself, so the window need not be uncovered on the
    // screen.
    const QImage shot = w->centralWidget()->grab().toImage();
    for (const char* name : {"TextFieldAdresse", "TextFieldOrt", "TextFieldPostleitzahl", "TextFieldEmail",
                             "TextFieldTelefon", "TextFieldProzentEingabe"}) {
        const QRect r = w->control(QString::fromUtf8(name))->geometry();
        // The centre stands for the whole field. That works while the field is empty, as a text
        // could cover the point; the date field, which opens with a text, is not in the list.
        EXPECT_EQ(shot.pixel(r.center()) & 0xFFFFFF, 0xFFFFFFu) << name;
    }
    const QRect swatch = w->control("RectangleFarbe")->geometry();
    EXPECT_EQ(shot.pixel(swatch.center()) & 0xFFFFFF, 0xB6C5C3u);
    // A caption label leaves dark pixels of its text within its rectangle.
    const QRect caption = w->control("LabelAnzahlMöbel")->geometry();
    int dark = 0;
    // QRect's right() and bottom() are the last pixels inside, hence the <=: a label with left 563
    // and width 50 ends at 612.
    for (int x = caption.left(); x <= caption.right(); ++x)
        for (int y = caption.top(); y <= caption.bottom(); ++y) dark += qGray(shot.pixel(x, y)) < 80 ? 1 : 0;
    // More than a handful of dark pixels is required, so that a stray one from an edge does not
    // count as text.
    EXPECT_GT(dark, 10);
}

TEST_F(WindowLayout, FreshIstWindowAsItOpens) {
    CalculatorWindow* w = CalculatorWindow::instance(Role::Ist);
    EXPECT_EQ(w->windowTitle(), "Orvik Zenrech 350 leicht Ist");
    // A default constructed GridTexts is the grid of an untouched window, so this compares the
    // cells and the selectors at once.
    EXPECT_EQ(w->gridTexts(), calc::GridTexts());
    EXPECT_EQ(w->text("ComboBox1Hoch"), "350er");
    EXPECT_EQ(w->text("ComboBox1Breit"), "750er");
    EXPECT_EQ(w->text("LabelPreisTotal"), "0.00");
    EXPECT_EQ(w->text("LabelProzentAnzeige"), "0.00");
    EXPECT_EQ(w->text("TextFieldAnzahlMöbel"), "1");
    EXPECT_EQ(w->text("TextFieldProzentEingabe"), "");
    EXPECT_EQ(w->text("TextFieldDatum"), core::todayShortDate());
    EXPECT_EQ(w->text("TextFieldMoebelnummer"), "42");
    EXPECT_EQ(w->text("PopupMenuPreise"), "mit Preisen");
    EXPECT_FALSE(w->control("PopupMenuPreise")->isEnabled());
    EXPECT_FALSE(w->control("PushButtonDrucken")->isEnabled());
    EXPECT_TRUE(w->control("BevelButtonShow")->isHidden());
    EXPECT_FALSE(w->control("BevelButtonShow")->isEnabled());
    for (const char* name : {"AusrechnenButton", "PushButtonLöschen", "BevelButtonExport"})
        EXPECT_TRUE(w->control(QString::fromUtf8(name))->isEnabled()) << name;
    for (const calc::AccessoryField& f : CalculatorWindow::accessoryFields()) {
        EXPECT_FALSE(w->control(f.name())->isEnabled()) << f.fieldName;
        EXPECT_EQ(w->text(f.name()), "0");
        // count is a pointer to a member of the window, which ties each input field to the number
        // it feeds; both have to start at zero.
        EXPECT_EQ(w->*f.count, 0);
    }
    EXPECT_FALSE(w->checkBox("CheckBoxLenkrolleWeich")->isEnabled());
    EXPECT_FALSE(w->checkBox("CheckBoxLenkrolleWeich")->isChecked());
    EXPECT_EQ(w->comboBox("ComboBoxFarbe")->count(), 15);
    EXPECT_EQ(w->comboBox("ComboBoxFarbe")->currentText(), " ");
    EXPECT_TRUE(shell::globals().IstOffen);

    // The properties at their initial values.
    EXPECT_EQ(w->flags(), calc::PanelFlags());
    // Starts at 1, not at 0 like the counts around it.
    EXPECT_EQ(w->Füsse, 1);
    EXPECT_EQ(w->AnzahlKlapptüre1, 0);
    EXPECT_TRUE(w->StandardDate.isEmpty());
    EXPECT_TRUE(w->TempStandardDate.isEmpty());
    EXPECT_FALSE(w->isView);
    EXPECT_FALSE(w->isExoport);
    // Opening a window must not open its database as well.
    EXPECT_FALSE(w->database().isOpen());
}

TEST_F(WindowLayout, FontsAndFixedColoursAfterOpening) {
    // The settings have to be in place before the window is created, because opening applies them.
    // A window that is already open takes them over when SchriftenAnpassen runs.
    shell::globals().FettLabel = false;
    shell::globals().FettTextField = true;
    shell::globals().SchriftfarbeLabel = QColor(200, 0, 0);
    shell::globals().SchriftgrösseLabel = 17;
    CalculatorWindow* w = CalculatorWindow::instance(Role::Soll);
    EXPECT_FALSE(w->control("LabelName")->font().bold());
    EXPECT_EQ(w->control("LabelName")->font().pixelSize(), 17);
    EXPECT_EQ(w->control("LabelName")->palette().color(QPalette::WindowText), QColor(200, 0, 0));
    EXPECT_TRUE(w->control("TextFieldEmail")->font().bold());
    EXPECT_TRUE(w->control("TextFieldKundenname")->font().bold());
    // Check boxes follow the label settings: 17 was set for labels alone.
    EXPECT_EQ(w->control("CheckBoxLenkrolleHart")->font().pixelSize(), 17);
    // The label colour was set to (200, 0, 0) above, yet the totals and the percentage keep
    // colours of their own. Adjusting the fonts must not overwrite them.
    EXPECT_EQ(w->control("LabelPreisTotal")->palette().color(QPalette::WindowText), QColor(60, 60, 255));
    EXPECT_EQ(w->control("LabelProzentAnzeige")->palette().color(QPalette::WindowText), QColor(0, 128, 0));
    EXPECT_EQ(w->control("TextFieldProzentEingabe")->palette().color(QPalette::Text), QColor(0, 128, 0));
    // Running it again changes nothing.
    const QFont before = w->control("ComboBox2Hoch")->font();
    w->SchriftenAnpassen();
    EXPECT_EQ(w->control("ComboBox2Hoch")->font(), before);
}

TEST_F(WindowLayout, WhileTheDifferenceListIsOpenTheLayoutFontsStay) {
    // Must be set before the window is created, since opening checks it when deciding whether to
    // apply the font settings.
    shell::globals().DifferenzlisteOffen = true;
    shell::globals().SchriftgrösseLabel = 17;
    CalculatorWindow* w = CalculatorWindow::instance(Role::Ist2);
    // The check tells something only while 17 differs from the size the layout gives this label.
    EXPECT_NE(w->control("LabelName")->font().pixelSize(), 17);
}

// Font and text colours of every widget of a window (controls, their line
// edits, lists and popups), by its place among the window's descendants.
std::vector<std::pair<QFont, QPalette>> fontsOf(QWidget* window) {
    // The search goes through all levels below the window and leaves out the window itself. Two
    // results can be compared by index only if both windows create their widgets in the same
    // order. The fonts and palettes are returned as values, so they outlast the window.
    std::vector<std::pair<QFont, QPalette>> fonts;
    for (QWidget* w : window->findChildren<QWidget*>()) fonts.emplace_back(w->font(), w->palette());
    return fonts;
}

TEST_F(WindowLayout, ControlsBuiltInTheSettingsFontsEqualControlsAdjustedAfterwards) {
    // The opening adjusts the fonts: the window is built in them at once,
    // with the very fonts and colours that building in the layout fonts and
    // adjusting afterwards gives.
    shell::Globals& g = shell::globals();
    // The values differ between the groups of controls, so a group that was given another group's
    // font shows up in the comparison.
    g.SchriftartLabel = QStringLiteral("DejaVu Serif");
    g.SchriftgrösseLabel = 15;
    g.FettLabel = true;
    g.SchriftfarbeLabel = QColor(0, 0, 160);
    g.SchriftgrösseComboBox = 9;
    g.FettComboBox = false;
    g.SchriftartTextField = QStringLiteral("Liberation Serif");
    g.SchriftfarbeTextField = QColor(120, 0, 0);
    g.SchriftgrössePushButton = 14;
    g.FettPushButton = true;
    for (const Role role : {Role::Ist, Role::Soll2}) {
        SCOPED_TRACE(calc::roleName(role).toStdString());
        const auto built = fontsOf(CalculatorWindow::instance(role));
        // Without closing, the next instance() call for this role would return the window that is
        // already open, and the comparison would set it against itself.
        window_driver::closeAllWindows();

        g.DifferenzlisteOffen = true;  // built in the layout fonts, left so by the opening
        CalculatorWindow* adjusted = CalculatorWindow::instance(role);
        // Taken back before the adjusting, and also for the next role in the loop, whose first
        // window has to be built in the settings fonts again.
        g.DifferenzlisteOffen = false;
        adjusted->SchriftenAnpassen();
        const auto after = fontsOf(adjusted);
        window_driver::closeAllWindows();

        // The loop uses one index for both lists, so differing lengths have to end the test here.
        ASSERT_EQ(built.size(), after.size());
        for (std::size_t i = 0; i < built.size(); ++i) {
            EXPECT_EQ(built[i].first, after[i].first) << i << " " << built[i].first.toString().toStdString() << " / "
                                                      << after[i].first.toString().toStdString();
            EXPECT_TRUE(built[i].second == after[i].second) << i;
        }
        // The 285 controls of the table alone would not exceed this number, so the check confirms
        // that inner widgets were compared too.
        EXPECT_GT(built.size(), 285u);
    }
}

}  // namespace
