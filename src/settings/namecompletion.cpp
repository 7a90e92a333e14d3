/*
 * Turns each released key into a search text, asks for the font names containing it, and rewrites
 * the box so that the first hit shows with the searched part highlighted. NameBox keeps text, rows
 * and a clamped selection; DatabaseFontNames answers the queries; keyUp ties them together. The
 * four Temp members carry the search from one key to the next, so the result depends on the keys
 * before. The box must already hold the effect of the key when keyUp runs.
 */
#include "settings/namecompletion.h"

#include <algorithm>

#include "core/textselection.h"
#include "db/database.h"

namespace settings {

// ---- The box value ---------------------------------------------------------------

void NameBox::setStart(int value) {
    start = std::clamp(value, 0, int(text.size()));
    // The length is cut against the new start: in "Arial" with length 5, a start of 3 leaves
    // length 2, and a start of 9 becomes 5 with length 0.
    length = std::clamp(length, 0, int(text.size()) - start);
}

void NameBox::setLength(int value) { length = std::clamp(value, 0, int(text.size()) - start); }

void NameBox::setText(const QString& value) {
    text = value;
    // Setting the unchanged start again clamps both start and length to the new text.
    setStart(start);
}

void NameBox::selectRow(int row) {
    if (row < 0 || row >= rows.size()) return;
    selectedRow = row;
    text = rows[row];
    start = 0;
    length = int(text.size());
}

void NameBox::removeRows() {
    rows.clear();
    selectedRow = -1;
}

void NameBox::fill(const QStringList& names) {
    rows = names;
    // The text stays as it was, so callers that want a name shown follow this with selectRow.
    selectedRow = -1;
}

// ---- The questions to table "Fonts" -------------------------------------------------

QStringList DatabaseFontNames::names(const QString& sql, const QString& search, bool bound) {
    QStringList result;
    if (!db_.isOpen()) return result;
    try {
        db::Statement query = db_.prepare(sql);
        if (bound) query.bindText(1, QLatin1Char('%') + search + QLatin1Char('%'));
        while (query.step()) result << query.text(0);
    } catch (const db::Error&) {
        return {};  // a failed query lists nothing
    }
    return result;
}

QStringList DatabaseFontNames::containing(const QString& search) {
    return names(QStringLiteral("SELECT name FROM Fonts WHERE name LIKE ? ORDER BY lower(name) asc;"), search, true);
}

QStringList DatabaseFontNames::containingDistinct(const QString& search) {
    return names(QStringLiteral("SELECT DISTINCT(name) FROM Fonts WHERE name LIKE ? ORDER BY lower(name) asc;"),
                 search, true);
}

QStringList DatabaseFontNames::all() {
    return names(QStringLiteral("SELECT DISTINCT(name) FROM Fonts ORDER BY lower(name) asc;"), QString(), false);
}

// ---- The completion ---------------------------------------------------------------------

namespace {

namespace key = core::key;

bool isPrintable(const QString& k) {
    // Names of keys such as Escape are longer than one character and drop out here, before the
    // code range is tested.
    if (k.size() != 1) return false;
    const ushort c = k[0].unicode();
    return (c >= 32 && c <= 126) || (c >= 128 && c <= 255);
}

// The 1-based place of the search in the text, letter case ignored; 0 when
// it does not occur (an empty search stands at 1).
int positionIn(const QString& text, const QString& search) {
    return int(text.indexOf(search, 0, Qt::CaseInsensitive)) + 1;
}

// The working values of one key: taken from the box as the key arrives.
struct Kept {
    int caret;
    int start;
    int length;
};

bool emptySelection(const NameBox& box) { return box.length == 0 && box.start <= box.text.size(); }

}  // namespace

// Each branch updates the search, queries, and writes the box; keys without a branch go straight
// to the closing step. highlightHit and freeText also change the kept values, which the branches
// then use to set the final selection.
void NameCompletion::keyUp(NameBox& box, const QString& k, FontNames& names) {
    Kept kept{box.start, box.start, box.length};

    // A hit: the first name shown, the search highlighted in it.
    const auto highlightHit = [&](const QStringList& rows, int h) {
        box.fill(rows);
        box.selectRow(0);
        const int f = positionIn(box.text, TempSearch);
        // selectRow has just selected the whole name, so this is true only when the name is empty.
        const bool plainCaret = emptySelection(box);
        kept.start = f - 1;
        kept.length = h;
        box.setStart(f - 1);
        box.setLength(h);
        if (!plainCaret) {
            TempGFSchlüssel = box.text;
            TempNeu = false;
        }
    };
    // A miss: the box keeps the typed text, without rows.
    const auto freeText = [&](int h, bool printable) {
        if (emptySelection(box)) {
            // The first miss puts the caret behind the whole search text; during further misses it
            // stays where the key left it.
            if (!TempNeu) {
                kept.caret = h;
                TempNeu = true;
            } else if (printable) {
                // The character before the caret replaced by the key: for
                // a character just typed, the text itself.
                const int s = box.start;
                // In "Ayrx" with the caret at 2 after typing "y", this joins "A", "y" and "rx".
                // The search had "y" appended at its end, so it is rebuilt here in the order of
                // the text.
                TempSearch = (s > 0 ? box.text.left(s - 1) : QString()) + k + box.text.mid(s);
            } else {
                TempSearch = box.text;
            }
            box.removeRows();
            // The text precedes the caret, which would otherwise be clamped to the length of the
            // old text.
            box.setText(TempSearch);
            box.setStart(kept.caret);
            kept.start = kept.caret;
        } else {
            box.removeRows();
            box.setStart(h);
            box.setText(TempSearch);
        }
    };
    // Left and Right search again with the highlighted text.
    const auto searchHighlight = [&] {
        // The selection must already have its new length here, because it becomes the search text.
        TempSearch = box.selected();
        const QStringList rows = names.containingDistinct(TempSearch);
        const int h = int(TempLastSelectionLength);
        if (!rows.isEmpty()) highlightHit(rows, h);
        else freeText(h, false);
        box.setStart(kept.start);
        box.setLength(h);
        TempNeu = true;
    };

    if (isPrintable(k)) {
        // Adds the character just typed, which stands before the caret. With "A" highlighted in
        // "Arial", typing "r" makes the text "rrial" with the caret at 1; the search grows from
        // "a" to "ar", and the hit shows "Arial" with "Ar" highlighted.
        TempSearch += box.text.mid(box.start + box.length - 1, 1);
        // Typing is the one case that queries without DISTINCT, so a name stored twice gives two
        // rows.
        const QStringList rows = names.containing(TempSearch);
        const int h = int(TempSearch.size());
        if (!rows.isEmpty()) highlightHit(rows, h);
        else freeText(h, true);
        // Start before length: the length is limited by the room behind the start in force.
        box.setStart(kept.start);
        box.setLength(kept.length);
        TempLastSelectionLength = box.length;
    } else if (k == key::Escape) {
        TempSearch.clear();
        box.removeRows();
        box.setText(QString());
        // An empty search gives the pattern "%%", which matches any name.
        const QStringList rows = names.containingDistinct(TempSearch);
        if (!rows.isEmpty()) box.fill(rows);
        TempLastSelectionLength = 0;
        TempNeu = false;
    } else if (k == key::Left && TempLastSelectionLength > 0) {
        // The line edit has put the caret at the start of the highlight. With "Ari" highlighted in
        // "Arial", the length goes from 3 to 2 and "Ar" is searched.
        box.setLength(int(TempLastSelectionLength) - 1);
        --TempLastSelectionLength;
        searchHighlight();
    } else if (k == key::Right && box.start < box.text.size()) {
        const int before = int(TempLastSelectionLength);
        box.setLength(before + 1);
        // Right has put the caret at the end of the highlight, so the start moves back by the old
        // length: with "Ar" highlighted in "Arial" it goes from 2 to 0, and "Ari" is searched.
        box.setStart(box.start - before);
        ++TempLastSelectionLength;
        searchHighlight();
    } else if (k == key::Home || k == key::End) {
        TempSearch = box.text;
        box.setLength(0);
        box.setStart(k == key::Home ? 0 : int(box.text.size()));
        TempLastSelectionLength = 0;
        TempNeu = true;
    } else if (k == key::Up || k == key::Down) {
        if (box.rows.isEmpty()) {
            box.setStart(int(TempSearch.size()));
        } else {
            // A row without the search text gives -1, which setStart turns into 0.
            box.setStart(positionIn(box.text, TempSearch) - 1);
            box.setLength(int(TempLastSelectionLength));
        }
        if (box.length == 0) {
            box.setStart(0);
            box.setLength(int(box.text.size()));
        }
        TempLastSelectionLength = box.length;
    } else if (k == key::Backspace) {
        if (box.rows.isEmpty()) {
            TempSearch = box.text;
            TempNeu = true;
        } else {
            // The key has deleted the highlighted part from the shown name, so the name is put
            // back before the search is shortened: "al" becomes "Arial" again, and "Ari" becomes
            // "Ar".
            box.setText(TempGFSchlüssel);
            TempSearch.chop(1);
            TempNeu = false;
        }
        box.removeRows();
        const QStringList rows = names.containingDistinct(TempSearch);
        if (!rows.isEmpty()) {
            box.fill(rows);
            // Once the search is empty, the list holds all names, but the restored name stays in
            // the box with the caret at 0.
            if (!TempSearch.isEmpty()) box.selectRow(0);
            box.setStart(positionIn(box.text, TempSearch) - 1);
            box.setLength(int(TempSearch.size()));
        } else {
            box.setText(TempSearch);
            box.setStart(kept.caret);
        }
        TempLastSelectionLength = box.length;
    } else if (k == key::Delete) {
        const QString cut = box.selected();
        kept.caret = box.start;
        TempSearch = box.text;
        if (!cut.isEmpty()) TempSearch.remove(cut);
        const QStringList rows = names.containingDistinct(TempSearch);
        if (!rows.isEmpty()) {
            box.fill(rows);
            box.selectRow(0);
        } else {
            const bool plainCaret = emptySelection(box);
            box.removeRows();
            if (plainCaret) {
                box.setText(TempSearch);
                box.setStart(kept.caret);
            } else {
                box.setStart(int(TempSearch.size()));
                box.setText(TempSearch);
            }
            box.setText(TempSearch);
        }
        // After a hit the whole name is selected, and moving the start leaves the part behind the
        // caret: "Ar" with the caret at 2 finds "Arial" and highlights "ial".
        box.setStart(kept.caret);
        TempLastSelectionLength = box.length;
    }

    // The closing step: nothing listed and nothing selected starts over.
    if (emptySelection(box) && box.rows.isEmpty()) {
        TempSearch.clear();
        const QStringList rows = names.all();
        if (!rows.isEmpty()) box.fill(rows);
        box.setText(QString());
        TempLastSelectionLength = 0;
    }
}

}  // namespace settings
