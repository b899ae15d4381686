/*
 * Reports the revenue of each impression and keeps running sums of it in eight buckets and one
 * total. Add works in memory: it reports the impression, raises the sums, and empties into a
 * report the buckets that have reached their threshold. Beside each sum runs the change not stored
 * yet, which Store adds to the preferences and ReadStored lays on top of what they hold.
 */
#include "tracking/milestones/ad_revenue.h"

#include <cctype>
#include <utility>

#include "engine/core/log.h"
#include "platform/platform.h"

namespace tessaly::tracking {
namespace {

using platform::Prefs;

/// Despite its name.
constexpr char kTotalRevenueKey[] = "FingerMoveTimer";
constexpr char kCurrency[] = "USD";

std::string UpperCase(std::string text) {
  for (char& letter : text) {
    // toupper is undefined for most negative values, hence the cast to unsigned char first.
    letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  }
  return text;
}

}  // namespace

AdRevenue::AdRevenue(const Reporter& report)
    : _report(report),
      _buckets{
          {"TaichiTroasCache", 0.01f, "ad_revenue_001"},
          {"TaichiTroasCache005", 0.05f, "ad_revenue_005"},
          {"TaichiTroasCache01", 0.1f, "ad_revenue_01"},
          {"TaichiTroasCache11", 0.11f, "ad_revenue_011"},
          {"TaichiTroasCache15", 0.15f, "ad_revenue_015"},
          {"TaichiTroasCache21", 0.21f, "ad_revenue_021"},
          {"TaichiTroasCache30", 0.3f, "ad_revenue_030"},
          {"TaichiTroasCache48", 0.48f, "ad_revenue_048"},
      },
      _totalRevenue(Prefs().GetFloat(kTotalRevenueKey)) {
  for (Bucket& bucket : _buckets) bucket.sum = Prefs().GetFloat(bucket.key);
}

void AdRevenue::Add(const AdRevenueReceived& impression) {
  ReportImpression(impression);

  const auto revenue = static_cast<float>(impression.revenue);
  for (Bucket& bucket : _buckets) {
    bucket.sum += revenue;
    bucket.unstored += revenue;
  }
  _totalRevenue += revenue;
  _unstoredRevenue += revenue;
  Log::Info("【ad_revenue】Once +{:.6f}，Chche：{:.6f}，Total：{:.6f}", impression.revenue,
            _buckets.front().sum, _totalRevenue);

  // The buckets fill side by side: from zero, two impressions of 0.03 make the 0.01 bucket report
  // 0.03 twice, while the 0.05 bucket reports 0.06 once, at the second. The whole sum goes into
  // one report, however many times it covers the threshold.
  for (Bucket& bucket : _buckets) {
    if (bucket.sum >= bucket.threshold) Empty(bucket);
  }
}

void AdRevenue::Store() {
  for (Bucket& bucket : _buckets) Prefs().AddFloat(bucket.key, std::exchange(bucket.unstored, 0));
  Prefs().AddFloat(kTotalRevenueKey, std::exchange(_unstoredRevenue, 0));
}

void AdRevenue::ReadStored() {
  // A sum that comes out at or above its threshold here is reported at the next Add.
  for (Bucket& bucket : _buckets) bucket.sum = Prefs().GetFloat(bucket.key) + bucket.unstored;
  _totalRevenue = Prefs().GetFloat(kTotalRevenueKey) + _unstoredRevenue;
}

void AdRevenue::ReportImpression(const AdRevenueReceived& impression) const {
  const ReportParams predefined{
      {"ad_platform", "appLovin"},        {"ad_source", impression.networkName},
      {"ad_format", impression.adFormat}, {"ad_unit_name", impression.adUnitName},
      {"value", impression.revenue},      {"currency", kCurrency}};
  _report.Firebase("ad_impression", predefined);
  _report.Firebase("Ad_Impression_Revenue", predefined);

  const ReportParams params{{"currency", kCurrency},
                            {"value", impression.revenue},
                            {"channel", impression.networkName},
                            {"sort", UpperCase(impression.adType)}};
  _report.Firebase("ad_revenue", params);
  _report.AppsFlyer("ad_revenue", params);
  _report.Thinking("ad_revenue", params);
}

void AdRevenue::Empty(Bucket& bucket) const {
  const ReportParams params{{"value", bucket.sum}, {"currency", kCurrency}};
  _report.Firebase(bucket.reportName, params);
  _report.AppsFlyer(bucket.reportName, params);
  _report.Thinking(bucket.reportName, {{"currency", kCurrency}, {"value", bucket.sum}});
  // What was reported leaves the bucket, and the store takes it out of the sum that it holds.
  bucket.unstored -= bucket.sum;
  // Cleared only after the subtraction, which needs the sum. If 0.008 was stored and the run added
  // 0.004, the report says 0.012 and the unstored part becomes -0.008, so Store brings the stored
  // sum back to zero.
  bucket.sum = 0;
}

}  // namespace tessaly::tracking
