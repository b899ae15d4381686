/*
 * Plays the open picture through the input system. Paint repeats FillOne, which taps a region of
 * the current group that can be reached, drags the picture if none can, or lets frames pass while
 * something covers the middle. Reach is judged anew on every attempt, because a tap or drag
 * changes what lies where.
 */
#include "tools/playtest/colourist.h"

#include <stdexcept>

#include "engine/input/input.h"
#include "engine/scene/stage.h"
#include "gameplay/flow/open_picture.h"

namespace tessaly::playtest {
namespace {

using gameplay::OpenPicture;
using gameplay::Region;

/// Enough to cross a picture at the largest zoom, or to sit out a bucket.
constexpr int kMostAttempts = 120;
constexpr int kDragFrames = 6;

const gameplay::PictureGameplayView& FindGameView() {
  const Node* picture = Driver::FindVisible("PictureArea");
  const auto* view = picture ? picture->GetInParent<gameplay::PictureGameplayView>() : nullptr;
  if (!view || !view->controller().picture()) throw std::runtime_error("No picture is open");
  return *view;
}

}  // namespace

Colourist::Colourist(Driver& driver) : _driver(driver), _view(FindGameView()) {}

// The picture is fetched anew for each region, since filling one may finish it and leave the
// controller without a picture.
void Colourist::Paint(std::optional<int> count) {
  for (int filled = 0; !count || filled < *count; ++filled) {
    const OpenPicture* picture = _view.controller().picture();
    if (!picture || !picture->NextRegion()) return;
    FillOne(*picture);
  }
}

void Colourist::FillOne(const OpenPicture& picture) {
  // A rise above this count shows that a tap was taken. It is read once, before the first attempt,
  // so that a fill which shows only some frames after its tap still counts.
  const int before = picture.operationRecord.totalOperation();
  for (int attempt = 0; attempt < kMostAttempts; ++attempt) {
    if (const Region* region = FindInReach(*picture.currentPlan)) {
      _driver.Tap(ScreenPointOf(*region));
    } else if (InReach(Stage::Get().screenSize() / 2.0f) && picture.NextRegion()) {
      DragTowardMiddle(ScreenPointOf(*picture.NextRegion()));
    } else {
      // The middle is covered or nothing is selected, so a drag would be of no use. Waiting
      // through all 120 attempts takes 720 frames.
      _driver.RunFrames(kDragFrames);
    }
    // The controller is asked first: once it has no picture, the reference may no longer be read.
    if (!_view.controller().picture() || picture.operationRecord.totalOperation() > before) return;
  }
  throw std::runtime_error("The picture takes no taps");
}

Vec2 Colourist::ScreenPointOf(const Region& region) const {
  const Node& paper = _view.layout().imageRenderer;
  return paper.ToWorld(paper.rect().At(_view.controller().picture()->CenterOf(region)));
}

const Region* Colourist::FindInReach(const gameplay::Group& group) const {
  const auto found = std::ranges::find_if(group.regions, [this](const Region* region) {
    return !region->filled() && InReach(ScreenPointOf(*region));
  });
  return found == group.regions.end() ? nullptr : *found;
}

// Whatever lies on top takes the hit, so a point under the HUD is out of reach even though the
// picture extends there.
bool Colourist::InReach(Vec2 point) const {
  const Node* hit = Stage::Get().HitTest(point);
  return hit && hit->IsWithin(_view.layout().scrollViewController.node());
}

/// The finger rests before it lifts, so that the picture does not glide on.
void Colourist::DragTowardMiddle(Vec2 point) {
  const Vec2 middle = Stage::Get().screenSize() / 2.0f;
  const Vec2 way = middle - point;
  // The stroke is cut to 0.9 of the shorter half of the screen, so that the finger stays on it.
  // With a middle of (500, 900) and a point 1000 away, the factor is 0.45 and the stroke 450 long;
  // a point 300 away is brought in whole.
  const Vec2 stroke = way * std::min(1.0f, 0.9f * std::min(middle.x, middle.y) / Length(way));
  Input& input = Input::Get();
  input.Press(0, middle);
  for (int frame = 1; frame <= kDragFrames; ++frame) {
    input.Move(0, middle + stroke * (static_cast<float>(frame) / kDragFrames));
    _driver.RunFrames();
  }
  _driver.RunSeconds(0.3f);
  input.Release(0, middle + stroke);
  _driver.RunFrames();
}

}  // namespace tessaly::playtest
