#pragma once
#include <string>
#include <vector>

#include "core/shapes/shape.h"
#include "core/shapes/shape_diagram.h"

namespace fretwise {

class Canvas;
struct TSettings;

// A song's chords as a sheet of diagrams, in the order the song first uses
// them: each the shape its {define} line gets.
struct SheetChord {
  std::string name;  // as the song writes it
  Shape shape;
};
struct ChordSheet {
  std::string title;    // the song's {title}; "Chords" when it has none
  std::string subtitle;  // the tuning, and the capo when there is one
  int courses = 0;      // of the tuning
  std::vector<SheetChord> chords;
};

// Every page has the title and the subtitle, then as many rows of diagrams
// as fit between its borders (PageLeft, PageTop), at least one; each
// diagram has its chord's name above it.
struct ChordSheetLayout {
  DiagramGeometry at;
  DiagramFlow flow;
  int perPage = 1;
  int pages = 1;  // one page at least: an empty sheet has its title
};

// settings: with the display font's measures on the printing device.
ChordSheetLayout LayOutChordSheet(const TSettings& settings, const ChordSheet& sheet, int pageWidth, int pageHeight);

// Page (1 .. layout.pages) in the device units of the layout; the dots hold
// the fingers when ShapeFingers is on, as the shapes panel's do.
void DrawChordSheetPage(Canvas& canvas, const TSettings& settings, const ChordSheet& sheet,
                        const ChordSheetLayout& layout, int page);

}  // namespace fretwise
