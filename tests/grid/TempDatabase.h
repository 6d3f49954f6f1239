// A temporary SQLite database file made from SQL statements; removed again
// when the object goes.
#pragma once

#include <gtest/gtest.h>

#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

class TempDatabase {
public:
    explicit TempDatabase(const char* sql) {
        char name[] = "/tmp/recordsetXXXXXX";
        const int fd = mkstemp(name);
        ::close(fd);
        path = name;
        sqlite3* db = nullptr;
        sqlite3_open(path.c_str(), &db);
        char* error = nullptr;
        EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
        sqlite3_free(error);
        sqlite3_close(db);
    }
    ~TempDatabase() { std::remove(path.c_str()); }
    TempDatabase(const TempDatabase&) = delete;
    TempDatabase& operator=(const TempDatabase&) = delete;
    std::string path;
};
