// The order documents of the order list: "Drucken" prints a quote, an
// invoice or a receipt of the selected row's order.
#include "business/orderlistwindow.h"

#include <QDate>
#include <QPlainTextEdit>

#include "business/documentname.h"
#include "business/documents.h"
#include "business/orderdocument.h"
#include "core/counterfile.h"
#include "db/database.h"
#include "platform/fehler.h"
#include "platform/printflow.h"
#include "platform/ui.h"
#include "shell/globals.h"

namespace business {

// Asks for the kind of document and prints the selected row's order as it.
void Auftragsverwaltung::PushButtonDrucken_Action() {
    platform::EditableList* list = ListboxArtikel();
    list->commitEdit();
    if (list->selectedRows().size() != 1 || !hasDatabase()) return;
    const std::int64_t articleId = list->rowId(list->selectedRow());

    platform::ChoiceRequest request;
    request.title = QStringLiteral("Drucken");
    request.prompt = QStringLiteral("Welches Dokument soll gedruckt werden?");
    for (const DocumentKind& kind : documentKinds()) request.items << kind.text;
    const std::optional<int> chosen = platform::ui().choose(this, request);
    if (!chosen) return;
    InitPrinter(documentKinds()[std::size_t(*chosen)], articleId);
}

// Prints the order of the article as a document of the kind: the name of
// its PDF proposed with the next number, the printer dialog, the number
// stored, the page; a page that could not be printed puts the number back.
void Auftragsverwaltung::InitPrinter(const DocumentKind& kind, std::int64_t articleId) {
    shell::Globals& g = shell::globals();
    const std::optional<OrderDocumentSource> source = readOrderDocumentSource(database(), articleId);
    if (!source) {
        platform::messageBox(this, platform::fehler(QStringLiteral("Der Artikel ist nicht mehr vorhanden.")));
        return;
    }
    // a kind with numbers takes the next one of its counter; a quote has none
    const std::optional<QString> counterPath = kind.counterPath(g);
    std::optional<std::int64_t> number;
    if (counterPath) {
        QString error;
        number = core::peekNextNumber(*counterPath, &error);
        if (!number) {
            platform::messageBox(this, platform::fehler(error));
            return;
        }
    }
    const DocumentData document =
        orderDocumentData(&kind, *source, number ? QString::number(*number) : QString(), QDate::currentDate(), g);
    const DocumentTitle title = orderDocumentTitle(kind, document);
    TitelKundenname = title.TitelKundenname;
    TitelDatum = title.TitelDatum;
    TitelNummer = title.TitelNummer;
    const QString path =
        documentPath(g.DokumentePfad, kind.fileNamePrefix, source->customer.Kundenname, TitelDatum, TitelNummer);

    bool stored = false;
    QVariant previous;  // what the row's column held before
    platform::PrintJob job = documentPrintJob(this, path, g);
    job.beforePrinting = [&] {
        if (!counterPath || !number) return true;
        try {
            previous = storedOrderDocumentNumber(database(), kind, articleId);
            const QString error = storeOrderDocumentNumber(database(), kind, articleId, *number, *counterPath, *number - 1);
            if (!error.isEmpty()) {
                platform::messageBox(this, platform::fehler(error));
                return false;
            }
        } catch (const db::Error& e) {
            reportDatabaseError(e.message());
            return false;
        }
        stored = true;
        storeStale_ = true;
        return true;
    };
    job.draw = [&](platform::Page& page) {
        Ausdrucken(page, document);
        return true;
    };
    if (!platform::printDocument(job).printed && stored) {
        // the job failed and has said why: the number was not given out
        try {
            const QString error =
                restoreOrderDocumentNumber(database(), kind, articleId, previous, *counterPath, *number, *number - 1);
            if (!error.isEmpty()) platform::messageBox(this, platform::fehler(error));
        } catch (const db::Error& e) {
            reportDatabaseError(e.message());
        }
    }
    if (!stored) return;
    // the store follows the window's own write
    store_.reloadRow(database(), articleId);
    storeStale_ = false;
    LadeDatenbank();
}

// Draws the order document; its descriptions take the lines of the wrap
// that is printed.
void Auftragsverwaltung::Ausdrucken(platform::Page& page, const DocumentData& document) const {
    drawOrderDocument(page, document);
}

}  // namespace business
