#pragma once

#include <set>

#include "platform/files/files.h"
#include "platform/services/outside_services.h"

namespace tessaly::platform {

/// Stands in for the push service. A message is a ".json" file in the data folder's "Inbox":
///
///     {"from": "me", "data": {"Daily": ""}, "notification": null}
///
/// Files are delivered in the order of their names, and deleted. One that cannot be understood may
/// be half written, so it gets a second look; then it is delivered as a message with nothing in it.
class PushInbox final : public MessagingSdk, public Owner {
 public:
  static Path folder();
  /// Leaves a data message in the run's inbox, and returns its file.
  static Path Drop(const std::string& from, const PushMessage::Data& data);

  /// Throws `FileError` if the folder cannot be made.
  void Subscribe(const Owner& owner, std::function<void(const std::string&)> onToken,
                 std::function<void(PushMessage)> onMessage) override;

 private:
  Task<> Watch(const Owner& owner, std::function<void(const std::string&)> onToken,
               std::function<void(PushMessage)> onMessage);
  std::vector<PushMessage> Collect();

  std::set<Path> _seenOnce;
};

}  // namespace tessaly::platform
