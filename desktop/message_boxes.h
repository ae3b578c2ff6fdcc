#pragma once

#include <QString>
#include <string_view>

class QWidget;

namespace desktop {

// The error box: stop icon, one OK, the program's title, and the message (UTF-8) with the
// full stop rule applied.
void ShowErrorBox(QWidget* parent, std::string_view message);

// A plain message: no icon, one OK that Enter and Escape press too, the program's title.
void ShowMessage(QWidget* parent, const QString& message);

}  // namespace desktop
