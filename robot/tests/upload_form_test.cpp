/*
 * Puts form fields through UploadedLog and compares the variant returned, which holds either the
 * chosen log or the problem found.
 */
#include "robot/upload_form.h"

#include <gtest/gtest.h>

#include <string>

namespace robot {
namespace {

TEST(UploadForm, TheFileElseTheTextAndWhatIsRefused) {
  // The two sizes on either side of the limit: 4194304 bytes pass and 4194305 do not. Both strings
  // need names here because the table holds only views of them, which would dangle over
  // temporaries.
  const std::string largest(kMostUploadBytes, 'x');
  const std::string too_large(kMostUploadBytes + 1, 'x');
  const struct {
    UploadFields fields;
    std::variant<std::string_view, FormProblem> log;
  } cases[] = {
      {{"RA3ABC.log", "file", "text"}, "file"},
      {{"", "", "text"}, "text"},
      {{"RA3ABC.log", "", "text"}, "text"},
      {{"", "", ""}, FormProblem::kNothingSent},
      {{"empty.log", "", ""}, FormProblem::kNothingSent},
      {{"Лог RA3ABC.cbr", "file", ""}, "file"},
      {{"../RA3ABC.log", "file", ""}, FormProblem::kFileNameNamesAPath},
      {{"logs/RA3ABC.log", "file", ""}, FormProblem::kFileNameNamesAPath},
      {{"C:\\RA3ABC.log", "file", ""}, FormProblem::kFileNameNamesAPath},
      {{"RA3ABC.log:stream", "file", ""}, FormProblem::kFileNameNamesAPath},
      {{"RA3ABC..log", "file", ""}, FormProblem::kFileNameNamesAPath},
      {{"RA3ABC\n.log", "file", ""}, FormProblem::kFileNameNamesAPath},
      {{"RA3ABC\x7F.log", "file", ""}, FormProblem::kFileNameNamesAPath},
      {{"RA3ABC.log", largest, ""}, std::string_view(largest)},
      {{"RA3ABC.log", too_large, ""}, FormProblem::kTooLarge},
      {{"", "", too_large}, FormProblem::kTooLarge},
  };
  for (const auto& c : cases) {
    // Cuts each content to 20 characters, so that a failure in a 4 MiB case does not flood the
    // output.
    SCOPED_TRACE(std::string(c.fields.file_name) + " | " +
                 std::string(c.fields.file.substr(0, 20)) + " | " +
                 std::string(c.fields.text.substr(0, 20)));
    // Variants are equal when they hold the same alternative with equal values; for a log that
    // compares the characters, not the addresses.
    EXPECT_EQ(UploadedLog(c.fields), c.log);
  }
}

}  // namespace
}  // namespace robot
