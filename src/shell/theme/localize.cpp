/*
 * Writes the translation of a term, and the font of a secondary term, to a label. The constructor
 * and the setters force this; on creation it is skipped if the language is still the one shown, or
 * queued while the game is starting.
 */
#include "shell/theme/localize.h"

#include "frame/boot/app_facts.h"
#include "platform/text/localization.h"

namespace tessaly::shell {

Localize::Localize(Node& node, std::string term, std::string secondaryTerm)
    : Component(node),
      _label(*node.Get<Text>()),
      _term(std::move(term)),
      _secondaryTerm(std::move(secondaryTerm)) {
  OnLocalize(true);
}

void Localize::SetTerm(std::string term) {
  _term = std::move(term);
  OnLocalize(true);
}

void Localize::SetSecondaryTerm(std::string secondaryTerm) {
  _secondaryTerm = std::move(secondaryTerm);
  OnLocalize(true);
}

void Localize::OnCreate() {
  if (AppFacts::BootComplated()) return OnLocalize(false);
  // The queue may outlive the label, so it holds it weakly.
  AppFacts::LocalizeInitList().emplace_back([self = Weak(this)](bool force) {
    if (self) self->OnLocalize(force);
  });
}

void Localize::OnLocalize(bool force) {
  const auto& texts = platform::Localization::Get();
  if (!force && _shownLanguage == texts.languageCode()) return;
  _shownLanguage = texts.languageCode();
  if (!_term.empty()) _label.SetText(texts.Translate(_term));
  if (!_secondaryTerm.empty()) _label.SetFont(texts.FontName(_secondaryTerm));
}

}  // namespace tessaly::shell
