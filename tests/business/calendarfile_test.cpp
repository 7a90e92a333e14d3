/*
 * Checks the calendar export at three levels: the logical lines built from an entry, the bytes of
 * the file with CR LF ends and folded lines, and the whole export with its database total, written
 * file and opened document. The text tests call the functions directly on sample() or on an entry
 * of their own. The order total and the export run on the OrdersTest fixture, which supplies the
 * database, the documents folder and a recorded user interface. Line numbers in the expectations
 * count from 1 in the first test's table and from 0 in direct list indices.
 */
#include <QFileInfo>
#include <QStringDecoder>

#include "business/calendarfile.h"
#include "business/ordersfixture.h"

namespace {

using business::CalendarEntry;
using ordertest::OrdersTest;

// Several expectations depend on these exact texts and lengths: the DESCRIPTION line comes to 72
// octets, just short of the fold at 75, so a longer value here would change the number of physical
// lines.
CalendarEntry sample() {
    CalendarEntry e;
    e.deliveryDate = QStringLiteral("05.11.2024");
    e.title = QStringLiteral("Beispiel AG");
    e.street = QStringLiteral("Seestrasse 5");
    e.postcode = QStringLiteral("8000");
    e.town = QStringLiteral("Zürich");
    e.phone = QStringLiteral("+41 (0)44 123 45 67");
    e.total = QStringLiteral("1254.75");
    e.description = QStringLiteral("Schrank");
    e.remarks = QStringLiteral("Lift");
    return e;
}

// The physical lines of a file, without their CR LF.
QList<QByteArray> physicalLines(const QByteArray& content) {
    // Splitting "a\r\nb\r\n" at LF gives "a\r", "b\r" and an empty piece. Taking that last piece
    // off leaves one entry per line and proves the final line end at once.
    QList<QByteArray> lines = content.split('\n');
    EXPECT_TRUE(lines.takeLast().isEmpty());  // the last line ends with its line end too
    for (QByteArray& line : lines) {
        EXPECT_TRUE(line.endsWith('\r')) << line.toStdString();
        // The expectation above does not stop the test, so one character goes even when it is not
        // a CR.
        line.chop(1);
    }
    return lines;
}

TEST(CalendarFile, HoldsTheEventOnTheDeliveryDateInItsThirtyNineLines) {
    const QStringList lines = business::calendarLines(sample());
    // The list is indexed by fixed numbers below, so a wrong size has to end the test here.
    ASSERT_EQ(lines.size(), 39);
    const struct {
        int line;
        const char* text;
    } expected[] = {
        {1, "BEGIN:VCALENDAR"},
        {5, "PRODID:-//Apple Inc.//Mac OS X 10.13.3//EN"},
        {12, "TZOFFSETFROM:+0100"},
        {13, "RRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=-1SU"},
        {25, "END:VTIMEZONE"},
        {26, ""},
        {27, "BEGIN:VEVENT"},
        {28, "CREATED:20241105T091240Z"},
        {29, "DTEND;TZID=Europe/Berlin:20241105T190000"},
        {32, "SUMMARY:Beispiel AG"},
        {33, "DTSTART;TZID=Europe/Berlin:20241105T180000"},
        {34, "DTSTAMP:20241105T091555Z"},
        {35, "LOCATION:Seestrasse 5\\,8000 Zürich"},
        {36, "SEQUENCE:0"},
        {37, "DESCRIPTION:+41 (0)44 123 45 67\\n\\nPreis: CHF 1254.75\\n\\nSchrank\\n\\nLift"},
        {39, "END:VCALENDAR"},
    };
    for (const auto& e : expected) EXPECT_EQ(lines[e.line - 1], QString::fromUtf8(e.text)) << e.line;

    const QByteArray content = business::calendarFileContent(sample());
    // A UTF-8 byte order mark would stand in front of BEGIN:VCALENDAR and become part of the first
    // line.
    EXPECT_FALSE(content.startsWith("\xEF\xBB\xBF"));
    const QList<QByteArray> physical = physicalLines(content);
    ASSERT_EQ(physical.size(), 39);
    EXPECT_EQ(physical[34], QStringLiteral("LOCATION:Seestrasse 5\\,8000 Zürich").toUtf8());
}

// An empty entry shows which characters are fixed: LOCATION keeps the escaped comma between street
// and postcode and the space before the town, DESCRIPTION keeps its three pairs of line breaks
// around the price.
TEST(CalendarFile, EmptyValuesKeepTheSeparators) {
    CalendarEntry e;
    e.deliveryDate = QStringLiteral("05.11.2024");
    e.total = QStringLiteral("0.00");
    const QStringList lines = business::calendarLines(e);
    EXPECT_EQ(lines[31], "SUMMARY:");
    EXPECT_EQ(lines[34], "LOCATION:\\, ");
    EXPECT_EQ(lines[36], "DESCRIPTION:\\n\\nPreis: CHF 0.00\\n\\n\\n\\n");
}

TEST(CalendarFile, ValuesAreEscapedSoNoneAddsALineOrAProperty) {
    // A comma, semicolon or backslash gets a backslash in front; CR, LF and CR LF each become one
    // \n; a tab stays, while the control characters 0x07 and 0x7F vanish.
    const struct {
        QString value;
        QString text;
    } cases[] = {
        {"Holz, Stahl; Glas AG\rz.H. Frau Rüegg", "Holz\\, Stahl\\; Glas AG\\nz.H. Frau Rüegg"},
        {"C:\\Lager", "C:\\\\Lager"},
        {"eins\r\nzwei\nEND:VEVENT", "eins\\nzwei\\nEND:VEVENT"},
        {"Tab\tbleibt", "Tab\tbleibt"},
        {QStringLiteral("Klingel\x07") + QChar(0x7F) + "weg", "Klingelweg"},
    };
    for (const auto& c : cases) EXPECT_EQ(business::calendarText(c.value), c.text) << c.value.toStdString();

    CalendarEntry e = sample();
    e.title = "Holz, Stahl; Glas AG\rz.H. Frau Rüegg";
    // Unescaped, the text after the break would stand on a line of its own and read as a second
    // start date.
    e.remarks = "Erst\nDTSTART:19700101T000000";
    const QStringList lines = business::calendarLines(e);
    ASSERT_EQ(lines.size(), 39);
    EXPECT_EQ(lines[31], "SUMMARY:Holz\\, Stahl\\; Glas AG\\nz.H. Frau Rüegg");
    EXPECT_TRUE(lines[36].endsWith("\\n\\nErst\\nDTSTART:19700101T000000"));
    // Removing each CR LF followed by a space undoes the folding. Any line beyond 39 would then
    // come from a value.
    QByteArray unfolded = business::calendarFileContent(e);
    unfolded.replace("\r\n ", "");
    EXPECT_EQ(physicalLines(unfolded).size(), 39);
    EXPECT_FALSE(unfolded.contains("\r\nDTSTART:1970"));
}

// The description line grows to 233 octets here: 57 up to the price's separator, 40 for the "a",
// 120 for the "ü" and 16 for the rest. It needs at least four physical lines.
TEST(CalendarFile, LongLinesAreFoldedAtSeventyFiveOctetsBetweenCharacters) {
    CalendarEntry e = sample();
    // "ü" takes two octets: some of them fall on the fold
    e.description = QString(40, QLatin1Char('a')) + QString(60, QChar(0x00FC)) + QStringLiteral(" Schrank");
    const QList<QByteArray> physical = physicalLines(business::calendarFileContent(e));
    ASSERT_GT(physical.size(), 39);
    QByteArray unfolded;
    int descriptionLines = 0;
    for (const QByteArray& line : physical) {
        EXPECT_LE(line.size(), 75);
        // A new decoder for each line remembers no bytes of the line before, so the second half of
        // a split "ü" has no first half and sets the error.
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString decoded = utf8(line);
        EXPECT_FALSE(utf8.hasError()) << line.toStdString();  // no character cut in two
        // The leading space belongs to the fold and not to the value. Collecting continuation
        // lines this way relies on DESCRIPTION being the only line long enough to be folded.
        if (line.startsWith(' ')) {
            ++descriptionLines;
            unfolded += line.mid(1);
        } else if (line.startsWith("DESCRIPTION:")) {
            unfolded = line;
        }
    }
    EXPECT_GE(descriptionLines, 2);
    EXPECT_EQ(QString::fromUtf8(unfolded), business::calendarLines(e)[36]);
}

// An empty problem text means the date is accepted. 29.02.2024 passes because 2024 is a leap year,
// 31.04.2025 fails because April has 30 days, and 1.1.25 fails although a reader would understand
// it.
TEST(CalendarFile, OnlyARealDateIsExported) {
    const struct {
        const char* date;
        bool real;
    } cases[] = {{"05.11.2024", true}, {"29.02.2024", true}, {"31.04.2025", false}, {"1.1.25", false},
                 {"", false}, {"05/11/2024", false}, {"00.05.2024", false}};
    for (const auto& c : cases) {
        const QString problem = business::deliveryDateProblem(QString::fromUtf8(c.date));
        EXPECT_EQ(problem.isEmpty(), c.real) << c.date;
        if (!c.real) EXPECT_TRUE(problem.startsWith(" Fehler ")) << c.date;
    }
}

// Rows count whatever their status: 1000.25 and 254.5 make 1254.75, while the 99 belongs to order
// 10001. An order without rows totals "0.00", not an empty text.
TEST_F(OrdersTest, TheTotalAddsEveryRowOfTheOrder) {
    const std::int64_t customer = addCustomer(QStringLiteral("Beispiel AG"));
    addArticle(customer, "Auftragsnr, Preis, Status", "10000, 1000.25, 'offen'");
    addArticle(customer, "Auftragsnr, Preis, Status", "10000, 254.5, 'erledigt'");
    addArticle(customer, "Auftragsnr, Preis, Status", "10001, 99, 'offen'");
    EXPECT_EQ(business::orderTotal(db, "10000"), "1254.75");
    EXPECT_EQ(business::orderTotal(db, "10002"), "0.00");
    // The quote would break a statement that had the number pasted in; here it just matches no
    // order.
    EXPECT_EQ(business::orderTotal(db, "10000'"), "0.00");
}

TEST_F(OrdersTest, AnExportWritesTheFileWholeAndOpensItOnce) {
    const std::int64_t customer = addCustomer(QStringLiteral("Beispiel AG"));
    addArticle(customer, "Auftragsnr, Preis", "10000, 37.5");
    std::vector<QString> totals;
    const auto noteTotal = [&](const QString& t) { totals.push_back(t); };
    // The total in the file comes from the order's rows: sample() says 1254.75, but the callback
    // and the file get 37.50.
    ASSERT_TRUE(business::exportToCalendar(nullptr, db, "10000", sample(), documents, noteTotal));
    const QString path = documents + "Temp.ics";
    EXPECT_EQ(totals, std::vector<QString>{"37.50"});
    EXPECT_TRUE(readFile(path).contains("Preis: CHF 37.50"));
    ASSERT_EQ(testing_support::fakeUi().launched.size(), 1u);
    EXPECT_EQ(testing_support::fakeUi().launched[0].toLocalFile(), QFileInfo(path).absoluteFilePath());

    // a second export replaces the first
    CalendarEntry other = sample();
    other.title = QStringLiteral("Muster GmbH");
    ASSERT_TRUE(business::exportToCalendar(nullptr, db, "10000", other, documents, noteTotal));
    EXPECT_TRUE(readFile(path).contains("SUMMARY:Muster GmbH\r\n"));
    EXPECT_FALSE(readFile(path).contains("Beispiel AG"));
}

// Three failures in a row: an impossible date and a missing folder are told in a message and
// return false, a database error is thrown to the caller. The launch list is checked once, after
// all three.
TEST_F(OrdersTest, ARefusedOrFailedExportWritesAndOpensNothing) {
    CalendarEntry e = sample();
    e.deliveryDate = QStringLiteral("31.04.2025");
    bool totalRead = false;
    // The callback would set the flag, so the date must be checked before the total is handed on.
    EXPECT_FALSE(business::exportToCalendar(nullptr, db, "10000", e, documents, [&](const QString&) { totalRead = true; }));
    EXPECT_FALSE(totalRead);
    EXPECT_FALSE(QFileInfo::exists(documents + "Temp.ics"));
    ASSERT_EQ(testing_support::fakeUi().messages.size(), 1);
    EXPECT_TRUE(testing_support::fakeUi().messages[0].startsWith(" Fehler "));

    const QString missing = documents + "fehlt/";
    EXPECT_FALSE(business::exportToCalendar(nullptr, db, "10000", sample(), missing, {}));
    EXPECT_EQ(testing_support::fakeUi().messages.size(), 2);
    EXPECT_TRUE(testing_support::fakeUi().messages[1].startsWith(" Fehler "));

    db.exec("DROP TABLE Artikel");
    EXPECT_THROW(business::exportToCalendar(nullptr, db, "10000", sample(), documents, {}), db::Error);
    EXPECT_FALSE(QFileInfo::exists(documents + "Temp.ics"));
    EXPECT_TRUE(testing_support::fakeUi().launched.empty());
}

}  // namespace
