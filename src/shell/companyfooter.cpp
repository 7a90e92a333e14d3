#include "shell/companyfooter.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/page.h"

namespace shell {

CompanyFooter companyFooterOf(const Globals& settings) {
    return {settings.FirmaName, settings.FirmaEmail, settings.FirmaTelefon, settings.FirmaMobile, settings.FirmaWebSeite};
}

QString footerPhoneItem(const CompanyFooter& footer) {
    return footer.phone.trimmed().isEmpty() ? footer.mobile : footer.phone;
}

namespace {

// The least room between two items that still reads as two.
constexpr double kLeastGap = 4;
constexpr double kFooterX = 37;

using Items = std::array<QString, 4>;
using Places = std::array<double, 4>;

// Widths of the items as they print in the font.
Places drawnWidths(const platform::Page& page, const Items& items, const QFont& font) {
    Places widths{};
    for (std::size_t i = 0; i < items.size(); ++i) widths[i] = page.textWidth(items[i], font);
    return widths;
}

// Whether the items, printed at those places, keep apart and end before the limit.
bool fits(const Places& xs, const Places& widths, double limit) {
    for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
        if (widths[i] > 0 && xs[i] + widths[i] + kLeastGap > xs[i + 1]) return false;
    }
    return xs.back() + widths.back() <= limit;
}

double sum(const Places& widths) {
    double total = 0;
    for (double w : widths) total += w;
    return total;
}

// The items from x 37, each `gap` after the end of the one before.
Places placed(const Places& widths, double gap) {
    Places xs{};
    double x = kFooterX;
    for (std::size_t i = 0; i < xs.size(); ++i) {
        xs[i] = x;
        x += widths[i] + gap;
    }
    return xs;
}

// The items spread from x 37 to the limit with equal gaps.
Places spread(const Places& widths, double limit) { return placed(widths, (limit - kFooterX - sum(widths)) / 3.0); }

}  // namespace

void drawCompanyFooter(platform::Page& page, const CompanyFooter& footer, const FooterFonts& fonts) {
    const Items items = {footer.name, footer.email, footerPhoneItem(footer), footer.webSite};

    page.setFont(fonts.measured);
    Places widths{};
    for (std::size_t i = 0; i < items.size(); ++i)
        widths[i] = fonts.width ? fonts.width(items[i]) : page.textWidth(items[i]);
    Places xs = placed(widths, std::trunc((fonts.span - sum(widths)) / 3.0));

    // Where these places would run items into each other or past the
    // printable width, the items are spread over the width that there is,
    // a point smaller each time they still do not fit.
    const double limit = page.textLimit();
    QFont font = fonts.drawn;
    Places drawn = drawnWidths(page, items, font);
    if (!fits(xs, drawn, limit)) {
        xs = spread(drawn, limit);
        while (!fits(xs, drawn, limit) && font.pointSizeF() > 1) {
            font.setPointSizeF(std::max(1.0, font.pointSizeF() - 1));
            drawn = drawnWidths(page, items, font);
            xs = spread(drawn, limit);
        }
    }

    page.setFont(font);
    page.setColor(Qt::black);
    page.drawLine(37, 800, 527, 800);
    for (std::size_t i = 0; i < items.size(); ++i) page.drawText(xs[i], 813, items[i]);
    page.setFont(fonts.drawn);
}

}  // namespace shell
