#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tessaly::test {

/// A report file, one line to a report, in a form that is short to compare: `name`,
/// `name {"id":"p1"}`, or `name = "value"` for a user property. Empty if there is no such file.
std::vector<std::string> ReportLines(const std::filesystem::path& file);

}  // namespace tessaly::test
