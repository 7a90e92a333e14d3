// Real data of the longest kind, for the tests of every printed page: a
// customer with a name of three lines and a long address, a company with a
// 59-character e-mail, a 6 × 4 cabinet of 750 columns calculated on the
// template price list with the description the program writes for it, and
// the list rows the windows would print.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

#include "business/documentpage.h"
#include "calculator/partslist.h"
#include "shell/globals.h"

namespace longdata {

inline const QString kNameLine1 = QStringLiteral("Schreinerei Müller-Lüdenscheidt & Söhne AG");
inline const QString kNameLine2 = QStringLiteral("z.H. Frau Annemarie Brönnimann-Oberholzer");
inline const QString kNameLine3 = QStringLiteral("Abteilung Einkauf und Logistik");
inline const QString kAddress = QStringLiteral("Obere Bahnhofstrasse 123a, Gebäude C, Hinterhaus 3. Stock links");
inline const QString kPostcode = QStringLiteral("8640");
inline const QString kTown = QStringLiteral("Rapperswil-Jona");
inline const QString kPhone = QStringLiteral("+41 (0)55 210 12 34");
inline const QString kCustomerEmail = QStringLiteral("annemarie.broennimann-oberholzer@schreinerei-muellers-ag.ch");
inline const QString kCompanyEmail = QStringLiteral("verkauf.und.beratung@tamsel-stahlmoebel-vertrieb-zuerich.ch");
inline const QString kColour = QStringLiteral("Graphitschwarz");
inline const QDate kToday(2025, 5, 14);

// The three lines, separated by carriage returns as the name field keeps them.
QString customerName();

// The company data of the settings, the VAT percent 8.1.
shell::Globals company();

// The cabinet: six rows of 350, four columns of 750, doors, pull-outs,
// hanging files and inlay frames, levelling feet; every label as the
// calculation on the template price list writes it, the customer above and
// the colour "Graphitschwarz".
calc::PartsListInput cabinet();

// The description the articles window records for that cabinet.
QString cabinetDescription();

// The rows of a document: the cabinet twice at 2'480.50, castors and the
// delivery.
std::vector<business::DocumentRow> documentRows();

// A document of the kind for the customer (all three name lines, or the
// first two for the order documents, which print names of two lines at
// most), from the articles window or from the order list.
business::DocumentData articlesDocument(const char* kind);
business::DocumentData orderDocument(const char* kind);

// The texts every document prints of the data above.
QStringList documentTexts(bool threeNameLines);

// List rows as the windows hand them to the printout.
std::vector<QStringList> priceListRows();
std::vector<QStringList> stockRows();
std::vector<QStringList> customerRows();
std::vector<QStringList> articleRows();

}  // namespace longdata
