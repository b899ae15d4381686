/*
 * Shows one progress figure in three places: in the message, in the label on the emblem, and as a
 * ring that sweeps up from empty.
 */
#include "economy/notifications/prompt_panels.h"

#include "engine/tween/tweens.h"
#include "frame/util/parsing.h"

namespace tessaly::economy {
namespace {

constexpr std::string_view kPercentMark = "%d";
constexpr float kRingSeconds = 0.6f;

}  // namespace

void UrgeNotiControllor::SetPercent(const std::string& percent) {
  // Kept from the first call, because the text set below no longer holds the mark and a later call
  // would find nothing to replace.
  if (!_template) _template = _layout.Text_Tips.text();
  std::string tips = *_template;
  if (const auto mark = tips.find(kPercentMark); mark != std::string::npos) {
    tips.replace(mark, kPercentMark.size(), percent + "%");
  }
  _layout.Text_Tips.SetText(tips);
  _layout.percent.SetText(percent + "%");

  // "45" fills the ring to 0.45. Text that is no number leaves it empty, though both labels still
  // show that text.
  const float progress = ParseNumber<float>(percent).value_or(0);
  // An earlier sweep would go on setting the same ring.
  KillTweens(*this);
  TweenValue(*this, 0, progress / 100, kRingSeconds,
             [this](float amount) { _layout.ring.SetFillAmount(amount); });
}

}  // namespace tessaly::economy
