// Saving and opening configuration files through the real calculator window:
// the file menu commands, answered by the scripted save and open dialogs.
#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <map>
#include <optional>
#include <vector>

#if defined(Q_OS_UNIX)
#include <sys/resource.h>
#endif

#include "calculator/configdialogs.h"
#include "core/textfile.h"
#include "platform/colourswatch.h"
#include "shell/colours.h"
#include "shell/menubars.h"
#include "window_driver.h"
#include "support/filecontent.h"

namespace {

using testing_support::contentOf;
using testing_support::writeRaw;

using calc::CalculatorWindow;
using calc::ConfigurationState;
using calc::Role;
using P = calc::FlagPart;
using W = CalculatorWindow;
using namespace window_driver;
using testing_support::fakeUi;

// Runs the calculator window's save and open menu commands with dialog answers queued beforehand,
// then compares files, controls and module-wide values. Cabinets are built as ConfigurationState
// values, put into a window, saved through the menu and opened in a second window, where the
// lines, labels and messages must agree. Opening ends in a calculation that writes to the same
// controls, so a watcher connected before the command copies the window at the moment the
// calculate button goes down. Refused and cancelled commands are checked by taking a picture of
// the window before and after. The windows share the globals and the counter file, which is why
// the fixture resets both before a new window is used.
constexpr int kLines = calc::kConfigurationLineCount;

const int kHeaderLines[] = {1, 2, 4, 5, 62, 63, 291};

bool isHeaderLine(int number) {
    return std::find(std::begin(kHeaderLines), std::end(kHeaderLines), number) != std::end(kHeaderLines);
}

QStringList fileLines(const QString& path) { return core::splitLines(QString::fromUtf8(contentOf(path))); }

// The last line gets its line feed too, and the text is encoded as UTF-8, so an umlaut takes two
// bytes. Tests that need exact file contents build them here and cut or extend the result.
QByteArray joined(const QStringList& lines) {
    QByteArray out;
    for (const QString& line : lines) out += line.toUtf8() + '\n';
    return out;
}

QString fixturePath() { return testing_support::testDataDir() + "/cabinet/fixtures/handwritten.mb350"; }

// The captions of all the window's labels, by name.
QMap<QString, QString> labelTexts(const CalculatorWindow* w) {
    QMap<QString, QString> texts;
    for (QWidget* c : w->controls())
        if (auto* l = qobject_cast<QLabel*>(c)) texts.insert(c->objectName(), l->text());
    return texts;
}

// The names are compared first because value() gives an empty string for a missing key, which
// would hide a lost control whose text is expected to be empty. The ASSERT leaves just this
// helper; the calling test goes on.
void expectSameValues(const QMap<QString, QString>& actual, const QMap<QString, QString>& expected) {
    ASSERT_EQ(actual.keys(), expected.keys());
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        EXPECT_EQ(actual.value(it.key()), it.value()) << it.key().toStdString();
}

// Everything about the window that opening could change: what the file
// carries, every flag and count, every caption and text, and which controls
// are enabled and visible.
struct WindowPicture {
    ConfigurationState state;
    QMap<QString, QString> texts;
    QMap<QString, QString> looks;
    // A module-wide value and no part of the window, but a successful open clears it, so it has to
    // be noted at the same moment as the controls.
    bool löschenAktiv;

