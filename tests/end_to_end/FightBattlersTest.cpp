// The fighters in the real fight scene, from a saved game: every hero skill and every enemy ability
// taking effect through its clip and handing its user back to idle; a death leading to the next
// life; a fight saved and resumed.

#include "combat_view/backdrop/TerrainTypeManager.h"
#include "combat_view/battlers/EnemyGameObject.h"
#include "combat_view/battlers/EnemySpawnerGameObject.h"
#include "combat_view/battlers/HeroGameObject.h"
#include "engine/core/Runtime.h"
#include "persistence/AppStateManager.h"
#include "persistence/GameWorldManager.h"
#include "rules/ItemsManager.h"
#include "rules/QuestManager.h"
#include "rules/StatsManager.h"
#include "rules/StoryManager.h"
#include "rules/TutorialManager.h"
#include "rules/ViceManager.h"
#include "scenes/Scenes.h"
#include "scenes/combat/GameWorldUpdaterGameObject.h"
#include "shell/OverlayManager.h"
#include "shell/audio/SoundManager.h"
#include "simulation/characters/Enemy.h"
#include "simulation/characters/Hero.h"
#include "simulation/mazes/MazeLane.h"
#include "simulation/quests/Quest.h"
#include "simulation/skills/SkillDefinition.h"
#include "simulation/state/GameWorld.h"
#include "support/EnumInfo.h"
#include "support/ErrorLog.h"
#include "support/TextAssets.h"
#include "support/harness/HarnessTest.h"
#include "translation/TranslationManager.h"

#include <gtest/gtest.h>

#include "Driver.h"

#include <algorithm>

namespace Brindlemoor::Testing {
namespace {

using namespace GameObjects::CombatScene;
using Managers::GameWorldManager;
using Simulation::CharacterState;
using Simulation::EnemySkill;
using Simulation::RodentType;
using Simulation::SkillType;

class FightBattlersTest : public HarnessTest {
protected:
    void SetUp() override {
        HarnessTest::SetUp();
        static const bool tablesReady = [] {
            Managers::ViceManager::Instance().Initialize();
            Managers::QuestManager::Instance().LoadResources();
            Managers::QuestManager::Instance().Initialize();
            Managers::ItemsManager::Instance().Initialize();
            Managers::StatsManager::Instance().Initialize(
                Managers::QuestManager::Instance().QuestAvailabilities);
            Managers::TerrainTypeManager::Instance().Initialize();
            Managers::StoryManager::Instance().Initialize();
            Managers::SoundManager::Instance().Initialize();
            return true;
        }();
        (void)tablesReady;
        Managers::AppStateManager::Instance().Initialize(Game().DataDirectory());
        GameWorldManager::Instance().Initialize(Game().DataDirectory());
        Managers::OverlayManager::Instance().Initialize();
        auto& translations = Managers::TranslationManager::Instance();
        ASSERT_TRUE(translations.LoadResources("en-US"));
        translations.Initialize();
        Scenes::RegisterAll();
        // The enemies' faces are not drawn yet: the heads-up bar of the enemy in front asks for them.
        if (!TextAssets::Resolve("Images/Characters/Enemies/faces/big_faces", {".png"})) {
            Game().ExpectMissingAsset("Images/Characters/Enemies/faces/big_faces");
        }
    }
    void TearDown() override {
        GameWorldManager::Instance().GameWorld.reset();
        HarnessTest::TearDown();
    }

    Simulation::GameWorld& World() { return *GameWorldManager::Instance().GameWorld; }
    Simulation::Hero& Hero() { return *World().Hero; }

