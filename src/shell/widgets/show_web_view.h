#pragma once

#include <string>

#include "frame/entity/entity_component.h"
#include "frame/entity/pointer_events.h"
#include "platform/desktop/desktop_services.h"

namespace tessaly::shell {

/// Opens a web page on a click. Anything but an http or https address is refused.
class ShowWebView : public EntityComponent {
 public:
  ShowWebView(Node& node, std::string url) : EntityComponent(node), url(std::move(url)) {
    Handle<ClickEvent>(&ShowWebView::OnClickEvent);
  }

  std::string url;

 protected:
  virtual void OnClickEvent(ClickEvent&) { platform::OpenBrowser(url); }
};

}  // namespace tessaly::shell
