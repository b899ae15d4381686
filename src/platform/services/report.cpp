/*
 * Turns a report value into text according to the type it holds.
 */
#include "platform/services/report.h"

#include <fmt/core.h>

namespace tessaly::platform {
namespace {

struct TextWriter {
  std::string operator()(std::monostate) const { return {}; }
  std::string operator()(const JsonText& json) const { return json.text; }
  // Each number is formatted in its own type: 0.1f gives "0.1", not the longer digits it would
  // have as a double.
  std::string operator()(const auto& value) const { return fmt::format("{}", value); }
};

}  // namespace

std::string ReportValue::ToText() const {
  return std::visit(TextWriter(), static_cast<const variant&>(*this));
}

}  // namespace tessaly::platform
