/*
 * Checks the wrapper around SQLite: opening and creating files, binding and reading values,
 * reusing statements, transactions and errors. Each test has a database file in its own temporary
 * folder, made by createNew, which openExisting must never do by itself. A failure arrives as a
 * db::Error thrown from the call, so the tests catch it or expect the throw rather than look at a
 * return value.
 */
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "db/database.h"

namespace {

TEST(Database, OpensOnlyExistingFiles) {
    QTemporaryDir dir;
    const QString path = dir.filePath("fehlt.sqlite");
    EXPECT_THROW(db::Database::openExisting(path), db::Error);
    EXPECT_FALSE(QFile::exists(path));  // no empty database was created
    EXPECT_THROW(db::Database::openExisting(dir.path()), db::Error);
    EXPECT_THROW(db::Database::openExisting(QString()), db::Error);
    {
        // The enclosing block closes the file, which puts the text on disk before SQLite opens it.
        QFile f(dir.filePath("kaputt.sqlite"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("this is not a database, just some text that is long enough to matter");
    }
    try {
        // SQLite reads a file's header only when it first needs the content, so opening alone
        // would not notice the text. openExisting has to touch the content to throw here.
        db::Database::openExisting(dir.filePath("kaputt.sqlite"));
        FAIL() << "a text file opened as database";
    } catch (const db::Error& e) {
        EXPECT_FALSE(e.message().isEmpty());
        EXPECT_TRUE(db::errorReportText(e.message()).startsWith("Datenbankfehler: "));
    }
}

TEST(Database, BoundValuesRoundTrip) {
    QTemporaryDir dir;
    const QString path = dir.filePath("t.sqlite");
    // The temporary database is closed at the end of this statement, so what follows reads the
    // table from the file through a new connection.
    db::Database::createNew(path).exec("CREATE TABLE t (ID INTEGER PRIMARY KEY AUTOINCREMENT, a TEXT, b REAL, c INTEGER);");
    db::Database d = db::Database::openExisting(path);
    // Quotes, a semicolon and a comment sign would break the statement if the value were pasted
    // into the SQL; bound, they come back unchanged.
    const QString evil = QString::fromUtf8("O'Brien\"; DROP TABLE t; --äöü");
    d.prepare("INSERT INTO t (a, b, c) VALUES (?, ?, ?);").bindAll({evil, 12.5, qlonglong(7)}).run();
    EXPECT_EQ(d.lastInsertRowId(), 1);
    // An invalid QVariant is stored as NULL, and a NULL is read back as an invalid QVariant below.
    d.prepare("INSERT INTO t (a, b, c) VALUES (?, ?, ?);").bindAll({QVariant(), 0.1, qlonglong(-3)}).run();
    db::Statement st = d.prepare("SELECT a, b, c FROM t ORDER BY ID;");
    ASSERT_TRUE(st.step());
    EXPECT_EQ(st.text(0), evil);
    EXPECT_DOUBLE_EQ(st.real(1), 12.5);
    EXPECT_EQ(st.int64(2), 7);
    ASSERT_TRUE(st.step());
    EXPECT_TRUE(st.isNull(0));
    EXPECT_FALSE(st.value(0).isValid());
    EXPECT_EQ(st.value(2).toLongLong(), -3);
    EXPECT_FALSE(st.step());
    EXPECT_EQ(d.scalar("SELECT count(*) FROM t WHERE a = ?;", {evil}).toInt(), 1);
    // A query without a row also gives an invalid QVariant and does not throw.
    EXPECT_FALSE(d.scalar("SELECT a FROM t WHERE ID = 99;").isValid());
}

// db::realText must write a double exactly as SQLite does when a REAL column is read as text, so
// that a text made in the program equals one from a query. The values include one with an exponent
// and one, 1/3, with no finite decimal form.
TEST(Database, ARealNumbersTextIsTheOneAQueryGivesBack) {
    QTemporaryDir dir;
    db::Database d = db::Database::createNew(dir.filePath("t.sqlite"));
    d.exec("CREATE TABLE t (v REAL)");
    for (double v : {12.5, 1234.5, 0.1, -20.0, 1e20, 3703.5, 1.0 / 3.0}) {
        db::Statement insert = d.prepare("INSERT INTO t VALUES (?)");
        insert.bindDouble(1, v);
        insert.run();
        db::Statement select = d.prepare("SELECT v FROM t WHERE rowid = last_insert_rowid()");
        ASSERT_TRUE(select.step());
        // The type is asked before the text, because in SQLite reading a number as text may
        // convert the column, and its type is undefined after that.
        ASSERT_EQ(select.type(0), db::Statement::Type::Real);
        EXPECT_EQ(db::realText(v), select.text(0)) << v;
        const QByteArrayView bytes = select.utf8(0);
        EXPECT_EQ(QString::fromUtf8(bytes), select.text(0));
    }
    EXPECT_EQ(db::realText(12.5), "12.5");
    db::Statement nothing = d.prepare("SELECT NULL, ''");
    ASSERT_TRUE(nothing.step());
    // Only the data pointer tells the two apart, since both have length 0.
    EXPECT_EQ(nothing.utf8(0).data(), nullptr);  // NULL
    EXPECT_NE(nothing.utf8(1).data(), nullptr);  // an empty text
}

TEST(Database, StatementCanBeReusedWithNewValues) {
    QTemporaryDir dir;
    db::Database d = db::Database::createNew(dir.filePath("r.sqlite"));
    d.exec("CREATE TABLE p (n TEXT, v REAL); INSERT INTO p VALUES ('a', 1), ('b', 2);");
    db::Statement st = d.prepare("SELECT v FROM p WHERE n = ?;");
    double sum = 0;
    for (const char* n : {"a", "b", "x"}) {
        // Without the reset the statement would stay at the row of the previous name and could not
        // take a new value.
        st.reset();
        st.bindText(1, n);
        if (st.step()) sum += st.real(0);
    }
    // "a" adds 1 and "b" adds 2; "x" finds no row, so step() returns false and nothing is read.
    EXPECT_DOUBLE_EQ(sum, 3);
}

TEST(Database, TransactionRollsBackUnlessCommitted) {
    QTemporaryDir dir;
    db::Database d = db::Database::createNew(dir.filePath("tx.sqlite"));
    d.exec("CREATE TABLE t (x INTEGER);");
    try {
        // The second INSERT throws before commit(), and `tx` is destroyed on the way to the
        // handler. That rolls back the first INSERT too, so the count below is 0.
        db::Transaction tx(d);
        d.exec("INSERT INTO t VALUES (1);");
        d.exec("INSERT INTO nichtda VALUES (2);");
        tx.commit();
    } catch (const db::Error& e) {
        EXPECT_TRUE(e.message().contains("nichtda"));
    }
    EXPECT_EQ(d.scalar("SELECT count(*) FROM t;").toInt(), 0);
    {
        db::Transaction tx(d);
        d.exec("INSERT INTO t VALUES (1);");
        tx.commit();
    }
    EXPECT_EQ(d.scalar("SELECT count(*) FROM t;").toInt(), 1);
}

TEST(Database, ErrorsCarrySqliteMessage) {
    QTemporaryDir dir;
    db::Database d = db::Database::createNew(dir.filePath("e.sqlite"));
    try {
        d.exec("SELEKT 1");
        FAIL();
    } catch (const db::Error& e) {
        EXPECT_TRUE(e.message().contains("syntax error")) << e.message().toStdString();
    }
    // A missing table is already noticed while the statement is prepared, before any step.
    EXPECT_THROW(d.prepare("SELECT * FROM fehlt"), db::Error);
}

}  // namespace
