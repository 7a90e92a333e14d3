/*
 * Sizes the set name dialog's canvas, has it drawn into an image and saves that image as the set
 * picture. writeSetPicture starts the drawing through the canvas, while paintSetPicture does the
 * work of a paint: it gathers the calculator window's texts, the front's placement and the price
 * list, draws, and moves the panel boxes. A price list that fails to open becomes a report and not
 * an exception, whereas a failed drawing or save throws ExportError.
 */
#include "export/setpicture.h"

#include <QCheckBox>
#include <QImage>
#include <QPainter>

#include <optional>

#include "calculator/calculatorwindow.h"
#include "calculator/printcommand.h"
#include "db/database.h"
#include "db/pricing.h"
#include "export/setnamedialog.h"
#include "export/setpicturedrawing.h"
#include "export/transferfile.h"
#include "platform/canvas.h"
#include "platform/fehler.h"
#include "platform/page.h"
#include "platform/picturefile.h"
#include "platform/ui.h"
#include "shell/globals.h"

namespace orderexport {

namespace {

// A picture whose pixels are points: 72 dots per inch.
QImage pictureOfPoints(QSize size, QImage::Format format) {
    // 72 / 0.0254 is 2834.6, rounded to 2835 dots per metre. The pixels start uninitialised, so
    // callers fill the image before drawing.
    QImage image(size, format);
    const int dotsPerMeter = qRound(72.0 / 0.0254);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    return image;
}

// The front is placed by the outer width of the calculator window that
// AufrufendesFenster names, when that window is open.
drawing::Placement frontPlacement(const shell::Globals& g) {
    const drawing::OpenFlags open{g.IstOffen, g.Ist2Offen, g.SollOffen, g.Soll2Offen};
    const drawing::DimensionsOf dimensionsOf = [](calc::Role role) {
        const calc::CalculatorWindow* window = calc::CalculatorWindow::existing(role);
        if (!window) return drawing::OuterDimensions{};
        return drawing::OuterDimensions{window->text(QStringLiteral("LabelAnzahlBreite")),
                                        window->text(QStringLiteral("LabelAnzahlHöhe"))};
    };
    return drawing::screenPlacement(g.AufrufendesFenster, open, g.SetNameBildAktiv, g.ZeichenZusatzY, dimensionsOf);
}

}  // namespace

QString setPicturePath() { return orderProgramFolder() + QLatin1Char('/') + kSetPictureFileName; }

QString paintSetPicture(SetNameDialog& dialog, QPainter& painter) {
    shell::Globals& g = shell::globals();
    const calc::PrintRequest request = calc::printRequestFor(*calc::CalculatorWindow::instance(dialog.role()));
    // Has to come before frontPlacement, which reads it from the globals.
    g.ZeichenZusatzY = kZeichenZusatzY;
    const drawing::Placement placement = frontPlacement(g);

    QString report;
    // Declared before `prices`, so the lookup made from it is destroyed first.
    db::Database database;
    std::optional<calc::RowPrices> prices;
    try {
        database = db::Database::openExisting(g.PreislistePfad);
        prices.emplace(db::priceListLookup(database));
    } catch (const db::Error& e) {
        report = db::errorReportText(e.message());
    }

    platform::Canvas* canvas = dialog.Canvas1();
    QImage image = pictureOfPoints(canvas->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    SetPictureResult result;
    {
        // The block ends the page's work on the image before the image itself is drawn.
        platform::PainterPage page(&image);
        drawing::ExtentsRef extents{g.SummeBreite, g.SummeHöhe, g.LetzteZellenBreite, g.LetzteZellenHöhe};
        result = drawSetPicture(page, request.list, placement, prices ? &*prices : nullptr, extents);
    }
    painter.drawImage(QPoint(0, 0), image);

    // The boxes' places are in the dialog; they are children of the canvas.
    for (const PlacedSetBox& box : result.boxes) {
        QCheckBox* widget = dialog.checkBox(box.name);
        if (!widget) continue;
        widget->setVisible(false);
        // For example, left 120 with the canvas at x = 20 becomes 100.
        widget->move(box.left - canvas->x(), box.top - canvas->y());
    }
    // Read after the drawing, because prices are looked up row by row while the list is drawn.
    // Nothing is lost, as `report` is still empty whenever `prices` exists.
    if (prices) report = prices->report();
    return report;
}

void writeSetPicture(SetNameDialog& dialog) {
    calc::CalculatorWindow& window = *calc::CalculatorWindow::instance(dialog.role());
    const calc::PartsListInput list = calc::printRequestFor(window).list;
    const int lines = calc::PartsRows(list.texts, list.MwStProzent).lineCount();

    platform::Canvas* canvas = dialog.Canvas1();
    // The height has to be set first, as the picture below takes its size from the canvas.
    canvas->resize(canvas->width(), setPictureHeight(list.grid, lines, list.PopupMenuPreise));
    canvas->update();

    QImage picture = pictureOfPoints(QSize(canvas->width() - kPictureWidthLess, canvas->height()), QImage::Format_RGB32);
    picture.fill(Qt::white);
    {
        QPainter painter(&picture);
        canvas->drawInto(painter);
    }
    // Checked before saving, so a failed drawing leaves a file from an earlier export in place.
    if (!dialog.pictureFailure().isEmpty()) throw ExportError(dialog.pictureFailure());

    const QString path = setPicturePath();
    if (!platform::writePngAtomically(picture, path)) {
        throw ExportError(platform::fehler(QStringLiteral("Das Bild kann nicht unter „%1“ gespeichert werden.").arg(path)));
    }
    canvas->update();
    if (!dialog.pictureDatabaseReport().isEmpty()) platform::messageBox(&window, dialog.pictureDatabaseReport());
}

}  // namespace orderexport