    // Copies everything at construction, so a picture taken before a command stays as it was while
    // the window changes. isHidden() tells whether the control itself was hidden, whatever the
    // state of the window around it.
    explicit WindowPicture(const CalculatorWindow* w)
        : state(w->configurationState()), löschenAktiv(shell::globals().LöschenAktiv) {
        for (QWidget* c : w->controls()) {
            texts.insert(c->objectName(), w->text(c->objectName()));
            looks.insert(c->objectName(),
                         QString(c->isEnabled() ? "enabled" : "disabled") + (c->isHidden() ? " hidden" : ""));
        }
    }
};

void expectUnchanged(const WindowPicture& now, const WindowPicture& before) {
    // Both states are turned into file lines first, so that a difference is reported with its line
    // number. The comparison of the whole states further down would merely say that they differ.
    const QStringList a = calc::writeConfiguration(now.state);
    const QStringList b = calc::writeConfiguration(before.state);
    for (int i = 0; i < kLines; ++i) EXPECT_EQ(a[i], b[i]) << "line " << i + 1;
    EXPECT_TRUE(now.state == before.state);  // the flags and counts without a line too
    expectSameValues(now.texts, before.texts);
    expectSameValues(now.looks, before.looks);
    EXPECT_EQ(now.löschenAktiv, before.löschenAktiv);
}

// What the accessory windows do with one check box.
void takeTopPanel(calc::PanelFlags& f, int column, int row) {
    // Two flags change together: o of this cell and u of the cell in the next row.
    // takeTopPanel(flags, 1, 1) clears o at column 1, row 1 and u at column 1, row 2. The last row
    // has no next one, so there o changes alone.
    f.set(column, row, P::o, false);
    if (row < calc::kRows) f.set(column, row + 1, P::u, false);
}
void takeSidePanel(calc::PanelFlags& f, int column, int row) {
    // The same pairing sideways: l here and r in the column before. takeSidePanel(flags, 3, 1)
    // clears l of column 3 and r of column 2; column 1 has no column before it. The column may be
    // one past the last grid column, as the set with hand-set flags uses it.
    f.set(column, row, P::l, false);
    if (column > 1) f.set(column - 1, row, P::r, false);
}

struct Cabinet {
    // Serves as the key for cabinet() and as the trace text in the round trip, so it must be
    // unique in the list.
    const char* name;
    ConfigurationState state;
};

// Cabinets with every content kind, deductions, shelves, slotted tubes,
// castors and flags set by hand.
std::vector<Cabinet> cabinets() {
    std::vector<Cabinet> out;
    // Writes all row heights and column widths, with kBlank beyond the given lists, but touches
    // just the cells that are listed; the others keep their default. Cells are addressed by row
    // and column, whereas flags take the column first, which is easily mixed up in the sets below.
    const auto grid = [](ConfigurationState& s, const QStringList& heights, const QStringList& widths,
                         const std::vector<QStringList>& rows) {
        for (int r = 1; r <= calc::kRows; ++r) s.grid.rowHeight(r) = r <= heights.size() ? heights[r - 1] : calc::kBlank;
        for (int c = 1; c <= calc::kColumns; ++c) s.grid.columnWidth(c) = c <= widths.size() ? widths[c - 1] : calc::kBlank;
        for (int r = 1; r <= int(rows.size()); ++r)
            for (int c = 1; c <= rows[r - 1].size(); ++c) s.grid.cell(r, c) = rows[r - 1][c - 1];
    };
    {
        ConfigurationState s;
        grid(s, {"350er", "250er", "350er"}, {"750er", "500er", "750er", "500er"},
             {{"Klapptüre", "Klapptüre $", "Einschubtüre", "Einschubtüre $"},
              {"Ausziehtüre", "Ausziehtüre $", "Einlegerahmen", "Einlegerahmen $"},
              {"Hängeregister", "Hängeregister $", "leer", "leer"}});
        s.ComboBoxFarbe = "Reinweiss";
        s.TextFieldAnzahlMöbel = "2";
        s.TextFieldProzentEingabe = "10";
        out.push_back({"every content kind", s});
    }
    {
        ConfigurationState s;
        grid(s, {"350er", "250er"}, {"750er", "500er"}, {{"Klapptüre", "Einschubtüre $"}, {"Ausziehtüre", "leer"}});
        s.ComboBoxFarbe = "Enzianblau";
        takeTopPanel(s.flags, 1, 1);
        takeTopPanel(s.flags, 2, 2);
        s.flags.set(2, 2, P::m, false);
        takeSidePanel(s.flags, 1, 2);
        takeSidePanel(s.flags, 3, 1);
        takeSidePanel(s.flags, 2, 2);
        s.flags.set(2, 2, P::i, false);
        // Count and text field are set to the same value because the file carries both, and after
        // opening the deduction field shows the count. Were they different here, the field's own
        // line would change on the second save. The names pair up as ol with A and ml with I.
        s.AbzugBleche750_350 = 1;
        s.TextFieldAbzug750_350Ist = "1";
        s.AbzugBleche500_250 = 1;
        s.TextFieldAbzug500_250 = "1";
        s.AbzugBleche350_350ol = 1;
        s.TextFieldAbzug350_350A = "1";
        s.AbzugBleche350_250ol = 1;
        s.TextFieldAbzug350_250A = "1";
        s.AbzugBleche350_250ml = 1;
        s.TextFieldAbzug350_250I = "1";
        out.push_back({"deductions", s});
    }
    {
        ConfigurationState s;
        grid(s, {"350er", "350er"}, {"750er", "500er"}, {{"leer", "leer"}, {"leer", "leer"}});
        // Flags take column, then row. zt is set twice in column 1 (750er) and once in column 2
        // (500er), at once in either column, which gives the counts 2, 1, 1 and 1 below. Changing
        // a flag means changing its count and its text field as well.
        s.flags.set(1, 1, P::zt, true);
        s.flags.set(1, 2, P::zt, true);
        s.flags.set(2, 1, P::zt, true);
        s.flags.set(1, 2, P::at, true);
        s.flags.set(2, 2, P::at, true);
        s.AnzahlZwischentablar750_350 = 2;
        s.TextFieldAnzahlZwischentablar750_350 = "2";
        s.AnzahlZwischentablar500_350 = 1;
        s.TextFieldAnzahlZwischentablar500_350 = "1";
        s.AnzahlAusziehtablar750_350 = 1;
        s.TextFieldAnzahlAusziehtablar750_350 = "1";
        s.AnzahlAusziehtablar500_350 = 1;
        s.TextFieldAnzahlAusziehtablar500_350 = "1";
        out.push_back({"shelves", s});
    }
    {
        ConfigurationState s;
        grid(s, {"350er"}, {"750er", "500er"}, {{"Hängeregister $", "Einlegerahmen"}});
        // The counts below follow from these flags: so and su in column 1 make 2 for the width
        // 750, su in column 2 makes 1 for 500, and the two sl and one sr make 3 for the height
        // 350. Column 3 is one past the two columns in use.
        s.flags.set(1, 1, P::so, true);
        s.flags.set(1, 1, P::su, true);
        s.flags.set(2, 1, P::su, true);
        s.flags.set(1, 1, P::sl, true);
        s.flags.set(3, 1, P::sl, true);
        s.flags.set(1, 1, P::sr, true);
        s.Schlitzrohre750 = 2;
        s.TextFieldAnzahlSchlitzrohr750 = "2";
        s.Schlitzrohre500 = 1;
        s.TextFieldAnzahlSchlitzrohr500 = "1";
        s.Schlitzrohre350 = 3;
        s.TextFieldAnzahlSchlitzrohr350 = "3";
        out.push_back({"slotted tubes", s});
    }
    {
        ConfigurationState s;
        grid(s, {"350er", "350er"}, {"750er"}, {{"Klapptüre $"}, {"Einschubtüre"}});
        s.Füsse = 2;
        s.CheckBoxLenkrolleWeich = true;
        s.TextFieldAnzahlLenkrolleWeich = "2";
        s.TextFieldAnzahlLenkrolleWeichArr = "2";
        out.push_back({"soft castors", s});
        // The second castor set is made by changing the first one, which push_back has already
        // copied. The soft check box and its two fields therefore have to be reset by hand, or the
        // cabinet would carry both kinds.
        s.Füsse = 3;
        s.CheckBoxLenkrolleWeich = false;
        s.CheckBoxLenkrolleHart = true;
        s.TextFieldAnzahlLenkrolleWeich = "0";
        s.TextFieldAnzahlLenkrolleWeichArr = "0";
        s.TextFieldAnzahlLenkrolleHart = "2";
        s.TextFieldAnzahlLenkrolleHartArr = "2";
        out.push_back({"hard castors", s});
    }
    {
        // An irregular pattern of flags, as the accessory windows leave them
        // after many ticks.
        ConfigurationState s;
        grid(s, {"350er", "350er"}, {"750er", "500er", "500er"},
             {{"leer", "Klapptüre", "leer"}, {"Einschubtüre", "Hängeregister", "Ausziehtüre $"}});
        int n = 0;
        for (const auto& id : calc::allFlags()) {
            // These four are skipped because neighbouring cells hold them in pairs. Flipping one
            // alone would give a state whose two halves disagree, which the file cannot bring
            // back, since some of them have no line of their own. They are cleared in pairs
            // further down.
            if (id.part == P::u || id.part == P::r || id.part == P::o || id.part == P::l) continue;
            // The increment stands in the left operand so that it runs for each flag that was not
            // skipped, whichever half of the condition decides. Numbers 3, 6, 7, 9, 12 and 14 are
            // flipped, and 21 just once although both divisors fit.
            if (++n % 3 == 0 || n % 7 == 0) s.flags.set(id, !s.flags.get(id));
        }
        for (int column = 1; column <= 4; ++column)
            for (int row = 1; row <= 6; ++row) {
                // An odd sum gives a chequered pattern: column 1 loses the panels of rows 2, 4 and
                // 6, column 2 those of rows 1, 3 and 5. The side panels go where the product
                // divides by 3, so column 3 takes part in all six rows.
                if ((column + row) % 2) takeTopPanel(s.flags, column, row);
                if ((column * row) % 3 == 0) takeSidePanel(s.flags, column + 1, row);
            }
        // These two have no partner in a neighbouring cell. The loop cannot reach them:
        // takeTopPanel clears u from row 2 upwards, and the side panels start at column 2.
        s.flags.set(1, 1, P::u, false);
        s.flags.set(1, 1, P::l, false);
        s.AbzugBleche750_350 = 1;
        s.TextFieldAbzug750_350Ist = "1";
        out.push_back({"flags set by hand", s});
    }
    {
        // Texts typed that are no list entries, a negative and an empty count:
        // the calculation refuses the cabinet, the same way after opening.
        ConfigurationState s;
        grid(s, {"350er", "300er"}, {"750er", "500er"}, {{"Glastüre", "Klapptüre"}, {"Einschubtüre", "leer"}});
        s.ComboBoxFarbe = "Sonderfarbe Oliv";
        s.AbzugBleche750_250 = -2;
        s.TextFieldAbzug750_250 = "-2";
        s.TextFieldAnzahlAusziehtablar750_350 = "";
        s.TextFieldProzentEingabe = "  7.5 ";
        out.push_back({"typed texts", s});
    }
    return out;
}

ConfigurationState cabinet(const char* name) {
    // The list is built anew on each call, so the caller gets a copy to change freely. The name is
    // compared as std::string because comparing two char pointers would compare addresses.
    for (const Cabinet& c : cabinets())
        if (std::string(c.name) == name) return c.state;
    // FAIL() cannot be used here, as it returns without a value. ADD_FAILURE marks the test as
    // failed and lets it go on with a default state.
    ADD_FAILURE() << "no cabinet " << name;
    return {};
}

// The count properties and the lines they are saved on.
const std::pair<std::int64_t W::*, int> kPropertyLines[] = {
    {&W::AbzugBleche750_350, 280},          {&W::AbzugBleche750_250, 281},   {&W::AbzugBleche500_350, 282},
    {&W::AbzugBleche500_250, 283},          {&W::AbzugBleche350_350ol, 284}, {&W::AbzugBleche350_250ol, 285},
    {&W::AbzugBleche350_350ml, 286},        {&W::AbzugBleche350_250ml, 287}, {&W::AnzahlZwischentablar750_350, 288},
    {&W::AnzahlZwischentablar500_350, 289}, {&W::Füsse, 292},                {&W::Schlitzrohre350, 293},
    {&W::Schlitzrohre500, 294},             {&W::Schlitzrohre750, 295},
};

// A user interface that also notes which window the file dialogs belong to
// and which name the save dialog proposes.
class DialogRecorder : public testing_support::FakeUi {
public:
    QWidget* openParent = nullptr;
    QWidget* saveParent = nullptr;
    QString suggestedPath;

