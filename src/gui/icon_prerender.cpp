// Draws the window's SVG icons at the sizes the window asks for and writes
// them as a C++ table, for the build:
//   fretwise-icon-prerender OUTPUT.cpp RESOURCE_PATH=FILE...
// Drawn by the very function the icons draw with at run time.
#include <QGuiApplication>
#include <QImage>
#include <QSvgRenderer>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "gui/print_module/svg_render.h"

namespace {

// The toolbar's 20, the menus' 16, Qt's usual 24, 32 and 48, and the
// toolbar's on screens scaled by 1.25, 1.5, 1.75 and 2.
constexpr int kSides[] = {16, 20, 24, 25, 30, 32, 35, 40, 48};

// The window's icon (chord_app.cpp) as X11 asks for it, 16, 32, 64 and 128
// pixels on an unscaled screen and twice that on a doubled one: a start on
// X11 then renders no SVG, and loads no SVG library for it.
constexpr std::string_view kWindowIcon = ":/icons/mainicon.svg";
constexpr int kWindowIconSides[] = {64, 128, 256};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: fretwise-icon-prerender OUTPUT.cpp RESOURCE_PATH=FILE...\n");
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  std::ostringstream pixels;
  std::ostringstream table;
  int count = 0;
  for (int i = 2; i < argc; ++i) {
    const std::string pair = argv[i];
    const auto split = pair.find('=');
    if (split == std::string::npos) {
      std::fprintf(stderr, "fretwise-icon-prerender: %s is not RESOURCE_PATH=FILE\n", argv[i]);
      return 2;
    }
    const std::string resource = pair.substr(0, split);
    QSvgRenderer renderer(QString::fromStdString(pair.substr(split + 1)));
    if (!renderer.isValid()) {
      std::fprintf(stderr, "fretwise-icon-prerender: %s is no valid SVG\n", argv[i]);
      return 1;
    }
    std::vector<int> sides(std::begin(kSides), std::end(kSides));
    if (resource == kWindowIcon) sides.insert(sides.end(), std::begin(kWindowIconSides), std::end(kWindowIconSides));
    for (const int side : sides) {
      const QImage image = fretwise::gui::RenderSvg(renderer, QSize(side, side));
      if (image.isNull()) continue;
      pixels << "const std::uint32_t kPixels" << count << "[] = {";
      for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) pixels << (x % 12 == 0 ? "\n    " : " ") << "0x" << std::hex << row[x] << std::dec << "u,";
      }
      pixels << "\n};\n";
      table << "    {\"" << resource << "\", " << side << ", " << image.width() << ", " << image.height() << ", kPixels"
            << count << "},\n";
      ++count;
    }
  }
  // Written aside and moved in whole: a build cut short leaves no half table.
  const std::filesystem::path target = argv[1];
  std::filesystem::path aside = target;
  aside += ".part";
  std::ofstream out(aside, std::ios::trunc);
  out << "// Made by fretwise-icon-prerender at build time; not to be edited.\n"
      << "#include \"gui/app/prerendered_icons.h\"\n\nnamespace fretwise::gui {\n\nnamespace {\n\n"
      << pixels.str() << "\nconst PrerenderedIcon kIcons[] = {\n" << table.str() << "};\n\n}  // namespace\n\n"
      << "std::span<const PrerenderedIcon> PrerenderedIcons() { return kIcons; }\n\n}  // namespace fretwise::gui\n";
  out.close();
  std::error_code moved;
  if (out) std::filesystem::rename(aside, target, moved);
  if (!out || moved) {
    std::fprintf(stderr, "fretwise-icon-prerender: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
