/*
 * Runs a sample server beside each test and routes the game's content services to it. The
 * constructor goes from server to settings to frame to content, since each stage reads what the
 * one before it set. Requests reach `_served` through the interceptor that `Record` installs, and
 * tests look at copies of that list, taken under the mutex.
 */
#include "tests/content/support/content_test.h"

#include <algorithm>

#include "content/api/level_list_api.h"
#include "frame/services/global_scheduler.h"

namespace tessaly::test {

ContentTest::ContentTest() {
  StartServer();
  settings.server = settings.statisticsServer = settings.deepLinkServer = server->address();
  settings.caFile = server->caFile();
  settings.packageSalt = server->packageSalt();
  RestartContent();
}

void ContentTest::RestartContent() {
  RestartFrame();
  StartContent();
}

void ContentTest::StartContent() {
  StartService<content::AsyncRequestManager>(content::AsyncRequestManager::Config{
      .scheduleService = Framework::Service<GlobalScheduler>(), .maxCocurrentRequestNumber = 10});
  Framework::ServiceContainer()
      .RegisterService(std::make_unique<content::RemoteApiService>(settings.server))
      .Init();

  Await(AddModel<content::ItemStorage>().BuildLoadTask()());
  AddModel<content::LaunchDataModel>();
  AddModel<content::PlayerModel>().Init();
  Await(player().BuildLoadTask()());
}

void ContentTest::StartServer() {
  server.emplace(temp / "Server", [this] {
    return std::chrono::year_month_day(std::chrono::floor<std::chrono::days>(clock.LocalNow()));
  });
}

void ContentTest::Watch(sample::SampleServer::Interceptor interceptor) {
  server->Intercept(nullptr);
  {
    // The lock ends with this block, before `Record` calls into the server, whose callback takes
    // the same mutex.
    const std::lock_guard lock(_servedMutex);
    _served.clear();
  }
  Record(std::move(interceptor));
}

void ContentTest::Record(sample::SampleServer::Interceptor interceptor) {
  server->Intercept([this, interceptor = std::move(interceptor)](const sample::Request& request,
                                                                 sample::Answer& answer) {
    // Runs outside the lock, so an interceptor may call `served`. A request is listed after its
    // interceptor has finished, so whatever that sets on the answer is in place once a test sees
    // the request.
    if (interceptor) interceptor(request, answer);
    const std::lock_guard lock(_servedMutex);
    _served.push_back(request);
  });
}

std::vector<sample::Request> ContentTest::served() const {
  const std::lock_guard lock(_servedMutex);
  return _served;
}

void ContentTest::Hold(RequestFilter which) {
  Watch([which = std::move(which)](const sample::Request& request, sample::Answer& answer) {
    if (which(request)) answer.stall = true;
  });
}

void ContentTest::LetGo() { Record({}); }

sample::Request ContentTest::AwaitServed(const RequestFilter& which) {
  std::optional<sample::Request> found;
  RunUntilDelivered([&] {
    const std::vector<sample::Request> requests = served();
    const auto match = std::ranges::find_if(requests, which);
    // `match` points into the local copy of the list, so the request is copied out before that
    // list goes.
    if (match != requests.end()) found = *match;
    return found.has_value();
  });
  return *found;
}

const content::LaunchData& ContentTest::LoadLaunchData() {
  auto& model = Framework::Model<content::LaunchDataModel>();
  Await(model.BuildLoadTask()());
  return model.launchData.value();
}

PicturePtr ContentTest::FetchPicture(std::string_view id) {
  const auto found = Await(api().FixedIdInquireApi()->Run({std::string(id)}));
  return Await(player().RegisterLevels(found.value().pictures)).at(0);
}

PlayRecordPtr ContentTest::PlayPicture(const PicturePtr& picture, int percent) {
  const PlayRecordPtr record = Await(player().BuildPlayRecord(picture));
  record->progress = percent;
  record->playback.clear();
  for (const auto& region : record->regionConfigs) record->playback.push_back(region->index);
  // Keeps the first `percent` of the regions in `regionConfigs` order, rounded down: 7 regions at
  // 50 percent give 7 * 50 / 100 = 3 entries.
  record->playback.resize(record->playback.size() * percent / 100);
  Await(player().SavePlayRecord(record, /*updateGallery=*/true));
  return record;
}

}  // namespace tessaly::test
