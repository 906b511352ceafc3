/*
 * Turns clicks and menu commands into changes of the picks, and reports what to repaint, sound or
 * refuse. Each handler checks its input and the root string before it touches the picks, so an
 * ignored or refused request leaves them unchanged. The play lists are built separately from the
 * picks.
 */
#include "core/finder/finder_actions.h"

#include "core/finder/finder_texts.h"
#include "core/settings/run_state.h"

namespace fretwise {

namespace {

// A NoteCode counts 16 per octave.
constexpr NoteCode kTwoOctaves = 32;

}  // namespace

LeftClickOutcome LeftClick(FinderPicks& picks, int s, int f) {
  LeftClickOutcome outcome;
  if (s < 1 || s > picks.Rows() || f < 0 || f >= kFrets) return outcome;
  outcome.note = picks.Fretboard().NoteAt(s, f);
  // Root string 0 means no root yet, so the first valid click falls through and is recorded.
  if (picks.RootString() != 0 && s == picks.RootString()) {
    outcome.action = f == picks.RootFret() ? LeftClickAction::SoundRoot : LeftClickAction::RefuseRootMove;
    // A refused click must sound nothing, so the note read above is withdrawn.
    if (outcome.action == LeftClickAction::RefuseRootMove) outcome.note = -1;
    return outcome;
  }
  outcome.action = LeftClickAction::Picked;
  outcome.repaint = picks.RecordPick(s, f);
  outcome.repaint.push_back(s);
  return outcome;
}

ClearStringOutcome ClearString(FinderPicks& picks, int menuString) {
  ClearStringOutcome outcome;
  if (menuString < 1 || menuString > picks.Rows()) return outcome;
  // No separate test for a missing root is needed: menuString is at least 1 here and can't equal
  // 0.
  if (menuString == picks.RootString()) {
    outcome.action = ClearStringAction::RefuseRoot;
    return outcome;
  }
  outcome.action = ClearStringAction::Cleared;
  outcome.repaint.push_back(menuString);
  const ChangedStrings changed = picks.ClearPick(menuString);
  outcome.repaint.insert(outcome.repaint.end(), changed.begin(), changed.end());
  return outcome;
}

std::string_view PromptText(const FinderPicks& picks) {
  return picks.RootString() == 0 ? kRootPrompt : kNextNotePrompt;
}

bool CanSound(const TRunState& run) { return run.MidiOut != nullptr && run.MidiPlay; }

NoteList PickPlayList(NoteCode note) {
  NoteList list = EmptyList();
  if (note >= 0) list[0] = static_cast<NoteCode>(note + kTwoOctaves);
  return list;
}

NoteList ChordPlayList(const FinderPicks& picks) {
  NoteList list = EmptyList();
  int next = 0;
  for (int s = picks.Rows(); s >= 1; --s) {
    const auto pick = picks.PickOf(s);
    if (!pick) continue;
    const NoteCode note = picks.Fretboard().NoteAt(s, pick->position);
    // next moves on only for a real note, so unpicked strings leave no gap in the list. A note of
    // 5 is stored as 37.
    if (note >= 0) list[next++] = static_cast<NoteCode>(note + kTwoOctaves);
  }
  return list;
}

}  // namespace fretwise