    // A new hero of the rodent type in slot 0 with every skill of its type, on a Forest quest, saved and
    // read back as a resumed game is; then the fight scene.
    void StartFight(RodentType rodentType) {
        auto& manager = GameWorldManager::Instance();
        auto world = std::make_shared<Simulation::GameWorld>(Managers::AppStateManager::Instance().AppState);
        world->CreateNewWorld(0);
        // Every tutorial page read: a page would pause the fight.
        for (const auto& page : Managers::TutorialManager::Instance().TutorialItems) {
            world->TutorialsSeen.push_back(page->Index);
        }
        world->Hero->SelectRodentType(rodentType);
        world->Hero->RodentTypeSelected = true;
        for (int index = 0; index < 6; ++index) {
            world->Hero
                ->SkillLevels[Managers::StatsManager::Instance().SkillForRodentAndIndex(rodentType, index)] =
                1;
        }
        world->Hero->CalculateAllStats();
        world->CreatePotentialQuests();
        manager.CurrentSaveSlot = 0;
        manager.GameWorld = world;
        ASSERT_TRUE(manager.SaveState());
        manager.GameWorld.reset();
        ASSERT_TRUE(manager.LoadState(manager.SavedGames.front()));
        auto& quests = World().PotentialQuests;
        const auto found = std::ranges::find_if(quests, [](const auto& quest) {
            return quest->Availability.QuestLocation == Simulation::QuestLocation::Forest;
        });
        ASSERT_NE(found, quests.end());
        World().ChooseCurrentQuest(*found);
        Engine::Runtime::Instance().LoadSceneNow("CombatScene");
        View = Engine::Runtime::Instance().FindObjectOfType<HeroGameObject>();
        Spawner = Engine::Runtime::Instance().FindObjectOfType<EnemySpawnerGameObject>();
        ASSERT_NE(View, nullptr);
        ASSERT_NE(Spawner, nullptr);
        Game().Step(60);
    }

    // An enemy of the quest put on the hero's corridor `gap` units ahead, with a view of its own.
    std::shared_ptr<Simulation::Enemy> PlaceEnemy(float gap, const std::string& name = "Fox") {
        auto enemy = std::make_shared<Simulation::Enemy>(World());
        enemy->Name = name;
        enemy->EnemySpecial = Simulation::EnemySpecial::Canine | Simulation::EnemySpecial::Wild;
        enemy->Level = 1;
        enemy->Health = enemy->MaxHealth = 1e9;
        enemy->WeaponDamage = 1;
        // Slow to strike, so that the hero's own actions are what the tests watch.
        enemy->AttacksPerSecond = 1e-6;
        enemy->AttackAccuracy = 1;
        enemy->Defense = 1;
        enemy->MoveSpeed = 1;
        enemy->Size = 0.5F;
        enemy->Bones = 1;
        const bool horizontal = World().CurrentQuest()->MazePlane == Simulation::MazePlane::Horizontal;
        enemy->WorldX = Hero().WorldX + (horizontal ? gap : 0);
        enemy->WorldY = Hero().WorldY + (horizontal ? 0 : gap);
        enemy->CalculateMazeCell();
        enemy->WalkingDirection = -1;
        World().CurrentQuest()->AllEnemies.push_back(enemy);
        World().AddTransformedEntity(*enemy);
        enemy->CalculateTransformedPosition();
        enemy->SetState(CharacterState::Idle);
        Spawner->SpawnEnemy(enemy);
        return enemy;
    }

    // The scenes the fight leaves for, where the game does not have them yet: only the switch is tested.
    static void EnsureScene(const char* name) {
        if (!Engine::Runtime::Instance().HasScene(name)) {
            Engine::Runtime::Instance().RegisterScene(name, [](Engine::Scene&) {});
        }
    }

    // The floating "missed" text has no wording in the tables yet; that one entry, when it came, is
    // not what these tests are about.
    void ToleratePendingText() {
        for (const auto& entry : ErrorLog::Instance().Entries()) {
            if (entry.find("Missing translation: Text_Missed") != std::string::npos) {
                Game().ExpectLog("Missing translation: Text_Missed");
                return;
            }
        }
    }

    bool StepUntil(const std::function<bool()>& test, int frames) {
        for (int i = 0; i < frames; ++i) {
            if (test()) {
                return true;
            }
            Game().Step();
        }
        return test();
    }

