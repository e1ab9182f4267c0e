/*
 * Checks how pictures and sprite sheets are read from an asset folder, how long they stay cached,
 * how that folder is found, and how the harness judges error-log entries. The asset tests share
 * one temporary folder, written once before the first of them and removed after the last, and the
 * harness is pointed at it through Settings. Image files count rows from the top while textures
 * and sprites count from the bottom, so many expected numbers are flipped. Log entries a test
 * provokes are declared before the call that writes them.
 */
#include "engine/assets/Assets.h"
#include "engine/assets/AssetFolder.h"
#include "engine/core/Runtime.h"
#include "support/ErrorLog.h"
#include "support/harness/HarnessTest.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>

namespace Brindlemoor::Engine {
namespace {

// A baked folder of its own, with a picture, a sheet and its JSON.
class AssetsTest : public Testing::HarnessTest {
protected:
    static std::filesystem::path Folder() {
        static const auto folder = std::filesystem::temp_directory_path() / "brindlemoor-assets-test";
        return folder;
    }
    // Runs once before any fixture of this suite is made, so the files exist by the time the
    // harness is given the folder.
    static void SetUpTestSuite() {
        std::filesystem::create_directories(Folder() / "Images" / "UI");
        WritePng(Folder() / "Images" / "UI" / "cancel.png", 8, 4);
        WritePng(Folder() / "Images" / "UI" / "misc.png", 20, 10);
        std::ofstream(Folder() / "Images" / "UI" / "misc.json")
            << R"({"pixelsPerUnit": 10, "frames": [{"name": "bottle", "rect": [0, 0, 8, 10], "pivot": [4, 10]},)"
            << R"( {"name": "bag", "rect": [10, 2, 6, 8], "pivot": [3, 4]}]})";
    }
    static void TearDownTestSuite() { std::filesystem::remove_all(Folder()); }
    static void WritePng(const std::filesystem::path& file, int width, int height) {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 10, 20, 30, 255));
        // The top-left pixel is red, so that reading rows shows which way up the image is.
        static_cast<Uint32*>(surface->pixels)[0] = SDL_MapRGBA(surface->format, 255, 0, 0, 255);
        IMG_SavePNG(surface, file.string().c_str());
        SDL_FreeSurface(surface);
    }
    Testing::HarnessSettings Settings() const override { return {.AssetDirectory = Folder()}; }
};

TEST_F(AssetsTest, ReadsPicturesAndSheetsAndTheirRowsBottomUp) {
    auto& assets = Assets::Instance();
    auto texture = assets.LoadTexture("Images/UI/cancel");
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Width(), 8);
    // The same pointer from a second call shows that the cache answered and no second texture was
    // made.
    EXPECT_EQ(texture.get(), assets.LoadTexture("Images/UI/cancel").get()) << "read once";
    EXPECT_EQ(texture->ReadRow(3)[0], (Color{1, 0, 0, 1})) << "the file's top row is row 3";
    EXPECT_NEAR(texture->ReadRow(0)[0].G, 20.0 / 255, 1e-6);

    const Sprite whole = assets.LoadSprite("Images/UI/cancel");
    // A picture without JSON gets 108 pixels per unit and a pivot in its middle, here (4, 2) of 8
    // by 4.
    EXPECT_FLOAT_EQ(whole.Size().X, 8.0F / 108);
    EXPECT_EQ(whole.Pivot, (Vec2{4, 2}));

    auto sheet = assets.LoadSheet("Images/UI/misc");
    ASSERT_EQ(sheet->Count(), 2U);
    const Sprite bag = sheet->Frame(1);
    EXPECT_EQ(bag.Name, "bag");
    // 2 pixels from the top of a 10 high picture, 8 high: 0 from the bottom.
    EXPECT_EQ(bag.Region, (Rect{10, 0, 6, 8}));
    EXPECT_EQ(bag.Pivot, (Vec2{3, 4}));
    // Pivots are flipped within their frame, not within the picture: bottle is 10 high with its
    // pivot 10 from the top, which leaves 0. For bag it is 8 - 4 = 4.
    EXPECT_EQ(sheet->Frame(0).Pivot, (Vec2{4, 0})) << "a pivot at the frame's foot";
    EXPECT_FLOAT_EQ(sheet->Frame(0).Size().Y, 1);
    // The sheet has frames 0 and 1; an index past the end yields an invalid sprite instead of
    // failing.
    EXPECT_FALSE(sheet->Frame(2).IsValid());
    EXPECT_EQ(sheet->Frame("bottle").Region.Width, 8);
}

