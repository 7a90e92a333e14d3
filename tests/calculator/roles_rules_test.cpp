// The rules behind the calculator windows' events, menus, clearing, castors
// and font adjustment, as plain functions.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QToolButton>

#include "cabinet/castors.h"
#include "calculator/clearing.h"
#include "calculator/switching.h"
#include "calculator/tutorials.h"
#include "db/database.h"
#include "shell/customernames.h"
#include "shell/fontadjust.h"
#include "shell/globals.h"
#include "support/fakeui.h"

namespace {

using calc::CastorKind;
using calc::CastorOutcome;
using calc::Role;

// Tests the plain functions behind the calculator windows, without opening a calculator window.
// Castor counting, castor clicks and the choice of a modal parent run through tables of cases,
// where an added rule means an added row. The customer name tests work on SQLite files in
// temporary folders, and the font tests pass in their own settings object. The tutorials address
// lives in the shared shell globals, so that test resets them before and after itself. The helper
// here turns four literals into the width texts of columns 1 to 4, read as UTF-8.
std::array<QString, calc::kColumns> widths(const char* c1, const char* c2, const char* c3, const char* c4) {
    return {QString::fromUtf8(c1), QString::fromUtf8(c2), QString::fromUtf8(c3), QString::fromUtf8(c4)};
}

// ---------------------------------------------------------------- castors

TEST(CastorCount, FollowsTheFirstAbsentColumnFromTheSecond) {
    struct Case {
        // The count is the number of the first column from 2 to 4 whose text is exactly one blank,
        // or 5 when there is none. For "750er", "500er", " ", " " column 2 is present and column 3
        // is absent, so the result is "3".
        std::array<QString, calc::kColumns> widths;
        const char* count;
    } cases[] = {
        {widths("750er", " ", " ", " "), "2"},
        {widths("750er", "500er", " ", " "), "3"},
        {widths("750er", "750er", "500er", " "), "4"},
        {widths("750er", "750er", "500er", "750er"), "5"},
        {widths("750er", " ", "750er", " "), "2"},         // a gap at column 2 decides
        {widths("750er", " ", " ", "500er"), "2"},
        {widths("750er", "", " ", " "), "3"},              // an empty text is a present column
        {widths(" ", " ", " ", " "), "2"},                 // column 1 is not looked at
        {widths("750er", "  ", "750er", "750er"), "5"},    // only exactly one blank is absent
    };
    // The message joins the four widths with bars, so a failing row can be told apart even where
    // two rows expect the same count.
    for (const auto& c : cases)
        EXPECT_EQ(calc::castorCount(c.widths), QString::fromLatin1(c.count))
            << c.widths[0].toStdString() << "|" << c.widths[1].toStdString() << "|" << c.widths[2].toStdString()
            << "|" << c.widths[3].toStdString();
}

TEST(CastorClicked, TickingUntickingAndExclusion) {
    // By the counting rule above, twoColumns gives "3" because column 3 is the first blank one,
    // and fourColumns gives "5". These are the counts expected in the rows where a castor is
    // ticked.
    const auto twoColumns = widths("750er", "500er", " ", " ");
    const auto fourColumns = widths("750er", "500er", "750er", "750er");
    // A row gives the box that was clicked, its state after the click and the state of the other
    // box. The expected outcome lists the soft box, the hard box, a number, the soft count and the
    // hard count. An empty optional stands for a count the click does not set: ticking hard on
    // feet leaves the soft count empty, while ticking hard over a ticked soft castor sets the soft
    // count to "0".
    struct Case {
        const char* what;
        CastorKind clicked;
        bool nowChecked;
        bool otherChecked;
        std::array<QString, calc::kColumns> widths;
        CastorOutcome expected;
    } cases[] = {
        {"soft ticked on feet", CastorKind::Weich, true, false, twoColumns,
         {true, false, 2, QStringLiteral("3"), std::nullopt}},
        {"hard ticked on feet", CastorKind::Hart, true, false, fourColumns,
         {false, true, 3, std::nullopt, QStringLiteral("5")}},
        {"hard ticked while soft ticked", CastorKind::Hart, true, true, fourColumns,
         {false, true, 3, QStringLiteral("0"), QStringLiteral("5")}},
        {"soft ticked while hard ticked", CastorKind::Weich, true, true, twoColumns,
         {true, false, 2, QStringLiteral("3"), QStringLiteral("0")}},
        {"soft unticked", CastorKind::Weich, false, false, twoColumns,
         {false, false, 1, QStringLiteral("0"), std::nullopt}},
        {"hard unticked, soft left alone", CastorKind::Hart, false, true, twoColumns,
         {true, false, 1, std::nullopt, QStringLiteral("0")}},
    };
    // In these rows the number is 2 after ticking soft, 3 after ticking hard and 1 after
    // unticking, even in the last row, where the soft box stays ticked.
    for (const auto& c : cases)
        EXPECT_EQ(calc::castorClicked(c.clicked, c.nowChecked, c.otherChecked, c.widths), c.expected) << c.what;
}

// ---------------------------------------------------------------- switching

TEST(ModalParent, FirstRuleThatAppliesPerTarget) {
    // The three flags tell which of the Soll, Ist2 and Soll2 windows are open. The rules are tried
    // in order and the first match decides: for target Soll with Ist2 and Soll2 both open, Soll2
    // is taken before Ist2 is considered. With no role window open, the parent is Ist.
    struct Case {
        Role target;
        bool soll, ist2, soll2;
        Role parent;
    } cases[] = {
        // "Soll": Soll2 (with Ist2), Ist2, else Ist.
        {Role::Soll, false, true, true, Role::Soll2},
        {Role::Soll, false, true, false, Role::Ist2},
        {Role::Soll, false, false, false, Role::Ist},
        // Only "Soll2" open: opened within "Soll2" as well, so the command
        // always shows the window it was chosen for.
        {Role::Soll, false, false, true, Role::Soll2},
        // "Ist2": an open Soll2 wins over an open Soll.
        {Role::Ist2, true, false, true, Role::Soll2},
        {Role::Ist2, true, false, false, Role::Soll},
        {Role::Ist2, false, false, false, Role::Ist},
        // "Soll2": an open Soll wins over an open Ist2.
        {Role::Soll2, true, true, false, Role::Soll},
        {Role::Soll2, false, true, false, Role::Ist2},
        {Role::Soll2, false, false, false, Role::Ist},
    };
    // The message ends with the three flags as digits, so "011" means Ist2 and Soll2 open.
    for (const auto& c : cases)
        EXPECT_EQ(calc::modalParentFor(c.target, c.soll, c.ist2, c.soll2), c.parent)
            << calc::roleName(c.target).toStdString() << " " << c.soll << c.ist2 << c.soll2;
}

// ---------------------------------------------------------------- clearing tables

TEST(ClearingTables, HoldEveryArticleOnceWithTheirLabelKinds) {
    const QStringList& counts = calc::articleCountLabels();
    const QStringList& prices = calc::articlePriceLabels();
    // The sizes pin the tables down, so adding or removing an article means changing these numbers
    // too. With 42 counted articles that each have a price label, 11 of the 53 price labels have
    // no count label.
    EXPECT_EQ(counts.size(), 42);
    EXPECT_EQ(prices.size(), 53);
    EXPECT_EQ(calc::accessoryCountFields().size(), 19);
    // A set drops duplicates, so equal sizes prove that no label is listed twice.
    EXPECT_EQ(QSet<QString>(counts.begin(), counts.end()).size(), counts.size());
    EXPECT_EQ(QSet<QString>(prices.begin(), prices.end()).size(), prices.size());
    // Every counted article has its price label; the accessories have a price label only.
    for (const QString& count : counts) {
        // Cutting off the 11 characters of "LabelAnzahl" leaves the article name, which is then
        // looked up behind the prefix "LabelPreis".
        const QString article = count.mid(QStringLiteral("LabelAnzahl").size());
        EXPECT_TRUE(prices.contains(QStringLiteral("LabelPreis") + article)) << article.toStdString();
    }
    // One accessory as a sample of the difference: it has a price label but no count label.
    EXPECT_TRUE(prices.contains(QStringLiteral("LabelPreisLenkrolleHartArr")));
    EXPECT_FALSE(counts.contains(QStringLiteral("LabelAnzahlLenkrolleHartArr")));
    // Each deduction field of the panel reset is one of the accessory fields.
    EXPECT_EQ(calc::deductionFields().size(), 8);
    // A deduction field missing from the accessory fields would mean the two tables had drifted
    // apart.
    for (const QString& field : calc::deductionFields())
        EXPECT_TRUE(calc::accessoryCountFields().contains(field)) << field.toStdString();
}

// ---------------------------------------------------------------- customer names

TEST(CustomerNames, LineBreaksBecomeCarriageReturnsOneByOne) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Kundenkartei.sqlite"));
    ASSERT_TRUE(QFile::copy(testing_support::templateDir() + QStringLiteral("/KundenkarteiInstall.sqlite"), path));
    // QFile::copy takes over the permissions of the source, so a read-only template would give a
    // copy the inserts below could not write to.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    auto database = db::Database::openExisting(path);
    // The left text is stored, the right one is expected after the repair. Characters are replaced
    // one for one, so "\r\n" turns into two carriage returns and the length stays the same. The
    // vertical tab and the Unicode line separator count as line breaks too, while umlauts pass
    // through unchanged.
    const QList<std::pair<QString, QString>> names = {
        {QStringLiteral("Muster AG\nz.H. Frau Beispiel"), QStringLiteral("Muster AG\rz.H. Frau Beispiel")},
        {QStringLiteral("Zwei\r\nZeilen"), QStringLiteral("Zwei\r\rZeilen")},
        {QStringLiteral("Tab\vZeile"), QStringLiteral("Tab\rZeile")},
        {QStringLiteral("Trenner") + QChar(0x2028) + QStringLiteral("Zeile"), QStringLiteral("Trenner\rZeile")},
        {QStringLiteral("Bäckerei Müller"), QStringLiteral("Bäckerei Müller")},
    };
    for (const auto& name : names)
        database.prepare(QStringLiteral("INSERT INTO Kundenkartei (Kundenname) VALUES (?);")).bindText(1, name.first).run();

