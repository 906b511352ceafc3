#include "core/finder/chord_names.h"

#include <array>
#include <bitset>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/finder/chord_lookup.h"
#include "core/finder/pick_labels.h"
#include "core/finder/pick_state.h"
#include "core/model/note.h"
#include "core/model/tokens.h"
#include "core/platform/selection_list.h"
#include "core/platform/translation.h"
#include "core/settings/chord_definitions.h"
#include "core/settings/private_profile.h"
#include "core/settings/profile_document.h"
#include "core/shapes/chord_tones.h"
#include "core/shapes/courses.h"
#include "core/symbols/chord_symbol.h"

namespace fretwise {

namespace {

using PitchSet = std::bitset<12>;

// A definition's pitch classes above its root, octaves folded.
PitchSet PitchesOf(const IntervalList& intervals) {
  PitchSet pitches;
  for (const IntervalCode v : intervals) {
    if (v >= 0) pitches.set(v % 12);
  }
  return pitches;
}

// The degree the definition writes pitch class `above` (above its root) with:
// its first token of that pitch; 0 when none.
int DegreeIn(std::string_view definition, int above) {
  const TNote notes;
  for (const std::string_view token : TokenRange(definition, kListTextChars)) {
    const IntervalCode v = notes.ParseInterval(token);
    if (v >= 0 && v % 12 == above) return IntervalDegree(token);
  }
  return 0;
}

PitchSet Above(const PitchSet& pitches, int root) {
  PitchSet above;
  for (int p = 0; p < 12; ++p) {
    if (pitches[p]) above.set((p - root + 12) % 12);
  }
  return above;
}

// The candidates of one state of the chord list and of the settings file,
// grouped by pitch-class set in list order: a reading looks its set up
// instead of comparing every chord on every pick.
struct ReadingIndex {
  std::uint64_t revision = 0;
  std::shared_ptr<const ProfileDocument> document;
  std::vector<std::string> names;
  std::vector<const ChordDefinition*> definitions;
  std::unordered_map<unsigned long, std::vector<std::size_t>> byPitches;
  // Per definition, what every reading of it writes the same: the name
  // after the root, and the degree of each pitch class above the root.
  std::vector<std::string> symbolQualities;
  std::vector<std::array<int, 12>> degrees;
  // The tones each definition must and may sound on so many courses, root C.
  int courses = -1;
  std::vector<ChordTones> tones;
};

unsigned Rotated(unsigned mask, int by) { return ((mask << by) | (mask >> (12 - by))) & 0xfffu; }

ReadingIndex& IndexFor(const SelectionList& chords, const PrivateProfile& profile) {
  thread_local ReadingIndex index;
  std::shared_ptr<const ProfileDocument> document = profile.Document();
  if (index.revision == chords.Revision() && index.document == document) return index;
  index.courses = -1;
  index = ReadingIndex{};
  index.revision = chords.Revision();
  index.names = CandidateNames(chords);
  const ChordDefinitions& parsed = document->Derived<ChordDefinitions>();
  for (std::size_t i = 0; i < index.names.size(); ++i) {
    index.definitions.push_back(&parsed.Of(index.names[i]));
    const ChordDefinition& definition = *index.definitions.back();
    index.byPitches[PitchesOf(definition.intervals).to_ulong()].push_back(i);
    index.symbolQualities.push_back(ChordSymbolName("", definition.intervals, index.names[i]));
    std::array<int, 12>& degrees = index.degrees.emplace_back();
    for (int above = 0; above < 12; ++above) degrees[above] = DegreeIn(definition.text, above);
  }
  // Kept with the index: the definitions live as long as their document.
  index.document = std::move(document);
  return index;
}

}  // namespace

ChordReadings ReadChords(const FinderPicks& picks, const SelectionList& chords, const PrivateProfile& profile,
                         NoteSpelling spelling) {
  ChordReadings readings;
  if (picks.IntervalCount() < 2) return readings;

  // Distinct picked pitch classes in pick order: the candidate roots.
  std::vector<int> roots;
  PitchSet picked;
  for (const int s : picks.PickOrder()) {
    const auto pick = picks.PickOf(s);
    const NoteCode note = pick ? picks.Fretboard().NoteAt(s, pick->position) : NoteCode{-1};
    if (note < 0 || picked[note % 16]) continue;
    picked.set(note % 16);
    roots.push_back(note % 16);
  }
  const NoteCode lowest = picks.LowestNote();
  if (roots.empty() || lowest < 0) return readings;
  const int bass = lowest % 16;

  ReadingIndex& index = IndexFor(chords, profile);
  const int courses = static_cast<int>(CoursesOf(picks.Fretboard()).size());
  if (index.courses != courses) {
    index.tones.clear();
    for (const ChordDefinition* definition : index.definitions) {
      index.tones.push_back(ChordTonesOf(0, definition->intervals, courses));
    }
    index.courses = courses;
  }
  const std::vector<std::string>& names = index.names;

  auto reading = [&](int root, std::size_t chord, std::vector<IntervalCode> omitted = {}) {
    ChordReading r;
    r.omitted = std::move(omitted);
    r.root = PlainPitchName(root, spelling);
    r.chord = names[chord];
    r.bass = ToneName(bass, index.degrees[chord][(bass - root + 12) % 12], r.root, spelling);
    // In the notation chord symbols are read in: a major triad is its root alone.
    r.name = r.root + index.symbolQualities[chord];
    if (bass != root) r.name += "/" + r.bass;
    return r;
  };

  // The result line's own chord, found by its own rule.
  const int own = LookUpChord(picks.Intervals(), chords, profile);
  const int firstRoot = roots.front();
  if (own >= 0 && static_cast<std::size_t>(own) < names.size()) {
    readings.names.push_back(reading(firstRoot, static_cast<std::size_t>(own)));
    readings.firstIsOwn = true;
  }
  auto readingsOf = [&](int root) {
    const auto found = index.byPitches.find(Above(picked, root).to_ulong());
    if (found == index.byPitches.end()) return;
    for (const std::size_t i : found->second) {
      if (root == firstRoot && static_cast<int>(i) == own) continue;
      readings.names.push_back(reading(root, i));
    }
  };
  readingsOf(bass);
  for (const int root : roots) {
    if (root != bass) readingsOf(root);
  }

  // The readings that leave tones out, as the shapes may, when no chord
  // names the picks as they stand.
  if (!readings.names.empty()) return readings;
  std::vector<int> allRoots;
  allRoots.push_back(bass);
  for (const int root : roots) {
    if (root != bass) allRoots.push_back(root);
  }
  for (int step = 1; step < 12; ++step) {
    const int root = (bass + step) % 12;
    if (!picked[root]) allRoots.push_back(root);
  }
  const unsigned pickedMask = static_cast<unsigned>(picked.to_ulong());
  for (const int root : allRoots) {
    // The picks as pitch classes above this root, to compare with the tones of root C.
    const unsigned above = Rotated(pickedMask, (12 - root) % 12);
    for (std::size_t i = 0; i < index.tones.size(); ++i) {
      const ChordTones& tones = index.tones[i];
      if ((above & ~tones.all) != 0 || (tones.required() & ~above) != 0 || above == tones.all) continue;
      if (tones.tones.size() < 2) continue;
      std::vector<IntervalCode> omitted;
      for (const ChordTone& tone : tones.tones) {
        if (!picked[(tone.pitchClass + root) % 12]) omitted.push_back(tone.interval);
      }
      readings.names.push_back(reading(root, i, std::move(omitted)));
    }
  }
  return readings;
}

std::string WrittenChordName(const ChordReading& reading, NoteNotation notation) {
  if (notation == NoteNotation::English || !reading.name.starts_with(reading.root)) return reading.name;
  std::string_view rest = std::string_view(reading.name).substr(reading.root.size());
  const std::string slash = "/" + reading.bass;
  const bool slashBass = !reading.bass.empty() && rest.ends_with(slash);
  if (slashBass) rest.remove_suffix(slash.size());
  std::string written = WriteNote(reading.root, notation) + std::string(rest);
  return slashBass ? written + "/" + WriteNote(reading.bass, notation) : written;
}

std::string AlsoLine(const ChordReadings& readings, NoteNotation notation) {
  std::string line;
  const TNote notes;
  for (std::size_t i = readings.firstIsOwn ? 1 : 0; i < readings.names.size(); ++i) {
    if (!line.empty()) line += ", ";
    const std::string name = WrittenChordName(readings.names[i], notation);
    std::string omitted;
    for (std::size_t k = 0; k < readings.names[i].omitted.size(); ++k) {
      if (k > 0) omitted += ' ';
      omitted += notes.IntervalName(readings.names[i].omitted[k]);
    }
    line += omitted.empty() ? name : FillArgs(Translated("Finder", "%1 (no %2)"), {name, omitted});
  }
  return line.empty() ? line : FillArgs(Translated("Finder", "Also: %1"), {line});
}

}  // namespace fretwise
