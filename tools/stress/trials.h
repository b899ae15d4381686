#pragma once

// The three ways of trying to break the game. Each prints what it has done and returns the number
// of its rounds that failed. docs/testing.md says what they demand.

namespace tessaly::stress {

/// A random player against an unreliable server: one round for each seed.
int PlayAtRandom(int firstSeed, int seeds, float gameMinutes);

/// Kills a game that paints, finishes and saves, and starts it again on the same data.
int KillAtRandom(int seed, int kills);

/// Finishes a new picture while none of its saves can be written. Then plays a short game again and
/// again, failing its write number `first`, `first + step` and so on.
int FailEachWrite(int first, int step);

}  // namespace tessaly::stress