    // Notes the parent, then lets the base class answer from the queue. That queue belongs to this
    // recorder, so answers must be pushed to the recorder and not to fakeUi().
    QString openFile(QWidget* parent, const QString& caption, const QString& folder, const QString& filter) override {
        openParent = parent;
        return FakeUi::openFile(parent, caption, folder, filter);
    }
    QString saveFile(QWidget* parent, const QString& caption, const QString& suggested, const QString& filter) override {
        saveParent = parent;
        suggestedPath = suggested;
        return FakeUi::saveFile(parent, caption, suggested, filter);
    }
};

// Whether a message says that a file could not be opened as configuration.
bool refusalShown() {
    // Two texts are looked for because a file with wrong contents and a file that cannot be read
    // are reported differently. Messages of the calculation contain neither and do not count as a
    // refusal.
    for (const QString& m : fakeUi().messages)
        if (m.contains("Konfigurationsdatei") || m.contains("kann nicht gelesen")) return true;
    return false;
}

class WindowConfiguration : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        files = documents + "Dateien/";
        ASSERT_TRUE(QDir().mkpath(files));
        // A price list, so that the closing calculation has prices to show.
        shell::globals().PreislistePfad = documents + "Lagerliste.sqlite";
        // A copy in the test's own folder keeps the template untouched. QFile::copy does not
        // overwrite, so it returns false if the target is already there.
        ASSERT_TRUE(QFile::copy(testing_support::templateDir() + "/LagerlisteInstall.sqlite", shell::globals().PreislistePfad));
        // Must come last: startAgain() puts these values back, and a copy taken earlier would lose
        // the path of the price list.
        settings_ = shell::globals();
    }

    // No window open, the module-wide values as the test began.
    void startAgain() {
        // The windows are closed before the globals are put back, so whatever closing them changes
        // there is overwritten. Windows shown afterwards start with furniture number 42 from the
        // counter file.
        closeAllWindows();
        shell::globals() = settings_;
        writeCounter("42\n");
    }

    static void runMenu(CalculatorWindow* w, const char* entry) {
        // The entry is looked up in the menu of this window, so with several windows open the
        // command belongs to w. A missing entry ends just this helper, with a failure; the test
        // continues without the command having run.
        QAction* action = shell::findMenuAction(w, QString::fromUtf8(entry));
        ASSERT_NE(action, nullptr) << entry;
        action->trigger();
    }
    static void save(CalculatorWindow* w, const QString& path) {
        // The answer has to be queued before the command runs, because the dialog asks for it
        // during trigger(). A null QString stands for cancelling. Where another user interface is
        // installed, as in the dialog test, this queue is not consulted and runMenu is called
        // directly.
        fakeUi().saveFileAnswers.push_back(path);
        runMenu(w, "DateiSpeichernUnter");
    }
    static void open(CalculatorWindow* w, const QString& path) {
        fakeUi().openFileAnswers.push_back(path);
        runMenu(w, "DateiÖffnen");
    }

    // A fresh "Ist" window with a customer header of its own.
    CalculatorWindow* freshWindow(const QString& customer) {
        // Closes the windows that are open, so pointers to earlier ones must not be used after
        // this call. Anything needed from them has to be copied before.
        startAgain();
        CalculatorWindow* w = shown(Role::Ist);
        // The name holds two lines separated by a carriage return, which the file stores as "@" so
        // that the name stays on one line: "Alt\rEinkauf" is saved as "Alt@Einkauf".
        w->setText("TextFieldKundenname", customer + "\rEinkauf");
        w->setText("TextFieldAdresse", customer + "strasse 1");
        w->setText("TextFieldPostleitzahl", "8001");
        w->setText("TextFieldOrt", "Zürich");
        w->setText("TextFieldEmail", "info@" + customer.toLower() + ".ch");
        return w;
    }

    // The window's state at the moment its calculate button goes down.
    struct AtCalculation : QObject {
        // Tells a successful or cancelled open, which calculates once, from a refused one, which
        // must not calculate at all.
        int presses = 0;
        // Empty until the button goes down. Tests assert presses or has_value() before they
        // dereference it.
        std::optional<ConfigurationState> state;
        QMap<QString, QString> texts;  // of every control
        std::map<int, std::int64_t> properties;  // by the line they are saved on
        QWidget* focus = nullptr;
        QStringList enabledInputs;
        bool showButtonHidden = false;
        bool showButtonEnabled = true;
    };
    static std::unique_ptr<AtCalculation> watchCalculation(CalculatorWindow* w) {
        // The watcher is also the context object of the connection, which ends when the watcher is
        // destroyed. The caller must keep the returned pointer for as long as it wants to observe;
        // dropping it at once would disconnect again.
        auto seen = std::make_unique<AtCalculation>();
        // The lambda keeps this plain pointer. It stays valid when the unique_ptr is returned,
        // since that moves the ownership and not the object.
        AtCalculation* s = seen.get();
        QObject::connect(w->pushButton("AusrechnenButton"), &QPushButton::pressed, s, [w, s] {
            ++s->presses;
            s->state = w->configurationState();
            for (QWidget* c : w->controls()) s->texts.insert(c->objectName(), w->text(c->objectName()));
            for (const auto& [property, number] : kPropertyLines) s->properties[number] = w->*property;
            s->focus = QApplication::focusWidget();
            // Collected in the order of inputControlNames(), so that a test can compare the result
            // with that list directly to show that no input was left disabled.
            for (const QString& name : calc::inputControlNames())
                if (w->control(name)->isEnabled()) s->enabledInputs << name;
            s->showButtonHidden = w->control("BevelButtonShow")->isHidden();
            s->showButtonEnabled = w->control("BevelButtonShow")->isEnabled();
        });
        return seen;
    }

    QString files;

