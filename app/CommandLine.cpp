#include "CommandLine.h"

#include <charconv>

namespace {

bool ParseInt(const std::string& text, int& out) {
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size();
}

bool ParseSize(const std::string& text, int& w, int& h) {
    const auto x = text.find('x');
    if (x == std::string::npos) return false;
    return ParseInt(text.substr(0, x), w) && ParseInt(text.substr(x + 1), h) && w > 0 && h > 0 && w <= 16384 && h <= 16384;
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
            if (!value(v) || !ParseInt(v, cl.frames) || cl.frames < 0) cl.error = "--frames takes a whole number";
        } else if (a == "--screenshot") {
            value(cl.screenshot);
        } else if (a == "--size") {
            if (!value(v) || !ParseSize(v, cl.width, cl.height)) cl.error = "--size takes WIDTHxHEIGHT, e.g. 1280x720";
        } else if (a == "--seed") {
            int s = 0;
            if (!value(v) || !ParseInt(v, s)) cl.error = "--seed takes a whole number";
            cl.seed = static_cast<unsigned>(s);
        } else if (a == "--data-dir") {
            value(cl.dataDir);
        } else if (a == "--script") {
            value(cl.script);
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
           "                  [--data-dir DIR] [--script FILE] [--export-sounds DIR]\n";
}
