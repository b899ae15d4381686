/*
 * Turns a file of JSON lines into short strings for comparison, with each object's keys in the
 * order they were written.
 */
#include "tests/platform/support/report_lines.h"

#include <fstream>

#include <nlohmann/json.hpp>

namespace tessaly::test {

std::vector<std::string> ReportLines(const std::filesystem::path& file) {
  std::vector<std::string> lines;
  std::ifstream stream(file);
  // A last line without its end is still being written.
  for (std::string text; std::getline(stream, text) && !stream.eof();) {
    const auto report = nlohmann::ordered_json::parse(text);
    if (report.contains("property")) {
      lines.push_back(report["property"].get<std::string>() + " = " + report.at("value").dump());
    } else {
      // A report without "property" must have both "params" and "event": at() throws otherwise, so
      // a malformed line is not passed over.
      const auto& params = report.at("params");
      lines.push_back(report.at("event").get<std::string>() +
                      (params.empty() ? "" : " " + params.dump()));
    }
  }
  return lines;
}

}  // namespace tessaly::test
