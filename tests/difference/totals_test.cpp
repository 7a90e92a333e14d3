// The totals of the real difference list: valued at its first activation,
// on leaving a percent field and after "Löschen"; what a missing price list
// or article shows.
#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>

#include "core/dates.h"
#include "db/database.h"
#include "difference/rowtable.h"
#include "listdriver.h"
#include "shell/globals.h"

namespace {

using namespace list_driver;
using testing_support::fakeUi;

class Totals : public ListTest {
protected:
    void SetUp() override {
        ListTest::SetUp();
        // The amounts expected below depend on this rate: a net 100.00 shows as 108.10 CHF.
        shell::globals().MwStProzent = QStringLiteral("8.1");
    }

    // Every price 0 but the given ones.
    void setPrices(std::initializer_list<std::pair<int, const char*>> prices) {
        // The same file the list reads its prices from. The connection is local and ends with this
        // function, before the tests open the list.
        db::Database db = db::Database::openExisting(priceList);
        // With all other prices at 0, only the articles a test names can add to a total, whatever
        // else the cabinets contain.
        db.exec(QStringLiteral("UPDATE Preisliste SET PreisOhneMwSt = '0'"));
        for (const auto& [article, price] : prices) {
            // Parameters are numbered from 1. The article number is bound as text, in line with
            // the quoted number in the DELETE further down. An UPDATE that matches no row changes
            // nothing and raises no error, so an article has to be in the list already.
            db.prepare(QStringLiteral("UPDATE Preisliste SET PreisOhneMwSt = ? WHERE Artikelnummer = ?"))
                .bindText(1, QString::fromUtf8(price))
                .bindText(2, QString::number(article))
                .run();
        }
    }

