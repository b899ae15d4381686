#pragma once

#include <memory>
#include <optional>
#include <string>

#include "frame/enums.h"

namespace tessaly::economy {

/// One term of a deal in the shop: a price, or something to hand over.
class IContract {
 public:
  virtual ~IContract() = default;

  virtual std::optional<std::string> id() const = 0;
};

using ContractPtr = std::shared_ptr<const IContract>;

/// Something that `TransactionManager` hands to the player. It has no id.
class DeliverContract : public IContract {
 public:
  std::optional<std::string> id() const override { return std::nullopt; }
  virtual bool recoverable() const = 0;
};

/// So many hints or buckets.
class ItemDeliverContract final : public DeliverContract {
 public:
  ItemDeliverContract(ItemType itemType, int itemCount, bool recoverable)
      : itemType(itemType), itemCount(itemCount), _recoverable(recoverable) {}

  bool recoverable() const override { return _recoverable; }
  void SetRecoverable(bool recoverable) { _recoverable = recoverable; }

  ItemType itemType;
  int itemCount;

 private:
  bool _recoverable;
};

/// A privilege.
class PrivilegeDeliverContract final : public DeliverContract {
 public:
  explicit PrivilegeDeliverContract(PrivilegeType privilegeType) : privilegeType(privilegeType) {}

  bool recoverable() const override { return true; }

  PrivilegeType privilegeType;
};

}  // namespace tessaly::economy
