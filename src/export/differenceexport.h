// The export of the difference list to the order program: the parts left
// over ("Rest") and the parts missing ("Fehlt") as two sets of
// "Transfer.csv", under the names and signs the user confirms in the
// difference list's set name dialog. The difference list's export button
// asks for it (Differenzliste::exportRequested); the application connects
// the two.
#pragma once

namespace diff {
class Differenzliste;
}

namespace orderexport {

// Runs the export of the window, in this order:
//   1. checks: a colour of the colour table ("Bitte Farbe auswählen" and the
//      focus to ComboBoxFarbe otherwise), the order program's folder; a
//      refusal changes nothing;
//   2. the window's valuation (PushButtonAusrechnen), the default names
//      "Material Rest" and "Material Fehlt";
//   3. the set name dialog, modal within the window; "Abbrechen" ends here
//      and touches no file;
//   4. the transfer file written whole: the header, the Rest set, the Fehlt
//      set, each when ticked (a failure shows " Fehler " and the reason and
//      keeps the old file);
//   5. then "TempImage.png" and "TempImage.jpg" deleted from the folder.
// Errors are shown over the window; none leaves the function.
void exportDifferenceList(diff::Differenzliste& window);

}  // namespace orderexport
