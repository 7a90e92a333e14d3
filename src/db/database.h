// The program's one SQLite wrapper: an open connection, prepared statements
// with bound values, transactions. Errors are thrown as db::Error carrying
// SQLite's message; windows turn them into "Datenbankfehler: " reports.
#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <cstdint>
#include <memory>
#include <stdexcept>

struct sqlite3;
struct sqlite3_stmt;

namespace db {

class Error : public std::runtime_error {
public:
    explicit Error(const QString& message);
    // `reason`: SQLite's own message where `message` adds the file to it.
    Error(const QString& message, const QString& reason);
    QString message() const { return message_; }
    QString reason() const { return reason_; }

private:
    QString message_;
    QString reason_;
};

// "Datenbankfehler: " followed by the message: the text every database error
// report shows.
QString errorReportText(const QString& message);

class Statement;

// The text SQLite gives back for a real number (as text() of a real column
// reads it: 12.5 -> "12.5", 3.0 -> "3.0"), made by SQLite itself.
QString realText(double value);

class Database {
public:
    Database() = default;
    ~Database();
    Database(Database&& other) noexcept;
    Database& operator=(Database&& other) noexcept;
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Opens an existing database file for reading and writing. A missing
    // file, a folder or a file that is no database throws; no file is ever
    // created. Messages show the path cut to 200 characters.
    static Database openExisting(const QString& path);

    // Creates a new, empty database file (used by the build step that makes
    // the template databases, and by tests). Throws when it exists already.
    static Database createNew(const QString& path);

    bool isOpen() const { return db_ != nullptr; }
    QString path() const { return path_; }

    // Runs one or more statements without results.
    void exec(const QString& sql);
    Statement prepare(const QString& sql);

    // The names of the database's tables and views, read from its schema.
    QStringList tableNames();

    std::int64_t lastInsertRowId() const;
    int changes() const;
    QString errorMessage() const;

    // Runs a query and returns the first column of its first row, or an
    // invalid QVariant when there is no row.
    QVariant scalar(const QString& sql, const QVariantList& values = {});

    sqlite3* handle() const { return db_; }
    void close();

private:
    friend QString realText(double value);
    static Database openWithFlags(const QString& path, int flags);
    sqlite3* db_ = nullptr;
    QString path_;
};

// A prepared statement. Placeholders are numbered from 1.
class Statement {
public:
    Statement() = default;
    Statement(Database& database, const QString& sql);
    ~Statement();
    Statement(Statement&& other) noexcept;
    Statement& operator=(Statement&& other) noexcept;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Binds text, integers, doubles and null (an invalid QVariant).
    Statement& bind(int index, const QVariant& value);
    Statement& bindText(int index, const QString& value);
    Statement& bindInt(int index, std::int64_t value);
    Statement& bindDouble(int index, double value);
    Statement& bindNull(int index);
    // Binds every value in order, starting at placeholder 1.
    Statement& bindAll(const QVariantList& values);

    // Steps once: true while a row is ready, false when done. Throws on error.
    bool step();
    // Runs a statement that yields no rows.
    void run();
    // Resets for another run with new values; bindings are cleared.
    void reset();

    int columnCount() const;
    QString columnName(int column) const;
    bool isNull(int column) const;
    // The storage class of the column's value in this row.
    enum class Type { Integer, Real, Text, Blob, Null };
    Type type(int column) const;
    QString text(int column) const;
    // The column's text as SQLite's own UTF-8 bytes, without a copy; valid
    // until the next step. NULL gives a view without data (data() is
    // nullptr), an empty text an empty view with data.
    QByteArrayView utf8(int column) const;
    std::int64_t int64(int column) const;
    double real(int column) const;
    QVariant value(int column) const;

private:
    sqlite3_stmt* stmt_ = nullptr;
    sqlite3* db_ = nullptr;
};

// Begins a transaction; rolls it back on destruction unless committed.
class Transaction {
public:
    explicit Transaction(Database& database);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit();

private:
    Database& db_;
    bool done_ = false;
};

}  // namespace db
