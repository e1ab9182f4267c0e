// The combat auto-player's walking, targeting, level-up, relics and the victory panel's press.

#include "autoplay/AutoPlayerFixture.h"

#include "autoplay/ItemSelection.h"
#include "simulation/items/EquippableItem.h"

#include <gtest/gtest.h>

namespace Brindlemoor::Testing {
namespace {

using Simulation::CharacterState;
using Simulation::HeroPowerType;

// The press needs the option, the completed state and a visible panel together. The test adds the
// panel last, then takes away one of the other conditions at a time.
TEST_F(AutoPlayerTest, TheVictoryPanelIsPressedOnWhileTheQuestStandsCompleted) {
    Start();
    TurnOn({AutoPlayerOption::AutoCompleteQuest});
    Hero().State = CharacterState::CompletedQuest;
    Tick();
    EXPECT_EQ(ContinuePresses, 0) << "the panel is not shown yet";
    Panel->SetActive(true);
    Tick();
    EXPECT_EQ(ContinuePresses, 1);

    // Without its option, or in a hardcore game, the player presses on alone.
    World->SetAutoPlayerOption(AutoPlayerOption::AutoCompleteQuest, false);
    Tick();
    World->SetAutoPlayerOption(AutoPlayerOption::AutoCompleteQuest, true);
    World->IsHardcore = true;
    Tick();
    // The count is still 1 after both ticks, so neither of them pressed.
    EXPECT_EQ(ContinuePresses, 1);
}

TEST_F(AutoPlayerTest, OptionsAreInForceOnlyWithTheMasterSwitchAndNeverInHardcore) {
    using GameObjects::AutoPlayers::AutoPlayerGameObject;
    TurnOn({AutoPlayerOption::AutoAttack});
    struct Case {
        bool Hardcore;
        bool ModeOn;
        bool Flag;
        bool InForce;
    };
    // The first case has everything right; each of the others changes one condition: the master
    // switch, hardcore, then the flag itself.
    for (const Case c : {Case{false, true, true, true}, Case{false, false, true, false},
                         Case{true, true, true, false}, Case{false, true, false, false}}) {
        World->IsHardcore = c.Hardcore;
        World->GetOrCreateStrategyPlan().IsStrategyModeOn = c.ModeOn;
        World->SetAutoPlayerOption(AutoPlayerOption::AutoAttack, c.Flag);
        EXPECT_EQ(AutoPlayerGameObject::GetOptionValue(AutoPlayerOption::AutoAttack), c.InForce)
            << c.Hardcore << c.ModeOn << c.Flag;
        // The stored flag stays as the player set it.
        EXPECT_EQ(World->GetAutoPlayerOption(AutoPlayerOption::AutoAttack), c.Flag);
    }
    // The last case left hardcore off and the master switch on, so only this option's own unset
    // flag can hold it back.
    EXPECT_FALSE(AutoPlayerGameObject::GetOptionValue(AutoPlayerOption::SkipDialogues));
}

TEST_F(AutoPlayerTest, ATargetLeftOnAnotherLaneIsDroppedAndChosenAgain) {
    // A chest down the vertical lane of column 5, and the hero on the top row.
    auto chest = std::make_shared<Simulation::TreasureChest>(*World);
    // The plane is vertical just while the chest is placed, which gives it the lane down column 5.
    // (110, 50) is cell (5, 2), one below the hero's row.
    QuestPtr->MazePlane = Simulation::MazePlane::Vertical;
    StandAt(*chest, 110, 50);
    QuestPtr->MazePlane = Simulation::MazePlane::Horizontal;
    QuestPtr->TreasureChests.push_back(chest);
    TurnOn({AutoPlayerOption::AutoMoveMaze});
    Start();

    // Chosen while the hero stood on its lane, so without a path; then the hero went back to the row.
    Player->Target = chest;
    // This is the state left behind when a target was chosen on a shared lane: a target is set,
    // but there is no path to it.
    Player->CurrentPath.reset();
    Tick();
    EXPECT_EQ(Player->Target, nullptr) << "a target with neither a lane in common nor a path is dropped";
    // Dropping and choosing take a tick each, and the walk starts on the third.
    Tick();
    ASSERT_EQ(Player->Target, chest);
    ASSERT_TRUE(Player->CurrentPath);
    EXPECT_EQ(Player->CurrentPath->front(), (Simulation::MazeCoordinate{1, 1}));
    EXPECT_EQ(Player->CurrentPath->back(), (Simulation::MazeCoordinate{5, 2}));
    // Five cells along the top row, (1, 1) to (5, 1), and then (5, 2).
    EXPECT_EQ(Player->CurrentPath->size(), 6U);
    Tick();
    // Tick does not update the hero, so the order is read from the requested state and direction;
    // 1 leads right along the row towards column 5.
    EXPECT_EQ(Hero().StateToChangeTo, CharacterState::Walking);
    EXPECT_EQ(Hero().DirectionToChangeTo, 1);
}

TEST_F(AutoPlayerTest, StandingInATargetsCellOnTheCrossingLaneLeadsOneCellIntoThatLane) {
    auto chest = std::make_shared<Simulation::TreasureChest>(*World);
    StandAt(*chest, 70, 30); // (3, 1), where the top row meets column 3
    // StandAt gave the chest the horizontal lane; this replaces it with the vertical one through
    // the same cell. Hero and chest then share a cell but not a lane.
    chest->MazeLane = World->GetLaneForCoordinate({3, 1}, false);
    QuestPtr->TreasureChests.push_back(chest);
    StandAt(Hero(), 70, 30);
    TurnOn({AutoPlayerOption::AutoMoveMaze});
    Start();
    Tick();
    ASSERT_TRUE(Player->CurrentPath);
    // The path cannot end in the hero's own cell, since the hero would never turn into the lane.
    // (3, 0) is wall, so the extra cell is (3, 2).
    EXPECT_EQ(*Player->CurrentPath, (std::vector<Simulation::MazeCoordinate>{{3, 1}, {3, 2}}));
}

TEST_F(AutoPlayerTest, TheClosestEnemyChangesOnlyForOneClearlyNearer) {
    Start();
    auto first = AddEnemy(40);
    Tick();
    ASSERT_EQ(Player->ClosestEnemy.Get(), first.get());
    const float gap = Player->DistanceToClosestEnemy;
    struct Case {
        float Nearer;
        bool Replaces;
    };
    // The margin is 0.2 and has to be exceeded: exactly 0.2 nearer keeps the current enemy, 0.21
    // replaces it.
    for (const Case c : {Case{0.2F, false}, Case{0.21F, true}}) {
        // Each case starts from the same current enemy, whatever the previous one chose.
        Player->ClosestEnemy = first.get();
        // Behind the hero, `Nearer` closer than the current one ahead.
        auto other = AddEnemy(25);
        // Distances run from edge to edge, so both sizes are taken off. With sizes of 1, the first
        // enemy at 40 is 8 away from the hero at 30; one that is 0.2 nearer on the other side
        // stands at 30 - 1 - 1 - 7.8 = 20.2.
        other->TransformedPosition =
            Hero().TransformedPosition - Hero().Size - other->Size - (gap - c.Nearer);
        Tick();
        EXPECT_EQ(Player->ClosestEnemy.Get() == other.get(), c.Replaces) << c.Nearer;
        // Takes this enemy out of the running, so that it cannot be chosen in the next case.
        other->Health = 0;
        other->IsTargetable = false;
    }
    // A dead current enemy gives way at once.
    first->IsDead = true;
    first->Health = 0;
    first->IsTargetable = false;
    // Far beyond the first enemy's place, so it could not win by being nearer; it is chosen only
    // because the current one is dead.
    auto far = AddEnemy(80);
    Tick();
    EXPECT_EQ(Player->ClosestEnemy.Get(), far.get());
}

TEST_F(AutoPlayerTest, EnemiesCloseOnBothSidesSurroundTheHero) {
    Start();
    // Sizes of halves keep the sums exact.
    Hero().Size = 0.5F;
    const float edge = Hero().Size;
    auto ahead = AddEnemy(35);
    ahead->Size = 0.5F;
    // Leaves exactly 2 units between the edges: with the hero at 30 the enemies stand at 33 and
    // 27. The limit itself still counts as close, and moving one of them 0.01 further away ends
    // the surrounding.
    ahead->TransformedPosition = Hero().TransformedPosition + edge + ahead->Size + 2.0F;
    auto behind = AddEnemy(25);
    behind->Size = 0.5F;
    behind->TransformedPosition = Hero().TransformedPosition - edge - behind->Size - 2.0F;
    Tick();
    EXPECT_TRUE(Player->IsHeroSurrounded);
    behind->TransformedPosition -= 0.01F;
    Tick();
    EXPECT_FALSE(Player->IsHeroSurrounded);
}

TEST_F(AutoPlayerTest, LevelPointsGoByTheOverridesThenRoundTheOrder) {
    TurnOn({AutoPlayerOption::AutoLevelpUp});
    Start();
    struct Case {
        Simulation::RodentType Rodent;
        double Health;
        double Mana;
        HeroPowerType Raised;
    };
    // Defaults: health at or below 0.66 raises vitality; mana at or below 0.25 intelligence, except
    // for the porcupine and the weasel; else the first of the rodent's order, strength.
    for (const Case c : {Case{Simulation::RodentType::Mouse, 66, 100, HeroPowerType::Vitality},
                         Case{Simulation::RodentType::Mouse, 66.1, 100, HeroPowerType::Strength},
                         Case{Simulation::RodentType::Mouse, 100, 25, HeroPowerType::Intelligence},
                         Case{Simulation::RodentType::Porcupine, 100, 0, HeroPowerType::Strength},
                         Case{Simulation::RodentType::Weasel, 100, 0, HeroPowerType::Strength}}) {
        Hero().RodentType = c.Rodent;
        Hero().PowerLevels = {};
        Hero().LevelPoints = 1;
        // A point spent by the order moves its index on, so every order is set back to its first
        // entry; otherwise a later case would not find strength there.
        for (auto& strategy : World->GetOrCreateStrategyPlan().RodentSpecificStrategies) {
            strategy.LevelUpStrategy.CurrentSelectionIndex = 0;
        }
        Hero().Health = c.Health;
        Hero().MaxHealth = 100;
        Hero().Mana = c.Mana;
        Hero().MaxMana = 100;
        Player->DealWithPowerUp();
        EXPECT_EQ(Hero().PowerLevels[c.Raised], 1) << EnumName(c.Rodent) << " " << c.Health << " " << c.Mana;
        EXPECT_EQ(Hero().LevelPoints, 0);
    }

    // Three points over three ticks: one power each, round the porcupine's order.
    Hero().RodentType = Simulation::RodentType::Porcupine;
    Hero().PowerLevels = {};
    Hero().LevelPoints = 3;
    // Entry 2 holds the porcupine's strategy, the one whose index the loop below moves.
    auto& order = World->GetOrCreateStrategyPlan().RodentSpecificStrategies[2].LevelUpStrategy;
    order.CurrentSelectionIndex = 0;
    for (int i = 0; i < 3; ++i) {
        // Full health keeps the vitality override out of the way, even if a raised power changes
        // the maximum. Mana is still 0 from the last case, but the porcupine is exempt from that
        // override, so the order alone decides.
        Hero().Health = Hero().MaxHealth;
        Player->DealWithPowerUp();
    }
    EXPECT_EQ(Hero().PowerLevels[HeroPowerType::Strength], 1);
    EXPECT_EQ(Hero().PowerLevels[HeroPowerType::Dexterity], 1);
    EXPECT_EQ(Hero().PowerLevels[HeroPowerType::Vitality], 1);
    // The index goes 0, 1, 2 and back to 0.
    EXPECT_EQ(order.CurrentSelectionIndex, 0) << "three steps round an order of three";
}

TEST_F(AutoPlayerTest, TheRelicsTakeTheOtherSlotsBeforeTheWeapons) {
    TurnOn({AutoPlayerOption::AutoManageRelics});
    Start();
    World->AncientRelicSlots = 2;
    // Makes items that are alike except for their slot: level 1 with a single main bonus of 1.
    auto item = [](Simulation::EquipSlot slot) {
        auto made = std::make_shared<Simulation::EquippableItem>();
        made->EquipSlot = slot;
        made->Level = 1;
        made->MainBonuses.push_back({slot, 1});
        return made;
    };
    auto weapon = item(Simulation::EquipSlot::Weapon);
    weapon->IsRodentTypeSpecific = true;
    auto ring = item(Simulation::EquipSlot::Ring);
    Hero().EquippedItems[Simulation::EquipSlot::Weapon] = weapon;
    Hero().EquippedItems[Simulation::EquipSlot::Ring] = ring;
    Player->ManageAncientRelics();
    // Compares the same objects in the same order: the ring comes first although both slots were
    // free.
    EXPECT_EQ(World->AncientRelics, (std::vector<std::shared_ptr<Simulation::EquippableItem>>{ring, weapon}));

    // Of two rings the better stays; the weapon keeps the second slot.
    auto better = item(Simulation::EquipSlot::Ring);
    better->MainBonuses[0].Amount = 5;
    // The first ring is no longer worn but is still among the relics, so the next call has to
    // weigh the two rings, a bonus of 5 against 1. The loser gives up its place, and the weapon is
    // not pushed out.
    Hero().EquippedItems[Simulation::EquipSlot::Ring] = better;
    Player->ManageAncientRelics();
    EXPECT_EQ(World->AncientRelics,
              (std::vector<std::shared_ptr<Simulation::EquippableItem>>{better, weapon}));
}

} // namespace
} // namespace Brindlemoor::Testing
