/*
 * Chooses the log among a form's fields and returns a view into the caller's bytes, which must
 * outlive it.
 */
#include "robot/upload_form.h"

#include <algorithm>

namespace robot {

bool NamesAPath(std::string_view file_name) {
  const bool control = std::any_of(file_name.begin(), file_name.end(), [](char c) {
    // Where char is signed, the bytes of a UTF-8 name such as "Лог" are negative and would pass
    // for control characters without the cast.
    return static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
  });
  return control || file_name.find_first_of("/\\:") != file_name.npos ||
         file_name.find("..") != file_name.npos;
}

std::variant<std::string_view, FormProblem> UploadedLog(const UploadFields& fields) {
  if (NamesAPath(fields.file_name)) return FormProblem::kFileNameNamesAPath;
  const std::string_view log = fields.file.empty() ? fields.text : fields.file;
  if (log.empty()) return FormProblem::kNothingSent;
  if (log.size() > kMostUploadBytes) return FormProblem::kTooLarge;
  return log;
}

}  // namespace robot
