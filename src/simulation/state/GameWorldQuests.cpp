// The world's side of the quest cycle: starting and resuming a quest, its completion through the super
// boss, the rewards, the defeat and revival of enemies, and the reset between scenes.

#include "rules/StatsManager.h"
#include "rules/TimeOfDayManager.h"
#include "simulation/characters/Enemy.h"
#include "simulation/characters/Hero.h"
#include "simulation/mazes/Maze.h"
#include "simulation/mazes/MazeLane.h"
#include "simulation/mazes/TreasureChest.h"
#include "simulation/quests/Quest.h"
#include "simulation/quests/QuestObjectiveItem.h"
#include "simulation/quests/QuestRuleSources.h"
#include "simulation/skills/SkillEffect.h"
#include "simulation/state/GameWorld.h"
#include "simulation/state/ReincarnationRecord.h"
#include "simulation/vices/Vice.h"
#include "support/CryptoRandom.h"

#include <algorithm>
#include <cmath>

namespace Brindlemoor::Simulation {

namespace {

using Managers::StatsManager;

// The highest level among the quest's enemies; the super boss counts only when asked for.
double HighestEnemyLevel(const Quest& quest, bool withSuperBoss) {
    double highest = quest.FirstZoneDifficulty;
    bool any = false;
    for (const auto& enemy : quest.AllEnemies) {
        if (withSuperBoss || !enemy->IsSuperBoss) {
            highest = any ? std::max(highest, enemy->Level) : enemy->Level;
            any = true;
        }
    }
    return highest;
}

bool CountsFor(const QuestObjective& objective, const Enemy& enemy) {
    switch (objective.Category) {
    case QuestObjectiveCategory::DefeatAllSuperBosses:
        return enemy.IsSuperBoss && enemy.Name == objective.Key;
    case QuestObjectiveCategory::DefeatAllBosses:
        return enemy.IsBoss && !enemy.IsSuperBoss;
    case QuestObjectiveCategory::DefeatAllTypeBosses:
        return enemy.IsBoss && !enemy.IsSuperBoss && enemy.Name == objective.Key;
    case QuestObjectiveCategory::DefeatAllTypeEnemies:
        return !enemy.IsSuperBoss && enemy.Name == objective.Key;
    default:
        return false;
    }
}

template <class List, class Item> void EraseFirst(List& list, const Item& item) {
    if (const auto found = std::ranges::find(list, item); found != list.end()) {
        list.erase(found);
    }
}

} // namespace

// ---- offered quests ----

void GameWorld::RemovePotentialQuest(const Quest& quest) {
    // The current quest may be a copy read from the save, so the match is by keys.
    const auto found = std::ranges::find_if(PotentialQuests, [&quest](const std::shared_ptr<Quest>& offered) {
        return offered->NPCKey == quest.NPCKey && offered->Availability.Key == quest.Availability.Key;
    });
    if (found != PotentialQuests.end()) {
        PotentialQuests.erase(found);
    }
}

// ---- starting and resuming ----

void GameWorld::ChooseCurrentQuest(const std::shared_ptr<Quest>& quest) {
    if (quest == nullptr || Hero == nullptr) {
        return;
    }
    Hero->WorldX = MazeEntity::MiddleOfCell(1);
    Hero->WorldY = MazeEntity::MiddleOfCell(1);
    Hero->CalculateMazeCell();
    Hero->CurrentQuest = quest;
    quest->SetGameWorld(*this);
    CurrentTimeOfDay = Managers::TimeOfDayManager::GetFloatForTimeOfDay(quest->TimeOfDay);
    TransformedEntities.clear();
    DefeatedEnemies.clear();
    MakeMazeLanes();
    const bool eastIsWall = quest->Maze == nullptr || !quest->Maze->IsFloor(2, 1);
    ChangeMazePlane(eastIsWall ? MazePlane::Vertical : MazePlane::Horizontal);
}

void GameWorld::PrepareToResumeQuest() {
    Quest* quest = CurrentQuest();
    if (quest == nullptr) {
        return;
    }
    Hero->CalculateMazeCell();
    Hero->SetState(CharacterState::Idle);
    for (const auto& item : quest->QuestObjectiveItems) {
        item->CalculateMazeCell();
    }
    for (const auto& chest : quest->TreasureChests) {
        chest->CalculateMazeCell();
    }
    for (const auto& enemy : quest->AllEnemies) {
        if (enemy->State != CharacterState::Dead) {
            enemy->SetState(CharacterState::Idle);
        }
        enemy->CalculateMazeCell();
    }
    CurrentTimeOfDay = Managers::TimeOfDayManager::GetFloatForTimeOfDay(quest->TimeOfDay);
    MakeMazeLanes();
    ChangeMazePlane(quest->MazePlane);
}

// ---- completion ----

void GameWorld::CheckIfQuestCompleted() {
    Quest* quest = CurrentQuest();
    if (quest == nullptr || quest->IsCompleted) {
        return;
    }
    if (std::ranges::all_of(quest->Objectives,
                            [](const QuestObjective& objective) { return objective.IsCompleted(); })) {
        quest->IsCompleted = true;
        SpawnSuperBoss();
    }
}

void GameWorld::SpawnSuperBoss() {
    Quest* quest = CurrentQuest();
    if (quest == nullptr) {
        return;
    }
    const double level = HighestEnemyLevel(*quest, true) + 1;
    // Next to the hero, on the side away from the nearer end of the corridor.
    const bool nearLowEnd = Hero->TransformedDistanceTo(quest->MinMazePosition) <
                            Hero->TransformedDistanceTo(quest->MaxMazePosition);
    const int step = nearLowEnd ? 1 : -1;
    const bool horizontal = quest->MazePlane == MazePlane::Horizontal;
    const int cellX = Hero->CellX + (horizontal ? step : 0);
    const int cellY = Hero->CellY + (horizontal ? 0 : step);

    const std::shared_ptr<Enemy> boss = quest->SpawnEnemy(*this, cellX, cellY, 0, 0, level);
    boss->HasSpottedEnemy = true;
    boss->IsSuperBoss = true;
    quest->DefineEnemy(*boss);
    boss->TransformToPlane(quest->MazePlane);
    boss->SetState(CharacterState::Idle);
    AddTransformedEntity(*boss);

    quest->Objectives.clear();
    QuestObjective objective;
    objective.Category = QuestObjectiveCategory::DefeatAllSuperBosses;
    objective.Key = boss->Name;
    objective.Required = 1;
    objective.Progress = 0;
    quest->Objectives.push_back(std::move(objective));
    SuperBossSpawned.Raise(*this, EnemyEventArgs{.Enemy = boss});
}

void GameWorld::CompleteQuest() {
    if (Hero == nullptr || Hero->CurrentQuest == nullptr) {
        return;
    }
    // Held here: an army-rank reward empties the offered list, which may also hold the quest.
    const std::shared_ptr<Quest> quest = Hero->CurrentQuest;
    RemovePotentialQuest(*quest);
    const double zone = HighestEnemyLevel(*quest, false) + 1;
    if (Hero->Zone < zone) {
        Hero->SetZone(zone);
    }
    if (CurrentReincarnationRecord != nullptr) {
        CurrentReincarnationRecord->Zone = Hero->Zone;
        CurrentReincarnationRecord->QuestsCompleted += 1;
    }
    ReincarnationHistoryChanged.Raise(*this);
    for (std::size_t i = 0; i < quest->Rewards.size(); ++i) {
        GiveQuestReward(quest->Rewards[i]);
    }
    Hero->CompleteQuest();
}

void GameWorld::GiveQuestReward(const QuestReward& reward) {
    if (Hero == nullptr) {
        return;
    }
    switch (reward.Category) {
    case QuestRewardCategory::OvercomeWeakness: {
        const auto vice = std::ranges::find(Hero->Vices, reward.ViceIndex, &Vice::Index);
        if (vice != Hero->Vices.end()) {
            OvercomeVice(*vice);
        }
        break;
    }
    case QuestRewardCategory::Orbs:
        Hero->GainOrbs(reward.Amount);
        break;
    case QuestRewardCategory::Gems:
        Hero->GainGems(reward.GemCategory, reward.GemQuality, static_cast<int>(reward.Amount));
        break;
    case QuestRewardCategory::CraftingMaterials:
        Hero->GainCraftingMaterials(static_cast<int>(reward.CraftingMaterial), reward.Amount);
        break;
    case QuestRewardCategory::ArmyRank:
        Hero->ArmyRank = std::min(Hero->ArmyRank + 1, StatsManager::MAXIMUM_ARMY_RANK);
        // The next choice is built for the new rank.
        PotentialQuests.clear();
        break;
    case QuestRewardCategory::AncientManuscript:
        GainManuscript();
        break;
    case QuestRewardCategory::RuneRecipe:
        GainRuneRecipe(reward.RuneRecipe);
        break;
    case QuestRewardCategory::Runes:
        GainRune(reward.RuneCategory, static_cast<int>(reward.Amount));
        break;
    case QuestRewardCategory::Item:
        break;
    }
}

bool GameWorld::OvercomeVice(Vice& vice) {
    OvercomeVices.push_back(vice.Index);
    vice.Overcome = true;
    if (const auto& count = QuestRuleSources::Instance().ViceDefinitionCount;
        count && OvercomeVices.size() == count()) {
        AreAllVicesOvercome = true;
    }
    if (Hero != nullptr) {
        Hero->CalculateAllStats();
    }
    return true;
}

// ---- defeat and revival ----

double GameWorld::DefeatEnemy(const std::shared_ptr<Enemy>& defeated) {
    if (defeated == nullptr) {
        return 0;
    }
    Enemy& enemy = *defeated;
    EnemiesEncountered.Add(enemy.Name);
    EnemiesDefeated[enemy.Name] += 1;

    enemy.SetState(CharacterState::Dead);
    if (enemy.MazeLane != nullptr) {
        enemy.MazeLane->RemoveEntity(enemy);
    }
    if (std::ranges::find(DefeatedEnemies, defeated) == DefeatedEnemies.end()) {
        DefeatedEnemies.push_back(defeated);
    }
    EraseFirst(TransformedEntities, static_cast<MazeEntity*>(&enemy));

    double received = 0;
    // An enemy pays once: a revived one has no bones left.
    if (enemy.Bones > 0 && Hero != nullptr) {
        const auto& stats = StatsManager::Instance();
        const auto& sources = QuestRuleSources::Instance();
        Hero->DefeatEnemy(enemy);
        received = Hero->ReceiveBones(enemy.Bones);
        enemy.Bones = 0;

        const double chance =
            Hero->GetCraftingMaterialChance(stats.GetCraftingMaterialChance(enemy.Level, enemy.IsBoss));
        double runeChance = StatsManager::SYMBOL_FIND_CHANCE;
        if (const SpecialEffect* effect = Hero->GetSpecialEffect(SpecialEffectCategory::RuneFindChance)) {
            runeChance += runeChance * effect->Amount * 0.01;
        }
        for (std::size_t i = 0; i < enemy.CraftingMaterials.size(); ++i) {
            if (Extensions::Rnd().NextDouble() > chance) {
                continue;
            }
            if (Extensions::Rnd().NextDouble() <= runeChance && sources.RandomRune) {
                GainRune(sources.RandomRune(enemy.Level), 1);
                if (CurrentReincarnationRecord != nullptr) {
                    CurrentReincarnationRecord->Symbols += 1;
                }
                ReincarnationHistoryChanged.Raise(*this);
            } else {
                const double amount = stats.GetCraftingMaterialAmount(enemy.Level, enemy.IsBoss);
                enemy.CraftingMaterials[static_cast<CraftingMaterial>(i)] = amount;
                Hero->GainCraftingMaterials(static_cast<int>(i), amount);
            }
        }

        ReincarnationRecord* record = CurrentReincarnationRecord.get();
        if (enemy.IsBoss) {
            const double gained = Hero->GainOrbs(GetBossOrbs(enemy.Level));
            if (record != nullptr) {
                record->OrbsGained += gained;
                record->BossesKilled += 1;
            }
        }
        if (enemy.IsSuperBoss && record != nullptr) {
            record->SuperBossesKilled += 1;
        }
        if (record != nullptr) {
            record->EnemiesKilled += 1;
        }
        ReincarnationHistoryChanged.Raise(*this);

        if (Quest* quest = CurrentQuest()) {
            for (auto& objective : quest->Objectives) {
                if (CountsFor(objective, enemy)) {
                    objective.Progress += 1;
                }
            }
        }
        CheckIfQuestCompleted();
    }
    if (enemy.IsSuperBoss) {
        CompleteQuest();
    }
    return received;
}

void GameWorld::ReviveEnemy(const std::shared_ptr<Enemy>& revived) {
    if (revived == nullptr) {
        return;
    }
    Enemy& enemy = *revived;
    // Directly, without StateChanged: the reviving animation has already shown the change.
    enemy.State = CharacterState::Idle;
    enemy.IsDead = false;
    enemy.IsBeingConsumed = false;
    enemy.HasBeenConsumed = false;
    enemy.IsTransformed = true;
    enemy.PutSkillOnCoolDown(enemy.Ability);
    // Each revival lowers the ceiling.
    enemy.MaxHealth = std::max(enemy.MaxHealth * StatsManager::REVIVE_MAX_HEALTH_PERCENTAGE, 10.0);

    EraseFirst(DefeatedEnemies, revived);
    if (std::ranges::find(TransformedEntities, static_cast<MazeEntity*>(&enemy)) ==
        TransformedEntities.end()) {
        TransformedEntities.push_back(&enemy);
    }
    if (MazeLane* lane = GetLaneForEntity(enemy)) {
        lane->AddEntity(enemy);
    }
}

std::shared_ptr<Enemy> GameWorld::GetClosestDefeatedEnemy(float x) const {
    std::shared_ptr<Enemy> closest;
    float closestDistance = 0;
    for (const auto& body : DefeatedEnemies) {
        if (body == nullptr || body->IsSuperBoss || body->HasBeenConsumed || body->IsBeingConsumed ||
            body->State != CharacterState::Dead) {
            continue;
        }
        const float distance = body->TransformedDistanceTo(x);
        if (closest == nullptr || distance < closestDistance) {
            closest = body;
            closestDistance = distance;
        }
    }
    return closest;
}

void GameWorld::ConsumeDefeatedEnemy(const std::shared_ptr<Enemy>& enemy) {
    if (enemy == nullptr) {
        return;
    }
    EraseFirst(DefeatedEnemies, enemy);
    enemy->Consume();
}

std::shared_ptr<Enemy> GameWorld::GetClosestInjuredEnemy(float x) const {
    const Quest* quest = CurrentQuest();
    if (quest == nullptr) {
        return nullptr;
    }
    const Enemy* closest = nullptr;
    float closestDistance = 0;
    for (MazeEntity* entity : TransformedEntities) {
        const auto* enemy = dynamic_cast<const Enemy*>(entity);
        if (enemy == nullptr || enemy->HasBeenConsumed || enemy->IsBeingConsumed || enemy->IsDead ||
            enemy->State == CharacterState::Dead || enemy->Health <= 0 || enemy->Health >= enemy->MaxHealth) {
            continue;
        }
        const float distance = enemy->TransformedDistanceTo(x);
        if (closest == nullptr || distance < closestDistance) {
            closest = enemy;
            closestDistance = distance;
        }
    }
    if (closest == nullptr) {
        return nullptr;
    }
    // The corridor holds plain pointers; the quest holds the enemy itself.
    const auto owned =
        std::ranges::find_if(quest->AllEnemies, [closest](const auto& e) { return e.get() == closest; });
    return owned != quest->AllEnemies.end() ? *owned : nullptr;
}

double GameWorld::GetBossOrbs(double level) const {
    return std::floor(StatsManager::Instance().GetOrbAmount(level));
}

// ---- between scenes ----

void GameWorld::ResetBetweenScenes() {
    TransformedEntities.clear();
    DefeatedEnemies.clear();
    // The effects leave silently: nothing of the fight is shown any more. Each must stop listening to
    // its owner and the world first, and the queues must not carry them into the next quest.
    for (auto* list : {&SkillEffects, &SkillEffectsToAdd, &SkillEffectsToRemove}) {
        for (const auto& effect : *list) {
            if (effect != nullptr) {
                effect->RemoveEvents();
            }
        }
    }
    SkillEffects.clear();
    SkillEffectsToAdd.clear();
    SkillEffectsToRemove.clear();
    if (Hero != nullptr) {
        Hero->ResetHealth();
        Hero->ResetMana();
        Hero->SetState(CharacterState::PreQuest);
        Hero->InFront = nullptr;
        Hero->InFrontOpponent = nullptr;
        Hero->AbortAllSkills();
        Hero->SetWalkingDirection(0);
    }
}

} // namespace Brindlemoor::Simulation