private:
    // Taken at the end of SetUp and put back by startAgain(), so one test can run several cases
    // without the flags of one reaching the next.
    shell::Globals settings_;
};

// ---- Saving -----------------------------------------------------------------

TEST_F(WindowConfiguration, EveryLineComesFromItsControlOrProperty) {
    CalculatorWindow* w = shown(Role::Ist);
    // Every text, combo box and label the file carries gets the text "L" and
    // its line number; every count property its line number.
    for (const auto& line : calc::configurationLines()) {
        // Decimal lines get their values from the count properties and Boolean ones from check
        // boxes and flags, so they cannot carry an "L" text; they are filled separately below.
        if (line.form == calc::LineForm::Decimal || line.form == calc::LineForm::Boolean) continue;
        if (std::holds_alternative<calc::FlagId>(line.source)) continue;
        ASSERT_NE(w->control(line.name), nullptr) << line.name.toStdString();
        w->setText(line.name, QString("L%1").arg(line.number));
    }
    for (const auto& [property, number] : kPropertyLines) w->*property = number;
    w->checkBox("CheckBoxLenkrolleWeich")->setChecked(true);
    for (const auto& id : calc::allFlags()) w->flags().set(id, false);
    w->flags().set(4, 6, P::r, true);

    const QString path = files + "Linien.mb350";
    save(w, path);
    EXPECT_FALSE(shell::globals().DokumentenOrdnerBestätigt);
    EXPECT_TRUE(fakeUi().messages.isEmpty());
    const QStringList lines = fileLines(path);
    ASSERT_EQ(lines.size(), kLines);
    for (int n = 1; n <= 63; ++n) EXPECT_EQ(lines[n - 1], QString("L%1").arg(n)) << "line " << n;
    for (int n = 64; n <= 279; ++n) EXPECT_EQ(lines[n - 1], n == 179 ? "True" : "False") << "line " << n;
    for (int n : {290, 291}) EXPECT_EQ(lines[n - 1], QString("L%1").arg(n)) << "line " << n;
    for (const auto& [property, number] : kPropertyLines) EXPECT_EQ(lines[number - 1], QString::number(number)) << number;
    EXPECT_EQ(lines[296 - 1], "True");
    EXPECT_EQ(lines[297 - 1], "False");

    // And back into a fresh window: the properties from their lines, the ten
    // count fields showing theirs, the header and the slotted-tube fields
    // left as they are.
    CalculatorWindow* fresh = freshWindow("Neu");
    const QString nameBefore = fresh->customerName();
    // Has to be connected before open(), because the closing calculation runs inside the command.
    const auto seen = watchCalculation(fresh);
    open(fresh, path);
    EXPECT_FALSE(refusalShown()) << fakeUi().messages.join("|").toStdString();
    ASSERT_EQ(seen->presses, 1);
    for (const auto& [property, number] : kPropertyLines) EXPECT_EQ(seen->properties[number], number) << number;
    const std::pair<const char*, const char*> shownCounts[] = {
        {"TextFieldAbzug750_350Ist", "280"}, {"TextFieldAbzug750_250", "281"},
        {"TextFieldAbzug500_350", "282"},    {"TextFieldAbzug500_250", "283"},
        {"TextFieldAbzug350_350A", "284"},   {"TextFieldAbzug350_250A", "285"},
        {"TextFieldAbzug350_350I", "286"},   {"TextFieldAbzug350_250I", "287"},
        {"TextFieldAnzahlZwischentablar750_350", "288"}, {"TextFieldAnzahlZwischentablar500_350", "289"},
        {"TextFieldAnzahlSchlitzrohr750", "L22"}, {"TextFieldAnzahlSchlitzrohr350", "L24"},
        {"TextFieldAnzahlLenkrolleHartArr", "L21"}, {"TextFieldAnzahlMöbel", "L290"},
        {"TextFieldAdresse", "Neustrasse 1"}, {"TextFieldEmail", "info@neu.ch"},
    };
    for (const auto& [field, text] : shownCounts) EXPECT_EQ(seen->texts.value(field), text) << field;
    EXPECT_EQ(seen->texts.value("TextFieldKundenname"), nameBefore);
    EXPECT_TRUE(seen->state->CheckBoxLenkrolleWeich);
    EXPECT_FALSE(seen->state->CheckBoxLenkrolleHart);
    EXPECT_TRUE(seen->state->flags.get(4, 6, P::r));
    EXPECT_FALSE(seen->state->flags.get(1, 1, P::o));
    EXPECT_FALSE(shell::globals().DokumentenOrdnerBestätigt);
}

