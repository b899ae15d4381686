/*
 * Starts, advances and ends the single run that Current hands out. Each frame turns the clock's
 * reading into game time. At the end, work is finished first, then the per-run objects go, then
 * the scheduler closes. The current run stays set until after that, so the code that runs
 * meanwhile can still reach it.
 */
#include "engine/core/runtime.h"

#include <algorithm>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/async/scheduler.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"

namespace tessaly::inline engine {
namespace {

/// After a stall or a pause the game goes on where it was, instead of leaping ahead.
constexpr double kLongestFrameSeconds = 1.0 / 3;

std::atomic<Runtime*> current;

}  // namespace

// The mutex is recursive because the constructor of one per-run object may ask for another.
struct Runtime::Parts {
  std::thread::id mainThread = std::this_thread::get_id();
  std::chrono::nanoseconds lastReading{};
  std::recursive_mutex perRunMutex;
  std::vector<std::function<void()>> perRunEndings;
  Scheduler scheduler;
};

Runtime::Runtime(const Clock& clock) : _clock(clock) {
  if (current) throw std::logic_error("Only one run at a time");
  _parts = std::make_unique<Parts>();
  // The first frame is measured from here.
  _parts->lastReading = clock.Elapsed();
  current = this;
}

Runtime::~Runtime() {
  Wind();
  while (!_parts->perRunEndings.empty()) {
    // Taken off the list before it runs, so an ending may add another per-run object, which this
    // loop then ends too.
    const auto end = std::move(_parts->perRunEndings.back());
    _parts->perRunEndings.pop_back();
    end();
    // Ends any work that the ending has started before the next object goes.
    _work.EndWork();
  }
  _parts->scheduler.Close();
  current = nullptr;
}

Runtime& Runtime::Current() {
  if (Runtime* runtime = current) return *runtime;
  throw std::logic_error("Nothing is running");
}

// Without a run, any thread counts as the main one.
bool Runtime::OnMainThread() {
  const Runtime* runtime = current;
  return !runtime || runtime->_parts->mainThread == std::this_thread::get_id();
}

Scheduler& Runtime::scheduler() { return _parts->scheduler; }

void Runtime::BeginFrame() {
  const auto reading = _clock.Elapsed();
  const std::chrono::duration<double> passed = reading - _parts->lastReading;
  const double delta = std::min(passed.count(), kLongestFrameSeconds);
  // Stores the full reading, so time above the limit is dropped, not caught up later: after a
  // stall of 2 seconds the game moves on by a third of a second.
  _parts->lastReading = reading;
  _frameTime = {_frameTime.now + delta, static_cast<float>(delta), _frameTime.frame + 1};
}

void Runtime::Wind() {
  _parts->scheduler.FinishPoolWork();
  _work.EndWork();
}

void Runtime::ReportUnhandled(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const TaskCancelled&) {
    return;
  } catch (const std::exception& unhandled) {
    Log::Error("Unhandled {}: {}", ClassName(typeid(unhandled)), unhandled.what());
  } catch (...) {
    Log::Error("Unhandled error of an unknown kind");
  }
  if (Runtime* runtime = current) ++runtime->_unhandledErrors;
}

void Runtime::CreatePerRun(const std::function<std::function<void()>()>& create) {
  const std::lock_guard lock(_parts->perRunMutex);
  // An empty result means that another thread made the object first. An object asked for inside a
  // constructor is listed before the outer one, so it outlives it.
  if (auto end = create()) _parts->perRunEndings.push_back(std::move(end));
}

}  // namespace tessaly::inline engine
