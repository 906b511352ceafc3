// The focus mark as drawn: the view's cursor is a frame in the desktop's
// highlight colour around one tone, shown only while the view has the focus.
#include <gtest/gtest.h>

#include <QImage>
#include <QPalette>

#include "core/context.h"
#include "gui/support/app_fixture.h"
#include "gui/view/chord_client.h"

namespace fretwise::gui::testing {
namespace {

struct Mark {
  int pixels = 0;
  QRect box;  // around every pixel of the mark
};

Mark HighlightIn(TChordClient& view) {
  const QColor highlight = view.palette().color(QPalette::Highlight);
  const QImage image = view.viewport()->grab().toImage();
  Mark mark;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixelColor(x, y) != highlight) continue;
      ++mark.pixels;
      mark.box = mark.box.united(QRect(x, y, 1, 1));
    }
  }
  return mark;
}

TEST(GuiFocusCursor, TheViewFramesOneToneInTheHighlightColourWhileItHasTheFocus) {
  auto f = AppFixture::OnFixture("gui/calculate_c_major.ini");
  f->Start();
  f->Trigger(CM_CALCULATE);
  f->Settle();
  TChordClient& view = f->Client();

  f->Combo(ID_KEYCOMBO).setFocus();
  EXPECT_EQ(HighlightIn(view).pixels, 0) << "no mark without the focus";

  view.setFocus();
  const Mark first = HighlightIn(view);
  const TSettings& s = f->Frame().Ctx().Settings;
  // A dashed frame: many pixels, about one cell across and one string high.
  EXPECT_GT(first.pixels, 20);
  EXPECT_LE(first.box.width(), s.FretSpacing + 8);
  EXPECT_LE(first.box.height(), s.StringSpacing + 4);
  EXPECT_GE(first.box.height(), s.LineHeight / 2);

  // To the next tone along the string, or across.
  const auto before = view.Cursor();
  for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Left, Qt::Key_Down, Qt::Key_Up}) {
    QTest::keyClick(&view, key);
    if (view.Cursor() != before) break;
  }
  ASSERT_NE(view.Cursor(), before);
  const Mark moved = HighlightIn(view);
  EXPECT_GT(moved.pixels, 20);
  EXPECT_NE(moved.box, first.box) << "the mark follows the cursor";
  EXPECT_EQ(moved.box.size(), first.box.size());
}

}  // namespace
}  // namespace fretwise::gui::testing
