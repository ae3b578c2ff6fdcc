#include <gtest/gtest.h>

#include <QtGlobal>

#include "desktop/application.h"

// Widget tests run inside the application object the programs use, so boxes carry the title
// it derives from the executable's name. They need no display, also when the build lists them,
// and see Qt's own texts in English whatever the language of the one who runs them.
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  desktop::Application application(argc, argv, messages::Language::kEnglish);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
