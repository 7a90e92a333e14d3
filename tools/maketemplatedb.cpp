// Build step: turns an SQL script into a fresh SQLite database file.
//   make-template-db script.sql output.sqlite
#include <sqlite3.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

// Runs the whole script against a temporary sibling file, output path plus ".tmp", and renames it
// into place last, so a failing script leaves the output path untouched.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: make-template-db script.sql output.sqlite\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::cerr << "cannot read " << argv[1] << "\n";
        return 1;
    }
    std::stringstream script;
    script << in.rdbuf();
    const std::string out = argv[2];
    const std::string tmp = out + ".tmp";
    // A leftover from an interrupted run would be opened as an existing database, and its tables
    // could clash with the script's CREATE statements.
    std::remove(tmp.c_str());
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(tmp.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        std::cerr << "cannot create " << tmp << ": " << sqlite3_errmsg(db) << "\n";
        // SQLite usually hands back a handle even when opening fails, so it still needs closing.
        sqlite3_close(db);
        return 1;
    }
    char* err = nullptr;
    if (sqlite3_exec(db, script.str().c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
        std::cerr << argv[1] << ": " << (err ? err : "error") << "\n";
        sqlite3_free(err);
        sqlite3_close(db);
        // Execution stops at the first failing statement, leaving a half-built file.
        std::remove(tmp.c_str());
        return 1;
    }
    sqlite3_close(db);
    if (std::rename(tmp.c_str(), out.c_str()) != 0) {
        std::cerr << "cannot write " << out << "\n";
        return 1;
    }
    return 0;
}
