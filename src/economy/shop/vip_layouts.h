#pragma once

// The pieces with which the shop, the subscription popup and the settings advertise VIP.

#include "shell/theme/builders.h"

namespace tessaly::economy {

/// Fills `parent` with a rounded panel in the colours of VIP, for white text.
void AddVipPanel(Node& parent);
/// A crown among twinkling stars.
void AddCrown(Node& parent, const ui::Placement& place);
/// Adds a line for each benefit to a column.
void AddVipBenefits(Node& column, Color iconColor, Color textColor, float lineHeight);

}  // namespace tessaly::economy
