#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace tessaly::platform {

/// An object or a list, as its JSON text.
struct JsonText {
  std::string text;
};

/// The value of a parameter or a user property. It keeps its type, since the analytics services
/// tell 1 from "1" and do not all take the same types.
struct ReportValue
    : std::variant<std::monostate, std::string, std::int64_t, double, float, int, bool, JsonText> {
  using variant::variant;
  /// A text that may be absent.
  ReportValue(const std::optional<std::string>& text) {
    if (text) emplace<std::string>(*text);
  }
  ReportValue(std::string text) : variant(std::move(text)) {}
  ReportValue(const char* text) : variant(std::string(text)) {}

  bool none() const { return std::holds_alternative<std::monostate>(*this); }
  /// None, a text or a number: what every service takes.
  bool plain() const {
    return !std::holds_alternative<bool>(*this) && !std::holds_alternative<JsonText>(*this);
  }
  /// Empty for none. Numbers have the fewest digits that read back as the same value.
  std::string ToText() const;
};

struct ReportParam {
  std::string name;
  ReportValue value;
};
using ReportParams = std::vector<ReportParam>;

/// Where one analytics service takes events and user properties. Main thread only.
class ReportSink {
 public:
  virtual ~ReportSink() = default;

  virtual void Track(const std::string& event, const ReportParams& params) = 0;
  virtual void SetUserProperty(const std::string& name, const ReportValue& value) = 0;
};

}  // namespace tessaly::platform