    HeroGameObject* View = nullptr;
    EnemySpawnerGameObject* Spawner = nullptr;
};

[[nodiscard]] bool AtRest(const Simulation::Battler& battler) {
    return (battler.State == CharacterState::Idle || battler.State == CharacterState::Walking) &&
           !battler.IsChanneling;
}

TEST_F(FightBattlersTest, EverySkillTakesEffectThroughItsClipAndHandsTheHeroBackToIdle) {
    for (const RodentType rodent : EnumValues<RodentType>()) {
        SCOPED_TRACE(std::string(EnumName(rodent)));
        if (rodent != RodentType::Mouse) {
            TearDown();
            SetUp();
        }
        StartFight(rodent);
        auto target = PlaceEnemy(1.2F);
        for (int index = 0; index < 6; ++index) {
            // A corpse at hand for the skills that raise or feed on one; its view lays it down.
            if (World().DefeatedEnemies.empty()) {
                PlaceEnemy(2.5F, "Boar")->Health = 0;
                Game().Step(2);
            }
            const SkillType skill = Managers::StatsManager::Instance().SkillForRodentAndIndex(rodent, index);
            SCOPED_TRACE(std::string(EnumName(skill)));
            int activated = 0;
            auto watch =
                Hero().SkillActiveTimeStarted.Connect([&](auto&, const Simulation::SkillTypeEventArgs& e) {
                    activated += e.SkillType == skill ? 1 : 0;
                });
            Hero().Health = Hero().MaxHealth = 1e9;
            Hero().Mana = Hero().MaxMana = 1e9;
            Hero().Health = Hero().MaxHealth;
            Hero().SkillCoolDowns = {};
            Hero().SkillActiveTime = {};
            target->Health = target->MaxHealth;
            // Sure blows, so that no roll of a skill's strikes decides what the test sees.
            Hero().AttackAccuracy = 1e9;
            target->Defense = 0;
            ASSERT_TRUE(StepUntil([&] { return AtRest(Hero()); }, 600));
            ASSERT_TRUE(Hero().CanPerformSkill(skill));
            View->StartSkill(skill, index, target->TransformedPosition, 0);
            EXPECT_EQ(Hero().State, CharacterState::DoingSkill);
            // A channel that drains mana lasts as long as the mana does: leave it none, so that it
            // ends at its first drain.
            Hero().Mana = 0;
            Hero().MaxMana = 1;
            // Channelled and lasting skills run their course; 40 seconds covers the longest.
            EXPECT_TRUE(StepUntil([&] { return activated > 0 && AtRest(Hero()); }, 2400))
                << "state " << static_cast<int>(Hero().State) << ", clip " << View->GetAnimator()->StateName()
                << ", effects " << World().SkillEffects.size() << ", mana " << Hero().Mana << ", live "
                << (LiveSkillEffect(World(), skill) != nullptr) << ", paused " << World().IsPaused;
            EXPECT_GE(activated, 1);
        }
        ToleratePendingText();
    }
}

TEST_F(FightBattlersTest, EveryAbilityTakesEffectThroughItsClipAndHandsTheEnemyBackToIdle) {
    StartFight(RodentType::Mouse);
    Hero().Health = Hero().MaxHealth = 1e9;
    for (const EnemySkill ability : EnumValues<EnemySkill>()) {
        SCOPED_TRACE(std::string(EnumName(ability)));
        auto enemy = PlaceEnemy(1.5F);
        enemy->Ability = ability;
        int tookEffect = 0;
        auto activated =
            enemy->SkillActiveTimeStarted.Connect([&](auto&, const Simulation::EnemySkillTypeEventArgs& e) {
                tookEffect += e.SkillType == ability;
            });
        auto added = World().SkillEffectAdded.Connect([&](auto&, const Simulation::SkillTypeEventArgs&) {
            tookEffect += ability == EnemySkill::ChangeSides ? 1 : 0;
        });
        Game().Step(2);
        if (ability == EnemySkill::ChangeSides) {
            enemy->SetState(CharacterState::ChangingSides);
        } else {
            enemy->StartSkill(ability, Hero().TransformedPosition, 0, true);
        }
        EXPECT_TRUE(StepUntil([&] { return tookEffect > 0 && AtRest(*enemy); }, 1800))
            << "state " << static_cast<int>(enemy->State);
        enemy->Health = 0;
        Game().Step(2);
    }
}

// A quest whose objectives a prepared save has met: the super boss arrives, and a finger held on its
// side of the screen walks the hero up to it and strikes until the quest is won.
TEST_F(FightBattlersTest, AQuestIsWonByTouchAlone) {
    EnsureScene("QuestSelectScene");
    StartFight(RodentType::Mouse);
    for (const auto power : EnumValues<Simulation::HeroPowerType>()) {
        Hero().PowerLevels[power] = power == Simulation::HeroPowerType::Dexterity ? 400 : 20000;
    }
    Hero().CalculateAllStats();
    Hero().Health = Hero().MaxHealth;
    for (auto& objective : World().CurrentQuest()->Objectives) {
        objective.Progress = objective.Required;
    }
    std::shared_ptr<Simulation::Enemy> boss;
    auto arrival = World().SuperBossSpawned.Connect(
        [&boss](Simulation::GameWorld&, const Simulation::EnemyEventArgs& e) { boss = e.Enemy; });
    ASSERT_TRUE(StepUntil([&] { return boss != nullptr; }, 120)) << "the driver sees the objectives met";

    SDL_Event touch{};
    touch.type = SDL_FINGERDOWN;
    touch.tfinger.touchId = 1;
    touch.tfinger.fingerId = 7;
    touch.tfinger.x = boss->TransformedPosition > Hero().TransformedPosition ? 0.93F : 0.04F;
    touch.tfinger.y = 0.5F;
    Game().Push(touch);
    EXPECT_TRUE(StepUntil([&] { return Hero().State == CharacterState::CompletedQuest; }, 3600))
        << "boss health " << boss->Health << " of " << boss->MaxHealth;
    touch.type = SDL_FINGERUP;
    Game().Push(touch);
    // The victory panel comes a second after the win; its continue button leads on.
    const auto continueButton = [] {
        return Engine::Runtime::Instance().FindWithTag("Auto Player Continue");
    };
    // An achievement reached on the way is announced and holds the fight until it is dismissed.
    const auto dismissAnnouncement = [this] {
        const Engine::Node* popup = Driver::FindNamed("AchievementPopup");
        if (popup != nullptr && popup->LocalScale.X != 0) {
            Game().Click(Driver::CentreOf(*Driver::FindNamed("AchievementPopup/Dismiss")));
            // It closes a moment after the press.
            Game().Step(10);
        }
    };
    ASSERT_TRUE(StepUntil(
        [&] {
            dismissAnnouncement();
            return continueButton() != nullptr;
        },
        300));
    Game().Click(Driver::CentreOf(*continueButton()));
    EXPECT_TRUE(
        StepUntil([] { return Engine::Runtime::Instance().Current()->Name() == "QuestSelectScene"; }, 900));
    ToleratePendingText();
}

TEST_F(FightBattlersTest, ADeathLeadsToTheNextLife) {
    StartFight(RodentType::Mouse);
    EnsureScene("ReincarnationScene");
    auto enemy = PlaceEnemy(1.2F);
    enemy->WeaponDamage = 1e6;
    enemy->AttackAccuracy = 1e6;
    enemy->AttacksPerSecond = 1;
    Hero().Health = 5;
    ASSERT_TRUE(StepUntil([&] { return Hero().State == CharacterState::Dead; }, 1200));
    EXPECT_TRUE(
        StepUntil([] { return Engine::Runtime::Instance().Current()->Name() == "ReincarnationScene"; }, 900));
}

TEST_F(FightBattlersTest, AFightSavedAndResumedGoesOnWhereItStood) {
    StartFight(RodentType::Mouse);
    auto enemy = PlaceEnemy(1.2F);
    Game().Step(120);
    const float heroAt = Hero().TransformedPosition;
    const double health = enemy->Health;
    auto* driver =
        Engine::Runtime::Instance().FindObjectOfType<GameObjects::CombatScene::GameWorldUpdaterGameObject>();
    ASSERT_NE(driver, nullptr);
    driver->DoSave();

    auto& manager = GameWorldManager::Instance();
    manager.GameWorld.reset();
    manager.LoadSavedGames();
    ASSERT_TRUE(manager.LoadState(manager.SavedGames.front()));
    World().PrepareToResumeQuest();
    Engine::Runtime::Instance().LoadSceneNow("CombatScene");
    View = Engine::Runtime::Instance().FindObjectOfType<HeroGameObject>();
    ASSERT_NE(View, nullptr);
    EXPECT_NEAR(Hero().TransformedPosition, heroAt, 0.01F);
    const auto resumed = std::ranges::find_if(World().CurrentQuest()->AllEnemies,
                                              [&](const auto& e) { return e->Name == "Fox"; });
    ASSERT_NE(resumed, World().CurrentQuest()->AllEnemies.end());
    EXPECT_DOUBLE_EQ((*resumed)->Health, health);
    Game().Step(120);
    EXPECT_EQ(View->GetNode().LocalScale, (Engine::Vec2{1, 1}));
    EXPECT_NE(Hero().State, CharacterState::Dead);
}

} // namespace
} // namespace Brindlemoor::Testing
