#include <gtest/gtest.h>

#include "core/text/text.h"

using namespace brujula;

TEST(Text, Latin1ToUtf8TurnsHighBytesIntoTwo) {
  EXPECT_EQ(Latin1ToUtf8("\xE1rbol"), "\xC3\xA1rbol");
  EXPECT_EQ(Latin1ToUtf8("abc"), "abc");
  EXPECT_EQ(Latin1ToUtf8("\xFF"), "\xC3\xBF");
}