    shell::repairCustomerNameLineBreaks(database);

    // Rows are matched with the names by position, which needs IDs rising in the order of
    // insertion and a template that brings no customers of its own.
    auto rows = database.prepare(QStringLiteral("SELECT Kundenname FROM Kundenkartei ORDER BY ID;"));
    for (const auto& name : names) {
        ASSERT_TRUE(rows.step());
        EXPECT_EQ(rows.text(0), name.second);
    }
}

// A newly created database has no Kundenkartei table, and the repair has to cope with that instead
// of passing the database error on to its caller.
TEST(CustomerNames, AMissingTableChangesNothingAndThrowsNothing) {
    QTemporaryDir dir;
    auto database = db::Database::createNew(dir.filePath(QStringLiteral("leer.sqlite")));
    EXPECT_NO_THROW(shell::repairCustomerNameLineBreaks(database));
}

// ---------------------------------------------------------------- tutorials

TEST(Tutorials, AddressComesFromItsIniFileOrStaysAtTheDefault) {
    shell::resetGlobals();
    // The built-in address is remembered first, because loading overwrites the same global.
    const QString builtIn = shell::globals().TutorialsAdresse;
    ASSERT_TRUE(calc::tutorialsUrl(builtIn).isValid());

    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("Tutorials.ini"));
    calc::loadTutorialsAddress(ini);  // no file
    EXPECT_EQ(shell::globals().TutorialsAdresse, builtIn);

    QFile f(ini);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[General]\nTutorialsAdresse=https://example.org/zenrech/anleitungen\n");
    // Closing writes the buffered text to disk; without it the load below could still find an
    // empty file.
    f.close();
    calc::loadTutorialsAddress(ini);
    EXPECT_EQ(shell::globals().TutorialsAdresse, QStringLiteral("https://example.org/zenrech/anleitungen"));
    // Puts the built-in address back, so that later tests do not see the one from the ini file.
    shell::resetGlobals();
}

