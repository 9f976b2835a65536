// Browser address requests for the scan: a browser that let a request time out, or answered
// slowly, is left alone for a while instead of holding up every scan.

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

// Answers from a table, taking the time the table gives; a window that does not answer takes
// the whole time-out.
class FakeQuery : public BrowserAddressQuery {
 public:
  explicit FakeQuery(FakeClock& clock) : clock_(clock) {}
  static constexpr std::uint64_t kTimeOut = 500;
  std::map<WindowId, BrowserAnswer> answers;
  std::map<WindowId, std::uint64_t> answerMilliseconds;
  std::vector<WindowId> asked;

  BrowserAnswer QueryBrowserAddress(WindowId window) override {
    asked.push_back(window);
    const BrowserAnswer answer = answers[window];
    clock_.now += answer.answered ? answerMilliseconds[window] : kTimeOut;
    return answer;
  }
  long Count(WindowId window) const { return std::count(asked.begin(), asked.end(), window); }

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

TEST_F(PacedAddresses, PassesAnswersOnAndAsksQuickBrowsersAtEveryScan) {
  query.answerMilliseconds[1] = 40;
  for (int scan = 0; scan < 3; ++scan) {
    EXPECT_THAT(addresses.BrowserUrlOfWindow(1), Optional(Eq(u"http://example.com/"))) << scan;
    EXPECT_THAT(addresses.BrowserUrlOfWindow(3), Optional(Eq(u""))) << scan;
    clock.now += 200;
  }
  EXPECT_THAT(query.asked, ElementsAre(1, 3, 1, 3, 1, 3));
}

TEST_F(PacedAddresses, LeavesABrowserThatTimedOutAloneForAWhileAfterTheTimeOut) {
  EXPECT_EQ(addresses.BrowserUrlOfWindow(2), std::nullopt);
  const std::uint64_t timedOutAt = clock.now;  // the time-out has passed
  const std::uint64_t quietEnd = timedOutAt + PacedBrowserAddresses::kQuietAfterNoAnswerMilliseconds;
  for (; clock.now < quietEnd; clock.now += 200) {
    EXPECT_EQ(addresses.BrowserUrlOfWindow(2), std::nullopt);
    EXPECT_THAT(addresses.BrowserUrlOfWindow(1), Optional(Eq(u"http://example.com/")));  // others are still asked
  }
  EXPECT_EQ(query.Count(2), 1);

  clock.now = quietEnd;
  query.answers[2] = BrowserAnswer{true, u"http://back.example/"};
  EXPECT_THAT(addresses.BrowserUrlOfWindow(2), Optional(Eq(u"http://back.example/")));
  // Answering at once again, it is asked at every scan.
  EXPECT_THAT(addresses.BrowserUrlOfWindow(2), Optional(Eq(u"http://back.example/")));
  EXPECT_EQ(query.Count(2), 3);
}

TEST_F(PacedAddresses, LeavesASlowBrowserAloneFourTimesAsLongAsItsAnswerTook) {
  query.answerMilliseconds[1] = 300;
  EXPECT_THAT(addresses.BrowserUrlOfWindow(1), Optional(Eq(u"http://example.com/")));
  const std::uint64_t quietEnd = clock.now + 4 * 300;
  for (; clock.now < quietEnd; clock.now += 200) EXPECT_EQ(addresses.BrowserUrlOfWindow(1), std::nullopt);
  EXPECT_EQ(query.Count(1), 1);
  clock.now = quietEnd;
  EXPECT_THAT(addresses.BrowserUrlOfWindow(1), Optional(Eq(u"http://example.com/")));
  EXPECT_EQ(query.Count(1), 2);
}

}  // namespace
}  // namespace quadrelle
