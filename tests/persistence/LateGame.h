/*
 * Builds one large game world in memory whose values come from constants and loop numbers instead
 * of chance, so tests can state the numbers they expect. MakeLateGame is the way in: it fills the
 * hero, the past lives and the world's lists, and calls MakeItem and MakeQuest, which take a
 * number and derive their members from it. NamedState supplies the translated names and Day the
 * dates. Keys such as NPC_1, ENEMY_4 and RECIPE_0 are spelled out in more than one place and have
 * to change together.
 */
#pragma once
// A world late in a game, for the save tests and benchmarks: 60 lives, 32 relics (two of them worn),
// six quests on offer and a populated quest under way. Every saved member holds a value of its own, so a
// member that is dropped or swapped shows in the round trip.

#include "rules/StatsManager.h"
#include "simulation/characters/Enemy.h"
#include "simulation/characters/Hero.h"
#include "simulation/items/EquippableItem.h"
#include "simulation/mazes/Maze.h"
#include "simulation/mazes/TreasureChest.h"
#include "simulation/quests/Quest.h"
#include "simulation/quests/QuestObjectiveItem.h"
#include "simulation/state/GameWorld.h"
#include "simulation/state/NPC.h"
#include "simulation/state/ReincarnationRecord.h"
#include "simulation/state/StrategyPlan.h"
#include "support/CryptoRandom.h"
#include "translation/TranslationState.h"

#include <chrono>
#include <memory>
#include <string>

