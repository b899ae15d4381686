#pragma once

#include <memory>
#include <vector>

#include "engine/scene/node.h"

namespace tessaly::inline engine {

/// The scene of a run, and the screen that it fills. The root node covers the screen, measured in
/// units of `scaleFactor` pixels. Components get their per-frame hooks in the order in which they
/// were last enabled.
class Stage {
 public:
  static Stage& Get() { return PerRun<Stage>(); }
  Stage();

  Node& root() const { return *_root; }

  /// Pixels.
  Vec2 screenSize() const { return _screenSize; }
  /// The part of the screen that no notch or system bar covers, in pixels from the bottom left.
  Rect safeArea() const { return _safeArea; }
  void SetScreen(Vec2 size, const Insets& unsafe = {});

  float scaleFactor() const { return _root->scale().x; }
  void SetScaleFactor(float pixelsPerUnit);

  /// The topmost hit target under a point of the screen, or null.
  Node* HitTest(Vec2 point) const;

  /// The steps of a frame, in order.
  void RunStarts();
  void RunUpdates() { RunHook(&Component::Update); }
  void RunLateUpdates() { RunHook(&Component::LateUpdate); }
  void RunLayout();
  void EndFrame();

  /// Frees every node below the root, without hooks.
  void Clear();

 private:
  friend class Component;
  friend class Node;

  void Enrol(Component& component);
  void Withdraw(Component& component);
  void FreeLater(Node& node) { _destroyed.emplace_back(&node); }
  void RunHook(void (Component::*hook)());

  Vec2 _screenSize{0};
  Rect _safeArea;
  /// The enabled components. One that leaves mid-frame leaves a null until the frame ends.
  std::vector<Component*> _live;
  std::vector<Weak<Node>> _destroyed;
  std::unique_ptr<Node> _root;
};

}  // namespace tessaly::inline engine
