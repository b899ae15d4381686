#pragma once

#include <vector>

#include "frame/events/economy_events.h"
#include "tracking/analytics/reporter.h"

namespace tessaly::tracking {

/// Reports what each advertisement earns, and pours it into buckets of several sizes. A bucket that
/// has reached its size reports all that it holds and begins again, whatever the others do.
class AdRevenue {
 public:
  /// Reads the stored sums.
  explicit AdRevenue(const Reporter& report);

  void Add(const AdRevenueReceived& impression);
  /// Adds to each stored sum what the run added to it, and took from it in its reports, since the
  /// last call. Whatever is added after the last call is lost with the run.
  void Store();
  /// Takes the stored sums again, with what the run has not stored yet, once a store that could not
  /// be read at first is read.
  void ReadStored();

 private:
  struct Bucket {
    const char* key;
    float threshold;
    const char* reportName;
    float sum = 0;
    /// What the run changed `sum` by since it was last stored.
    float unstored = 0;
  };

  void ReportImpression(const AdRevenueReceived& impression) const;
  void Empty(Bucket& bucket) const;

  const Reporter& _report;
  /// The smallest first.
  std::vector<Bucket> _buckets;
  float _totalRevenue;
  float _unstoredRevenue = 0;
};

}  // namespace tessaly::tracking
