#pragma once

#include "engine/async/owner.h"
#include "frame/services/initialization_state.h"

namespace tessaly::inline frame {

/// A service lives for the whole run and is found by its class, through `Framework`.
///
/// One that has something to set up declares an `Init` of its own, with the parameters it needs,
/// returning nothing or a task. That must end `_initState`, at once or later.
class GameServiceBase : public Owner {
 public:
  virtual ~GameServiceBase() = default;

  void Init() { _initState.Confirm(); }
  Task<bool> initTask() const { return _initState.InitTask(); }

 protected:
  InitializationState _initState;
};

}  // namespace tessaly::inline frame
