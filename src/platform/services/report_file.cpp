#include "platform/services/report_file.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <deque>
#include <mutex>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <fmt/core.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/async/scheduler.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "platform/files/descriptor.h"

namespace tessaly::platform {
namespace {

using Json = nlohmann::ordered_json;

/// How much of the end of a file is read at a time, looking for its last whole line.
constexpr std::size_t kTailChunkBytes = 4096;
/// About as much as one write appends, unless a single line is longer.
constexpr std::size_t kWriteBytes = 256 << 10;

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

/// The queue, the lines held back and the file, shared with the pool jobs that empty the one into
/// the other.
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
    for (const Entry& entry : TakeQueue()) Add(entry);
    if (_unwritten.empty()) return;
    try {
      WriteUnwritten();
    } catch (const FileError& error) {
      if (!std::exchange(_failing, true)) {
        Log::Warning("Reports are kept in memory until they can be written: {}", error.what());
      }
      DropBeyondBound();
      return;
    }
    _failing = false;
    _droppedInSpell = 0;
  }

  /// What a last flush could not write.
  void GiveUp() {
    const std::scoped_lock lock(_fileMutex);
    if (_unwritten.empty()) return;
    Log::Warning("{} reports are lost as the game quits: the disk takes none", _unwritten.size());
  }

 private:
  std::vector<Entry> TakeQueue() {
    const std::scoped_lock lock(_queueMutex);
    return std::exchange(_queue, {});
  }

  void Add(const Entry& entry) {
    std::string line;
    try {
      line = LineOf(entry);
    } catch (const std::exception& error) {
      Log::Warning("A report is not valid JSON: {}", error.what());
      return;
    }
    _unwritten.push_back(std::move(line));
  }

  /// After a refusal, keeps the oldest lines that fit in `kMaxHeldBytes`, so that what is held
  /// follows on from what is written, and drops the rest, saying so.
  void DropBeyondBound() {
    std::size_t kept = 0, keptBytes = 0;
    for (; kept < _unwritten.size(); ++kept) {
      if (keptBytes + _unwritten[kept].size() > kMaxHeldBytes) break;
      keptBytes += _unwritten[kept].size();
    }
    const std::size_t dropped = _unwritten.size() - kept;
    if (dropped == 0) return;
    _unwritten.resize(kept);
    _droppedInSpell += dropped;
    Log::Warning("{} reports are dropped, {} since the disk took none; {} wait in {} bytes",
                 dropped, _droppedInSpell, kept, keptBytes);
  }

  /// Appends every unwritten line, in writes of about `kWriteBytes`. Whatever the disk did not
  /// take stays unwritten, from the first line that is not whole in the file; throws `FileError`
  /// then.
  void WriteUnwritten() {
    CreateFolder(_file.parent_path());
    if (!_tailIsWhole) CutTornTail();
    while (!_unwritten.empty()) {
      RotateIfFull();
      std::size_t count = 0, bytes = 0;
      do {
        bytes += _unwritten[count++].size();
      } while (count < _unwritten.size() && bytes + _unwritten[count].size() <= kWriteBytes);
      std::string lines;
      lines.reserve(bytes);
      for (std::size_t i = 0; i < count; ++i) lines += _unwritten[i];
      Append(lines);
    }
  }

  /// Writes the lines in one write, and forgets those that are whole in the file.
  void Append(std::string_view lines) {
    const Descriptor file(open(_file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666));
    if (!file) Fail("write");
    InterceptWrite(_file);

    const ssize_t written = WriteOnce(file, lines);
    const int reason = errno;
    if (written == static_cast<ssize_t>(lines.size())) {
      Forget(lines.size());
      return;
    }
    std::size_t whole = 0;
    if (written > 0) {
      whole = lines.rfind('\n', static_cast<std::size_t>(written) - 1) + 1;
      // An appending write starts at the end of the file as it is at that moment, whatever another
      // program added before, and leaves the offset after its last byte. So the place where it
      // began is known from that offset alone, and only the part line after it is cut off.
      const off_t after = lseek(file.number(), 0, SEEK_CUR);
      if (after < written ||
          ftruncate(file.number(), after - written + static_cast<off_t>(whole)) != 0) {
        _tailIsWhole = false;
      }
    }
    Forget(whole);
    if (written < 0) {
      errno = reason;
      Fail("write");
    }
    // A regular file takes less than it was given only when the disk has no more room.
    throw FileError(fmt::format("Cannot write {}: only {} of {} bytes fit", _file.string(), written,
                                lines.size()),
                    std::make_error_code(std::errc::no_space_on_device));
  }

