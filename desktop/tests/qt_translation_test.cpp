#include "desktop/qt_translation.h"

#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>

#include "desktop/file_dialogs.h"
#include "test_support/desktop/modal_driver.h"

namespace desktop {
namespace {

// The open dialog, as the windows show it, in each language: Qt's own texts from Qt's
// translation, ours (none here) untouched. The texts are those of Qt's Russian catalogue.
TEST(QtTranslation, TheFileDialogShowsQtsOwnTextsInTheLanguageGiven) {
  const struct {
    const char* name;
    messages::Language language;
    QString file_name_label;
    QString files_of_type_label;
    QString cancel;
  } cases[] = {
      {"Russian", messages::Language::kRussian, QString::fromUtf8("&Имя файла:"),
       QString::fromUtf8("Типы файлов:"), QString::fromUtf8("Отмена")},
      {"English", messages::Language::kEnglish, "File &name:", "Files of type:", "Cancel"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QtTranslation translation(c.language);
    test_support::ModalDriver operator_;
    operator_.Then([&c](QWidget& dialog) {
      const auto* file_name = dialog.findChild<QLabel*>("fileNameLabel");
      const auto* files_of_type = dialog.findChild<QLabel*>("fileTypeLabel");
      const auto* buttons = dialog.findChild<QDialogButtonBox*>("buttonBox");
      ASSERT_TRUE(file_name != nullptr && files_of_type != nullptr && buttons != nullptr);
      EXPECT_EQ(file_name->text(), c.file_name_label);
      EXPECT_EQ(files_of_type->text(), c.files_of_type_label);
      EXPECT_EQ(buttons->button(QDialogButtonBox::Cancel)->text(), c.cancel);
      test_support::Press(Qt::Key_Escape)(dialog);
    });
    EXPECT_EQ(OpenDialog().Execute(nullptr), std::nullopt);
  }
}

}  // namespace
}  // namespace desktop
