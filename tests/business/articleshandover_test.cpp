// The way from the customer file into a customer's articles: a double click
// on a customer row opens the articles window on that customer, a further one
// switches the open window to the next customer.
#include <QHeaderView>
#include <QLineEdit>
#include <gtest/gtest.h>

#include "business/articleswindow.h"
#include "customerfile_driver.h"

namespace {

using business::Artikel;
using business::Kundenkartei;
using customertest::Row;

// Only the first and the last field are filled. The four between stay null strings, so the tests
// tell customers apart by name and e-mail alone.
Row customer(const QString& name, const QString& email) {
    return Row{name, QString(), QString(), QString(), QString(), email};
}

class ArticlesHandOver : public customertest::CustomerFileTest {
protected:
    // The articles window is shared through Artikel::existing() and would outlive the test that
    // opened it. It is closed and its pending deletion carried out before the base class tears
    // down; a window left over would break the last test here, which expects existing() to be
    // null.
    void TearDown() override {
        if (Artikel* w = Artikel::existing()) w->close();
        customertest::processDeletions();
        CustomerFileTest::TearDown();
    }

    // Stores one article and returns its row id. The id has to be read from the same connection
    // that ran the insert, because SQLite keeps the last row id per connection. Bind positions
    // count from 1.
    std::int64_t addArticle(std::int64_t customerId, const char* name, const char* date) {
        db::Database database = db.open();
        db::Statement insert =
            database.prepare(QStringLiteral("INSERT INTO Artikel (KundenkarteiID, Bezeichnung, Datum) VALUES (?, ?, ?)"));
        insert.bindInt(1, customerId);
        insert.bindText(2, QString::fromUtf8(name));
        insert.bindText(3, QString::fromUtf8(date));
        insert.run();
        return database.lastInsertRowId();
    }

    // Press, release and the double click on the row's name cell.
    void doubleClick(Kundenkartei* file, int row) {
        // Qt reports the second press of a double click as MouseButtonDblClick instead of another
        // press, so the sequence is press, release, double click, release. All four go to the same
        // point, the centre of column 0 in the given row.
        const QPoint at = cellCentre(file, row, 0);
        mouse(file, QEvent::MouseButtonPress, at, Qt::LeftButton);
        mouse(file, QEvent::MouseButtonRelease, at, Qt::LeftButton);
        mouse(file, QEvent::MouseButtonDblClick, at, Qt::LeftButton);
        mouse(file, QEvent::MouseButtonRelease, at, Qt::LeftButton);
    }

    // The customer file listing every customer.
    Kundenkartei* openedWithAll() {
        Kundenkartei* file = opened();
        file->SucheKunden(QString());
        return file;
    }

