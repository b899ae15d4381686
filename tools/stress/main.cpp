/*
 * Picks one of three trials by subcommand and turns its result into the exit status. The trial
 * runs inside `parse`, from the callback of the chosen subcommand.
 */
#include <cstdio>

#include <CLI/CLI.hpp>

#include "tools/stress/trials.h"

int main(int argc, char** argv) try {
  namespace stress = tessaly::stress;
  // Written line by line even into a pipe, so that a trial that forks does not pass unwritten
  // lines on to its child.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);

  int failures = 0, seed = 1, seeds = 20, count = 200, first = 1, step = 1;
  float minutes = 10;
  CLI::App commandLine("Tries to break Tessaly");
  commandLine.require_subcommand(1);
  // Must precede the subcommands, which copy these defaults when they are added.
  commandLine.option_defaults()->always_capture_default();
  const auto& positive = CLI::PositiveNumber;

  CLI::App& random = *commandLine.add_subcommand("random", "A random player, a bad server");
  random.add_option("--seed", seed, "The first seed");
  random.add_option("--seeds", seeds, "How many seeds")->check(positive);
  random.add_option("--minutes", minutes, "Game time for each")->check(positive);
  random.callback([&] { failures = stress::PlayAtRandom(seed, seeds, minutes); });

  CLI::App& kills = *commandLine.add_subcommand("kills", "SIGKILL at random moments");
  kills.add_option("--seed", seed, "Decides the moments");
  kills.add_option("--count", count, "How many kills")->check(positive);
  kills.callback([&] { failures = stress::KillAtRandom(seed, count); });

  CLI::App& writes = *commandLine.add_subcommand("writes", "Fail each write of a short game");
  writes.add_option("--first", first, "The first write to fail")->check(positive);
  writes.add_option("--step", step, "From one failed write to the next")->check(positive);
  writes.callback([&] { failures = stress::FailEachWrite(first, step); });

  try {
    commandLine.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // A request for help also arrives here as an exception; `exit` prints the text and returns the
    // status.
    return commandLine.exit(error);
  }
  // Not the number itself, since a status keeps only eight bits and 256 failures would read as 0.
  return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
  std::fprintf(stderr, "tessaly-stress: %s\n", error.what());
  return EXIT_FAILURE;
}
