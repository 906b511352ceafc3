#pragma once

namespace fretwise {

// View > Zoom: the sizes the view, the shapes panel and the finder are drawn
// at, in percent of the actual size.
inline constexpr int kActualSize = 100;

// The next step up or down; the largest and the smallest stay.
int ZoomedIn(int percent);
int ZoomedOut(int percent);
// A value read back from the layout file: the nearest step.
int NearestZoom(int percent);

}  // namespace fretwise
