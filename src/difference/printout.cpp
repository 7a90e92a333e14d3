#include "difference/printout.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QWidget>
#include <algorithm>

#include "platform/page.h"
#include "platform/ui.h"

namespace diff {

QImage windowPicture(QWidget& content) {
    QImage picture(content.size(), QImage::Format_ARGB32);
    picture.fill(Qt::white);
    content.render(&picture);
    return picture;
}

void drawWindowPicture(platform::Page& page, const QImage& picture) {
    const QSizeF area = page.size();
    const double scale =
        std::min({1.0, area.width() / kPrintedSize.width(), area.height() / kPrintedSize.height()});
    page.drawImage(QRectF(QPointF(0, 0), kPrintedSize * scale), picture);
}

PrintOutcome printWindowPicture(QWidget* parent, const QImage& picture) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    platform::UserInterface& ui = platform::ui();
    if (!ui.pageSetupDialog(parent, &printer)) return PrintOutcome::Cancelled;
    if (!ui.printDialog(parent, &printer)) return PrintOutcome::Cancelled;
    platform::PainterPage page(&printer);
    if (!page.isActive()) return PrintOutcome::Failed;
    drawWindowPicture(page, picture);
    return page.finish() ? PrintOutcome::Printed : PrintOutcome::Failed;
}

}  // namespace diff
