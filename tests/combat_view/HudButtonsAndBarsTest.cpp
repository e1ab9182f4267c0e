// Skill buttons, the buffs panel, the bars and the notice line.

#include "combat_view/CombatViewFixture.h"
#include "combat_view/hud/HealthBarGameObjects.h"
#include "combat_view/hud/HeroBuffsPanelGameObject.h"
#include "combat_view/hud/SkillButtonGameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/Widgets.h"
#include "shell/widgets/Effects.h"
#include "simulation/skills/SkillEffect.h"

#include <gtest/gtest.h>

namespace Brindlemoor::Testing {
namespace {

using namespace GameObjects::CombatScene;
using Simulation::SkillType;

// Builds each widget by hand on the canvas, wires its public pointers, and then plays the
// simulation's part: a test changes the hero's values, raises his events itself where a widget
// listens for them, and steps the game where a widget reads values frame by frame. Widgets are
// made inside the callback given to Start, so anything they read while being set up, such as the
// rodent type, must be set before it. The buffs and notice fixtures build in SetUp, after the base
// fixture's own, while buttons and bars are built by the tests that use them.
class HudSkillButtonTest : public CombatViewTest {
protected:
    // Builds the button for one slot. The rodent is set before Start because rodent and index
    // together choose the skill: index 2 of the Mouse is MouseTrap, index 3 of the Beaver is
    // MagicBeam.
    SkillButtonGameObject& Button(Simulation::RodentType rodent, int index) {
        Hero().RodentType = rodent;
        Start([this, index](Engine::Scene&) {
            Engine::Node& node = Canvas->AddChild("SkillButton");
            node.Add<Engine::UiRect>();
            node.Add<Engine::Image>();
            node.Add<Engine::Button>();
            auto& button = node.Add<SkillButtonGameObject>();
            button.Index = index;
            Engine::Node& cooldown = node.AddChild("Cooldown");
            cooldown.Add<Engine::UiRect>();
            button.CooldownImage = &cooldown.Add<Engine::Image>();
            Engine::Node& outline = node.AddChild("Outline");
            outline.Add<Engine::UiRect>();
            button.ActiveOutline = &outline.Add<Engine::Image>();
            Engine::Node& level = node.AddChild("Level");
            level.Add<Engine::UiRect>();
            button.LevelText = &level.Add<Engine::Text>();
            // The resting size of the number. The swelling is measured from it, up to 60 and back
            // to 40.
            button.LevelText->FontSize = 40;
            // Records the request instead of starting a skill, so an empty Started means that the
            // button asked for nothing.
            button.HeroGameObject = [this](SkillType skill, int slot, double x, double y) {
                Started.push_back({skill, slot, x, y});
            };
            Made = &button;
        });
        // Start runs the callback before it returns, so Made is set by now.
        return *Made;
    }
    // Gives the hero the skill at level 1. Mana comes last, because recalculating the stats may
    // set its maximum anew, and 1000 keeps the cost from being the reason for a refusal. No event
    // is raised, so a test that needs the button to react raises SkillLevelChanged itself.
    void Own(SkillType skill) {
        Hero().SkillLevels[skill] = 1;
        Hero().CalculateAllStats();
        Hero().Mana = Hero().MaxMana = 1000;
    }
    struct StartCall {
        SkillType Skill;
        int Slot;
        double X;
        double Y;
    };
    std::vector<StartCall> Started;
    // Belongs to the scene and stays null until Button has run.
    SkillButtonGameObject* Made = nullptr;
};

TEST_F(HudSkillButtonTest, AnUnownedSkillHidesAndGainingItShowsItsLevelAndSwellsTheNumber) {
    auto& button = Button(Simulation::RodentType::Mouse, 2);
    EXPECT_EQ(button.SkillType, SkillType::MouseTrap);
    // Hidden by a scale of 0 and not by switching the node off. The button still has to hear the
    // event that brings it back.
    EXPECT_EQ(button.GetNode().LocalScale.X, 0);
    EXPECT_EQ(button.LevelText->Content(), "");
    Own(SkillType::MouseTrap);
    Hero().SkillLevelChanged(Hero());
    EXPECT_EQ(button.GetNode().LocalScale.X, 1);
    EXPECT_EQ(button.LevelText->Content(), "1");
    EXPECT_EQ(button.TextGrowDirection, 1);
    float largest = 0;
    // The largest size is gathered step by step, since the number is already back at 40 when the
    // second is over.
    for (int i = 0; i < 60; ++i) {
        Game().Step();
        largest = std::max(largest, button.LevelText->FontSize);
    }
    EXPECT_EQ(largest, 60);
    EXPECT_EQ(button.LevelText->FontSize, 40);
    EXPECT_EQ(button.TextGrowDirection, 0);
}

TEST_F(HudSkillButtonTest, APlacedSkillLandsItsRangeAheadOfTheHero) {
    auto& button = Button(Simulation::RodentType::Mouse, 2);
    Own(SkillType::MouseTrap);
    Hero().WalkingDirection = -1;
    button.DoSkill();
    ASSERT_EQ(Started.size(), 1U);
    EXPECT_EQ(Started[0].Skill, SkillType::MouseTrap);
    EXPECT_EQ(Started[0].Slot, 2);
    // The hero stands at 30 and faces left, so the range of 5 is taken away and the trap lands at
    // 25. Facing right it would be added.
    EXPECT_DOUBLE_EQ(Started[0].X, 30 - 5);
}

TEST_F(HudSkillButtonTest, ALiveChannelStaysPressableAndASecondPressEndsIt) {
    auto& button = Button(Simulation::RodentType::Beaver, 3);
    Own(SkillType::MagicBeam);
    // A cooldown this long would normally lock the button. The live effect has to outweigh it, or
    // the player could not end the channel.
    Hero().SkillCoolDowns[SkillType::MagicBeam] = 10;
    const auto* definition = Managers::StatsManager::Instance().GetSkillDefinition(SkillType::MagicBeam);
    auto effect = std::make_shared<Simulation::SkillEffect>(*World, Hero());
    effect->SkillDefinition = definition;
    World->SkillEffects.push_back(effect);
    Game().Step();
    EXPECT_TRUE(button.GetNode().Get<Engine::Button>()->Interactable());
    EXPECT_NE(button.ActiveOutline->Tint, Engine::Color::White());
    // This press goes to the effect and kills it, and no new skill is asked for.
    button.DoSkill();
    EXPECT_TRUE(effect->IsDead);
    EXPECT_TRUE(Started.empty());
}

TEST_F(HudSkillButtonTest, AShieldChargeUnderWayIsStoppedWithoutAnyCheck) {
    auto& button = Button(Simulation::RodentType::Capybara, 1);
    Own(SkillType::ShieldCharge);
    // With no mana a normal start would be refused, so reaching StopCharging shows that the stop
    // comes before the cost is looked at.
    Hero().Mana = 0;
    Hero().State = Simulation::CharacterState::Charging;
    button.DoSkill();
    EXPECT_EQ(Hero().State, Simulation::CharacterState::StopCharging);
    EXPECT_TRUE(Started.empty());
}

TEST_F(HudSkillButtonTest, WhileThePauseHoldsNothingOnTheButtonChanges) {
    auto& button = Button(Simulation::RodentType::Mouse, 2);
    Own(SkillType::MouseTrap);
    // The button has to be pressable before the pause. Otherwise the unchanged state checked below
    // would prove nothing.
    Game().Step();
    ASSERT_TRUE(button.GetNode().Get<Engine::Button>()->Interactable());
    World->IsPaused = true;
    // Set during the pause: a button that still updated would lock itself and fill its cooldown
    // image at once.
    Hero().SkillCoolDowns[SkillType::MouseTrap] = 2;
    Game().PressKey(SDLK_3);
    EXPECT_TRUE(button.GetNode().Get<Engine::Button>()->Interactable());
    EXPECT_EQ(button.CooldownImage->FillAmount(), 0);
    EXPECT_TRUE(Started.empty());
    World->IsPaused = false;
    // The same cooldown, untouched since the pause, shows on the first step after it.
    Game().Step();
    EXPECT_FALSE(button.GetNode().Get<Engine::Button>()->Interactable());
    EXPECT_GT(button.CooldownImage->FillAmount(), 0);
}

class HudBuffsTest : public CombatViewTest {
protected:
    void SetUp() override {
        CombatViewTest::SetUp();
        Engine::Runtime::Instance().RegisterTemplate("Prefabs/UI/HeroBuffIcon", [](Engine::Node& node) {
            node.Add<Engine::UiRect>();
            node.Add<Engine::Image>();
            auto& icon = node.Add<HeroBuffIconGameObject>();
            Engine::Node& bar = node.AddChild("Bar");
            bar.Add<Engine::UiRect>();
            icon.ProgressBar = &bar.Add<Engine::Image>();
        });
        Start([this](Engine::Scene&) {
            Engine::Node& node = Canvas->AddChild("Buffs");
            node.Add<Engine::UiRect>();
            Panel = &node.Add<HeroBuffsPanelGameObject>();
        });
    }
    // The time is written before the event is raised, since the new icon takes it as the full
    // length of its bar. A time of 0 gives an icon without a bar.
    void Begin(SkillType skill, double seconds) {
        Hero().SkillActiveTime[skill] = seconds;
        Hero().SkillActiveTimeStarted(Hero(), {.SkillType = skill});
    }
    Engine::Vec2 Place(std::size_t i) const {
        return Panel->BuffIcons.at(i)->GetNode().Get<Engine::UiRect>()->AnchoredPosition();
    }
    HeroBuffsPanelGameObject* Panel = nullptr;
};

TEST_F(HudBuffsTest, BuffsLineUpInTwoColumnsAndCloseRanksWhenOneEnds) {
    Begin(SkillType::Fear, 1);
    Begin(SkillType::NaturesBlessing, 20);
    Begin(SkillType::NaturesGuise, 0);
    Begin(SkillType::DoubleStrike, 5);
    // Four skills begin but three icons appear: DoubleStrike gets none, although it has 5 seconds
    // to run.
    ASSERT_EQ(Panel->BuffIcons.size(), 3U);
    // The third icon starts the second row: back in the right column at -10, and 95 below the
    // first row's -10, which makes -105.
    EXPECT_EQ(Place(2), (Engine::Vec2{-10, -105}));
    EXPECT_FALSE(Panel->BuffIcons[2]->ProgressBar->GetNode().IsSelfActive());

    Hero().SkillActiveTimeEnded(Hero(), {.SkillType = SkillType::Fear});
    Game().Step();
    ASSERT_EQ(Panel->BuffIcons.size(), 2U);
    // The icons behind the ended one move up a place, so NaturesBlessing goes from the second
    // place to the first and the next one takes the left column at -95.
    EXPECT_EQ(Panel->BuffIcons[0]->SkillType, SkillType::NaturesBlessing);
    EXPECT_EQ(Place(0), (Engine::Vec2{-10, -10}));
    EXPECT_EQ(Place(1), (Engine::Vec2{-95, -10}));
}

TEST_F(HudBuffsTest, TheBarRunsDownWithTheActiveTime) {
    Begin(SkillType::NaturesBlessing, 20);
    Hero().SkillActiveTime[SkillType::NaturesBlessing] = 5;
    Game().Step();
    // The full length of 20 was taken when the buff began, so 5 seconds left fill 5 / 20 = 0.25 of
    // the bar.
    EXPECT_FLOAT_EQ(Panel->BuffIcons[0]->ProgressBar->FillAmount(), 0.25F);
}

// Holds no shared widget, since each bar under test needs a different set of images and texts.
class HudBarsTest : public CombatViewTest {};

TEST_F(HudBarsTest, TheHerosBarsRoundHalvesToEvenAndAnEmptyManaPoolShowsEmpty) {
    HeroHealthBarGameObject* bar = nullptr;
    Start([&](Engine::Scene&) {
        Engine::Node& node = Canvas->AddChild("HeroBar");
        bar = &node.Add<HeroHealthBarGameObject>();
        // Goes through the addresses of the bar's own pointers, so that each one is filled with an
        // image on a child of its own.
        for (auto** image : {&bar->HealthForeground, &bar->ManaForeground, &bar->Face}) {
            Engine::Node& child = node.AddChild();
            child.Add<Engine::UiRect>();
            *image = &child.Add<Engine::Image>();
        }
        for (auto** text : {&bar->HealthText, &bar->ManaText}) {
            Engine::Node& child = node.AddChild();
            child.Add<Engine::UiRect>();
            *text = &child.Add<Engine::Text>();
        }
    });
    struct Case {
        double Health, MaxHealth;
        float Fill;
        const char* Shown;
    };
    // Halves go to the even neighbour: 2.5 shows 2 and 3.5 shows 4. Health above the maximum stops
    // the fill at 1, but the number still reads 150.
    for (const Case& c : {Case{2.5, 10, 0.25F, "2"}, Case{3.5, 10, 0.35F, "4"}, Case{150, 100, 1, "150"}}) {
        Hero().Health = c.Health;
        Hero().MaxHealth = c.MaxHealth;
        // Both are 0, so a plain division would give no number at all. The bar has to show empty
        // instead.
        Hero().Mana = Hero().MaxMana = 0;
        bar->SetValue(Hero());
        EXPECT_FLOAT_EQ(bar->HealthForeground->FillAmount(), c.Fill);
        EXPECT_EQ(bar->HealthText->Content(), c.Shown);
        EXPECT_EQ(bar->ManaForeground->FillAmount(), 0);
    }
    // Exactly half the health already brings the second face, and 5.1 of 10 keeps the first.
    Hero().Health = 5;
    Hero().MaxHealth = 10;
    bar->SetValue(Hero());
    EXPECT_EQ(bar->Face->Picture.Region, bar->FaceSprites[1].Region);
    Hero().Health = 5.1;
    bar->SetValue(Hero());
    EXPECT_EQ(bar->Face->Picture.Region, bar->FaceSprites[0].Region);
    // Were the two pictures the same, the face checks above would pass whatever the bar chose.
    EXPECT_NE(bar->FaceSprites[0].Region, bar->FaceSprites[1].Region);
}

TEST_F(HudBarsTest, TheOpponentBarHidesWithoutAnEnemyAndFloorsItsNumber) {
    BossHealthBarGameObject* bar = nullptr;
    Start([&](Engine::Scene&) {
        Engine::Node& node = Canvas->AddChild("OpponentBar");
        node.Add<Engine::UiRect>();
        bar = &node.Add<BossHealthBarGameObject>();
        for (auto** image : {&bar->HealthForeground, &bar->AttackForeground}) {
            Engine::Node& child = node.AddChild();
            child.Add<Engine::UiRect>();
            *image = &child.Add<Engine::Image>();
        }
        Engine::Node& text = node.AddChild();
        text.Add<Engine::UiRect>();
        bar->HealthText = &text.Add<Engine::Text>();
    });
    Game().Step();
    EXPECT_EQ(bar->GetNode().LocalScale.X, 0);
    // With nobody to time, the attack meter rests full and white.
    EXPECT_EQ(bar->AttackForeground->FillAmount(), 1);
    EXPECT_EQ(bar->AttackForeground->Tint, Engine::Color::White());

    auto enemy = AddEnemy(31);
    // Shown as 2, where the hero's own bar would round the same health to 3.
    enemy->Health = 2.9;
    enemy->AttacksPerSecond = 2;
    // Two attacks a second make a period of 0.5 seconds. With 0.125 of it left to wait, the meter
    // is 1 - 0.125 / 0.5 = 0.75 full.
    enemy->AttackDelay = 0.125;
    Hero().InFrontOpponent = enemy.get();
    // Raised by hand after the opponent is set, so that the bar finds the new enemy when it hears
    // the event.
    Hero().InFrontOpponentChanged(Hero());
    Game().Step();
    EXPECT_EQ(bar->GetNode().LocalScale.X, 1);
    EXPECT_EQ(bar->HealthText->Content(), "2");
    EXPECT_FLOAT_EQ(bar->AttackForeground->FillAmount(), 0.75F);
}

TEST_F(HudBarsTest, AProgressBarWithoutItsForegroundReportsInsteadOfFailing) {
    // Both texts are announced before the bar is used: the place of the report and its reason.
    Game().ExpectLog("ProgressBarGameObject.SetValue");
    Game().ExpectLog("a progress bar without its foreground");
    ProgressBarGameObject* bar = nullptr;
    Start([&](Engine::Scene&) { bar = &Canvas->AddChild("Progress").Add<ProgressBarGameObject>(); });
    bar->SetValue(1, 2);
}

// Puts the flashing text and the notice on one node and joins them, as the notice speaks through
// that text.
class HudNoticeTest : public CombatViewTest {
protected:
    void SetUp() override {
        CombatViewTest::SetUp();
        Start([this](Engine::Scene&) {
            Engine::Node& node = Canvas->AddChild("Notice");
            node.Add<Engine::UiRect>();
            Flashing = &node.Add<GameObjects::FlashingTextGameObject>();
            Flashing->Text = &node.Add<Engine::Text>();
            Notice = &node.Add<MobileNotificationGameObject>();
            Notice->FlashingText = Flashing;
        });
    }
    GameObjects::FlashingTextGameObject* Flashing = nullptr;
    MobileNotificationGameObject* Notice = nullptr;
};

TEST_F(HudNoticeTest, ALevelUpOvertakesACraftingNoticeAndTheFlashEndsAfterFiveBlinks) {
    // Priority and flash are set by hand, as if a crafting notice were already showing. The
    // level-up has the higher priority and takes its place.
    Notice->Priority = MobileNotificationGameObject::CraftingPriority;
    Flashing->Flash(0.25F, 5);
    Hero().LevelChanged(Hero());
    EXPECT_EQ(Notice->Priority, MobileNotificationGameObject::LevelUpPriority);
    // Five blinks with four gaps between them are nine spans of 0.25 seconds, or 135 steps. The
    // flash is still on after 132 and over after 138.
    Game().Step(60 * 9 / 4 - 3);
    EXPECT_TRUE(Flashing->IsFlashing);
    Game().Step(6);
    EXPECT_FALSE(Flashing->IsFlashing);
    EXPECT_EQ(Flashing->Text->Tint.A, 0);
    // Back to 0, so that a notice of lower priority can be shown again.
    EXPECT_EQ(Notice->Priority, 0);
}

TEST_F(HudNoticeTest, ANoticeWithNothingToSayLeavesThePriorityAlone) {
    Hero().Orbs = 0;
    Hero().OrbsChanged(Hero());
    Hero().CraftingMaterialsPickedUp(Hero(), {});
    EXPECT_EQ(Notice->Priority, 0);
    EXPECT_FALSE(Flashing->IsFlashing);
    // The same notice does answer a level-up, so the silence above comes from having nothing to
    // say and not from missing wiring.
    Hero().LevelChanged(Hero());
    EXPECT_TRUE(Flashing->IsFlashing);
}

TEST_F(HudNoticeTest, TheLegacyNoticeWaitsForTheCostOfTheNextLevel) {
    auto& stats = Managers::StatsManager::Instance();
    const auto rodent = Hero().RodentType;
    double level = 0;
    // Neighbouring levels can cost the same. The loop goes on to the first one whose next level
    // has a different cost, so that a check against the wrong level would show.
    while (stats.GetReincarnationPointsRequiredForLevel(level + 1, rodent) ==
           stats.GetReincarnationPointsRequiredForLevel(level, rodent)) {
        ++level;
    }
    Hero().ReincarnationLevels[rodent] = level;
    const double next = stats.GetReincarnationPointsRequiredForLevel(level + 1, rodent);
    // One orb short is not enough, and the exact cost is.
    Hero().Orbs = next - 1;
    EXPECT_FALSE(MobileNotificationGameObject::IsLegacyBonusReached(Hero()));
    Hero().Orbs = next;
    EXPECT_TRUE(MobileNotificationGameObject::IsLegacyBonusReached(Hero()));
}

} // namespace
} // namespace Brindlemoor::Testing
