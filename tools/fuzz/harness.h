#pragma once

// What each fuzzer supplies, and what it may use. A reader may refuse its input with the error that
// its header names. Any other error is a finding, as is whatever the sanitizers see.

#include <source_location>
#include <vector>

#include "platform/files/files.h"

namespace tessaly::fuzz {

using platform::AsBytes;
using platform::AsText;
using platform::ByteView;

/// Sound inputs to start from, made by the game's own writers wherever it has one.
std::vector<Bytes> Seeds();

/// Hands one input to the reader, and checks what the reader promises of its result.
void Read(ByteView input);

/// Ends the program, as a finding, unless the promise holds.
void Check(bool promise, std::source_location where = std::source_location::current());

/// Runs `read`, and says whether it got through without that error.
template <class Refusal, class Reading>
bool Accepts(const Reading& read) {
  try {
    read();
    return true;
  } catch (const Refusal&) {
    return false;
  }
}

inline Bytes BytesOf(std::string_view text) { return {text.begin(), text.end()}; }

}  // namespace tessaly::fuzz
