#include "desktop/design.h"

#include <QAbstractScrollArea>
#include <QLineEdit>
#include <QPalette>
#include <QScreen>
#include <QWidget>

namespace desktop {
namespace {

constexpr int kBorderWidth = 4;
constexpr int kCaptionHeight = 26;

}  // namespace

QFont DesignFont(int pixel_height, bool bold) {
  QFont font(QStringLiteral("MS Sans Serif"));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(pixel_height);
  font.setBold(bold);
  return font;
}

QSize ClientSizeFor(QSize outer) {
  return {outer.width() - 2 * kBorderWidth, outer.height() - kCaptionHeight - 2 * kBorderWidth};
}

void SetBackground(QWidget& widget, const QColor& colour) {
  QPalette palette = widget.palette();
  // Text controls paint their text area with Base, everything else with Window.
  const bool text_control =
      qobject_cast<QAbstractScrollArea*>(&widget) || qobject_cast<QLineEdit*>(&widget);
  palette.setColor(text_control ? QPalette::Base : QPalette::Window, colour);
  widget.setPalette(palette);
  if (!text_control) widget.setAutoFillBackground(true);
}

void CentreOnScreen(QWidget& widget) {
  const QScreen* screen = widget.screen();
  if (screen == nullptr) return;
  QRect frame = widget.frameGeometry();
  frame.moveCenter(screen->availableGeometry().center());
  widget.move(frame.topLeft());
}

}  // namespace desktop
