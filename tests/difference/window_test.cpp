// The difference list window with the real calculator windows: what it
// shows when it opens, its first activation, typing and the focus cycle.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QTemporaryDir>

#include "difference/layout.h"
#include "difference/printout.h"
#include "difference/rowtable.h"
#include "listdriver.h"
#include "shell/globals.h"
#include "shell/windowrouting.h"

namespace {

using namespace list_driver;

// Runs the difference list on top of real calculator windows and checks its texts, geometry, focus
// order and lifetime. The list takes its figures from the role windows when it opens, so a test
// builds its cabinets first, then calls openList(), then reads fields by object name. The
// fixture's "Ist" window and the flags in shell::globals() are shared between the windows, and the
// order in which they change matters. Closed windows go away through deferred deletion, which
// several tests push through before they ask existing().
class DifferenceList : public ListTest {};

TEST_F(DifferenceList, OverUncalculatedWindowsEveryFieldShowsZeroAndTheBlankRoleWindowsCloseAgain) {
    // An open customer file (with its database) closes when the list opens.
    QTemporaryDir customerFolder;
    // The test opens its own copy in a temporary folder, so the template stays untouched.
    const QString customerFile = customerFolder.filePath(QStringLiteral("Kundenkartei.sqlite"));
    ASSERT_TRUE(QFile::copy(testing_support::templateDir() + QStringLiteral("/KundenkarteiInstall.sqlite"), customerFile));
    // QFile::copy takes over the permissions of its source, so a copy of a read-only template
    // could not be opened for writing.
    QFile::setPermissions(customerFile, QFile::ReadOwner | QFile::WriteOwner);
    shell::globals().KundenDatenbankPfad = customerFile;
    // A QPointer turns null if closing deletes the window. The check after the list has opened
    // therefore accepts either a deleted or a hidden window.
    QPointer<QWidget> customers = shell::windows::Kundenkartei();
    customers->show();
    Differenzliste* list = openList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->windowTitle(), "Material-/ Differenzliste");
    EXPECT_EQ(list->content()->size(), QSize(1523, 697));
    EXPECT_EQ(list->centralWidget(), list->content()) << "no scroll area where the screen is large enough";
    // Equal minimum and maximum sizes mean that the user cannot resize the window.
    EXPECT_EQ(list->minimumSize(), list->maximumSize());
    EXPECT_EQ(list->pos(), ist->pos() + QPoint(40, 70));
    EXPECT_TRUE(customers.isNull() || !customers->isVisible());

    // The set drops duplicates, so 454 controls and 454 names together prove that every name is
    // unique. Lookups by name rely on that.
    QSet<QString> names;
    for (QWidget* c : list->controls()) names.insert(c->objectName());
    EXPECT_EQ(list->controls().size(), 454);
    EXPECT_EQ(names.size(), 454);
    for (const diff::Row& row : diff::rowTable()) {
        for (diff::Column column : diff::kColumns) {
            const QString name = diff::fieldName(row, column);
            EXPECT_EQ(list->text(name), "0") << qPrintable(name);
        }
    }
    // Created and shown for the counts, closed at the first activation.
    for (Role role : {Role::Soll, Role::Ist2, Role::Soll2}) EXPECT_EQ(CalculatorWindow::existing(role), nullptr);
    // Deferred deletions are delivered here by hand, because the test does not return to an event
    // loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(list->isLoadet);
    // The number of cabinets starts at 1, not 0, even though nothing has been calculated.
    EXPECT_EQ(list->text(QStringLiteral("TextFieldAnzahlMöbel")), "1");
    EXPECT_EQ(list->text(QStringLiteral("TextFieldMoebelnummer")), "");
    // A null pointer means the stack of override cursors is empty, so no busy cursor is left
    // behind by the opening.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(testing_support::fakeUi().messages.isEmpty()) << testing_support::fakeUi().messages.join("|").toStdString();
}

// Creates the list through instance() instead of openList(), which leaves a gap between creation
// and first activation. In that gap the role windows must exist and be visible; after activate()
// they must be gone.
TEST_F(DifferenceList, OpeningShowsTheRoleWindowsBeforeTheFirstActivationClosesThem) {
    shell::globals().DifferenzlisteOffen = true;
    Differenzliste* list = Differenzliste::instance();
    for (Role role : {Role::Soll, Role::Ist2, Role::Soll2}) {
        ASSERT_NE(CalculatorWindow::existing(role), nullptr);
        EXPECT_TRUE(CalculatorWindow::existing(role)->isVisible());
    }
    // Creation alone does not set isLoadet; after openList(), which includes the first activation,
    // the test above finds it true.
    EXPECT_FALSE(list->isLoadet);
    list->show();
    activate(list);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (Role role : {Role::Soll, Role::Ist2, Role::Soll2}) EXPECT_EQ(CalculatorWindow::existing(role), nullptr);
}

