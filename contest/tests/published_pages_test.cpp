// The pages of qsotally-contest as a committee publishes them: the output folder copied to a
// web site as it is, and read there in a browser (headless Chromium) on a phone and on a
// desktop.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "test_support/files.h"
#include "test_support/posix/shell.h"

namespace contest {
namespace {

namespace fs = std::filesystem;

const fs::path kTestdata = test_support::FixturePath("");

// The widths of a phone and of a desktop window, in CSS pixels.
constexpr int kWidths[] = {360, 1280};

// A harness around the pages, never part of them: each page in a frame of each width, and
// once all have loaded, with every toggle open, what each frame measures written into the
// harness's own page, which Chromium prints.
std::string Harness(const std::vector<std::string>& pages) {
  std::string frames;
  for (const std::string& page : pages) {
    for (const int width : kWidths) {
      frames += "<iframe src=\"out/" + page + "\" style=\"width:" + std::to_string(width) +
                "px\"></iframe>\n";
    }
  }
  return "<!DOCTYPE html>\n<html><head><meta charset=\"UTF-8\"/><title>harness</title>"
         "<style>iframe{display:block;border:0;height:900px}</style></head><body>\n" +
         frames + R"(<script>
addEventListener('load', () => {
  for (const frame of document.querySelectorAll('iframe')) {
    const page = frame.contentDocument;
    for (const details of page.querySelectorAll('details')) details.open = true;
    const root = page.documentElement;
    const figures = document.createElement('p');
    figures.textContent = [frame.getAttribute('src'), frame.style.width, frame.contentWindow.innerWidth,
                           root.clientWidth, root.scrollWidth].join(' ');
    document.body.append(figures);
  }
});
</script></body></html>
)";
}

class PublishedPagesTest : public ::testing::Test {
 protected:
  // Scores with the check the fixture contest of testdata/crosscheck and a log of long names,
  // copied into a folder of the scratch folder, and a log that is missing, all named by their
  // absolute paths, as a committee's script would name them.
  void SetUp() override {
    const fs::path logs = scratch_ / "committee's logs";
    fs::create_directory(logs);
    for (const auto& fixture : fs::directory_iterator(kTestdata / "crosscheck")) {
      fs::copy_file(fixture.path(), logs / fixture.path().filename());
    }
    test_support::WriteBytes(
        logs / "a_long_log_file_name_as_a_station_sent_it_by_mail_final_version_2.cbr",
        "START-OF-LOG: 3.0\r\nCALLSIGN: r9abcdefghijklmnopqrstuvw/qrp/mm\r\n"
        "CATEGORY-OPERATOR: SINGLE-OP-ASSISTED-ALL-BANDS-HIGH-POWER-OVERLAY-ROOKIE\r\n"
        "CLAIMED-SCORE: 123456789012345\r\n"
        "QSO: 14030 CW 2026-12-12 0850 R9ABCDEFGHIJKLMNOPQRSTUVW/QRP/MM 599 18ABC "
        "UA1AAA 599 01ABC\r\n");
    const test_support::ProgramResult result = test_support::RunCommand(test_support::CommandLine(
        QSOTALLY_CONTEST, {"--column", "auto", "--zone-column", "8", "--cross-check", "--out",
                           out_.string(), logs.string(), (scratch_ / "gone.log").string()}));
    ASSERT_EQ(result.status, 1) << result.err;
  }

  // standings.html and every check page, by their paths inside DIR.
  std::vector<std::string> Pages() const {
    std::vector<std::string> pages = {"standings.html"};
    for (const auto& entry : fs::recursive_directory_iterator(out_)) {
      if (entry.path().string().ends_with("_check.html")) {
        pages.push_back(entry.path().lexically_relative(out_).string());
      }
    }
    return pages;
  }

  test_support::ScratchFolder scratch_;
  const fs::path out_ = scratch_ / "out";
};

TEST_F(PublishedPagesTest, NameNoFolderOfTheCommitteesMachineAndLinkEachOtherRelatively) {
  const std::vector<std::string> pages = Pages();
  ASSERT_EQ(pages.size(), 5u);  // the standings and the 4 logs that took part
  std::map<std::string, std::set<std::string>> links;  // the pages each page links to
  for (const std::string& page : pages) {
    SCOPED_TRACE(page);
    const std::string bytes = test_support::ReadBytes(out_ / page);
    EXPECT_EQ(bytes.find(scratch_.path().string()), std::string::npos);
    const std::regex href("href=\"([^\"]*)\"");
    for (std::sregex_iterator link(bytes.begin(), bytes.end(), href), end; link != end; ++link) {
      const std::string address = (*link)[1];
      EXPECT_EQ(address.find(':'), std::string::npos) << address;
      ASSERT_FALSE(address.starts_with("/")) << address;
      // The folders of these logs need no percent-encoding.
      const fs::path target = (out_ / page).parent_path() / address;
      EXPECT_TRUE(fs::is_regular_file(target)) << address;
      links[page].insert(target.lexically_normal().lexically_relative(out_).string());
    }
  }
  const std::set<std::string> check_pages(pages.begin() + 1, pages.end());
  std::set<std::string> standings_links = check_pages;
  standings_links.insert("missing-logs.csv");
  EXPECT_EQ(links["standings.html"], standings_links);
  for (const std::string& page : check_pages) {
    EXPECT_EQ(links[page], std::set<std::string>{"standings.html"}) << page;
  }
  EXPECT_NE(test_support::ReadBytes(out_ / "standings.html").find("Cannot open file gone.log."),
            std::string::npos);
  for (const auto& entry : fs::recursive_directory_iterator(out_)) {
    if (entry.path().string().ends_with("_check.txt")) {
      EXPECT_EQ(test_support::ReadBytes(entry.path()).find(scratch_.path().string()),
                std::string::npos)
          << entry.path();
    }
  }
}

TEST_F(PublishedPagesTest, FitAPhoneAndADesktopWindowWithoutScrollingSideways) {
  const std::vector<std::string> pages = Pages();
  test_support::WriteBytes(scratch_ / "harness.html", Harness(pages));
  const test_support::ProgramResult chromium = test_support::RunCommand(
      std::string(CHROMIUM) +
      " --headless --no-sandbox --disable-gpu --no-first-run --disable-background-networking"
      " --disable-component-update --disable-sync --allow-file-access-from-files"
      " --window-size=1400,1000 --user-data-dir=" +
      test_support::Quoted((scratch_ / "profile").string()) + " --dump-dom file://" +
      test_support::Quoted((scratch_ / "harness.html").string()));
  ASSERT_EQ(chromium.status, 0) << chromium.err;

  const std::regex figures("<p>out/(\\S+) (\\d+)px (\\d+) (\\d+) (\\d+)</p>");
  std::size_t measured = 0;
  for (std::sregex_iterator frame(chromium.out.begin(), chromium.out.end(), figures), end;
       frame != end; ++frame, ++measured) {
    const std::string page = (*frame)[1];
    const int width = std::stoi((*frame)[2]);
    SCOPED_TRACE(page + " at " + std::to_string(width) + " pixels");
    EXPECT_EQ(std::stoi((*frame)[3]), width) << "the frame is not the width asked for";
    EXPECT_LE(std::stoi((*frame)[5]), std::stoi((*frame)[4])) << "it scrolls sideways";
  }
  EXPECT_EQ(measured, pages.size() * std::size(kWidths)) << chromium.out;
}

}  // namespace
}  // namespace contest
