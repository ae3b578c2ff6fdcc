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

// The windows were designed in MS Sans Serif, a bitmap face: it cannot scale on a high-DPI
// screen, and under Wine Qt's line edits draw no text in it. Every Windows since 2000 has its
// TrueType form, Microsoft Sans Serif, of the same design and metrics.
#ifdef Q_OS_WIN
constexpr auto kDesignFamily = "Microsoft Sans Serif";
#else
constexpr auto kDesignFamily = "MS Sans Serif";
#endif

}  // namespace

QFont DesignFont(int pixel_height, bool bold) {
  QFont font(QString::fromLatin1(kDesignFamily));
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
