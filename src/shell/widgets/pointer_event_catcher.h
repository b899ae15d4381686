#pragma once

#include "frame/entity/entity_component.h"
#include "frame/entity/pointer_events.h"

namespace tessaly::shell {

/// Keeps pointer messages from bubbling past its node, to the lists and buttons around it. A drag
/// whose beginning it catches moves nothing.
class PointerEventCatcher final : public EntityComponent {
 public:
  explicit PointerEventCatcher(Node& node) : EntityComponent(node) {
    CatchWhile<ClickEvent>(blockClick);
    CatchWhile<PointerDownEvent>(blockPointerDown);
    CatchWhile<PointerUpEvent>(blockPointerUp);
    CatchWhile<DragContinueEvent>(blockDrag);
    CatchWhile<DragBeginEvent>(blockBeginDrag);
    CatchWhile<DragEndEvent>(blockEndDrag);
  }

  bool blockClick = true;
  bool blockPointerDown = true;
  bool blockPointerUp = true;
  bool blockDrag = true;
  bool blockBeginDrag = true;
  bool blockEndDrag = true;

 private:
  template <class Message>
  void CatchWhile(const bool& flag) {
    Handle<Message>([this, &flag](Message& message) {
      if (flag) Capture(message);
    });
  }
};

}  // namespace tessaly::shell
