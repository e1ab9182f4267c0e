// brindlemoor-bake [--scale S] [--jobs N] [--force] SOURCE_DIR OUT_DIR
// Bakes the asset sources into the folder the game loads its assets from.

#include "bake/Baker.h"

#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>

namespace {

// Returns 2, so that a script can tell a wrong command line from a failed bake, which ends with
// EXIT_FAILURE.
int Usage() {
    std::cerr << "usage: brindlemoor-bake [--scale S] [--jobs N] [--force] SOURCE_DIR OUT_DIR\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    using namespace Brindlemoor::Bake;
    BakeOptions options;
    std::vector<std::string> folders;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        try {
            // When the value is missing because the option comes last, the test fails and the
            // argument falls through to the "--" branch, which prints the usage.
            if (argument == "--scale" && i + 1 < argc) {
                options.Options.Scale = std::stod(argv[++i]);
                // Written as a negated range so that "nan", which stod accepts, is refused too.
                if (!(options.Options.Scale > 0 && options.Options.Scale <= 4)) {
                    return Usage();
                }
            } else if (argument == "--jobs" && i + 1 < argc) {
                options.Threads = static_cast<unsigned>(std::stoul(argv[++i]));
            } else if (argument == "--force") {
                options.Force = true;
            } else if (argument.starts_with("--")) {
                return Usage();
            } else {
                folders.emplace_back(argument);
            }
        } catch (const std::exception&) {
            // stod and stoul throw on text that is no number or is out of range.
            return Usage();
        }
    }
    if (folders.size() != 2) {
        return Usage();
    }
    options.SourceDir = folders[0];
    options.OutDir = folders[1];
    // Flushed after each line, so progress shows at once even through a pipe.
    options.Print = [](const std::string& line) { std::cout << line << '\n' << std::flush; };
    try {
        const BakeResult result = RunBake(options, StandardModules());
        return result.Succeeded() ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::cerr << "brindlemoor-bake: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