TEST_F(WindowConfiguration, DialogsBelongToTheWindowWhoseCommandRuns) {
    DialogRecorder recorder;
    platform::setUi(&recorder);
    // Puts the usual user interface back even if an assertion leaves the test early. Being
    // declared after the recorder, it is destroyed first, so the platform does not keep a pointer
    // to a recorder that is gone.
    struct Restore {
        ~Restore() { platform::setUi(&fakeUi()); }
    } restore;

    // Open as well, so that a dialog attached to the wrong window would be noticed; the commands
    // below run in the other one.
    shown(Role::Ist);
    CalculatorWindow* soll = shown(Role::Soll);
    soll->setText("TextFieldKundenname", "Muster AG\rEinkauf");
    const QString path = files + "Soll.mb350";
    recorder.saveFileAnswers.push_back(path);
    runMenu(soll, "DateiSpeichernUnter");
    EXPECT_EQ(recorder.saveParent, soll);
    EXPECT_EQ(recorder.suggestedPath, calc::suggestedConfigurationPath("Muster AG\rEinkauf"));
    // value(0) gives an empty string if no file was written, so the check fails without reading
    // past the end of the list.
    EXPECT_EQ(fileLines(path).value(0), "Muster AG@Einkauf");

    recorder.openFileAnswers.push_back(path);
    runMenu(soll, "DateiÖffnen");
    EXPECT_EQ(recorder.openParent, soll);
}

TEST_F(WindowConfiguration, CancelledDialogsWriteAndReadNothing) {
    CalculatorWindow* w = shown(Role::Ist);
    w->applyConfigurationState(cabinet("deductions"));
    const WindowPicture before(w);

    save(w, QString());  // cancelled
    EXPECT_FALSE(shell::globals().DokumentenOrdnerBestätigt);
    EXPECT_TRUE(QDir(files).isEmpty());
    expectUnchanged(WindowPicture(w), before);

    // A cancelled open still ends with the focus in the customer name and a
    // calculation of what the window holds.
    shell::globals().DokumentenOrdnerBestätigt = true;
    const auto seen = watchCalculation(w);
    open(w, QString());
    // It was set to true just before, so false shows that the command resets it even when the
    // dialog is cancelled.
    EXPECT_FALSE(shell::globals().DokumentenOrdnerBestätigt);
    EXPECT_EQ(seen->presses, 1);
    ASSERT_TRUE(seen->state.has_value());
    EXPECT_TRUE(*seen->state == before.state);
    EXPECT_EQ(seen->focus, w->control("TextFieldKundenname"));
}

TEST_F(WindowConfiguration, SaveWhereNoFileCanBeMadeSaysSoAndChangesNothing) {
    CalculatorWindow* w = freshWindow("Muster");
    // openedState() joins the window's own header with the cabinet's contents. Applying the
    // cabinet alone would replace the customer data that freshWindow() entered.
    w->applyConfigurationState(calc::openedState(w->configurationState(), cabinet("every content kind")));
    const WindowPicture before(w);
    // A plain file stands where the path needs a folder, so nothing can be created beneath it.
    // Unlike a write-protected folder, this also stops a user with root rights.
    const QString inTheWay = files + "Kunden";
    writeRaw(inTheWay, "eine Datei, kein Ordner\n");

    save(w, inTheWay + "/Muster.mb350");
    ASSERT_EQ(fakeUi().messages.size(), 1);
    EXPECT_TRUE(fakeUi().messages[0].startsWith(" Fehler \r ")) << fakeUi().messages[0].toStdString();
    EXPECT_TRUE(fakeUi().messages[0].contains("nicht gespeichert"));
    EXPECT_EQ(contentOf(inTheWay), "eine Datei, kein Ordner\n");
    EXPECT_FALSE(shell::globals().DokumentenOrdnerBestätigt);
    expectUnchanged(WindowPicture(w), before);
}

#if defined(Q_OS_UNIX)
// While alive, no file of this process can grow beyond `bytes`, as on a full
// disk; that holds for every user, root included.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        // A write beyond the limit raises SIGXFSZ, which by default ends the process. Once the
        // signal is ignored, the write fails with an error that the program can report. This has
        // to happen before the limit is set.
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        // Lowers just the soft limit. The hard limit stays, because an ordinary process could not
        // raise it again in the destructor.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        // The limit is lifted before the earlier signal handling returns; in the opposite order a
        // write in between could end the process.
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_);
    }

