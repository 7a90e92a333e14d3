// The quote, invoice and receipt printing of the articles window.
#include "business/articleswindow.h"

#include <QComboBox>
#include <QPushButton>

#include "business/documentlists.h"
#include "business/documentname.h"
#include "core/counterfile.h"
#include "db/database.h"
#include "platform/fehler.h"
#include "platform/printflow.h"
#include "platform/ui.h"
#include "shell/globals.h"

namespace business {

namespace {

// Finds the control by the name given in the window's control table, so renaming it there means
// changing it here too.
QComboBox* kindBox(const Artikel& w) { return w.control<QComboBox>(QStringLiteral("ComboBox1")); }
QPushButton* saveButton(const Artikel& w) { return w.control<QPushButton>(QStringLiteral("PushButtonSpeichern")); }

QString noArticlesText() {
    return platform::fehler(
        QStringLiteral("Die ausgewählten Artikel oder ihr Kunde sind in der Kundenkartei nicht mehr vorhanden."));
}

}  // namespace

// Clears the record and disables "Speichern" together, so the button is enabled only while there
// is a printed document to record or send.
void Artikel::forgetPrintedDocument() {
    printedDocument_.reset();
    saveButton(*this)->setEnabled(false);
}

void Artikel::documentSelectionChanged() {
    if (printedDocument_) forgetPrintedDocument();
}

// Sets the captions of PushButtonQuittung and PushButtonSpeichern to the
// document kind chosen in ComboBox1.
void Artikel::ComboBox1_Change() {
    // A text that names no known kind leaves both captions as they were.
    if (const DocumentKind* kind = findDocumentKind(kindBox(*this)->currentText())) {
        control<QPushButton>(QStringLiteral("PushButtonQuittung"))->setText(kind->printCaption);
        saveButton(*this)->setText(kind->saveCaption);
    }
    // what was printed is no longer what the box names
    if (printedDocument_) forgetPrintedDocument();
}

// Prints the selected articles as the document kind chosen in ComboBox1.
void Artikel::PushButtonQuittung_Action() {
    platform::EditableList* list = ListboxArtikel();
    // The articles are read from the database below, not from the cells, so an open edit must be
    // written first to reach the paper.
    list->commitEdit();
    const std::vector<int> rows = list->selectedRows();
    if (rows.empty()) return;
    const DocumentKind* kind = findDocumentKind(kindBox(*this)->currentText());
    if (!kind || !hasDatabase()) return;
    shell::Globals& g = shell::globals();

    // the articles top to bottom, with the customer of their KundenkarteiID
    std::vector<std::int64_t> ids;
    for (int row : rows) ids.push_back(list->rowId(row));
    const ArticleSelection selection = readArticleSelection(database(), ids);
    if (selection.empty()) {
        forgetPrintedDocument();
        platform::messageBox(this, noArticlesText());
        return;
    }
    std::optional<std::int64_t> number;
    // A kind without a counter file skips this, and number stays empty.
    if (const std::optional<QString> counterPath = kind->counterPath(g)) {
        QString error;
        // Only looks at the next number and leaves the counter as it is, so a cancelled or
        // repeated print uses none up. With 41 in the file the paper carries 42 and the file still
        // says 41 until "Speichern" records it.
        number = core::peekNextNumber(*counterPath, &error);
        if (!number) {
            forgetPrintedDocument();
            platform::messageBox(this, platform::fehler(error));
            return;
        }
    }
    const QDate today = QDate::currentDate();
    const DocumentTitle title = documentTitle(*kind, selection, number, today);
    TitelKundenname = title.TitelKundenname;
    TitelDatum = title.TitelDatum;
    TitelNummer = title.TitelNummer;
    // Set again although ComboBox1_Change does it too, because sendQuote leaves the caption at
    // "Speichern" without the kind having changed.
    saveButton(*this)->setText(kind->saveCaption);

    platform::MessageDialogSpec question;
    question.message = kind->question;
    question.actionCaption = QStringLiteral("Ja");
    question.cancelCaption = QStringLiteral("Abbrechen");
    question.icon = platform::Icon::Caution;
    // Any answer but "Ja" also drops an earlier print, so "Speichern" cannot record it afterwards.
    if (platform::ui().messageDialog(this, question) != platform::Button::Action) {
        forgetPrintedDocument();
        return;
    }

    const QString path =
        documentPath(g.DokumentePfad, kind->fileNamePrefix, selection.customer.Kundenname, TitelDatum, TitelNummer);
    const DocumentData page = documentData(*kind, selection, title, today, g);
    platform::PrintJob job = documentPrintJob(this, path, g);
    job.failureText = QStringLiteral("Das Dokument konnte nicht gedruckt werden.");
    // page is captured by reference and has to live until printDocument returns. Drawing counts as
    // successful only when drawDocument returns more than 0.
    job.draw = [&page](platform::Page& p) { return drawDocument(p, page) > 0; };
    const platform::PrintJobResult result = platform::printDocument(job);
    isAbbruch = !result.accepted;

    // Both are needed: a cancelled dialog or a failed print leaves nothing to record and forgets
    // the print before it.
    if (result.accepted && result.printed) {
        PrintedDocument printed;
        // Keeps the pointer, not a copy, so the kind that findDocumentKind returned has to stay
        // valid until "Speichern".
        printed.kind = kind;
        printed.articleIds = selection.ids;
        // 0 stands for a document without a number; recordPrintedDocument returns before comparing
        // it, because such a kind has no counter path.
        printed.number = number.value_or(0);
        printed.date = TitelDatum;
        printed.path = path;
        printed.customerId = selection.customerId;
        printed.Kundenname = selection.customer.Kundenname;
        printed.Email = selection.Email;
        printedDocument_ = printed;
        saveButton(*this)->setEnabled(true);
    } else {
        forgetPrintedDocument();
    }
    isAbbruch = false;
    saveButton(*this)->setFocus(Qt::OtherFocusReason);
}

// Records or sends the printed document.
void Artikel::PushButtonSpeichern_Action() {
    if (ListboxArtikel()->selectedRow() < 0 || !printedDocument_) return;
    // A copy, because both functions call forgetPrintedDocument, which clears the member, and
    // recordPrintedDocument still reads the number after that.
    const PrintedDocument printed = *printedDocument_;
    if (printed.kind->document == DocumentClass::Offerte) sendQuote(printed);
    else recordPrintedDocument(printed);
}

void Artikel::sendQuote(const PrintedDocument& printed) {
    if (!hasDatabase()) return;
    db::Statement query = database().prepare(QStringLiteral("SELECT Datum, Info FROM Artikel WHERE ID = ?"));
    // Only the first printed article supplies date and info for the mail, however many the quote
    // lists. Parameters count from 1, result columns from 0.
    query.bindInt(1, printed.articleIds.front());
    if (!query.step()) {
        platform::messageBox(this, platform::fehler(QStringLiteral("Der Artikel ist nicht mehr vorhanden.")));
        return;
    }
    const QString datum = query.text(0);
    const QString info = query.text(1);
    platform::ui().launch(quoteMailLink(shell::globals().DokumentePfad, printed.Kundenname, printed.Email, datum, info));
    saveButton(*this)->setText(QStringLiteral("Speichern"));
    // A second mail needs a new print, since the button is disabled again.
    forgetPrintedDocument();
}

void Artikel::recordPrintedDocument(const PrintedDocument& printed) {
    if (!hasDatabase()) return;
    const DocumentKind& kind = *printed.kind;
    const std::optional<QString> counterPath = kind.counterPath(shell::globals());
    if (!counterPath) return;  // a document without a number is not recorded
    QString error;
    // Read again because time may have passed since the print, and another document may have taken
    // the number meanwhile.
    const std::optional<std::int64_t> counter = core::readCounterFile(*counterPath, &error);
    if (!counter) {
        platform::messageBox(this, platform::fehler(error));
        return;
    }
    // With 41 in the file, 42 follows and matches a paper numbered 42. Had another recording moved
    // the file to 42, 43 would follow and the printed number would be refused as taken.
    if (core::numberAfter(*counter) != printed.number) {
        forgetPrintedDocument();
        platform::messageBox(this, numberTakenText(printed.number));
        return;
    }
    if (anyArticleNumbered(database(), kind, printed.articleIds)) {
        platform::MessageDialogSpec question;
        question.message = renumberQuestion(kind);
        question.actionCaption = QStringLiteral("Ja");
        question.cancelCaption = QStringLiteral("Abbrechen");
        question.icon = platform::Icon::Caution;
        // Declining keeps the printed document, so "Speichern" can be pressed again.
        if (platform::ui().messageDialog(this, question) != platform::Button::Action) return;
    }
    error = recordDocument(database(), printed, *counterPath, *counter, ArtikelID);
    // An empty text means success. After a failure the printed document is kept, and the user can
    // try again without printing.
    if (!error.isEmpty()) {
        platform::messageBox(this, platform::fehler(error));
        return;
    }
    forgetPrintedDocument();
    // Brings the numbers just recorded into the list before the window for the document opens:
    // receipts go to Quittungen, every other kind that gets this far to Rechnungen.
    LadeDatenbank();
    if (kind.document == DocumentClass::Quittung) Quittungen::showLoaded();
    else Rechnungen::showLoaded();
}

}  // namespace business
