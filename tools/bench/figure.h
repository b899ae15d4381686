#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/loop/driver.h"

namespace tessaly::bench {

/// One row of the table in docs/performance.md.
struct Figure {
  std::string name;
  double value = 0;
  /// With the space that parts it from the number, if there is one.
  std::string unit;
  /// The most that the value may be. Without it, the figure is only of interest.
  std::optional<double> goal;
  /// What the same run measured to judge the value by.
  std::string reference;
};

void PrintTableHead();
void Print(const Figure& figure);

using FrameCosts = std::vector<Driver::FrameCost>;

/// The 99th percentile of the main thread's time, and the most draws.
void PrintBusyFrames(const std::string& activity, const FrameCosts& costs, int drawsGoal);
void PrintLongestFrame(const std::string& activity, const FrameCosts& costs,
                       std::optional<double> goal);

double Median(std::vector<double> values);

}  // namespace tessaly::bench
