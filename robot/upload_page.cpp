/*
 * Builds the HTML upload form, or a short notice in its place once `passed` is set, and wraps it
 * in the page frame.
 */
#include "robot/upload_page.h"

#include "contest/page_text.h"

namespace robot {

std::string UploadPage(const PageFrame& frame, std::optional<UtcMinute> deadline, bool passed) {
  const RobotWords& words = frame.words;
  // `passed` alone decides this, so the notice comes back even when `deadline` is empty;
  // `deadline` only adds a line above the form.
  if (passed) return NoticePage(frame, words.upload_heading, {words.deadline_passed});
  using contest::PageText;
  std::string body = Paragraph(words.upload_intro);
  if (deadline) body += Paragraph(words.open_until(ShownUtcMinute(*deadline)));
  // The field names `log` and `text` and the multipart encoding are what the receiver of the post
  // has to look for, so change both sides together.
  body +=
      "<form method=\"post\" action=\"/upload\" enctype=\"multipart/form-data\" "
      "accept-charset=\"UTF-8\">\n"
      "<p><label for=\"log\">" +
      PageText(words.file_label) +
      "</label><br/><input type=\"file\" id=\"log\" name=\"log\"/></p>\n"
      "<p><label for=\"text\">" +
      PageText(words.text_label) +
      "</label><br/><textarea id=\"text\" name=\"text\" rows=\"12\" cols=\"80\"></textarea></p>\n"
      "<p><button type=\"submit\">" +
      PageText(words.send_button) + "</button></p>\n</form>\n";
  return WholePage(frame, words.upload_heading, body);
}

}  // namespace robot
