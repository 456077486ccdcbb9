#include "engine/storage/Database.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <limits>
#include <string_view>

#include "engine/storage/ReadTrouble.h"

namespace Engine {
namespace {

constexpr int BusyMilliseconds = 2000;

std::string FileUri(const std::string& path) {
    std::string uri = "file:";
    for (const unsigned char byte : path)
        uri += std::isalnum(byte) ? std::string(1, byte) : fmt::format("%{:02X}", byte);
    return uri;
}

/// The errno of the last call that failed on the file or on its log. SQLite keeps one with each file, and an
/// error of its own such as "disk I/O error" can come with none.
int LastFileError(sqlite3* connection) {
    int error = 0;
    sqlite3_file* log = nullptr;
    if (sqlite3_file_control(connection, "main", SQLITE_FCNTL_JOURNAL_POINTER, &log) == SQLITE_OK && log &&
        log->pMethods)
        log->pMethods->xFileControl(log, SQLITE_FCNTL_LAST_ERRNO, &error);
    if (!error) sqlite3_file_control(connection, "main", SQLITE_FCNTL_LAST_ERRNO, &error);
    return error;
}

}  // namespace

Database::Database(const std::string& path, Access access) : connection(nullptr, sqlite3_close) {
    const std::string uri = FileUri(path) + (access == Access::Frozen     ? "?immutable=1&mode=ro"
                                             : access == Access::ReadOnly ? "?mode=ro&readonly_shm=1"
                                                                          : "");
    const int flags =
        SQLITE_OPEN_URI | SQLITE_OPEN_READWRITE | (access == Access::Write ? SQLITE_OPEN_CREATE : 0);
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(uri.c_str(), &opened, flags, nullptr);
    connection.reset(opened);
    Check(result);
    if (access == Access::Write && sqlite3_db_readonly(opened, "main") == 1) Check(SQLITE_READONLY);
    sqlite3_busy_timeout(opened, BusyMilliseconds);

    if (access == Access::Write) {
        Run("PRAGMA journal_mode = WAL");
    } else {
        sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    }
    if (access == Access::InspectAlone) Run("PRAGMA locking_mode = EXCLUSIVE");
}

std::size_t Database::LongestPath() {
    // SQLite names a working file by adding at most this to the file's path, which must then still fit.
    constexpr std::size_t longestEnding = sizeof "-journal" - 1;
    return static_cast<std::size_t>(sqlite3_vfs_find(nullptr)->mxPathname) - longestEnding;
}

void Database::Run(const char* sql) {
    Statement(*this, sql).Run();
}

void Database::CheckIntegrity() {
    Statement check(*this, "PRAGMA quick_check");
    bool unread = false;
    while (check.Step()) {
        const std::string found = check.Text(0);
        if (found == "ok") return;
        // The check goes on past a page that it cannot read, and tells of it with the result code.
        constexpr std::string_view unreadPage = "unable to get the page. error code=";
        for (std::size_t at = found.find(unreadPage); at != std::string::npos;
             at = found.find(unreadPage, at + 1)) {
            const int code = std::atoi(found.c_str() + at + unreadPage.size()) & 0xff;
            unread = unread || (code != SQLITE_CORRUPT && code != SQLITE_NOTADB);
        }
    }
    if (unread) {
        int systemError = sqlite3_system_errno(connection.get());
        if (!systemError) systemError = LastFileError(connection.get());
        throw DatabaseError("a page of it could not be read", false, SQLITE_IOERR, systemError);
    }
    throw DatabaseError("it is damaged", true);
}

PreferenceValue Database::Ask(const char* sql) {
    Statement query(*this, sql);
    query.Step();
    return query.Value(0);
}

void Database::Check(int result) const {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
    const int code = result & 0xff;
    int systemError = sqlite3_system_errno(connection.get());
    if (!systemError && (code == SQLITE_IOERR || code == SQLITE_CORRUPT) && connection)
        systemError = LastFileError(connection.get());
    // SQLite takes a read that the system failed for a moment's trouble for damage (one with EIO, ENXIO or
    // ERANGE), though it says nothing of what the file holds.
    const bool failedRead = code == SQLITE_CORRUPT && ReadTrouble::Passes(systemError);
    const bool damaged =
        (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR) && !failedRead;
    // A result that SQLite did not give itself has no message of its own on the connection.
    const char* message = sqlite3_errcode(connection.get()) == result ? sqlite3_errmsg(connection.get())
                                                                      : sqlite3_errstr(result);
    throw DatabaseError(message, damaged, code, systemError);
}

Statement::Statement(Database& database, const char* sql)
    : database(database), statement(nullptr, sqlite3_finalize) {
    sqlite3_stmt* prepared = nullptr;
    database.Check(sqlite3_prepare_v2(database.connection.get(), sql, -1, &prepared, nullptr));
    statement.reset(prepared);
}

Statement& Statement::Bind(int parameter, const PreferenceValue& value) {
    if (const int* integer = std::get_if<int>(&value)) {
        database.Check(sqlite3_bind_int(statement.get(), parameter, *integer));
    } else if (const float* real = std::get_if<float>(&value)) {
        database.Check(sqlite3_bind_double(statement.get(), parameter, *real));
    } else {
        BindText(parameter, std::get<std::string>(value));
    }
    return *this;
}

Statement& Statement::BindText(int parameter, const std::string& text) {
    database.Check(sqlite3_bind_text64(statement.get(), parameter, text.data(), text.size(), SQLITE_TRANSIENT,
                                       SQLITE_UTF8));
    return *this;
}

bool Statement::Step() {
    const int result = sqlite3_step(statement.get());
    database.Check(result);
    return result == SQLITE_ROW;
}

void Statement::Run() {
    while (Step()) continue;
    sqlite3_reset(statement.get());
}

PreferenceValue Statement::Value(int column) const {
    switch (sqlite3_column_type(statement.get(), column)) {
        case SQLITE_INTEGER: return sqlite3_column_int(statement.get(), column);
        case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(statement.get(), column));
        case SQLITE_NULL: return std::numeric_limits<float>::quiet_NaN();  // That is how SQLite stores one.
        default: return Text(column);
    }
}

std::string Statement::Text(int column) const {
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), column));
    return bytes ? std::string(bytes, sqlite3_column_bytes(statement.get(), column)) : std::string();
}

}  // namespace Engine