    // Returns the article ids in the order the list shows them, so a comparison checks the sorting
    // as well as the selection of rows.
    static std::vector<std::int64_t> listedIds(Artikel* w) {
        std::vector<std::int64_t> ids;
        for (int r = 0; r < w->ListboxArtikel()->rowCount(); ++r) ids.push_back(w->ListboxArtikel()->rowId(r));
        return ids;
    }
    static QString field(Artikel* w, const char* name) { return w->control<QLineEdit>(QString::fromUtf8(name))->text(); }
};

TEST_F(ArticlesHandOver, ADoubleClickOpensTheCustomersArticlesAndTheNextSwitchesThem) {
    const QString muster = QStringLiteral("Muster AG\rHans Muster");
    const QString beispiel = QStringLiteral("Beispiel GmbH");
    const std::vector<std::int64_t> customers =
        db.addAll({customer(muster, QStringLiteral("hans@muster.ch")), customer(beispiel, QStringLiteral("info@beispiel.ch"))});
    // The two customers' articles are inserted alternately and each customer's older one comes
    // first. A list that mixed up the customers, or a date order that did not turn round, would
    // therefore show in the ids.
    const std::int64_t schrank = addArticle(customers[0], "Schrank", "05.03.2024");
    const std::int64_t regal = addArticle(customers[1], "Regal", "01.01.2025");
    const std::int64_t tisch = addArticle(customers[0], "Tisch", "17.12.2025");
    const std::int64_t bett = addArticle(customers[1], "Bett", "02.02.2026");
    Kundenkartei* file = openedWithAll();

    doubleClick(file, rowNamed(file, muster));
    Artikel* w = Artikel::existing();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), "Artikel");
    EXPECT_EQ(listedIds(w), (std::vector<std::int64_t>{schrank, tisch}));
    // The stored name has two lines parted by a carriage return. The window's field and
    // kundeText() show just the first one, while the global keeps the full text.
    EXPECT_EQ(field(w, "TextFieldKunde"), "Muster AG");
    EXPECT_EQ(field(w, "TextFieldEmail"), "hans@muster.ch");
    EXPECT_EQ(shell::globals().GewählterKundeText, muster);
    EXPECT_EQ(file->kundeText(), "Muster AG");

    // The header's signal is emitted directly in place of a mouse click. The first press on the
    // date heading sorts newest first, so 17.12.2025 comes before 05.03.2024.
    Q_EMIT w->ListboxArtikel()->horizontalHeader()->sectionClicked(business::article_column::Datum);
    EXPECT_EQ(listedIds(w), (std::vector<std::int64_t>{tisch, schrank}));

    doubleClick(file, rowNamed(file, beispiel));
    // The same pointer proves that the open window was reused. That is also why the date order
    // chosen for the first customer still applies to the second.
    EXPECT_EQ(Artikel::existing(), w);
    EXPECT_EQ(listedIds(w), (std::vector<std::int64_t>{bett, regal}));  // the date order carries over
    EXPECT_EQ(field(w, "TextFieldKunde"), "Beispiel GmbH");
    EXPECT_EQ(field(w, "TextFieldEmail"), "info@beispiel.ch");
    EXPECT_EQ(shell::globals().GewählterKundeText, beispiel);
    EXPECT_TRUE(Kundenkartei::existing());  // the customer file stays open
    EXPECT_TRUE(testing_support::fakeUi().messages.isEmpty());
}

TEST_F(ArticlesHandOver, TheDoubleClickTurnsLineBreaksOfTheStoredNamesIntoCarriageReturns) {
    // Three kinds of line break are covered: line feed, vertical tab and the Unicode line
    // separator U+2028. Only the first customer is double-clicked below, yet both names are
    // checked, since the conversion is not limited to the clicked row.
    const std::vector<std::int64_t> ids = db.addAll({customer(QStringLiteral("Zeilen\nUmbruch"), QString()),
                                                     customer(QStringLiteral("Tab\vTrenner\u2028Ende"), QString())});
    Kundenkartei* file = openedWithAll();
    const int row = rowNamed(file, QStringLiteral("Zeilen\nUmbruch"));
    ASSERT_GE(row, 0);
    doubleClick(file, row);
    EXPECT_EQ(db.field(ids[0], "Kundenname").toString(), "Zeilen\rUmbruch");
    EXPECT_EQ(db.field(ids[1], "Kundenname").toString(), "Tab\rTrenner\rEnde");
    // the list keeps what it showed until its next fill, and so does the chosen name
    EXPECT_EQ(shell::globals().GewählterKundeText, "Zeilen\nUmbruch");
    ASSERT_NE(Artikel::existing(), nullptr);
    // The hand-over goes by the row's id, so it still reaches the right customer although the name
    // in the list no longer matches the stored one.
    EXPECT_EQ(Artikel::existing()->KundenkarteiID, ids[0]);
}

TEST_F(ArticlesHandOver, ADoubleClickWithoutASelectedCustomerOpensNothing) {
    db.addAll({customer(QStringLiteral("Muster AG"), QString())});
    Kundenkartei* file = openedWithAll();
    file->ListboxKundenkartei()->clearSelectedRows();
    // The handler is called directly and not through doubleClick(), so that no mouse press can
    // select a row first.
    file->ListboxKundenkartei_DoubleClick();
    EXPECT_EQ(Artikel::existing(), nullptr);
    EXPECT_TRUE(shell::globals().GewählterKundeText.isEmpty());
}

}  // namespace
