/*
 * Holds the part of order editing that needs no window: tables that pair control names with
 * columns, small text conversions and the update of the article row. A caller fills its fields by
 * orderEditFields() and collects them by savedControls(). No function keeps state between calls;
 * the database is handed in, and its errors pass through to the caller.
 */
#include "business/orderedit.h"

#include <QChar>

#include "business/articles.h"
#include "business/orders.h"
#include "core/fieldrules.h"
#include "core/numbers.h"
#include "db/database.h"
#include "platform/mailto.h"

namespace business {

// ---- Filling from an order row ---------------------------------------------------

std::span<const OrderEditField> orderEditFields() {
    namespace col = order_column;
    // Static storage is needed because the returned span only points at these rows.
    static constexpr OrderEditField kFields[] = {
        {"TextFieldAuftragsnr", col::Auftragsnr},     {"TextFieldKundenname", col::Kundenname},
        {"TextFieldAdresse", col::Adresse},           {"TextFieldPostleitzahl", col::Postleitzahl},
        {"TextFieldOrt", col::Ort},                   {"TextFieldTelefon", col::Telefon},
        {"TextFieldBezeichnung", col::Bezeichnung},   {"TextFieldAnzahl", col::Anzahl},
        {"TextFieldà", col::Stueckpreis},             {"TextFieldPreis", col::Preis},
        {"TextFieldDatum", col::Datum},               {"TextFieldMoebelnummer", col::Moebelnr},
        {"TextFieldQuittungsnr", col::Quittungsnr},   {"TextFieldRechnungsnr", col::Rechnungsnr},
        {"TextFieldBestelldatum", col::Bestelldatum}, {"TextFieldLieferdatum", col::Lieferdatum},
        {"ComboBoxStatus", col::Status},              {"TextFieldInfo", col::Info},
        {"TextFieldEmail", col::Email},
    };
    return kFields;
}

QString nameAreaText(const QString& customerName) {
    QString text = customerName;
    text.replace(QLatin1Char('\n'), QLatin1Char('\r'));
    return text;
}

// ---- Texts of the dialog -----------------------------------------------------------

QString documentNumberToolTip(const QString& document, const QString& number) {
    return QStringLiteral("um die ") + document + QLatin1Char(' ') + number + QStringLiteral(" zu versenden\n")
           + QStringLiteral("Maus für 1 Sekunde lang gedrückt halten.");
}

QString orderLinePrice(const QString& count, const QString& unitPrice) {
    // The product to 15 significant digits: 3 × 0.1 is the price 0.3 the user
    // expects, not the binary product's 0.30000000000000004.
    const double product = core::CDbl(count) * core::CDbl(unitPrice);
    // The 15-digit text is only a step: 'g' may write an exponent (1e15 becomes "1e+15"), so it is
    // read back to a double and formatPlain() writes the final form.
    return core::formatPlain(QString::number(product, 'g', 15).toDouble());
}

namespace {

}  // namespace

QString calendarDesignation(const QString& designation) {
    const QString separated = core::replaceFirst(designation, QChar(QChar::LineSeparator), QStringLiteral(" "));
    // Only the first line feed counts: "A\nB\nC" becomes "A@B\nC".
    return core::replaceFirst(separated, QLatin1Char('\n'), QStringLiteral("@"));
}

QUrl customerMailLink(const QString& address, const QString& designation, const QString& customerName,
                      const QString& info) {
    const QString body = QStringLiteral("Guten Tag Herr ") + core::firstLine(customerName) + QStringLiteral(" \r\r")
                         + info + QStringLiteral(" \r\r\r\r");
    return platform::mailtoLink(address, designation, body);
}

// ---- Saving ------------------------------------------------------------------------

std::span<const char* const> savedControls() {
    // saveArticleRow() matches texts to columns by position alone, so a name moved here without
    // its column would write its text into another column.
    static constexpr const char* kControls[] = {
        "TextFieldAuftragsnr", "TextFieldBezeichnung", "TextFieldAnzahl",      "TextFieldà",
        "TextFieldPreis",      "TextFieldDatum",       "TextFieldMoebelnummer", "TextFieldQuittungsnr",
        "TextFieldRechnungsnr", "TextFieldBestelldatum", "TextFieldLieferdatum", "ComboBoxStatus",
        "TextFieldInfo",
    };
    return kControls;
}

namespace {

// Accepts the ASCII digits 0 to 9 only; a sign, a blank, an empty text or digits of another script
// answer false.
bool allDigits(const QString& text) {
    if (text.isEmpty()) return false;
    for (QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    }
    return true;
}

}  // namespace

bool saveArticleRow(db::Database& db, const QStringList& texts, const QString& id) {
    const QStringList& columns = articleTableColumns();
    QStringList assignments;
    for (const QString& column : columns) assignments << column + QStringLiteral(" = ?");
    db::Statement update = db.prepare(QStringLiteral("UPDATE Artikel SET ") + assignments.join(QStringLiteral(", "))
                                      + QStringLiteral(" WHERE ID = ?"));
    // Parameters count from 1, the list from 0. A list that is too short yields empty texts for
    // the rest, as QStringList::value() answers out of range.
    for (int i = 0; i < int(columns.size()); ++i) update.bind(i + 1, storedCellValue(i, texts.value(i)));
    const int key = int(columns.size()) + 1;
    // The largest 64-bit integer has 19 digits, so up to 18 digits always fit and toLongLong()
    // cannot overflow. Other IDs are compared as text.
    if (allDigits(id) && id.size() < 19) update.bindInt(key, id.toLongLong());
    else update.bindText(key, id);
    update.run();
    return db.changes() > 0;
}

}  // namespace business
