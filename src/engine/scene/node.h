#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/rect_transform.h"

namespace tessaly::inline engine {

class CanvasGroup;
class Graphic;
class RectMask;

/// A named rectangle in the scene tree. It owns its children and its components; later siblings
/// are drawn over earlier ones. A reference to a node is good until the end of the frame in which
/// it, or an ancestor, is destroyed.
class Node final : public RectTransform, public Owner {
 public:
  ~Node();

  const std::string& name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }

  Node* parent() const { return _parent; }
  const std::vector<std::unique_ptr<Node>>& children() const { return _children; }
  /// Build under an inactive node, and no hook runs until all of it is there.
  Node& AddChild(std::string name, bool active = true);
  /// Keeps the anchors and the anchored position, not the place on the screen.
  void SetParent(Node& parent);
  int siblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  /// The first node of that name at or below this one, depth first, or null.
  Node* Find(std::string_view name);
  /// Whether this is `ancestor` or lies below it.
  bool IsWithin(const Node& ancestor) const;

  /// Deactivates it and ends its work now, and frees it at the end of the frame.
  void Destroy();

  bool active() const { return _active; }
  bool activeInHierarchy() const { return _activeInHierarchy; }
  void SetActive(bool active);

  /// Off, the subtree is neither drawn nor touched, but its components keep running.
  bool drawn() const { return _drawn; }
  void SetDrawn(bool drawn) { _drawn = drawn; }

  /// Whether a pointer stops at this rectangle. It needs no graphic for that.
  bool hitTarget() const { return _hitTarget; }
  void SetHitTarget(bool hitTarget) { _hitTarget = hitTarget; }

  /// Constructs `T(*this, args...)`.
  template <std::derived_from<Component> T, class... Args>
  T& Add(Args&&... args) {
    auto component = std::make_unique<T>(*this, std::forward<Args>(args)...);
    T& added = *component;
    Adopt(std::move(component));
    return added;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

  /// The first component that is a `T`, or null.
  template <class T>
  T* Get() const {
    for (const auto& component : _components) {
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }

  /// The same, on this node or else on the nearest ancestor that has one.
  template <class T>
  T* GetInParent() const {
    T* found = Get<T>();
    return found || !_parent ? found : _parent->GetInParent<T>();
  }

  /// Every `T` on this node and on the active nodes below it, parents first.
  template <class T>
  std::vector<T*> GetAllInChildren() const {
    std::vector<T*> all;
    Collect(all);
    return all;
  }

  /// What drawing and hit testing ask of every node in every frame. Those components, at most one
  /// of each kind, enter themselves here.
  struct Shortcuts {
    Graphic* graphic = nullptr;
    CanvasGroup* group = nullptr;
    RectMask* mask = nullptr;
  };
  Shortcuts shortcuts;

 private:
  friend class Stage;

  Node(std::string name, Node* parent, bool active);

  void Adopt(std::unique_ptr<Component> component);
  std::unique_ptr<Node> LeaveParent();
  void FollowActivity();
  void MarkActivity();
  void NotifyActivity();
  void EndSubtreeWork();

  template <class T>
  void Collect(std::vector<T*>& all) const {
    for (const auto& component : _components) {
      if (auto* found = dynamic_cast<T*>(component.get())) all.push_back(found);
    }
    for (const auto& child : _children) {
      if (child->_active) child->Collect(all);
    }
  }

  std::string _name;
  Node* _parent;
  std::vector<std::unique_ptr<Node>> _children;
  std::vector<std::unique_ptr<Component>> _components;
  bool _active;
  bool _activeInHierarchy = false;
  bool _destroyed = false;
  bool _drawn = true;
  bool _hitTarget = false;
};

}  // namespace tessaly::inline engine
