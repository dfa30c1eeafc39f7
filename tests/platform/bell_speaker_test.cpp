#include "platform/bell_speaker.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

struct BellCount {
  int rings = 0;
  BellSpeaker speaker{[this] { ++rings; }};
};

TEST(BellSpeakerTest, RingsOncePerSound) {
  BellCount bell;
  // A three-tone signal is one sound.
  bell.speaker.Tone(800);
  bell.speaker.Delay(100);
  bell.speaker.Tone(1000);
  bell.speaker.Delay(100);
  bell.speaker.Tone(1200);
  bell.speaker.Off();
  EXPECT_EQ(bell.rings, 1);
  bell.speaker.Tone(200);
  bell.speaker.Off();
  EXPECT_EQ(bell.rings, 2);
}

TEST(BellSpeakerTest, OffAndDelayAloneMakeNoSound) {
  BellCount bell;
  bell.speaker.Off();
  bell.speaker.Delay(500);
  bell.speaker.Off();
  EXPECT_EQ(bell.rings, 0);
}

}  // namespace
}  // namespace platform
