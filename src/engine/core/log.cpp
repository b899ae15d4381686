/*
 * Passes log lines from any thread to one shared handler, and shortens class names for error
 * reports. Every access to the handler takes the same lock, which is held while a line is written,
 * so lines don't overlap.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <utility>

#include <cxxabi.h>

namespace tessaly::inline engine {
namespace {

class FallbackHandler final : public LogHandler {
  void Write(LogLevel level, std::string_view line) override {
    if (level != LogLevel::Info) fmt::print(stderr, "{}\n", line);
  }
};

// The mutex is recursive so that a handler may itself log on the same thread without locking up.
struct Sink {
  std::recursive_mutex mutex;
  std::shared_ptr<LogHandler> handler = std::make_shared<FallbackHandler>();
};

Sink& TheSink() {
  static Sink sink;
  return sink;
}

}  // namespace

std::shared_ptr<LogHandler> Log::handler() {
  const std::lock_guard lock(TheSink().mutex);
  return TheSink().handler;
}

// Write calls the handler without a check, so it must not be null.
std::shared_ptr<LogHandler> Log::SetHandler(std::shared_ptr<LogHandler> handler) {
  const std::lock_guard lock(TheSink().mutex);
  return std::exchange(TheSink().handler, std::move(handler));
}

void Log::Write(LogLevel level, std::string_view line) {
  const std::lock_guard lock(TheSink().mutex);
  TheSink().handler->Write(level, line);
}

void Log::Exception(const std::exception& error, LogLevel level) {
  Write(level, error.what());
  // The typeid of a reference names the class that was thrown, not just std::exception.
  Write(level, "  raised as " + ClassName(typeid(error)));
}

std::string ClassName(const std::type_info& type) {
  // The demangled text is allocated with malloc, so it must go back through free.
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  std::string_view name = demangled ? demangled.get() : type.name();
  // Template arguments go first, as they may hold colons too: a::Box<b::Item> becomes a::Box, then
  // Box. Without a colon, rfind gives npos, and adding 1 wraps to 0, which keeps the whole name.
  name = name.substr(0, name.find('<'));
  return std::string(name.substr(name.rfind(':') + 1));
}

}  // namespace tessaly::inline engine
