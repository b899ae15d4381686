#pragma once

#include <vector>

#include "platform/device/device.h"

namespace tessaly::test {

/// A phone that is whatever the test says, and remembers how it was shaken.
struct FakeDevice final : platform::Device {
  const platform::DeviceFacts& facts() const override { return description; }
  platform::Reachability reachability() const override { return network; }
  void PrepareGAID() override {}
  bool IsGAIDAquired() const override { return advertisingId.has_value(); }
  std::string GetGAID() const override { return advertisingId.value_or(""); }
  void Vibrate(int strength, std::chrono::milliseconds) override { vibrations.push_back(strength); }

  platform::DeviceFacts description{.manufacturer = "Acme",
                                    .brand = "acme",
                                    .model = "Phone 1",
                                    .locale = "en_US",
                                    .buildId = "B1",
                                    .osVersion = "13",
                                    .apiLevel = 33,
                                    .deviceId = "0123456789abcdef",
                                    .mcc = "001",
                                    .mnc = "01",
                                    .carrierNetworkType = "4g",
                                    .totalMemoryKb = 8 << 20};
  platform::Reachability network = platform::Reachability::LocalAreaNetwork;
  std::optional<std::string> advertisingId = "11111111-2222-4333-8444-555555555555";
  std::vector<int> vibrations;
};

}  // namespace tessaly::test
