// The articles window's right click: the article edit dialog filled from the
// selected row.
#include "business/articleswindow.h"

#include "business/articleedit.h"
#include "business/articleeditdialog.h"
#include "core/dates.h"
#include "platform/ui.h"
#include "shell/globals.h"

namespace business {

namespace col = article_column;

// The list shows no menu of its own: a right click only opens the dialog.
bool Artikel::ListboxArtikel_ConstructContextualMenu() {
    // An open cell edit is ended before the selection and the cells are read, so the dialog is not
    // filled while a cell is still being typed in.
    platform::EditableList* list = ListboxArtikel();
    list->commitEdit();
    const int row = list->selectedRow();
    // Without a selected row or an open database the click ends here, before the flag is set or
    // the dialog is fetched.
    if (row < 0 || !hasDatabase()) return false;
    const std::int64_t id = list->rowId(row);
    const auto cell = [list, row](int column) { return list->cell(row, column); };
    // the customer of this very article, read now (a failure reports and opens nothing)
    const ArticleCustomer customer = readArticleCustomer(database(), id).value_or(ArticleCustomer{});

    // Kundenkartei::Event_Activate tests this flag and, while it is set, raises the articles
    // window and then this dialog.
    shell::globals().ArtikelBearbeitenOffen = true;
    WindowArtikel* dialog = WindowArtikel::Instanz();
    dialog->setText(QStringLiteral("TextFieldAuftragsnr"), cell(col::Auftragsnr));
    // The description is not copied raw: editedDescription gets it together with the Moebelnr and
    // a width limit. A non-empty overWideTail is shown in a message box first, and the filling
    // goes on afterwards.
    const WrappedDescription description =
        editedDescription(cell(col::Bezeichnung), cell(col::Moebelnr), descriptionTextWidth);
    if (!description.overWideTail.isEmpty()) platform::messageBox(this, description.overWideTail);
    dialog->setText(QStringLiteral("TextFieldBezeichnung"), description.text);
    dialog->setText(QStringLiteral("TextFieldAnzahl"), cell(col::Anzahl));
    dialog->setText(QStringLiteral("TextFieldà"), cell(col::Stueckpreis));
    dialog->setText(QStringLiteral("TextFieldPreis"), cell(col::Preis));
    dialog->setText(QStringLiteral("TextFieldDatum"), cell(col::Datum));
    dialog->setText(QStringLiteral("TextFieldMoebelnummer"), cell(col::Moebelnr));
    dialog->setText(QStringLiteral("TextFieldQuittungsnr"), cell(col::Quittungsnr));
    dialog->setText(QStringLiteral("TextFieldRechnungsnr"), cell(col::Rechnungsnr));
    dialog->setText(QStringLiteral("TextFieldBestelldatum"), cell(col::Bestelldatum));
    dialog->setText(QStringLiteral("TextFieldLieferdatum"), cell(col::Lieferdatum));
    dialog->setText(QStringLiteral("ComboBoxStatus"), cell(col::Status));
    dialog->setText(QStringLiteral("TextFieldInfo"), cell(col::Info));
    dialog->setText(QStringLiteral("LabelArtikelID"), QString::number(id));
    dialog->setCustomer(customer);

    shell::showInFront(dialog);
    // The date is tested in the dialog's field after the row's value went in, so an existing date
    // stays; an empty or all-blank one becomes today. The list cell itself is not changed here.
    if (dialog->text(QStringLiteral("TextFieldDatum")).trimmed().isEmpty())
        dialog->setText(QStringLiteral("TextFieldDatum"), core::todayShortDate());
    return false;
}

}  // namespace business
