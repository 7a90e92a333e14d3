// The five kinds of document that the articles window prints from the
// selected articles (and the order list from an order's articles), as the
// text of the kind's combo box names them, in the order it offers them.
// A kind is known only by exactly equal text.
#pragma once

#include <QString>
#include <span>

#include "shell/globals.h"

namespace business {

enum class DocumentClass { Offerte, Rechnung, Quittung };

// Whether the line prices contain the VAT, or the VAT is added to them.
enum class VatMode { Included, Added };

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
    // The counter file's setting (RechnungsnummerPfad); nullptr: no number.
    QString shell::Globals::*counterPath;
    QString articleColumn;  // the Artikel column that gets the number: "Rechnungsnr"
    QString table;          // the table of the recorded documents: "Rechnungen"
    QString fileNamePrefix;  // "Artikel von ", a quote "Offerte von "
    QString numberName;      // in the renumbering question: "Rechnungsnummer"

    bool numbered() const { return counterPath != nullptr; }
};

// "Offerte", "Rechnung inkl. MwSt.", "Rechnung exkl. MwSt.",
// "Quittung inkl. MwSt.", "Quittung exkl. MwSt.".
std::span<const DocumentKind> documentKinds();

// The kind of exactly that text, nullptr for any other.
const DocumentKind* findDocumentKind(const QString& text);

}  // namespace business
