/*
 * Checks that applicationArguments drops argv[0], keeps each later argument in order, and gives an
 * empty string for one that is not valid UTF-8.
 */
#include "command_line.h"

#include <gtest/gtest.h>

namespace vexlow::host {
namespace {

TEST(CommandLineTest, DropsProgramPathAndEmptiesInvalidUtf8) {
    const char* argv[] = {"/opt/vexlow/vexlow", "--flag", "Zoë", "\xff\xfe", "", "plain"};
    const std::vector<std::string> expected = {"--flag", "Zoë", "", "", "plain"};
    EXPECT_EQ(applicationArguments(6, argv), expected);
    EXPECT_TRUE(applicationArguments(1, argv).empty());
}

} // namespace
} // namespace vexlow::host