    static QString rest(Differenzliste* list) { return list->text(QStringLiteral("LabelPreisRest")); }
    static QString fehlt(Differenzliste* list) { return list->text(QStringLiteral("LabelPreisFehlt")); }
};

TEST_F(Totals, TheFirstActivationValuesTheWorkedCabinetsAndLeavingAPercentFieldValuesAgain) {
    // Prices and cabinets have to be in place before the list opens, because its first activation
    // already values them.
    setPrices({{10734, "9.80"}, {14264, "74.46"}, {18444, "16.23"}});
    build(Role::Ist, kIstCabinet);
    build(Role::Soll, kSollCabinet);
    // Drops what building the cabinets may have recorded, so the check at the end speaks for the
    // list alone.
    fakeUi().clear();
    Differenzliste* list = openList();
    ASSERT_NE(list, nullptr);
    // Net 133.26, which is 6 x 9.80 + 74.46; times 1.081 that is 144.054, shown as 144.05.
    EXPECT_EQ(rest(list), "144.05 CHF");
    // Net 97.38, or 6 x 16.23; times 1.081 that is 105.268.
    EXPECT_EQ(fehlt(list), "105.27 CHF");

    QLineEdit* percent = list->textField(QStringLiteral("TextFieldProzenteingabeFehlt"));
    // The field needs the focus first, as it is the leaving with Tab that starts the valuation.
    percent->setFocus(Qt::MouseFocusReason);
    percent->setText(QStringLiteral("50"));
    pressTab();
    EXPECT_EQ(focusName(), "PushButtonAusrechnen");
    // The percentage is applied before rounding: 97.38 x 1.081 x 0.5 = 52.634. Halving the shown
    // 105.27 would give 52.635 instead.
    EXPECT_EQ(fehlt(list), "52.63 CHF");
    EXPECT_EQ(rest(list), "144.05 CHF");
    EXPECT_EQ(percent->text(), "50") << "the percent field shows its text as typed";

    // A typed count is valued as it stands.
    list->textField(QStringLiteral("TextFieldAnzahlScherenFehlt"))->setText(QStringLiteral("3"));
    list->pushButton(QStringLiteral("PushButtonAusrechnen"))->click();
    // 3 x 16.23 x 1.081 x 0.5 = 26.317. The typed 3 replaces the count taken from the windows, and
    // the 50 percent still apply.
    EXPECT_EQ(fehlt(list), "26.32 CHF");
    EXPECT_TRUE(fakeUi().messages.isEmpty()) << fakeUi().messages.join("|").toStdString();
}

TEST_F(Totals, WithoutThePriceListBothTotalsShowTheMarkerAndTheReasonComesOnce) {
    const QString missing = priceList + QStringLiteral(".weg");
    // Renamed and not deleted, so that the same file can come back at the end of the test.
    ASSERT_TRUE(QFile::rename(priceList, missing));
    fakeUi().clear();
    Differenzliste* list = openList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(rest(list), "--.-- CHF");
    EXPECT_EQ(fehlt(list), "--.-- CHF");
    // Both totals fail for the same reason, but it is told once. The assertion also guards the
    // index on the next line.
    ASSERT_EQ(fakeUi().messages.size(), 1);
    EXPECT_EQ(fakeUi().messages[0], QStringLiteral("Datenbankfehler: Die Datenbank \"%1\" wurde nicht gefunden.").arg(priceList));

    // Leaving a percent field values again, but says nothing more.
    list->textField(QStringLiteral("TextFieldProzenteingabeRest"))->setFocus(Qt::MouseFocusReason);
    // Tab moves the focus on within the window, which counts as leaving the field and values a
    // second time.
    pressTab();
    EXPECT_EQ(fakeUi().messages.size(), 1);
    EXPECT_EQ(rest(list), "--.-- CHF");

    // Focus going to a message box or another window is no focus loss.
    QLineEdit* percent = list->textField(QStringLiteral("TextFieldProzenteingabeFehlt"));
    percent->setFocus(Qt::MouseFocusReason);
    // A text no valuation would write. If the event below started one, the marker would replace
    // it.
    list->setText(QStringLiteral("LabelPreisFehlt"), QStringLiteral("unverändert"));
    QFocusEvent away(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    // sendEvent delivers at once, so the caption can be checked on the next line without running
    // the event loop.
    QApplication::sendEvent(percent, &away);
    EXPECT_EQ(fehlt(list), "unverändert");

    // The file back, the button values.
    ASSERT_TRUE(QFile::rename(missing, priceList));
    list->pushButton(QStringLiteral("PushButtonAusrechnen"))->click();
    // No cabinets were built, so all counts are 0: a real total of nothing, which the list keeps
    // apart from the marker for a missing price list.
    EXPECT_EQ(rest(list), "0.00 CHF");
    EXPECT_EQ(fehlt(list), "0.00 CHF");
    EXPECT_EQ(fakeUi().messages.size(), 1);
}

TEST_F(Totals, AnArticleMissingFromThePriceListIsPricedZeroAndNamedOnce) {
    setPrices({{10741, "2"}, {10738, "1"}});
    // Deleted only after setPrices, whose UPDATE needs the row.
    db::Database::openExisting(priceList).exec(QStringLiteral("DELETE FROM Preisliste WHERE Artikelnummer = '10741'"));
    fakeUi().clear();
    Differenzliste* list = openList();
    ASSERT_NE(list, nullptr);
    list->textField(QStringLiteral("TextFieldAnzahl750erRest"))->setText(QStringLiteral("5"));
    list->textField(QStringLiteral("TextFieldAnzahl500erRest"))->setText(QStringLiteral("100"));
    list->pushButton(QStringLiteral("PushButtonAusrechnen"))->click();
    // 100 x 1 x 1.081 = 108.10. The five pieces of the missing article add nothing; at their
    // former price of 2 the total would be 118.91.
    EXPECT_EQ(rest(list), "108.10 CHF");
    // The list has valued twice by now, on opening and on the click, yet the article is named a
    // single time.
    ASSERT_EQ(fakeUi().messages.size(), 1) << fakeUi().messages.join("|").toStdString();
    EXPECT_EQ(fakeUi().messages[0], "Datenbankfehler: Diese Artikelnummern fehlen in der Preisliste: 10741");
}

TEST_F(Totals, LoeschenEmptiesEveryCountResetsThePercentsAndTheDateAndValuesAgain) {
    build(Role::Ist, kIstCabinet);
    Differenzliste* list = openList();
    ASSERT_NE(list, nullptr);
    // Taken before the click, to be compared with what is left after it.
    const QString name = list->text(QStringLiteral("TextFieldKundenname"));
    const QString colour = list->text(QStringLiteral("ComboBoxFarbe"));
    // The fields are put into states that differ from the expected result, so that a reset which
    // does nothing cannot pass.
    list->setText(QStringLiteral("TextFieldProzenteingabeRest"), QStringLiteral("abc"));
    list->setText(QStringLiteral("TextFieldProzenteingabeFehlt"), QString());
    list->setText(QStringLiteral("TextFieldDatum"), QStringLiteral("01.01.2020"));
    list->setText(QStringLiteral("TextFieldAnzahlMöbel"), QStringLiteral("3"));
    list->setText(QStringLiteral("LabelPreisRest"), QStringLiteral("1.00 CHF"));

    // The second press starts from fields that are already empty and must end in the same state.
    for (int press = 0; press < 2; ++press) {
        list->pushButton(QStringLiteral("PushButtonLöschen"))->click();
        for (const diff::Row& row : diff::rowTable()) {
            // Emptied, not set to "0", and this in all six columns, balances included.
            for (diff::Column column : diff::kColumns) EXPECT_EQ(list->text(diff::fieldName(row, column)), "");
        }
        EXPECT_EQ(list->text(QStringLiteral("TextFieldProzenteingabeRest")), "100");
        EXPECT_EQ(list->text(QStringLiteral("TextFieldProzenteingabeFehlt")), "100");
        EXPECT_EQ(list->text(QStringLiteral("TextFieldDatum")), core::todayShortDate());
        // An empty count is valued as 0, so emptying the fields is enough to bring the totals
        // down.
        EXPECT_EQ(rest(list), "0.00 CHF");
        EXPECT_EQ(fehlt(list), "0.00 CHF");
        // The number of cabinets is not a field of the row table and is kept, like the customer's
        // name and the colour.
        EXPECT_EQ(list->text(QStringLiteral("TextFieldAnzahlMöbel")), "3");
        EXPECT_EQ(list->text(QStringLiteral("TextFieldKundenname")), name);
        EXPECT_EQ(list->text(QStringLiteral("ComboBoxFarbe")), colour);
    }

    // While the price list is missing, the marker.
    shell::globals().PreislistePfad = priceList + QStringLiteral(".weg");
    // The path was changed while the list was open, so the button has to go by the current setting
    // and not by one remembered from opening.
    list->pushButton(QStringLiteral("PushButtonLöschen"))->click();
    EXPECT_EQ(rest(list), "--.-- CHF");
    EXPECT_EQ(fehlt(list), "--.-- CHF");
}

}  // namespace
