#pragma once

#include <string>
#include <vector>

#include "messages/catalogue.h"
#include "robot/contest_runs.h"
#include "robot/page_frame.h"
#include "robot/submission_store.h"

namespace robot {

// The form that asks for the committee's token, saying first that the last one given was
// wrong when `refused`.
std::string CommitteeLoginPage(const PageFrame& frame, messages::Language language, bool refused);

// What the committee's page shows besides its words.
struct CommitteeView {
  std::vector<Submission> submissions;  // in the order received
  ContestRunState run;
  bool standings_exist = false;  // a run's standings page is there to be linked
  bool already_running = false;  // this press of the button found a run under way
};

// The committee's page: the contest run's state with the button that starts one and the link
// to the standings, and every submission with its download.
std::string CommitteePage(const PageFrame& frame, messages::Language language,
                          const CommitteeView& view);

}  // namespace robot
