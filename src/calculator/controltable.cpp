/*
 * Holds the layout of the calculator windows as constant data: one row per control, in creation
 * order, with the values of the "Ist" window. The other three roles have no tables of their own;
 * controlTable(role) copies the shared rows and lays a short list of differences over the copy,
 * matched by control name. The overload without an argument gives the shared rows in place. The
 * remaining functions derive further data from a row or its kind, such as the entries of a
 * selection control or the font group. Nothing here creates a control or keeps state that changes.
 */
#include "calculator/controltable.h"

#include <array>
#include <string_view>

#include "calculator/calculatorwindow.h"

namespace calc {

namespace {

using enum ControlKind;
using A = TextAlign;
using namespace control_flag;

// Creation number, kind, name, left, top, width, height, text, tab index,
// flags, alignment, tooltip[, colour[, maximum length, mask[, array index]]].
constexpr ControlRow kControls[] = {
    {1, PushButton, "AusrechnenButton", 826, 576, 99, 22, "Ausrechnen", 33, TabStop, A::Default, ""},
    {2, Label, "Label1Breit", 282, 615, 125, 20, "1 Breit", 1, 0, A::Center, ""},
    {3, Label, "Label1Hoch", 48, 513, 80, 20, "1 Hoch", 2, 0, A::Default, ""},
    {4, Label, "LabelAbzugBleche", 170, 143, 100, 20, "Abzug Bleche", 3, 0, A::Default, ""},
    {5, Label, "LabelAbzug750_350", 78, 185, 80, 22, "750x350", 6, 0, A::Default, ""},
    {6, Label, "Label250er", 31, 832, 100, 20, "250er", 7, TabStop | Opaque, A::Default, ""},
    {7, Label, "LabelAbzug750_250", 78, 207, 80, 22, "750x250", 8, 0, A::Default, ""},
    {8, Label, "Label2Breit", 407, 615, 125, 20, "2 Breit", 9, 0, A::Center, ""},
    {9, Label, "Label2Hoch", 48, 491, 80, 20, "2 Hoch", 10, 0, A::Default, ""},
    {10, Label, "LabelAbzug350_250I", 78, 339, 80, 22, "350x250 m.L.", 11, 0, A::Default, ""},
    {11, Label, "Label350er", 31, 808, 100, 20, "350er", 12, TabStop | Opaque, A::Default, ""},
    {12, Label, "LabelAbzug350_250A", 78, 317, 80, 22, "350x250 o.L.", 13, 0, A::Default, ""},
    {13, Label, "LabelAbzug350_350A", 78, 273, 80, 22, "350x350 o.L.", 14, 0, A::Default, ""},
    {14, Label, "LabelAbzug350_350I", 78, 295, 80, 22, "350x350 m.L.", 15, 0, A::Default, ""},
    {15, Label, "Label3Breit", 532, 615, 125, 20, "3 Breit", 16, 0, A::Center, ""},
    {16, Label, "Label3Hoch", 48, 469, 80, 20, "3 Hoch", 17, 0, A::Default, ""},
    {17, Label, "Label4Breit", 657, 615, 125, 20, "4 Breit", 18, 0, A::Center, ""},
    {18, Label, "Label4Hoch", 48, 447, 80, 20, "4 Hoch", 19, 0, A::Default, ""},
    {19, Label, "LabelBleche1Anzahl", 743, 721, 54, 20, "Anzahl", 20, TabStop | Opaque, A::Default, ""},
    {20, Label, "Label500er", 31, 784, 100, 20, "500er", 21, TabStop | Opaque, A::Default, ""},
    {21, Label, "LabelAbzug500_250", 78, 251, 80, 22, "500x250 o.L.", 22, 0, A::Default, ""},
    {22, Label, "LabelAbzug500_350", 78, 229, 80, 22, "500x350 o.L.", 23, 0, A::Default, ""},
    {23, Label, "Label5Hoch", 48, 425, 80, 20, "5 Hoch", 24, 0, A::Default, ""},
    {24, Label, "Label6Hoch", 48, 403, 80, 20, "6 Hoch", 25, 0, A::Default, ""},
    {25, Label, "Label750er", 31, 761, 100, 20, "750er", 26, TabStop | Opaque, A::Default, ""},
    {26, Label, "LabelAnzahl250er", 143, 832, 54, 20, "0", 27, TabStop | Opaque, A::Default, ""},
    {27, Label, "LabelAnzahl350er", 143, 808, 54, 20, "0", 28, TabStop | Opaque, A::Default, ""},
    {28, Label, "LabelAnzahl350_250A", 743, 761, 54, 20, "0", 29, TabStop | Opaque, A::Default, ""},
    {29, Label, "LabelAnzahl350_250I", 743, 784, 54, 20, "0", 30, TabStop | Opaque, A::Default, ""},
    {30, Label, "LabelAnzahl350_350A", 451, 881, 54, 20, "0", 31, TabStop | Opaque, A::Default, ""},
    {31, Label, "LabelAnzahl350_350I", 451, 905, 54, 20, "0", 32, TabStop | Opaque, A::Default, ""},
    {32, Label, "LabelAnzahl500er", 143, 784, 54, 20, "0", 33, TabStop | Opaque, A::Default, ""},
    {33, Label, "LabelAnzahl500_250", 451, 857, 54, 20, "0", 34, TabStop | Opaque, A::Default, ""},
    {34, Label, "LabelAnzahl500_350", 451, 832, 54, 20, "0", 35, TabStop | Opaque, A::Default, ""},
    {35, Label, "LabelAnzahl750er", 143, 761, 54, 20, "0", 36, TabStop | Opaque, A::Default, ""},
    {36, Label, "LabelAnzahl750_250", 451, 808, 54, 20, "0", 37, TabStop | Opaque, A::Default, ""},
    {37, Label, "LabelAnzahl750_350", 451, 761, 54, 20, "0", 38, TabStop | Opaque, A::Default, ""},
    {38, Label, "LabelAnzahlAusziehtüren750_350", 1113, 955, 54, 20, "0", 39, TabStop | Opaque, A::Default, ""},
    {39, Label, "LabelAnzahlBreite", 907, 41, 60, 20, "", 40, TabStop, A::Right, ""},
    {40, Label, "LabelAnzahlHöhe", 907, 20, 60, 20, "", 41, TabStop, A::Right, ""},
    {41, Label, "LabelAnzahlKlapptüren500_350", 1115, 857, 54, 20, "0", 42, TabStop | Opaque, A::Default, ""},
    {42, Label, "LabelAnzahlKlapptüren750_250", 1112, 808, 54, 20, "0", 43, TabStop | Opaque, A::Default, ""},
    {43, Label, "LabelAnzahlKlapptüren750_350", 1112, 761, 54, 20, "0", 44, TabStop | Opaque, A::Default, ""},
    {44, Label, "LabelAnzahlKonnektoren", 143, 857, 54, 20, "0", 45, TabStop | Opaque, A::Default, ""},
    {45, Label, "LabelAnzahlKugeln", 143, 881, 54, 20, "0", 46, TabStop | Opaque, A::Default, ""},
    {46, Label, "LabelAnzahlMöbel", 826, 403, 77, 20, "Anzahl Möbel", 47, 0, A::Default, ""},
    {47, Label, "LabelAnzahlNivelierfüsse", 143, 905, 54, 20, "0", 48, TabStop | Opaque, A::Default, ""},
    {48, Label, "LabelAnzahlTiefe", 907, 64, 60, 20, "", 49, TabStop, A::Right, ""},
    {49, Label, "LabelAusziehtüren750_350", 912, 955, 155, 20, "Ausziehtüren 750x350", 50, TabStop | Opaque, A::Default, ""},
    {50, Label, "LabelBleche", 78, 142, 80, 20, "Bleche", 51, 0, A::Default, ""},
    {51, Label, "LabelBleche1Preis", 825, 721, 54, 20, "Preis", 52, TabStop | Opaque, A::Default, ""},
    {52, Label, "LabelBleche2", 324, 721, 100, 20, "Bleche", 53, TabStop | Opaque, A::Default, ""},
    {53, Label, "LabelBleche3", 622, 721, 100, 20, "Bleche", 54, TabStop | Opaque, A::Default, ""},
    {54, Label, "LabelBleche305_350A", 324, 881, 100, 20, "350x350A", 55, TabStop | Opaque, A::Default, ""},
    {55, Label, "LabelBleche350_250A", 622, 761, 100, 20, "350x250A", 56, TabStop | Opaque, A::Default, ""},
    {56, Label, "LabelBleche350_250I", 622, 784, 100, 20, "350x250I", 57, TabStop | Opaque, A::Default, ""},
    {57, Label, "LabelBleche350_350I", 324, 905, 100, 20, "350x350I", 58, TabStop | Opaque, A::Default, ""},
    {58, Label, "LabelBleche500_250", 324, 857, 100, 20, "500x250", 59, TabStop | Opaque, A::Default, ""},
    {59, Label, "LabelBleche500_350", 324, 832, 100, 20, "500x350", 60, TabStop | Opaque, A::Default, ""},
    {60, Label, "LabelBleche750_250", 324, 808, 100, 20, "750x250", 61, TabStop | Opaque, A::Default, ""},
    {61, Label, "LabelBleche750_350", 324, 761, 100, 20, "750x350", 62, TabStop | Opaque, A::Default, ""},
    {62, Label, "LabelBlecheAnzahl", 451, 721, 54, 20, "Anzahl", 63, TabStop | Opaque, A::Default, ""},
    {63, Label, "LabelBlechPreis", 535, 721, 54, 20, "Preis", 64, TabStop | Opaque, A::Default, ""},
    {64, Label, "LabelBreite", 850, 41, 36, 20, "Breite", 65, 0, A::Default, ""},
    {65, Label, "LabelDatum", 373, 20, 100, 20, "Datum", 66, 0, A::Default, ""},
    {66, Label, "LabelEinzelteile", 31, 721, 100, 20, "Einzelteile", 67, TabStop | Opaque, A::Default, ""},
    {67, Label, "LabelEinzelteileAnzahl", 143, 721, 54, 20, "Anzahl", 68, TabStop | Opaque, A::Default, ""},
    {68, Label, "LabelEinzelteilePreis", 229, 721, 54, 20, "Preis", 69, TabStop | Opaque, A::Default, ""},
    {69, Label, "LabelFarbe", 563, 20, 50, 19, "Farbe", 70, 0, A::Default, ""},
    {70, Label, "LabelHöhe", 850, 20, 45, 20, "Höhe", 71, 0, A::Default, ""},
    {71, Label, "LabelInhalte", 911, 721, 100, 20, "Inhalte", 72, TabStop | Opaque, A::Default, ""},
    {72, Label, "LabelInhalteAnzahl", 1112, 721, 54, 20, "Anzahl", 73, TabStop | Opaque, A::Default, ""},
    {73, Label, "LabelInhaltePreis", 1191, 721, 54, 20, "Preis", 74, TabStop | Opaque, A::Default, "", 0x000000, 0, "", 0},
    {74, Label, "LabelKlapptüren500_350", 914, 857, 155, 20, "Klapptüren 500x350", 75, TabStop | Opaque, A::Default, ""},
    {75, Label, "LabelKlapptüren750_250", 911, 808, 155, 20, "Klapptüren 750x250", 76, TabStop | Opaque, A::Default, ""},
    {76, Label, "LabelKlapptüren750_350", 911, 761, 155, 20, "Klapptüren 750x350", 77, TabStop | Opaque, A::Default, ""},
    {77, Label, "LabelKonnektoren", 31, 857, 100, 20, "Konnektoren", 78, TabStop | Opaque, A::Default, ""},
    {78, Label, "LabelKugeln", 31, 881, 100, 20, "Kugeln", 79, TabStop | Opaque, A::Default, ""},
    {79, Label, "LabelName", 20, 22, 100, 20, "Name", 80, 0, A::Default, ""},
    {80, Label, "LabelNeuPreis", 809, 500, 93, 20, "Neupreis", 81, 0, A::Right, ""},
    {81, Label, "LabelNivelierfüsse", 31, 905, 100, 20, "Nivelierfüsse", 82, TabStop | Opaque, A::Default, ""},
    {82, Label, "LabelPreis250er", 229, 832, 54, 20, "0.00", 83, TabStop | Opaque, A::Default, ""},
    {83, Label, "LabelPreis350er", 229, 808, 54, 20, "0.00", 84, TabStop | Opaque, A::Default, ""},
    {84, Label, "LabelPreis350_250A", 825, 761, 54, 20, "0.00", 85, TabStop | Opaque, A::Default, ""},
    {85, Label, "LabelPreis350_250I", 825, 784, 54, 20, "0.00", 86, TabStop | Opaque, A::Default, ""},
    {86, Label, "LabelPreis350_350A", 535, 881, 54, 20, "0.00", 87, TabStop | Opaque, A::Default, ""},
    {87, Label, "LabelPreis350_350I", 535, 905, 54, 20, "0.00", 88, TabStop | Opaque, A::Default, ""},
    {88, Label, "LabelPreis500er", 229, 784, 54, 20, "0.00", 89, TabStop | Opaque, A::Default, ""},
    {89, Label, "LabelPreis500_250", 535, 857, 54, 20, "0.00", 90, TabStop | Opaque, A::Default, ""},
    {90, Label, "LabelPreis500_350", 535, 832, 54, 20, "0.00", 91, TabStop | Opaque, A::Default, ""},
    {91, Label, "LabelPreis750er", 229, 761, 54, 20, "0.00", 92, TabStop | Opaque, A::Default, ""},
    {92, Label, "LabelPreis750_250", 535, 808, 54, 20, "0.00", 93, TabStop | Opaque, A::Default, ""},
    {93, Label, "LabelPreis750_350", 535, 761, 54, 20, "0.00", 94, TabStop | Opaque, A::Default, ""},
    {94, Label, "LabelPreisAusziehtüren750_350", 1192, 955, 54, 20, "0.00", 95, TabStop | Opaque, A::Default, ""},
    {95, Label, "LabelPreisKlapptüren500_350", 1194, 857, 54, 20, "0.00", 96, TabStop | Opaque, A::Default, ""},
    {96, Label, "LabelPreisKlapptüren750_250", 1191, 808, 54, 20, "0.00", 97, TabStop | Opaque, A::Default, ""},
    {97, Label, "LabelPreisKlapptüren750_350", 1191, 761, 54, 20, "0.00", 98, TabStop | Opaque, A::Default, ""},
    {98, Label, "LabelPreisKonnektoren", 229, 857, 54, 20, "0.00", 99, TabStop | Opaque, A::Default, ""},
    {99, Label, "LabelPreisKugeln", 229, 881, 54, 20, "0.00", 100, TabStop | Opaque, A::Default, ""},
    {100, Label, "LabelPreisNivelierfüsse", 229, 905, 54, 20, "0.00", 101, TabStop | Opaque, A::Default, ""},
    {101, Label, "LabelPreisTotal", 809, 521, 92, 20, "", 102, 0, A::Right, "", 0x3C3CFF},
    {102, Label, "LabelProzentAnzeige", 809, 478, 91, 20, "", 103, 0, A::Right, "", 0x008000},
    {103, Label, "LabelProzentEingabe", 132, 615, 115, 20, "Prozent Eingabe", 104, 0, A::Center, ""},
    {104, Label, "LabelProzentPreis", 807, 456, 96, 20, "Prozentpreis", 105, 0, A::Right, ""},
    {105, Label, "LabelTiefe", 850, 64, 36, 20, "Tiefe", 106, 0, A::Default, ""},
    {106, Rectangle, "RectangleFarbe", 745, 19, 84, 20, "", 142, 0, A::Default, "", 0xB6C5C3},
    {107, TextField, "TextFieldAbzug350_250A", 186, 317, 50, 22, "0", 8, TabStop | Disabled, A::Right, "Bitte Anzahl Abzug Bleche 350x250 ohne Loch eingeben"},
    {108, TextField, "TextFieldAbzug350_250I", 186, 339, 50, 22, "0", 9, TabStop | Disabled, A::Right, "Bitte Anzahl Abzug Bleche 350x250 mit Loch eingeben"},
    {109, TextField, "TextFieldAbzug350_350A", 186, 273, 50, 22, "0", 6, TabStop | Disabled, A::Right, "Bitte Anzahl Abzug Bleche 350x350 ohne Loch eingeben"},
    {110, TextField, "TextFieldAbzug350_350I", 186, 295, 50, 22, "0", 7, TabStop | Disabled, A::Right, "Bitte Anzahl Abzug Bleche 350x350 mit Loch eingeben"},
    {111, TextField, "TextFieldAbzug500_250", 186, 251, 50, 22, "0", 5, TabStop | Disabled, A::Right, "Bitte Anzahl Abzug Bleche 500x250 eingeben"},
    {112, TextField, "TextFieldAbzug500_350", 186, 229, 50, 22, "0", 4, TabStop | Disabled, A::Right, "Bitte Anzahl Abzug Bleche 500x350 eingeben"},
    {113, TextField, "TextFieldAbzug750_250", 186, 207, 50, 22, "0", 3, TabStop | Disabled, A::Right, "Bitte Anzahl Abzug Bleche 750x250 eingeben"},
    {114, TextField, "TextFieldAbzug750_350Ist", 186, 185, 50, 22, "0", 2, TabStop | Disabled, A::Right, "Bitte Anzahl Abzug Bleche 750x350 eingeben"},
    {115, TextField, "TextFieldAnzahlMöbel", 921, 402, 32, 22, "1", 23, TabStop, A::Right, ""},
    {116, TextField, "TextFieldDatum", 436, 18, 110, 22, "", 29, TabStop, A::Center, "Bitte Datum eingeben"},
    {117, TextField, "TextFieldProzentEingabe", 132, 576, 115, 22, "", 0, TabStop, A::Center, "Bitte Prozentanzahl eingeben"},
    {118, PushButton, "PushButtonLöschen", 826, 672, 134, 22, "Löschen", 36, TabStop, A::Default, ""},
    {119, Label, "LabelInhalte1", 320, 143, 125, 20, "Inhalte", 156, 0, A::Default, ""},
    {120, Label, "LabelZwischentablar750_350", 316, 185, 155, 22, "Zwischentablar 750x350", 157, 0, A::Default, ""},
    {121, Label, "LabelHängeregister", 914, 1247, 155, 20, "Hängeregister", 158, TabStop | Opaque, A::Default, ""},
    {122, Label, "LabelInhalte1Anzahl", 491, 141, 60, 20, "Anzahl", 161, 0, A::Default, "", 0x000000, 0, "", 1},
    {123, Label, "LabelInhalte1Preis", 567, 142, 60, 20, "Preis", 162, 0, A::Default, ""},
    {124, Label, "LabelPreisZwischentablar750_350", 539, 186, 60, 20, "0.00", 163, 0, A::Right, ""},
    {125, Label, "LabelPreisHängeregister", 1194, 1247, 54, 20, "0.00", 164, TabStop | Opaque, A::Default, ""},
    {126, Label, "LabelAnzahlHängeregister", 1115, 1247, 54, 20, "0", 165, TabStop | Opaque, A::Default, ""},
    {127, Label, "LabelAnzahl750_350ver", 451, 784, 54, 20, "0", 166, TabStop | Opaque, A::Default, ""},
    {128, Label, "LabelBleche750_350ver", 324, 784, 100, 20, "750x350 verk.", 167, TabStop | Opaque, A::Default, ""},
    {129, Label, "LabelPreis750_350ver", 535, 784, 54, 20, "0.00", 168, TabStop | Opaque, A::Default, ""},
    {130, Label, "LabelAusziehtablar750_350", 316, 229, 155, 22, "Ausziehtablar 750x350", 169, 0, A::Default, ""},
    {131, Label, "LabelPreisAusziehtablar750_350", 539, 229, 60, 22, "0.00", 171, 0, A::Right, ""},
    {132, Label, "LabelZwischentablar500_350", 316, 207, 155, 22, "Zwischentablar 500x350", 172, 0, A::Default, ""},
    {133, Label, "LabelPreisZwischentablar500_350", 539, 207, 60, 20, "0.00", 174, 0, A::Right, ""},
    {134, Label, "LabelAusziehtablar500_350", 316, 251, 155, 22, "Ausziehtablar 500x350", 175, 0, A::Default, ""},
    {135, Label, "LabelPreisAusziehtablar500_350", 539, 251, 60, 22, "0.00", 177, 0, A::Right, ""},
    {136, Label, "LabelBleche500_350ver", 622, 807, 100, 22, "500x350 verk.", 178, TabStop | Opaque, A::Default, ""},
    {137, Label, "LabelAnzahl500_350ver", 743, 807, 54, 20, "0", 179, TabStop | Opaque, A::Default, ""},
    {138, Label, "LabelPreis500_350ver", 825, 808, 54, 20, "0.00", 180, TabStop | Opaque, A::Default, ""},
    {139, Label, "LabelAnzahlAusziehtüren500_350", 1114, 1004, 54, 20, "0", 181, TabStop | Opaque, A::Default, ""},
    {140, Label, "LabelAusziehtüren500_350", 913, 1004, 155, 20, "Ausziehtüren500x350", 182, TabStop | Opaque, A::Default, ""},
    {141, Label, "LabelPreisAusziehtüren500_350", 1193, 1004, 54, 20, "0.00", 183, TabStop | Opaque, A::Default, ""},
    {142, Label, "LabelAnzahlAusziehtüren750_250", 1115, 980, 54, 20, "0", 187, TabStop | Opaque, A::Default, ""},
    {143, Label, "LabelAusziehtüren750_250", 913, 980, 155, 20, "Ausziehtüren 750x250", 188, TabStop | Opaque, A::Default, ""},
    {144, Label, "LabelPreisAusziehtüren750_250", 1192, 980, 54, 20, "0.00", 189, TabStop | Opaque, A::Default, ""},
    {145, Label, "LabelAnzahlAusziehtüren500_250", 1114, 1028, 54, 20, "0", 190, TabStop | Opaque, A::Default, ""},
    {146, Label, "LabelAusziehtüren500_250", 913, 1028, 155, 20, "Ausziehtüren500x250", 191, TabStop | Opaque, A::Default, ""},
    {147, Label, "LabelPreisAusziehtüren500_250", 1193, 1028, 54, 20, "0.00", 192, TabStop | Opaque, A::Default, ""},
    {148, Label, "LabelAnzahlKlapptüren500_250", 1113, 905, 54, 20, "0", 193, TabStop | Opaque, A::Default, ""},
    {149, Label, "LabelKlapptüren500_250", 912, 905, 155, 20, "Klapptüren 500x250", 194, TabStop | Opaque, A::Default, ""},
    {150, Label, "LabelPreisKlapptüren500_250", 1192, 905, 54, 20, "0.00", 195, TabStop | Opaque, A::Default, ""},
    {151, Label, "LabelLenkrolleWeich", 316, 273, 155, 22, "Lenkrolle weich", 196, 0, A::Default, ""},
    {152, Label, "LabelPreisLenkrolleWeich", 539, 273, 60, 22, "0.00", 198, 0, A::Right, ""},
    {153, CheckBox, "CheckBoxLenkrolleWeich", 295, 276, 15, 20, "", 14, TabStop | Disabled, A::Default, "Bitte Lenkrolle Weich anklicken"},
    {154, Label, "LabelLenkrolleHart", 316, 295, 155, 22, "Lenkrolle hart", 200, 0, A::Default, ""},
    {155, Label, "LabelPreisLenkrolleHart", 539, 295, 60, 22, "0.00", 202, 0, A::Right, ""},
    {156, CheckBox, "CheckBoxLenkrolleHart", 295, 298, 15, 20, "", 16, TabStop | Disabled, A::Default, "Bitte Lenkrolle Hart anklicken"},
    {157, Label, "LabelAnzahlKlapptüren750_350Schlossgriff", 1113, 784, 54, 20, "0", 204, TabStop | Opaque, A::Default, ""},
    {158, Label, "LabelKlapptüren750_350Schlossgriff", 912, 784, 155, 20, "Klapptüren 750x350 $", 205, TabStop | Opaque, A::Default, ""},
    {159, Label, "LabelPreisKlapptüren750_350Schlossgriff", 1191, 784, 54, 20, "0.00", 206, TabStop | Opaque, A::Default, ""},
    {160, Label, "LabelLenkrolleHartArr", 316, 339, 155, 22, "Lenkrolle hart arr.", 207, 0, A::Default, ""},
    {161, Label, "LabelPreisLenkrolleHartArr", 539, 339, 60, 22, "0.00", 209, 0, A::Right, ""},
    {162, Label, "LabelLenkrolleWeichArr", 316, 317, 155, 22, "Lenkrolle weich arr.", 211, 0, A::Default, ""},
    {163, Label, "LabelPreisLenkrolleWeichArr", 539, 317, 60, 22, "0.00", 213, 0, A::Right, ""},
    {164, Label, "LabelSchlossgriffZeichen", 20, 673, 115, 20, "$ = Schlossgriff", 214, 0, A::Default, ""},
    {165, Label, "LabelAnzahlKlapptüren750_250Schlossgriff", 1113, 832, 54, 20, "0", 215, TabStop | Opaque, A::Default, ""},
    {166, Label, "LabelKlapptüren750_250Schlossgriff", 912, 832, 155, 20, "Klapptüren 750x250 $", 216, TabStop | Opaque, A::Default, ""},
    {167, Label, "LabelPreisKlapptüren750_250Schlossgriff", 1192, 832, 54, 20, "0.00", 217, TabStop | Opaque, A::Default, ""},
    {168, Label, "LabelAnzahlKlapptüren500_350Schlossgriff", 1113, 881, 54, 20, "0", 218, TabStop | Opaque, A::Default, ""},
    {169, Label, "LabelKlapptüren500_350Schlossgriff", 912, 881, 155, 20, "Klapptüren 500x350 $", 219, TabStop | Opaque, A::Default, ""},
    {170, Label, "LabelPreisKlapptüren500_350Schlossgriff", 1192, 881, 54, 20, "0.00", 220, TabStop | Opaque, A::Default, ""},
    {171, Label, "LabelAnzahlKlapptüren500_250Schlossgriff", 1113, 930, 54, 20, "0", 221, TabStop | Opaque, A::Default, ""},
    {172, Label, "LabelKlapptüren500_250Schlossgriff1", 912, 930, 155, 20, "Klapptüren 500x250 $", 222, TabStop | Opaque, A::Default, ""},
    {173, Label, "LabelPreisKlapptüren500_250Schlossgriff", 1192, 930, 54, 20, "0.00", 223, TabStop | Opaque, A::Default, ""},
    {174, Label, "LabelSchlitzrohre", 680, 143, 125, 20, "Schlitzrohre", 224, 0, A::Default, ""},
    {175, Label, "LabelSchlitzrohr750", 680, 186, 125, 22, "Schlitzrohr 750", 225, 0, A::Default, ""},
    {176, Label, "LabelSchlitrohreAnzahl", 817, 142, 60, 20, "Anzahl", 227, 0, A::Default, ""},
    {177, Label, "LabelSchlitzrohrePreis", 889, 143, 33, 20, "Preis", 228, 0, A::Default, ""},
    {178, Label, "LabelPreisSchlitzrohr750", 862, 186, 60, 20, "0.00", 229, 0, A::Right, ""},
    {179, Label, "LabelSchlitzrohr350", 680, 230, 125, 22, "Schlitzrohr 350", 230, 0, A::Default, ""},
    {180, Label, "LabelPreisSchlitzrohr350", 862, 229, 60, 22, "0.00", 232, 0, A::Right, ""},
    {181, Label, "LabelSchlitzrohr500", 680, 208, 125, 22, "Schlitzrohr 500", 233, 0, A::Default, ""},
    {182, Label, "LabelPreisSchlitzrohr500", 862, 207, 60, 20, "0.00", 235, 0, A::Right, ""},
    {183, Label, "LabelAnzahlAusziehtüren750_350Schlossgriff", 1113, 1050, 54, 20, "0", 236, TabStop | Opaque, A::Default, ""},
    {184, Label, "LabelAusziehtüren750_350Schlossgriff", 912, 1050, 155, 20, "Ausziehtüren 750x350 $", 237, TabStop | Opaque, A::Default, ""},
    {185, Label, "LabelPreisAusziehtüren750_350Schlossgriff", 1192, 1050, 54, 20, "0.00", 238, TabStop | Opaque, A::Default, ""},
    {186, Label, "LabelAnzahlAusziehtüren500_350Schlossgriff", 1114, 1099, 54, 20, "0", 239, TabStop | Opaque, A::Default, ""},
    {187, Label, "LabelAusziehtüren500_350Schlossgriff", 913, 1099, 155, 20, "Ausziehtüren500x350 $", 240, TabStop | Opaque, A::Default, ""},
    {188, Label, "LabelPreisAusziehtüren500_350Schlossgriff", 1193, 1099, 54, 20, "0.00", 241, TabStop | Opaque, A::Default, ""},
    {189, Label, "LabelAnzahlAusziehtüren750_250Schlossgriff", 1115, 1075, 54, 20, "0", 242, TabStop | Opaque, A::Default, ""},
    {190, Label, "LabelAusziehtüren750_250Schlossgriff", 913, 1075, 155, 20, "Ausziehtüren 750x250 $", 243, TabStop | Opaque, A::Default, ""},
    {191, Label, "LabelPreisAusziehtüren750_250Schlossgriff", 1192, 1075, 54, 20, "0.00", 244, TabStop | Opaque, A::Default, ""},
    {192, Label, "LabelAnzahlAusziehtüren500_250Schlossgriff", 1114, 1123, 54, 20, "0", 245, TabStop | Opaque, A::Default, ""},
    {193, Label, "LabelAusziehtüren500_250Schlossgriff", 913, 1123, 155, 20, "Ausziehtüren500x250 $", 246, TabStop | Opaque, A::Default, ""},
    {194, Label, "LabelPreisAusziehtüren500_250Schlossgriff", 1193, 1123, 54, 20, "0.00", 247, TabStop | Opaque, A::Default, ""},
    {195, PushButton, "PushButtonDrucken", 826, 638, 99, 22, "Drucken", 35, TabStop | Disabled | CancelButton, A::Default, ""},
    {196, ComboBox, "combobox1Hoch1breit", 295, 512, 125, 20, " ", -1, TabStop, A::Default, "Bitte Inhalt Feld 1 Hoch, 1 Breit auswählen"},
    {197, ComboBox, "ComboBox2hoch1breit", 295, 490, 125, 20, " ", -1, AutoComplete, A::Default, "Bitte Inhalt Feld 2 Hoch, 1 Breit auswählen"},
    {198, ComboBox, "ComboBoxFarbe", 611, 19, 125, 20, " ", 1, TabStop, A::Default, "Bitte Farbe auswählen"},
    {199, ComboBox, "ComboBox1Hoch", 132, 512, 115, 20, "350er", -1, AutoComplete, A::Default, "Bitte Höhe auswählen"},
    {200, ComboBox, "ComboBox2Hoch", 132, 490, 115, 20, " ", -1, AutoComplete, A::Default, "Bitte Höhe 2 Hoch auswählen"},
    {201, ComboBox, "ComboBox3Hoch", 132, 468, 115, 20, " ", -1, AutoComplete, A::Default, "Bitte Höhe 3 Hoch auswählen"},
    {202, ComboBox, "ComboBox4Hoch", 132, 446, 115, 20, " ", -1, AutoComplete, A::Default, "Bitte Höhe 4 Hoch auswählen"},
    {203, ComboBox, "ComboBox5Hoch", 132, 424, 115, 20, " ", -1, AutoComplete, A::Default, "Bitte Höhe 5 Hoch auswählen"},
    {204, ComboBox, "ComboBox6Hoch", 132, 402, 115, 20, " ", -1, AutoComplete, A::Default, "Bitte Höhe 6 Hoch auswählen"},
    {205, ComboBox, "ComboBox1Breit", 295, 576, 125, 20, "750er", -1, AutoComplete, A::Default, "Bitte Breite 1 Breit auswählen"},
    {206, ComboBox, "ComboBox2Breit", 420, 576, 125, 20, " ", -1, AutoComplete, A::Default, "Bitte Breite 2 Breit auswählen"},
    {207, ComboBox, "ComboBox3Breit", 545, 576, 125, 20, " ", -1, AutoComplete, A::Default, "Bitte Breite 3 Breit auswählen"},
    {208, ComboBox, "ComboBox4Breit", 670, 576, 125, 20, " ", -1, AutoComplete, A::Default, "Bitte Breite 4 Breit auswählen"},
    {209, ComboBox, "ComboBox3Hoch1Breit", 295, 468, 125, 20, " ", -1, AutoComplete, A::Default, "Bitte Inhalt Feld 3 Hoch, 1 Breit auswählen"},
    {210, ComboBox, "ComboBox4Hoch1Breit", 295, 446, 125, 20, " ", -1, AutoComplete, A::Default, "Bitte Inhalt Feld 4 Hoch, 1 Breit auswählen"},
    {211, ComboBox, "ComboBox5Hoch1Breit", 295, 424, 125, 20, " ", -1, AutoComplete, A::Default, "Bitte Inhalt Feld 5 Hoch, 1 Breit auswählen"},
    {212, ComboBox, "ComboBox6Hoch1Breit", 295, 402, 125, 20, " ", -1, AutoComplete, A::Default, "Bitte Inhalt Feld 6 Hoch, 1 Breit auswählen"},
    {213, ComboBox, "ComboBox1Hoch2Breit", 420, 512, 125, 20, " ", -1, AutoComplete, A::Default, "Bitte Inhalt Feld 1 Hoch, 2 Breit auswählen"},
    {214, ComboBox, "ComboBox2Hoch2Breit", 420, 490, 125, 20, " ", -1, AutoComplete, A::Default, "Bitte Inhalt Feld 2 Hoch, 2 Breit auswählen"},
    {215, ComboBox, "ComboBox3Hoch2Breit", 420, 468, 125, 20, " ", -1, AutoComplete, A::Default, "Bitte Inhalt Feld 3 Hoch, 2 Breit auswählen"},
    {216, ComboBox, "ComboBox4Hoch2Breit", 420, 446, 125, 20, " ", -1, AutoComplete, A::Default, "Bitte Inhalt Feld 4 Hoch, 2 Breit auswählen"},
    {217, ComboBox, "ComboBox5Hoch2Breit", 420, 424, 125, 20, " ", -1, AutoComplete, A::Default, "Bitte Inhalt Feld 5 Hoch, 2 Breit auswählen"},
    {218, ComboBox, "ComboBox6Hoch2Breit", 420, 402, 125, 20, " ", -1, AutoComplete, A::Default, "Bitte Inhalt Feld 6 Hoch, 2 Breit auswählen"},
    {219, ComboBox, "ComboBox1Hoch3Breit", 545, 512, 125, 20, " ", -1, AutoComplete, A::Default, "Bitte Inhalt Feld 1 Hoch, 3 Breit auswählen"},
    {220, ComboBox, "ComboBox2Hoch3Breit", 545, 490, 125, 20, " ", -1, AutoComplete, A::Default, "Bitte Inhalt Feld 2 Hoch, 3 Breit auswählen"},
    {221, ComboBox, "ComboBox3Hoch3Breit", 545, 468, 125, 20, " ", -1, AutoComplete, A::Default, "Bitte Inhalt Feld 3 Hoch, 3 Breit auswählen"},
    {222, ComboBox, "ComboBox4Hoch3Breit", 545, 446, 125, 20, " ", -1, AutoComplete, A::Default, "Bitte Inhalt Feld 4 Hoch, 3 Breit auswählen"},
    {223, ComboBox, "ComboBox5Hoch3Breit", 545, 424, 125, 20, " ", -1, AutoComplete, A::Default, "Bitte Inhalt Feld 5 Hoch, 3 Breit auswählen"},
    {224, ComboBox, "ComboBox6Hoch3Breit", 545, 402, 125, 20, " ", -1, AutoComplete, A::Default, "Bitte Inhalt Feld 6 Hoch, 3 Breit auswählen"},
    {225, ComboBox, "ComboBox1Hoch4Breit", 670, 512, 125, 20, " ", -1, AutoComplete, A::Default, "Bitte Inhalt Feld 1 Hoch, 4 Breit auswählen"},
    {226, ComboBox, "ComboBox2Hoch4Breit", 670, 490, 125, 20, " ", -1, AutoComplete, A::Default, "Bitte Inhalt Feld 2 Hoch, 4 Breit auswählen"},
    {227, ComboBox, "ComboBox3Hoch4Breit", 670, 468, 125, 20, " ", -1, AutoComplete, A::Default, "Bitte Inhalt Feld 3 Hoch, 4 Breit auswählen"},
    {228, ComboBox, "ComboBox4Hoch4Breit", 670, 446, 125, 20, " ", -1, AutoComplete, A::Default, "Bitte Inhalt Feld 4 Hoch, 4 Breit auswählen"},
    {229, ComboBox, "ComboBox5Hoch4Breit", 670, 424, 125, 20, " ", -1, AutoComplete, A::Default, "Bitte Inhalt Feld 5 Hoch, 4 Breit auswählen"},
    {230, ComboBox, "ComboBox6Hoch4Breit", 670, 402, 125, 20, " ", -1, AutoComplete, A::Default, "Bitte Inhalt Feld 6 Hoch, 4 Breit auswählen"},
    {231, Label, "LabelPreisInFranken", 132, 673, 115, 20, "Preis in CHF", 284, 0, A::Default, ""},
    {232, Label, "LabelTelefon", 373, 96, 75, 20, "Telefon", 285, 0, A::Default, ""},
    {233, Label, "LabelAdresse", 20, 46, 100, 20, "Adresse", 286, 0, A::Default, ""},
    {234, TextField, "TextFieldTelefon", 436, 96, 165, 22, "", 30, TabStop, A::Left, "", 0x000000, 19, "+## (#)## ### ## ##"},
    {235, TextField, "TextFieldAdresse", 78, 44, 272, 22, "", 25, TabStop, A::Left, "Bitte Adresse eingeben"},
    {236, Label, "LabelOrt", 147, 70, 30, 20, "Ort", 292, 0, A::Default, ""},
    {237, TextField, "TextFieldOrt", 181, 70, 169, 22, "", 27, TabStop, A::Left, ""},
    {238, Label, "LabelPostleitzahl", 20, 70, 34, 20, "PLZ", 290, 0, A::Default, ""},
    {239, TextField, "TextFieldPostleitzahl", 78, 70, 60, 22, "", 26, TabStop, A::Left, ""},
    {240, Label, "LabelEmail", 20, 97, 100, 20, "Email", 294, 0, A::Default, ""},
    {241, TextField, "TextFieldEmail", 78, 96, 273, 22, "", 28, TabStop, A::Left, ""},
    {242, Label, "LabelMöbelnummer", 373, 47, 65, 20, "Möbel Nr.", 296, 0, A::Default, ""},
    {243, TextField, "TextFieldMoebelnummer", 436, 45, 110, 22, "", 25, ReadOnly, A::Center, ""},
    {244, Label, "LabelMwStProzentAktuell", 229, 673, 115, 20, "MwSt. %", 299, 0, A::Default, ""},
    {245, Label, "LabelAnzahlEinschubtüren750_350", 1113, 1145, 54, 20, "0", 301, TabStop | Opaque, A::Default, ""},
    {246, Label, "LabelEinschubtüren750_350", 912, 1145, 155, 20, "Einschubtüren 750x350", 302, TabStop | Opaque, A::Default, ""},
    {247, Label, "LabelPreisEinschubtüren750_350", 1192, 1145, 54, 20, "0.00", 303, TabStop | Opaque, A::Default, ""},
    {248, Label, "LabelAnzahlEinschubtüren750_350Schlossgriff", 1114, 1168, 54, 20, "0", 304, TabStop | Opaque, A::Default, ""},
    {249, Label, "LabelEinschubtüren750_350Schlossgriff", 913, 1168, 155, 20, "Einschubtüren 750x350 $", 305, TabStop | Opaque, A::Default, ""},
    {250, Label, "LabelPreisEinschubtüren750_350Schlossgriff", 1192, 1168, 54, 20, "0.00", 306, TabStop | Opaque, A::Default, ""},
    {251, Label, "LabelAnzahlEinschubtüren500_350", 1113, 1192, 54, 20, "0", 307, TabStop | Opaque, A::Default, ""},
    {252, Label, "LabelEinschubtüren500_350", 912, 1192, 155, 20, "Einschubtüren 500x350", 308, TabStop | Opaque, A::Default, ""},
    {253, Label, "LabelPreisEinschubtüren500_350", 1192, 1192, 54, 20, "0.00", 309, TabStop | Opaque, A::Default, ""},
    {254, Label, "LabelAnzahlEinschubtüren500_350Schlossgriff", 1114, 1215, 54, 20, "0", 310, TabStop | Opaque, A::Default, ""},
    {255, Label, "LabelEinschubtüren500_350Schlossgriff", 913, 1215, 155, 20, "Einschubtüren 500x350 $", 311, TabStop | Opaque, A::Default, ""},
    {256, Label, "LabelPreisEinschubtüren500_350Schlossgriff", 1192, 1215, 54, 20, "0.00", 312, TabStop | Opaque, A::Default, ""},
    {257, Label, "LabelEinlegerahmen750_350", 912, 1279, 155, 20, "Einlegerahmen 750x350", 313, TabStop | Opaque, A::Default, ""},
    {258, Label, "LabelPreisEinlegerahmen750_350", 1192, 1279, 54, 20, "0.00", 314, TabStop | Opaque, A::Default, ""},
    {259, Label, "LabelAnzahlEinlegerahmen750_350", 1113, 1279, 54, 20, "0", 315, TabStop | Opaque, A::Default, ""},
    {260, Label, "LabelEinlegerahmen500_250", 912, 1349, 155, 20, "Einlegerahmen 500x250", 316, TabStop | Opaque, A::Default, ""},
    {261, Label, "LabelPreisEinlegerahmen500_250", 1192, 1349, 54, 20, "0.00", 317, TabStop | Opaque, A::Default, ""},
    {262, Label, "LabelAnzahlEinlegerahmen500_250", 1113, 1349, 54, 20, "0", 318, TabStop | Opaque, A::Default, ""},
    {263, Label, "LabelEinlegerahmen500_350", 912, 1327, 155, 20, "Einlegerahmen 500x350", 319, TabStop | Opaque, A::Default, ""},
    {264, Label, "LabelPreisEinlegerahmen500_350", 1192, 1327, 54, 20, "0.00", 320, TabStop | Opaque, A::Default, ""},
    {265, Label, "LabelAnzahlEinlegerahmen500_350", 1113, 1327, 54, 20, "0", 321, TabStop | Opaque, A::Default, ""},
    {266, Label, "LabelEinlegerahmen750_250", 912, 1303, 155, 20, "Einlegerahmen 750x250", 322, TabStop | Opaque, A::Default, ""},
    {267, Label, "LabelPreisEinlegerahmen750_250", 1192, 1303, 54, 20, "0.00", 323, TabStop | Opaque, A::Default, ""},
    {268, Label, "LabelAnzahlEinlegerahmen750_250", 1113, 1303, 54, 20, "0", 324, TabStop | Opaque, A::Default, ""},
    {269, ImageButton, "BevelButtonExport", 938, 576, 22, 22, "", 34, 0, A::Default, "CSV-Export"},
    {270, TextArea, "TextFieldKundenname", 78, 19, 249, 21, "", 24, TabStop, A::Left, ""},
    {271, ImageButton, "BevelButtonAdresseSuchen", 330, 20, 20, 20, "", 32, TabStop, A::Default, "Kundenkartei durchsuchen"},
    {272, TextField, "TextFieldKunde", 20, 987, 80, 22, "", 325, 0, A::Default, ""},
    {273, ComboBox, "PopupMenuPreise", 826, 610, 132, 20, "mit Preisen\nnur Prozentpreise\nohne Preise", 34, TabStop | Disabled, A::Default, ""},
    {274, ImageButton, "BevelButtonShow", 938, 638, 22, 22, "", 329, 0, A::Default, "Druckvorschau"},
    {275, TextField, "TextFieldAnzahlZwischentablar750_350", 495, 185, 50, 22, "0", 10, TabStop | Disabled, A::Right, "Bitte Anzahl Zwischentablare 750x350 eingeben"},
    {276, TextField, "TextFieldAnzahlZwischentablar500_350", 495, 207, 50, 22, "0", 11, TabStop | Disabled, A::Right, "Bitte Anzahl Zwischentablare 500x350 eingeben"},
    {277, TextField, "TextFieldAnzahlAusziehtablar750_350", 495, 229, 50, 22, "0", 12, TabStop | Disabled, A::Right, "Bitte Anzahl Ausziehtablare 750x350 eingeben"},
    {278, TextField, "TextFieldAnzahlAusziehtablar500_350", 495, 251, 50, 22, "0", 13, TabStop | Disabled, A::Right, "Bitte Anzahl Ausziehtablare 500x350 eingeben"},
    {279, TextField, "TextFieldAnzahlLenkrolleWeich", 495, 273, 50, 22, "0", 15, TabStop | Disabled, A::Right, "Bitte Anzahl Lenkrollen weich eingeben"},
    {280, TextField, "TextFieldAnzahlLenkrolleHart", 495, 295, 50, 22, "0", 17, TabStop | Disabled, A::Right, "Bitte Anzahl Lenkrollen Hart eingeben"},
    {281, TextField, "TextFieldAnzahlLenkrolleWeichArr", 495, 317, 50, 22, "0", 18, TabStop | Disabled, A::Right, "Bitte Anzahl Lenkrollen Weich arretierbar eingeben"},
    {282, TextField, "TextFieldAnzahlLenkrolleHartArr", 495, 339, 50, 22, "0", 19, TabStop | Disabled, A::Right, "Bitte Anzahl Lenkrollen Hart arretierbar eingeben"},
    {283, TextField, "TextFieldAnzahlSchlitzrohr750", 817, 186, 50, 22, "0", 20, TabStop | Disabled, A::Right, "Bitte Anzahl Schlitzrohre 750 eingeben"},
    {284, TextField, "TextFieldAnzahlSchlitzrohr500", 817, 208, 50, 22, "0", 21, TabStop | Disabled, A::Right, "Bitte Anzahl Schlitzrohre 500 eingeben"},
    {285, TextField, "TextFieldAnzahlSchlitzrohr350", 817, 230, 50, 22, "0", 22, TabStop | Disabled, A::Right, "Bitte Anzahl Schlitzrohre 350 eingeben"},
};

// The creation numbers run from 1 to 285 without a gap, so the last number equals the row count,
// and adding or removing a row means changing this figure as well. The check covers the count
// alone: a repeated name, a number out of order or a name that no longer agrees with the lists in
// clearing.cpp still compiles. Tab indexes are not unique: 25 stands at both TextFieldAdresse and
// TextFieldMoebelnummer, and the selectors for heights, widths and cells all carry -1.
static_assert(std::size(kControls) == 285);

// What the "Soll", "Ist2" and "Soll2" windows set differently: positions and
// widths by role (0: as in the table), and flags the three role windows add.
struct RoleDifference {
    // Has to equal the name in a row exactly, including case. An entry that matches no row has no
    // effect and raises no error, because the search goes from rows to entries and does not look
    // for leftovers. Renaming a control in the table therefore means renaming it here too, or the
    // role windows silently get the shared values. The spelling in the table is not uniform, as
    // combobox1Hoch1breit beside ComboBox2Hoch2Breit shows, so copy a name rather than retype it.
    const char* name;
    // Indexed with the numeric value of Role, so the columns have to stay in the order of its
    // enumerators. Empty braces fill all four columns with 0, which keeps the row's position for
    // every role. Because 0 means "unchanged", an entry cannot move a control to the left edge 0.
    std::array<int, 4> left;   // Ist, Soll, Ist2, Soll2
    // Independent of left: TextFieldKundenname changes only its width, PopupMenuPreise only its
    // position, and the two percentage labels change both. Top, height, text and tab index have no
    // counterpart in this struct, so they are the same in all four roles.
    std::array<int, 4> width;
    std::uint32_t roleFlags;
};

// The changed widths keep right edges in line. LabelProzentPreis ends at 807 + 96 = 903 for "Ist"
// and at 809 + 94 = 903 for "Soll"; LabelProzentAnzeige ends at 809 + 91 = 900 or 807 + 93 = 900.
// The name field grows to 78 + 272 = 350, the right edge of the search button (330 + 20), which
// the role windows hide. Where the "Ist" column is filled it repeats the row's own value and
// overrides it, so a new position or width for such a control has to be entered in both places.
constexpr RoleDifference kRoleDifferences[] = {
    {"TextFieldDatum", {}, {}, ReadOnly},
    {"TextFieldTelefon", {}, {}, ReadOnly},
    {"TextFieldAdresse", {}, {}, ReadOnly},
    {"TextFieldOrt", {}, {}, ReadOnly},
    {"TextFieldPostleitzahl", {}, {}, ReadOnly},
    {"TextFieldEmail", {}, {}, ReadOnly},
    {"TextFieldKundenname", {}, {249, 272, 272, 272}, ReadOnly},
    {"BevelButtonAdresseSuchen", {}, {}, Hidden | Disabled},
    {"RectangleFarbe", {}, {}, TabStop},
    {"LabelProzentPreis", {807, 809, 809, 807}, {96, 94, 94, 96}, 0},
    {"LabelProzentAnzeige", {809, 809, 809, 807}, {91, 91, 91, 93}, 0},
    {"PopupMenuPreise", {826, 826, 827, 826}, {}, 0},
    {"BevelButtonShow", {938, 938, 937, 938}, {}, 0},
};

}  // namespace

// Gives the entries of a selection control, which the row stores as one text with a newline
// between entries. The text of PopupMenuPreise gives three entries and "350er" gives one. The
// frequent text " " gives one entry consisting of a blank, which is not the same as having no
// entries. The kind of the row is not tested, so calling this for a label simply returns its
// caption as a single entry.
QStringList ControlRow::items() const {
    // Qt's split keeps empty parts by default. An empty text therefore yields a list with one
    // empty string, not an empty list, and a newline at the end of a text would add an empty last
    // entry. Decoding as UTF-8 comes first, so that umlauts in a text arrive as single characters.
    return QString::fromUtf8(text).split(QLatin1Char('\n'));
}

// The span refers to the constant array itself, which lives as long as the program, so nothing is
// copied and the view cannot dangle. The rows also write out a regular grid that a new cell has to
// fit: left is 295 + 125 * (Breit - 1) and top is 512 - 22 * (Hoch - 1), which puts
// ComboBox6Hoch4Breit at 670, 402. The height selectors share the tops of the cells, and the width
// selectors share their left edges.
std::span<const ControlRow> controlTable() { return kControls; }

// Returns a separate vector that the caller owns and may change without affecting the shared table
// or a later call. Number and order of the rows are the same for every role, because a difference
// only alters a row and does not add or drop one. A control that a role does not show, such as
// BevelButtonAdresseSuchen, is still in the result with the Hidden flag, so a search by name finds
// it in all roles. For Role::Ist the result has the same values as the shared table.
std::vector<ControlRow> controlTable(Role role) {
    // The shared rows are constant, so the differences need a copy to work on. Copying whole rows
    // also carries over everything that a difference does not mention, such as tooltip, colour,
    // maximum length and input mask.
    std::vector<ControlRow> rows(std::begin(kControls), std::end(kControls));
    // Selects the column of the four-element arrays: 0 for "Ist", 1 for "Soll", 2 for "Ist2" and 3
    // for "Soll2". The operator[] of std::array is not required to check its index, so a further
    // role needs a fifth column in both arrays before it may be passed in. The order here has
    // "Soll" before "Ist2", unlike the order in which the open command goes through the role
    // windows.
    const int r = int(role);
    // Taken by reference so that the changes below land in the vector; with a copy of the row they
    // would be lost at the end of each pass.
    for (ControlRow& row : rows) {
        // Each of the 285 rows is compared with all 13 entries, 3705 comparisons for one call. The
        // search does not stop at the first match, so two entries for the same name would both
        // apply: the later one would win for position and width, and their flags would add up.
        for (const RoleDifference& d : kRoleDifferences) {
            // d.name is a plain character pointer; going through string_view makes this a
            // comparison of the characters instead of addresses. The whole name has to agree, not
            // just its beginning, so the entry for TextFieldKundenname leaves the row
            // TextFieldKunde alone.
            if (std::string_view(row.name) != d.name) continue;
            // For "Ist2" column 2 moves PopupMenuPreise from 826 to 827 and BevelButtonShow from
            // 938 to 937. TextFieldDatum has 0 in every column and stays at 436.
            if (d.left[r] != 0) row.left = d.left[r];
            // Tested separately from the position, since an entry may fill only one of the two.
            // For "Soll" TextFieldKundenname takes 272 instead of 249 here, while its left edge
            // remains 78 because the step above found a 0.
            if (d.width[r] != 0) row.width = d.width[r];
            // The flags are combined with those of the row, not put in their place: TextFieldOrt
            // ends up with TabStop and ReadOnly, the search button with TabStop, Hidden and
            // Disabled. An entry can thus only add flags; one that a role should lose cannot be
            // expressed this way. The same value goes to all three role windows, so a flag meant
            // for just one of them would need a column per role, as the positions have. "Ist" is
            // left out, which keeps its customer fields editable and its search button visible.
            if (role != Role::Ist) row.flags |= d.roleFlags;
        }
    }
    return rows;
}

// The group depends on the kind alone, so role, flags and the name of a control have no influence
// on it. Two controls that need different fonts have to differ in kind, or the distinction has to
// be made by the caller.
FontGroup fontGroup(ControlKind kind) {
    // There is no default label, so that a compiler which warns about unhandled enumerators can
    // point here when a kind is added. With a default, a new kind would quietly end up without a
    // font group.
    switch (kind) {
    case ControlKind::Label: return FontGroup::Label;
    case ControlKind::TextField:
    // TextFieldKundenname is the one row of kind TextArea. It shares the group of the text fields
    // around it, so the customer name is not set in a different font from the address below it.
    case ControlKind::TextArea: return FontGroup::TextField;
    // This covers PopupMenuPreise too, which is a ComboBox row in spite of its name, as well as
    // the colour, height, width and cell selectors.
    case ControlKind::ComboBox: return FontGroup::ComboBox;
    case ControlKind::PushButton: return FontGroup::PushButton;
    case ControlKind::CheckBox: return FontGroup::CheckBox;
    case ControlKind::ImageButton:
    // The three ImageButton rows and RectangleFarbe all have an empty text, so there is no caption
    // that would need a font. Giving one of them a text would also mean choosing a group for its
    // kind here.
    case ControlKind::Rectangle: return FontGroup::None;
    }
    // Reached only with a value that none of the cases lists, for instance one cast from an
    // integer. Without this return such a value would run off the end of a function that has to
    // return something, which is undefined behaviour in C++.
    return FontGroup::None;
}

// The same three texts in the same order as in the PopupMenuPreise row, so a position in this list
// means the same mode as that position in the row's items(): 0 is "mit Preisen", 1 "nur
// Prozentpreise" and 2 "ohne Preise". The two are separate copies with nothing to compare them, so
// a mode that is reworded, added or moved has to be changed in both. Each call builds a new list,
// which the caller may alter freely.
QStringList priceModes() {
    return {QStringLiteral("mit Preisen"), QStringLiteral("nur Prozentpreise"), QStringLiteral("ohne Preise")};
}

}  // namespace calc
