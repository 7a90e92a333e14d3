// A calculated cabinet as the calculator window leaves it, for the parts
// list and print tests, and helpers to read printed rows back.
#pragma once

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <optional>
#include <vector>

#include "calculator/partslist.h"
#include "platform/page.h"

namespace partslist_fixture {

// Two columns (750er, 500er), three rows (350er, 350er, 250er):
//   row 3: Ausziehtüre      | Einlegerahmen
//   row 2: Ausziehtüre $    | leer
//   row 1: Klapptüre        | Einschubtüre
// with two slotted tubes 750 and one intermediate shelf 750x350, one
// cabinet, levelling feet, and the labels as its calculation wrote them.
calc::PartsListInput calculatedCabinet();

// The texts the calculate button sets for that cabinet (two slotted tubes
// 750, one intermediate shelf 750x350, 50 percent), by objectName and in
// the order it sets them, priced from the price list at the path.
QList<QPair<QString, QString>> calculatedTexts(const QString& priceListPath);

// A window before any calculation: layout captions and field texts.
calc::PartsListInput freshWindow();

// Net prices of the price-list articles the list asks for.
QMap<int, double> samplePrices();
db::NetPriceLookup lookupOf(const QMap<int, double>& prices, std::vector<int>* asked = nullptr);

struct PrintedRow {
    int page = 1;
    QString name;
    QString count;
    QString price;  // empty when none was printed
    double y = 0;
    double nameX = 0;
    double countEnd = 0;
    double priceEnd = 0;
    double size = 0;
};

// The article rows of a recorded parts list: black names in a name column
// (x 30 or 340) below the list head, with the grey count and the light blue
// price on their line.
std::vector<PrintedRow> rowsOf(const platform::RecordingPage& page);

}  // namespace partslist_fixture
