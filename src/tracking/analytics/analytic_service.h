#pragma once

#include <memory>

#include "frame/boot/installation.h"
#include "frame/events/events.h"
#include "frame/services/game_service_base.h"

namespace tessaly::tracking {

struct ReportContext;

/// The one place where what happens in the game becomes analytics. It listens on the bus, and the
/// handlers in tracking/reports/, one file to a topic, say what each event sends to which service.
class AnalyticService : public GameServiceBase, public IGlobalEventListener {
 public:
  AnalyticService();
  ~AnalyticService() override;

  /// Waits for the SDK container. Ready once it listens, has stored the day's dates and has sent
  /// the reports of a start.
  Task<> Init();

  EventHandlerBindings GetHandlerBindings() override;

  static int GetAbsoluteDay() { return Installation::GetAbsoluteDay(); }

 private:
  /// What the reports read from a preference store that could not be read at the start, once it
  /// is read: the day clock, the counts and sums, and the player's id.
  void ReadStoredAgain();

  std::unique_ptr<ReportContext> _context;
};

}  // namespace tessaly::tracking
