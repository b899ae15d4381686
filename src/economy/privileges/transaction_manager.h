#pragma once

#include <memory>
#include <optional>
#include <string>

#include "economy/privileges/contracts.h"
#include "frame/services/game_service_base.h"

namespace tessaly::economy {

/// How the delivery of a contract stands.
class ITransaction {
 public:
  enum class State { Running = 0, Succeeded = 1, Failed = 2 };

  virtual ~ITransaction() = default;

  virtual State state() const = 0;
  /// Absent when there is nothing to wait for, so look at `state` first.
  virtual std::optional<Task<>> task() const = 0;
  virtual std::string failureReason() const = 0;
};

/// A delivery that was complete before it was returned.
class DirectTransaction final : public ITransaction {
 public:
  explicit DirectTransaction(ContractPtr contract) : _contract(std::move(contract)) {}

  const ContractPtr& contract() const { return _contract; }
  State state() const override { return State::Succeeded; }
  std::optional<Task<>> task() const override { return std::nullopt; }
  std::string failureReason() const override { return {}; }

 private:
  ContractPtr _contract;
};

/// Delivers contracts by turning them into events, so the items are stored and the privilege is
/// granted by the time that it returns.
class TransactionManager : public GameServiceBase {
 public:
  /// Null, with nothing delivered, for no contract or for one that hands nothing over.
  std::unique_ptr<ITransaction> DoTransaction(const ContractPtr& contract);
};

}  // namespace tessaly::economy
