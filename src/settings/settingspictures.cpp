/*
 * Fits a letterhead or signature into fixed pixel boxes and paints it on transparent images. The
 * table in pictureSpec holds the sizes for each kind, the rect functions turn a picture's size
 * into a target rectangle, and one shared painter routine draws the result. A chosen picture goes
 * through storedPicture and choicePreview; a stored one goes through openingPreview after
 * openingSource has found its path. Nothing here writes files.
 */
#include "settings/settingspictures.h"

#include <QFileInfo>
#include <QPainter>

#include "shell/storedpictures.h"

namespace settings {

namespace {

const QColor kFrame(0x77, 0x77, 0x77);

// A QImage made from a size has uninitialised pixels, so the fill must come before any painting.
QImage transparent(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// The outline is painted first so that the picture covers it where they overlap. The target
// rectangle may have fractions of a pixel and may reach past the image, which then clips it.
QImage drawn(QSize size, const QImage& source, const QRectF& at, std::optional<QRect> frame) {
    QImage image = transparent(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (frame) {
        painter.setPen(kFrame);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(*frame);
    }
    painter.drawImage(at, source, QRectF(source.rect()));
    return image;
}

// The left edge and the height stay, so a fitted width of 530 becomes 528 and the picture is
// squeezed slightly.
QRectF narrowedByTwo(QRectF r) {
    r.setWidth(r.width() - 2);
    return r;
}

}  // namespace

// Both tables are built on the first call and live until the program ends, so callers may keep the
// reference.
const PictureSpec& pictureSpec(PictureKind kind) {
    static const PictureSpec letterhead{PictureKind::Letterhead,
                                        shell::kLetterheadFileName,
                                        shell::kLetterheadSize,
                                        QSize(355, 71),
                                        QSize(357, 73),
                                        QSize(355, 71),
                                        true,
                                        QStringLiteral("Briefkopf laden"),
                                        QStringLiteral("Briefkopf/"),
                                        QStringLiteral("BevelButtonPageHeader"),
                                        QStringLiteral("CanvasPageHeader"),
                                        QStringLiteral("CanvasPageHeader1")};
    static const PictureSpec signature{PictureKind::Signature,
                                       shell::kSignatureFileName,
                                       shell::kSignatureSize,
                                       QSize(178, 34),
                                       QSize(180, 36),
                                       QSize(180, 36),
                                       false,
                                       QStringLiteral("Unterschrift laden"),
                                       QString(),
                                       QStringLiteral("BevelButtonSignature"),
                                       QStringLiteral("CanvasSignature"),
                                       QStringLiteral("CanvasSignature1")};
    return kind == PictureKind::Letterhead ? letterhead : signature;
}

QRectF storedRect(QSize picture, PictureKind kind) {
    const QSize box = pictureSpec(kind).stored;
    return kind == PictureKind::Letterhead ? shell::fittedCentred(picture, box)
                                           : narrowedByTwo(shell::fittedAtTopLeft(picture, box));
}

// The box is 2 pixels wider and higher than the preview it is drawn in (357 × 73 against 355 ×
// 71), so a picture filling the box loses its outermost pixels.
QRectF choicePreviewRect(QSize picture, PictureKind kind) {
    const QSize box = pictureSpec(kind).choiceBox;
    return kind == PictureKind::Letterhead ? shell::fittedCentred(picture, box)
                                           : narrowedByTwo(shell::fittedAtTopLeft(picture, box));
}

// Both kinds start at the top-left corner here, and the signature is not narrowed, because the
// stored picture already has that from storedRect.
QRectF openingPreviewRect(QSize picture, PictureKind kind) {
    return shell::fittedAtTopLeft(picture, pictureSpec(kind).openingBox);
}

QImage storedPicture(const QImage& chosen, PictureKind kind) {
    return drawn(pictureSpec(kind).stored, chosen, storedRect(chosen.size(), kind), std::nullopt);
}

QImage choicePreview(const QImage& chosen, PictureKind kind) {
    const PictureSpec& shown = pictureSpec(kind);
    const auto frame = shown.framed ? std::optional<QRect>(QRect(QPoint(0, 0), shown.choiceBox)) : std::nullopt;
    return drawn(shown.preview, chosen, choicePreviewRect(chosen.size(), kind), frame);
}

QImage openingPreview(const QImage& stored, PictureKind kind) {
    const PictureSpec& shown = pictureSpec(kind);
    const auto frame = shown.framed ? std::optional<QRect>(QRect(QPoint(0, 0), shown.preview)) : std::nullopt;
    return drawn(shown.preview, stored, openingPreviewRect(stored.size(), kind), frame);
}

// The stored file wins over the stand-by picture. The flag lets the caller make the copy, so that
// this lookup leaves the disk alone.
std::optional<OpeningSource> openingSource(const QString& pictureFolder, PictureKind kind) {
    const QString main = pictureFolder + pictureSpec(kind).fileName;
    if (QFileInfo::exists(main)) return OpeningSource{main, false};
    const QString standBy = pictureFolder + shell::kStandByPictureFileName;
    if (QFileInfo::exists(standBy)) return OpeningSource{standBy, true};
    return std::nullopt;
}

}  // namespace settings
