/*
 * Draws the user's stored letterhead and signature files into the program's shared pictures. The
 * drawings are handed to shell::pictures as owed work, which runs when the picture is next
 * fetched, or at once when settled here. Each drawing first lays a second built-in picture over
 * the target and then the stored file, so repeating it leaves no trace of the earlier one.
 */
#include "shell/storedpictures.h"

#include <QImage>
#include <QPainter>

#include "platform/picturefile.h"
#include "shell/pictures.h"
#include "shell/settingsfile.h"

namespace shell {

QString pictureFolder() { return documentsFolderDefault(); }

// The smaller ratio makes both sides fit: 200x100 in a 100x100 box gives 0.5. Small pictures are
// enlarged. The picture's sides must not be zero, as they are divisors.
double fitFactor(QSize picture, QSize box) {
    const double byWidth = double(box.width()) / double(picture.width());
    const double byHeight = double(box.height()) / double(picture.height());
    return byWidth > byHeight ? byHeight : byWidth;
}

QRectF fittedAtTopLeft(QSize picture, QSize box) {
    const double s = fitFactor(picture, box);
    return QRectF(0, 0, picture.width() * s, picture.height() * s);
}

// A 200x100 picture in a 100x100 box becomes 100x50, placed at (0, 25).
QRectF fittedCentred(QSize picture, QSize box) {
    QRectF r = fittedAtTopLeft(picture, box);
    r.moveTo((box.width() - r.width()) / 2, (box.height() - r.height()) / 2);
    return r;
}

namespace {

// The shared pictures are drawn into; a picture loaded in a form a painter
// cannot draw into is converted in place, so every holder sees the result.
bool makePaintable(QImage& image) {
    if (image.isNull()) return false;
    if (image.format() != QImage::Format_ARGB32_Premultiplied)
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return true;
}

// Converts the target before the painter opens on it, because the conversion replaces the image's
// pixel data.
void drawInto(QImage& target, const QImage* reset, const QString& file, bool keepProportions) {
    if (!makePaintable(target)) return;
    QPainter painter(&target);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF whole(QPointF(0, 0), QSizeF(target.size()));
    if (reset && !reset->isNull()) {
        // Source mode replaces the pixels together with their alpha; blending would let the old
        // drawing show through transparent parts.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(whole, *reset, QRectF(reset->rect()));
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    const platform::PictureRead read = platform::readPicture(file);
    // With no readable file the target keeps the reset picture alone.
    if (read.status != platform::PictureRead::Status::Ok) return;
    const QRectF to = keepProportions ? fittedAtTopLeft(read.image.size(), target.size()) : whole;
    painter.drawImage(to, read.image, QRectF(read.image.rect()));
}

}  // namespace

void drawStoredPictures(const QString& folder) {
    drawStoredPicturesWhenNeeded(folder);
    settleStoredPictures();
}

void drawStoredPicturesWhenNeeded(const QString& folder) {
    using pictures::Id;
    // The folder must end with a slash, since the name is joined directly. Logotest61 is fetched
    // only when the drawing runs; if it is null, the reset is skipped.
    pictures::oweDrawing(Id::Logotest6, [file = folder + kLetterheadFileName](QImage& letterhead) {
        drawInto(letterhead, pictures::Logotest61(), file, false);
    });
    // The signature keeps its proportions at the top left, while the letterhead is stretched over
    // the whole picture.
    pictures::oweDrawing(Id::TolvanUnterschrift, [file = folder + kSignatureFileName](QImage& signature) {
        drawInto(signature, pictures::TolvanUnterschrift1(), file, true);
    });
}

// Called only for the side effect: fetching a picture runs the drawing it owes. If the picture
// cannot be loaded, the drawing stays owed.
void settleStoredPictures() {
    pictures::Logotest6();
    pictures::TolvanUnterschrift();
}

}  // namespace shell
