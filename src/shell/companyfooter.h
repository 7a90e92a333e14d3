// The company line at the foot of a printed page (parts lists, documents,
// order documents): a rule from (37, 800) to (527, 800) and, on the
// baseline 813, the company's name, e-mail, phone and web page spread from
// x 37 over a given span, within the printable width.
#pragma once

#include <QFont>
#include <QString>
#include <functional>

#include "shell/globals.h"

namespace platform {
class Page;
}

namespace shell {

struct CompanyFooter {
    QString name;
    QString email;
    QString phone;
    QString mobile;
    QString webSite;
};

// FirmaName, FirmaEmail, FirmaTelefon, FirmaMobile, FirmaWebSeite.
CompanyFooter companyFooterOf(const Globals& settings);

// The third item: the phone number as stored, or the mobile number when
// the phone number is only white space.
QString footerPhoneItem(const CompanyFooter& footer);

struct FooterFonts {
    QFont drawn;     // the items are printed in this font, black
    QFont measured;  // their widths for the spacing are taken in this one
    double span = 545;  // from x 37 to where the last item ends
    // Where set, the widths for the spacing come from it instead of the
    // measured font.
    std::function<double(const QString& item)> width = nullptr;
};

// Draws the rule and the four items: name at x 37, each further item
// gap = trunc((span − the four widths) / 3) after the end of the one
// before. Where the items at these places, in the font they print in, would
// come closer than 4 points to each other or pass the printable width less
// 12, they are spread instead from x 37 to that edge with equal gaps; while
// they still do not fit, their font is set a point smaller. No item is cut.
// Leaves the page's font at fonts.drawn and its colour black.
void drawCompanyFooter(platform::Page& page, const CompanyFooter& footer, const FooterFonts& fonts);

}  // namespace shell
