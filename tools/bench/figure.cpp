/*
 * Turns measurements into rows of a Markdown table on standard output. The printers of frame costs
 * reduce them to a few numbers through `FrameStats`, pack those into a `Figure` and pass it to
 * `Print`, which alone decides whether a goal is met.
 */
#include "tools/bench/figure.h"

#include <algorithm>
#include <cstdio>

#include <fmt/core.h>

#include "tools/playtest/frame_stats.h"

namespace tessaly::bench {
namespace {

using playtest::FrameStats;

constexpr double kBusyFrameGoalMs = 2;

/// Flushed, because each benchmark is a process of its own.
void PrintRow(std::string_view name, std::string_view value, std::string_view goal,
              std::string_view met, std::string_view reference) {
  // The widths are minimums: a longer text pushes the columns out of line, but is not cut.
  fmt::print("| {:<55} | {:>11} | {:>8} | {:<6} | {} |\n", name, value, goal, met, reference);
  std::fflush(stdout);
}

}  // namespace

void PrintTableHead() {
  PrintRow("Figure", "Measured", "At most", "Met", "Reference from the same run");
  PrintRow("---", "---:", "---:", "---", "---");
}

void Print(const Figure& figure) {
  const std::string value = fmt::format("{:.3g}{}", figure.value, figure.unit);
  if (!figure.goal) return PrintRow(figure.name, value, "", "", figure.reference);
  // The unrounded value is compared, so 2.004 ms against a goal of 2 ms shows as "2 ms" and still
  // misses it. Equality meets the goal.
  PrintRow(figure.name, value, fmt::format("{:g}{}", *figure.goal, figure.unit),
           figure.value <= *figure.goal ? "yes" : "**no**", figure.reference);
}

void PrintBusyFrames(const std::string& activity, const FrameCosts& costs, int drawsGoal) {
  const auto real = FrameStats::Of(costs);
  Print({activity + ": frame, 99th percentile", real.cpuMsP99, " ms", kBusyFrameGoalMs,
         fmt::format("running {:.2f} ms; median {:.2f} ms",
                     FrameStats::Of(costs, &WorkTime::runningMs).cpuMsP99, real.cpuMsP50)});
  Print({activity + ": draws", static_cast<double>(real.drawCallsMax), "", drawsGoal,
         fmt::format("the most in {} frames", real.frames)});
}

void PrintLongestFrame(const std::string& activity, const FrameCosts& costs,
                       std::optional<double> goal) {
  Print({activity + ": longest frame", FrameStats::Of(costs).cpuMsMax, " ms", goal,
         fmt::format("running {:.1f} ms; {} frames",
                     FrameStats::Of(costs, &WorkTime::runningMs).cpuMsMax, costs.size())});
}

// Sorts its own copy, so the caller's order stays. An even count gives the upper middle: 1, 2, 3,
// 4 gives 3. An empty list throws.
double Median(std::vector<double> values) {
  std::ranges::sort(values);
  return values.at(values.size() / 2);
}

}  // namespace tessaly::bench
