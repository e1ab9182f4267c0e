// The hero's controls: the walk zones (on the canvas, whatever the window's size), the auto-player's
// hold on walking, the attack meter, and when a gain flies to the hero.

#include "BattlerFixture.h"

#include "combat_view/battlers/HeroControls.h"
#include "engine/ui/Image.h"
#include "shell/SceneKit.h"
#include "simulation/state/StrategyPlan.h"

namespace Brindlemoor::Testing {
namespace {

using GameObjects::CombatScene::BuildHeroControls;
using GameObjects::CombatScene::HeroControls;
using Simulation::CharacterState;

class HeroControlsTest : public BattlerFixture {
protected:
    HarnessSettings Settings() const override {
        HarnessSettings settings;
        settings.Width = WindowWidth;
        settings.Height = WindowWidth * 9 / 16;
        return settings;
    }
    void LoadWithControls() {
        Load(false, [this](Engine::Scene& scene) {
            auto kit = Shell::SceneCanvas(scene);
            auto* hero = scene.Root().Find("Hero")->Get<HeroGameObject>();
            Controls = BuildHeroControls(*kit.Canvas, *hero);
        });
        // The scene fades in first; the fade takes the pointer until it is done.
        Frames(90);
    }
    // A press held at a canvas point, measured from the canvas's left edge.
    void HoldAt(float fromLeft) {
        Game().MouseDown({fromLeft - 960, -300});
        Frame();
        Frame();
    }
    void Release(float fromLeft) {
        Game().MouseUp({fromLeft - 960, -300});
        Frame();
        Frame();
    }

    int WindowWidth = 960;
    HeroControls Controls;
};

// The zones used to be measured in the window's pixels, so that in a window under 1000 pixels wide the
// hero could not walk right at all.
TEST_F(HeroControlsTest, TheWalkZonesAreTheSamePartOfTheScreenAtAnyWindowSize) {
    struct Case {
        float FromLeft;
        CharacterState State;
        int Direction;
    };
    for (const int width : {640, 960, 1920}) {
        WindowWidth = width;
        Restart();
        LoadWithControls();
        for (const Case c : {Case{150, CharacterState::Walking, -1}, Case{1200, CharacterState::Walking, 1},
                             Case{1900, CharacterState::Walking, 1}, Case{600, CharacterState::Idle, 0}}) {
            HoldAt(c.FromLeft);
            EXPECT_EQ(Hero().State, c.State) << "window " << width << ", canvas " << c.FromLeft;
            if (c.Direction != 0) {
                EXPECT_EQ(Hero().WalkingDirection, c.Direction)
                    << "window " << width << ", canvas " << c.FromLeft;
            }
            Release(c.FromLeft);
            EXPECT_EQ(Hero().State, CharacterState::Idle) << "letting go stops the hero";
        }
    }
}

// The auto-player walks the hero only where its option is in force, and it never is in a hardcore game:
// there, manual walking used to be locked with nothing to walk instead.
TEST_F(HeroControlsTest, WalkingYieldsToTheAutoPlayerOnlyWhereItsOptionIsInForce) {
    struct Case {
        bool Hardcore;
        bool PlanOn;
        bool AutoMove;
        bool Walks;
    };
    for (const Case c : {Case{false, true, true, false}, Case{true, true, true, true},
                         Case{false, false, true, true}, Case{false, true, false, true}}) {
        Restart();
        World->World.IsHardcore = c.Hardcore;
        World->World.StrategyPlan = std::make_shared<Simulation::StrategyPlan>();
        World->World.StrategyPlan->IsStrategyModeOn = c.PlanOn;
        World->World.StrategyPlan
            ->AutoPlayOptions[static_cast<std::size_t>(Simulation::AutoPlayerOption::AutoMoveMaze)] =
            c.AutoMove;
        LoadWithControls();
        HoldAt(1500);
        EXPECT_EQ(Hero().State == CharacterState::Walking, c.Walks)
            << "hardcore " << c.Hardcore << ", plan " << c.PlanOn << ", option " << c.AutoMove;
    }
}

TEST_F(HeroControlsTest, TheMeterShowsHowSoonAndHowSurelyTheNextAttackLands) {
    LoadWithControls();
    Frame();
    EXPECT_EQ(Controls.Attack->FillImage->Tint, Engine::Color::White()) << "no opponent in front";
    auto enemy = World->AddEnemy(31);
    Frame();
    ASSERT_EQ(Hero().InFrontOpponent.Get(), enemy.get());
    const double chance = Hero().GetHitChance(enemy.get(), 1, 1);
    EXPECT_NEAR(Controls.Attack->FillImage->Tint.G, chance, 0.001);
    EXPECT_NEAR(Controls.Attack->FillImage->Tint.R, 1 - chance, 0.001);
    Controls.Attack->DoAattack();
    EXPECT_EQ(Hero().State, CharacterState::Attacking);
    Game().Step();
    EXPECT_LT(Controls.Attack->FillImage->FillAmount(), 0.1F) << "empty right after an attack";
}

// Only a finger on the screen used to start attacks, so a player with a mouse alone could not fight.
TEST_F(HeroControlsTest, TheMouseButtonHeldAnywhereAttacksAsAFingerDoes) {
    LoadWithControls();
    auto enemy = World->AddEnemy(31);
    Frame();
    ASSERT_EQ(Hero().InFrontOpponent.Get(), enemy.get());
    Frames(10);
    EXPECT_NE(Hero().State, CharacterState::Attacking) << "nothing pressed";
    // In the middle of the screen, on the fight itself rather than a walk zone.
    HoldAt(960);
    EXPECT_EQ(Hero().State, CharacterState::Attacking);
    Release(960);
}

TEST_F(HeroControlsTest, AGainFliesToTheHeroOnlyWithNoEnemyClose) {
    for (const auto& [gap, flies] : {std::pair{3.0F, false}, std::pair{6.0F, true}}) {
        Restart();
        LoadWithControls();
        auto enemy = World->AddEnemy(0);
        World->Place(*enemy, Hero().TransformedPosition + Hero().Size + enemy->Size + gap);
        EXPECT_EQ(Controls.PickUp->ShouldDoPickUp(), flies) << gap;
    }
}

} // namespace
} // namespace Brindlemoor::Testing
