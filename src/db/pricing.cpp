/*
 * Reads net piece prices in two ways. PriceList owns its connection, caches its answers and
 * collects failures for errorReport(). priceListLookup() works on a connection the caller holds,
 * queries afresh each time and lets errors through.
 */
#include "db/pricing.h"

#include <QStringList>
#include <utility>

#include "core/numbers.h"

namespace db {

PriceList::PriceList(QString path) : path_(std::move(path)) {}

PriceList::~PriceList() {
    // Finalized before the COMMIT, so that no read is still in progress when the transaction ends.
    query_ = Statement();
    if (!database_.isOpen()) return;
    try {
        database_.exec(QStringLiteral("COMMIT;"));
    } catch (const Error&) {
        // a read transaction has nothing to lose; closing ends it
    }
}

bool PriceList::open() {
    // A failed first try is remembered too, so an unusable database is not opened again for every
    // article.
    if (opened_) return failure_.isEmpty();
    opened_ = true;
    try {
        database_ = Database::openExisting(path_);
        query_ = database_.prepare(QStringLiteral("SELECT PreisOhneMwSt FROM Preisliste WHERE Artikelnummer = ?"));
        // A plain BEGIN takes no lock yet; the first SELECT does, and fixes the state that later
        // prices are read from.
        database_.exec(QStringLiteral("BEGIN;"));
    } catch (const Error& e) {
        failure_ = e.message();
        query_ = Statement();
        database_.close();
    }
    return failure_.isEmpty();
}

std::optional<double> PriceList::piecePrice(int articleNumber) {
    if (const auto it = known_.find(articleNumber); it != known_.end()) return it->second;
    std::optional<double> price;
    if (open()) {
        try {
            query_.reset();
            query_.bindText(1, QString::number(articleNumber));
            if (query_.step()) price = core::Val(query_.text(0));
            query_.reset();
        } catch (const Error& e) {
            if (failure_.isEmpty()) failure_ = e.message();
        }
        // Only a query that worked and found no row makes an article missing; after a failure,
        // nothing is known about it.
        if (!price && failure_.isEmpty()) missing_.push_back(articleNumber);
    }
    // Empty results are stored as well, so an article enters missing_ at most once.
    known_.emplace(articleNumber, price);
    return price;
}

QString PriceList::errorReport() const {
    QStringList parts;
    if (!failure_.isEmpty()) parts << failure_;
    if (!missing_.empty()) parts << missingArticlesText(QList<int>(missing_.begin(), missing_.end()));
    if (parts.isEmpty()) return {};
    return errorReportText(parts.join(QLatin1Char(' ')));
}

NetPriceLookup priceListLookup(Database& database) {
    // The database is held by reference and must outlive the returned function.
    return [&database](int article) -> std::optional<double> {
        Statement st = database.prepare(QStringLiteral("SELECT PreisOhneMwSt FROM Preisliste WHERE Artikelnummer = ?"));
        st.bindText(1, QString::number(article));
        // NULL and, below, blank text count as no price, where Val would give 0.
        if (!st.step() || st.isNull(0)) return std::nullopt;
        const QString text = st.text(0).trimmed();
        if (text.isEmpty()) return std::nullopt;
        return core::Val(text);
    };
}

QString missingArticlesText(const QList<int>& articles) {
    QStringList numbers;
    for (int article : articles) numbers << QString::number(article);
    return QStringLiteral("Diese Artikelnummern fehlen in der Preisliste: ") + numbers.join(QStringLiteral(", "));
}

}  // namespace db
