/*
 * Prints the company line at the foot of a page: a rule with four items below it, spread over a
 * given span. Widths are taken first, because the gap between the items depends on their sum.
 */
#include "app/companyfooter.h"

#include <array>
#include <cmath>

#include "platform/page.h"

namespace app {

CompanyFooter companyFooterOf(const Globals& settings) {
    return {settings.FirmaName, settings.FirmaEmail, settings.FirmaTelefon, settings.FirmaMobile, settings.FirmaWebSeite};
}

QString footerPhoneItem(const CompanyFooter& footer) {
    // A phone number of blanks counts as missing and gives way to the mobile number.
    return footer.phone.trimmed().isEmpty() ? footer.mobile : footer.phone;
}

void drawCompanyFooter(platform::Page& page, const CompanyFooter& footer, const FooterFonts& fonts) {
    const std::array<QString, 4> items = {footer.name, footer.email, footerPhoneItem(footer), footer.webSite};

    page.setFont(fonts.measured);
    std::array<double, 4> widths{};
    double total = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        widths[i] = fonts.width ? fonts.width(items[i]) : page.textWidth(items[i]);
        total += widths[i];
    }
    // Four items leave three gaps: span 491 and total 190 give 100, the fraction being cut.
    const double gap = std::trunc((fonts.span - total) / 3.0);

    page.setFont(fonts.drawn);
    page.setColor(Qt::black);
    page.drawLine(37, 800, 527, 800);
    double x = 37;
    for (std::size_t i = 0; i < items.size(); ++i) {
        page.drawText(x, 813, items[i]);
        x += widths[i] + gap;
    }
}

}  // namespace app
