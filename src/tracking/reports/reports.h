#pragma once

// The mapping from bus events to reports, by topic. Each handler sends in the order it is written.

#include "tracking/analytics/report_context.h"

namespace tessaly::tracking {

/// What every start of the analytic service sends.
void ReportStart(ReportContext& report);

/// Start-up, time in the game, links and settings.
void BindAppReports(ReportBindings& bindings);
/// The main pages, their banners and their cards.
void BindBrowseReports(ReportBindings& bindings);
/// A picture, from its download until it is left.
void BindPlayReports(ReportBindings& bindings);
/// A finished picture: its replay, saving and sharing.
void BindFinishReports(ReportBindings& bindings);
/// Advertisements, and the items that they earn.
void BindAdReports(ReportBindings& bindings);
/// The shop, its offers, the rating prompt and achievements.
void BindShopReports(ReportBindings& bindings);

}  // namespace tessaly::tracking
