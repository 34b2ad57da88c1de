/*
 * Provokes errors and checks what is reported. The first two tests hold a `CollectedErrors`, which
 * gathers the messages and lets the call go on, so its result can be checked too. The death test
 * keeps the default handler, which prints a report and ends the process with status 255.
 */
#include "OrvalisCore/SimpleVolumeBlock.h"
#include "VoxelTesting.h"

namespace orvalis {
namespace {

TEST(ErrorHandling, LogBase2ReportsWhatIsNotAPowerOfTwo) {
    const std::string zero = "Cannot compute the log of zero.";
    const std::string notAPower = "Input must be a power of two in order to compute the log.";
    // The log rounds down, so 24 gives 4. Zero gives -1 and fails both checks, in this order.
    const std::tuple<uint32_t, int32_t, std::vector<std::string>> cases[] = {
        {1, 0, {}}, {32, 5, {}}, {1U << 31, 31, {}}, {24, 4, {notAPower}}, {0, -1, {zero, notAPower}}};
    for (const auto& [n, log, reports] : cases) {
        const CollectedErrors errors;
        EXPECT_EQ(logBase2(n), log);
        EXPECT_EQ(CollectedErrors::messages, reports) << n;
    }
}

TEST(ErrorHandling, ABlockWithAnOddSideIsReportedAndThenAllocated) {
    const CollectedErrors errors;
    SimpleVolumeBlock<Colour> block;
    block.allocate(3);
    EXPECT_EQ(CollectedErrors::messages.size(), 2U);
    EXPECT_EQ(block.sideLength(), 3);
    EXPECT_EQ(block.sidePower(), 1);
    EXPECT_EQ(block.data()[26], Colour());
}

TEST(ErrorHandlingDeathTest, TheDefaultHandlerReportsAndExits) {
    // These patterns pin where each check stands in its source, so moving one means updating them.
    EXPECT_EXIT(logBase2(0), testing::ExitedWithCode(255),
                "^\n\n    Orvalis exception thrown!\n    ={25}\n.*\n    Line:    40\n    File:    .*Utility.cpp\n"
                "    Message: Cannot compute the log of zero.\n\n$");
    EXPECT_EXIT(SimpleVolumeBlock<Colour>().allocate(24), testing::ExitedWithCode(255),
                "Line:    114\n.*SimpleVolumeBlock.h\n    Message: Block side length must be a power of two.");
}

} // namespace
} // namespace orvalis
