#pragma once
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "core/platform/reflection.h"
#include "support/recording_canvas.h"

namespace fretwise::testing {

// Where a drawing is not the reflection of another across a span: the same
// pens, the same strokes in order with both ends reflected, the same discs in
// order with their centres reflected, the same texts in order in the same
// colours and heights, each moved so that its extent is reflected (charWidth
// per character, as the recorder measures). Texts that kept(text) holds stay
// where they were. Empty when it is the mirror image.
inline std::vector<std::string> MirrorFaults(const RecordingCanvas& plain, const RecordingCanvas& mirrored,
                                             Reflection span, int charWidth,
                                             const std::function<bool(const RecordingCanvas::Text&)>& kept = {}) {
  std::vector<std::string> faults;
  auto fault = [&](auto&&... parts) {
    std::ostringstream out;
    (out << ... << parts);
    faults.push_back(out.str());
  };
  if (plain.Pens().size() != mirrored.Pens().size()) fault("pens: ", plain.Pens().size(), " vs ", mirrored.Pens().size());
  if (plain.Strokes().size() != mirrored.Strokes().size()) {
    fault("strokes: ", plain.Strokes().size(), " vs ", mirrored.Strokes().size());
  } else {
    for (std::size_t i = 0; i < plain.Strokes().size(); ++i) {
      const auto& a = plain.Strokes()[i];
      const auto& b = mirrored.Strokes()[i];
      if (b.x1 != span.X(a.x1) || b.x2 != span.X(a.x2) || b.y1 != a.y1 || b.y2 != a.y2 || b.pen != a.pen) {
        fault("stroke ", i, " (", a.x1, ",", a.y1, ")-(", a.x2, ",", a.y2, ") drawn as (", b.x1, ",", b.y1, ")-(", b.x2,
              ",", b.y2, ")");
      }
    }
  }
  if (plain.Discs().size() != mirrored.Discs().size()) {
    fault("discs: ", plain.Discs().size(), " vs ", mirrored.Discs().size());
  } else {
    for (std::size_t i = 0; i < plain.Discs().size(); ++i) {
      const auto& a = plain.Discs()[i];
      const auto& b = mirrored.Discs()[i];
      if (b.x != span.X(a.x) || b.y != a.y || b.diameter != a.diameter || b.colour != a.colour) {
        fault("disc ", i, " at (", a.x, ",", a.y, ") drawn at (", b.x, ",", b.y, ")");
      }
    }
  }
  if (plain.Texts().size() != mirrored.Texts().size()) {
    fault("texts: ", plain.Texts().size(), " vs ", mirrored.Texts().size());
    return faults;
  }
  for (std::size_t i = 0; i < plain.Texts().size(); ++i) {
    const auto& a = plain.Texts()[i];
    const auto& b = mirrored.Texts()[i];
    const int width = static_cast<int>(a.text.size()) * charWidth;
    const int x = kept && kept(a) ? a.x : span.X(a.x) - width;
    if (b.text != a.text || b.x != x || b.y != a.y || b.colour != a.colour) {
      fault("text \"", a.text, "\" at ", a.x, " expected at ", x, ", drawn \"", b.text, "\" at ", b.x);
    }
  }
  return faults;
}

}  // namespace fretwise::testing
