#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace robot {

// The text of an upload as every tool reads a log file (text::ReadText: Windows-1251, its
// encoding told by its bytes, CR LF line breaks), or nothing when the bytes are no text. No
// logger writes a 0 byte outside UTF-16, nor a control character other than tab, CR, LF and
// form feed; DOS tools may end a file with Ctrl-Z. So the bytes are no text when they are not
// read as UTF-16 and hold a 0 byte, or when the text read holds any other control character
// (below 32) except Ctrl-Z at its end. Throws text::Error for a text past the capacity.
std::optional<std::string> ReadUploadText(std::string_view bytes);

}  // namespace robot
