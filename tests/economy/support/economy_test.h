#pragma once

#include "economy/ads/advertisement_service.h"
#include "economy/privileges/privilege_service.h"
#include "economy/privileges/transaction_manager.h"
#include "tests/economy/support/ad_viewer.h"
#include "tests/shell/support/shell_test.h"

namespace tessaly::test {

/// Adds privileges, transactions and advertisements, with a video of each kind loaded. The
/// `SDKContainer` holds the ad wrapper alone, and `viewer` watches what it shows. The player is no
/// newcomer, so interstitials are shown.
class EconomyTest : public ShellTest {
 protected:
  EconomyTest() { StartEconomy(); }

  /// Ends the run and begins another on the same data folder, with `settings` as they are now.
  void RestartEconomy();
  /// The last step of that, for a test that has restarted the shell itself.
  void StartEconomy();

  static economy::AdvertisementService& ads() {
    return Framework::Service<economy::AdvertisementService>();
  }
  static void GrantVip() { Fire(GrantPrivilege{PrivilegeType::VIP}); }

  AdViewer viewer;
};

}  // namespace tessaly::test