private:
    rlimit saved_{};
    void (*previous_)(int) = nullptr;
};
#endif

TEST_F(WindowConfiguration, SaveThatCannotBeCompletedKeepsTheEarlierFile) {
#if defined(Q_OS_UNIX)
    CalculatorWindow* w = shown(Role::Ist);
    w->applyConfigurationState(cabinet("shelves"));
    const QString path = files + "Muster.mb350";
    // A different cabinet from the one being saved, so that the file's bytes tell whether the
    // earlier contents survived.
    const QByteArray earlier = joined(calc::writeConfiguration(cabinet("every content kind")));
    writeRaw(path, earlier);
    {
        const FileSizeLimit full(512);
        save(w, path);
    }
    ASSERT_EQ(fakeUi().messages.size(), 1);
    EXPECT_TRUE(fakeUi().messages[0].startsWith(" Fehler \r ")) << fakeUi().messages[0].toStdString();
    EXPECT_EQ(contentOf(path), earlier);
    EXPECT_EQ(QDir(files).entryList(QDir::Files), QStringList{"Muster.mb350"});  // no half-written file left behind
#else
    GTEST_SKIP() << "needs a file size limit";
#endif
}

// ---- Round trip ---------------------------------------------------------------

TEST_F(WindowConfiguration, RoundTripThroughAFreshWindowKeepsLinesLabelsAndTotals) {
    for (const auto& [name, cabinet] : cabinets()) {
        SCOPED_TRACE(name);
        CalculatorWindow* a = freshWindow("Alt");
        a->applyConfigurationState(calc::openedState(a->configurationState(), cabinet));
        // Cleared so that messagesA holds what this calculation says and nothing from setting up
        // the window. The messages are cleared again before opening, and the two lists are
        // compared at the end.
        fakeUi().clear();
        a->Push();
        // Copied now, because making the second window closes this one.
        const QMap<QString, QString> labelsA = labelTexts(a);
        const QStringList messagesA = fakeUi().messages;
        const QString first = files + "erste.mb350";
        save(a, first);
        const QStringList firstLines = fileLines(first);
        ASSERT_EQ(firstLines.size(), kLines);
        EXPECT_EQ(firstLines[0], "Alt@Einkauf");
        const QStringList saved = calc::writeConfiguration(cabinet);
        // Compared with the cabinet itself and not just with the second file: two files could
        // agree with each other although applying the state had already lost something.
        for (int n = 25; n <= 58; ++n) EXPECT_EQ(firstLines[n - 1], saved[n - 1]) << "line " << n;
        EXPECT_EQ(firstLines[3 - 1], saved[3 - 1]);

        CalculatorWindow* b = freshWindow("Neu");
        // Taken before opening, as these are the values the header lines of the second file must
        // show.
        const QStringList headerB = calc::writeConfiguration(b->configurationState());
        fakeUi().clear();
        open(b, first);
        const QStringList messagesB = fakeUi().messages;
        const QString second = files + "zweite.mb350";
        save(b, second);
        const QStringList secondLines = fileLines(second);
        ASSERT_EQ(secondLines.size(), kLines);
        for (int n = 1; n <= kLines; ++n)
            EXPECT_EQ(secondLines[n - 1], isHeaderLine(n) ? headerB[n - 1] : firstLines[n - 1]) << "line " << n;

        // The recalculation gives the opened cabinet the same counts, prices
        // and total as the one that was saved.
        expectSameValues(labelTexts(b), labelsA);
        // Refusals count too: the cabinet with typed texts cannot be calculated, and the opened
        // copy must be refused in the same words.
        EXPECT_EQ(messagesB.join("|").toStdString(), messagesA.join("|").toStdString());
    }
}

// ---- Opening ---------------------------------------------------------------------

