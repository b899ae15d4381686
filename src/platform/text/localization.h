#pragma once

#include <map>
#include <string>
#include <string_view>

namespace tessaly::platform {

/// The game's texts by term. Each file in assets/texts/<language code>/ is one flat JSON object of
/// term to text, and they are merged. English is the only language that ships. Any thread.
class Localization {
 public:
  /// The secondary terms, which name a label's font.
  static constexpr std::string_view kFontBold = "FontCommonBold";
  static constexpr std::string_view kFontRegular = "FontCommonRegular";

  static const Localization& Get();

  /// Throws `FormatError` if a file is malformed or two files disagree about a term.
  Localization();

  const std::string& languageCode() const { return _languageCode; }

  /// An unknown term is logged as a warning and stands for itself.
  std::string Translate(std::string_view term) const;
  /// A name for `Font::Get`. Any other secondary term gives the regular font.
  std::string_view FontName(std::string_view secondaryTerm) const;

 private:
  void Merge(const std::string& asset);

  std::string _languageCode = "en";
  std::map<std::string, std::string, std::less<>> _texts;
};

inline std::string Translate(std::string_view term) { return Localization::Get().Translate(term); }

}  // namespace tessaly::platform
