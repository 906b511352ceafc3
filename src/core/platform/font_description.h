#pragma once
#include <cstdint>
#include <string>

namespace fretwise {

// A font as the settings describe it; the host turns it into a real font.
// height < 0: that character height in pixels; > 0: that cell height; 0: the default size.
struct FontDescription {
  std::string face;
  std::int16_t height = 0;
  std::int16_t width = 0;
  std::int16_t escapement = 0;
  std::int16_t orientation = 0;
  std::int16_t weight = 400;  // 400 normal, 700 bold
  bool italic = false;
  bool underline = false;
  bool strikeOut = false;
  std::uint8_t charSet = 1;  // the default character set
  std::uint8_t outPrecision = 0;
  std::uint8_t clipPrecision = 0;
  std::uint8_t quality = 0;
  std::uint8_t pitchAndFamily = 0;

  bool operator==(const FontDescription&) const = default;
};

}  // namespace fretwise
