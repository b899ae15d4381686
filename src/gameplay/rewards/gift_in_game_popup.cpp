/*
 * Plays the gift's opening and closing as tween sequences over the parts that `GiftLayout` has
 * built. `SetVisable` is the entry: it stops what is still running and then starts `Show` or
 * `Hide`. `Show` resets the parts and queues arrival, opening and offer in one sequence, each
 * relying on the state the one before has left. `Hide` fades everything out, and `FinishHiding` at
 * its end makes the popup itself invisible.
 */
#include "gameplay/rewards/gift_in_game_popup.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "engine/tween/tweens.h"
#include "gameplay/rewards/spin.h"

namespace tessaly::gameplay {
namespace {

/// Where the content is among the gift's children: inside the box, and in front of everything.
constexpr int kContentInside = 1;
// The parts that were behind the lid's place move back by one when the content goes here.
constexpr int kContentInFront = 4;

/// Rattles the node to and fro, less and less. Each swing strays from the straight line by up to
/// `randomness` degrees, and falls short by as much.
Tween ShakeRotation(Node& node, float seconds, float degrees, float vibrato, float randomness) {
  std::minstd_rand random(std::random_device{}());
  std::uniform_real_distribution<float> stray(0, randomness * kPi / 180);
  // One entry per swing, cut to a whole number: 15 a second for 0.5 seconds gives 7. The product
  // must be at least 1, since the tween reads an entry at every step.
  std::vector<float> reaches(static_cast<std::size_t>(vibrato * seconds));
  // With 10 degrees and a randomness of 30, a reach lies between 10 * cos(30°), about 8.7, and 10.
  for (float& reach : reaches) reach = degrees * std::cos(stray(random));

  // The reaches are captured by value because the tween runs on after this function has returned.
  // The node is captured by reference and has to outlive the tween.
  const auto shake = [&node, reaches](float t) {
    const float swing = t * static_cast<float>(reaches.size());
    // At t = 1 the swing equals the number of reaches, one past the last, hence the limit.
    const float reach = reaches[std::min(static_cast<std::size_t>(swing), reaches.size() - 1)];
    // The sine is zero at each whole swing, so passing to the next reach makes no jump, and its
    // sign alternates. The factor 1 - t brings the node to rest upright.
    node.SetRotation(reach * (1 - t) * std::sin(swing * kPi));
  };
  return Tween(node, seconds, shake).SetEase(Ease::Linear);
}

}  // namespace

GiftInGamePopup::GiftInGamePopup(Node& node)
    : PopupBase(node, PopupType::GiftInGame), _parts(GiftLayout::Build(node)) {}

void GiftInGamePopup::SetVisable(bool visable) {
  // Hiding animates only if the popup was open. A call with false on one that is closed, or is
  // still fading, goes straight to the hidden state.
  const bool wasOpen = std::exchange(_open, visable);
  // Comes before a new sequence is made, so that an interrupted one does not go on moving the same
  // nodes.
  KillTweens(*this);
  _parts.group.SetBlocksTouches(visable);
  if (visable) {
    PopupBase::SetVisable(true);
    Show();
  } else if (wasOpen) {
    Hide();
  } else {
    FinishHiding();
  }
}

void GiftInGamePopup::OnCloseEvent(shell::CloseEvent& event) {
  // A video can end after the gift was closed, and must not close some other popup then.
  _open ? PopupBase::OnCloseEvent(event) : Capture(event);
}

void GiftInGamePopup::Show() {
  // Must come first: the tweens below name just their targets, and the last run has left the parts
  // faded, shrunk and moved.
  SetStartState();
  Spin(*this, _parts.boxEffect.node(), 10);
  const Sequence show(*this);
  AppendArrival(show);
  AppendOpening(show);
  AppendOffer(show);
}

void GiftInGamePopup::SetStartState() {
  const GiftLayout& p = _parts;
  for (Image* part : {&p.boxInner, &p.boxBody, &p.boxLid}) part->SetAlpha(1);
  for (Image* part : {&p.boxEffect, &p.mask}) part->SetAlpha(0);
  for (Text* text : {&p.title, &p.introduction, &p.continueText}) text->SetAlpha(0);
  p.title.node().SetScale(0.5f);
  p.introduction.node().SetScale(0.5f);

  p.gift.SetAlpha(1);
  p.gift.node().SetScale(0.168f);
  p.gift.node().SetRotation(0);
  // Without a position in the data, the gift starts from where it stands.
  if (const Vec2* marker = dataAs<Vec2>()) p.gift.node().SetWorldPosition(*marker);
  p.boxContent.SetScale(0.7f);
  p.boxContent.SetAnchoredPosition({0, -67});
  // The last opening has brought the content to the front, and it has to start hidden behind the
  // box body again.
  p.boxContent.SetSiblingIndex(kContentInside);
  p.boxLid.node().SetRotation(0);
  p.boxLid.node().SetAnchoredPosition({-118, 23.5f});
  p.boxEffect.node().SetScale(1);
  p.effectParticle.Stop();
  p.effectParticle.Clear();

  p.watchButton.SetAlpha(0);
  p.watchButton.node().SetScale(0.4f);
  // Inactive until the offer, so that it cannot be pressed during the opening.
  p.watchButton.node().SetActive(false);
  p.continueButton.SetScale(1);
  p.continueButton.SetActive(false);
}

/// The gift swells on the progress bar, and drops into the middle with a rattle of its lid.
void GiftInGamePopup::AppendArrival(const Sequence& show) {
  Node& gift = _parts.gift.node();
  Node& lid = _parts.boxLid.node();
  show.Append(TweenScale(gift, 0.4f, 1).SetEase(Ease::OutElastic));

  show.Append(TweenAlpha(_parts.mask, 0.8f, 0.3f))
      .Join(TweenScale(gift, 1, 0.3f).SetEase(Ease::InQuad))
      .Join(TweenAnchoredPosition(gift, {0, -103}, 0.3f).SetEase(Ease::InQuad));

  // The longest of the joined tweens, the lid's bounce, ends 0.1 + 0.5 = 0.6 seconds in, and the
  // pause follows that.
  show.Append(TweenRotation(gift, 6, 0.15f).SetEase(Ease::OutCubic))
      .Join(TweenRotation(lid, 12, 0.3f).SetEase(Ease::OutCubic))
      .Join(TweenRotation(gift, 0, 0.3f).SetDelay(0.2f).SetEase(Ease::InCubic))
      .Join(TweenRotation(lid, 0, 0.5f).SetDelay(0.1f).SetEase(Ease::OutBounce))
      .AppendInterval(0.2f);
}

/// It crouches, trembling, and springs up: the lid flies off and the hints leap out.
void GiftInGamePopup::AppendOpening(const Sequence& show) {
  Node& gift = _parts.gift.node();
  Node& lid = _parts.boxLid.node();
  Node& content = _parts.boxContent;
  show.Append(ShakeRotation(gift, 0.5f, 10, 15, 30))
      .Join(TweenScaleY(gift, 0.6f, 0.5f).SetEase(Ease::OutSine))
      .AppendInterval(0.1f);

  // Runs at the top of the leap, 0.3 seconds in. By then the content has risen clear of the box,
  // and it comes down in front of it.
  const auto bringToFront = [&content] { content.SetSiblingIndex(kContentInFront); };
  show.Append(TweenScaleY(gift, 1, 0.15f).SetEase(Ease::InQuad))
      .Join(TweenAnchoredPosition(lid, {-123, 80}, 0.2f).SetDelay(0.1f))
      .Join(TweenRotation(lid, 15, 0.2f))
      .Join(TweenAlpha(_parts.boxLid, 0, 0.2f).SetEase(Ease::InQuad))
      .Join(TweenAnchoredPosition(content, {0, 120}, 0.3f).OnComplete(bringToFront))
      .Join(TweenScale(content, 1.2f, 0.6f).SetEase(Ease::OutBack))
      .Join(TweenAnchoredPosition(content, {0, 10}, 0.3f).SetDelay(0.3f));
}

/// The words and the watch button appear; the way out follows some seconds later.
void GiftInGamePopup::AppendOffer(const Sequence& show) {
  // The callbacks below run after this function has returned. `p` is itself a reference, so what
  // they capture is `_parts` and not a local.
  const GiftLayout& p = _parts;
  show.Append(TweenScale(p.boxEffect.node(), 1.5f, 0.5f))
      .Join(TweenAlpha(p.boxEffect, 1, 0.5f))
      .Join(TweenScale(p.title.node(), 1, 0.5f).SetEase(Ease::OutBack))
      .Join(TweenAlpha(p.title, 1, 0.3f))
      .Join(TweenAlpha(p.introduction, 1, 0.3f).SetDelay(0.2f))
      .Join(TweenScale(p.introduction.node(), 1, 0.5f).SetEase(Ease::OutBack));

  show.AppendCallback([&p] { p.watchButton.node().SetActive(true); })
      .Append(TweenScale(p.watchButton.node(), 1, 0.3f).SetEase(Ease::OutBack))
      .Join(TweenAlpha(p.watchButton, 1, 0.15f));

  // The lid has already faded in the opening. With the inside and the body gone too, the hints are
  // left floating before the rays.
  show.AppendCallback([&p] {
        p.watchButtonEffect.PlayAnimation(true);
        p.effectParticle.Play();
      })
      .Append(TweenAlpha(p.boxInner, 0, 0.4f))
      .Join(TweenAlpha(p.boxBody, 0, 0.4f));

  show.AppendInterval(3.5f)
      .AppendCallback([&p] { p.continueButton.SetActive(true); })
      .Append(TweenAlpha(p.continueText, 1, 0.5f));
}

void GiftInGamePopup::Hide() {
  constexpr float kSeconds = 0.3f;
  const GiftLayout& p = _parts;
  p.effectParticle.Stop();

  const Sequence hide(*this);
  // The times count from the start of the sequence, so the parts overlap: all fade at once, the
  // title shrinks first, and the rest follow 0.1 seconds later. The whole takes 0.1 + 0.3 = 0.4
  // seconds.
  const auto vanish = [&hide](Node& node, auto& fading, float shrinkAt) {
    hide.Insert(shrinkAt, TweenScale(node, 0.3f, kSeconds).SetEase(Ease::InBack))
        .Insert(0, TweenAlpha(fading, 0, kSeconds));
  };
  vanish(p.title.node(), p.title, 0);
  vanish(p.introduction.node(), p.introduction, 0.1f);
  vanish(p.gift.node(), p.gift, 0.1f);
  vanish(p.watchButton.node(), p.watchButton, 0.1f);
  vanish(p.continueButton, p.continueText, 0.1f);
  hide.Insert(0, TweenAlpha(p.mask, 0, kSeconds)).OnComplete([this] { FinishHiding(); });
}

void GiftInGamePopup::FinishHiding() {
  _parts.watchButtonEffect.PlayAnimation(false);
  // The call must name the base: with `_open` false, the override would come straight back here,
  // without end.
  PopupBase::SetVisable(false);
}

}  // namespace tessaly::gameplay
