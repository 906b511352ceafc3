#pragma once
// The application with its chord finder open, and the clicks a user gives it.
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>
#include <memory>
#include <string>

#include "gui/support/app_fixture.h"
#include "gui/finder/chord_find_window.h"

namespace fretwise::gui::testing {

class FinderFixture {
 public:
  enum class Output { None, MidiLog };

  // Starts the application on a fixture, with no MIDI output or on the MIDI
  // log (AppFixture::StartOnMidiLog); the finder is opened with Open().
  explicit FinderFixture(const std::string& fixture = "gui/finder_standard_and_bass.ini",
                         Output output = Output::None)
      : app_(AppFixture::OnFixture(fixture)) {
    if (output == Output::MidiLog) {
      app_->StartOnMidiLog();
    } else {
      app_->Start();
    }
  }

  AppFixture& App() { return *app_; }
  Context& Ctx() { return app_->Ctx(); }

  // CM_CHORDFINDER, then the finder's first paint.
  TChordFindWindow& Open() {
    app_->Trigger(CM_CHORDFINDER);
    app_->Settle();
    return Finder();
  }
  TChordFindWindow& Finder() { return *app_->Frame().Finder().Window(); }

  // The point on string s's line at the centre of fret position f.
  QPoint At(int s, int f) {
    const FinderGeometry at = Finder().Geometry();
    return {at.PositionCentre(f), at.StringY(s)};
  }
  void LeftClick(const QPoint& point) {
    QTest::mouseClick(&Finder(), Qt::LeftButton, Qt::NoModifier, point);
    app_->Settle();
  }
  void LeftClick(int s, int f) { LeftClick(At(s, f)); }
  // Opens the popup menu as the right button does; the menu stays open.
  QMenu& RightClick(const QPoint& point) {
    QTest::mouseClick(&Finder(), Qt::RightButton, Qt::NoModifier, point);
    return *Finder().PopupMenu();
  }
  // Chooses an item of the open popup menu by its text.
  void ChooseFromMenu(const QString& item) {
    QMenu& menu = *Finder().PopupMenu();
    for (QAction* action : menu.actions()) {
      if (action->text() == item) action->trigger();
    }
    menu.hide();
    app_->Settle();
  }

  QString Prompt() { return Finder().PromptLine()->text(); }
  QString Result() { return Finder().ResultLine()->text(); }

 private:
  std::unique_ptr<AppFixture> app_;
};

inline const QString kRootPrompt = QStringLiteral("Select root/key position, right button for menu ...");
inline const QString kNextNotePrompt = QStringLiteral("Select next note, right button for menu ...");

}  // namespace fretwise::gui::testing
