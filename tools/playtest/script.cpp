/*
 * Turns a line of text into calls on a `DrivenGame`. `RunLine` splits the line into words, picks
 * the table entry with the same name and number of arguments, and lets its function work on a
 * `Call`, which parses arguments and collects the output. Errors travel as exceptions, so a line
 * either returns its whole output or throws.
 */
#include "tools/playtest/script.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <sstream>

#include <fmt/core.h>

#include "engine/scene/stage.h"
#include "platform/services/push_inbox.h"
#include "tools/playtest/colourist.h"
#include "tools/playtest/frame_stats.h"

namespace tessaly::playtest {
namespace {

constexpr float kDefaultUntilSeconds = 30;

/// One line being carried out.
struct Call {
  DrivenGame& game;
  std::vector<std::string> arguments;
  std::string output;

  Driver& driver() const { return game.driver(); }

  float Number(std::size_t index) const {
    const std::string& word = arguments[index];
    float number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // The string ends in '\0', so `*end` can be read even after the last digit, and "12x" is
    // refused because `end` stops at the 'x'. "inf" and "nan" parse without an error, hence the
    // test for a finite number.
    if (error != std::errc() || *end != '\0' || !std::isfinite(number)) {
      throw std::runtime_error(word + " is not a number");
    }
    return number;
  }

  Vec2 Point(std::size_t index) const {
    // The stage counts y from the bottom: on a screen 1334 high, a script's 100 becomes 1234.
    return {Number(index), Stage::Get().screenSize().y - Number(index + 1)};
  }
};

void Until(Call& call) {
  const auto type = EventTypeNamed(call.arguments[0]);
  if (!type) throw std::runtime_error("No event is named " + call.arguments[0]);
  call.game.Until(*type, call.arguments.size() > 1 ? call.Number(1) : kDefaultUntilSeconds);
}

void Pinch(Call& call) {
  if (call.Number(2) <= 0) throw std::runtime_error("The factor must be above 0");
  call.driver().Pinch(call.Point(0), call.Number(2));
}

void Push(Call& call) {
  const auto file = platform::PushInbox::Drop("playtest", {{call.arguments[0], call.arguments[1]}});
  // The message waits as a file, and its disappearance is the sign that the game has taken it.
  if (!call.driver().RunUntil([&file] { return !exists(file); })) {
    throw std::runtime_error("The game did not take the message");
  }
}

void Paint(Call& call) {
  // No count means "all". The clamp comes before the cast, because a float beyond the range of int
  // has no defined result; -3 becomes 0.
  std::optional<int> count;
  if (call.arguments[0] != "all") count = static_cast<int>(std::clamp(call.Number(0), 0.0f, 1e6f));
  Colourist(call.driver()).Paint(count);
}

void Stats(Call& call) {
  const auto stats = FrameStats::Of(call.driver().TakeFrameCosts());
  call.output = fmt::format(
      R"({{"frames":{},"cpuMsP50":{:.3f},"cpuMsP99":{:.3f},"cpuMsMax":{:.3f},"drawCallsMax":{},)"
      R"("peakRssMb":{:.1f},"unhandledErrors":{}}})"
      "\n",
      stats.frames, stats.cpuMsP50, stats.cpuMsP99, stats.cpuMsMax, stats.drawCallsMax, PeakRssMb(),
      call.game.TakeUnhandledErrors());
}

struct Command {
  /// The command's name, and a word for each of its arguments.
  std::string_view usage;
  void (*run)(Call&);

  std::string_view name() const { return usage.substr(0, usage.find(' ')); }
  // One space stands before each argument, so the usage must hold no others: "pinch X Y FACTOR"
  // has three spaces and takes three arguments.
  auto argumentCount() const { return std::ranges::count(usage, ' '); }
};

// A name may stand here more than once if the numbers of arguments differ: "tap" with two words is
// a position, with one the name of a node.
constexpr Command kCommands[] = {
    {"wait SECONDS", [](Call& call) { call.driver().RunSeconds(call.Number(0)); }},
    {"until EVENT", Until},
    {"until EVENT SECONDS", Until},
    {"tap X Y", [](Call& call) { call.driver().Tap(call.Point(0)); }},
    {"tap NAME", [](Call& call) { call.driver().Tap(call.arguments[0]); }},
    {"drag X1 Y1 X2 Y2 SECONDS",
     [](Call& call) { call.driver().Drag(call.Point(0), call.Point(2), call.Number(4)); }},
    {"pinch X Y FACTOR", Pinch},
    {"back", [](Call& call) { call.driver().Back(); }},
    {"push KEY VALUE", Push},
    {"paint N|all", Paint},
    {"shot FILE", [](Call& call) { call.game.SaveScreenshot(call.arguments[0]); }},
    {"tree", [](Call& call) { call.output = Driver::DescribeTree(); }},
    {"stats", Stats},
};

}  // namespace

std::string RunLine(DrivenGame& game, const std::string& line) {
  std::istringstream words(line);
  std::string name;
  if (!(words >> name) || name.starts_with('#')) return {};
  // Reads on after the name. Words are split at white space, so no argument can contain any.
  Call call{game, {std::istream_iterator<std::string>(words), {}}};

  std::string usages;
  for (const Command& command : kCommands) {
    if (command.name() != name) continue;
    // The functions index `arguments` without a check of their own, and rely on this one.
    if (command.argumentCount() == std::ssize(call.arguments)) {
      command.run(call);
      return call.output;
    }
    // Gathers the forms of a known name in case none fits: "tap" alone gives "Usage: tap X Y, or
    // tap NAME".
    usages += fmt::format("{}{}", usages.empty() ? "Usage: " : ", or ", command.usage);
  }
  throw std::runtime_error(usages.empty() ? "There is no such command" : usages);
}

}  // namespace tessaly::playtest
