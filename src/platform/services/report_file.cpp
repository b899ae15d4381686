#include "platform/services/report_file.h"

#include <fstream>
#include <mutex>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/async/scheduler.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace tessaly::platform {
namespace {

using Json = nlohmann::ordered_json;

struct Event {
  std::string name;
  ReportParams params;
};
/// An event, or a user property.
using Entry = std::variant<Event, ReportParam>;

struct JsonWriter {
  Json operator()(std::monostate) const { return nullptr; }
  Json operator()(const JsonText& json) const { return Json::parse(json.text); }
  Json operator()(const auto& value) const { return Json(value); }

  Json operator()(const ReportValue& value) const {
    return std::visit(*this, static_cast<const ReportValue::variant&>(value));
  }
  Json operator()(const ReportParam& property) const {
    return {{"property", property.name}, {"value", (*this)(property.value)}};
  }
  Json operator()(const Event& event) const {
    Json params = Json::object();
    for (const auto& [name, value] : event.params) params[name] = (*this)(value);
    return {{"event", event.name}, {"params", std::move(params)}};
  }
};

std::string LineOf(const Entry& entry) {
  // Texts come from servers and links, so they need not be valid UTF-8.
  return std::visit(JsonWriter(), entry).dump(-1, ' ', false, Json::error_handler_t::replace) +
         '\n';
}

}  // namespace

/// The queue and the file, shared with the pool jobs that empty the one into the other.
class ReportFile::Writer : public std::enable_shared_from_this<Writer> {
 public:
  Writer(Path file, std::uintmax_t limitBytes) : _file(std::move(file)), _limitBytes(limitBytes) {}

  void Enqueue(Entry entry) {
    const std::scoped_lock lock(_queueMutex);
    _queue.push_back(std::move(entry));
    if (_queue.size() > 1) return;  // The first one's job has yet to run.
    Runtime::Current().scheduler().pool().Submit([self = shared_from_this()] { self->Flush(); });
  }

  void Flush() {
    const std::scoped_lock lock(_fileMutex);
    try {
      std::string lines;
      for (const Entry& entry : TakeQueue()) lines += LineOf(entry);
      if (lines.empty()) return;
      Append(lines);
      _failing = false;
    } catch (const std::exception& error) {
      if (!std::exchange(_failing, true)) Log::Warning("Reports are lost: {}", error.what());
    }
  }

 private:
  std::vector<Entry> TakeQueue() {
    const std::scoped_lock lock(_queueMutex);
    return std::exchange(_queue, {});
  }

  void Append(const std::string& lines) const {
    CreateFolder(_file.parent_path());
    if (is_regular_file(_file) && file_size(_file) >= _limitBytes) {
      rename(_file, Path(_file).replace_extension(".1" + _file.extension().string()));
    }
    InterceptWrite(_file);
    std::ofstream stream(_file, std::ios::app | std::ios::binary);
    if (!(stream << lines << std::flush)) throw FileError("Cannot write " + _file.string());
  }

  const Path _file;
  const std::uintmax_t _limitBytes;

  std::mutex _queueMutex;
  std::vector<Entry> _queue;
  /// Held from taking the queue to writing it, which keeps the lines in order.
  std::mutex _fileMutex;
  bool _failing = false;
};

ReportFile::ReportFile(Path file, std::uintmax_t limitBytes)
    : _writer(std::make_shared<Writer>(std::move(file), limitBytes)) {}

ReportFile::~ReportFile() { _writer->Flush(); }

void ReportFile::Track(const std::string& event, const ReportParams& params) {
  _writer->Enqueue(Event{event, params});
}

void ReportFile::SetUserProperty(const std::string& name, const ReportValue& value) {
  _writer->Enqueue(ReportParam{name, value});
}

}  // namespace tessaly::platform
