#pragma once

#include <utility>
#include <vector>

namespace tessaly::gameplay {

/// The indices of the regions that have been filled, in order. It checks neither for repeats nor
/// for range.
class OperationRecord {
 public:
  /// `availableOperationsInGame` is the number of fills that completes the picture.
  OperationRecord(int availableOperationsInGame, std::vector<int> previousOperations)
      : _availableOperationsInGame(availableOperationsInGame),
        _operationHistory(std::move(previousOperations)) {}

  void AddOperation(int operation) { _operationHistory.push_back(operation); }

  int totalOperation() const { return static_cast<int>(_operationHistory.size()); }
  /// From 0 to 1.
  float gameProgress() const {
    return static_cast<float>(totalOperation()) / static_cast<float>(_availableOperationsInGame);
  }
  bool gameComplete() const { return totalOperation() == _availableOperationsInGame; }
  const std::vector<int>& currentHistory() const { return _operationHistory; }

 private:
  int _availableOperationsInGame;
  std::vector<int> _operationHistory;
};

}  // namespace tessaly::gameplay
