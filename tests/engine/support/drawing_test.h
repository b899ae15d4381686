#pragma once

#include <initializer_list>

#include "engine/render/render_stats.h"
#include "tests/engine/support/engine_test.h"

namespace tessaly::test {

/// An engine with a small white screen, for tests that look at pixels.
class DrawingTest : public EngineTest {
 protected:
  static constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};
  static constexpr Color kWhite{1, 1, 1}, kBlack{0, 0, 0}, kClear{0, 0, 0, 0};
  static constexpr int kSide = 400;

  struct Probe {
    Vec2 point;
    Color color;
  };

  DrawingTest() { OpenWindow({kSide, kSide}); }

  /// A node that covers `rect`, measured from its parent's bottom left.
  static Node& Box(const Rect& rect, Node& parent = root()) {
    Node& node = parent.AddChild("box");
    node.Place(Anchor::kBottomLeft, rect.min, rect.size());
    return node;
  }

  /// `colorAt` gets the centre of each pixel, from the bottom left.
  static Bitmap Painted(Int2 size, const std::function<Color(Vec2)>& colorAt) {
    Bitmap bitmap(size.x, size.y);
    for (int y = 0; y < size.y; ++y) {
      for (int x = 0; x < size.x; ++x) {
        const Color color = colorAt(Vec2(x, y) + 0.5f);
        std::uint8_t* channel = bitmap.At(x, size.y - 1 - y);
        for (const float value : {color.r, color.g, color.b, color.a}) {
          *channel++ = RoundToInt(value * 255);
        }
      }
    }
    return bitmap;
  }

  static Bitmap Solid(Int2 size, Color color) {
    return Painted(size, [color](Vec2) { return color; });
  }

  /// Red at the bottom left, green at the bottom right, blue at the top left, black at the top
  /// right.
  static Bitmap Quarters() {
    return Painted({64, 64}, [](Vec2 p) {
      return p.y < 32 ? (p.x < 32 ? kRed : kGreen) : (p.x < 32 ? kBlue : kBlack);
    });
  }

  static void ExpectPixels(const Bitmap& picture, std::initializer_list<Probe> probes) {
    for (const auto& [point, color] : probes) {
      EXPECT_TRUE(LooksLike(PixelAt(picture, point), color)) << point.x << ", " << point.y;
    }
  }

  static void ExpectScreen(std::initializer_list<Probe> probes) {
    ExpectPixels(Driver::Screenshot(), probes);
  }

  long DrawCallsOfAFrame() {
    const RenderStats before = RenderStats::Total();
    RunFrames();
    return (RenderStats::Total() - before).drawCalls;
  }
};

}  // namespace tessaly::test
