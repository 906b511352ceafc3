#pragma once
#include <optional>
#include <string_view>

#include "core/platform/canvas.h"

namespace fretwise {

// A device that only measures: every font has the same metrics and nothing is
// drawn. The command line measures the display font on it, and tests use it
// where no screen exists. The default metrics are the measures TSettings
// starts with (line height 15, character width 10).
class FixedMetricsCanvas : public Canvas {
 public:
  static constexpr FontMetrics kDefaultMetrics{15, 0, 0, 10, 10};

  // fontsAvailable false: SelectFont refuses every font.
  explicit FixedMetricsCanvas(FontMetrics metrics = kDefaultMetrics, bool fontsAvailable = true)
      : metrics_(metrics), fontsAvailable_(fontsAvailable) {}

  bool SelectFont(const FontDescription& font) override {
    if (!fontsAvailable_) return false;
    selected_ = font;
    return true;
  }
  FontMetrics Metrics() override { return metrics_; }
  void SetTextColour(Colour) override {}
  void TextOut(int, int, std::string_view) override {}
  PenId CreatePen(int, Colour) override { return 0; }
  void SelectPen(PenId) override {}
  void DeletePen(PenId) override {}
  void Line(int, int, int, int) override {}
  void Disc(int, int, int, Colour) override {}

  // The font last selected; empty when none was.
  const std::optional<FontDescription>& SelectedFont() const { return selected_; }

 private:
  FontMetrics metrics_;
  bool fontsAvailable_;
  std::optional<FontDescription> selected_;
};

}  // namespace fretwise
