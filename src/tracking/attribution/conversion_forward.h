#pragma once

#include <nlohmann/json_fwd.hpp>

#include "engine/async/owner.h"
#include "engine/async/task.h"

namespace tessaly::tracking {

/// Posts a conversion record, with facts of the device and the application, to our statistics
/// endpoint. If the answer names the player's internal id, the advertisement service is given it.
/// Every failure is logged and ends here; there is no second try.
Task<> ForwardConversionDataToPellix(const Owner& owner, nlohmann::ordered_json conversionData);

}  // namespace tessaly::tracking
