#include "gui/view/stroke_sprites.h"

#include <QImage>
#include <QLine>
#include <QPaintEngine>
#include <QPainter>
#include <QPen>
#include <map>
#include <tuple>

#include "gui/view/whole_pixels.h"

namespace fretwise::gui {

namespace {

struct Sprite {
  QImage image;
  QPoint offset;  // of the image's corner from the line's start
};

// The line's shape from its start, the pen's width, colour and ends.
using SpriteKey = std::tuple<int, int, int, QRgb, int>;

// A sheet has a handful of shapes; a view that draws many more starts afresh.
constexpr std::size_t kMostSprites = 256;

std::map<SpriteKey, Sprite>& Sprites() {
  static std::map<SpriteKey, Sprite> sprites;
  return sprites;
}

Sprite MakeSprite(const QPen& pen, const QLine& line, QPainter::RenderHints hints) {
  // Past the ends by half the width (a round or square end) and a pixel of
  // soft edge, with room to spare so that nothing is cut at the image's edge.
  const int reach = pen.width() / 2 + 3;
  const QRect box = QRect(line.p1(), line.p2()).normalized().adjusted(-reach, -reach, reach, reach);
  Sprite sprite{QImage(box.size(), QImage::Format_ARGB32_Premultiplied), box.topLeft() - line.p1()};
  sprite.image.fill(Qt::transparent);
  QPainter painter(&sprite.image);
  painter.setRenderHints(hints);
  painter.setPen(pen);
  painter.translate(-box.topLeft());
  painter.drawLine(line);
  return sprite;
}

}  // namespace

bool DrawLineFromSprite(QPainter& painter, const QPen& pen, const QLine& line) {
  const QPaintEngine* engine = painter.paintEngine();
  if (!engine || engine->type() != QPaintEngine::Raster || !PaintsOnWholePixels(painter)) return false;
  if (painter.opacity() != 1.0 || painter.compositionMode() != QPainter::CompositionMode_SourceOver) return false;
  if (!pen.isSolid() || pen.style() != Qt::SolidLine || pen.color().alpha() != 255) return false;
  const SpriteKey key{line.dx(), line.dy(), pen.width(), pen.color().rgba(), static_cast<int>(pen.capStyle())};
  auto& sprites = Sprites();
  auto found = sprites.find(key);
  if (found == sprites.end()) {
    if (sprites.size() >= kMostSprites) sprites.clear();
    found = sprites.emplace(key, MakeSprite(pen, line, painter.renderHints())).first;
  }
  painter.drawImage(line.p1() + found->second.offset, found->second.image);
  return true;
}

}  // namespace fretwise::gui
