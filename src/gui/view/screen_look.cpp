#include "gui/view/screen_look.h"

#include <QEvent>

#include "gui/view/qpainter_canvas.h"

namespace fretwise::gui {

namespace {

Colour ToColour(const QColor& colour) { return MakeColour(colour.red(), colour.green(), colour.blue()); }

}  // namespace

DesktopTones TonesOf(const QPalette& palette) {
  return {ToColour(palette.color(QPalette::Base)), ToColour(palette.color(QPalette::Text))};
}

ViewLook ScreenLookOf(const TSettings& settings, const QWidget& widget) {
  // The paper laid on the widget is its Window role; Base and Text stay the desktop's.
  return ScreenLook(settings, TonesOf(widget.palette()));
}

void ShowPaper(QWidget& widget, const ViewLook& look) {
  QPalette palette = widget.palette();
  palette.setColor(QPalette::Window, ToQColor(look.paper));
  palette.setColor(QPalette::WindowText, ToQColor(look.settings.FontColor));
  widget.setPalette(palette);
  widget.setAutoFillBackground(true);
}

bool IsPaletteChange(const QEvent& event) {
  return event.type() == QEvent::PaletteChange || event.type() == QEvent::ApplicationPaletteChange;
}

}  // namespace fretwise::gui
