// Work on several cores taken in its own order: every item once, in order, at most a window read
// ahead of what is taken, each core with its own state, and a stop that ends the run.
#include "cli/commands/in_order_on_cores.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <optional>
#include <vector>

namespace ortivo {
namespace {

// A core's state: how many items it computed.
struct Count {
  int items = 0;
};

struct Case {
  int jobs;
  std::size_t window;
  int items;
  int stopAt;  // the item whose take stops the run; -1 none
};

class InOrderOnCores : public testing::TestWithParam<Case> {};

TEST_P(InOrderOnCores, TakesEachItemInOrderWithinTheWindow) {
  const Case c = GetParam();
  std::atomic<int> read = 0;  // read on the cores, looked at where the items are taken
  std::vector<int> taken;
  std::size_t mostAhead = 0;
  RunInOrderOnCores<int, long, Count>(
      c.jobs, c.window,
      [&]() -> std::optional<int> {
        if (read == c.items) return std::nullopt;
        return read++;
      },
      [](Count& count, const int& item, long& result) {
        ++count.items;
        // Uneven work: a later item is often done before an earlier one.
        volatile long work = 0;
        for (int i = 0; i < (item % 7) * 20000; ++i) work = work + i % 3;
        result = item * 10L;
      },
      [&](const int& item, const long& result) {
        EXPECT_EQ(result, item * 10L);
        taken.push_back(item);
        mostAhead = std::max(mostAhead, static_cast<std::size_t>(read) - taken.size() + 1);
        return item != c.stopAt;
      });
  const int expected = c.stopAt < 0 ? c.items : c.stopAt + 1;
  ASSERT_EQ(static_cast<int>(taken.size()), expected);
  for (int i = 0; i < expected; ++i) EXPECT_EQ(taken[static_cast<std::size_t>(i)], i);
  EXPECT_LE(mostAhead, std::max<std::size_t>(c.window, 1));
}

INSTANTIATE_TEST_SUITE_P(Runs, InOrderOnCores,
                         testing::Values(Case{1, 1, 50, -1}, Case{4, 32, 500, -1},
                                         Case{15, 120, 1000, -1}, Case{3, 5, 200, 77},
                                         Case{8, 64, 0, -1}, Case{16, 4, 3, -1}));

}  // namespace
}  // namespace ortivo
