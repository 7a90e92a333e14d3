// The letterhead and signature that the settings window stores and every
// printout carries: "PageHeader.png" (2120 × 420) and "Signature.png"
// (530 × 105) in the folder "Orvik Zenrech" of the user's documents folder,
// whatever DokumentePfad holds, with the stand-by picture "Briefkopf
// Transparent.png" beside them.
//
// The settings window's OK draws them into the shared pictures Logotest6 and
// TolvanUnterschrift (drawStoredPictures), which the printouts of the run
// then show; the start-up leaves that drawing owed to the first page or
// settings window that needs the pictures (drawStoredPicturesWhenNeeded).
#pragma once

#include <QRectF>
#include <QSize>
#include <QString>

namespace shell {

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

// The same drawing, owed: each of Logotest6 and TolvanUnterschrift is
// decoded and drawn when it is first asked for, which gives the same pixels
// as drawing it now as long as the files stay as they are.
void drawStoredPicturesWhenNeeded(const QString& folder);

// Runs the owed drawings now (nothing when none is owed): before anything
// may change the stored files, as the settings window does.
void settleStoredPictures();

}  // namespace shell
