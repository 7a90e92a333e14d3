/*
 * Renders the window into an image and hands the print job a callback that paints it on a
 * landscape page. The job's two result flags become one outcome.
 */
#include "difference/printout.h"

#include <QPainter>
#include <QWidget>
#include <algorithm>

#include "platform/page.h"
#include "platform/printflow.h"

namespace diff {

QImage windowPicture(QWidget& content) {
    QImage picture(content.size(), QImage::Format_ARGB32);
    picture.fill(Qt::white);
    content.render(&picture);
    return picture;
}

void drawWindowPicture(platform::Page& page, const QImage& picture) {
    const QSizeF area = page.size();
    // The 1.0 keeps the picture from growing. A printable area of 415 × 572 gives 0.5, so 415 ×
    // 286 points.
    const double scale =
        std::min({1.0, area.width() / kPrintedSize.width(), area.height() / kPrintedSize.height()});
    page.drawImage(QRectF(QPointF(0, 0), kPrintedSize * scale), picture);
}

PrintOutcome printWindowPicture(QWidget* parent, const QImage& picture) {
    platform::PrintJob job;
    job.window = parent;
    job.landscape = true;
    job.pageSetup = true;
    job.failureText = QStringLiteral("Die Differenzliste konnte nicht gedruckt werden.");
    // The picture is captured by reference, so the job must not outlive this call.
    job.draw = [&picture](platform::Page& page) {
        drawWindowPicture(page, picture);
        return true;
    };
    const platform::PrintJobResult result = platform::printDocument(job);
    if (!result.accepted) return PrintOutcome::Cancelled;
    return result.printed ? PrintOutcome::Printed : PrintOutcome::Failed;
}

}  // namespace diff
