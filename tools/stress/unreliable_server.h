#pragma once

#include "sample/sample_server.h"
#include "tools/stress/dice.h"

namespace tessaly::stress {

/// Gives the local server moods. In a bad one it fails, stalls and cuts some or all of its answers.
class UnreliableServer {
 public:
  /// The server must outlive this.
  UnreliableServer(sample::SampleServer& server, unsigned seed);
  ~UnreliableServer() { _server.Intercept({}); }

  /// Lets the stalled answers go, and rolls the next mood.
  void ChangeMood();
  /// Lets them go too, and stalls no more until the mood changes. It goes on failing and cutting.
  void StopStalling() { Behave(/*stalls=*/false); }

 private:
  void Behave(bool stalls);

  sample::SampleServer& _server;
  Dice _dice;
  int _percentSpoiled = 0;
};

}  // namespace tessaly::stress
