#include "core/view/zoom.h"

#include <gtest/gtest.h>

namespace fretwise {
namespace {

TEST(Zoom, StepsUpAndDownFromTheActualSizeAndStopsAtTheEnds) {
  EXPECT_EQ(ZoomedIn(kActualSize), 110);
  EXPECT_EQ(ZoomedOut(kActualSize), 90);
  EXPECT_EQ(ZoomedIn(ZoomedOut(kActualSize)), kActualSize);
  int percent = kActualSize;
  for (int i = 0; i < 20; ++i) percent = ZoomedIn(percent);
  EXPECT_EQ(percent, 300);
  for (int i = 0; i < 20; ++i) percent = ZoomedOut(percent);
  EXPECT_EQ(percent, 50);
}

TEST(Zoom, AValueReadBackIsTheNearestStep) {
  EXPECT_EQ(NearestZoom(100), 100);
  EXPECT_EQ(NearestZoom(123), 125);
  EXPECT_EQ(NearestZoom(0), 50);
  EXPECT_EQ(NearestZoom(100000), 300);
  EXPECT_EQ(ZoomedIn(123), 150) << "from the step it stands for";
}

}  // namespace
}  // namespace fretwise
