#pragma once

#include "frame/events/events.h"
#include "tracking/analytics/day_clock.h"
#include "tracking/analytics/reporter.h"
#include "tracking/milestones/ad_revenue.h"
#include "tracking/milestones/milestones.h"

namespace tessaly::tracking {

/// What a report's handler works with: the services to send to, and what is counted along the way.
struct ReportContext : Reporter {
  using Reporter::Reporter;

  DayClock days;
  Milestones milestones{*this, days};
  AdRevenue adRevenue{*this};
};

/// Collects handlers for the bus. A handler is a function of the context and the record that it
/// reports, so a new report takes one function and one mention in its topic's `Bind…Reports`.
class ReportBindings {
 public:
  explicit ReportBindings(ReportContext& context) : _context(context) {}

  template <EventRecord... Records>
  void Add(void (*... handlers)(ReportContext&, const Records&)) {
    (_bindings.push_back(Bind<Records>(std::bind_front(handlers, std::ref(_context)))), ...);
  }

  /// For a type without a record.
  template <EventTypes Type>
  void Add(void (*handler)(ReportContext&)) {
    _bindings.push_back(Bind<Type>(std::bind_front(handler, std::ref(_context))));
  }

  const EventHandlerBindings& all() const { return _bindings; }

 private:
  ReportContext& _context;
  EventHandlerBindings _bindings;
};

}  // namespace tessaly::tracking
