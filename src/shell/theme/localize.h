#pragma once

#include <string>

#include "engine/ui/text.h"

namespace tessaly::shell {

/// Fills the label on its node with the translation of a term; a secondary term chooses the font.
/// The label has its text from the start. One that first appears while the game is still starting
/// is localised again in its turn, one label a frame.
class Localize final : public Component {
 public:
  /// The node must have its `Text` already.
  Localize(Node& node, std::string term, std::string secondaryTerm = {});

  const std::string& term() const { return _term; }
  const std::string& secondaryTerm() const { return _secondaryTerm; }
  /// An empty term leaves the text as it is, and an empty secondary term the font.
  void SetTerm(std::string term);
  void SetSecondaryTerm(std::string secondaryTerm);

 private:
  void OnCreate() override;
  /// Unless forced, it does nothing when the label is in the current language already.
  void OnLocalize(bool force);

  Text& _label;
  std::string _term;
  std::string _secondaryTerm;
  std::string _shownLanguage;
};

}  // namespace tessaly::shell
