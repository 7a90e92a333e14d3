// The printed parts list of a calculator window: page frame with letterhead,
// customer block and footer, one row per article with a count above zero
// (prices only in the price mode "mit Preisen"), the totals and the sketch
// of the cabinet front.
//
// Texts too long for the page wrap: the customer block's lines inside the
// printable width less 12, pushing the lines below them and the right
// column's head down; the number of pieces stands 4 after "Anzahl Möbel"
// where that label reaches past its x. The sketch stays above the footer.
//
// The layout works on a plain value that the window fills from its controls
// (PartsListInput) and draws through platform::Page, so that it prints on a
// printer, into a PDF or on a recording page alike.
#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>

#include "calculator/cabinet.h"
#include "calculator/partsrows.h"
#include "db/pricing.h"
#include "drawing/cabinetdrawing.h"

namespace db {
class Database;
}

namespace platform {
class Page;
}

namespace calc {

// The entries of PopupMenuPreise.
inline const QString kMitPreisen = QStringLiteral("mit Preisen");
inline const QString kNurProzentpreise = QStringLiteral("nur Prozentpreise");
inline const QString kOhnePreise = QStringLiteral("ohne Preise");

struct PartsListInput {
    // Captions of the window's count, price, name and total labels and the
    // texts of its count fields, by objectName ("LabelAnzahl750er" -> "12",
    // "TextFieldAnzahlMöbel" -> "1"): every name of partsListTextNames().
    // A name that is missing reads as an empty text; a missing name label
    // prints its layout caption.
    QHash<QString, QString> texts;

    // Customer header.
    QString TextFieldKundenname;  // lines separated by carriage returns (line feeds too)
    QString TextFieldAdresse;
    QString TextFieldPostleitzahl;
    QString TextFieldOrt;
    QString TextFieldTelefon;
    QString TextFieldDatum;
    QString TextFieldMoebelnummer;
    QString ComboBoxFarbe;
    QString PopupMenuPreise = kMitPreisen;

    // Settings.
    QString MwStProzent = QStringLiteral("8.1");
    QString FirmenName;
    QString FirmenEmail;
    QString FirmenTelefon;
    QString FirmenMobile;
    QString FirmenWebSeite;

    // The cabinet for the sketch.
    GridTexts grid;
    PanelFlags flags;
    std::int64_t Füsse = 1;

    QString text(const QString& objectName) const { return texts.value(objectName); }
};

// Every objectName the parts list reads from PartsListInput::texts, so that
// the window can fill them in one loop.
const QStringList& partsListTextNames();

// The y below which the left column of rows ends, from the furniture height
// in millimetres (the caption of LabelAnzahlHöhe).
int rowLimitForHeight(const QString& heightCaption);

struct PartsListResult {
    // Price-list articles without a price; their rows print 0.00.
    QList<int> unpricedArticles;
    // The first error the price list reported, if any.
    QString databaseError;
    int pages = 1;
    // The factor by which the sketch was scaled down to stay above the
    // footer; 1 when it fits as placed.
    double sketchScale = 1;
};

// Draws the whole parts list on the page. Prices of price-list articles are
// asked from `prices` only in the price mode "mit Preisen" and only for rows
// that print.
PartsListResult drawPartsList(platform::Page& page, const PartsListInput& input, const db::NetPriceLookup& prices);

// Draws the sketch of the cabinet front with the cabinet front drawing,
// placed on the page by the cabinet's outer dimensions (LabelAnzahlBreite,
// LabelAnzahlHöhe); the line count is the whole part of 672 / the page's
// text height at 7 points. No cell is drawn unless the caption of
// LabelPreisTotal reads as a number above 0. Runs on SummeBreite, SummeHöhe,
// LetzteZellenBreite and LetzteZellenHöhe and leaves the first two at 0.
// afterCell sees every cell drawn. Where the sketch with its labels would
// end less than 6 points above the footer's rule (y 800), it is scaled down
// about the cabinet's top-left corner until it ends there; returns the
// factor (1 when it fits as placed).
double drawCabinetSketch(platform::Page& page, const PartsListInput& input, int lineCount,
                         const drawing::AfterCell& afterCell = {});

}  // namespace calc
