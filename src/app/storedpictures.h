// The letterhead and signature that the settings window stores and every
// printout carries: "PageHeader.png" (2120 × 420) and "Signature.png"
// (530 × 105) in the folder "Orvik Zenrech" of the user's documents folder,
// whatever DokumentePfad holds, with the stand-by picture "Briefkopf
// Transparent.png" beside them.
//
// The settings window's OK and the start-up draw them into the shared
// pictures Logotest6 and TolvanUnterschrift (drawStoredPictures), which the
// printouts of the run then show.
#pragma once

#include <QRectF>
#include <QSize>
#include <QString>

namespace app {

inline const QString kLetterheadFileName = QStringLiteral("PageHeader.png");
inline const QString kSignatureFileName = QStringLiteral("Signature.png");
inline const QString kStandByPictureFileName = QStringLiteral("Briefkopf Transparent.png");
inline constexpr QSize kLetterheadSize(2120, 420);
inline constexpr QSize kSignatureSize(530, 105);

// "<documents>/Orvik Zenrech/", ending with "/".
QString pictureFolder();

// The factor that fits a picture into a box with its proportions kept: the
// smaller of box width / width and box height / height (equal ones: the
// width's). Above 1 for a picture smaller than the box.
double fitFactor(QSize picture, QSize box);

// The picture scaled by the fit factor for the box, at the box's top-left
// corner (not rounded).
QRectF fittedAtTopLeft(QSize picture, QSize box);
// The same, centred in the box.
QRectF fittedCentred(QSize picture, QSize box);

// Draws the stored pictures of the folder into the shared pictures:
// Logotest61 over the whole of Logotest6, then "PageHeader.png" stretched over
// all of it; TolvanUnterschrift1 over the whole of TolvanUnterschrift, then
// "Signature.png" fitted at its top-left corner with its proportions kept. A
// missing or unreadable file only skips its own drawing.
void drawStoredPictures(const QString& folder);

}  // namespace app
