#pragma once

#include <QString>
#include <functional>
#include <string_view>

class QMessageBox;
class QWidget;

namespace desktop {

// The error box: stop icon, one OK, the program's title, and the message (UTF-8) with the
// full stop rule applied.
void ShowErrorBox(QWidget* parent, std::string_view message);

// A plain message: no icon, one OK that Enter and Escape press too, the program's title.
void ShowMessage(QWidget* parent, const QString& message);

// For tests: the next box is built as for real and handed to `hand` instead of being shown.
// Hands queue up, one per box.
void SetNextBoxHand(std::function<void(const QMessageBox&)> hand);

}  // namespace desktop
