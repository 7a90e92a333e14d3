/*
 * Builds one order's delivery appointment as iCalendar text, writes it to a file and hands that to
 * the desktop. exportToCalendar drives the rest: it checks the date, reads the total into its own
 * copy of the entry, and has calendarFileContent turn the entry into bytes. That function takes
 * the unfolded lines from calendarLines, where calendarText has escaped the values, and folds
 * them. The date check has to come first, since the lines cut the date by position without testing
 * it.
 */
#include "business/calendarfile.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

#include "core/dates.h"
#include "core/textfile.h"
#include "db/database.h"
#include "platform/fehler.h"
#include "platform/ui.h"

namespace business {

namespace {

constexpr int kFoldOctets = 75;

// The date part yyyyMMdd of a delivery date "dd.MM.yyyy", cut by position.
QString datePart(const QString& date) { return date.mid(6, 4) + date.mid(3, 2) + date.mid(0, 2); }

// Octets of a code point in UTF-8.
int utf8Length(char32_t c) { return c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4; }

}  // namespace

QString calendarText(const QString& value) {
    QString out;
    out.reserve(value.size() + 8);
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        switch (c.unicode()) {
        case u'\\': out += QStringLiteral("\\\\"); break;
        case u';': out += QStringLiteral("\\;"); break;
        case u',': out += QStringLiteral("\\,"); break;
        case u'\r':
            // CR LF is one break, so the LF is stepped over here; without this it would match the
            // next case and add a second break.
            if (i + 1 < value.size() && value[i + 1] == QLatin1Char('\n')) ++i;
            out += QStringLiteral("\\n");
            break;
        case u'\n': out += QStringLiteral("\\n"); break;
        case u'\t': out += c; break;
        default:
            // The loop goes by UTF-16 units. Surrogate halves are not of the control category, so
            // a character outside the basic plane passes as its two units.
            if (c.category() != QChar::Other_Control) out += c;
            break;
        }
    }
    return out;
}

QStringList calendarLines(const CalendarEntry& e) {
    // For "24.12.2025" the cuts give 2025, 12 and 24, joined as 20251224. The same day serves for
    // the start, the end and the stamps.
    const QString d = datePart(e.deliveryDate);
    // The comma and the breaks between the values in LOCATION and DESCRIPTION are written already
    // escaped. calendarText therefore runs on the single values; run on a joined line, it would
    // double those backslashes.
    return {
        QStringLiteral("BEGIN:VCALENDAR"),
        QStringLiteral("METHOD:PUBLISH"),
        QStringLiteral("VERSION:2.0"),
        QStringLiteral("X-WR-CALNAME:Home"),
        QStringLiteral("PRODID:-//Apple Inc.//Mac OS X 10.13.3//EN"),
        QStringLiteral("X-APPLE-CALENDAR-COLOR:#1BADF8"),
        QStringLiteral("X-WR-TIMEZONE:Europe/Berlin"),
        QStringLiteral("CALSCALE:GREGORIAN"),
        QStringLiteral("BEGIN:VTIMEZONE"),
        QStringLiteral("TZID:Europe/Berlin"),
        QStringLiteral("BEGIN:DAYLIGHT"),
        QStringLiteral("TZOFFSETFROM:+0100"),
        QStringLiteral("RRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=-1SU"),
        QStringLiteral("DTSTART:19810329T020000"),
        QStringLiteral("TZNAME:MESZ"),
        QStringLiteral("TZOFFSETTO:+0200"),
        QStringLiteral("END:DAYLIGHT"),
        QStringLiteral("BEGIN:STANDARD"),
        QStringLiteral("TZOFFSETFROM:+0200"),
        QStringLiteral("RRULE:FREQ=YEARLY;BYMONTH=10;BYDAY=-1SU"),
        QStringLiteral("DTSTART:19961027T030000"),
        QStringLiteral("TZNAME:MEZ"),
        QStringLiteral("TZOFFSETTO:+0100"),
        QStringLiteral("END:STANDARD"),
        QStringLiteral("END:VTIMEZONE"),
        QString(),
        QStringLiteral("BEGIN:VEVENT"),
        QStringLiteral("CREATED:") + d + QStringLiteral("T091240Z"),
        QStringLiteral("DTEND;TZID=Europe/Berlin:") + d + QStringLiteral("T190000"),
        QStringLiteral("TRANSP:OPAQUE"),
        QStringLiteral("X-APPLE-TRAVEL-ADVISORY-BEHAVIOR:AUTOMATIC"),
        QStringLiteral("SUMMARY:") + calendarText(e.title),
        QStringLiteral("DTSTART;TZID=Europe/Berlin:") + d + QStringLiteral("T180000"),
        QStringLiteral("DTSTAMP:") + d + QStringLiteral("T091555Z"),
        QStringLiteral("LOCATION:") + calendarText(e.street) + QStringLiteral("\\,") + calendarText(e.postcode)
            + QLatin1Char(' ') + calendarText(e.town),
        QStringLiteral("SEQUENCE:0"),
        QStringLiteral("DESCRIPTION:") + calendarText(e.phone) + QStringLiteral("\\n\\nPreis: CHF ") + calendarText(e.total)
            + QStringLiteral("\\n\\n") + calendarText(e.description) + QStringLiteral("\\n\\n") + calendarText(e.remarks),
        QStringLiteral("END:VEVENT"),
        QStringLiteral("END:VCALENDAR"),
    };
}

