#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "engine/object/Errors.h"
#include "engine/storage/PreferenceValue.h"

struct sqlite3;
struct sqlite3_stmt;

namespace Engine {

struct DatabaseError : IoError {
    DatabaseError(const std::string& message, bool damaged, int code = 0, int systemError = 0)
        : IoError(message), damaged(damaged), code(code), systemError(systemError) {}

    bool damaged;     ///< The fault lies in the file's contents, and not in the disk or its permissions.
    int code;         ///< SQLite's primary result code.
    int systemError;  ///< The errno of the failed system call, or 0.
};

/// A connection to an SQLite file. Every failure throws DatabaseError.
class Database {
public:
    enum class Access {
        Write,         ///< Creates the file when it is missing.
        Inspect,       ///< Leaves the file as it is, even when it closes.
        InspectAlone,  ///< The same, shutting other readers out so as to need no shared-memory file.
        ReadOnly,      ///< Reads, and neither makes nor changes a file.
        Frozen,        ///< Reads the main file only, and needs no other.
    };

    /// A Write connection that the system would let only read throws at once, rather than when it first
    /// writes, so that it leaves no working files behind with the file's own permissions.
    Database(const std::string& path, Access access);
    /// The longest path, in bytes, of a file that a connection can open, with room for its working files.
    static std::size_t LongestPath();

    /// Checks that the file is sound, and throws a DatabaseError that says whether it is damaged: a page that
    /// could not be read for another reason, such as an I/O error, is no sign of damage.
    void CheckIntegrity();

    void Run(const char* sql);
    /// The first column of the first row.
    PreferenceValue Ask(const char* sql);

private:
    friend class Statement;

    void Check(int result) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};

/// A prepared statement. Parameters count from 1 and columns from 0.
class Statement {
public:
    Statement(Database& database, const char* sql);

    Statement& Bind(int parameter, const PreferenceValue& value);
    Statement& BindText(int parameter, const std::string& text);
    /// Moves to the next row; false when there is none.
    bool Step();
    /// Runs to the end, ready to be bound and run again.
    void Run();

    PreferenceValue Value(int column) const;
    std::string Text(int column) const;

private:
    Database& database;
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement;
};

}  // namespace Engine
