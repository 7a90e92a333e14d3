#include "business/documentpage.h"

#include <QFont>
#include <algorithm>

#include "business/articles.h"
#include "business/documenttotals.h"
#include "core/dates.h"
#include "core/numbers.h"
#include "platform/fonts.h"
#include "platform/page.h"
#include "shell/companyfooter.h"

namespace business {

namespace {

constexpr double kLeft = 37;
constexpr double kRight = 527;
constexpr double kValueX = 120;
constexpr double kCustomerX = 340;
constexpr double kLine = 11;  // the head's lines
// the description's column, up to 6 before the count's heading
constexpr double kDescriptionX = 95;
constexpr double kCountHeadX = 400;
constexpr double kDescriptionRoom = kCountHeadX - 6 - kDescriptionX;
// the company block stays left of the customer block
constexpr double kCompanyRight = kCustomerX - 6;
// the receipt's town stands between "Ort:" and "Datum:"
constexpr double kReceiptTownX = 60;
constexpr double kReceiptDateLabelX = 172;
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
            const QStringList description = page_.wrapText(row.Bezeichnung, kDescriptionRoom);
            const int drawnLines = int(description.size());
            const double pitch = layout_.descriptionPitch;
            // the whole row goes to the next page when its last line would not fit
            if (y + (drawnLines - 1) * pitch > kLowest && rowsOnPage > 0) {
                y = continuePage();
                rowsOnPage = 0;
            }
            page_.drawText(kLeft, y, row.Datum);
            for (int i = 0; i < drawnLines; ++i) page_.drawText(kDescriptionX, y + i * pitch, description[i]);
            page_.drawTextRightAligned(420, y, row.Anzahl);
            page_.drawTextRightAligned(475, y, amountText(row.à));
            page_.drawTextRightAligned(528, y, amountText(row.Preis));
            sum += core::CDbl(row.Preis);
            const int lines = layout_.lineCount ? layout_.lineCount(row.Bezeichnung) : drawnLines;
            y += std::max(layout_.pitchPerLine * lines + 9, pitch * (drawnLines - 1) + layout_.pitchPerLine + 9);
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
        page_.setFont(pageFont(9));
        // a line too long for the block wraps and pushes the lines below it down
        double y = top;
        for (const QString& line : {c.FirmaName, c.FirmaVorname + QLatin1Char(' ') + c.FirmaNachname, c.FirmaAdresse,
                                    c.FirmaPostleitzahl + QLatin1Char(' ') + c.FirmaOrt})
            y += kLine * page_.drawWrappedText(kLeft, y, line, companyRoom(kLeft), kLine);
        const double shift = y - (top + 4 * kLine);
        const int vatLines = drawLabelled(top + 55 + shift, QStringLiteral("MwSt.-Nr."), c.FirmaMwStNr);
        const double dateLine = top + 66 + shift + (vatLines - 1) * kLine;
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
        const double dateX = page_.valueX(kLeft, QStringLiteral("Datum"), kValueX);
        y += kLine * page_.drawWrappedText(dateX, y, doc_.date, companyRoom(dateX), kLine);
        switch (kind_->document) {
        case DocumentClass::Quittung: drawLabelled(y, QStringLiteral("Quittungsnr."), doc_.number); break;
        case DocumentClass::Rechnung:
            y += kLine * drawLabelled(y, QStringLiteral("Zahlbar bis "), doc_.dueDate);
            y += kLine * drawLabelled(y, QStringLiteral("IBAN:"), doc_.company.FirmaIBAN);
            drawLabelled(y, QStringLiteral("Rechnungsnr."), doc_.number);
            break;
        case DocumentClass::Offerte: break;
        }
    }

    // The room of a text of the head's left block that starts at x.
    double companyRoom(double x) const { return std::min(kCompanyRight, page_.textLimit()) - x; }

    // A label at the left edge and its value at x 120, or further right
    // after a long label; the number of lines the value takes.
    int drawLabelled(double y, const QString& label, const QString& value) {
        page_.drawText(kLeft, y, label);
        const double x = page_.valueX(kLeft, label, kValueX);
        return page_.drawWrappedText(x, y, value, companyRoom(x), kLine);
    }

    // The customer, a line every 11 points, the address under the name.
    void drawCustomer() {
        const QStringList name = platform::pageTextLines(doc_.customer.Kundenname);
        if (layout_.customerLines == CustomerLines::OneOrTwo
            && (doc_.customer.Kundenname.isEmpty() || name.size() > 2))
            return;
        page_.setFont(pageFont(9));
        // each line wraps inside the page, a wrapped line pushes the next down
        const double room = page_.textLimit() - kCustomerX;
        double y = layout_.customerTop;
        for (const QString& line : name) y += kLine * page_.drawWrappedText(kCustomerX, y, line, room, kLine);
        y += kLine * page_.drawWrappedText(kCustomerX, y, doc_.customer.Adresse, room, kLine);
        page_.drawWrappedText(kCustomerX, y, doc_.customer.Postleitzahl + QLatin1Char(' ') + doc_.customer.Ort, room,
                              kLine);
    }

    void drawTableHead(double y) {
        page_.setFont(pageFont(9));
        page_.drawText(kLeft, y, QStringLiteral("Datum"));
        page_.drawText(kDescriptionX, y, QStringLiteral("Bezeichnung"));
        page_.drawText(kCountHeadX, y, QStringLiteral("Anzahl"));
        page_.drawText(455, y, QStringLiteral("à"));
        page_.drawText(488, y, QStringLiteral("Preis CHF"));
        page_.drawLine(kLeft, y + kHeadToRule, kRight, y + kHeadToRule);
    }

    void drawFooter() {
        const shell::CompanyFooter footer{doc_.company.FirmaName, doc_.company.FirmaEmail, doc_.company.FirmaTelefon,
                                        doc_.company.FirmaMobile, doc_.company.FirmaWebSeite};
        // measured in the font it is drawn in, so the last item ends at the
        // span's end
        const QFont font = pageFont(layout_.footerSize);
        shell::drawCompanyFooter(page_, footer, {font, font, layout_.footerSpan, layout_.footerWidth});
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
        const double townX = page_.valueX(kLeft, QStringLiteral("Ort:"), kReceiptTownX);
        page_.drawWrappedText(townX, y, doc_.customer.Ort, kReceiptDateLabelX - 6 - townX, kLine);
        page_.drawText(kReceiptDateLabelX, y, QStringLiteral("Datum:"));
        page_.drawText(page_.valueX(kReceiptDateLabelX, QStringLiteral("Datum:"), 210), y, doc_.date);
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

DocumentCompany DocumentCompany::from(const shell::Globals& s) {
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