QByteArray calendarFileContent(const CalendarEntry& entry) {
    QByteArray out;
    for (const QString& line : calendarLines(entry)) {
        int octets = 0;
        for (char32_t c : line.toUcs4()) {
            const int length = utf8Length(c);
            // Whole code points are counted, so a fold cannot split one. An "ü" takes 2 octets:
            // after 74 octets it would make 76 and moves to the next line.
            if (octets + length > kFoldOctets) {
                out += "\r\n ";
                // The blank that marks the continuation counts too, which leaves 74 octets for
                // text. A line of 80 ASCII characters becomes 75 and then the blank with 5.
                octets = 1;
            }
            out += QString::fromUcs4(&c, 1).toUtf8();
            octets += length;
        }
        out += "\r\n";
    }
    return out;
}

QString calendarFilePath(const QString& documentsFolder) { return documentsFolder + QStringLiteral("Temp.ics"); }

QString deliveryDateProblem(const QString& deliveryDate) {
    if (core::parseShortDate(deliveryDate).isValid()) return {};
    return platform::fehler(QStringLiteral("Das Lieferdatum „%1“ ist kein gültiges Datum (TT.MM.JJJJ).").arg(deliveryDate));
}

QString orderTotal(db::Database& db, const QString& orderNumber) {
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    db::Statement query = db.prepare(
        QStringLiteral("SELECT printf('%.2f', sum(Preis)) AS TotalPreis FROM Artikel WHERE Auftragsnr = ?1"));
    bool whole = false;
    // Digits too large for a qlonglong leave whole false and are bound as text, like "12a"; "0042"
    // is bound as the number 42.
    const qlonglong number = digits.match(orderNumber).hasMatch() ? orderNumber.toLongLong(&whole) : 0;
    if (whole) query.bindInt(1, number);
    else query.bindText(1, orderNumber);
    // The aggregate gives one row even without articles; its sum is then null, which printf turns
    // into 0.00.
    return query.step() ? query.text(0) : QStringLiteral("0.00");
}

bool exportToCalendar(QWidget* parent, db::Database& db, const QString& orderNumber, CalendarEntry entry,
                      const QString& documentsFolder, const std::function<void(const QString& total)>& totalRead) {
    if (const QString problem = deliveryDateProblem(entry.deliveryDate); !problem.isEmpty()) {
        platform::messageBox(parent, problem);
        return false;
    }
    entry.total = orderTotal(db, orderNumber);
    // The caller gets the total before the file is written, so it has it even if the writing
    // fails. An empty function is allowed.
    if (totalRead) totalRead(entry.total);
    const QString path = calendarFilePath(documentsFolder);
    QString error;
    if (!core::writeFileAtomically(path, calendarFileContent(entry), &error)) {
        platform::messageBox(parent, platform::fehler(error));
        return false;
    }
    platform::ui().launch(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
    return true;
}

}  // namespace business
