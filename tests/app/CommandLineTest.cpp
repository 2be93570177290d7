/*
 * Checks how the command line parser accepts and refuses option values. Each case parses a fresh
 * argument list and reads the result: an empty error means success, and a refusal must carry a
 * message that names the option or the allowed range.
 */
#include <gtest/gtest.h>

#include "CommandLine.h"

namespace {

CommandLine Parse(std::vector<std::string> args) { return CommandLine::Parse(args); }

TEST(CommandLineTest, TheSeedIsAnyUnsigned32BitNumberAndNothingElse) {
    struct Case {
        const char* text;
        bool ok;
        std::uint32_t seed;
    };
    // 4294967295 is the largest 32-bit value and 4294967296 the first too large. The twenty-digit
    // number does not fit in 64 bits either, so a wider integer alone would not catch it.
    const Case cases[] = {
        {"0", true, 0},           {"42", true, 42},      {"4294967295", true, 4294967295u},
        {"4294967296", false, 0}, {"-1", false, 0},      {"+5", false, 0},
        {"12abc", false, 0},      {"", false, 0},        {"99999999999999999999", false, 0},
    };
    for (const auto& c : cases) {
        const CommandLine cl = Parse({"--seed", c.text});
        EXPECT_EQ(cl.error.empty(), c.ok) << c.text << ": " << cl.error;
        if (c.ok) {
            EXPECT_EQ(cl.seed, c.seed) << c.text;
        } else {
            EXPECT_NE(cl.error.find("0 to 4294967295"), std::string::npos) << cl.error;
        }
    }
}

TEST(CommandLineTest, SizesBeyondTheLimitOrMalformedAreRefused) {
    struct Case {
        const char* text;
        bool ok;
    };
    // The limit holds for each side alone: 8192x8192 passes, while 8193x100 fails on its width.
    const Case cases[] = {
        {"1280x720", true},  {"8192x8192", true}, {"1x1", true},       {"16384x16384", false},
        {"8193x100", false}, {"0x720", false},    {"-5x720", false},   {"1280", false},
        {"1280x", false},    {"x720", false},     {"1280x720x3", false},
    };
    for (const auto& c : cases) {
        const CommandLine cl = Parse({"--headless", "--size", c.text});
        EXPECT_EQ(cl.error.empty(), c.ok) << c.text << ": " << cl.error;
        if (!c.ok) {
            EXPECT_NE(cl.error.find("--size"), std::string::npos) << cl.error;
        }
    }
    EXPECT_EQ(Parse({"--size", "640x480"}).width, 640);
    EXPECT_EQ(Parse({"--size", "640x480"}).height, 480);
}

TEST(CommandLineTest, AnOptionWithoutItsValueIsAnError) {
    for (const char* option : {"--seed", "--size", "--frames", "--script", "--screenshot"}) {
        const CommandLine cl = Parse({option});
        // rfind with position 0 matches only at the start, so the message must begin with the
        // option's name.
        EXPECT_EQ(cl.error.rfind(option, 0), 0u) << option << ": " << cl.error;
    }
}

}  // namespace
