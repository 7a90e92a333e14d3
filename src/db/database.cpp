/*
 * Wraps SQLite's C interface in objects that own their handles and throw db::Error when opening,
 * preparing, binding, stepping or executing fails. A Database comes from openExisting or
 * createNew, both by way of openWithFlags. Its prepare() gives a Statement, which is bound,
 * stepped row by row and read by column, until reset() readies it for another run. A Statement
 * keeps the raw connection handle of its Database, from which it also takes its error texts. A
 * Transaction spans the calls made on one Database and rolls back unless commit() succeeded.
 */
#include "db/database.h"

#include <QFileInfo>
#include <sqlite3.h>

#include "core/filenames.h"

namespace db {

Error::Error(const QString& message) : Error(message, message) {}

Error::Error(const QString& message, const QString& reason)
    : std::runtime_error(message.toStdString()), message_(message), reason_(reason) {}

QString errorReportText(const QString& message) { return QStringLiteral("Datenbankfehler: ") + message; }

namespace {

QString sqliteMessage(sqlite3* db) {
    // The text describes the latest call on the connection, so it is copied before another call
    // can replace it.
    return db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("keine Datenbankverbindung");
}

}  // namespace

Database Database::openWithFlags(const QString& path, int flags) {
    sqlite3* handle = nullptr;
    const QByteArray name = path.toUtf8();
    // a connection is used only by the thread that works the windows, so it
    // needs no lock of its own around every call
    const int rc = sqlite3_open_v2(name.constData(), &handle, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        // A failed open usually still hands back a handle, which holds the message and has to be
        // closed after it is read; without one the text comes from the result code.
        const QString msg = handle ? sqliteMessage(handle) : QString::fromUtf8(sqlite3_errstr(rc));
        sqlite3_close(handle);
        throw Error(QStringLiteral("%1 (%2)").arg(msg, core::shownPath(path)), msg);
    }
    sqlite3_extended_result_codes(handle, 1);
    // A lock held by another connection is waited for up to about 2000 ms before a call fails as
    // busy.
    sqlite3_busy_timeout(handle, 2000);
    Database d;
    d.db_ = handle;
    d.path_ = path;
    return d;
}

Database Database::openExisting(const QString& path) {
    const QFileInfo info(path);
    const QString shown = core::shownPath(path);
    if (path.isEmpty() || !info.exists()) throw Error(QStringLiteral("Die Datenbank \"%1\" wurde nicht gefunden.").arg(shown));
    if (!info.isFile()) throw Error(QStringLiteral("\"%1\" ist keine Datenbankdatei.").arg(shown));
    // Without SQLITE_OPEN_CREATE, a file that vanishes after the checks above is not made anew.
    Database d = openWithFlags(path, SQLITE_OPEN_READWRITE);
    // a file that is no database only shows when it is read
    try {
        d.exec(QStringLiteral("SELECT count(*) FROM sqlite_master;"));
    } catch (const Error& e) {
        throw Error(QStringLiteral("%1 (%2)").arg(e.message(), shown), e.message());
    }
    return d;
}

QStringList Database::tableNames() {
    QStringList names;
    Statement query = prepare(QStringLiteral("SELECT name FROM sqlite_master WHERE type IN ('table', 'view');"));
    while (query.step()) names << query.text(0);
    return names;
}

Database Database::createNew(const QString& path) {
    if (QFileInfo::exists(path)) throw Error(QStringLiteral("Die Datei \"%1\" besteht schon.").arg(path));
    return openWithFlags(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
}

Database::~Database() { close(); }

// The source gives up its handle, so its destructor finds nothing to close.
Database::Database(Database&& other) noexcept : db_(other.db_), path_(std::move(other.path_)) { other.db_ = nullptr; }

Database& Database::operator=(Database&& other) noexcept {
    // Assigning to itself is skipped, as close() would end the very connection that is to be kept.
    if (this != &other) {
        close();
        db_ = other.db_;
        path_ = std::move(other.path_);
        other.db_ = nullptr;
    }
    return *this;
}

void Database::close() {
    if (db_) {
        // The v2 call puts the real close off while statements are still unfinalized, so a
        // Statement that outlives its Database can still be finalized.
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }
}

// Statements run in order up to the first that fails; those before it keep their effect unless a
// transaction is open around them. Rows they yield are dropped.
void Database::exec(const QString& sql) {
    if (!db_) throw Error(QStringLiteral("keine Datenbankverbindung"));
    char* err = nullptr;
    const QByteArray text = sql.toUtf8();
    const int rc = sqlite3_exec(db_, text.constData(), nullptr, nullptr, &err);
    if (rc != SQLITE_OK) {
        // SQLite allocated this text, so it is copied and then freed before the throw.
        const QString msg = err ? QString::fromUtf8(err) : sqliteMessage(db_);
        sqlite3_free(err);
        throw Error(msg);
    }
}

Statement Database::prepare(const QString& sql) { return Statement(*this, sql); }

std::int64_t Database::lastInsertRowId() const { return db_ ? sqlite3_last_insert_rowid(db_) : 0; }

int Database::changes() const { return db_ ? sqlite3_changes(db_) : 0; }

QString Database::errorMessage() const { return sqliteMessage(db_); }

// A NULL in the first column also gives an invalid QVariant, so the result does not tell it from a
// missing row.
QVariant Database::scalar(const QString& sql, const QVariantList& values) {
    Statement st = prepare(sql);
    st.bindAll(values);
    if (!st.step()) return QVariant();
    return st.value(0);
}

Statement::Statement(Database& database, const QString& sql) : db_(database.handle()) {
    if (!db_) throw Error(QStringLiteral("keine Datenbankverbindung"));
    const QByteArray text = sql.toUtf8();
    // No tail pointer is passed, so only the first statement of the text is compiled; exec() is
    // the way to run several.
    if (sqlite3_prepare_v2(db_, text.constData(), int(text.size()), &stmt_, nullptr) != SQLITE_OK) {
        const QString msg = sqliteMessage(db_);
        sqlite3_finalize(stmt_);
        stmt_ = nullptr;
        throw Error(msg);
    }
    // SQLite reports success without a statement for text that is empty or holds only a comment.
    if (!stmt_) throw Error(QStringLiteral("leere SQL-Anweisung"));
}

// Finalizing null does nothing, which covers default-made and moved-from statements.
Statement::~Statement() { sqlite3_finalize(stmt_); }

Statement::Statement(Statement&& other) noexcept : stmt_(other.stmt_), db_(other.db_) { other.stmt_ = nullptr; }

Statement& Statement::operator=(Statement&& other) noexcept {
    if (this != &other) {
        sqlite3_finalize(stmt_);
        stmt_ = other.stmt_;
        db_ = other.db_;
        other.stmt_ = nullptr;
    }
    return *this;
}

namespace {
// A placeholder number the statement does not have, or binding before a stepped statement is
// reset, ends up here.
void check(sqlite3* db, int rc) {
    if (rc != SQLITE_OK) throw Error(sqliteMessage(db));
}
}  // namespace

Statement& Statement::bind(int index, const QVariant& value) {
    if (!value.isValid() || value.isNull()) return bindNull(index);
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::Bool:
        // SQLite has no boolean type, so true is stored as 1 and false as 0.
        return bindInt(index, value.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return bindDouble(index, value.toDouble());
    default:
        return bindText(index, value.toString());
    }
}

Statement& Statement::bindText(int index, const QString& value) {
    const QByteArray text = value.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes; they are gone when this call returns, while
    // the statement runs later.
    check(db_, sqlite3_bind_text(stmt_, index, text.constData(), int(text.size()), SQLITE_TRANSIENT));
    return *this;
}

Statement& Statement::bindInt(int index, std::int64_t value) {
    check(db_, sqlite3_bind_int64(stmt_, index, value));
    return *this;
}

Statement& Statement::bindDouble(int index, double value) {
    check(db_, sqlite3_bind_double(stmt_, index, value));
    return *this;
}

Statement& Statement::bindNull(int index) {
    check(db_, sqlite3_bind_null(stmt_, index));
    return *this;
}

Statement& Statement::bindAll(const QVariantList& values) {
    // values[0] goes to placeholder 1. A list that is too short leaves the remaining placeholders
    // as they were, which is NULL in a fresh or reset statement.
    for (int i = 0; i < values.size(); ++i) bind(i + 1, values[i]);
    return *this;
}

bool Statement::step() {
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    throw Error(sqliteMessage(db_));
}

void Statement::run() {
    while (step()) {
    }
}

void Statement::reset() {
    // The result repeats an error of the last step, which step() has already thrown, so it is
    // passed over. Bindings survive this call and need the next one.
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
}

int Statement::columnCount() const { return sqlite3_column_count(stmt_); }

QString Statement::columnName(int column) const { return QString::fromUtf8(sqlite3_column_name(stmt_, column)); }

bool Statement::isNull(int column) const { return sqlite3_column_type(stmt_, column) == SQLITE_NULL; }

Statement::Type Statement::type(int column) const {
    switch (sqlite3_column_type(stmt_, column)) {
    case SQLITE_INTEGER: return Type::Integer;
    case SQLITE_FLOAT: return Type::Real;
    case SQLITE_TEXT: return Type::Text;
    case SQLITE_BLOB: return Type::Blob;
    default: return Type::Null;
    }
}

QString realText(double value) {
    // the conversion a query's text of a real column goes through
    static Database memory = Database::openWithFlags(QStringLiteral(":memory:"), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    // Built after its connection and so destroyed before it at program end. Both objects are
    // shared by every call, so calls must not overlap.
    static Statement cast = memory.prepare(QStringLiteral("SELECT CAST(?1 AS TEXT)"));
    // The previous call left the statement on its row, where binding would fail.
    cast.reset();
    cast.bindDouble(1, value);
    return cast.step() ? cast.text(0) : QString();
}

QString Statement::text(int column) const {
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    if (!p) return QString();
    // The length is asked for after the text, because fetching the text may convert the value and
    // so change its byte count.
    return QString::fromUtf8(p, sqlite3_column_bytes(stmt_, column));
}

// The bytes belong to the statement, so reset() or its destruction ends the view as well.
QByteArrayView Statement::utf8(int column) const {
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    if (!p) return {};
    return QByteArrayView(p, sqlite3_column_bytes(stmt_, column));
}

std::int64_t Statement::int64(int column) const { return sqlite3_column_int64(stmt_, column); }

double Statement::real(int column) const { return sqlite3_column_double(stmt_, column); }

QVariant Statement::value(int column) const {
    // The type is read first, since fetching the text may convert the value and leave its type
    // undefined. Blobs take the default branch and come back as text.
    switch (sqlite3_column_type(stmt_, column)) {
    case SQLITE_INTEGER:
        return QVariant::fromValue<qlonglong>(int64(column));
    case SQLITE_FLOAT:
        return real(column);
    case SQLITE_NULL:
        return QVariant();
    default:
        return text(column);
    }
}

// IMMEDIATE takes the write lock at once, so a rival writer shows here and not halfway through the
// work. If this throws, no Transaction exists and no rollback runs.
Transaction::Transaction(Database& database) : db_(database) { db_.exec(QStringLiteral("BEGIN IMMEDIATE;")); }

Transaction::~Transaction() {
    if (!done_) {
        // The destructor may run while another exception is unwinding, where a second one would
        // end the program, so a failed rollback is swallowed.
        try {
            db_.exec(QStringLiteral("ROLLBACK;"));
        } catch (...) {
        }
    }
}

void Transaction::commit() {
    db_.exec(QStringLiteral("COMMIT;"));
    // Reached only when COMMIT did not throw; otherwise the destructor still rolls back.
    done_ = true;
}

}  // namespace db
