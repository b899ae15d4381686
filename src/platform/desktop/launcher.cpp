/*
 * Opens a target by starting xdg-open as a child process and judging how it ends. The work runs on
 * the pool because `RunOpener` sleeps between its checks. The recording launcher starts no process
 * and answers with its own flag.
 */
#include "platform/desktop/launcher.h"

#include <array>
#include <optional>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/async/wait.h"
#include "engine/core/log.h"

namespace tessaly::platform {
namespace {

/// The opener gives up quickly when there is no application for the job. On some desktops it
/// otherwise lasts as long as the application does.
constexpr int kChecks = 20;
// With 20 checks, an opener is watched for about one second.
constexpr std::chrono::milliseconds kCheckInterval(50);

std::optional<pid_t> StartOpener(std::string target) {
  // A local string, because the argument array wants pointers to writable characters.
  std::string program = "xdg-open";
  const std::array<char*, 3> arguments{program.data(), target.data(), nullptr};

  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  // Closes everything above standard error in the child, so that neither the opener nor the
  // application it starts inherits the game's files and sockets.
  posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);
  pid_t child = 0;
  const int error = posix_spawnp(&child, arguments[0], &files, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  return error == 0 ? std::optional(child) : std::nullopt;
}

bool RunOpener(const std::string& target) {
  const auto child = StartOpener(target);
  if (!child) return false;
  for (int check = 0; check < kChecks; ++check) {
    std::this_thread::sleep_for(kCheckInterval);
    int status = 0;
    // With WNOHANG, 0 means that the child still runs. A status of 0 is a normal exit with code 0;
    // another code or a signal makes it nonzero.
    if (waitpid(*child, &status, WNOHANG) != 0) return status == 0;
  }
  // Still running counts as taken. The thread waits for the end, since an ended child that nobody
  // waits for stays a zombie.
  std::thread([child = *child] { waitpid(child, nullptr, 0); }).detach();
  return true;
}

}  // namespace

Task<bool> DesktopLauncher::Open(std::string target) {
  return RunOnPool([target = std::move(target)] {
    const bool taken = RunOpener(target);
    if (!taken) Log::Warning("The desktop could not open {}", target);
    return taken;
  });
}

Task<bool> RecordingLauncher::Open(std::string target) {
  Log::Info("Would open {}", target);
  opened.push_back(std::move(target));
  // Read before the wait, so a change to `accepts` in the meantime does not alter this answer.
  const bool taken = accepts;
  co_await NextFrame();
  co_return taken;
}

}  // namespace tessaly::platform
