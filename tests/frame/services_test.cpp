/*
 * Checks the framework's services, scheduler, files, screen fitting, SDK container and models,
 * with one fixture name per topic and a framework that `FrameTest` has already started. Slow work
 * is played by a `TaskSource`: a test holds a start or a load open, looks at the state in between,
 * and then completes it by hand. Order is proved by letters or words that callbacks append to a
 * trace, and errors that a service keeps to itself are looked up in the captured log.
 */
#include <thread>

#include <gmock/gmock.h>

#include "frame/boot/app_facts.h"
#include "frame/model/value_typed_field.h"
#include "frame/sdk/sdk_container.h"
#include "frame/services/file_service.h"
#include "frame/services/global_scheduler.h"
#include "frame/services/resolution_manager.h"
#include "tests/frame/support/frame_test.h"
#include "tests/platform/support/failing_write.h"

namespace tessaly::test {
namespace {

using ::testing::ElementsAre;
using Trace = std::vector<std::string>;

struct SlowService : GameServiceBase {
  Task<> Init(Task<bool> outcome) {
    if (co_await outcome) _initState.Confirm();
    // Also reached after `Confirm`. A state ends only once, so this changes nothing then; after a
    // false outcome it is the call that ends the start.
    _initState.Fail();
  }
};

using Services = FrameTest;

TEST_F(Services, AServiceIsFoundAtOnceAndIsReadyWhenItsStartEndsEvenInFailure) {
  // Asked for before the service exists, so the task has to stay open until a later registration
  // ends its start.
  const Task<> ready = Framework::ServiceReady<SlowService>();
  EXPECT_EQ(Framework::FindService<SlowService>(), nullptr);
  EXPECT_THROW(Framework::Service<SlowService>(), std::logic_error);

  const TaskSource<bool> outcome;
  auto& service = StartService<SlowService>(outcome.task());
  EXPECT_EQ(&Framework::Service<SlowService>(), &service);
  EXPECT_FALSE(ready.done());

  // A failed start still completes `ServiceReady`, so nobody waits forever; only the result of
  // `initTask` tells failure from success.
  outcome.Complete(false);
  EXPECT_TRUE(ready.done());
  EXPECT_FALSE(service.initTask().result());
}

TEST_F(Services, ASecondRegistrationIsReportedAndTheFirstStays) {
  const auto* first = &Framework::Service<FileService>();
  // `FrameTest` has registered a `FileService` already. The duplicate does not throw here: the
  // caller gets the first instance back, and the error arrives among the unhandled ones.
  EXPECT_EQ(&StartService<FileService>(), first);
  EXPECT_EQ(TakeUnhandledErrors(), 1);
  EXPECT_TRUE(log.Contains("DuplicateInstanceException"));
}

// Resumes from within the `Confirm` that ends the state, and so calls back into it while its
// waiters are being told.
Task<> FailOnceEnded(InitializationState* state) {
  co_await state->InitTask();
  state->Fail();
}

TEST_F(Services, AStateEndsOnceAndItsWaitersMayUseIt) {
  InitializationState state;
  EXPECT_TRUE(state.Start());
  EXPECT_FALSE(state.Start());
  const Task<> waiter = FailOnceEnded(&state);
  state.Confirm();
  EXPECT_TRUE(waiter.done());
  EXPECT_TRUE(state.InitTask().result());

  InitializationState elsewhere;
  std::thread([&] { elsewhere.Fail(); }).join();
  EXPECT_FALSE(Await(elsewhere.InitTask()));
}

// Adds its letter on destruction only if `FileService`, which is older than all of these, can
// still be found. If older services went first, the letter would be missing.
template <class Base, char Name>
struct Mortal : Base {
  explicit Mortal(std::string* deaths = nullptr) : deaths(deaths) {}
  ~Mortal() override {
    if (Framework::FindService<FileService>()) *deaths += Name;
  }
  std::string* deaths;
};

TEST_F(Services, ModelsAndThenServicesEndNewestFirstWhileOlderOnesCanStillBeFound) {
  std::string deaths;
  // Arguments of `StartService` go to `Init`, not to the constructor, so services get the string
  // afterwards, while models are constructed with it.
  StartService<Mortal<GameServiceBase, 'a'>>().deaths = &deaths;
  StartService<Mortal<GameServiceBase, 'b'>>().deaths = &deaths;
  AddModel<Mortal<ModelBase, 'c'>>(&deaths);
  AddModel<Mortal<ModelBase, 'd'>>(&deaths);
  RestartFrame();
  EXPECT_EQ(deaths, "dcba");
}

using Scheduling = FrameTest;

TEST_F(Scheduling, ActionsRunBeforeTimersAndGoWithTheirOwner) {
  auto& scheduler = Framework::Service<GlobalScheduler>();
  std::optional<Owner> owner(std::in_place);
  std::string trace;
  // A timer with interval 0 is due in every frame. It is scheduled first, yet has to run after the
  // actions.
  scheduler.Schedule(*owner, [&] { trace += 't'; }, 0);
  scheduler.Schedule(*owner, [&] {
    // Only the first frame finds the trace empty. The action added from inside a running one still
    // runs in that same frame, before the timer: "abt", then "abt" again.
    if (trace.empty()) scheduler.Schedule(*owner, [&] { trace += 'b'; });
    trace += 'a';
  });
  RunFrames(2);
  // Ending the owner removes all its callbacks, so the third frame adds no letters.
  owner.reset();
  RunFrames();
  EXPECT_EQ(trace, "abtabt");
}

TEST_F(Scheduling, ATimerWaitsItsIntervalAndDoesNotCatchUp) {
  const Owner owner;
  int runs = 0;
  Framework::Service<GlobalScheduler>().Schedule(owner, [&] { ++runs; }, 0.11f);
  RunFrames(6);
  EXPECT_EQ(runs, 0);
  // Three seconds hold some 27 intervals of 0.11, yet seven frames later the timer has run once.
  // The missed runs are dropped and the wait starts anew, which is why one more frame brings the
  // second run.
  clock.Advance(std::chrono::seconds(3));
  RunFrames(7);
  EXPECT_EQ(runs, 1);
  RunFrames();
  EXPECT_EQ(runs, 2);
}

TEST_F(Scheduling, AFullTableRefusesMoreAndKeepsRunning) {
  auto& scheduler = Framework::Service<GlobalScheduler>();
  const Owner owner;
  int runs = 0;
  for (int i = 0; i < 100; ++i) scheduler.Schedule(owner, [&] { ++runs; });
  // The hundred entries fill the table exactly. The refused one leaves no trace, so the next frame
  // counts 100 and not 101.
  EXPECT_THROW(scheduler.Schedule(owner, [&] { ++runs; }), std::length_error);
  RunFrames();
  EXPECT_EQ(runs, 100);
}

using Files = FrameTest;

TEST_F(Files, AMissingFileIsNothingAndAFailedWriteKeepsTheOldOne) {
  const std::string file = Framework::Service<FileService>().saveRoot() + "/1.data";
  EXPECT_EQ(file, dataFolder / "Save/1.data");
  EXPECT_EQ(FileService::ReadAllBytes(file), std::nullopt);
  EXPECT_FALSE(log.Contains("Read from file"));

  FileService::WriteAllBytes(Bytes{1, 2}, file);
  // The next write throws. Bytes 1 and 2 must still be there afterwards, whereas writing in place
  // could have emptied the file before failing.
  const FailingWrite fullDisk(1);
  EXPECT_THROW(FileService::WriteAllBytes(Bytes{3}, file), platform::FileError);
  EXPECT_EQ(FileService::ReadAllBytes(file), Bytes({1, 2}));
  EXPECT_TRUE(log.Contains("Write to file " + file));
  EXPECT_TRUE(log.Contains("Read from file " + file));
}

struct Resolution : FrameTest {
  // The screen is set before `Init`, which fits the canvas to it. Callers read the result at once,
  // so the fitting may not wait for a later frame. The manager returned is the registered one, and
  // another `Fit` changes it.
  static ResolutionManager& Fit(Vec2 screen, const Insets& unsafe = {}) {
    Stage::Get().SetScreen(screen, unsafe);
    auto& resolution = Framework::Service<ResolutionManager>();
    resolution.Init({}).Detach();
    return resolution;
  }
};

// The scale is the smaller of width / 750 and height / 1334. For 1080 x 2340 that is min(1.44,
// 1.754) = 1.44, giving a canvas of 750 x 1625; for 1536 x 2048 it is min(2.048, 1.535), so the
// height stays 1334 and the width grows to 1000.5.
TEST_F(Resolution, OneSideKeepsItsDesignedLengthAndTheOtherGrows) {
  const struct {
    Vec2 screen, canvas;
    float scale;
  } cases[] = {{{750, 1334}, {750, 1334}, 1},
               {{1080, 2340}, {750, 1625}, 1.44f},
               {{1080, 1920}, {750.375f, 1334}, 1.43928f},
               {{1536, 2048}, {1000.5f, 1334}, 1.53523f}};
  for (const auto& [screen, canvas, scale] : cases) {
    EXPECT_LT(Distance(Fit(screen).CurrentResolution(), canvas), 0.01f) << screen.y;
    EXPECT_NEAR(Fit(screen).CanvasScaleFactor(), scale, 1e-4) << screen.y;
  }
}

TEST_F(Resolution, TheSafeAreaIsInDesignUnits) {
  // The scale is 2 and the canvas 750 x 1500. The insets become 34 and 100, so the safe area spans
  // 34 to 1400; its centre, 717, lies 33 below the screen's 750.
  const auto& resolution = Fit({1500, 3000}, {.bottom = 68, .top = 200});
  Stage::Get().SetScaleFactor(resolution.CanvasScaleFactor());
  EXPECT_EQ(resolution.SafeArea(), (Rect{{0, 34}, {750, 1400}}));
  EXPECT_EQ(resolution.SafeAreaCenterInRect(root()) - resolution.ScreenCenterInRect(root()),
            Vec2(0, -33));
}

TEST_F(Resolution, GridCellsFollowTheWidthAndTheOrientation) {
  // A height of 1334 keeps the scale at 1 for these three widths, so they are design units as they
  // stand.
  Fit({768, 1334});
  EXPECT_EQ(Framework::GetWaterFallCellSize(100), 330);
  Fit({1080, 1334});
  EXPECT_NEAR(Framework::GetWaterFallCellSize(100), 326.67, 0.01);
  Fit({1280, 1334});
  // `Fit` changes the size only; the orientation is a separate fact and has to be set by itself.
  AppFacts::SetIsLandscape(true);
  EXPECT_NEAR(Framework::GetWaterFallCellSize(100), 191.2, 0.01);
}

struct Wrapper : SdkProxy {
  // In the body `trace` is still the pointer parameter, not the member. The member is a reference,
  // so the trace must outlive every use of the wrapper.
  Wrapper(Trace* trace, Task<> start) : trace(*trace), start(std::move(start)) {
    trace->push_back("made");
  }
  Task<> Init() override {
    trace.push_back("started");
    return start;
  }
  Trace& trace;
  Task<> start;
};

struct VendorWrapper : Wrapper {
  using Wrapper::Wrapper;
};

struct BrokenWrapper : SdkProxy {
  Task<> Init() override { throw std::runtime_error("no licence"); }
};

using Sdks = FrameTest;

TEST_F(Sdks, TheContainerIsReadyAfterTheSlowestStartAlsoIfOneFails) {
  Trace trace;
  const TaskSource<> slowStart;
  // With two types, the first is the one to look up and the second the class that is built. The
  // vendor's wrapper is therefore found as `Wrapper` but not under its own name.
  auto& sdks = StartService<SDKContainer>(
      std::vector{SDKContainer::New<BrokenWrapper>(),
                  SDKContainer::New<Wrapper, VendorWrapper>(&trace, slowStart.task()),
                  SDKContainer::New<SdkProxy, Wrapper>(&trace, Task<>())});

  // Each wrapper is made only when its turn comes, and the next does not wait for its start to
  // end. The broken one in front stops neither.
  EXPECT_THAT(trace, ElementsAre("made", "started", "made", "started"));
  EXPECT_NE(sdks.GetWrapper<Wrapper>(), nullptr);
  EXPECT_EQ(sdks.GetWrapper<VendorWrapper>(), nullptr);
  EXPECT_TRUE(log.Contains("no licence"));
  EXPECT_FALSE(Framework::ServiceReady<SDKContainer>().done());

  slowStart.Complete();
  EXPECT_TRUE(sdks.initTask().result());
  EXPECT_TRUE(log.Contains("SDK init finish !!"));
}

struct AnalyticsWrapper : SdkProxy, IUserPropertySink {
  Task<> Init() override { return {}; }
  void SetUserProperty(const std::string& key, const std::string& value) override {
    if (!available) throw std::runtime_error("offline");
    properties.push_back(key + "=" + value);
  }
  bool available = true;
  Trace properties;
};

TEST_F(Sdks, AUserPropertyReachesAnalyticsAndItsErrorsStayThere) {
  AnalyticsWrapper analytics;
  auto& sdks = StartService<SDKContainer>(std::vector{SDKContainer::Existing(analytics)});
  sdks.PutUserDefaultValue("link", "birds");
  analytics.available = false;
  // The sink throws now, but the caller must not notice: the error becomes one log line.
  sdks.PutUserDefaultValue("link", "cats");
  EXPECT_THAT(analytics.properties, ElementsAre("link=birds"));
  EXPECT_EQ(log.Count("Firebase service unavailable."), 1);
}

struct Field : FieldBase {
  Field(std::string name, StorageJob job) : FieldBase(std::move(name)), job(std::move(job)) {}
  StorageJob BuildLoadTask() override { return job; }
  StorageJob BuildSaveTask() override { return job; }
  StorageJob job;
};

struct Album : ModelBase {
  void Touch() { _dirty = true; }
};

using Models = FrameTest;

TEST_F(Models, ALoadStartsEveryFieldAndFailsOnlyWhenAllHaveEnded) {
  const TaskSource<> slowLoad;
  // Throws while being called instead of returning a failed task, so the load has to catch both
  // kinds of failure.
  Field broken("broken", []() -> Task<> { throw std::runtime_error("unreadable"); });
  Field idle("idle", {});
  Field slow("slow", [&] { return slowLoad.task(); });
  Album album;
  // A job covers the fields known when it is built. This one was built for none, so it ends at
  // once although three have been added since.
  const auto builtEarlier = album.BuildLoadTask();
  for (Field* field : {&broken, &idle, &slow}) album.AddField(*field);
  EXPECT_THROW(album.AddField(slow), std::logic_error);
  EXPECT_TRUE(builtEarlier().done());

  // The broken field comes first, yet the slow one is still started, and the error is held back
  // until that has ended.
  const Task<> load = album.BuildLoadTask()();
  EXPECT_FALSE(load.done());
  slowLoad.Complete();
  EXPECT_THROW(load.result(), std::runtime_error);
}

TEST_F(Models, OnlyADirtyModelSaves) {
  Album album;
  EXPECT_FALSE(album.BuildSaveTask());
  album.Touch();
  EXPECT_TRUE(album.BuildSaveTask());
}

TEST_F(Models, TheManagerKeepsTheLatestOfEachClass) {
  EXPECT_THROW(Framework::Model<Album>(), std::out_of_range);
  AddModel<Album>();
  const Album& second = AddModel<Album>();
  EXPECT_EQ(&Framework::Model<Album>(), &second);
  EXPECT_EQ(second.name(), "Album");
}

TEST_F(Models, AValueAnnouncesRealChangesOnceItHoldsThem) {
  ValueTypedField<int> tab("tab", 1);
  const Owner view;
  std::vector<int> seen;
  // Reads the field itself, so the new value must be stored before it is announced. The 1 equals
  // the initial value, the second 2 repeats, and 4 comes after the removal, which leaves 2 and 3.
  tab.AddHandler(view, [&](FieldBase&) { seen.push_back(tab.Value()); });
  for (const int value : {1, 2, 2, 3}) tab.SetValue(value);
  tab.RemoveHandler(view);
  tab.SetValue(4);
  EXPECT_THAT(seen, ElementsAre(2, 3));
}

}  // namespace
}  // namespace tessaly::test
