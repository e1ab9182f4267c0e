// The options panel: opening and closing it around a paused game, resetting the character only
// during a life, switching the language, and the links it may open.

#include "scenes/FrontEndFixture.h"

#include "engine/ui/Text.h"
#include "shell/widgets/InputWidgets.h"
#include "simulation/characters/Hero.h"
#include "simulation/state/GameWorld.h"

#include <fstream>
#include <memory>

namespace Brindlemoor {
namespace {

using GameObjects::OptionsButtonGameObject;
using Managers::GameWorldManager;
using Managers::OverlayManager;

class OptionsTest : public Testing::FrontEndTest {
protected:
    // The main menu with a world behind it, whose hero may or may not have begun a life.
    void MenuWithWorld(bool rodentChosen) {
        ToMainMenu();
        auto& worlds = GameWorldManager::Instance();
        // Set directly instead of through the save slots, so a test can stay in the main menu with
        // the hero's state it asks for.
        worlds.GameWorld =
            std::make_shared<Simulation::GameWorld>(Managers::AppStateManager::Instance().AppState);
        worlds.GameWorld->CreateNewWorld(0);
        if (rodentChosen) {
            worlds.GameWorld->Hero->SelectRodentType(Simulation::RodentType::Rat);
        }
    }
    // Needs a current world. A pause shows in two places, the world's flag and a clock scale of 0,
    // and both must hold; a false answer means at least one of them is released.
    static bool Paused() {
        return GameWorldManager::Instance().GameWorld->IsPaused &&
               Engine::GameClock::Instance().TimeScale() == 0;
    }
    // A panel that does not exist and one that exists but is hidden both count as not shown.
    static bool PanelShown() {
        auto* panel = OptionsButtonGameObject::OptionsPanel();
        return panel != nullptr && GameObjects::IsPanelNodeShown(panel->GetNode());
    }
};

TEST_F(OptionsTest, ClosingThePanelGivesThePauseBack) {
    MenuWithWorld(false);
    ASSERT_TRUE(Driver::ClickNamed(Game(), "Options"));
    EXPECT_TRUE(PanelShown());
    EXPECT_TRUE(Paused());
    ASSERT_TRUE(Driver::ClickNamed(Game(), "Close"));
    EXPECT_FALSE(PanelShown());
    EXPECT_FALSE(Paused()) << "closing releases the panel's place on the overlay stack";
    EXPECT_TRUE(OverlayManager::Instance().OpenPanels.empty());

    // The button toggles; Escape closes as the close button does.
    OptionsButtonGameObject::ToggleOptionsPanel();
    EXPECT_TRUE(Paused());
    OptionsButtonGameObject::ToggleOptionsPanel();
    EXPECT_FALSE(Paused());
    // The third toggle opens the panel again, so that Escape has something to close.
    OptionsButtonGameObject::ToggleOptionsPanel();
    Game().PressKey(SDLK_ESCAPE);
    EXPECT_FALSE(PanelShown());
    EXPECT_FALSE(Paused());
}

TEST_F(OptionsTest, ResettingIsOfferedOnlyDuringALifeAndAsksFirst) {
    MenuWithWorld(false);
    OptionsButtonGameObject::ToggleOptionsPanel();
    Game().Step();
    // The button is hidden by a scale of 0, not removed, so it can still be found by name.
    EXPECT_EQ(Driver::FindNamed("ResetCharacter")->LocalScale.X, 0)
        << "between lives there is nothing to end";
    // The result is left unchecked: whether the click lands does not matter, as long as no
    // question appears.
    Driver::ClickNamed(Game(), "ResetCharacter");
    EXPECT_EQ(Driver::FindNamed("Yes"), nullptr);
    // Closed here and opened again after a rodent is chosen, so the panel is shown afresh with a
    // life under way.
    OptionsButtonGameObject::ToggleOptionsPanel();

    GameWorldManager::Instance().GameWorld->Hero->SelectRodentType(Simulation::RodentType::Rat);
    OptionsButtonGameObject::ToggleOptionsPanel();
    Game().Step();
    EXPECT_EQ(Driver::FindNamed("ResetCharacter")->LocalScale.X, 1);
    ASSERT_TRUE(Driver::ClickNamed(Game(), "ResetCharacter"));
    ASSERT_TRUE(Driver::ClickNamed(Game(), "No"));
    EXPECT_FALSE(GameObjects::BaseGameObject::IsAnySceneSwitching());
    ASSERT_TRUE(Driver::ClickNamed(Game(), "ResetCharacter"));
    ASSERT_TRUE(Driver::ClickNamed(Game(), "Yes"));
    EXPECT_TRUE(GameObjects::BaseGameObject::IsAnySceneSwitching());
    EXPECT_FALSE(Paused()) << "a switch asked for while paused still fades";
    ExpectSwitchTo("ReincarnationScene");
}

TEST_F(OptionsTest, LinksOpenOnlyForTheWeb) {
    for (const char* link : {"javascript:alert(1)", "file:///etc/passwd", "https://example.org/a b",
                             "https://example.org/\";rm -rf ~"}) {
        Game().ExpectLog(std::string("Refused to open link: ") + link);
        EXPECT_FALSE(GameObjects::OpenURLGameObject::OpenURL(link)) << link;
    }
}

// The game's tables and a small second one made here.
class LanguageTest : public OptionsTest {
protected:
    Testing::HarnessSettings Settings() const override { return {.AssetDirectory = Assets.Root}; }
    // The second table is written before the base SetUp, as the game must find it when it starts.
    // Data/ in the copy is a real folder holding links, so a new file there leaves the baked
    // assets untouched.
    void SetUp() override {
        std::ifstream in(Testing::AssetFolderCopy::Baked() / "Data/translations_en-US.json");
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Starting from the full English table keeps the texts not changed below in English.
        auto tables = Simulation::TranslationContainer::Parse(text);
        auto& ui = tables.Categories["UI"];
        ui.GetOrCreate("Text_Options_Title", "").Values = {{.Texts = {"Réglages"}}};
        ui.GetOrCreate("Text_Language_fr-XX", "Français");
        ui.GetOrCreate("Text_Language_en-US", "English");
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before the game starts.
        std::ofstream(Assets.Root / "Data/translations_fr-XX.json") << tables.ToJson();
        OptionsTest::SetUp();
    }
    // Built with the test object, so the folder is there before SetUp writes into it and goes away
    // after TearDown.
    Testing::AssetFolderCopy Assets{""};
};

TEST_F(LanguageTest, EachShippedTableHasAButtonAndTheChoiceIsKept) {
    ToMainMenu();
    ASSERT_TRUE(Driver::ClickNamed(Game(), "Options"));
    ASSERT_NE(Driver::FindNamed("Language_en-US"), nullptr);
    ASSERT_TRUE(Driver::ClickNamed(Game(), "Language_fr-XX"));
    EXPECT_EQ(Driver::FindNamed("MainPanel/Title")->Get<Engine::Text>()->Content(), "Réglages")
        << "the views on screen speak the new language at once";
    auto& settings = Managers::AppStateManager::Instance();
    EXPECT_EQ(settings.AppState.Language, "fr-XX");
    EXPECT_EQ(settings.LoadState()->Language, "fr-XX") << "and so does the next start";
    ASSERT_TRUE(Driver::ClickNamed(Game(), "Language_en-US"));
    EXPECT_EQ(Driver::FindNamed("MainPanel/Title")->Get<Engine::Text>()->Content(), "Options");
}

} // namespace
} // namespace Brindlemoor
