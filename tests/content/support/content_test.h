#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "content/api/launch_data_model.h"
#include "content/api/remote_api_service.h"
#include "content/player/item_storage.h"
#include "content/player/player_model.h"
#include "content/requests/async_request_manager.h"
#include "sample/sample_server.h"
#include "tests/frame/support/frame_test.h"

namespace tessaly::test {

/// A run that talks to the sample server over HTTPS. The request queue and `RemoteApiService` are
/// registered, `ItemStorage` and `PlayerModel` are loaded, and `LaunchDataModel` is there but empty
/// until `LoadLaunchData`.
class ContentTest : public FrameTest {
 protected:
  ContentTest();

  /// Ends the run and begins another on the same data folder, with `settings` as they are now.
  void RestartContent();
  /// The last step of that, for a test that has restarted the frame itself.
  void StartContent();

  /// It comes back at the same address.
  void StartServer();
  void StopServer() { server.reset(); }
  /// Picks requests by their path and query.
  using RequestFilter = std::function<bool(const sample::Request&)>;

  /// Sets the server's interceptor, if any, and starts `served` afresh.
  void Watch(sample::SampleServer::Interceptor interceptor = {});
  /// The requests that have reached the server since then.
  std::vector<sample::Request> served() const;

  /// Watches, and keeps back the answers to the requests that `which` picks until `LetGo`. So the
  /// test, not the speed of the machine, decides when they arrive.
  void Hold(RequestFilter which);
  /// Sends the answers held back, and holds no more. `served` goes on.
  void LetGo();
  /// Goes on until a request that `which` picks has reached the server since `Watch` or `Hold`.
  /// One that the game has sent may still be on its way, and game time does not run meanwhile.
  /// Throws when it waits in vain.
  sample::Request AwaitServed(const RequestFilter& which);

  static content::AsyncRequestManager& requests() {
    return Framework::Service<content::AsyncRequestManager>();
  }
  static content::RemoteApiService& api() {
    return Framework::Service<content::RemoteApiService>();
  }
  static content::PlayerModel& player() { return Framework::Model<content::PlayerModel>(); }
  static content::ItemStorage& items() { return Framework::Model<content::ItemStorage>(); }

  /// Throws if there are none.
  const content::LaunchData& LoadLaunchData();
  /// Looks the picture up on the server and registers it.
  PicturePtr FetchPicture(std::string_view id = sample::kStarterPictureId);
  /// Fetches its package and saves it, gallery included, with that share of its regions filled.
  PlayRecordPtr PlayPicture(const PicturePtr& picture, int percent);

 private:
  void Record(sample::SampleServer::Interceptor interceptor);

  mutable std::mutex _servedMutex;
  std::vector<sample::Request> _served;

 protected:
  /// Last, so that its threads stop first.
  std::optional<sample::SampleServer> server;
};

}  // namespace tessaly::test
