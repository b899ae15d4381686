#include "tracking/analytics/analytic_service.h"

#include "frame/framework.h"
#include "frame/sdk/sdk_container.h"
#include "tracking/remote/user_properties.h"
#include "tracking/reports/reports.h"
#include "tracking/sinks/thinking_sdk_wrapper.h"

namespace tessaly::tracking {

AnalyticService::AnalyticService() = default;

AnalyticService::~AnalyticService() = default;

Task<> AnalyticService::Init() {
  co_await Framework::ServiceReady<SDKContainer>();
  _context = std::make_unique<ReportContext>(Framework::Service<SDKContainer>());
  Framework::Service<GlobalEventService>().AddListener(*this);
  // Beside the reports, which are bound to the events that they report.
  Framework::Service<GlobalEventService>().AddListener(
      Bind<PreferencesRead>(&AnalyticService::ReadStoredAgain), {*this, *this});

  // A report that fails must not keep the game from opening.
  RunGuarded([this] { ReportStart(*_context); });
  // Last, because whoever waits for the service resumes inside this call.
  _initState.Confirm();
}

void AnalyticService::ReadStoredAgain() {
  const bool readLate = !_context->days.read();
  _context->days.ReadStored();
  _context->milestones.ReadStored();
  _context->adRevenue.ReadStored();
  Framework::Service<SDKContainer>().GetWrapper<ThinkingSDKWrapper>()->RenewDistinctId();
  if (!readLate || !_context->days.read()) return;
  // What the start told from the dates, it tells again from the stored ones.
  RunGuarded([this] {
    _context->milestones.ReportFacebookRetention();
    RenewUserProperties(Framework::globalConfig());
  });
}

EventHandlerBindings AnalyticService::GetHandlerBindings() {
  ReportBindings bindings(*_context);
  BindAppReports(bindings);
  BindBrowseReports(bindings);
  BindPlayReports(bindings);
  BindFinishReports(bindings);
  BindAdReports(bindings);
  BindShopReports(bindings);
  return bindings.all();
}

}  // namespace tessaly::tracking
