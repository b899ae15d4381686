#pragma once

namespace tessaly::inline frame {

/// A page or a view that can be shown and hidden.
class IVisible {
 public:
  virtual void SetVisable(bool visable) = 0;

 protected:
  ~IVisible() = default;
};

}  // namespace tessaly::inline frame
