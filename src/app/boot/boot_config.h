#pragma once

namespace tessaly::images {
class DynamicAtlas;
}

namespace tessaly::app {

/// What the services need from the scene when they are created.
class IBootConfig {
 public:
  virtual ~IBootConfig() = default;

  virtual images::DynamicAtlas& dynamicAtlas() const = 0;
};

}  // namespace tessaly::app