// Expected texts of one row, with stem as the key for diff::findRow. The fields hold strings, so
// the figures are compared as text.
struct RowFigures {
    const char* stem;
    const char* ist;
    const char* soll;
    const char* rest;
    const char* fehlt;
};

TEST_F(DifferenceList, WorkedCabinetsGiveTheirCountsRestsAndShortfalls) {
    build(Role::Ist, kIstCabinet);
    build(Role::Soll, kSollCabinet);
    Differenzliste* list = openList();
    ASSERT_NE(list, nullptr);

    // Rest is what Ist has beyond Soll, and Fehlt what it lacks, neither going below zero. For
    // 750er, 6 against 24 gives Rest 0 and Fehlt 18; for 250er, 6 against 0 gives Rest 6 and Fehlt
    // 0.
    const RowFigures rows[] = {
        {"750er", "6", "24", "0", "18"},
        {"250er", "6", "0", "6", "0"},
        {"Fronten750_250", "1", "0", "1", "0"},
        {"Griff", "2", "6", "0", "4"},
        {"Schlossgriff", "1", "4", "0", "3"},
        {"Scheren", "2", "8", "0", "6"},
        {"DaempferZuSchereKlapptüren", "2", "8", "0", "6"},
        {"StirnRück750_250", "2", "0", "2", "0"},
        {"EinschubtürenHeber750_350", "0", "8", "0", "8"},
    };
    for (const RowFigures& r : rows) {
        // The result is dereferenced at once, so each stem must be in the row table. Some stems
        // contain umlauts, hence fromUtf8.
        const diff::Row& row = *diff::findRow(QString::fromUtf8(r.stem));
        EXPECT_EQ(list->text(diff::fieldName(row, diff::Column::Ist)), r.ist) << r.stem;
        EXPECT_EQ(list->text(diff::fieldName(row, diff::Column::Soll)), r.soll) << r.stem;
        EXPECT_EQ(list->text(diff::fieldName(row, diff::Column::Rest)), r.rest) << r.stem;
        EXPECT_EQ(list->text(diff::fieldName(row, diff::Column::Fehlt)), r.fehlt) << r.stem;
        EXPECT_EQ(list->text(diff::fieldName(row, diff::Column::Ist2)), "0") << r.stem;
        EXPECT_EQ(list->text(diff::fieldName(row, diff::Column::Soll2)), "0") << r.stem;
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_NE(CalculatorWindow::existing(Role::Soll), nullptr) << "a role window with a cabinet stays open";
    EXPECT_EQ(CalculatorWindow::existing(Role::Ist2), nullptr);
    EXPECT_EQ(CalculatorWindow::existing(Role::Soll2), nullptr);
}

TEST_F(DifferenceList, TypingChangesNoOtherFieldAndARecalculationShowsOnlyInANewList) {
    build(Role::Ist, kIstCabinet);
    Differenzliste* list = openList();
    ASSERT_NE(list, nullptr);
    const QString soll = QStringLiteral("TextFieldAnzahl750erSoll");
    // A line edit selects its whole text when focus comes by Tab, but not by mouse. With a
    // selection the typed 9 would replace the 0 instead of following it.
    list->textField(soll)->setFocus(Qt::MouseFocusReason);
    list->textField(soll)->end(false);  // clicked after the text
    window_driver::typeText(QStringLiteral("9"));
    EXPECT_EQ(list->text(soll), "09");
    // Ist 6 against the typed 9 would give Rest 0 and Fehlt 3; the old 6 and 0 show that typing
    // starts no calculation.
    EXPECT_EQ(list->text(QStringLiteral("TextFieldAnzahl750erRest")), "6");
    EXPECT_EQ(list->text(QStringLiteral("TextFieldAnzahl750erFehlt")), "0");

    // A new cabinet in the "Ist" window reaches the open list only when it
    // is opened again.
    ist->setText(QStringLiteral("TextFieldAnzahlMöbel"), QStringLiteral("2"));
    ist->Push();
    // Two cabinets of 6 give 12. Without this assertion, the 6 still shown by the open list would
    // prove nothing.
    ASSERT_EQ(ist->text(QStringLiteral("LabelAnzahl750er")), "12");
    activate(list);
    EXPECT_EQ(list->text(QStringLiteral("TextFieldAnzahl750erIst")), "6");
    list->close();
    // The closed list has to be gone before openList(), so that a new one reads the new counts.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    list = openList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->text(QStringLiteral("TextFieldAnzahl750erIst")), "12");
}

TEST_F(DifferenceList, ActivationAndClosingKeepTheOpenFlag) {
    Differenzliste* list = openList();
    ASSERT_NE(list, nullptr);
    activate(ist);
    EXPECT_FALSE(shell::globals().DifferenzlisteOffen) << "switching away ends the open state";
    EXPECT_TRUE(list->isVisible());
    // Activated again, it neither moves nor closes windows.
    list->move(list->pos() + QPoint(5, 5));
    // The position is read back after the move, so the comparison does not depend on the window
    // landing exactly where it was asked to.
    const QPoint moved = list->pos();
    activate(list);
    EXPECT_EQ(list->pos(), moved);

    // Set by hand, since switching away has already cleared it. The false at the end then comes
    // from closing.
    shell::globals().DifferenzlisteOffen = true;
    QAction* close = shell::findMenuAction(list, QStringLiteral("DateiSchliessen"));
    ASSERT_NE(close, nullptr);
    close->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Differenzliste::existing(), nullptr);
    EXPECT_FALSE(shell::globals().DifferenzlisteOffen);
}

