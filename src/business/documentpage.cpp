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
constexpr double kLine = 11;  // the head's lines
// rows start 20 below the head, its rule 3 below it
constexpr double kHeadToRule = 3;
constexpr double kHeadToRows = 20;
// no baseline lies below this: the footer's rule is at 800
constexpr double kLowest = 790;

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
// signature's lower edge, or the acknowledgement's line.
double receiptBlockDepth(ReceiptBlock block) { return block == ReceiptBlock::Filled ? 150 + 40 - 23 + 47 : 150 + 44; }

class DocumentPainter {
public:
    DocumentPainter(platform::Page& page, const DocumentData& doc, const DocumentLayout& layout)
        : page_(page), doc_(doc), layout_(layout), kind_(doc.kind) {}

    int draw() {
        drawHead();
        drawFooter();
        double y = layout_.tableHead + kHeadToRows;
        double sum = 0;
        int rowsOnPage = 0;
        for (const DocumentRow& row : doc_.rows) {
            page_.setFont(pageFont(8));
            const int drawnLines = int(platform::pageTextLines(row.Bezeichnung).size());
            const double lastLine = y + (drawnLines - 1) * page_.textHeight();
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
            const int lines = layout_.lineCount ? layout_.lineCount(row.Bezeichnung) : drawnLines;
            y += layout_.pitchPerLine * lines + 9;
            ++rowsOnPage;
        }

        // the totals, the closing sentence and the receipt block together
        const bool receipt = kind_ && kind_->receiptBlock;
        const double depth = (kind_ ? closingOffset(kind_->vat) : 20)
                             + (receipt ? receiptBlockDepth(layout_.receiptBlock) : 0);
        if (y + depth > kLowest && rowsOnPage > 0) y = continuePage();
        page_.setFont(pageFont(8));
        y = drawTotalsAndClosing(page_, y, kind_, sum, doc_.MwStProzent);
        page_.setFont(pageFont(9));
        y += 150;
        if (receipt) drawReceiptBlock(y);
        return page_.pageNumber();
    }

private:
    void drawHead() {
        page_.setFont(pageFont(8));
        page_.setColor(Qt::black);
        if (!doc_.letterhead.isNull())
            page_.drawImage(letterheadRect(doc_.letterhead.size(), layout_.letterheadBox), doc_.letterhead);
        if (layout_.topRule) page_.drawLine(kLeft, *layout_.topRule, kRight, *layout_.topRule);

        const DocumentCompany& c = doc_.company;
        const double top = layout_.companyTop;
        const double dateLine = top + 66;
        page_.setFont(pageFont(9));
        page_.drawText(kLeft, top, c.FirmaName);
        page_.drawText(kLeft, top + kLine, c.FirmaVorname + QLatin1Char(' ') + c.FirmaNachname);
        page_.drawText(kLeft, top + 2 * kLine, c.FirmaAdresse);
        page_.drawText(kLeft, top + 3 * kLine, c.FirmaPostleitzahl + QLatin1Char(' ') + c.FirmaOrt);
        page_.drawText(kLeft, top + 55, QStringLiteral("MwSt.-Nr."));
        page_.drawText(kValueX, top + 55, c.FirmaMwStNr);
        page_.drawText(kLeft, dateLine, QStringLiteral("Datum"));
        page_.drawLine(kLeft, layout_.titleRule, kRight, layout_.titleRule);

        if (kind_) drawKindLines(dateLine);
        drawCustomer();

        page_.drawLine(kLeft, layout_.tableRule, kRight, layout_.tableRule);
        drawTableHead(layout_.tableHead);
    }

    // The title and, from the date line on, the date and the kind's lines.
    void drawKindLines(double y) {
        page_.setFont(pageFont(14));
        page_.drawText(kLeft, layout_.titleY, kind_->title);
        page_.setFont(pageFont(9));
        page_.drawText(kValueX, y, doc_.date);
        switch (kind_->document) {
        case DocumentClass::Quittung:
            page_.drawText(kLeft, y + kLine, QStringLiteral("Quittungsnr."));
            page_.drawText(kValueX, y + kLine, doc_.number);
            break;
        case DocumentClass::Rechnung:
            page_.drawText(kLeft, y + kLine, QStringLiteral("Zahlbar bis "));
            page_.drawText(kValueX, y + kLine, doc_.dueDate);
            page_.drawText(kLeft, y + 2 * kLine, QStringLiteral("IBAN:"));
            page_.drawText(kValueX, y + 2 * kLine, doc_.company.FirmaIBAN);
            page_.drawText(kLeft, y + 3 * kLine, QStringLiteral("Rechnungsnr."));
            page_.drawText(kValueX, y + 3 * kLine, doc_.number);
            break;
        case DocumentClass::Offerte: break;
        }
    }

    // The customer, a line every 11 points, the address under the name.
    void drawCustomer() {
        const QStringList name = platform::pageTextLines(doc_.customer.Kundenname);
        if (layout_.customerLines == CustomerLines::OneOrTwo
            && (doc_.customer.Kundenname.isEmpty() || name.size() > 2))
            return;
        page_.setFont(pageFont(9));
        double y = layout_.customerTop;
        for (const QString& line : name) {
            page_.drawText(kCustomerX, y, line);
            y += kLine;
        }
        page_.drawText(kCustomerX, y, doc_.customer.Adresse);
        page_.drawText(kCustomerX, y + kLine, doc_.customer.Postleitzahl + QLatin1Char(' ') + doc_.customer.Ort);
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
        // measured in the font it is drawn in, so the last item ends at the
        // span's end
        const QFont font = pageFont(layout_.footerSize);
        app::drawCompanyFooter(page_, footer, {font, font, layout_.footerSpan, layout_.footerWidth});
    }

    // A new page with the footer and the table head; the y of its first row.
    double continuePage() {
        page_.newPage();
        drawFooter();
        if (layout_.continuationRule)
            page_.drawLine(kLeft, *layout_.continuationRule, kRight, *layout_.continuationRule);
        drawTableHead(layout_.continuationHead);
        return layout_.continuationHead + kHeadToRows;
    }

    void drawReceiptBlock(double y) {
        if (layout_.receiptBlock == ReceiptBlock::ForTheHand) {
            page_.drawText(kLeft, y, QStringLiteral("Ort:"));
            page_.drawLine(55, y + 2, 165, y + 2);
            page_.drawText(172, y, QStringLiteral("Datum:"));
            page_.drawLine(210, y + 2, 300, y + 2);
            y += 42;
            page_.drawText(kLeft, y, QStringLiteral("Betrag dankend erhalten:"));
            page_.drawLine(150, y + 2, 300, y + 2);
            return;
        }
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
    const DocumentLayout& layout_;
    const DocumentKind* kind_;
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

QRectF letterheadRect(const QSize& picture, const QRectF& box) {
    if (picture.isEmpty()) return box;
    const double scale = std::min(box.width() / picture.width(), box.height() / picture.height());
    return QRectF(box.topLeft(), QSizeF(picture.width() * scale, picture.height() * scale));
}

int drawDocument(platform::Page& page, const DocumentData& document, const DocumentLayout& layout) {
    return DocumentPainter(page, document, layout).draw();
}

}  // namespace business
