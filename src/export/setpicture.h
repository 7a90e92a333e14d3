// The set picture of an export: the opening of the set name dialog sizes its
// canvas for the cabinet and the parts list, has the canvas drawn into a
// picture and saves it as "TempImage.png" in the order program's folder,
// before the furniture number file is written. The canvas's paint draws the
// parts list, the price summary and the cabinet front of the dialog's
// calculator window (setpicturedrawing.h) and lays the dialog's panel boxes
// out on the front.
#pragma once

#include <QString>

class QPainter;

namespace orderexport {

class SetNameDialog;

inline const QString kSetPictureFileName = QStringLiteral("TempImage.png");

// "<order program's folder>/TempImage.png".
QString setPicturePath();

// The paint of the dialog's canvas: reads the calculator window of the
// dialog's role and the price list, draws the picture on the painter with
// the canvas's top-left corner at (0, 0) and moves the panel boxes (hidden)
// to their places on the front. Returns the price list's database message
// ("Datenbankfehler: …"), empty when every price was found.
QString paintSetPicture(SetNameDialog& dialog, QPainter& painter);

// Sizes the canvas, draws it into a picture 20 pixels narrower and saves the
// picture atomically. Throws ExportError (" Fehler " and the reason) when
// the picture cannot be drawn or written; the export then takes its cancel
// path without showing the dialog. A price list that cannot be read is
// told once ("Datenbankfehler: …"), and the picture is still written.
void writeSetPicture(SetNameDialog& dialog);

}  // namespace orderexport
