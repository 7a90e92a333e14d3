/*
 * Holds the fixed table of the document kinds and looks a kind up by its text. Three builders fill
 * the table, one per document class; the invoice and receipt builders take the combo box text and
 * the VAT mode, the two things in which their variants differ. The table is built once at first
 * use and stays unchanged, so spans and pointers into it stay valid.
 */
#include "business/documentkinds.h"

#include <vector>

namespace business {

namespace {

const QString kSpeichern = QStringLiteral("Speichern");
const QString kDank = QStringLiteral("Besten Dank für Ihren Auftrag.");

// Without a counter, the article column, the table and the number name stay empty; test numbered()
// before using them.
DocumentKind quote() {
    return {QStringLiteral("Offerte"),
            DocumentClass::Offerte,
            QStringLiteral("Offerte"),
            QStringLiteral("Senden"),
            QStringLiteral("Möchten Sie die ausgewählten Artikel als Offerte drucken?"),
            QStringLiteral("Offerte"),
            VatMode::Included,
            QStringLiteral("Wir würden uns auf Ihren Auftrag freuen."),
            false,
            DocumentCounter::None,
            QString(),
            QString(),
            QStringLiteral("Offerte von "),
            QString()};
}

DocumentKind invoice(const char* text, VatMode vat) {
    return {QString::fromUtf8(text),
            DocumentClass::Rechnung,
            QStringLiteral("Rechnung"),
            kSpeichern,
            QStringLiteral("Möchten Sie die ausgewählten Artikel als Rechnung drucken?"),
            QStringLiteral("Rechnung"),
            vat,
            kDank,
            false,
            DocumentCounter::Rechnung,
            QStringLiteral("Rechnungsnr"),
            QStringLiteral("Rechnungen"),
            QStringLiteral("Artikel von "),
            QStringLiteral("Rechnungsnummer")};
}

// Differs from an invoice in its texts, its counter and the receiptBlock, which is set here alone.
DocumentKind receipt(const char* text, VatMode vat) {
    return {QString::fromUtf8(text),
            DocumentClass::Quittung,
            QStringLiteral("Quittung"),
            kSpeichern,
            QStringLiteral("Möchten Sie die ausgewählten Artikel als Quittung drucken?"),
            QStringLiteral("Quittung"),
            vat,
            kDank,
            true,
            DocumentCounter::Quittung,
            QStringLiteral("Quittungsnr"),
            QStringLiteral("Quittungen"),
            QStringLiteral("Artikel von "),
            QStringLiteral("Quittungsnummer")};
}

// The first call copies kSpeichern and kDank, so it must not come from the initialisation of a
// static object in another source file.
const std::vector<DocumentKind>& table() {
    static const std::vector<DocumentKind> kinds = {
        quote(),
        invoice("Rechnung inkl. MwSt.", VatMode::Included),
        invoice("Rechnung exkl. MwSt.", VatMode::Added),
        receipt("Quittung inkl. MwSt.", VatMode::Included),
        receipt("Quittung exkl. MwSt.", VatMode::Added),
    };
    return kinds;
}

}  // namespace

std::span<const DocumentKind> documentKinds() { return table(); }

std::optional<QString> DocumentKind::counterPath(const shell::Globals& g) const {
    // An unset path in the settings comes back as an empty text, which is not the same as nullopt:
    // nullopt means that the kind has no numbers at all.
    switch (counter) {
    case DocumentCounter::Rechnung: return g.RechnungsnummerPfad;
    case DocumentCounter::Quittung: return g.QuittungsnummerPfad;
    case DocumentCounter::None: break;
    }
    return std::nullopt;
}

const DocumentKind* findDocumentKind(const QString& text) {
    for (const DocumentKind& kind : table()) {
        // The comparison respects case and blanks, so a changed combo box text no longer finds its
        // kind.
        if (kind.text == text) return &kind;
    }
    return nullptr;
}

}  // namespace business
