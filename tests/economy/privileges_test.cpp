/*
 * Checks that `TransactionManager` turns contracts into events and grants, and that a contract
 * with nothing to hand over yields no transaction and no event.
 */
#include <gmock/gmock.h>

#include "tests/economy/support/economy_test.h"

namespace tessaly::economy {
namespace {

using ::testing::ElementsAre;

class Privileges : public test::EconomyTest {
 protected:
  static std::unique_ptr<ITransaction> Deliver(const ContractPtr& contract) {
    return Framework::Service<TransactionManager>().DoTransaction(contract);
  }
};

TEST_F(Privileges, ItemsAreAddedBeforeTheRewardIsReported) {
  const auto transaction =
      Deliver(std::make_shared<ItemDeliverContract>(ItemType::AutoFill, 6, true));

  EXPECT_THAT(events.names(), ElementsAre("IncreaseItem", "RewardEarned"));
  EXPECT_EQ(events.Last<IncreaseItem>().itemType, ItemType::AutoFill);
  EXPECT_EQ(events.Last<IncreaseItem>().itemCount, 6);
  EXPECT_EQ(events.Last<RewardEarned>().source, "iap");
  ASSERT_TRUE(transaction);
  EXPECT_EQ(transaction->state(), ITransaction::State::Succeeded);
}

TEST_F(Privileges, EveryGrantIsAnnouncedAndLastsUntilTheGameIsClosed) {
  const auto vip = std::make_shared<PrivilegeDeliverContract>(PrivilegeType::VIP);
  EXPECT_FALSE(IsVip());
  EXPECT_TRUE(Deliver(vip));
  EXPECT_TRUE(IsVip());
  // Granting what is already held changes nothing for `IsVip` but is announced again, hence the
  // count of 2.
  Deliver(vip);
  EXPECT_EQ(events.Count<PrivilegeStateChanged>(), 2);

  // The grant lives with the running game: nothing brings it back after a restart.
  RestartEconomy();
  EXPECT_FALSE(IsVip());
}

TEST_F(Privileges, AContractThatHandsNothingOverDeliversNothing) {
  // Has an id but is neither an item nor a privilege, so `Deliver` gives back null, as it does for
  // a null contract.
  struct Price final : IContract {
    std::optional<std::string> id() const override { return "price"; }
  };
  EXPECT_FALSE(Deliver(nullptr));
  EXPECT_FALSE(Deliver(std::make_shared<Price>()));
  EXPECT_THAT(events.names(), ElementsAre());
}

}  // namespace
}  // namespace tessaly::economy
