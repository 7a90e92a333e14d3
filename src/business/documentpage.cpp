#include "business/documentpage.h"

#include <QFont>
#include <algorithm>

#include "app/companyfooter.h"
#include "business/articles.h"
#include "business/documenttotals.h"
#include "core/dates.h"
#include "core/numbers.h"
#include "platform/fonts.h"
#include "platform/page.h"

namespace business {

namespace {

constexpr double kLeft = 37;
constexpr double kRight = 527;
constexpr double kValueX = 120;
constexpr double kCustomerX = 340;
constexpr double kCustomerY = 180;
constexpr double kCustomerLine = 11;
constexpr double kFirstHead = 335;
constexpr double kContinuationHead = 50;
// rows start 20 below the head, its rule 3 below it
constexpr double kHeadToRule = 3;
constexpr double kHeadToRows = 20;
// no baseline lies below this: the footer's rule is at 800
constexpr double kLowest = 790;
constexpr double kLetterheadWidth = 490;
constexpr double kLetterheadHeight = 490.0 * 420.0 / 2120.0;

QFont pageFont(double size) {
    QFont f(platform::kDefaultFontName);
    f.setPointSizeF(size);
    return f;
}

// A number as the article lists show it, other texts as stored.
QString amountText(const QString& stored) {
    const std::optional<double> value = programNumber(stored);
    return value ? core::Format(*value, QStringLiteral("-###,##0.00")) : stored;
}

// How far the receipt block reaches below the closing sentence: the
// signature's lower edge.
constexpr double kReceiptBlockDepth = 150 + 40 - 23 + 47;

class DocumentPainter {
public:
    DocumentPainter(platform::Page& page, const DocumentData& doc) : page_(page), doc_(doc), kind_(*doc.kind) {}

    int draw() {
        drawHead();
        drawFooter();
        double y = kFirstHead + kHeadToRows;
        double sum = 0;
        int rowsOnPage = 0;
        for (const DocumentRow& row : doc_.rows) {
            page_.setFont(pageFont(8));
            const int lines = int(platform::pageTextLines(row.Bezeichnung).size());
            const double lastLine = y + (lines - 1) * page_.textHeight();
            if (lastLine > kLowest && rowsOnPage > 0) {
                y = continuePage();
                rowsOnPage = 0;
            }
            page_.drawText(kLeft, y, row.Datum);
            page_.drawText(95, y, row.Bezeichnung);
            page_.drawTextRightAligned(420, y, row.Anzahl);
            page_.drawTextRightAligned(475, y, amountText(row.à));
            page_.drawTextRightAligned(528, y, amountText(row.Preis));
            sum += core::CDbl(row.Preis);
            y += 9 * lines + 9;
            ++rowsOnPage;
        }

        // the totals, the closing sentence and the receipt block together
        const double depth = closingOffset(kind_.vat) + (kind_.receiptBlock ? kReceiptBlockDepth : 0);
        if (y + depth > kLowest && rowsOnPage > 0) y = continuePage();
        page_.setFont(pageFont(8));
        y = drawTotalsAndClosing(page_, y, kind_, sum, doc_.MwStProzent);
        page_.setFont(pageFont(9));
        y += 150;
        if (kind_.receiptBlock) drawReceiptBlock(y);
        return page_.pageNumber();
    }

private:
    void drawHead() {
        page_.setFont(pageFont(8));
        page_.setColor(Qt::black);
        if (!doc_.letterhead.isNull())
            page_.drawImage(letterheadRect(doc_.letterhead.size()), doc_.letterhead);

        const DocumentCompany& c = doc_.company;
        page_.setFont(pageFont(9));
        page_.drawText(kLeft, 149, c.FirmaName);
        page_.drawText(kLeft, 160, c.FirmaVorname + QLatin1Char(' ') + c.FirmaNachname);
        page_.drawText(kLeft, 171, c.FirmaAdresse);
        page_.drawText(kLeft, 182, c.FirmaPostleitzahl + QLatin1Char(' ') + c.FirmaOrt);
        page_.drawText(kLeft, 204, QStringLiteral("MwSt.-Nr."));
        page_.drawText(kValueX, 204, c.FirmaMwStNr);
        page_.drawText(kLeft, 215, QStringLiteral("Datum"));
        page_.drawLine(kLeft, 280, kRight, 280);

        page_.setFont(pageFont(14));
        page_.drawText(kLeft, 300, kind_.title);
        page_.setFont(pageFont(9));
        page_.drawText(kValueX, 215, doc_.date);
        switch (kind_.document) {
        case DocumentClass::Quittung:
            page_.drawText(kLeft, 226, QStringLiteral("Quittungsnr."));
            page_.drawText(kValueX, 226, doc_.number);
            break;
        case DocumentClass::Rechnung:
            page_.drawText(kLeft, 226, QStringLiteral("Zahlbar bis "));
            page_.drawText(kValueX, 226, doc_.dueDate);
            page_.drawText(kLeft, 237, QStringLiteral("IBAN:"));
            page_.drawText(kValueX, 237, c.FirmaIBAN);
            page_.drawText(kLeft, 248, QStringLiteral("Rechnungsnr."));
            page_.drawText(kValueX, 248, doc_.number);
            break;
        case DocumentClass::Offerte: break;
        }

        // the customer, a line every 11 points, the address under the name
        const QStringList name = platform::pageTextLines(doc_.customer.Kundenname);
        double y = kCustomerY;
        for (const QString& line : name) {
            page_.drawText(kCustomerX, y, line);
            y += kCustomerLine;
        }
        page_.drawText(kCustomerX, y, doc_.customer.Adresse);
        page_.drawText(kCustomerX, y + kCustomerLine, doc_.customer.Postleitzahl + QLatin1Char(' ') + doc_.customer.Ort);

        page_.drawLine(kLeft, 310, kRight, 310);
        drawTableHead(kFirstHead);
    }

