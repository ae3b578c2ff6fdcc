#include "desktop/program_icon.h"

#include <QDirIterator>

namespace desktop {

QIcon ProgramIcon(const QString& name) {
  QIcon icon;
  QDirIterator renderings(QStringLiteral(":/icons/") + name, QDir::Files);
  // An empty size lets the icon take each rendering's size from the image itself.
  while (renderings.hasNext()) icon.addFile(renderings.next());
  return icon;
}

}  // namespace desktop
