// Prices of the price list table "Preisliste" of the price and stock
// database: the net price of one piece (column "PreisOhneMwSt") by article
// number, with the number bound.
#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "db/database.h"

namespace db {

// Where the price of one piece without VAT comes from.
class PriceLookup {
public:
    virtual ~PriceLookup() = default;
    // The price of one piece of the article without VAT; nullopt when it
    // cannot be had (no database, no such article).
    virtual std::optional<double> piecePrice(int articleNumber) = 0;
    // Empty while everything could be read; otherwise the one database error
    // text ("Datenbankfehler: …") that covers all failures so far.
    virtual QString errorReport() const { return {}; }
};

// The price list of the price and stock database at a path. The database is
// opened on the first question, with one prepared statement whose article
// number is bound; every later question of the same object uses them, all
// in one read transaction, so the prices of one calculation come from one
// state of the table and the file is locked once, not once per article.
// Make one per calculation: it remembers the prices it has read, and ends
// its transaction when it goes.
class PriceList final : public PriceLookup {
public:
    explicit PriceList(QString path);
    ~PriceList() override;
    PriceList(const PriceList&) = delete;
    PriceList& operator=(const PriceList&) = delete;

    std::optional<double> piecePrice(int articleNumber) override;
    QString errorReport() const override;

    // Opens the database and prepares the query now, before any question;
    // false when that failed (errorReport() says why).
    bool usable() { return open(); }

    // The article numbers asked for that the price list does not hold, in the
    // order they were first asked for.
    const std::vector<int>& missingArticles() const { return missing_; }

private:
    bool open();

    QString path_;
    bool opened_ = false;
    QString failure_;  // why the database could not be used
    Database database_;
    Statement query_;  // after database_: finalized before it is closed
    std::map<int, std::optional<double>> known_;
    std::vector<int> missing_;
};

// The net unit price (without VAT) of a price-list article, or nothing when
// the price list holds none for it.
using NetPriceLookup = std::function<std::optional<double>(int articleNumber)>;

// Looks prices up in table "Preisliste" of the database, column
// "PreisOhneMwSt", afresh for every call. A database error is thrown as
// Error.
NetPriceLookup priceListLookup(Database& database);

// "Diese Artikelnummern fehlen in der Preisliste: 10741, 12451": what a
// database error report says of articles the price list does not hold.
QString missingArticlesText(const QList<int>& articles);

}  // namespace db