TEST_F(DifferenceList, TabRunsDownTheRestColumnThroughTheTotalsAndBackToTheFirstRest) {
    Differenzliste* list = openList();
    ASSERT_NE(list, nullptr);
    list->textField(QStringLiteral("TextFieldAnzahlSchlossgriffRest"))->setFocus(Qt::TabFocusReason);
    pressTab();
    EXPECT_EQ(focusName(), "TextFieldAnzahlBefSetSchlossgriffRest");
    pressTab();
    EXPECT_EQ(focusName(), "TextFieldAnzahlScherenRest");
    list->textField(QStringLiteral("TextFieldAnzahlSchlitzrohr350Rest"))->setFocus(Qt::TabFocusReason);
    pressTab();
    EXPECT_EQ(focusName(), "TextFieldAnzahlFronten750_350Rest");

    // From the last Rest field on through the totals into the Fehlt column.
    list->textField(QStringLiteral("TextFieldAnzahlEinschubtürZubehörsetRest"))->setFocus(Qt::TabFocusReason);
    // PushButtonLöschen leads to the Fehlt column here and to the Rest column in the second pass.
    // A fixed tab order allows one successor per widget, so the list must keep track of the column
    // it came from.
    const char* throughTotals[] = {"TextFieldProzenteingabeRest", "TextFieldProzenteingabeFehlt", "PushButtonAusrechnen",
                                   "PushButton1", "PushButtonLöschen", "TextFieldAnzahl750erFehlt"};
    for (const char* next : throughTotals) {
        pressTab();
        EXPECT_EQ(focusName(), next);
    }
    // From the last Fehlt field the same six presses end in the first Rest field.
    list->textField(QStringLiteral("TextFieldAnzahlEinschubtürZubehörsetFehlt"))->setFocus(Qt::TabFocusReason);
    const char* backToRest[] = {"TextFieldProzenteingabeRest", "TextFieldProzenteingabeFehlt", "PushButtonAusrechnen",
                                "PushButton1", "PushButtonLöschen", "TextFieldAnzahl750erRest"};
    for (const char* next : backToRest) {
        pressTab();
        EXPECT_EQ(focusName(), next);
    }
    // Back in the Rest column, the flag must be reset.
    EXPECT_FALSE(list->isFehlt);
}

TEST_F(DifferenceList, RowControlsStandOnTheGrid) {
    Differenzliste* list = openList();
    ASSERT_NE(list, nullptr);
    const auto geometry = [list](const char* name) { return list->control(QString::fromUtf8(name))->geometry(); };
    EXPECT_EQ(geometry("Label750er"), QRect(31, 142, 114, 22));
    EXPECT_EQ(geometry("TextFieldAnzahl750erIst2"), QRect(278, 142, 32, 22));
    EXPECT_EQ(geometry("TextFieldAnzahl750erRest"), QRect(386, 143, 32, 22));
    EXPECT_EQ(geometry("TextFieldAnzahlSchlitzrohr350Soll2").top(), 648);
    EXPECT_EQ(geometry("TextFieldAnzahlStirnRück500_250Soll"), QRect(728, 650, 32, 22));
    EXPECT_EQ(geometry("LabelAnzahlTeleskopauszugspaar350"), QRect(494, 407, 174, 22));
    EXPECT_EQ(geometry("TextFieldAnzahlEinschubtürZubehörsetFehlt"), QRect(1471, 362, 32, 22));
    EXPECT_EQ(geometry("TextFieldAnzahlEinschubtürenTablar750_350Soll"), QRect(1247, 209, 32, 22));
    // rgb() carries the alpha value in its top byte; the mask leaves the 24 colour bits to
    // compare.
    const auto base = [list](const char* name) {
        return list->textField(QString::fromUtf8(name))->palette().color(QPalette::Base).rgb() & 0xFFFFFF;
    };
    EXPECT_EQ(base("TextFieldAnzahlSchlitzrohr350Soll2"), 0xEAF0FFu);
    EXPECT_EQ(base("TextFieldAnzahlFronten500_250Rest"), 0xDCFED8u);
    // The mask removes the vertical part of the alignment. The odd capitals in "ISt" belong to the
    // object name.
    EXPECT_EQ(list->textField(QStringLiteral("TextFieldAnzahlGriffISt"))->alignment() & Qt::AlignHorizontal_Mask,
              Qt::AlignRight);
    // Only the Rest and Fehlt fields are tab stops; the others take a click.
    EXPECT_EQ(list->control(QStringLiteral("TextFieldAnzahl750erIst"))->focusPolicy(), Qt::ClickFocus);
    EXPECT_EQ(list->control(QStringLiteral("TextFieldAnzahl750erFehlt"))->focusPolicy(), Qt::StrongFocus);
}

