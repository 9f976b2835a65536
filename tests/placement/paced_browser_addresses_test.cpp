// Browser address requests for the scan: a browser that let a request time out is left alone
// for a while instead of costing a time-out at every scan.

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "placement/paced_browser_addresses.h"

namespace quadrelle {
namespace {

using ::testing::ElementsAre;
using ::testing::Eq;
using ::testing::Optional;

class FakeClock : public MillisecondClock {
 public:
  std::uint64_t now = 1000;
  std::uint64_t NowMilliseconds() override { return now; }
};

// Answers from a table; a window that does not answer takes the whole time-out.
class FakeQuery : public BrowserAddressQuery {
 public:
  explicit FakeQuery(FakeClock& clock) : clock_(clock) {}
  static constexpr std::uint64_t kTimeOut = 250;
  std::map<WindowId, BrowserAnswer> answers;
  std::vector<WindowId> asked;

  BrowserAnswer QueryBrowserAddress(WindowId window) override {
    asked.push_back(window);
    const BrowserAnswer answer = answers[window];
    if (!answer.answered) clock_.now += kTimeOut;
    return answer;
  }

 private:
  FakeClock& clock_;
};

struct PacedAddresses : ::testing::Test {
  FakeClock clock;
  FakeQuery query{clock};
  PacedBrowserAddresses addresses{query, clock};

  PacedAddresses() {
    query.answers[1] = BrowserAnswer{true, u"http://example.com/"};
    query.answers[2] = BrowserAnswer{false, u""};
    query.answers[3] = BrowserAnswer{true, u""};
  }
};

TEST_F(PacedAddresses, PassesAnswersOnAndAsksAnsweringBrowsersEveryTime) {
  EXPECT_THAT(addresses.BrowserUrlOfWindow(1), Optional(Eq(u"http://example.com/")));
  EXPECT_THAT(addresses.BrowserUrlOfWindow(3), Optional(Eq(u"")));
  EXPECT_THAT(addresses.BrowserUrlOfWindow(1), Optional(Eq(u"http://example.com/")));
  EXPECT_THAT(query.asked, ElementsAre(1, 3, 1));
}

TEST_F(PacedAddresses, LeavesABrowserThatTimedOutAloneForTheQuietTimeAfterTheTimeOut) {
  EXPECT_EQ(addresses.BrowserUrlOfWindow(2), std::nullopt);
  const std::uint64_t timedOutAt = clock.now;  // the time-out has passed
  for (clock.now = timedOutAt; clock.now < timedOutAt + PacedBrowserAddresses::kQuietMilliseconds; clock.now += 200) {
    EXPECT_EQ(addresses.BrowserUrlOfWindow(2), std::nullopt);
    EXPECT_THAT(addresses.BrowserUrlOfWindow(1), Optional(Eq(u"http://example.com/")));  // others are still asked
  }
  EXPECT_EQ(std::count(query.asked.begin(), query.asked.end(), 2), 1);

  clock.now = timedOutAt + PacedBrowserAddresses::kQuietMilliseconds;
  query.answers[2] = BrowserAnswer{true, u"http://back.example/"};
  EXPECT_THAT(addresses.BrowserUrlOfWindow(2), Optional(Eq(u"http://back.example/")));
  // Answering again, it is asked at every scan.
  EXPECT_THAT(addresses.BrowserUrlOfWindow(2), Optional(Eq(u"http://back.example/")));
  EXPECT_EQ(std::count(query.asked.begin(), query.asked.end(), 2), 3);
}

}  // namespace
}  // namespace quadrelle
