#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace tessaly::test {

/// By key, each value as its text.
using StoredPreferences = std::map<std::string, std::string>;

/// What a plain SQLite connection, with SQLite's own file system and usual locks, reads from the
/// preference store `file` and whatever lies beside it: empty if there is no such file, none if
/// SQLite cannot read it. It reads a copy, so that it changes nothing, not even by carrying the log
/// into the main file as it closes, and so that it can read while the game holds the store.
/// Without `withLog`, it reads the main file as if there were nothing beside it.
std::optional<StoredPreferences> ReadBySqlite(const std::filesystem::path& file,
                                              bool withLog = true);

}  // namespace tessaly::test
