// The calendar file "Temp.ics" that an order's delivery appointment is
// exported to, from the order list and from the order edit dialog: one
// event from 18:00 to 19:00 (Europe/Berlin) on the delivery date, with the
// customer as its title, the address as its place and phone, order total,
// description and remarks as its text.
//
// Both exports go the same way (exportToCalendar): the delivery date must
// be a real date "dd.MM.yyyy", the order total is read from the order's
// article rows, then the file is written whole (replacing the last one) and
// opened with the program that the desktop associates with it. Each caller
// prepares its title and description itself; every value is then escaped
// as iCalendar text requires, so no value can add a line or a property.
// Lines end with CR LF and are folded at 75 octets.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace db {
class Database;
}

namespace business {

// What one appointment carries, as the caller has prepared it.
struct CalendarEntry {
    QString deliveryDate;  // "dd.MM.yyyy"
    QString title;
    QString street;
    QString postcode;
    QString town;
    QString phone;
    QString total;  // as the total query gives it ("1254.75")
    QString description;
    QString remarks;
};

// A value as iCalendar text: "\" as "\\", ";" as "\;", "," as "\,", each
// line break (CR LF, CR or LF) as "\n"; other control characters but the
// tab left out.
QString calendarText(const QString& value);

// The file's 39 lines, values escaped, not yet folded.
QStringList calendarLines(const CalendarEntry& entry);

// The file's bytes: the lines in UTF-8 without byte-order mark, each one
// ending with CR LF, a line longer than 75 octets folded (CR LF and a blank)
// before the character that would pass them.
QByteArray calendarFileContent(const CalendarEntry& entry);

// The documents folder's "Temp.ics".
QString calendarFilePath(const QString& documentsFolder);

// " Fehler " / " Das Lieferdatum „<text>“ ist kein gültiges Datum (TT.MM.JJJJ). "
// when the text is no real date "dd.MM.yyyy"; empty when it is one.
QString deliveryDateProblem(const QString& deliveryDate);

// The order's total over all its article rows, whatever their state, as
// printf('%.2f', sum(Preis)) gives it ("0.00" for an order without rows);
// the order number is bound as an integer when it is all digits, else as
// text. Throws db::Error.
QString orderTotal(db::Database& db, const QString& orderNumber);

// The export: the date checked (a refusal shows " Fehler " and the reason),
// the total read on the connection and handed to `totalRead` before it goes
// into the entry (a failing query throws db::Error on), the file written
// atomically (a failure shows " Fehler " and the reason) and opened through
// the launcher. Returns true when the file was written and handed to the
// launcher; nothing is written or opened otherwise.
bool exportToCalendar(QWidget* parent, db::Database& db, const QString& orderNumber, CalendarEntry entry,
                      const QString& documentsFolder, const std::function<void(const QString& total)>& totalRead);

}  // namespace business
