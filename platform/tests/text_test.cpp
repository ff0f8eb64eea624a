#include <gtest/gtest.h>

#include "platform/text.h"

TEST(Text, TrimRemovesBlanksAndTabs) {
  EXPECT_EQ(plat::Trim("  a b\t "), "a b");
  EXPECT_EQ(plat::Trim(""), "");
}
