// View > Zoom in, Zoom out, Actual size: the view, the shapes panel and the
// chord finder drawn larger or smaller together, on the screen only.
#include "core/context.h"
#include "core/view/zoom.h"
#include "gui/app/chord_frame.h"
#include "gui/finder/chord_find_window.h"
#include "gui/finder/finder_part.h"
#include "gui/shapes/shapes_part.h"
#include "gui/view/chord_client.h"

namespace fretwise::gui {

void TChordFrame::SetZoom(int percent) {
  Ctx().Run.ZoomPercent = static_cast<std::int16_t>(NearestZoom(percent));
  Client()->FollowZoom();
  Shapes().Relayout();
  if (TChordFindWindow* finder = Finder().Window()) finder->FollowZoom();
}

void TChordFrame::CmZoomIn() {
  SetZoom(ZoomedIn(Ctx().Run.ZoomPercent));
  ShowStatus(tr("Zoom %1%").arg(Ctx().Run.ZoomPercent));
}

void TChordFrame::CmZoomOut() {
  SetZoom(ZoomedOut(Ctx().Run.ZoomPercent));
  ShowStatus(tr("Zoom %1%").arg(Ctx().Run.ZoomPercent));
}

void TChordFrame::CmActualSize() {
  SetZoom(kActualSize);
  ShowStatus(tr("Zoom %1%").arg(Ctx().Run.ZoomPercent));
}

}  // namespace fretwise::gui