    void drawTableHead(double y) {
        page_.setFont(pageFont(9));
        page_.drawText(kLeft, y, QStringLiteral("Datum"));
        page_.drawText(95, y, QStringLiteral("Bezeichnung"));
        page_.drawText(400, y, QStringLiteral("Anzahl"));
        page_.drawText(455, y, QStringLiteral("à"));
        page_.drawText(488, y, QStringLiteral("Preis CHF"));
        page_.drawLine(kLeft, y + kHeadToRule, kRight, y + kHeadToRule);
    }

    void drawFooter() {
        const app::CompanyFooter footer{doc_.company.FirmaName, doc_.company.FirmaEmail, doc_.company.FirmaTelefon,
                                        doc_.company.FirmaMobile, doc_.company.FirmaWebSeite};
        // measured in the font it is drawn in, so the web page ends at 582
        app::drawCompanyFooter(page_, footer, {pageFont(8), pageFont(8), 545});
    }

    // A new page with the footer and the table head; the y of its first row.
    double continuePage() {
        page_.newPage();
        drawFooter();
        drawTableHead(kContinuationHead);
        return kContinuationHead + kHeadToRows;
    }

    void drawReceiptBlock(double y) {
        page_.drawText(kLeft, y, QStringLiteral("Ort:"));
        page_.drawText(60, y, doc_.customer.Ort);
        page_.drawText(172, y, QStringLiteral("Datum:"));
        page_.drawText(210, y, doc_.date);
        y += 40;
        page_.drawText(kLeft, y, QStringLiteral("Betrag dankend erhalten:"));
        if (!doc_.signature.isNull())
            page_.drawImage(QRectF(170, y - 23, 120, 47), doc_.signature, QRectF(0, 0, 640, 250));
    }

    platform::Page& page_;
    const DocumentData& doc_;
    const DocumentKind& kind_;
};

}  // namespace

DocumentCompany DocumentCompany::from(const app::Globals& s) {
    return {s.FirmaName,   s.FirmaVorname, s.FirmaNachname, s.FirmaAdresse, s.FirmaPostleitzahl, s.FirmaOrt,
            s.FirmaMwStNr, s.FirmaIBAN,    s.FirmaEmail,    s.FirmaTelefon, s.FirmaMobile,       s.FirmaWebSeite};
}

QDate dueDate(const QDate& invoiceDate) { return invoiceDate.addDays(10); }

QString pageDate(const DocumentKind& kind, const QString& topArticleDate, const QDate& today) {
    switch (kind.document) {
    case DocumentClass::Rechnung: return core::shortDate(today);
    case DocumentClass::Quittung: return topArticleDate;
    case DocumentClass::Offerte: return QString(topArticleDate).remove(QLatin1Char('_'));
    }
    return topArticleDate;
}

QRectF letterheadRect(const QSize& picture) {
    if (picture.isEmpty()) return QRectF(kLeft, 30, kLetterheadWidth, kLetterheadHeight);
    const double scale = std::min(kLetterheadWidth / picture.width(), kLetterheadHeight / picture.height());
    return QRectF(kLeft, 30, picture.width() * scale, picture.height() * scale);
}

int drawDocument(platform::Page& page, const DocumentData& document) {
    if (!document.kind) return 0;
    return DocumentPainter(page, document).draw();
}

}  // namespace business