TEST_F(WindowConfiguration, HandWrittenFileGivesTheWindowItsCabinet) {
    CalculatorWindow* w = shown(Role::Ist);
    w->setText("TextFieldKundenname", "Kundin vorher");
    w->setText("TextFieldEmail", "vorher@example.ch");
    // A previous cabinet with flags the file has no line for.
    w->applyConfigurationState(calc::openedState(w->configurationState(), cabinet("flags set by hand")));
    // Left wrong on purpose. Opening has to work these flags out again from their partners, not
    // keep what the window held.
    for (int row = 2; row <= 6; ++row) w->flags().set(1, row, P::u, false);
    w->AnzahlAusziehtablar750_350 = 9;
    shell::globals().LöschenAktiv = true;
    w->pushButton("PushButtonDrucken")->setEnabled(true);
    w->control("BevelButtonShow")->setVisible(true);
    w->control("BevelButtonShow")->setEnabled(true);
    const QString dateBefore = w->text("TextFieldDatum");
    // The leading spaces belong to the number and are kept, while the line ending is dropped: the
    // window must show "  0043" at the end.
    writeCounter("  0043\r\n");
    const auto seen = watchCalculation(w);

    open(w, fixturePath());
    EXPECT_FALSE(refusalShown()) << fakeUi().messages.join("|").toStdString();
    ASSERT_EQ(seen->presses, 1);

    // What the window held when the closing calculation began.
    const QMap<QString, QString>& at = seen->texts;
    // Read from the watcher and not from the window: at this moment the label still holds the text
    // from the file, which the calculation that follows may replace.
    EXPECT_EQ(at.value("LabelPreisTotal"), "1'234.50");
    EXPECT_EQ(at.value("LabelProzentAnzeige"), "10 %");
    EXPECT_EQ(seen->focus, w->control("TextFieldKundenname"));
    EXPECT_EQ(seen->enabledInputs, calc::inputControlNames());
    EXPECT_TRUE(seen->showButtonHidden);
    EXPECT_FALSE(seen->showButtonEnabled);
    const ConfigurationState& s = *seen->state;

    const std::map<std::pair<int, int>, const char*> cells = {
        {{1, 1}, "Klapptüre"},    {{2, 1}, "Ausziehtüre $"},   {{1, 2}, "Hängeregister"},
        {{2, 2}, "leer"},         {{1, 3}, "Einschubtüre"},    {{2, 3}, "Einlegerahmen $"},
    };
    for (int row = 1; row <= 6; ++row)
        for (int column = 1; column <= 4; ++column) {
            const auto it = cells.find({row, column});
            // The keys are row, then column. A cell that is not in the table must hold one space,
            // which is the blank entry and not an empty string.
            EXPECT_EQ(s.grid.cell(row, column), it == cells.end() ? " " : it->second) << row << "/" << column;
        }
    const char* heights[] = {"350er", "250er", " ", " ", " ", " "};
    for (int row = 1; row <= 6; ++row) EXPECT_EQ(s.grid.rowHeight(row), heights[row - 1]) << row;
    const char* widths[] = {"750er", "500er", "750er", " "};
    for (int column = 1; column <= 4; ++column) EXPECT_EQ(s.grid.columnWidth(column), widths[column - 1]) << column;
    EXPECT_EQ(s.ComboBoxFarbe, "Enzianblau");
    EXPECT_EQ(w->rectangle("RectangleFarbe")->fillColour(), shell::findColour("Enzianblau")->swatch());

    // Counts: the deduction fields show the counts of lines 280 to 289 (line
    // 6 says 5, line 280 says 3), the slotted-tube fields keep their lines.
    const std::pair<const char*, const char*> fields[] = {
        {"TextFieldAbzug750_350Ist", "3"}, {"TextFieldAbzug350_350I", "6"}, {"TextFieldAbzug350_250A", "5"},
        {"TextFieldAnzahlAusziehtablar500_350", "1"}, {"TextFieldAnzahlSchlitzrohr750", "1"},
        {"TextFieldAnzahlLenkrolleWeich", "4"}, {"TextFieldAnzahlLenkrolleWeichArr", "2"},
        {"TextFieldAnzahlMöbel", "2"}, {"TextFieldProzentEingabe", "10"},
    };
    for (const auto& [field, text] : fields) EXPECT_EQ(at.value(field), text) << field;
    EXPECT_EQ(seen->properties[280], 3);  // AbzugBleche750_350
    EXPECT_EQ(seen->properties[286], 6);  // AbzugBleche350_350ml
    EXPECT_EQ(seen->properties[285], 5);  // AbzugBleche350_250ol
    EXPECT_EQ(seen->properties[295], 4);  // Schlitzrohre750
    EXPECT_EQ(seen->properties[292], 2);  // Füsse
    // This count is not among the saved count lines. The 9 set before opening must be gone, or the
    // previous cabinet would show through in the new one.
    EXPECT_EQ(s.AnzahlAusziehtablar750_350, 0);
    EXPECT_EQ(s.AnzahlAusziehtablar500_350, 1);
    EXPECT_TRUE(s.CheckBoxLenkrolleWeich);
    EXPECT_FALSE(s.CheckBoxLenkrolleHart);

    // Flags: the file's, and the ones without a line paired with them; none
    // of the previous cabinet's survives.
    const struct {
        calc::FlagId flag;
        bool value;
    } flags[] = {
        {{1, 1, P::o}, false}, {{1, 2, P::u}, false}, {{2, 2, P::m}, false}, {{3, 2, P::l}, false},
        {{2, 2, P::r}, false}, {{1, 1, P::l}, true},  {{1, 3, P::u}, true},  {{1, 1, P::sr}, true},
        {{5, 1, P::sl}, true}, {{2, 1, P::at}, true}, {{1, 2, P::zt}, true}, {{4, 2, P::i}, true},
    };
    // The pairs show in the values: u at column 1, row 2 is false because o at row 1 is, and r at
    // column 2, row 2 because l at column 3 is. u at column 1, row 3 must be true again although
    // it was cleared before opening.
    for (const auto& f : flags) EXPECT_EQ(s.flags.get(f.flag), f.value) << calc::flagName(f.flag).toStdString();
    // Loads the file a second time without a window and compares the complete set of flags. The
    // single values above tie this comparison to the hand-written contents, so it does not rest on
    // the loader alone.
    const auto read = calc::loadConfigurationFile(fixturePath());
    ASSERT_TRUE(read);
    EXPECT_TRUE(s.flags == read.state->flags);

    // The header stays the window's own; the rest of the window is made ready.
    EXPECT_EQ(at.value("TextFieldKundenname"), "Kundin vorher");
    EXPECT_EQ(at.value("TextFieldEmail"), "vorher@example.ch");
    EXPECT_EQ(at.value("TextFieldDatum"), dateBefore);
    EXPECT_EQ(at.value("TextFieldAdresse"), "");
    EXPECT_FALSE(shell::globals().LöschenAktiv);
    EXPECT_FALSE(shell::globals().DokumentenOrdnerBestätigt);
    EXPECT_TRUE(w->pushButton("PushButtonDrucken")->isEnabled());
    EXPECT_FALSE(w->control("PopupMenuPreise")->isEnabled());
    EXPECT_EQ(w->text("TextFieldMoebelnummer"), "  0043");
}

