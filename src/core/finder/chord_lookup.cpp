#include "core/finder/chord_lookup.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <string>
#include <vector>

#include "core/finder/pick_labels.h"
#include "core/finder/pick_state.h"
#include "core/model/note.h"
#include "core/platform/selection_list.h"
#include "core/platform/translation.h"
#include "core/settings/chord_definitions.h"
#include "core/settings/private_profile.h"
#include "core/settings/profile_document.h"
#include "core/settings/text_capacities.h"

namespace fretwise {

IntervalList DefinitionIntervals(std::string_view definition) {
  IntervalList list;
  TNote().ParseIntervalList(definition, list);
  SortIntervals(list);
  return list;
}

namespace {

struct IntervalListHash {
  std::size_t operator()(const IntervalList& list) const noexcept {
    std::size_t hash = 14695981039346656037ull;
    for (const IntervalCode v : list) {
      hash ^= static_cast<std::uint16_t>(v);
      hash *= 1099511628211ull;
    }
    return hash;
  }
};

// For each interval set, the first candidate in list order whose definition
// has it: what the ordered scan finds, built once for one state of the chord
// list and of the settings file.
struct LookupIndex {
  std::uint64_t revision = 0;
  std::shared_ptr<const ProfileDocument> document;
  std::unordered_map<IntervalList, int, IntervalListHash> first;
};

LookupIndex BuildIndex(const SelectionList& chords, std::shared_ptr<const ProfileDocument> document) {
  LookupIndex index;
  index.revision = chords.Revision();
  const ChordDefinitions& definitions = document->Derived<ChordDefinitions>();
  index.document = std::move(document);
  const std::vector<std::string> names = CandidateNames(chords);
  index.first.reserve(names.size());
  for (std::size_t i = 0; i < names.size(); ++i) index.first.emplace(definitions.Of(names[i]).set, static_cast<int>(i));
  return index;
}

}  // namespace

int LookUpChord(const IntervalList& intervals, const SelectionList& chords, const PrivateProfile& profile) {
  // One look at the file per lookup; the index is rebuilt only when the list
  // or the file changed.
  thread_local LookupIndex index;
  std::shared_ptr<const ProfileDocument> document = profile.Document();
  if (index.revision != chords.Revision() || index.document != document) {
    index = BuildIndex(chords, std::move(document));
  }
  const auto found = index.first.find(intervals);
  return found == index.first.end() ? -1 : found->second;
}

std::vector<std::string> CandidateNames(const SelectionList& chords) {
  std::vector<std::string> candidates;
  const int count = chords.Count();
  for (int i = 0; i < count; ++i) {
    std::string name = chords.Text(i);
    if (name.empty()) break;  // an empty name ends the name list
    candidates.push_back(std::move(name));
  }
  return candidates;
}

std::optional<FinderResult> ResultText(const FinderPicks& picks, const SelectionList& chords,
                                       const PrivateProfile& profile, NoteSpelling spelling,
                                       NoteNotation notation) {
  if (picks.IntervalCount() == 0) return std::nullopt;
  TNote notes;
  FinderResult result;
  std::string intervals;
  for (const IntervalCode v : picks.Intervals()) {
    if (v < 0) break;
    intervals += notes.IntervalName(v);
    intervals += ' ';
  }
  result.text = FillArgs(Translated("Finder", "Intervals: %1"), {intervals});
  if (picks.IntervalCount() < 2) return result;

  const int found = LookUpChord(picks.Intervals(), chords, profile);
  if (found < 0) return result;
  const std::string root = RootPitchName(picks, spelling);
  result.chord = root + chords.Text(found);
  result.text += "(" + WriteNote(root, notation) + chords.Text(found) + ")";
  return result;
}

}  // namespace fretwise
