#pragma once

#include "frame/services/game_service_base.h"

namespace tessaly::images {

/// Has its place in the start-up sequence, for textures that must be ready before the first screen.
/// There are none at present.
class TexturePrestoreService : public GameServiceBase {};

}  // namespace tessaly::images
