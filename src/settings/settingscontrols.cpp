/*
 * Holds the settings window's layout as one constant table, each entry pairing a page with a
 * control row, and offers it with the pages or as bare rows. Creation numbers run from 1 in table
 * order, so a new control goes at the end with the next number. Names are the link to other code:
 * the font rows and path choosers refer to controls by exactly these strings, so a renamed control
 * must be renamed there too. Tab indexes may repeat, even within a page. Only labels and text
 * fields of the path page carry Hidden; its chooser buttons do not.
 */
#include "settings/settingscontrols.h"

#include <array>
#include <vector>

namespace settings {

namespace {

using enum platform::ControlKind;
using A = platform::TextAlign;
using namespace platform::control_flag;
using P = Page;

// Shared by the four size boxes, one entry per line. The row of a size is the size less 8, so "12"
// is row 4, which kSizeRowOf12 relies on. A size inserted before "12" would shift that row, and
// the constant would have to change with it; sizes added after "16" leave it alone.
constexpr const char* kSizes = "8\n9\n10\n11\n12\n13\n14\n15\n16";
// Used by TextFieldIBAN, the only row with a tooltip text. The two phone rows pass an empty
// tooltip just to reach the columns behind it, because the values are given by position. The line
// break is part of the text.
constexpr const char* kIbanTip = "Diese Daten können Sie bei Ihrer Bank anfordern.\r\nz.B. QR-Einzahlungsschein bestellen.";
// Shared by TextFieldTelefon and TextFieldMobile. The mask is 19 characters long, counting its
// plus sign, brackets and blanks, and both rows give 19 as the maximum length. A longer or shorter
// mask needs that number changed in both rows.
constexpr const char* kPhoneMask = "+## (#)## ### ## ##";
// Behind the leading ">" come 26 characters: five groups of four, a single last place and five
// blanks between them, 20 + 1 + 5. TextFieldIBAN gives the same 26 as its maximum length, so the
// two have to change together.
constexpr const char* kIbanMask = ">&&## 3### #### #### #### #";

// Page, then: creation number, kind, name, left, top, width, height, text,
// tab index, flags, alignment, tooltip[, colour, maximum length, mask].
constexpr SettingsControl kControls[] = {
    {P::Window, {1, PushButton, "PushButton1", 637, 345, 80, 22, "OK", 25, TabStop}},
    {P::Window, {2, TabPanel, "TabPanel1", 20, 20, 697, 313,
                 "Pfad zu externen Dateien\npersönliche Daten\nBilder und Schriften\nFirma", 0, TabStop}},
    {P::Bilder, {3, Canvas, "CanvasSignature", 471, 90, 180, 36, "", 5}},
    {P::Pfade, {4, Label, "LabelLagerDatei", 55, 200, 124, 20, "Lager Datenbank", 0, Hidden}},
    {P::Pfade, {5, Label, "LabelDokumente", 55, 223, 124, 20, "Dokumente", 1, Hidden}},
    {P::Pfade, {6, TextField, "TextFieldDokumente", 179, 223, 459, 22, "", 6, TabStop | Hidden}},
    {P::Pfade, {7, BevelButton, "BevelButtonDirectorySearchMöbelnummer", 650, 85, 20, 20, "", 1}},
    {P::Pfade, {8, BevelButton, "BevelButtonDirectorySearchKundenDatenbank", 650, 177, 20, 20, "", 9}},
    {P::Pfade, {9, BevelButton, "BevelButtonDirectorySearchLagerDatenbank", 650, 200, 20, 22, "", 11}},
    {P::Pfade, {10, BevelButton, "BevelButtonDirectorySearchDokumente", 650, 223, 20, 20, "", 13}},
    {P::Pfade, {11, TextField, "TextFieldMöbelnummer", 179, 85, 459, 22, "", 0, TabStop | Hidden}},
    {P::Pfade, {12, TextField, "TextFieldLagerDatenbank", 179, 200, 459, 22, "", 5, TabStop | Hidden}},
    {P::Pfade, {13, TextField, "TextFieldKundenDatenbank", 179, 177, 459, 22, "", 4, TabStop | Hidden}},
    {P::Pfade, {14, Label, "LabelKundenDatei", 55, 178, 124, 20, "Kunden Datenbank", 10, Hidden}},
    {P::Pfade, {15, BevelButton, "BevelButtonDirectorySearchRechnungsnummer", 650, 108, 20, 20, "", 3}},
    {P::Pfade, {16, Label, "LabelRechnungsnummer", 55, 109, 124, 20, "Rechnungsnummer", 12, Hidden}},
    {P::Pfade, {17, TextField, "TextFieldRechnungsnummer", 179, 108, 459, 22, "", 1, TabStop | Hidden}},
    {P::Pfade, {18, BevelButton, "BevelButtonDirectorySearchQuittungsnummer", 650, 131, 20, 20, "", 5}},
    {P::Pfade, {19, Label, "LabelQuittungsnummer", 55, 132, 124, 20, "Quittungsnummer", 15, Hidden}},
    {P::Pfade, {20, TextField, "TextFieldQuittungsnummer", 179, 131, 459, 22, "", 2, TabStop | Hidden}},
    {P::Pfade, {21, Label, "LabelMöbelnummer", 55, 86, 124, 20, "Möbelnummer", 17, Hidden}},
    {P::Pfade, {22, BevelButton, "BevelButtonDirectorySearchAuftragsnummer", 650, 154, 20, 20, "", 7}},
    {P::Pfade, {23, Label, "LabelAuftragsnummer", 55, 154, 124, 20, "Auftragsnummer", 19, Hidden}},
    {P::Pfade, {24, TextField, "TextFieldAuftragsnummer", 179, 154, 459, 22, "", 3, TabStop | Hidden}},
    {P::Bilder, {25, ImageButton, "BevelButtonSignature", 471, 58, 20, 20, "", 0}},
    {P::Bilder, {26, ImageButton, "BevelButtonPageHeader", 40, 58, 20, 20, "", 1}},
    {P::Bilder, {27, Canvas, "CanvasPageHeader", 40, 90, 355, 71, "", 3}},
    {P::Bilder, {28, Label, "Label1", 503, 58, 100, 20, "Unterschrift", 6}},
    {P::Bilder, {29, Label, "Label2", 72, 58, 100, 20, "Logo Kopfzeile", 7}},
    {P::Persönlich, {30, Label, "LabelIBAN", 40, 267, 100, 20, "IBAN", 0}},
    {P::Persönlich, {31, TextField, "TextFieldIBAN", 40, 287, 349, 22, "", 22, TabStop, A::Default, kIbanTip, 0, 26,
                     kIbanMask}},
    {P::Persönlich, {32, TextField, "TextFieldMwStProzent1", 350, 233, 39, 22, "", 21, TabStop}},
    {P::Persönlich, {33, TextField, "TextFieldMwStNr", 40, 233, 298, 22, "", 20, TabStop}},
    {P::Persönlich, {34, Label, "LabelMwStProzent1", 350, 213, 49, 20, "MwSt %", 4}},
    {P::Persönlich, {35, Label, "LabelMwStNr", 40, 213, 100, 20, "MwSt Nr.", 5}},
    {P::Persönlich, {36, Label, "LabelWebSeite", 401, 157, 100, 20, "Web-Seite", 6}},
    {P::Persönlich, {37, TextField, "TextFieldWebSeite", 401, 178, 286, 22, "", 19, TabStop}},
    {P::Persönlich, {38, Label, "LabelEmail", 40, 157, 100, 20, "Email", 8}},
    {P::Persönlich, {39, TextField, "TextFieldEmail", 40, 179, 349, 22, "", 18, TabStop}},
    {P::Persönlich, {40, TextField, "TextFieldTelefon", 40, 122, 349, 22, "", 16, TabStop, A::Default, "", 0, 19,
                     kPhoneMask}},
    {P::Persönlich, {41, Label, "LabelTelefon", 40, 101, 100, 20, "Telefon", 11}},
    {P::Persönlich, {42, Label, "LabelMobile", 401, 102, 100, 20, "Mobile", 12}},
    {P::Persönlich, {43, TextField, "TextFieldMobile", 402, 123, 285, 22, "", 17, TabStop, A::Default, "", 0, 19,
                     kPhoneMask}},
    {P::Persönlich, {44, Label, "LabelTelefon1", 40, 46, 100, 20, "Vorname", 21}},
    {P::Persönlich, {45, Label, "LabelMobile1", 401, 47, 100, 20, "Nachname", 22}},
    {P::Persönlich, {46, TextField, "TextFieldVorname", 40, 67, 349, 22, "", 14, TabStop}},
    {P::Persönlich, {47, TextField, "TextFieldNachname", 402, 68, 285, 22, "", 15, TabStop}},
    {P::Bilder, {48, ComboBox, "ComboBoxFontSizeTextField", 274, 182, 64, 22, kSizes, 9, TabStop}},
    {P::Bilder, {49, ComboBox, "ComboBoxFontSizeLabel", 274, 219, 64, 22, kSizes, 12, TabStop}},
    {P::Bilder, {50, Label, "LabelFontLabel", 469, 217, 187, 25, "Tablar zu Einschubtüren 750x350", 12}},
    {P::Bilder, {51, TextField, "TextFieldFontTextField", 469, 181, 182, 28, "Dies ist ein Textfeld", 13, 0, A::Left}},
    {P::Bilder, {52, Rectangle, "FontColorTextfield", 435, 181, 22, 22, "", 14}},
    {P::Bilder, {53, Rectangle, "FontColorLabel", 435, 218, 22, 22, "", 15}},
    {P::Bilder, {54, ComboBox, "ComboBoxFontSizeCombobox", 274, 253, 64, 22, kSizes, 15, TabStop}},
    {P::Bilder, {55, ComboBox, "ComboBoxPreview", 469, 252, 182, 22, "leer", 20}},
    {P::Bilder, {56, ComboBox, "ComboBoxFontSizePushButton", 274, 291, 64, 22, kSizes, 18, TabStop}},
    {P::Bilder, {57, PushButton, "PushButtonPreview", 469, 290, 182, 22, "Button", 25}},
    {P::Bilder, {58, CheckBox, "CheckBox1", 350, 182, 81, 20, "Bold", 10, TabStop}},
    {P::Bilder, {59, CheckBox, "CheckBox2", 350, 219, 81, 20, "Bold", 13, TabStop}},
    {P::Bilder, {60, CheckBox, "CheckBox3", 350, 253, 81, 20, "Bold", 16, TabStop}},
    {P::Bilder, {61, CheckBox, "CheckBox4", 350, 291, 107, 20, "Bold", 19, TabStop}},
    {P::Bilder, {62, ComboBox, "ComboBoxFontTextField", 40, 182, 222, 22, "", 8, TabStop}},
    {P::Bilder, {63, ComboBox, "ComboBoxFontLabel", 40, 219, 222, 22, "", 11, TabStop}},
    {P::Bilder, {64, ComboBox, "ComboBoxFontCombobox", 40, 253, 222, 22, "", 14, TabStop}},
    {P::Bilder, {65, ComboBox, "ComboBoxFontPushButton", 40, 290, 222, 22, "", 17, TabStop}},
    {P::Window, {66, PushButton, "PushButton2", 525, 345, 100, 22, "initialisieren", 24, TabStop}},
    {P::Window, {67, Canvas, "CanvasSignature1", 0, 460, 180, 36, "", 14}},
    {P::Window, {68, Canvas, "CanvasPageHeader1", 0, 508, 357, 73, "", 15}},
    {P::Window, {69, PushButton, "PushButtonIniLaden", 20, 345, 80, 22, "ini Laden", 23, TabStop}},
    // The company's name and address, in the grid of "persönliche Daten".
    {P::Firma, {70, Label, "LabelFirma", 40, 46, 100, 20, "Firma", 0}},
    {P::Firma, {71, TextField, "TextFieldFirma", 40, 67, 647, 22, "", 14, TabStop}},
    {P::Firma, {72, Label, "LabelStrasse", 40, 101, 100, 20, "Strasse", 1}},
    {P::Firma, {73, TextField, "TextFieldStrasse", 40, 122, 647, 22, "", 15, TabStop}},
    {P::Firma, {74, Label, "LabelPostleitzahl", 40, 157, 100, 20, "PLZ", 2}},
    {P::Firma, {75, TextField, "TextFieldPostleitzahl", 40, 179, 349, 22, "", 16, TabStop}},
    {P::Firma, {76, Label, "LabelOrt", 401, 157, 100, 20, "Ort", 3}},
    {P::Firma, {77, TextField, "TextFieldOrt", 401, 178, 286, 22, "", 17, TabStop}},
};

// The bare rows need a list of their own: in kControls a page stands between one row and the next,
// so no span of ControlRow can be laid over that table. The copy keeps the table's order, so an
// index means the same control in both lists.
const std::vector<platform::ControlRow>& rows() {
    // Built at the first call and kept until the program ends; later calls return the same list.
    // The language makes this first build happen once even when several threads call at the same
    // time.
    static const std::vector<platform::ControlRow> list = [] {
        std::vector<platform::ControlRow> r;
        // Copies the row and leaves the page behind, so a caller that has to know the page must
        // use settingsControls() instead.
        for (const SettingsControl& c : kControls) r.push_back(c.row);
        return r;
    }();
    // Returned by reference, because settingsRows makes a span of it; a span over a returned copy
    // would point to freed memory as soon as the call ended.
    return list;
}

}  // namespace

std::span<const SettingsControl> settingsControls() { return kControls; }

// The span stays valid for the rest of the run, since the list behind it is never changed after it
// is built.
std::span<const platform::ControlRow> settingsRows() { return rows(); }

}  // namespace settings
