// The article edit dialog's plain rules: the description a right click
// passes on and the customer of an article.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "business/articleedit.h"
#include "db/database.h"
#include "support/fakeui.h"

namespace {

using business::WrappedDescription;

// The no-break space that holds the words of a wrapped description's last item together, so that
// "2 Klapptüren" cannot be parted at a line end.
const QChar kNbsp(0x00A0);

// Ten points a character: a text fits the 372 limit with 37 characters.
double tenEach(const QString& text) { return 10.0 * double(text.size()); }

// Writes "~" in a test text as a no-break space, which could not be told from a blank in the
// source. No case can therefore contain a real "~".
QString nb(QString text) { return text.replace(QLatin1Char('~'), kNbsp); }

// The way back for failure messages: line feed, carriage return and no-break space each get a
// visible sign. Both sides of a comparison go through it, so a wrong kind of blank or line end
// still counts as a difference.
QString visible(QString text) {
    text.replace(QLatin1Char('\n'), QStringLiteral("⏎")).replace(QLatin1Char('\r'), QStringLiteral("␍"));
    return text.replace(kNbsp, QLatin1Char('~'));
}

// What the reader sees of a wrapped text once its line ends are undone: the
// blank after a comma that a line end took is back, no-break spaces read as
// blanks.
QString unwrapped(QString text) {
    // A line end leaves two forms behind: ", \n" between full lines, where the blank stays, and
    // ",\n" before the last item, where the break replaced it. Both have to become ", " again to
    // match the unwrapped text.
    text.replace(QStringLiteral(", \n"), QStringLiteral(", ")).replace(QStringLiteral(",\n"), QStringLiteral(", "));
    return text.replace(kNbsp, QLatin1Char(' '));
}

// With ten points a character, the second case has 20 + 2 + 12 = 34 characters, or 340 points,
// before its last item. Adding ", CC DD EE" makes 44 characters and 440 points, over 372, so that
// item moves to a new line.
TEST(EditDescription, CommasCutTheTextIntoMeasuredLines) {
    const QString a20(20, QLatin1Char('A'));
    const QString b12(12, QLatin1Char('B'));
    const QString x40(40, QLatin1Char('X'));
    const QString a34(34, QLatin1Char('A'));
    struct Case {
        const char* what;
        QString description;
        QString wrapped;  // "~" stands for a no-break space
    };
    // The last item's words are joined by no-break spaces only where a blank follows the last
    // comma. After ",\n" the reverse happens: "CC~DD~EE" comes out with plain blanks.
    const Case cases[] = {
        {"one comma and a blank: one line, the last item unbreakable", "Orvik Möbel, 2 Klapptüren",
         "Orvik Möbel, 2~Klapptüren"},
        {"the last item goes to a line of its own", a20 + ", " + b12 + ", CC DD EE",
         a20 + ", " + b12 + ",\nCC~DD~EE"},
        {"at most four pieces in a line", "a, b, c, d, e, f", "a, b, c, d, \ne, f"},
        {"a piece too wide stands alone", x40 + ", a, b", x40 + ", \na, b"},
        {"line breaks inside the pieces go, those of the last item stay", "a,\r\nb, c\nd", "a,b, c\nd"},
        {"an item too wide alone ends with a carriage return", "a, " + QString(40, QLatin1Char('Y')),
         "a,\n" + QString(40, QLatin1Char('Y')) + "\r"},
        {"no-break spaces of the pieces become blanks", "Orvik~Möbel, 350mm~tief, 2 Türen",
         "Orvik Möbel, 350mm tief, 2~Türen"},
        // the last comma followed by something else than a blank
        {"a letter after the last comma", "a, b,c", "a, b,c"},
        {"a letter after the last comma, the item on a new line", a34 + ",Bcd", a34 + ",\nBcd"},
        {"a line feed after the last comma", "a, b,\nc", "a, b,\nc"},
        {"a line feed after the last comma of a long text", a20 + ", " + b12 + ",\nCC~DD~EE",
         a20 + ", " + b12 + ",\nCC DD EE"},
        {"two commas together", "a,,b", "a,,b"},
        {"a comma as the last character", "a, b,", "a, b,"},
        {"an empty item between commas", "a, , b", "a, , b"},
    };
    for (const Case& c : cases) {
        // Input and expectation both pass through nb(), so "~" means the same on either side of
        // the table.
        const WrappedDescription w = business::wrapDescription(nb(c.description), tenEach);
        EXPECT_EQ(visible(w.text), visible(nb(c.wrapped))) << c.what;
    }
}

// The forty characters measure 400 points, more than a whole line holds. The reported tail
// includes the comma and blank in front of the item; when everything fits it is empty.
TEST(EditDescription, AnItemTooWideOnItsOwnIsShownFirst) {
    const QString item(40, QLatin1Char('Y'));
    EXPECT_EQ(business::wrapDescription("a, " + item, tenEach).overWideTail, ", " + item);
    EXPECT_EQ(business::wrapDescription("a, b", tenEach).overWideTail, QString());
}

// Here the widths come from the real text measure, so the exact breaks are not fixed. What must
// hold is that undoing the line ends gives back the description, and that joined pieces stay under
// the limit.
TEST(EditDescription, NothingIsLostOrRepeatedWithTheRealMeasure) {
    const QString descriptions[] = {
        "Orvik Möbel 3breit(750/750/500), 2hoch(350/250), 350mm tief, 2 Klapptüren",
        "Orvik Möbel 4breit(750/750/750/750), 6hoch(350/350/350/350/250/250), 350mm tief, 3 Klapptüren, "
        "2 Ausziehtüren, 4 Hängeregister, 1 Einschubtüre mit Schloss, 2 Einlegerahmen, Lenkrollen weich, Farbe "
        "Reinweiss",
        "Tisch, Stuhl",
    };
    for (const QString& d : descriptions) {
        const QString wrapped = business::wrapDescription(d, business::descriptionTextWidth).text;
        EXPECT_EQ(unwrapped(wrapped), d) << visible(wrapped).toStdString();
        // a line of several pieces is narrower than the limit
        for (const QString& line : wrapped.split(QLatin1Char('\n'))) {
            // One comma may belong to a single piece that was too wide and stands alone, which is
            // allowed to pass the limit. Two commas mean that pieces were joined, and then the
            // width counts.
            if (line.count(QLatin1Char(',')) > 1)
                EXPECT_LT(business::descriptionTextWidth(line), 372) << visible(line).toStdString();
        }
    }
}

// Only a furniture number of one or more leads to wrapping: empty, "0", "0.5" and "abc" leave the
// text alone. The free text holds a no-break space, a line feed and a carriage return, so even a
// small rewrite would show.
TEST(EditDescription, FreeArticlesAndTextsWithoutACommaStayAsTheyAre) {
    const QString free = nb("Tisch, Eiche~massiv,\nmit Schublade\r");
    struct Case {
        QString description;
        const char* furnitureNumber;
        bool wrapped;
    };
    const Case cases[] = {
        {free, "", false},       {free, "0", false},  {free, "0.5", false}, {free, "abc", false},
        {"Schrank 17", "17", false}, {free, "1", true}, {free, "17", true},
    };
    for (const Case& c : cases) {
        const WrappedDescription w =
            business::editedDescription(c.description, QString::fromUtf8(c.furnitureNumber), tenEach);
        // The layout itself is covered by the cases above; here it is enough that the result
        // equals that of wrapDescription.
        if (c.wrapped) EXPECT_EQ(w.text, business::wrapDescription(c.description, tenEach).text);
        else EXPECT_EQ(w.text, c.description) << c.furnitureNumber;
    }
}

// ---- On a copy of the template database

class ArticleCustomer : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("Kundenkartei.sqlite"));
        ASSERT_TRUE(QFile::copy(testing_support::templateDir() + QStringLiteral("/KundenkarteiInstall.sqlite"), path));
        // QFile::copy takes over the permissions of its source, so a write-protected template
        // would give a copy that refuses the inserts below.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        db = db::Database::openExisting(path);
        db.exec("INSERT INTO Kundenkartei (Kundenname, Email) VALUES ('Muster AG' || char(13) || 'Bern', 'info@muster.ch')");
        // The row number has to be read before the next insert replaces it.
        customer = db.lastInsertRowId();
        db.exec(QStringLiteral("INSERT INTO Artikel (KundenkarteiID, Bezeichnung) VALUES (%1, 'alt')").arg(customer));
        article = db.lastInsertRowId();
    }

    // Members are destroyed in reverse order, so the folder, declared first, outlasts the database
    // whose file lies in it.
    QTemporaryDir dir;
    db::Database db;
    std::int64_t customer = 0;
    std::int64_t article = 0;
};

TEST_F(ArticleCustomer, TheCustomerIsTheArticlesOwn) {
    db.exec("INSERT INTO Kundenkartei (Kundenname, Email) VALUES ('Andere GmbH', 'x@andere.ch')");
    const std::optional<business::ArticleCustomer> c = business::readArticleCustomer(db, article);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->id, customer);
    EXPECT_EQ(c->name, "Muster AG\rBern");
    EXPECT_EQ(c->email, "info@muster.ch");

    // Without its customer row the article still yields a result: the number stored in the article
    // stays, name and email are empty. Only a missing article gives no result at all.
    db.exec(QStringLiteral("DELETE FROM Kundenkartei WHERE ID = %1").arg(customer));
    const std::optional<business::ArticleCustomer> orphan = business::readArticleCustomer(db, article);
    ASSERT_TRUE(orphan);
    EXPECT_EQ(orphan->id, customer);
    EXPECT_EQ(orphan->name, QString());
    EXPECT_EQ(orphan->email, QString());

    EXPECT_FALSE(business::readArticleCustomer(db, article + 1));
}

}  // namespace
