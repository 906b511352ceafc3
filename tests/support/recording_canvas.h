#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/platform/canvas.h"

namespace fretwise::testing {

// A device that keeps everything drawn on it, for tests that check what a
// paint put where.
class RecordingCanvas : public Canvas {
 public:
  struct Text {
    int x = 0;
    int y = 0;
    std::string text;
    Colour colour = 0;
  };
  struct Pen {
    int width = 0;
    Colour colour = 0;
    bool deleted = false;
  };
  struct Stroke {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    PenId pen = -1;  // the pen selected when it was drawn; -1: none
  };
  struct DrawnDisc {
    int x = 0, y = 0, diameter = 0;
    Colour colour = 0;
  };

  explicit RecordingCanvas(FontMetrics metrics = {16, 0, 0, 8, 8}, bool fontsAvailable = true)
      : metrics_(metrics), fontsAvailable_(fontsAvailable) {}

  bool SelectFont(const FontDescription& font) override {
    if (!fontsAvailable_) return false;
    font_ = font;
    return true;
  }
  FontMetrics Metrics() override { return metrics_; }
  void SetTextColour(Colour colour) override { colour_ = colour; }
  void TextOut(int x, int y, std::string_view text) override {
    texts_.push_back({x, y, std::string(text), colour_});
  }
  PenId CreatePen(int width, Colour colour) override {
    pens_.push_back({width, colour, false});
    return static_cast<PenId>(pens_.size() - 1);
  }
  void SelectPen(PenId pen) override { selected_ = pen; }
  void DeletePen(PenId pen) override {
    if (pen >= 0 && pen < static_cast<PenId>(pens_.size())) pens_[pen].deleted = true;
  }
  void Line(int x1, int y1, int x2, int y2) override { strokes_.push_back({x1, y1, x2, y2, selected_}); }
  void Disc(int x, int y, int diameter, Colour colour) override { discs_.push_back({x, y, diameter, colour}); }

  const std::vector<Text>& Texts() const { return texts_; }
  const std::vector<Pen>& Pens() const { return pens_; }
  const std::vector<Stroke>& Strokes() const { return strokes_; }
  const std::vector<DrawnDisc>& Discs() const { return discs_; }
  const std::optional<FontDescription>& SelectedFont() const { return font_; }

  // Every pen created has been deleted.
  bool PensReleased() const {
    for (const Pen& pen : pens_) {
      if (!pen.deleted) return false;
    }
    return true;
  }
  // The texts drawn that equal text, in drawing order.
  std::vector<Text> TextsEqual(std::string_view text) const {
    std::vector<Text> found;
    for (const Text& t : texts_) {
      if (t.text == text) found.push_back(t);
    }
    return found;
  }
  // The texts drawn at height y, in drawing order.
  std::vector<Text> TextsAt(int y) const {
    std::vector<Text> found;
    for (const Text& t : texts_) {
      if (t.y == y) found.push_back(t);
    }
    return found;
  }
  void Clear() {
    texts_.clear();
    pens_.clear();
    strokes_.clear();
    discs_.clear();
    selected_ = -1;
  }

 private:
  FontMetrics metrics_;
  bool fontsAvailable_;
  std::optional<FontDescription> font_;
  Colour colour_ = 0;
  PenId selected_ = -1;
  std::vector<Text> texts_;
  std::vector<Pen> pens_;
  std::vector<Stroke> strokes_;
  std::vector<DrawnDisc> discs_;
};

}  // namespace fretwise::testing
