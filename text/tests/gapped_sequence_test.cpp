#include "text/gapped_sequence.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace text {
namespace {

// A plain vector does what the store does, slowly; they must agree after every step, from a
// store built empty as well as from an assigned one, across many squeezes of the gaps. The
// index over the gaps is built at the first gap, so a store may also grow a long way before
// its first entry goes.
TEST(GappedSequence, AgreesWithAPlainVector) {
  struct Case {
    std::size_t start;
    int pushes_first;
  };
  std::mt19937 random(7);
  const auto pick = [&](std::size_t below) {
    return std::uniform_int_distribution<std::size_t>(0, below - 1)(random);
  };
  for (const auto [start, pushes_first] :
       {Case{0, 0}, Case{1, 0}, Case{300, 0}, Case{0, 1000}, Case{300, 700}}) {
    SCOPED_TRACE("start " + std::to_string(start) + ", pushes first " +
                 std::to_string(pushes_first));
    std::vector<std::string> model;
    for (std::size_t n = 0; n < start; ++n) {
      model.push_back(std::string("s").append(std::to_string(n)));
    }
    GappedSequence store;
    if (start != 0) store.Assign(model);
    for (int step = 0; step < 5000; ++step) {
      const std::size_t action = pick(8);
      if (model.empty() || step < pushes_first || action < 3) {
        const std::string entry = std::string("p").append(std::to_string(step));
        model.push_back(entry);
        store.PushBack(entry);
      } else if (action < 7) {
        const std::size_t i = pick(model.size());
        model.erase(model.begin() + static_cast<std::ptrdiff_t>(i));
        store.Erase(i);
      } else {
        const std::size_t i = pick(model.size());
        model[i] += "x";
        store[i] += "x";
      }
      ASSERT_EQ(store.size(), model.size()) << "step " << step;
      if (!model.empty()) {
        const std::size_t i = pick(model.size());
        ASSERT_EQ(store[i], model[i]) << "step " << step << " entry " << i;
        ASSERT_EQ(store.back(), model.back()) << "step " << step;
      }
    }
    std::vector<std::string> visited;
    store.ForEach([&](const std::string& entry) { visited.push_back(entry); });
    EXPECT_EQ(visited, model);
  }
}

}  // namespace
}  // namespace text
