/*
 * Reads the command line into `Options`, runs the given function with them, and turns whatever it
 * throws into a line on standard error and an exit status. `Declare` ties each option to a reader
 * that fills the shared `Options` object or throws a validation error, so a bad value ends the
 * same way as a malformed command line. The handlers in `RunProgram` stand in order from the
 * specific exception to the general one, and that order decides the status.
 */
#include "app/program/options.h"

#include <charconv>
#include <tuple>
#include <utility>

#include <CLI/CLI.hpp>

#include "engine/core/log.h"
#include "engine/core/scope_guard.h"
#include "platform/desktop/stderr_log.h"
#include "platform/files/data_folder.h"
#include "platform/settings/settings.h"
#include "platform/text/localization.h"

namespace tessaly::app {
namespace {

constexpr int kFailed = 1;
constexpr int kBadUsage = 2;
constexpr int kShortestSide = 200;
constexpr int kLongestSide = 8192;

/// Two whole numbers from `least` to `most`, with one character between them.
std::optional<Int2> ReadPair(const std::string& text, char separator, int least, int most) {
  Int2 pair;
  const char* const end = text.data() + text.size();
  const auto first = std::from_chars(text.data(), end, pair.x);
  // The test for the end comes before the look at the separator, since there is no character to
  // read there. "1080" fails here for want of a separator.
  if (first.ec != std::errc() || first.ptr == end || *first.ptr != separator) return std::nullopt;
  const auto second = std::from_chars(first.ptr + 1, end, pair.y);
  // The second number must use up the text: "1080x1920" passes, while "1080x" and "1080x1920px" do
  // not.
  if (second.ec != std::errc() || second.ptr != end) return std::nullopt;
  // One check of the smaller and one of the larger number cover both. With 200 to 8192, "100x900"
  // fails on its 100.
  if (std::min(pair.x, pair.y) < least || std::max(pair.x, pair.y) > most) return std::nullopt;
  return pair;
}

void Declare(CLI::App& commandLine, Options& options) {
  const auto add = [&commandLine](const char* name, const char* value, const char* help,
                                  const std::function<void(const std::string&)>& read) {
    commandLine.add_option_function<std::string>(name, read, help)->type_name(value);
  };

  add("--data-dir", "DIR", "Where saves, caches and reports are kept",
      [&options](const std::string& text) { options.dataDir = text; });
  add("--config", "FILE", "JSON laid over the built-in settings",
      [&options](const std::string& text) { options.config = text; });
  add("--size", "WxH", "In pixels; wider than high is landscape",
      [&options](const std::string& text) {
        options.size = ReadPair(text, 'x', kShortestSide, kLongestSide);
        if (options.size) return;
        throw CLI::ValidationError(
            fmt::format("--size takes WxH, each from {} to {}", kShortestSide, kLongestSide));
      });
  add("--safe-area", "TOP,BOTTOM", "Pixels that a notch or a system bar would cover",
      [&options](const std::string& text) {
        const auto pair = ReadPair(text, ',', 0, kLongestSide);
        if (!pair) throw CLI::ValidationError("--safe-area takes TOP,BOTTOM in pixels");
        // The first number is the top: "90,40" gives a top of 90 and a bottom of 40.
        options.safeArea = {.bottom = static_cast<float>(pair->y),
                            .top = static_cast<float>(pair->x)};
      });
  // Runs once the whole command line is read, so the order of the two options does not matter. For
  // a size of 400x600, insets of 350,250 add up to 600 and are refused. Without a size there is no
  // height to compare with.
  commandLine.callback([&options] {
    if (options.size && options.safeArea.top + options.safeArea.bottom >= options.size->y) {
      throw CLI::ValidationError("--safe-area leaves nothing of the screen");
    }
  });
}

/// What the window says of a start that cannot go on: what the player can do, then the line.
std::pair<std::string, std::string> FailureWords(const std::exception& error) {
  const auto advice = [&error] {
    if (dynamic_cast<const platform::DataFolderInUse*>(&error)) return "Startup/Failed/InUse";
    if (dynamic_cast<const platform::FileError*>(&error)) return "Startup/Failed/CannotWrite";
    return "Startup/Failed/Other";
  }();
  // Loading the texts can itself fail, and that must not replace the error being reported.
  try {
    const platform::Localization texts;
    return {texts.Translate("Startup/Failed/Title"),
            fmt::format("{}\n\n{}", texts.Translate(advice), error.what())};
  } catch (const std::exception&) {
    // Without its texts the game is damaged; the line is still worth showing.
    return {"Tessaly", error.what()};
  }
}

}  // namespace

int RunProgram(int argc, const char* const* argv, const std::string& description,
               const std::function<int(const Options&)>& run, const FailureWindow& window) {
  const auto fail = [argv](const std::exception& error, int status) {
    fmt::print(stderr, "{}: {}\n", std::filesystem::path(argv[0]).filename().string(),
               error.what());
    return status;
  };

  Options options;
  CLI::App commandLine(description);
  // The log goes back to where it went, for a test that runs the program in its own process.
  const std::shared_ptr<LogHandler> before = Log::handler();
  // Stands outside the try block, so the earlier handler comes back only after the catch blocks
  // have finished.
  const ScopeGuard restoreLog([&before] { Log::SetHandler(before); });
  try {
    Declare(commandLine, options);
    commandLine.parse(argc, argv);
    // Set only after parsing, so a call for help or a bad option never changes the log handler.
    Log::SetHandler(platform::MakeStderrLogHandler());
    return run(options);
  } catch (const CLI::CallForHelp& help) {
    // `CallForHelp` is itself a `ParseError`. Caught any later, a request for help would count as
    // bad usage.
    return commandLine.exit(help);
  } catch (const CLI::ParseError& error) {
    return fail(error, kBadUsage);
  } catch (const platform::SettingsError& error) {
    // Thrown from inside `run`, not by the parser. The general handler below would give it status
    // 1 and open the window.
    return fail(error, kBadUsage);
  } catch (const std::exception& error) {
    const int status = fail(error, kFailed);
    // An empty `std::function` throws when called, hence the test. The line is already printed by
    // now, so it does not wait for the window to be closed.
    if (window) std::apply(window, FailureWords(error));
    return status;
  }
}

}  // namespace tessaly::app
