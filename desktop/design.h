#pragma once

#include <QColor>
#include <QFont>
#include <QSize>

class QWidget;

namespace desktop {

// The colours the windows were designed with.
inline const QColor kSilver{192, 192, 192};
inline const QColor kMoneyGreen{192, 220, 192};

// "MS Sans Serif" at a pixel height ("Microsoft Sans Serif", its TrueType form, on Windows),
// falling back to the system's sans-serif face where that font is missing.
QFont DesignFont(int pixel_height, bool bold);

// The designs give the window's outer size as the Windows desktop drew it at 96 dpi: a
// 4-pixel sizeable border on each side and a 26-pixel caption. Our client area is what was
// left inside, so every control fits whatever frame the window manager draws.
QSize ClientSizeFor(QSize outer);

// Fills the widget's background (for a pane or field: the area behind its text).
void SetBackground(QWidget& widget, const QColor& colour);

// Moves a top-level widget so that it stands in the middle of its screen's available area.
void CentreOnScreen(QWidget& widget);

}  // namespace desktop
