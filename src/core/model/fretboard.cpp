#include "core/model/fretboard.h"

#include <algorithm>

#include "core/model/note.h"
#include "core/model/tokens.h"

namespace fretwise {

TFretboard::TFretboard() { open_.fill(-1); }

TFretboard::TFretboard(std::string_view definition) : TFretboard() {
  const TokenRange tokens(definition, kListTextChars);
  auto token = tokens.begin();
  if (token == tokens.end()) return;
  const int count = LeadingNumber(*token++);
  strings_ = static_cast<std::int16_t>(std::min(count, kMaxStrings));
  // Notes are written from string count down to string 1; for a count above
  // 12 the surplus leading notes are dropped so that string 1 stays the last.
  const TNote note;
  for (int s = count; s > 0 && token != tokens.end(); --s, ++token) {
    if (s > kMaxStrings) continue;
    // A note text is a letter and its signs, then the octave digits.
    const std::string_view text = *token;
    const NoteCode code = note.ParseNote(text);
    if (code < 0) continue;
    open_[s - 1] = code;
    std::array<char, 4>& written = written_[s - 1];
    written[0] = static_cast<char>(text[0] >= 'a' && text[0] <= 'g' ? text[0] - 'a' + 'A' : text[0]);
    for (std::size_t i = 1; i < text.size() && i < 3 && (text[i] == 'b' || text[i] == '#'); ++i) written[i] = text[i];
  }
}

std::string_view TFretboard::WrittenPitch(int s) const {
  if (s < 1 || s > strings_) return {};
  return written_[s - 1].data();
}

TFretboard TFretboard::WithCapo(int frets) const {
  TFretboard raised = *this;
  if (frets <= 0) return raised;
  raised.capo_ = static_cast<std::int16_t>(capo_ + frets);
  for (int s = 1; s <= strings_; ++s) raised.open_[s - 1] = NoteAt(s, frets);
  return raised;
}

}  // namespace fretwise
