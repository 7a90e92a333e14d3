// The table of the document kinds.
#include <gtest/gtest.h>

#include "business/documentkinds.h"

namespace {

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

}  // namespace