TEST_F(AssetsTest, RefusesPathsOutsideTheFolderAndReportsMissingOnes) {
    auto& assets = Assets::Instance();
    // The last path would lead back into the folder, yet it is refused too: a ".." is enough,
    // wherever it ends up.
    for (const char* path : {"../Images/UI/cancel", "/Images/UI/cancel", "Images/../Images/UI/cancel"}) {
        Game().ExpectLog(std::string("Refused asset path: ") + path);
        EXPECT_FALSE(assets.LoadTexture(path)) << path;
    }
    Game().ExpectMissingAsset("Images/UI/nothing");
    // A missing sheet still comes back as an object that can be asked for frames, so callers need
    // no null check before Frame.
    EXPECT_FALSE(assets.LoadSheet("Images/UI/nothing")->Frame(std::size_t{0}).IsValid());
}

TEST_F(AssetsTest, ReleasesWhatOnlyTheEndingSceneUsed) {
    auto& runtime = Runtime::Instance();
    auto& assets = Assets::Instance();
    // Weak pointers watch the textures without keeping them alive. Since the scene builders keep
    // no strong reference either, a texture that has not expired is being held by the cache.
    std::weak_ptr<Texture> onlyFirst;
    std::weak_ptr<Texture> both;
    runtime.RegisterScene("First", [&](Scene&) {
        onlyFirst = assets.LoadTexture("Images/UI/cancel");
        both = assets.LoadTexture("Images/UI/misc");
    });
    runtime.RegisterScene("Second", [&](Scene&) { assets.LoadTexture("Images/UI/misc"); });
    runtime.RegisterScene("Third", [](Scene&) {});
    runtime.LoadSceneNow("First");
    EXPECT_FALSE(onlyFirst.expired());
    runtime.LoadSceneNow("Second");
    EXPECT_TRUE(onlyFirst.expired()) << "released with its scene";
    // The pointer was taken in the first scene, so this also shows that the texture was carried
    // over and not freed and read again.
    EXPECT_FALSE(both.expired()) << "still used by the running scene";
    runtime.LoadScene("Third");
    // LoadScene, unlike LoadSceneNow above, is given a frame of the game to carry out the change
    // before the result is checked.
    Game().Step();
    EXPECT_TRUE(both.expired());
    EXPECT_EQ(assets.CachedCount(), 0U);
}

TEST(AssetFolder, IsFoundBesideTheProgramInTheBuildTreeOrInstalled) {
    const auto root = std::filesystem::temp_directory_path() / "brindlemoor-folder-test";
    // Leftovers of an interrupted run could make the first search below succeed, so the tree
    // starts from nothing.
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "build" / "release" / "bin");
    std::filesystem::create_directories(root / "usr" / "bin");
    EXPECT_FALSE(FindAssetFolder(root / "build" / "release" / "bin"));
    std::filesystem::create_directories(root / "build" / "assets");
    std::filesystem::create_directories(root / "usr" / "share" / "brindlemoor" / "assets");
    // In the build tree the assets lie two levels above the program's folder; in an installed tree
    // they lie under share, beside bin.
    EXPECT_EQ(FindAssetFolder(root / "build" / "release" / "bin"), root / "build" / "assets");
    EXPECT_EQ(FindAssetFolder(root / "usr" / "bin"), root / "usr" / "share" / "brindlemoor" / "assets");
    std::filesystem::remove_all(root);
}

class HarnessExpectationTest : public Testing::HarnessTest {};

TEST_F(HarnessExpectationTest, ReportsUndeclaredEntriesAndDeclaredOnesThatNeverCame) {
    Game().ExpectMissingTranslation("Menu/Start");
    Game().ExpectLog("never written");
    ErrorLog::Instance().Write("Missing translation: Menu/Start");
    ErrorLog::Instance().Write("Missing asset: Images/UI/none");
    // The translation entry was declared and came, so it is no problem. The asset entry came
    // undeclared and the other declaration was never met, which makes two, with the undeclared
    // entry listed first.
    const auto problems = Game().UnexpectedEntries();
    ASSERT_EQ(problems.size(), 2U);
    EXPECT_EQ(problems[0], "Unexpected error-log entry: Missing asset: Images/UI/none");
    EXPECT_EQ(problems[1], "Expected error-log entry never came: never written");
    // Asking also settles what was reported, so the same problems are not returned twice.
    EXPECT_TRUE(Game().UnexpectedEntries().empty());
}

} // namespace
} // namespace Brindlemoor::Engine
