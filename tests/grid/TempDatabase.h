// A temporary SQLite database file made from SQL statements; removed again
// when the object goes. OtherProgram is a second connection to such a file,
// standing for another program that changes or locks it meanwhile.
#pragma once

#include <gtest/gtest.h>

#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

inline void ExecSql(sqlite3* db, const char* sql) {
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << sql << ": " << (error ? error : "");
    sqlite3_free(error);
}

class TempDatabase {
public:
    explicit TempDatabase(const char* sql) {
        char name[] = "/tmp/recordsetXXXXXX";
        const int fd = mkstemp(name);
        ::close(fd);
        path = name;
        sqlite3* db = nullptr;
        sqlite3_open(path.c_str(), &db);
        ExecSql(db, sql);
        sqlite3_close(db);
    }
    ~TempDatabase() {
        std::remove(path.c_str());
        std::remove((path + "-journal").c_str());
    }
    TempDatabase(const TempDatabase&) = delete;
    TempDatabase& operator=(const TempDatabase&) = delete;
    std::string path;
};

class OtherProgram {
public:
    explicit OtherProgram(const std::string& path) { sqlite3_open(path.c_str(), &m_db); }
    ~OtherProgram() { sqlite3_close(m_db); }
    OtherProgram(const OtherProgram&) = delete;
    OtherProgram& operator=(const OtherProgram&) = delete;
    void Exec(const char* sql) { ExecSql(m_db, sql); }
    // Holds a write lock (others still read) or an exclusive one (nobody
    // else reads either) until Release.
    void LockForWriting() { Exec("BEGIN IMMEDIATE"); }
    void LockExclusively() { Exec("BEGIN EXCLUSIVE"); }
    void Release() { Exec("COMMIT"); }

private:
    sqlite3* m_db = nullptr;
};
