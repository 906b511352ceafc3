#pragma once
#include <string_view>
#include <vector>

#include "core/finder/pick_state.h"
#include "core/model/note_types.h"

namespace fretwise {

struct TRunState;

// What a left click on the fretboard comes to.
enum class LeftClickAction {
  Ignore,          // off the board or between string bands
  RefuseRootMove,  // the root string at another position: show kRootMoveMessage
  SoundRoot,       // the root position again: sound it, nothing changes
  Picked,          // a pick was recorded
};

struct LeftClickOutcome {
  LeftClickAction action = LeftClickAction::Ignore;
  // Bands to repaint, in order: the strings whose pick changed, then the
  // clicked one (Picked only).
  std::vector<int> repaint;
  // The note under the click, to sound (SoundRoot and Picked); -1: none.
  NoteCode note = -1;
};

// Applies a left click on string s (-1 for none) at fret position f (-1 for
// none) to the picks.
LeftClickOutcome LeftClick(FinderPicks& picks, int s, int f);

enum class ClearStringAction {
  Ignore,      // no string under the last right click
  RefuseRoot,  // the root string: show kClearRootMessage
  Cleared,
};

struct ClearStringOutcome {
  ClearStringAction action = ClearStringAction::Ignore;
  std::vector<int> repaint;  // the cleared string, then the strings whose pick changed
};

// "Clear string" for the string of the last right click (-1 for none).
// Silencing sounding notes first is the caller's part.
ClearStringOutcome ClearString(FinderPicks& picks, int menuString);

// The prompt line: the root prompt while no root is chosen, then the next-note prompt.
std::string_view PromptText(const FinderPicks& picks);

// A MIDI output is open and MIDI play is on: picks sound and "Play chord" is enabled.
bool CanSound(const TRunState& run);

// The play list of one picked note: the note two octaves up, then -1.
NoteList PickPlayList(NoteCode note);
// The play list of "Play chord": the note of every pick, two octaves up, from
// string StringCount down to string 1.
NoteList ChordPlayList(const FinderPicks& picks);

}  // namespace fretwise
