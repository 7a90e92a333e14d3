// The set picture of an export: the opening of the set name dialog sizes its
// canvas, draws the parts list and the cabinet front into it and saves it as
// "TempImage.png" in the order program's folder, before the furniture number
// file is written.
//
// The canvas has no drawing yet: this step leaves the canvas as laid out and
// writes no picture. It is the one place where the picture comes in.
#pragma once

namespace orderexport {

class SetNameDialog;

// Throws ExportError (" Fehler " and the reason) when the picture cannot be
// written; the export then takes its cancel path without showing the dialog.
void writeSetPicture(SetNameDialog& dialog);

}  // namespace orderexport
