#pragma once
// The PC speaker on a terminal: the terminal has only its bell, so each sound rings it
// once, at its first tone. Pitch and delays are dropped, so a signal never holds up
// the program.
#include <functional>
#include <utility>

namespace platform {

class BellSpeaker {
 public:
  explicit BellSpeaker(std::function<void()> ring) : ring_(std::move(ring)) {}

  void Tone(int /*frequency*/) {
    if (sounding_) return;
    sounding_ = true;
    ring_();
  }
  void Delay(int /*milliseconds*/) {}
  void Off() { sounding_ = false; }

 private:
  std::function<void()> ring_;
  bool sounding_ = false;
};

}  // namespace platform
