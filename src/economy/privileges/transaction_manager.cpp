/*
 * Tests which kind of contract it was given and fires the matching events. Those events are the
 * whole delivery, so the transaction that it returns has already succeeded.
 */
#include "economy/privileges/transaction_manager.h"

#include "frame/events/economy_events.h"
#include "frame/events/global_event_service.h"

namespace tessaly::economy {

std::unique_ptr<ITransaction> TransactionManager::DoTransaction(const ContractPtr& contract) {
  if (const auto* items = dynamic_cast<const ItemDeliverContract*>(contract.get())) {
    Fire(IncreaseItem{.itemType = items->itemType, .itemCount = items->itemCount});
    Fire(RewardEarned{.source = "iap"});
  } else if (const auto* right = dynamic_cast<const PrivilegeDeliverContract*>(contract.get())) {
    Fire(GrantPrivilege{.privilegeType = right->privilegeType});
  } else {
    // A null contract ends up here too, since casting null gives null, and so does a price.
    return nullptr;
  }
  return std::make_unique<DirectTransaction>(contract);
}

}  // namespace tessaly::economy