namespace Brindlemoor::Testing {

using namespace Simulation;

inline std::shared_ptr<TranslationState> NamedState(const std::string& name) {
    auto state = std::make_shared<TranslationState>();
    state->TranslationKey = "ITEM_NAME";
    // The name goes into the choice, not into the state's own key, which is ITEM_NAME for every
    // caller. The two indexes differ so that exchanging them would show.
    state->AddChoice(TranslationChoice{.CategoryKey = "Items",
                                       .ReplacementKey = "{Name}",
                                       .TranslationKey = name,
                                       .ConstantValue = "",
                                       .EntryIndex = 2,
                                       .ValueIndex = 3});
    return state;
}

// The number decides the item: MakeItem(10) has slot 10 % 9 = 1, quality 10 % 6 = 4, level 110 and
// image 70. The remainders keep the enum values in range for any n from 0 up.
inline std::shared_ptr<EquippableItem> MakeItem(int n) {
    auto item = std::make_shared<EquippableItem>();
    item->EquipSlot = static_cast<EquipSlot>(n % 9);
    item->Quality = static_cast<ItemQuality>(n % 6);
    item->Level = 100 + n;
    // The category is copied from the slot set above, so the slot has to be set first. A caller
    // that changes the slot afterwards leaves this category as it was.
    item->MainBonuses = {{.Category = item->EquipSlot, .Amount = 10.5 + n}};
    item->SecondaryBonuses = {{.Category = SecondaryBonusCategory::Defense, .Amount = 1.25 * n},
                              {.Category = SecondaryBonusCategory::SkillLevel, .Amount = 2}};
    item->SpecialEffects = {{.Category = static_cast<SpecialEffectCategory>(n % 3), .Amount = 0.5, .Max = 3}};
    item->ImageIndex = n * 7;
    item->NameTranslationState = NamedState("RELIC_" + std::to_string(n));
    item->StoryTranslationState = NamedState("STORY_" + std::to_string(n));
    item->IsRodentTypeSpecific = n % 2 == 0;
    item->RodentType = static_cast<RodentType>(n % 6);
    // Two runes in three slots leave one slot free.
    item->RunesInserted = {RuneCategory{}, static_cast<RuneCategory>(n % 26)};
    // Items 0, 4, 8 and so on carry a recipe and the others an empty key, so both forms get
    // written. RECIPE_0 and RECIPE_4 are also the recipes the world knows.
    item->RuneRecipeKey = n % 4 == 0 ? "RECIPE_" + std::to_string(n) : "";
    item->RuneSlots = 3;
    return item;
}

// A quest that is not populated has its terms, objective and reward but no maze, enemies, chests
// or items, like one that is only on offer. A populated one adds those, as for a quest under way.
inline std::shared_ptr<Quest> MakeQuest(int n, bool populated) {
    auto quest = std::make_shared<Quest>();
    quest->Availability = {.QuestLocation = static_cast<QuestLocation>(n % 5),
                           .Key = "QUEST_" + std::to_string(n),
                           .WorldX = 1.5F * static_cast<float>(n),
                           .WorldY = 2.25F,
                           .Music = "song" + std::to_string(n),
                           .Zone = "zone",
                           .ArmyRank = n,
                           .IsActive = true,
                           .Order = n};
    quest->FirstZoneDifficulty = 40 + n;
    quest->TimeOfDay = TimeOfDay::Dusk;
    quest->Objectives.push_back({});
    quest->Objectives.back().Category = QuestObjectiveCategory::FindAllItems;
    quest->Objectives.back().Key = "ITEM_KEY";
    quest->Objectives.back().Required = 3;
    quest->Objectives.back().Progress = 1;
    QuestReward reward;
    reward.Category = QuestRewardCategory::Orbs;
    reward.Amount = 12.5 * n;
    reward.RuneRecipe = "RECIPE_1";
    quest->Rewards.push_back(reward);
    quest->NPCKey = "NPC_" + std::to_string(n % 4);
    quest->ProbabilityOfSuccess = 0.75;
    if (!populated) {
        // The maze pointer stays null here, and the round trip test expects it to be null after
        // reading too.
        return quest;
    }
    auto maze = std::make_unique<Maze>();
    maze->ThickWidth = 11;
    maze->ThickHeight = 11;
    // The cells have to fill 11 by 11, matching the width and height above, because the reader
    // refuses a maze whose cell count does not fit its size.
    maze->ThickCells.assign(11, std::vector<int>(11, Maze::Wall));
    for (int x = 0; x < 11; ++x) {
        for (int y = 0; y < 11; ++y) {
            // Cell (1, 1) gives 3 + 5 = 8, which divides by 4, and becomes wall; cell (3, 2) gives
            // 9 + 10 = 19 and becomes floor.
            maze->ThickCells[x][y] = (x * 3 + y * 5) % 4 == 0 ? Maze::Wall : Maze::Floor;
        }
    }
    quest->Maze = std::move(maze);
    quest->MazePlane = MazePlane::Vertical;
    for (int i = 0; i < 24; ++i) {
        auto enemy = std::make_shared<Enemy>();
        enemy->FaceIndex = i;
        enemy->Category = static_cast<EnemyCategory>(i % 3);
        enemy->Health = 50 + i;
        enemy->MaxHealth = 100 + i;
        enemy->Level = 60;
        enemy->State = i % 2 == 0 ? CharacterState::Walking : CharacterState::Idle;
        // The 24 enemies share five names, ENEMY_0 to ENEMY_4, the same ones MakeLateGame lists as
        // encountered and defeated.
        enemy->Name = "ENEMY_" + std::to_string(i % 5);
        enemy->WorldX = static_cast<float>(i) + 0.5F;
        enemy->WorldY = 4.75F;
        enemy->SkillCoolDowns[3] = 1.5;
        // Index 19 is the last of the 20 skill times, so a list cut short by one would lose this
        // value.
        enemy->SkillActiveTimes[19] = 0.25;
        enemy->Size = 1.25F;
        enemy->IsBoss = i == 23;
        quest->AllEnemies.push_back(enemy);
    }
    for (int i = 0; i < 3; ++i) {
        auto chest = std::make_shared<TreasureChest>();
        chest->State = CharacterState::Idle;
        chest->Name = "CHEST";
        chest->WorldX = 3.0F + static_cast<float>(i);
        chest->Quality = GemQuality::Weakest;
        chest->ImageIndex = i;
        quest->TreasureChests.push_back(chest);
        auto found = std::make_shared<QuestObjectiveItem>();
        found->State = CharacterState::Idle;
        found->Name = "SCROLL";
        // The key equals that of the quest's objective, and the three items made here match the
        // three it requires.
        found->Key = "ITEM_KEY";
        found->WorldY = 7.0F + static_cast<float>(i);
        found->IsPickUp = i == 1;
        quest->QuestObjectiveItems.push_back(found);
    }
    return quest;
}

// Times are whole seconds, as the file keeps them.
inline std::chrono::system_clock::time_point Day(int n) {
    // Day(0) is 14-11-2023 22:13:20 UTC. Each further day also adds 37 seconds, so Day(1) falls at
    // 22:13:57 and the time of day differs along with the date.
    return std::chrono::system_clock::time_point{std::chrono::seconds{1700000000 + 86400LL * n + 37 * n}};
}

inline std::unique_ptr<GameWorld> MakeLateGame(int slot = 1) {
    // A local static is initialized once per process, so the stats manager is set up before the
    // first world is built and left alone by later calls.
    static const bool statsReady = [] {
        Managers::StatsManager::Instance().Initialize({});
        return true;
    }();
    (void)statsReady;
    auto world = std::make_unique<GameWorld>();
    world->SaveGameId = slot;
    // The hero is built with a reference to its world. The world therefore lives on the heap from
    // the start and keeps its address when the pointer is returned.
    world->Hero = std::make_unique<Hero>(*world);
    Hero& hero = *world->Hero;
    hero.Name = "Brisk Whiskers";
    hero.RodentType = RodentType::Beaver;
    hero.RodentTypeSelected = true;
    hero.ArmyRank = 7;
    hero.Bones = 1.5e12;
    hero.Orbs = 4321;
    hero.Level = 812;
    hero.LevelPoints = 3;
    hero.Zone = 77;
    hero.MaxHealth = 9000;
    hero.Health = 8500.5;
    hero.MaxMana = 300;
    hero.Mana = 120;
    for (std::size_t i = 0; i < hero.SkillLevels.size(); ++i) {
        hero.SkillLevels[i] = static_cast<double>(i);
        hero.SkillUses[i] = static_cast<double>(i * 2);
        hero.SkillCoolDowns[i] = 0.5 * static_cast<double>(i);
    }
    for (std::size_t i = 0; i < hero.PowerLevels.size(); ++i) {
        hero.PowerLevels[i] = 10.0 * static_cast<double>(i + 1);
    }
    for (std::size_t i = 0; i < hero.ReincarnationPoints.size(); ++i) {
        hero.ReincarnationPoints[i] = 100.0 + static_cast<double>(i);
        // From i = 3 on the product is above 3000000000 and no longer fits a signed 32-bit
        // integer, so narrowing on the way to the file or back would show.
        hero.ReincarnationTimes[i] = static_cast<std::int64_t>(i) * 1000000007LL;
    }
    for (std::size_t i = 0; i < hero.CraftingLevels.size(); ++i) {
        hero.CraftingLevels[i] = static_cast<double>(i) + 0.5;
        hero.MainItemBonuses[i] = static_cast<double>(i) * 3;
    }
    hero.CraftingMaterials[1] = 55;
    hero.SecondaryItemBonuses[4] = 2.5;
    hero.ViceDamages[2] = 0.125;
    hero.Vices = {{.Index = 3, .ViceDamage = ViceDamage{}, .Amount = 12.5, .Overcome = false}};
    hero.Gems[17] = 9;
    hero.GemBonuses[2] = 0.75;
    hero.State = CharacterState::Walking;
    hero.WorldX = 5.5F;
    hero.WorldY = 6.25F;
    hero.Face.Race = 3;
    for (int i = 0; i < 9; ++i) {
        hero.Face.Parts[static_cast<std::size_t>(i)] = {.Category = i, .ImageIndex = 20 + i};
    }
    hero.Size = 1.5F;
    hero.SpecialEffects.Insert(SpecialEffectCategory{},
                               {.Category = SpecialEffectCategory{}, .Amount = 2, .Max = 5});
    hero.LivesUsed = 59;

    for (int life = 0; life < 60; ++life) {
        auto record = std::make_shared<ReincarnationRecord>();
        record->StartDate = Day(life);
        // The last life, number 59, is still being lived: it gets no end date, no vices and no
        // face of its own. Each earlier life ends on the day the next one starts.
        if (life < 59) {
            record->EndDate = Day(life + 1);
            record->Vices = {
                {.Index = life % 7, .ViceDamage = ViceDamage{}, .Amount = 1.0 * life, .Overcome = true}};
            record->Face.Race = life % 6;
        }
        record->RodentType = static_cast<RodentType>(life % 6);
        record->Level = 10.0 * life;
        record->Bones = 1e9 * life;
        record->QuestsCompleted = 1000000000000LL + life;
        record->ItemsCraftedPerSlot[2] = life;
        record->GemsFound[1] = 0.5 * life;
        record->Symbols = life;
        world->ReincarnationHistory.push_back(record);
    }
    // The current record is the same object as the last in the history, not a copy. The reader has
    // to restore that sharing.
    world->CurrentReincarnationRecord = world->ReincarnationHistory.back();
    world->SavedTime = Day(61);
    world->CurrentTimeOfDay = 0.375F;
    world->RodentsAvailable.fill(true);
    world->OvercomeVices = {1, 4, 6};
    world->TutorialsSeen = {0, 2, 5};
    world->StoryState = NamedState("STORY");
    // At least two characters are needed, since the reader replaces a cast of none or one with a
    // new one. Four also cover the keys NPC_0 to NPC_3 that MakeQuest hands out.
    for (int i = 0; i < 4; ++i) {
        auto npc = std::make_shared<NPC>();
        npc->Key = "NPC_" + std::to_string(i);
        npc->Face.Race = 6;
        npc->TranslationState = NamedState("NPC_NAME_" + std::to_string(i));
        npc->ChoicesMade = i;
        npc->TotalHappiness = 1.5 * i;
        world->NPCs.push_back(npc);
    }
    // With nine slots for 32 relics, several share a slot: relics 0, 9, 18 and 27 all have slot 0.
    // The slot alone therefore does not tell which relic is worn.
    for (int n = 0; n < 32; ++n) {
        world->AncientRelics.push_back(MakeItem(n));
    }
    // Two relics are worn.
    hero.EquippedItems[world->AncientRelics[0]->EquipSlot] = world->AncientRelics[0];
    hero.EquippedItems[world->AncientRelics[1]->EquipSlot] = world->AncientRelics[1];
    // These boots are worn without being in the relic list. MakeItem(44) gives slot 44 % 9 = 8 and
    // level 144, so the slot is then set to agree with the place the item is worn in.
    hero.EquippedItems[EquipSlot::Boots] = MakeItem(44);
    hero.EquippedItems[EquipSlot::Boots]->EquipSlot = EquipSlot::Boots;
    world->AncientManualFragments = 11;
    world->AncientRelicSlots = 32;
    for (std::size_t i = 0; i < world->RuneInventories.size(); ++i) {
        world->RuneInventories[i] = static_cast<int>(i) + 1;
    }
    world->RuneRecipesKnown = {"RECIPE_0", "RECIPE_4"};
    world->StrategyPlan = std::make_shared<StrategyPlan>();
    // The defaults come first, and the two changes after them make this plan differ from a freshly
    // created one.
    world->StrategyPlan->CreateDefaultStrategies();
    world->StrategyPlan->AutoPlayOptions[3] = true;
    world->StrategyPlan->RodentSpecificStrategies[2].LevelUpStrategy.CurrentSelectionIndex = 2;
    world->IsHardcore = true;
    for (int i = 0; i < 5; ++i) {
        world->EnemiesEncountered.Add("ENEMY_" + std::to_string(i));
        world->EnemiesDefeated.Insert("ENEMY_" + std::to_string(i), 100 * i);
    }
    for (int n = 0; n < 6; ++n) {
        world->PotentialQuests.push_back(MakeQuest(n, false));
    }
    hero.CurrentQuest = MakeQuest(9, true);
    // MakeQuest knows no world, so the finished quest is tied to this one only here, once its
    // enemies, chests and items are in their lists.
    hero.CurrentQuest->SetGameWorld(*world);
    return world;
}

} // namespace Brindlemoor::Testing
