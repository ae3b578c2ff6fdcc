#pragma once

#include <QIcon>
#include <QString>

namespace desktop {

// The program's own icon at every size it was rendered in (add_program_icon in CMake builds
// the renderings in), so the title bar and the task bar each pick a sharp one.
QIcon ProgramIcon(const QString& name);

}  // namespace desktop
