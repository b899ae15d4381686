/*
 * Starts the economy services on a running shell and leaves the event record empty, so that a test
 * sees only what came after the start.
 */
#include "tests/economy/support/economy_test.h"

#include "economy/ads/advertise_plugin_wrapper.h"
#include "frame/sdk/sdk_container.h"

namespace tessaly::test {

void EconomyTest::RestartEconomy() {
  RestartShell();
  StartEconomy();
}

void EconomyTest::StartEconomy() {
  StartService<SDKContainer>(
      std::vector{SDKContainer::Existing(economy::AdvertisePluginWrapper::instance())});
  StartService<economy::TransactionManager>();
  StartService<economy::PrivilegeService>();
  StartService<economy::AdvertisementService>();
  // ads() looks its service up, so that service is started first.
  platform::PlaceholderAds::Get().SetPresenter(ads(), viewer);
  RunFrames(3);
  events.Clear();
}

}  // namespace tessaly::test
