#pragma once

#include <string>

#include "engine/async/task.h"
#include "engine/render/texture.h"

namespace tessaly::images {

/// Writes a texture to a PNG file, at its own size and as it is at the moment of the call: it may
/// be drawn into again, or dropped, at once. Saves are written one at a time in the order of the
/// calls, and quitting waits for them. The task fails if the file was not written; the old file
/// then stands, and the next save goes ahead.
Task<> SaveRenderTexture(TexturePtr texture, std::string path);

}  // namespace tessaly::images
