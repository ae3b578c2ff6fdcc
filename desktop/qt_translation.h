#pragma once

#include <QTranslator>

#include "messages/catalogue.h"

namespace desktop {

// Qt's own texts in the windows (the file dialogs' labels, the standard buttons of its boxes)
// in a language while this lives: Russian from Qt's translation, English as Qt writes them.
// Our own texts are not Qt's and stay as the windows give them.
class QtTranslation {
 public:
  explicit QtTranslation(messages::Language language);

 private:
  // Taken out of the application's translators when destroyed.
  QTranslator translator_;
};

}  // namespace desktop
