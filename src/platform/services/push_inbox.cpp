#include "platform/services/push_inbox.h"

#include <nlohmann/json.hpp>

#include "engine/async/wait.h"
#include "engine/core/log.h"
#include "platform/device/java_util.h"
#include "platform/platform.h"

namespace tessaly::platform {
namespace {

using Json = nlohmann::ordered_json;

constexpr float kPollSeconds = 0.25f;
/// As much as real push services carry, and little enough to read on the main thread.
constexpr std::uintmax_t kMaxMessageBytes = 4096;

std::set<Path> MessageFilesIn(const Path& folder) {
  std::set<Path> files;
  std::error_code error;
  for (std::filesystem::directory_iterator entry(folder, error), end; entry != end;
       entry.increment(error)) {
    // A name that begins with a dot is a writer's, whose file is not whole yet; so is an empty
    // file, which a writer without links or rename flags makes to claim the name.
    const Path& path = entry->path();
    if (path.extension() == ".json" && !path.filename().native().starts_with('.') &&
        entry->is_regular_file(error) && entry->file_size(error) > 0) {
      files.insert(entry->path());
    }
  }
  return files;
}

std::optional<PushMessage> ReadMessage(const Path& file) try {
  if (file_size(file) > kMaxMessageBytes) return std::nullopt;
  const Json json = Json::parse(ReadExistingFile(file));

  PushMessage message{.from = json.value("from", ""),
                      .hasNotification = !json.value("notification", Json()).is_null()};
  if (const Json data = json.value("data", Json()); data.is_object()) {
    message.data.emplace();
    for (const auto& [key, value] : data.items()) {
      message.data->emplace_back(key, value.is_string() ? value.get<std::string>() : value.dump());
    }
  }
  return message;
} catch (const std::exception&) {
  return std::nullopt;
}

}  // namespace

Path PushInbox::folder() { return Platform::Get().dataFolder() / "Inbox"; }

Path PushInbox::Drop(const std::string& from, const PushMessage::Data& data) {
  Json message = {{"from", from}, {"data", Json::object()}};
  for (const auto& [key, value] : data) message["data"][key] = value;

  CreateFolder(folder());
  for (int number = 1;; ++number) {
    Path file = folder() / fmt::format("message-{:04}.json", number);
    if (WriteNewFile(file, AsBytes(message.dump()))) return file;
  }
}

void PushInbox::Subscribe(const Owner& owner, std::function<void(const std::string&)> onToken,
                          std::function<void(PushMessage)> onMessage) {
  CreateFolder(folder());
  Watch(owner, std::move(onToken), std::move(onMessage)).Detach();
}

Task<> PushInbox::Watch(const Owner&, std::function<void(const std::string&)> onToken,
                        std::function<void(PushMessage)> onMessage) {
  co_await NextFrame();
  onToken(JavaUtil::GetAndroidId());
  while (true) {
    for (PushMessage& message : Collect()) onMessage(std::move(message));
    co_await Delay(kPollSeconds);
  }
}

std::vector<PushMessage> PushInbox::Collect() {
  std::vector<PushMessage> messages;
  for (const Path& file : MessageFilesIn(folder())) {
    const std::optional<PushMessage> message = ReadMessage(file);
    if (!message && _seenOnce.insert(file).second) continue;
    // A file that stays would be delivered over and over.
    if (std::error_code error; !std::filesystem::remove(file, error)) continue;

    _seenOnce.erase(file);
    if (!message) Log::Warning("{} is no push message", file.filename().string());
    messages.push_back(message.value_or(PushMessage()));
  }
  return messages;
}

}  // namespace tessaly::platform
