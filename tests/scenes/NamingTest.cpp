// Naming a new hero: the keys, the length limits, the start button, and a save that fails.

#include "scenes/FrontEndFixture.h"

#include "engine/ui/Text.h"
#include "persistence/FileSystem.h"
#include "shell/OverlayManager.h"
#include "simulation/characters/Hero.h"
#include "simulation/state/GameWorld.h"

#include <stdexcept>

namespace Brindlemoor {
namespace {

using Managers::GameWorldManager;

// A disk on which nothing can be written.
class FullDisk : public Persistence::FileSystem {
public:
    // Only writing fails; the other calls keep the base class's behaviour.
    void WriteAndSync(const std::filesystem::path& /*path*/, std::string_view /*text*/) override {
        throw std::runtime_error("the disk is full");
    }
};

class NamingTest : public Testing::FrontEndTest {
protected:
    void SetUp() override {
        FrontEndTest::SetUp();
        ToSlots();
        // No slot card is clicked first, unlike in NameHero, so the slot is the one already chosen
        // when the scene opens.
        ASSERT_TRUE(Driver::ClickNamed(Game(), "Choose"));
        ASSERT_TRUE(Driver::WaitForScene(Game(), "NameCharacterScene"));
    }
    void TearDown() override {
        GameWorldManager::Instance().UseFileSystem(Persistence::DiskFileSystem());
        FrontEndTest::TearDown();
    }
    static std::string Name() { return Driver::FindNamed("NamePlate/Name")->Get<Engine::Text>()->Content(); }
    static Engine::Button& Begin() { return *Driver::FindNamed("Start")->Get<Engine::Button>(); }
};

TEST_F(NamingTest, TheNameTakesThreeToFifteenCharacters) {
    Driver::Type(Game(), "ab");
    EXPECT_FALSE(Begin().IsInteractable());
    Driver::Type(Game(), "c");
    EXPECT_TRUE(Begin().IsInteractable());
    // These 14 letters would bring the name to 17; 12 of them fit, so it ends in o, and p and q
    // are lost.
    Driver::Type(Game(), "defghijklmnopq");
    EXPECT_EQ(Name(), "abcdefghijklmno") << "the sixteenth letter is dropped";
}

TEST_F(NamingTest, ShiftTypesCapitalsButNotOnTheScreensKeys) {
    Driver::Type(Game(), "A");
    EXPECT_EQ(Name(), "A");
    Game().KeyDown(SDLK_LSHIFT, KMOD_LSHIFT);
    // The modifier is held down during a pointer click on the screen's key, which still gives a
    // small b.
    ASSERT_TRUE(Driver::ClickNamed(Game(), "Key_b"));
    Game().KeyUp(SDLK_LSHIFT);
    EXPECT_EQ(Name(), "Ab");
    // Backspace presses the screen's delete key; a delete with nothing left does nothing.
    Game().PressKey(SDLK_BACKSPACE);
    // Backspace has cut "Ab" to "A"; the first click empties the name and the second finds nothing
    // to delete.
    ASSERT_TRUE(Driver::ClickNamed(Game(), "Key_Delete"));
    ASSERT_TRUE(Driver::ClickNamed(Game(), "Key_Delete"));
    EXPECT_EQ(Name(), "");
}

TEST_F(NamingTest, OnceTheNewGameIsBeingMadeNothingStartsASecondOrLeaves) {
    Driver::Type(Game(), "Patience");
    Begin().Invoke();
    EXPECT_FALSE(Begin().IsInteractable());
    EXPECT_FALSE(Driver::FindNamed("Back")->Get<Engine::Button>()->IsInteractable());
    ASSERT_TRUE(Driver::StepUntil(Game(), [] { return !GameObjects::BackgroundWork::AnyRunning(); }));
    // This copy of the shared pointer keeps the first world alive, so a second one could not turn
    // up at the same address and pass the comparison below.
    const auto made = GameWorldManager::Instance().GameWorld;
    Begin().Invoke();
    Game().Step();
    EXPECT_FALSE(GameObjects::BackgroundWork::AnyRunning());
    EXPECT_EQ(GameWorldManager::Instance().GameWorld, made);
    ExpectSwitchTo("FirstStoryScene");
}

TEST_F(NamingTest, ASaveThatFailsIsToldAndThePlayerGoesOn) {
    FullDisk disk;
    // Swapped in after SetUp and before the start button, so the new game's save is what meets the
    // full disk.
    GameWorldManager::Instance().UseFileSystem(disk);
    Game().ExpectLog("GameWorldManager.DoSave");
    Game().ExpectLog("the disk is full");
    Driver::Type(Game(), "Unlucky");
    ASSERT_TRUE(Driver::ClickNamed(Game(), "Start"));
    // The save runs in the background, so the test waits for the panel to appear instead of
    // expecting it at once.
    ASSERT_TRUE(
        Driver::StepUntil(Game(), [] { return GameObjects::OverlayPanelGameObject::Panel() != nullptr; }));
    EXPECT_FALSE(GameObjects::BaseGameObject::IsAnySceneSwitching()) << "the player reads the message first";
    // A failed save does not cost the player the world: it stays current, with the name given.
    ASSERT_NE(GameWorldManager::Instance().GameWorld, nullptr);
    EXPECT_EQ(GameWorldManager::Instance().GameWorld->Hero->Name, "Unlucky");
    GameWorldManager::Instance().UseFileSystem(Persistence::DiskFileSystem());
    ASSERT_TRUE(Driver::ClickNamed(Game(), "Continue"));
    ExpectSwitchTo("FirstStoryScene");
}

} // namespace
} // namespace Brindlemoor
