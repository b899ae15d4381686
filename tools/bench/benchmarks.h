#pragma once

#include <filesystem>

namespace tessaly::bench {

/// What a benchmark is told by the process that started it.
struct Launch {
  /// Empty, unless an earlier benchmark of the same group has played in it.
  std::filesystem::path dataDir;
  /// `WorkTime::realMs` from before the benchmark's process existed.
  double beganMs = 0;
};

// Each prints its rows of the table, and throws if the game does not do what it is asked to.

void FirstStart(const Launch& launch);
void WarmStart(const Launch& launch);
void WarmStartBesideAnotherProgram(const Launch& launch);
void Library(const Launch& launch);
void Opening(const Launch& launch);
void Colouring(const Launch& launch);
void Memory(const Launch& launch);
void Unpacking(const Launch& launch);
void PreferenceCommits(const Launch& launch);
void PaintingBesideAWriter(const Launch& launch);

}  // namespace tessaly::bench
