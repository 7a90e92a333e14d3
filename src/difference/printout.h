// The difference list printed as it shows: a picture of the window on one
// page.
#pragma once

#include <QImage>
#include <QSizeF>

class QWidget;

namespace platform {
class Page;
}

namespace diff {

// The size the picture takes on the page, in points.
inline constexpr QSizeF kPrintedSize(830, 572);

// The window's content as it shows at this moment, 32-bit colour.
QImage windowPicture(QWidget& content);

// The picture from the top left of the printable area into 830 × 572 points
// (stretched to that size), scaled down with one ratio where the printable
// area is smaller, so that nothing is cut off.
void drawWindowPicture(platform::Page& page, const QImage& picture);

enum class PrintOutcome { Printed, Cancelled, Failed };

// The page setup dialog (landscape preset), then the printer dialog, then the
// one page; either dialog cancelled prints nothing. Failed: the printer took
// the page not whole or its PDF could not be written; the user was told.
PrintOutcome printWindowPicture(QWidget* parent, const QImage& picture);

}  // namespace diff
