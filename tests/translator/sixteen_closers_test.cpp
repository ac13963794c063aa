// Tests of the sixteen brackets followed at once.

#include "translator/sixteen_closers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "common/platform.h"

namespace sl {
namespace {

#if SLT_HAS_SSE2
// Sixteen brackets opened or closed in one step.
TEST(SixteenClosers, OpensOrClosesSixteenBracketsAtOnce) {
  char closers[17] = {};
  EXPECT_TRUE(closersOfSixteenOpenings("([[(((([(([[[(((", closers));
  EXPECT_STREQ(closers, ")]]))))]))]]])))");
  for (const char* notAllOpening : {"([[(((([(([[[(()", ")[[(((([(([[[(((", "([[((( [(([[[((("}) {
    std::fill(closers, closers + 16, 'x');
    EXPECT_FALSE(closersOfSixteenOpenings(notAllOpening, closers)) << notAllOpening;
    EXPECT_EQ(std::string(closers, 16), std::string(16, 'x')) << notAllOpening;
  }
  EXPECT_TRUE(closesSixteen(")))]]])))]]]))))", "))))]]])))]]])))"));
  EXPECT_FALSE(closesSixteen(")))]]])))]]])))]", "))))]]])))]]])))"));
  EXPECT_FALSE(closesSixteen("))))]]])))]]])))", "))))]]])))]]])))"));
  EXPECT_FALSE(closesSixteen("])))]]])))]]])))", "))))]]])))]]])))"));
}

#else
// Without the vector code no sixteen are followed at once, and nothing is
// stored for them.
TEST(SixteenClosers, LeavesEveryBracketToBeFollowedAlone) {
  char closers[17] = "xxxxxxxxxxxxxxxx";
  EXPECT_FALSE(closersOfSixteenOpenings("([[(((([(([[[(((", closers));
  EXPECT_STREQ(closers, "xxxxxxxxxxxxxxxx");
  EXPECT_FALSE(closesSixteen(")))]]])))]]]))))", "))))]]])))]]])))"));
}
#endif

}  // namespace
}  // namespace sl