TEST_F(WindowConfiguration, FilesThatAreNoConfigurationChangeNothing) {
    // The refused contents are mostly made from this valid configuration, so that each has one
    // thing wrong with it.
    const QStringList valid = calc::writeConfiguration(ConfigurationState{});
    // The length is given so that the bytes are taken as counted. With the 600 zero bytes and 400
    // others that follow, the contents come to 1008 bytes.
    QByteArray binary("\x89PNG\r\n\x1a\n", 8);
    binary += QByteArray(600, '\0') + QByteArray(400, '\x7f');
    // Starts as a complete configuration and grows by whole lines until it passes the limit, so
    // its size is the reason for the refusal.
    QByteArray overLong = joined(valid);
    while (overLong.size() <= calc::kMaxConfigurationFileBytes) overLong += "Zusatzzeile ohne Bedeutung\n";
    QStringList badCount = valid;
    badCount[292 - 1] = "eins";
    const struct {
        const char* name;
        QByteArray bytes;
        const char* says;
    } files_[] = {
        {"truncated", joined(valid.mid(0, 200)), "nur 200 von 297 Zeilen"},
        {"empty", QByteArray(), "leer"},
        {"binary", binary, "keinen Text"},
        {"over-long", overLong, "zu gross"},
        {"a count that is no number", joined(badCount), "Zeile 292 enthält keine Zahl"},
    };

    CalculatorWindow* w = freshWindow("Muster");
    w->applyConfigurationState(calc::openedState(w->configurationState(), cabinet("deductions")));
    w->Push();
    // A successful open clears this flag, so its staying set shows that a refused file leaves the
    // globals alone. The picture taken in the loop includes it.
    shell::globals().LöschenAktiv = true;
    writeCounter("77\n");  // a furniture number refresh would show
    // Connected after Push(), so the calculation above is not counted. One watcher serves the
    // whole loop and the missing file after it, and must still stand at 0 at the end.
    const auto seen = watchCalculation(w);
    for (const auto& f : files_) {
        SCOPED_TRACE(f.name);
        fakeUi().clear();
        const QString path = files + "Kaputt.mb350";
        writeRaw(path, f.bytes);
        // Taken anew for each file, after the file is written and right before opening, so that a
        // change is reported under the case that caused it.
        const WindowPicture before(w);
        open(w, path);
        ASSERT_EQ(fakeUi().messages.size(), 1);
        const QString& message = fakeUi().messages[0];
        EXPECT_TRUE(message.startsWith(" Fehler \r Die Datei \"Kaputt.mb350\" ist keine gültige Konfigurationsdatei"))
            << message.toStdString();
        EXPECT_TRUE(message.contains(QString::fromUtf8(f.says))) << message.toStdString();
        EXPECT_EQ(fakeUi().beeps, 1);
        expectUnchanged(WindowPicture(w), before);
        EXPECT_EQ(seen->presses, 0);
    }

    // A file that went missing between the dialog and the reading.
    fakeUi().clear();
    const WindowPicture before(w);
    open(w, files + "Verschwunden.mb350");
    ASSERT_EQ(fakeUi().messages.size(), 1);
    EXPECT_TRUE(fakeUi().messages[0].contains("kann nicht gelesen werden")) << fakeUi().messages[0].toStdString();
    expectUnchanged(WindowPicture(w), before);
    EXPECT_EQ(seen->presses, 0);
}

TEST_F(WindowConfiguration, FurnitureNumbersOfTheOpenWindowsFollowTheCounterFile) {
    const struct {
        const char* name;
        // The windows to show before opening, in this order. The window named in opening must be
        // among them, since the command runs in it.
        std::vector<Role> open;
        Role opening;
        bool istFlagCleared;
        bool counterMissing;
        // Also says which windows may exist: a role without an entry must have no window after the
        // command.
        std::map<Role, const char*> numbers;  // afterwards
        std::vector<Role> showButtonsLeft;    // still offered afterwards
    } cases[] = {
        {"only Ist", {Role::Ist}, Role::Ist, false, false, {{Role::Ist, "  0043"}}, {}},
        {"Ist and Soll, opened in Soll", {Role::Ist, Role::Soll}, Role::Soll, false, false,
         {{Role::Ist, "  0043"}, {Role::Soll, "  0043"}}, {}},
        {"all four, opened in Ist2", {Role::Ist, Role::Soll, Role::Ist2, Role::Soll2}, Role::Ist2, false, false,
         {{Role::Ist, "  0043"}, {Role::Soll, "  0043"}, {Role::Ist2, "  0043"}, {Role::Soll2, "  0043"}}, {}},
        {"Ist not flagged open", {Role::Ist, Role::Soll2}, Role::Soll2, true, false,
         {{Role::Ist, "41"}, {Role::Soll2, "41"}}, {Role::Ist}},
        {"no counter file", {Role::Ist, Role::Soll}, Role::Ist, false, true,
         {{Role::Ist, "42"}, {Role::Soll, "42"}}, {Role::Soll}},
    };
    const QString path = files + "Leer.mb350";
    // An empty return value means that the file was written; otherwise it carries the error text,
    // which the assertion would print.
    ASSERT_EQ(calc::saveConfigurationFile(path, ConfigurationState{}), "");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        startAgain();
        for (Role role : c.open) shown(role);
        // With IstOffen cleared, the counter file is not followed: both windows must end with 41,
        // although the file says 0043. The 41 was typed into Ist alone, so the other window can
        // only have it from there. The show button of Ist stays offered.
        if (c.istFlagCleared) {
            CalculatorWindow::existing(Role::Ist)->setText("TextFieldMoebelnummer", "41");
            shell::globals().IstOffen = false;
        }
        if (c.counterMissing) {
            // Removed after the windows are shown, because they take their 42 from the file at
            // that point. Opening then has nothing to read and both numbers must stay 42.
            QFile::remove(counterFile);
        } else {
            // Just the first line is the furniture number; the 17 must not appear. The spaces stay
            // and the carriage return goes, giving "  0043".
            writeCounter("  0043\r\n17\n");
        }
        // The button is offered in all open windows first, so that the windows where opening
        // withdraws it can be told from those where it stays.
        for (Role role : c.open) {
            QWidget* show = CalculatorWindow::existing(role)->control("BevelButtonShow");
            show->setVisible(true);
            show->setEnabled(true);
        }

        open(CalculatorWindow::existing(c.opening), path);
        EXPECT_FALSE(refusalShown()) << fakeUi().messages.join("|").toStdString();
        // Goes through all roles, not just the opened ones, so that a window created by the
        // command itself is noticed.
        for (Role role : calc::kRoles) {
            CalculatorWindow* w = CalculatorWindow::existing(role);
            const auto expected = c.numbers.find(role);
            if (expected == c.numbers.end()) {
                EXPECT_EQ(w, nullptr) << "no window is opened: " << calc::roleName(role).toStdString();
                continue;
            }
            ASSERT_NE(w, nullptr);
            EXPECT_EQ(w->text("TextFieldMoebelnummer"), expected->second) << calc::roleName(role).toStdString();
            const bool offered = std::count(c.showButtonsLeft.begin(), c.showButtonsLeft.end(), role) > 0;
            QWidget* show = w->control("BevelButtonShow");
            // A button counts as offered when it is both shown and enabled; hiding or disabling it
            // is enough to withdraw it.
            EXPECT_EQ(!show->isHidden() && show->isEnabled(), offered) << calc::roleName(role).toStdString();
        }
    }
}

}  // namespace
