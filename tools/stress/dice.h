#pragma once

#include <iterator>
#include <random>

namespace tessaly::stress {

/// Chance that a seed decides.
class Dice {
 public:
  explicit Dice(unsigned seed) : _engine(seed) {}

  bool OneIn(int odds) { return Between(1, odds) == 1; }
  /// Both ends included.
  int Between(int least, int most) { return std::uniform_int_distribution(least, most)(_engine); }
  float Between(float least, float most) {
    return std::uniform_real_distribution(least, most)(_engine);
  }
  /// There must be something to choose from.
  const auto& OneOf(const auto& choices) {
    return choices[Between(0, static_cast<int>(std::size(choices)) - 1)];
  }

 private:
  std::mt19937 _engine;
};

}  // namespace tessaly::stress
