#include "economy/notifications/prompt_panels.h"

#include <charconv>

#include "engine/tween/tweens.h"

namespace tessaly::economy {
namespace {

constexpr std::string_view kPercentMark = "%d";
constexpr float kRingSeconds = 0.6f;

}  // namespace

void UrgeNotiControllor::SetPercent(const std::string& percent) {
  if (!_template) _template = _layout.tips.text();
  std::string tips = *_template;
  if (const auto mark = tips.find(kPercentMark); mark != std::string::npos) {
    tips.replace(mark, kPercentMark.size(), percent + "%");
  }
  _layout.tips.SetText(tips);
  _layout.percent.SetText(percent + "%");

  int progress = 0;
  std::from_chars(percent.data(), percent.data() + percent.size(), progress);
  KillTweens(*this);
  TweenValue(*this, 0, progress / 100.0f, kRingSeconds,
             [this](float amount) { _layout.ring.SetFillAmount(amount); });
}

}  // namespace tessaly::economy
