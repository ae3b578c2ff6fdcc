#pragma once

#include <QString>
#include <QtGlobal>

namespace test_support {

// The face the windows' design asks for on this system: MS Sans Serif, and on Windows its
// TrueType form.
#ifdef Q_OS_WIN
inline const QString kDesignFace = QStringLiteral("Microsoft Sans Serif");
#else
inline const QString kDesignFace = QStringLiteral("MS Sans Serif");
#endif

}  // namespace test_support
