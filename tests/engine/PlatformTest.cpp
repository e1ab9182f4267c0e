/*
 * Checks the platform layer against the real SDL window, the log file on disk and the rule for
 * which links may be opened. The tests share the Platform singleton and run inside the harness,
 * which is told of an expected log line before the call that writes it.
 */
#include "engine/platform/Platform.h"
#include "support/ErrorLog.h"
#include "support/harness/HarnessTest.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace Brindlemoor::Engine {
namespace {

class PlatformTest : public Testing::HarnessTest {};

TEST_F(PlatformTest, OpensAResizableHighDensityWindowThatKeepsTheScreenAwake) {
    auto& platform = Platform::Instance();
    SDL_Window* window = platform.NativeWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_STREQ(SDL_GetWindowTitle(window), "Brindlemoor");
    // The flags are a bit mask, so each property is tested by its own bit and other bits may be
    // set freely.
    const Uint32 flags = SDL_GetWindowFlags(window);
    EXPECT_NE(flags & SDL_WINDOW_RESIZABLE, 0U);
    EXPECT_NE(flags & SDL_WINDOW_ALLOW_HIGHDPI, 0U);
    EXPECT_FALSE(SDL_IsScreenSaverEnabled());

    platform.SetFullScreen(true);
    EXPECT_TRUE(platform.IsFullScreen());
    platform.SetFullScreen(false);
    EXPECT_FALSE(platform.IsFullScreen());
}

TEST_F(PlatformTest, WritesTheErrorLogIntoTheDataDirectory) {
    Game().ExpectLog("a failure worth keeping");
    ErrorLog::Instance().Write("a failure worth keeping");
    // Read back straight after Write, so the line must have reached the file by the time Write
    // returns, and must be the first one in it.
    std::ifstream log(Platform::Instance().DataDirectory() / "errors.log");
    std::string line;
    std::getline(log, line);
    EXPECT_EQ(line, "a failure worth keeping");
}

TEST_F(PlatformTest, OpensOnlyWebLinks) {
    struct Case {
        const char* Url;
        bool Openable;
    };
    const Case cases[] = {
        {"https://example.org/brindlemoor", true},
        {"HTTP://example.org", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://", false},
        {"https://example.org/a b", false},
        {"https://example.org/\"; rm -rf ~", false},
        {"https://example.org/\nsecond", false},
        {"ftp://example.org", false},
        {"", false},
    };
    // Only the check runs on this table; OpenLink is called just once below, with a refused link,
    // so the test launches no browser.
    for (const Case& c : cases) {
        EXPECT_EQ(Platform::IsOpenableLink(c.Url), c.Openable) << c.Url;
    }
    Game().ExpectLog("Refused to open link: file:///etc/passwd");
    EXPECT_FALSE(Platform::OpenLink("file:///etc/passwd"));
}

} // namespace
} // namespace Brindlemoor::Engine
