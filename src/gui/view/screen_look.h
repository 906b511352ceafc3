#pragma once
#include <QPalette>
#include <QWidget>

#include "core/view/view_look.h"

namespace fretwise::gui {

// The paper and ink a widget's palette offers (Base and Text), as the core's look takes them.
DesktopTones TonesOf(const QPalette& palette);

// The look of one screen paint of a widget: from the settings and the widget's palette.
ViewLook ScreenLookOf(const TSettings& settings, const QWidget& widget);

// Lays the look's paper behind the widget and its ink on the widget's own
// text (labels, the window's text); called at creation and on every palette
// change.
void ShowPaper(QWidget& widget, const ViewLook& look);

// Whether the event is a change of the desktop's palette or of the widget's own.
bool IsPaletteChange(const QEvent& event);

}  // namespace fretwise::gui
