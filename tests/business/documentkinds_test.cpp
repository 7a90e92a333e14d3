// The table of the document kinds.
#include <gtest/gtest.h>

#include "business/documentkinds.h"

namespace {

// Pins the fixed table of document kinds: the order and exact wording of their texts, the lookup
// by text, and what each kind says about numbering, storage table, save caption and receipt block.
// The tests need no window and no database; the counters come from a plain Globals object filled
// on the spot.
TEST(DocumentKinds, OfferedInTheComboBoxOrderAndKnownOnlyByTheirText) {
    QStringList texts;
    for (const auto& kind : business::documentKinds()) texts << kind.text;
    EXPECT_EQ(texts, QStringList({"Offerte", "Rechnung inkl. MwSt.", "Rechnung exkl. MwSt.", "Quittung inkl. MwSt.",
                                  "Quittung exkl. MwSt."}));
    for (const QString& text : texts) {
        const business::DocumentKind* kind = business::findDocumentKind(text);
        ASSERT_NE(kind, nullptr);
        EXPECT_EQ(kind->text, text);
    }
    // Near misses in turn: other case, final full stop left out, leading space, a mere beginning,
    // empty text. The lookup compares the whole text exactly and answers nullptr, so callers have
    // to check the result.
    for (const char* other : {"offerte", "Rechnung inkl. MwSt", " Offerte", "Quittung", ""})
        EXPECT_EQ(business::findDocumentKind(QString::fromUtf8(other)), nullptr) << other;
}

TEST(DocumentKinds, OnlyReceiptsAndInvoicesAreNumberedAndRecorded) {
    for (const auto& kind : business::documentKinds()) {
        const bool recorded = kind.document != business::DocumentClass::Offerte;
        EXPECT_EQ(kind.numbered(), recorded) << kind.text.toStdString();
        EXPECT_EQ(kind.table.isEmpty(), !recorded);
        EXPECT_EQ(kind.saveCaption, recorded ? "Speichern" : "Senden");
        EXPECT_EQ(kind.receiptBlock, kind.document == business::DocumentClass::Quittung);
    }
}

TEST(DocumentKinds, AKindNamesTheCounterOfItsNumbersOrNone) {
    shell::Globals g;
    g.RechnungsnummerPfad = QStringLiteral("/Zähler/Rechnungsnummer");
    g.QuittungsnummerPfad = QStringLiteral("/Zähler/Quittungsnummer");
    const struct {
        const char* kind;
        std::optional<QString> counter;
    } cases[] = {
        {"Offerte", std::nullopt},
        {"Rechnung inkl. MwSt.", g.RechnungsnummerPfad},
        {"Rechnung exkl. MwSt.", g.RechnungsnummerPfad},
        {"Quittung inkl. MwSt.", g.QuittungsnummerPfad},
        {"Quittung exkl. MwSt.", g.QuittungsnummerPfad},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const business::DocumentKind* kind = business::findDocumentKind(QString::fromUtf8(c.kind));
        ASSERT_NE(kind, nullptr);
        // The two paths in g differ, so a kind that named the other counter would fail here. An
        // offer yields no optional value at all, not an empty path.
        EXPECT_EQ(kind->counterPath(g), c.counter);
        EXPECT_EQ(kind->numbered(), c.counter.has_value());
    }
}

}  // namespace
