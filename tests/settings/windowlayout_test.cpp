/*
 * Compares the open settings window with its expected layout: which controls exist and of which
 * kind, where they lie, which show on which page and how Tab runs through them. The tests find
 * controls by name with control() or go through all of them with controls(), and switch pages with
 * the tab panel's setValue. Positions are compared in the central widget's coordinates, so
 * controls on a page and beside the tabs can share one table. The last test presses Return and
 * Escape to check that they trigger nothing.
 */
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>

#include "platform/bevelbutton.h"
#include "platform/canvas.h"
#include "platform/colourswatch.h"
#include "platform/imagebutton.h"
#include "platform/tabpanel.h"
#include "settingstesting.h"
#include "shell/menubars.h"

namespace {

using settings::WindowEinstellungen;
using settingstesting::SettingsWindowTest;
using window_driver::pressKey;

class SettingsLayout : public SettingsWindowTest {
protected:
    // The named controls of the window whose class is T.
    template <typename T>
    QStringList namesOf(WindowEinstellungen* w) {
        QStringList names;
        for (QWidget* c : w->controls()) {
            // The cast matches derived classes too, so a kind that derives from another would be
            // counted in both.
            if (dynamic_cast<T*>(c)) names << c->objectName();
        }
        return names;
    }
    static QRect inWindow(WindowEinstellungen* w, QWidget* c) {
        // mapTo adds up the offsets of all parents in between; a control's own geometry is
        // relative to its parent only.
        return QRect(c->mapTo(w->centralWidget(), QPoint(0, 0)), c->size());
    }
};

TEST_F(SettingsLayout, EveryControlIsThereWithItsKind) {
    WindowEinstellungen* w = open();
    // The layout's count per kind, and the page "Firma" with four labels and
    // four fields.
    EXPECT_EQ(namesOf<platform::TabPanel>(w).size(), 1);
    EXPECT_EQ(namesOf<QPushButton>(w), QStringList({"PushButton1", "PushButtonPreview", "PushButton2", "PushButtonIniLaden"}));
    EXPECT_EQ(namesOf<QLineEdit>(w).size(), 17 + 4);
    EXPECT_EQ(namesOf<QLabel>(w).size(), 19 + 4);
    EXPECT_EQ(namesOf<QComboBox>(w).size(), 9);
    EXPECT_EQ(namesOf<QCheckBox>(w), QStringList({"CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4"}));
    EXPECT_EQ(namesOf<platform::BevelButton>(w).size(), 7);
    EXPECT_EQ(namesOf<platform::ImageButton>(w), QStringList({"BevelButtonSignature", "BevelButtonPageHeader"}));
    EXPECT_EQ(namesOf<platform::Canvas>(w),
              QStringList({"CanvasSignature", "CanvasPageHeader", "CanvasSignature1", "CanvasPageHeader1"}));
    EXPECT_EQ(namesOf<platform::ColourSwatch>(w), QStringList({"FontColorTextfield", "FontColorLabel"}));
    // The counts per kind add up to the same 77: 1 + 4 + 21 + 23 + 9 + 4 + 7 + 2 + 4 + 2. A new
    // control needs its kind's count and this sum changed together.
    EXPECT_EQ(w->controls().size(), 69 + 8);
    for (const char* name : {"TextFieldFirma", "TextFieldStrasse", "TextFieldPostleitzahl", "TextFieldOrt"})
        EXPECT_NE(w->textField(QString::fromUtf8(name)), nullptr) << name;
    for (const char* name : {"LabelFirma", "LabelStrasse", "LabelPostleitzahl", "LabelOrt"})
        EXPECT_NE(qobject_cast<QLabel*>(w->control(QString::fromUtf8(name))), nullptr) << name;
    EXPECT_EQ(w->tabPanel()->pageCount(), 4);
    EXPECT_EQ(w->tabPanel()->tabText(3), "Firma");
}

TEST_F(SettingsLayout, AFixedWindowWithTheCloseBoxOnlyAndTheMinimalMenuBar) {
    WindowEinstellungen* w = open();
    EXPECT_EQ(w->windowTitle(), "Einstellungen");
    EXPECT_EQ(w->centralWidget()->size(), QSize(737, 382));
    // Equal limits are what keeps the user from resizing the window.
    EXPECT_EQ(w->minimumSize(), w->maximumSize());
    const Qt::WindowFlags flags = w->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_NE(shell::findMenuAction(w, "DateiSchliessen"), nullptr);
    EXPECT_NE(shell::findMenuAction(w, "EditPaste"), nullptr);
    EXPECT_EQ(shell::findMenuAction(w, "DateiÖffnen"), nullptr);
    // The accessor of the application gives this window.
    EXPECT_EQ(settings::WindowEinstellungen::Instanz(), w);
    EXPECT_EQ(WindowEinstellungen::Instanz(), w);
}

TEST_F(SettingsLayout, ControlsKeepTheirWindowPlacesAndNoneLiesUnderTheTabs) {
    WindowEinstellungen* w = open();
    struct Place {
        const char* name;
        QRect rect;
    };
    // Left, top, width and height inside the 737 x 382 central widget. The last two start at 460
    // and 508, below its lower edge, so they exist without being seen.
    const Place places[] = {
        {"TabPanel1", {20, 20, 697, 313}},          {"PushButton1", {637, 345, 80, 22}},
        {"TextFieldMöbelnummer", {179, 85, 459, 22}}, {"BevelButtonDirectorySearchLagerDatenbank", {650, 200, 20, 22}},
        {"LabelTelefon1", {40, 46, 100, 20}},        {"TextFieldIBAN", {40, 287, 349, 22}},
        {"CanvasPageHeader", {40, 90, 355, 71}},     {"LabelFontLabel", {469, 217, 187, 25}},
        {"CheckBox4", {350, 291, 107, 20}},          {"CanvasSignature1", {0, 460, 180, 36}},
        {"CanvasPageHeader1", {0, 508, 357, 73}},
    };
    for (const Place& p : places) EXPECT_EQ(inWindow(w, w->control(QString::fromUtf8(p.name))), p.rect) << p.name;

    const QRect tabs = w->tabPanel()->tabBarRect();
    // An empty rectangle intersects nothing, and the loop below would pass without checking
    // anything.
    EXPECT_GT(tabs.height(), 10);
    for (QWidget* c : w->controls()) {
        // The panel contains its own tabs, and controls placed directly on the central widget are
        // not on a page.
        if (c == w->tabPanel() || c->parentWidget() == w->centralWidget()) continue;
        EXPECT_FALSE(inWindow(w, c).intersects(tabs)) << c->objectName().toStdString();
    }
    // The twins of the previews never show.
    for (const char* name : {"CanvasSignature1", "CanvasPageHeader1"})
        EXPECT_FALSE(inWindow(w, w->control(name)).intersects(w->centralWidget()->rect())) << name;
    render(w, "settings-layout");
}

TEST_F(SettingsLayout, TheFirstTwoPagesShowTheirPathOrVatControls) {
    WindowEinstellungen* w = open();
    // isHidden tells a control's own flag whatever page is in front, while isVisible also needs
    // its page shown. For the paths, shown and hidden are two separate checks, not opposites: with
    // one of the three controls out of step both fail.
    const auto pathsShown = [w] {
        return !w->control("LabelMöbelnummer")->isHidden() && !w->control("TextFieldDokumente")->isHidden() &&
               !w->control("BevelButtonDirectorySearchDokumente")->isHidden();
    };
    const auto pathsHidden = [w] {
        return w->control("LabelMöbelnummer")->isHidden() && w->control("TextFieldDokumente")->isHidden() &&
               w->control("BevelButtonDirectorySearchDokumente")->isHidden();
    };
    const auto vatShown = [w] { return !w->control("TextFieldMwStProzent1")->isHidden() && !w->control("LabelMwStProzent1")->isHidden(); };
    EXPECT_EQ(w->tabPanel()->value(), 0);
    EXPECT_TRUE(pathsShown());
    EXPECT_TRUE(w->control("TextFieldMöbelnummer")->isVisible());
    EXPECT_FALSE(vatShown());

    // Goes by way of page 2, so the controls must also be right when the change does not come
    // straight from the other of the two pages.
    for (int page : {0, 2, 1}) w->tabPanel()->setValue(page);
    EXPECT_TRUE(pathsHidden());
    EXPECT_TRUE(vatShown());
    EXPECT_TRUE(w->control("TextFieldMwStProzent1")->isVisible());

    for (int page : {1, 2, 0}) w->tabPanel()->setValue(page);
    EXPECT_TRUE(pathsShown());
    EXPECT_FALSE(vatShown());
    w->tabPanel()->setValue(3);
    EXPECT_TRUE(w->control("TextFieldFirma")->isVisible());
    EXPECT_FALSE(w->control("TextFieldMöbelnummer")->isVisible());
}

TEST_F(SettingsLayout, TabSkipsChoosersCanvasesAndPreviews) {
    WindowEinstellungen* w = open();
    // Gives the starting control and the one reached by each Tab, so 9 steps give 10 names. The
    // page of the first control must be in front already.
    const auto walk = [w](const char* first, int steps) {
        w->control(QString::fromUtf8(first))->setFocus(Qt::TabFocusReason);
        QStringList seen = {QApplication::focusWidget()->objectName()};
        for (int i = 0; i < steps; ++i) {
            pressKey(Qt::Key_Tab, "\t");
            QWidget* f = QApplication::focusWidget();
            while (f && f->objectName().isEmpty()) f = f->parentWidget();  // a combo box's own line edit
            // An empty name marks a step after which no named widget had the focus.
            seen << (f ? f->objectName() : QString());
        }
        return seen;
    };
    // The BevelButtonDirectorySearch buttons beside the path fields must not turn up in this list.
    EXPECT_EQ(walk("TextFieldMöbelnummer", 9),
              QStringList({"TextFieldMöbelnummer", "TextFieldRechnungsnummer", "TextFieldQuittungsnummer",
                           "TextFieldAuftragsnummer", "TextFieldKundenDatenbank", "TextFieldLagerDatenbank",
                           "TextFieldDokumente", "PushButtonIniLaden", "PushButton2", "PushButton1"}));
    w->tabPanel()->setValue(2);
    EXPECT_EQ(walk("ComboBoxFontTextField", 12),
              QStringList({"ComboBoxFontTextField", "ComboBoxFontSizeTextField", "CheckBox1", "ComboBoxFontLabel",
                           "ComboBoxFontSizeLabel", "CheckBox2", "ComboBoxFontCombobox", "ComboBoxFontSizeCombobox",
                           "CheckBox3", "ComboBoxFontPushButton", "ComboBoxFontSizePushButton", "CheckBox4",
                           "PushButtonIniLaden"}));
    w->tabPanel()->setValue(1);
    EXPECT_EQ(walk("TextFieldVorname", 8),
              QStringList({"TextFieldVorname", "TextFieldNachname", "TextFieldTelefon", "TextFieldMobile",
                           "TextFieldEmail", "TextFieldWebSeite", "TextFieldMwStNr", "TextFieldMwStProzent1",
                           "TextFieldIBAN"}));
}

TEST_F(SettingsLayout, ReturnAndEscapePressNoButton) {
    WindowEinstellungen* w = open();
    for (QPushButton* b : w->findChildren<QPushButton*>()) {
        EXPECT_FALSE(b->isDefault()) << b->objectName().toStdString();
        // A push button with autoDefault is clicked by Return once it has the focus, so both flags
        // must be off for the presses on PushButton1 and PushButton2 below.
        EXPECT_FALSE(b->autoDefault()) << b->objectName().toStdString();
    }
    const QString before = fileText(settingsPath());
    for (const char* focus : {"TextFieldMöbelnummer", "PushButton1", "PushButton2"}) {
        w->control(focus)->setFocus(Qt::TabFocusReason);
        pressKey(Qt::Key_Return, "\r");
        pressKey(Qt::Key_Escape, QString(QChar(27)));
    }
    EXPECT_EQ(WindowEinstellungen::existing(), w);
    // A pressed OK button would have closed the window.
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(fileText(settingsPath()), before);
    EXPECT_TRUE(ui().messages.isEmpty());
}

}  // namespace
