#pragma once

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "engine/core/math.h"

namespace tessaly::inline engine {

/// A value that changes over a time from 0 to 1, given by keys in rising order of time. Before the
/// first key and after the last, it has that key's value.
template <class T>
class Ramp {
 public:
  struct Key {
    float time;
    T value;
  };

  /// The same at all times.
  Ramp(T value) : _keys{Key{0, value}} {}  // NOLINT(google-explicit-constructor)

  /// Blends evenly from each key to the next. There must be at least one.
  static Ramp Blended(std::initializer_list<Key> keys) { return Ramp(keys, true); }

  /// Has the value of the first key whose time is not before the moment asked for.
  static Ramp Fixed(std::initializer_list<Key> keys) { return Ramp(keys, false); }

  T At(float time) const {
    const auto next = std::ranges::lower_bound(_keys, time, {}, &Key::time);
    if (next == _keys.end()) return _keys.back().value;
    if (next == _keys.begin() || !_blended) return next->value;
    const Key& previous = *(next - 1);
    return Lerp(previous.value, next->value, InverseLerp(previous.time, next->time, time));
  }

 private:
  Ramp(std::initializer_list<Key> keys, bool blended) : _keys(keys), _blended(blended) {}

  std::vector<Key> _keys;
  bool _blended = false;
};

using Gradient = Ramp<Color>;
using Curve = Ramp<float>;

}  // namespace tessaly::inline engine
