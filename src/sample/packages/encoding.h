#pragma once

#include <map>
#include <string>

#include "sample/drawing/canvas.h"

// Each gives the bytes of a file, made for speed rather than size, and throws if it cannot.

namespace tessaly::sample {

std::string EncodePng(const Raster& raster);

enum class Fidelity { Exact, Lossy };

/// Uses the least effort that the codec offers: the player waits while a package is made.
std::string EncodeWebP(const Raster& raster, Fidelity fidelity);

/// An AES-256 encrypted archive of the files, which are given by name.
std::string EncodeZip(const std::map<std::string, std::string>& files, const std::string& password);

}  // namespace tessaly::sample
