#pragma once

#include "frame/enums.h"
#include "frame/model/model_base.h"
#include "frame/model/value_typed_field.h"

namespace tessaly::shell {

/// Which main page the player is on, or will return to from a picture. Nothing of it is stored.
class RootViewModel : public ModelBase {
 public:
  RootViewModel() : ModelBase("RootViewModel") { AddField(currentMainPage); }

  ValueTypedField<ViewType> currentMainPage{"currentMainPage", ViewType::None};
};

}  // namespace tessaly::shell