TEST(Tutorials, OnlyCompleteWebAddressesAreOpened) {
    // An address counts as opened when the returned URL is valid. The refused rows cover schemes
    // other than http and https, an address without a scheme, an empty text, and one with blanks
    // around and inside it.
    struct Case {
        const char* address;
        bool opens;
    } cases[] = {
        {"https://example.org/tutorials", true},
        {"http://example.org", true},
        {"  https://example.org/a b  ", false},
        {"file:///etc/passwd", false},
        {"mailto:info@example.org", false},
        {"javascript:alert(1)", false},
        {"example.org/tutorials", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(calc::tutorialsUrl(QString::fromLatin1(c.address)).isValid(), c.opens) << c.address;
}

// ---------------------------------------------------------------- font adjustment

TEST(FontPlan, FollowsTheSettingsOfEachKind) {
    // A local settings object keeps the test independent of the shared globals.
    shell::Globals s;
    s.SchriftartLabel = QStringLiteral("Etikettenschrift");
    s.SchriftgrösseLabel = 9;
    s.FettLabel = false;
    s.SchriftfarbeLabel = QColor(10, 20, 30);
    s.SchriftartComboBox = QStringLiteral("Listenschrift");

    const auto label = shell::fontPlanFor(shell::FontKind::Label, s);
    // Asserted before the dereference below, since a kind without a plan returns an empty
    // optional.
    ASSERT_TRUE(label);
    // The plan holds family, size, boldness, text colour and whether a selection is cleared. An
    // empty boldness or colour means the plan does not set it, as for the check box below.
    EXPECT_EQ(*label, (shell::FontPlan{QStringLiteral("Etikettenschrift"), 9, false, QColor(10, 20, 30), false}));
    // Check boxes take the label font name and size, nothing else.
    EXPECT_EQ(*shell::fontPlanFor(shell::FontKind::CheckBox, s),
              (shell::FontPlan{QStringLiteral("Etikettenschrift"), 9, std::nullopt, std::nullopt, false}));
    // List boxes keep a fixed font whatever the settings say.
    EXPECT_EQ(shell::fontPlanFor(shell::FontKind::ListBox, s)->family, QStringLiteral("Frutiger LT 45 Light"));
    // The size is fixed as well: 12 here, although the label size in these settings is 9.
    EXPECT_EQ(shell::fontPlanFor(shell::FontKind::ListBox, s)->pointSize, 12);
    EXPECT_TRUE(shell::fontPlanFor(shell::FontKind::ComboBox, s)->clearSelection);
    EXPECT_FALSE(shell::fontPlanFor(shell::FontKind::PushButton, s)->textColour);
    // A control of kind Other gets no plan at all.
    EXPECT_FALSE(shell::fontPlanFor(shell::FontKind::Other, s));
}

TEST(FontAdjust, AppliesPlansByWidgetKindAndFixesThePriceColours) {
    shell::Globals s;
    s.SchriftfarbeLabel = QColor(200, 0, 0);
    s.SchriftfarbeTextField = QColor(0, 0, 200);
    s.SchriftgrösseTextField = 14;
    s.FettLabel = false;
    s.FettTextField = true;

    QWidget window;
    auto* label = new QLabel(QStringLiteral("Text"), &window);
    // The label starts bold while FettLabel is false, so the adjustment has to switch boldness
    // off, not merely leave it out.
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    auto* total = new QLabel(QStringLiteral("0.00"), &window);
    total->setObjectName(QStringLiteral("LabelPreisTotal"));
    auto* percent = new QLineEdit(&window);
    percent->setObjectName(QStringLiteral("TextFieldProzentEingabe"));
    auto* field = new QLineEdit(&window);
    auto* check = new QCheckBox(QStringLiteral("Lenkrolle weich"), &window);
    check->setFont(bold);
    auto* combo = new QComboBox(&window);
    combo->setEditable(true);
    combo->setEditText(QStringLiteral("Klapptüre"));
    // Selects the text on purpose, so that the clearing of the selection can be seen below.
    combo->lineEdit()->selectAll();
    auto* list = new QListWidget(&window);
    auto* imageButton = new QToolButton(&window);
    // Kept for comparison, because the image button must come out with its font unchanged.
    const QFont imageFont = imageButton->font();

    const QList<QWidget*> controls = {label, total, percent, field, check, combo, list, imageButton};
    // Maps an object name to a colour that wins over the settings. An empty result leaves the
    // colour of the settings in force, as for the plain field.
    const shell::FixedColours fixed = [](const QString& name) -> std::optional<QColor> {
        if (name == QLatin1String("LabelPreisTotal")) return QColor(60, 60, 255);
        if (name == QLatin1String("TextFieldProzentEingabe")) return QColor(0, 128, 0);
        return std::nullopt;
    };
    for (int pass = 0; pass < 2; ++pass) {  // twice gives the same as once
        shell::adjustFonts(controls, s, fixed);
        EXPECT_FALSE(label->font().bold());
        EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(200, 0, 0));
        EXPECT_EQ(total->palette().color(QPalette::WindowText), QColor(60, 60, 255));
        // Line edits draw their text with the Text role of the palette and labels with WindowText,
        // hence the different roles checked here.
        EXPECT_EQ(percent->palette().color(QPalette::Text), QColor(0, 128, 0));
        EXPECT_EQ(field->palette().color(QPalette::Text), QColor(0, 0, 200));
        // The size in the settings arrives as a pixel size, so pointSize() would be the wrong
        // thing to compare.
        EXPECT_EQ(field->font().pixelSize(), 14);
        EXPECT_TRUE(field->font().bold());
        EXPECT_TRUE(check->font().bold());  // boldness of the layout kept
        // No label size is set in this test, so the 12 comes from the defaults of shell::Globals.
        EXPECT_EQ(check->font().pixelSize(), 12);
        EXPECT_FALSE(combo->lineEdit()->hasSelectedText());
        EXPECT_TRUE(combo->font().bold());
        EXPECT_EQ(list->font().family(), QStringLiteral("Frutiger LT 45 Light"));
        EXPECT_EQ(imageButton->font(), imageFont);
    }
    // Clearing the selection must not touch the text itself.
    EXPECT_EQ(combo->currentText(), QStringLiteral("Klapptüre"));
}

}  // namespace
