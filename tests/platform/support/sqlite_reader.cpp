/*
 * Reads a preference store through plain SQLite, from a temporary copy or in place, and can hold a
 * further connection open with its locks. Both readers go through ReadWithSqlite, which gives the
 * whole table or nothing.
 */
#include "tests/platform/support/sqlite_reader.h"

#include <memory>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "tests/platform/support/temp_folder.h"

namespace tessaly::test {

namespace {

std::optional<StoredPreferences> ReadWithSqlite(const std::filesystem::path& file) {
  sqlite3* raw = nullptr;
  const int opened = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
  // SQLite usually gives a handle even when opening fails, and that has to be closed too.
  const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> connection(raw, sqlite3_close);
  sqlite3_stmt* rawRow = nullptr;
  if (opened != SQLITE_OK || sqlite3_prepare_v2(raw, "SELECT key, value FROM preferences", -1,
                                                &rawRow, nullptr) != SQLITE_OK) {
    return std::nullopt;
  }
  // Declared after the connection so that it is finalized first: sqlite3_close refuses while a
  // statement is left.
  const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> row(rawRow, sqlite3_finalize);
  StoredPreferences stored;
  int status = SQLITE_ROW;
  while ((status = sqlite3_step(rawRow)) == SQLITE_ROW) {
    const auto text = [&](int column) {
      const auto* start = reinterpret_cast<const char*>(sqlite3_column_text(rawRow, column));
      // The length comes from SQLite, so a value with a NUL inside stays whole.
      return std::string(start, sqlite3_column_bytes(rawRow, column));
    };
    stored[text(0)] = text(1);
  }
  // Any other end, such as a lock or damage met halfway, gives none rather than part of the rows.
  if (status != SQLITE_DONE) return std::nullopt;
  return stored;
}

}  // namespace

std::optional<StoredPreferences> ReadBySqlite(const std::filesystem::path& file, bool withLog) {
  if (!exists(file)) return StoredPreferences{};
  const TempFolder temp;
  const std::filesystem::path copy = temp / "store";
  for (const char* suffix : {"", "-wal", "-shm"}) {
    const std::filesystem::path beside = file.string() + suffix;
    // The main file, with the empty suffix, is copied either way; the other two only with the log.
    if ((withLog || !*suffix) && exists(beside)) copy_file(beside, copy.string() + suffix);
  }
  return ReadWithSqlite(copy);
}

std::optional<StoredPreferences> ReadBeside(const std::filesystem::path& file) {
  return ReadWithSqlite(file);
}

SqliteHolder::SqliteHolder(const std::filesystem::path& file, const std::string& statements) {
  EXPECT_EQ(sqlite3_open_v2(file.c_str(), &_connection, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
  Run(statements);
}

void SqliteHolder::Run(const std::string& statements) {
  char* error = nullptr;
  EXPECT_EQ(sqlite3_exec(_connection, statements.c_str(), nullptr, nullptr, &error), SQLITE_OK)
      << statements << ": " << (error ? error : "");
  sqlite3_free(error);
}

void SqliteHolder::LetGo() {
  if (_connection) EXPECT_EQ(sqlite3_close(_connection), SQLITE_OK);
  // Lets the destructor call this again after a test already has.
  _connection = nullptr;
}

}  // namespace tessaly::test
