// The letterhead and signature of the settings window: the fitted pictures
// that a chosen file is stored as, and the previews that the window shows
// after a choice and when it opens.
#pragma once

#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>
#include <optional>

namespace settings {

enum class PictureKind { Letterhead, Signature };

struct PictureSpec {
    PictureKind kind;
    QString fileName;        // "PageHeader.png", "Signature.png"
    QSize stored;            // 2120 × 420, 530 × 105
    QSize preview;           // 355 × 71, 178 × 34
    QSize choiceBox;         // fit box of the preview after a choice: 357 × 73, 180 × 36
    QSize openingBox;        // fit box of the preview at opening: 355 × 71, 180 × 36
    bool framed;             // the letterhead's grey outline
    QString dialogTitle;     // "Briefkopf laden", "Unterschrift laden"
    QString startSubfolder;  // below the picture folder: "Briefkopf/", ""
    QString button;          // the chooser button
    QString canvas;          // the visible preview
    QString hiddenCanvas;    // its twin below the window's edge
};

const PictureSpec& pictureSpec(PictureKind kind);

// Where a chosen picture of that size is drawn in the stored picture: the
// letterhead fitted and centred in 2120 × 420; the signature fitted into
// 530 × 105 from the top-left corner, 2 pixels narrower.
QRectF storedRect(QSize picture, PictureKind kind);
// Where it is drawn in the preview after a choice: the letterhead fitted into
// 357 × 73 and centred there; the signature fitted into 180 × 36 from the
// top-left corner, 2 pixels narrower.
QRectF choicePreviewRect(QSize picture, PictureKind kind);
// Where the stored picture is drawn in the preview when the window opens:
// fitted into the opening box from the top-left corner.
QRectF openingPreviewRect(QSize picture, PictureKind kind);

// The pictures themselves, transparent where the picture does not cover
// them; the letterhead previews carry the grey outline under the picture.
QImage storedPicture(const QImage& chosen, PictureKind kind);
QImage choicePreview(const QImage& chosen, PictureKind kind);
QImage openingPreview(const QImage& stored, PictureKind kind);

// What the window shows for the picture when it opens: the stored file, else
// the stand-by picture (which is then copied under the stored name), else
// nothing.
struct OpeningSource {
    QString path;
    bool standBy = false;
};
std::optional<OpeningSource> openingSource(const QString& pictureFolder, PictureKind kind);

}  // namespace settings
