// The five kinds of document that the articles window prints from the
// selected articles (and the order list from an order's articles), as the
// text of the kind's combo box names them, in the order it offers them.
// A kind is known only by exactly equal text.
#pragma once

#include <QString>
#include <optional>
#include <span>

#include "shell/globals.h"

namespace business {

enum class DocumentClass { Offerte, Rechnung, Quittung };

// Whether the line prices contain the VAT, or the VAT is added to them.
enum class VatMode { Included, Added };

// The counter file that numbers a kind's documents, by its setting.
enum class DocumentCounter {
    None,      // the kind's documents have no number (a quote)
    Rechnung,  // RechnungsnummerPfad
    Quittung,  // QuittungsnummerPfad
};

struct DocumentKind {
    QString text;          // "Rechnung inkl. MwSt."
    DocumentClass document;
    QString printCaption;  // of the print button: "Rechnung"
    QString saveCaption;   // of the save button: "Speichern", a quote "Senden"
    QString question;      // "Möchten Sie die ausgewählten Artikel als Rechnung drucken?"
    QString title;         // the page's title: "Rechnung"
    VatMode vat;
    QString closing;       // "Besten Dank für Ihren Auftrag."
    bool receiptBlock;     // place, date and signature under the closing
    DocumentCounter counter;
    QString articleColumn;  // the Artikel column that gets the number: "Rechnungsnr"
    QString table;          // the table of the recorded documents: "Rechnungen"
    QString fileNamePrefix;  // "Artikel von ", a quote "Offerte von "
    QString numberName;      // in the renumbering question: "Rechnungsnummer"

    bool numbered() const { return counter != DocumentCounter::None; }
    // The path of the counter file that numbers the kind's documents, as
    // the settings name it; nothing for a kind without numbers.
    std::optional<QString> counterPath(const shell::Globals& g) const;
};

// "Offerte", "Rechnung inkl. MwSt.", "Rechnung exkl. MwSt.",
// "Quittung inkl. MwSt.", "Quittung exkl. MwSt.".
std::span<const DocumentKind> documentKinds();

// The kind of exactly that text, nullptr for any other.
const DocumentKind* findDocumentKind(const QString& text);

}  // namespace business
