// The completion of the settings window's four font name boxes while the
// user types: it narrows a box's list to the font names of table "Fonts" that
// contain the typed text, shows the first of them and highlights the typed
// part in it. One engine, with the window's one completion state, serves all
// four boxes.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

namespace db {
class Database;
}

namespace settings {

// A font name box as the completion sees it: its text, its selection (start
// and length in characters; length 0 is a caret), its rows and the selected
// row (-1: none).
struct NameBox {
    QString text;
    int start = 0;
    int length = 0;
    QStringList rows;
    int selectedRow = -1;

    // The selection always lies within the text: a start below 0 counts as
    // 0, one past the end as the end; setting the start keeps the length as
    // far as it fits.
    void setStart(int value);
    void setLength(int value);
    // Setting the text keeps the selection as far as it fits.
    void setText(const QString& value);
    QString selected() const { return text.mid(start, length); }
    // A selected row shows its name wholly selected.
    void selectRow(int row);
    void removeRows();
    // The rows of a query: no row is selected by itself.
    void fill(const QStringList& names);

    bool operator==(const NameBox&) const = default;
};

// The three questions the completion asks table "Fonts", each ordered by the
// lower-cased name. A failed query, or no connection, gives no rows.
class FontNames {
public:
    virtual ~FontNames() = default;
    // Every name containing the search text (SQL LIKE "%text%"), as often as
    // the table holds it.
    virtual QStringList containing(const QString& search) = 0;
    // The same, each name once.
    virtual QStringList containingDistinct(const QString& search) = 0;
    // Every name once.
    virtual QStringList all() = 0;
};

// The questions on the window's connection to the customer database; the
// search text is a bound value, so "%" and "_" stay wildcards and a quote is
// just a character.
class DatabaseFontNames final : public FontNames {
public:
    explicit DatabaseFontNames(db::Database& database) : db_(database) {}
    QStringList containing(const QString& search) override;
    QStringList containingDistinct(const QString& search) override;
    QStringList all() override;

private:
    QStringList names(const QString& sql, const QString& search, bool bound);
    db::Database& db_;
};

// The completion state of the window and the key-release step of a font
// name box.
class NameCompletion {
public:
    QString TempSearch;                    // the search text
    std::int64_t TempLastSelectionLength = 0;  // highlighted characters after the last key
    bool TempNeu = false;                  // free-text mode after a search that found nothing
    QString TempGFSchlüssel;               // the name the last hit showed; Backspace puts it back

    // Runs after the box has applied the key (as MaskedLineEdit::keyText
    // names it): printable characters (codes 32-126 and 128-255) search,
    // Escape starts over, Left and Right narrow and widen the highlighted
    // search, Home and End take the text as the search, Up and Down highlight
    // the search in the row the box moved to, Backspace drops the last search
    // character, Delete searches the edited text. Every key ends with the
    // closing step: an empty list with nothing selected lists every name
    // and empties the box.
    void keyUp(NameBox& box, const QString& key, FontNames& names);
};

}  // namespace settings
