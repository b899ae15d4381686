/*
 * Spoils a share of the local server's answers through an interceptor that is replaced whenever
 * the mood changes or stalling must stop. The share outlives a stop to stalling, but the
 * interceptor's dice start afresh.
 */
#include "tools/stress/unreliable_server.h"

#include <limits>

#include "engine/core/log.h"

namespace tessaly::stress {
namespace {

constexpr int kPercentSpoiled[] = {0, 0, 10, 10, 30, 60, 100};
constexpr int kBadStatuses[] = {403, 404, 500, 503};

void Spoil(sample::Answer& answer, Dice& dice, bool stalls) {
  const auto somewhere = dice.Between(0, static_cast<int>(answer.body.size()));
  // Without stalls the draw starts at 1, which rules out the first case.
  switch (dice.Between(stalls ? 0 : 1, 3)) {
    case 0:
      answer.stall = true;
      break;
    case 1:
      answer.status = dice.OneOf(kBadStatuses);
      break;
    case 2:
      answer.cutAfter = somewhere;
      break;
    default:
      // Cut too, but passed off as whole.
      answer.body.resize(somewhere);
  }
}

}  // namespace

UnreliableServer::UnreliableServer(sample::SampleServer& server, unsigned seed)
    : _server(server), _dice(seed) {
  ChangeMood();
}

void UnreliableServer::ChangeMood() {
  _percentSpoiled = _dice.OneOf(kPercentSpoiled);
  Log::Info("Server: spoils {}% of its answers", _percentSpoiled);
  Behave(/*stalls=*/true);
}

void UnreliableServer::Behave(bool stalls) {
  // The interceptor owns its percentage and its dice, and reads nothing of this object when
  // called.
  _server.Intercept([stalls, percent = _percentSpoiled,
                     dice = Dice(_dice.Between(0, std::numeric_limits<int>::max()))](
                        const sample::Request&, sample::Answer& answer) mutable {
    // At 30 percent, draws of 1 to 30 spoil the answer; 0 spoils none and 100 all.
    if (dice.Between(1, 100) <= percent) Spoil(answer, dice, stalls);
  });
}

}  // namespace tessaly::stress