TEST_F(DifferenceList, TheListLiesInsideTheScreenAndEveryControlCanBeScrolledIntoView) {
    struct Case {
        const char* what;
        QRect area;
        QPoint istAt;
        bool scrolls;
    };
    // The content is 1523 x 697, so a width of 1366 forces scrolling while 1920 x 1200 holds it
    // whole.
    const Case cases[] = {
        {"a 1366 x 768 screen", QRect(0, 0, 1366, 768), QPoint(0, 0), true},
        {"a 1366 x 768 screen below a panel, Ist moved right", QRect(0, 27, 1366, 741), QPoint(300, 40), true},
        {"a large screen, Ist near its lower right corner", QRect(0, 0, 1920, 1200), QPoint(800, 600), false},
    };
    for (const Case& c : cases) {
        // The screen area and the position of "Ist" take effect when a list opens, so the one from
        // the previous case is closed first.
        closeList();
        platform::setAvailableScreenAreaForTesting(c.area);
        ist->move(c.istAt);
        Differenzliste* list = openList();
        ASSERT_NE(list, nullptr) << c.what;
        EXPECT_TRUE(c.area.contains(list->frameGeometry())) << c.what;
        EXPECT_EQ(list->minimumSize(), list->maximumSize()) << c.what;
        EXPECT_EQ(list->content()->size(), QSize(1523, 697)) << c.what;
        QScrollArea* scroll = platform::screenFitScrollArea(*list);
        ASSERT_EQ(scroll != nullptr, c.scrolls) << c.what;
        if (!scroll) {
            EXPECT_EQ(list->centralWidget(), list->content());
            // Offset by (40, 70) from "Ist", the list would start at (840, 670) and run past 1920
            // and 1200, so it is pushed back until the corners meet.
            EXPECT_EQ(list->frameGeometry().bottomRight(), c.area.bottomRight()) << c.what;
            continue;
        }
        EXPECT_EQ(list->frameGeometry().width(), c.area.width()) << c.what;
        // Every control on the backdrop (the two working fields below it stay
        // out of sight) comes whole into the visible part.
        int reached = 0;
        for (QWidget* control : list->controls()) {
            if (!list->content()->rect().contains(control->geometry())) continue;
            const QRect at = control->geometry();
            // The margins are half the control's size plus one, so the whole control scrolls into
            // view and not just its centre. A 32 x 22 field gets 17 and 12.
            scroll->ensureVisible(at.center().x(), at.center().y(), at.width() / 2 + 1, at.height() / 2 + 1);
            const QRect shown(control->mapTo(scroll->viewport(), QPoint(0, 0)), control->size());
            EXPECT_TRUE(scroll->viewport()->rect().contains(shown))
                << c.what << ": " << control->objectName().toStdString() << " at " << ::testing::PrintToString(shown);
            ++reached;
        }
        // 454 controls less the two working fields. The count keeps the loop from passing because
        // it skipped controls.
        EXPECT_EQ(reached, 452) << c.what;
        // The printout still shows the whole window, wherever it is scrolled to.
        scroll->ensureVisible(0, 0);
        const QImage atStart = diff::windowPicture(*list->content());
        // The last pixel of the content, which scrolls to the opposite corner from the first
        // picture.
        scroll->ensureVisible(1522, 696);
        EXPECT_EQ(atStart.size(), QSize(1523, 697)) << c.what;
        EXPECT_TRUE(diff::windowPicture(*list->content()) == atStart) << c.what;
    }
}

}  // namespace
