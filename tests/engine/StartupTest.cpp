// The game as a program: what it says when it cannot start, and that it closes cleanly.

#include <gtest/gtest.h>

#include <algorithm>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct Outcome {
    int ExitCode = -1;
    std::string Errors;
};

std::filesystem::path GameProgram() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "brindlemoor";
}

// Runs a copy of the game at `program` with a private data directory, the offscreen display and no
// sound unless `environment` says otherwise ("NAME=value ..."), and asks it to quit after `stopAfter`
// seconds, as closing its window does.
Outcome RunGame(const std::filesystem::path& program, const std::filesystem::path& home,
                const std::string& environment = "", const char* stopAfter = "20") {
    // Leaks are checked in process, where the graphics driver stays loaded; here it is unloaded at
    // exit and its memory would read as lost.
    const std::string command =
        "cd '" + home.string() + "' && env -i XDG_DATA_HOME='" + (home / "data").string() + "' HOME='" +
        home.string() + "' XDG_RUNTIME_DIR='" + home.string() +
        "' ASAN_OPTIONS=detect_leaks=0 SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " + environment +
        " timeout --preserve-status -s INT " + stopAfter + " '" + program.string() + "' 2> errors.txt";
    Outcome outcome;
    const int status = std::system(command.c_str());
    outcome.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream errors(home / "errors.txt");
    std::ostringstream text;
    text << errors.rdbuf();
    outcome.Errors = text.str();
    return outcome;
}

class StartupTest : public ::testing::Test {
protected:
    void SetUp() override {
        Home = std::filesystem::temp_directory_path() / ("brindlemoor-startup-" + std::to_string(getpid()));
        std::filesystem::remove_all(Home);
        std::filesystem::create_directories(Home / "game" / "build" / "release" / "bin");
        Program = Home / "game" / "build" / "release" / "bin" / "brindlemoor";
        std::filesystem::copy_file(GameProgram(), Program);
    }
    void TearDown() override { std::filesystem::remove_all(Home); }
    std::filesystem::path Home;
    std::filesystem::path Program;
};

TEST_F(StartupTest, SaysInOneLineWhatIsMissingAndExitsWithAFailure) {
    const Outcome noAssets = RunGame(Program, Home);
    EXPECT_NE(noAssets.ExitCode, 0);
    EXPECT_EQ(std::count(noAssets.Errors.begin(), noAssets.Errors.end(), '\n'), 1) << noAssets.Errors;
    EXPECT_NE(noAssets.Errors.find("assets are missing"), std::string::npos) << noAssets.Errors;
    // The same line is kept in the data directory's error log.
    std::ifstream log(Home / "data" / "Brindlemoor" / "errors.log");
    std::string line;
    std::getline(log, line);
    EXPECT_NE(line.find("assets are missing"), std::string::npos);

    std::filesystem::create_directories(Home / "game" / "build" / "assets");
    struct Case {
        const char* Environment;
        const char* Says;
    };
    const Case cases[] = {
        {"SDL_VIDEODRIVER=nosuchdriver", "no display"},
        // Without a display SDL would draw into memory unseen.
        {"SDL_VIDEODRIVER=", "no display"},
        // SDL's own setting can force its software renderer, which cannot blend premultiplied colour.
        {"SDL_RENDER_DRIVER=software", "OpenGL drawing is not available"},
    };
    for (const Case& c : cases) {
        const Outcome outcome = RunGame(Program, Home, c.Environment);
        EXPECT_NE(outcome.ExitCode, 0) << c.Environment;
        EXPECT_EQ(std::count(outcome.Errors.begin(), outcome.Errors.end(), '\n'), 1) << outcome.Errors;
        EXPECT_NE(outcome.Errors.find(c.Says), std::string::npos) << outcome.Errors;
    }
}

TEST_F(StartupTest, RunsWithItsAssetsEvenWithoutSoundAndQuitsCleanlyWhenAsked) {
    // The build's own baked assets, where the game looks for them beside its program.
    std::filesystem::create_directory_symlink(BRINDLEMOOR_TEST_ASSET_DIR, Home / "game" / "build" / "assets");
    for (const char* environment : {"", "SDL_AUDIODRIVER=nosuchdriver"}) {
        // SDL turns the interrupt into the same quit event that closing the window sends.
        const Outcome run = RunGame(Program, Home, environment, "2");
        EXPECT_EQ(run.ExitCode, 0) << environment << ": " << run.Errors;
        EXPECT_EQ(run.Errors, "") << environment;
    }
}

} // namespace
