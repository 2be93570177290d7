/*
 * Turns the argument strings into a CommandLine in one pass from left to right. An option with a
 * value takes the argument after it by moving the loop's own index on, and a repeated option
 * overwrites the earlier one. Bad input raises no exception: the first problem is left as text in
 * error and ends the pass, so a caller has to look at error before using the other fields.
 */
#include "CommandLine.h"

#include <charconv>
#include <cstdint>

namespace {

// The whole text must be the number; from_chars takes no sign for unsigned types and reports
// overflow, so "-1" and "4294967296" are refused as a seed.
template <class Int>
bool ParseWhole(const std::string& text, Int& out) {
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // With trailing text, as in "12x", out already holds 12 although the result is false, so
    // callers must not use it after a failure.
    return !text.empty() && ec == std::errc() && ptr == text.data() + text.size();
}

bool ParseSize(const std::string& text, int& w, int& h) {
    // Splits at the first x: "1280x720x2" leaves "720x2" for the height, which fails as a whole
    // number.
    const auto x = text.find('x');
    if (x == std::string::npos) return false;
    return ParseWhole(text.substr(0, x), w) && ParseWhole(text.substr(x + 1), h) && w > 0 && h > 0 &&
           w <= CommandLine::kMaxSide && h <= CommandLine::kMaxSide;
}

}  // namespace

CommandLine CommandLine::Parse(const std::vector<std::string>& args) {
    CommandLine cl;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                cl.error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            cl.headless = true;
        } else if (a == "--help" || a == "-h") {
            cl.help = true;
        } else if (a == "--frames") {
            // A typed -1 parses but is refused, so a run without a limit is only possible by
            // leaving the option out; 0 is accepted.
            if (!value(v) || !ParseWhole(v, cl.frames) || cl.frames < 0) cl.error = "--frames takes a whole number";
        } else if (a == "--screenshot") {
            // The result can be ignored, since a missing value has already set error.
            value(cl.screenshot);
        } else if (a == "--size") {
            if (!value(v) || !ParseSize(v, cl.width, cl.height))
                cl.error = "--size takes WIDTHxHEIGHT, each from 1 to " + std::to_string(kMaxSide) + ", e.g. 1280x720";
        } else if (a == "--seed") {
            std::uint32_t s = 0;
            if (!value(v) || !ParseWhole(v, s))
                cl.error = "--seed takes a whole number from 0 to 4294967295";
            else
                cl.seed = s;
        } else if (a == "--data-dir") {
            value(cl.dataDir);
        } else if (a == "--script") {
            value(cl.script);
        } else if (a == "--monkey") {
            if (!value(v) || !ParseWhole(v, cl.monkeyEvents) || cl.monkeyEvents == 0)
                cl.error = "--monkey takes a number of events from 1 up";
        } else if (a == "--character-sheet") {
            value(cl.characterSheet);
        } else if (a == "--export-sounds") {
            value(cl.exportSounds);
        } else {
            cl.error = "unknown option " + a;
        }
        if (!cl.error.empty()) break;
    }
    return cl;
}

const char* CommandLine::Usage() {
    return "usage: sunnyrooms [--headless] [--frames N] [--screenshot FILE] [--size WxH] [--seed S]\n"
           "                  [--data-dir DIR] [--script FILE] [--export-sounds DIR] [--monkey EVENTS]\n"
           "                  [--character-sheet FILE]\n";
}