  /// Takes the first unwritten lines, of that many bytes in all, as written.
  void Forget(std::size_t bytes) {
    for (std::size_t done = 0; done < bytes; _unwritten.pop_front()) {
      done += _unwritten.front().size();
    }
  }

  static ssize_t WriteOnce(const Descriptor& file, std::string_view lines) {
    for (;;) {
      const ssize_t written = write(file.number(), lines.data(), lines.size());
      if (written >= 0 || errno != EINTR) return written;
    }
  }

  /// A game killed in the middle of a write may have left part of a line at the end.
  void CutTornTail() {
    const Descriptor file(open(_file.c_str(), O_RDWR | O_CLOEXEC));
    if (!file) {
      if (errno != ENOENT) Fail("read");
      _tailIsWhole = true;
      return;
    }
    struct stat status{};
    if (fstat(file.number(), &status) != 0) Fail("read");
    off_t end = status.st_size;
    std::array<char, kTailChunkBytes> chunk{};
    while (end > 0) {
      const off_t start = std::max<off_t>(0, end - static_cast<off_t>(chunk.size()));
      const ssize_t got = pread(file.number(), chunk.data(), end - start, start);
      if (got != end - start) Fail("read");
      const std::string_view text(chunk.data(), static_cast<std::size_t>(got));
      if (const auto newline = text.rfind('\n'); newline != text.npos) {
        end = start + static_cast<off_t>(newline) + 1;
        break;
      }
      end = start;
    }
    if (end != status.st_size) {
      InterceptWrite(_file);
      if (ftruncate(file.number(), end) != 0) Fail("write");
      Log::Warning("A report that was cut off as a game ended is dropped from {}", _file.string());
    }
    _tailIsWhole = true;
  }

  void RotateIfFull() const {
    std::error_code error;
    const auto size = file_size(_file, error);
    if (error || size < _limitBytes) return;
    rename(_file, Path(_file).replace_extension(".1" + _file.extension().string()), error);
    if (error) {
      throw FileError(fmt::format("Cannot move {} aside: {}", _file.string(), error.message()),
                      error);
    }
  }

  [[noreturn]] void Fail(std::string_view action) const {
    const std::error_code reason(errno, std::generic_category());
    throw FileError(fmt::format("Cannot {} {}: {}", action, _file.string(), reason.message()),
                    reason);
  }

  const Path _file;
  const std::uintmax_t _limitBytes;

  std::mutex _queueMutex;
  std::vector<Entry> _queue;

  /// Held from taking the queue to writing it, which keeps the lines in order. It guards the rest.
  std::mutex _fileMutex;
  /// Taken from the queue and not yet in the file. Bounded only while the disk refuses them.
  std::deque<std::string> _unwritten;
  /// Reports dropped since the disk last took a write.
  std::size_t _droppedInSpell = 0;
  bool _failing = false;
  /// Until it has been looked at, and after a torn line could not be taken out.
  bool _tailIsWhole = false;
};

ReportFile::ReportFile(Path file, std::uintmax_t limitBytes)
    : _writer(std::make_shared<Writer>(std::move(file), limitBytes)) {}

ReportFile::~ReportFile() {
  _writer->Flush();
  _writer->GiveUp();
}

void ReportFile::Track(const std::string& event, const ReportParams& params) {
  _writer->Enqueue(Event{event, params});
}

void ReportFile::SetUserProperty(const std::string& name, const ReportValue& value) {
  _writer->Enqueue(ReportParam{name, value});
}

}  // namespace tessaly::platform
