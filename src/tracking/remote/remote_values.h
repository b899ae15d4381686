#pragma once

// The active values of the remote configuration, as the game's own types. A value that is missing
// or malformed throws std::runtime_error, with a message that names its key.

#include <string>

namespace tessaly::tracking {

/// `T` is int or std::string.
template <class T>
T RemoteConfig_GetValue(const std::string& configKey);
template <>
int RemoteConfig_GetValue<int>(const std::string& configKey);
template <>
std::string RemoteConfig_GetValue<std::string>(const std::string& configKey);

/// `T` is one of the `Remote_` records. Members that the value lacks keep their defaults.
template <class T>
T RemoteConfig_ParseJson(const std::string& configKey);

}  // namespace tessaly::tracking
