#include "engine/storage/Database.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <limits>

namespace Engine {
namespace {

constexpr int BusyMilliseconds = 2000;

std::string FileUri(const std::string& path) {
    std::string uri = "file:";
    for (const unsigned char byte : path)
        uri += std::isalnum(byte) ? std::string(1, byte) : fmt::format("%{:02X}", byte);
    return uri;
}

/// Why the system will not let this file be read and written, as its errno, or 0 when it would. A file that
/// is missing is made and removed again, which is the only way to learn why it cannot be made: a folder that
/// may not be written, a read-only device, or one that is full.
int Refusal(const std::string& file) {
    if (faccessat(AT_FDCWD, file.c_str(), F_OK, AT_EACCESS | AT_SYMLINK_NOFOLLOW) == 0)
        return faccessat(AT_FDCWD, file.c_str(), R_OK | W_OK, AT_EACCESS) == 0 ? 0 : errno;
    const int made = open(file.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (made < 0) return errno == EEXIST ? 0 : errno;
    close(made);
    unlink(file.c_str());
    return 0;
}

/// Why the system will not let the file, or the working files beside it, be written. SQLite falls back to
/// reading when it may not write, and then reports the error of the fallback (a working file that is
/// missing, say), so its own errno does not say why writing failed.
int WriteRefusal(const std::string& path) {
    for (const char* suffix : {"", "-wal", "-shm"}) {
        if (const int error = Refusal(path + suffix)) return error;
    }
    return 0;
}

}  // namespace

Database::Database(const std::string& path, Access access)
    : path(path), access(access), connection(nullptr, sqlite3_close) {
    const std::string uri = FileUri(path) + (access == Access::Frozen ? "?immutable=1&mode=ro" : "");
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

void Database::Run(const char* sql) {
    Statement(*this, sql).Run();
}

PreferenceValue Database::Ask(const char* sql) {
    Statement query(*this, sql);
    query.Step();
    return query.Value(0);
}

void Database::Check(int result) const {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
    const bool damaged = result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
    const int code = result & 0xff;
    int systemError = sqlite3_system_errno(connection.get());
    if (access == Access::Write && (code == SQLITE_CANTOPEN || code == SQLITE_READONLY)) {
        if (const int refusal = WriteRefusal(path)) systemError = refusal;
    }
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
