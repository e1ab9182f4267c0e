// brindlemoor-soak: plays the real game, undrawn, for a stretch of game time with the auto-player in
// charge of everything it can do, and reports what went wrong.
//
//     brindlemoor-soak --rodent Beaver --minutes 600 --seed 7 --data /tmp/beaver
//
// It starts the game on the data folder, resumes slot 0 (or makes a new game there), frees the
// rodent and makes it the only choice of the strategy plan, so that every life is that rodent, turns
// every auto-player option on and presses whatever the auto-player leaves to the player (the
// challenges, the first story, the tutorial pages and the achievement pop-ups). Now and
// then it saves, goes back to the main menu and resumes the slot. It ends with one JSON line and
// exits non-zero when the error log got an entry or the game stood still for two minutes.

#include "Soak.h"

#include <charconv>
#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>

namespace {

void Usage() {
    std::cerr << "usage: brindlemoor-soak --rodent NAME --minutes N --seed S --data DIR\n";
}

template <class T> bool ParseNumber(std::string_view text, T& value) {
    const auto* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    return result.ec == std::errc() && result.ptr == end;
}

} // namespace

int main(int argc, char** argv) {
    Brindlemoor::Soak::SoakSettings settings;
    bool haveData = false;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view flag = argv[i];
        const std::string_view value = argv[i + 1];
        bool ok = true;
        if (flag == "--rodent") {
            ok = Brindlemoor::Soak::ParseRodent(value, settings.Rodent);
        } else if (flag == "--minutes") {
            ok = ParseNumber(value, settings.Minutes) && settings.Minutes > 0;
        } else if (flag == "--seed") {
            ok = ParseNumber(value, settings.Seed);
        } else if (flag == "--data") {
            settings.DataDirectory = std::string(value);
            haveData = !settings.DataDirectory.empty();
        } else {
            ok = false;
        }
        if (!ok) {
            std::cerr << "brindlemoor-soak: bad " << flag << " " << value << "\n";
            Usage();
            return 2;
        }
    }
    if (argc % 2 == 0 || !haveData) {
        Usage();
        return 2;
    }
    const Brindlemoor::Soak::SoakResult result = Brindlemoor::Soak::Run(settings);
    std::cout << Brindlemoor::Soak::ToJson(result) << std::endl;
    return result.StartFailed || result.Errors > 0 || result.Stalls > 0 ? 1 : 0;
}
