/*
 * Fills a quest's maze with enemies, chests and items, then derives the objective counts, the odds
 * and the list of entities still to be dealt with. SpawnEnemiesAndItems floods the thick cells,
 * marks the bosses and passes the enemies to DefineEnemy, which reads those marks.
 * FinalizeObjectives groups enemies by the names DefineEnemy gives, so it has to run after the
 * last enemy is spawned and defined, the super boss included. CalculateProbabilityOfSuccess works
 * apart from the maze, pitting the hero against a temporary super boss. GetEntitiesForObjectives
 * picks enemies by kind through the keys FinalizeObjectives stored.
 */
#include "simulation/quests/Quest.h"

#include "rules/StatsManager.h"
#include "simulation/characters/Enemy.h"
#include "simulation/characters/EnemyAvailability.h"
#include "simulation/characters/Hero.h"
#include "simulation/mazes/Maze.h"
#include "simulation/mazes/MazeCreator.h"
#include "simulation/mazes/MazeEntity.h"
#include "simulation/mazes/TreasureChest.h"
#include "simulation/quests/QuestObjectiveItem.h"
#include "simulation/quests/QuestRuleSources.h"
#include "simulation/state/GameWorld.h"
#include "support/CryptoRandom.h"
#include "support/Extensions.h"

#include <algorithm>
#include <array>
#include <deque>
#include <string>
#include <utility>

namespace Brindlemoor::Simulation {

namespace {

using Managers::StatsManager;

// Enemies of one level; the next ones are a level stronger.
constexpr int EnemiesPerLevel = 8;
// Marks a thick cell the fill has reached.
constexpr int Visited = 2;
// Rolled at a dead end once every item objective has at least one item.
constexpr double ChestChance = 0.5;
// A kind objective prefers a kind with fewer members than this.
constexpr std::size_t CrowdedKind = 20;
constexpr double PorcupineDamageFactor = 1.5;
constexpr double CapybaraHealthFactor = 1.5;
constexpr double EnemyDamageFactor = 1.5;
constexpr int SkillsPerRodent = 6;

bool IsItemObjective(const QuestObjective& objective) {
    return objective.Category == QuestObjectiveCategory::FindAllItems ||
           objective.Category == QuestObjectiveCategory::CollectAllItems;
}

// The enemies of one kind, in spawn order; kinds are listed in the order of their first member.
struct Kind {
    std::string Name;
    std::size_t Count = 0;
    double HighestLevel = 0;
};

// A Rat at level 3, a Bat at 4 and a Rat at 5 give Rat with count 2 and highest level 5, then Bat
// with count 1 and level 4.
template <class Keep>
std::vector<Kind> GroupKinds(const std::vector<std::shared_ptr<Enemy>>& enemies, Keep keep) {
    std::vector<Kind> kinds;
    for (const auto& enemy : enemies) {
        if (!keep(*enemy)) {
            continue;
        }
        auto kind = std::ranges::find(kinds, enemy->Name, &Kind::Name);
        if (kind == kinds.end()) {
            // Count starts at 0 because the shared step below counts the first member too.
            kinds.push_back(Kind{.Name = enemy->Name, .Count = 0, .HighestLevel = enemy->Level});
            // push_back may have moved the elements, so the iterator from the search is no longer
            // usable.
            kind = kinds.end() - 1;
        }
        kind->Count += 1;
        kind->HighestLevel = std::max(kind->HighestLevel, enemy->Level);
    }
    return kinds;
}

// The last kind with fewer than CrowdedKind members, else the last kind; kinds are ordered by count.
const Kind* PreferredKind(std::vector<Kind>& kinds) {
    // Small kinds come first, so the walk from the back meets the most numerous kind below the
    // limit: counts of 5, 12 and 25 give 12, while 25 and 30 give 30. Among equal counts the kind
    // met later wins. The result points into the caller's vector; sorting that vector again
    // changes nothing, so two objectives of one category get the same kind.
    std::ranges::stable_sort(kinds, {}, &Kind::Count);
    for (auto kind = kinds.rbegin(); kind != kinds.rend(); ++kind) {
        if (kind->Count < CrowdedKind) {
            return &*kind;
        }
    }
    return kinds.empty() ? nullptr : &kinds.back();
}

template <class Entity> void Place(Entity& entity, int cellX, int cellY) {
    entity.IsGood = true;
    entity.IsTargetable = false;
    entity.IsBlocking = true;
    entity.IsStationary = true;
    entity.SetState(CharacterState::Idle);
    entity.CellX = cellX;
    entity.CellY = cellY;
    entity.WorldX = MazeEntity::MiddleOfCell(cellX);
    entity.WorldY = MazeEntity::MiddleOfCell(cellY);
}

} // namespace

// The static is built on the first call and shared from then on, so functions installed through
// one call are seen by the next.
QuestRuleSources& QuestRuleSources::Instance() {
    static QuestRuleSources sources;
    return sources;
}

Quest::Quest() = default;

// Defined here because unique_ptr can delete its Maze only where that type is complete, and the
// header merely forward-declares it.
Quest::~Quest() = default;

// ---- population ----

void Quest::SpawnEnemiesAndItems(GameWorld& world) {
    if (Maze == nullptr) {
        return;
    }
    // These point into Objectives, so that vector must not grow or shrink while the maze is being
    // filled.
    std::vector<QuestObjective*> itemObjectives;
    for (auto& objective : Objectives) {
        if (IsItemObjective(objective)) {
            itemObjectives.push_back(&objective);
        }
    }
    // Levels climb with spawn order: from a FirstZoneDifficulty of 10, enemies 1 to 8 are level
    // 10, 9 to 16 level 11, and the 17th starts level 12. As the fill works outwards, enemies get
    // stronger away from the start.
    double level = FirstZoneDifficulty;
    int untilNextLevel = EnemiesPerLevel;
    const auto spawn = [&](int cellX, int cellY, float wx, float wy) {
        SpawnEnemy(world, cellX, cellY, wx, wy, level);
        if (--untilNextLevel == 0) {
            untilNextLevel = EnemiesPerLevel;
            level += 1;
        }
    };

    std::array directions{MazeDirection::East, MazeDirection::South, MazeDirection::North,
                          MazeDirection::West};
    // Shuffled once, so the whole fill uses one order of directions, but that order varies between
    // quests.
    Extensions::Shuffle(directions);

    auto& thick = Maze->ThickCells;
    // Reached cells hold 2 and so still count as open; without that, the cell a step came from
    // would be missing from the neighbour count below.
    const auto isOpen = [&](int x, int y) { return Maze->IsInsideThick(x, y) && thick[x][y] > 0; };
    // The fill writes its marks into the maze itself and does not clear them, so reached cells
    // hold Visited instead of Floor afterwards.
    thick[1][1] = Visited;
    std::deque<std::pair<int, int>> queue{{1, 1}};
    while (!queue.empty()) {
        const auto [cx, cy] = queue.front();
        for (const MazeDirection direction : directions) {
            const int dx = MazeCreator::DX(direction);
            const int dy = MazeCreator::DY(direction);
            const int nx = cx + dx;
            const int ny = cy + dy;
            if (!Maze->IsInsideThick(nx, ny) || thick[nx][ny] != Maze::Floor) {
                continue;
            }
            // Marked on reaching the cell, not on leaving the queue; otherwise a loop in the maze
            // could queue and populate the same cell twice.
            thick[nx][ny] = Visited;
            queue.emplace_back(nx, ny);
            const float half = StatsManager::MAZE_CELL_HALF_SIZE;
            // This enemy belongs to the old cell but stands off its middle towards the new one.
            // With dx 1 and dy 0 it is shifted by half along X alone.
            spawn(cx, cy, half * static_cast<float>(dx), half * static_cast<float>(dy));

            const int openNeighbours =
                static_cast<int>(isOpen(nx + 1, ny)) + static_cast<int>(isOpen(nx - 1, ny)) +
                static_cast<int>(isOpen(nx, ny + 1)) + static_cast<int>(isOpen(nx, ny - 1));
            bool filled = false;
            // The cell just left is always open, so a count of 1 means there is no other way on: a
            // dead end.
            if (openNeighbours == 1) {
                // Objectives without an item come first, in their listed order.
                // SpawnQuestObjectiveItem raises Required, so the next dead end moves on to the
                // next objective.
                const auto first = std::ranges::find_if(
                    itemObjectives, [](const QuestObjective* o) { return o->Required == 0; });
                if (first != itemObjectives.end()) {
                    SpawnQuestObjectiveItem(world, **first, nx, ny);
                    filled = true;
                } else if (Extensions::Rnd().NextDouble() <= ChestChance) {
                    SpawnTreasureChest(world, nx, ny);
                    filled = true;
                } else if (!itemObjectives.empty()) {
                    // Dead ends that missed the chest roll give extra items to a random item
                    // objective; with no such objective they get an ordinary enemy.
                    const int index = Extensions::Rnd().Next(0, static_cast<int>(itemObjectives.size()));
                    SpawnQuestObjectiveItem(world, *itemObjectives[static_cast<std::size_t>(index)], nx, ny);
                    filled = true;
                }
            }
            if (!filled) {
                spawn(nx, ny, 0, 0);
            }
        }
        queue.pop_front();
    }

    // The last enemy spawned at each level is that level's boss.
    std::vector<Enemy*> byLevel;
    // Sorting plain pointers leaves AllEnemies in spawn order, while the stable sort keeps that
    // order within a level.
    byLevel.reserve(AllEnemies.size());
    for (const auto& enemy : AllEnemies) {
        byLevel.push_back(enemy.get());
    }
    std::ranges::stable_sort(byLevel, {}, &Enemy::Level);
    for (std::size_t i = 0; i < byLevel.size(); ++i) {
        // With 20 enemies spawned here, the bosses are the 8th, the 16th and the 20th, since a
        // last, incomplete level gets one as well.
        if (i + 1 == byLevel.size() || byLevel[i + 1]->Level != byLevel[i]->Level) {
            byLevel[i]->IsBoss = true;
        }
    }
    // Needs a loop of its own after the marking, because DefineEnemy bases its numbers on IsBoss.
    for (const auto& enemy : AllEnemies) {
        DefineEnemy(*enemy);
    }
}

std::shared_ptr<Enemy> Quest::SpawnEnemy(GameWorld& world, int cellX, int cellY, float wx, float wy,
                                         double level) {
    // The new enemy has a place and a level but no kind or combat numbers until DefineEnemy is
    // called on it.
    auto enemy = std::make_shared<Enemy>(world);
    enemy->CellX = cellX;
    enemy->CellY = cellY;
    enemy->WorldX = MazeEntity::MiddleOfCell(cellX) + wx;
    enemy->WorldY = MazeEntity::MiddleOfCell(cellY) + wy;
    enemy->LastKnownX = enemy->WorldX;
    enemy->LastKnownY = enemy->WorldY;
    enemy->Level = level;
    AllEnemies.push_back(enemy);
    return enemy;
}

void Quest::SpawnQuestObjectiveItem(GameWorld& world, QuestObjective& objective, int cellX, int cellY) {
    auto item = std::make_shared<QuestObjectiveItem>(world);
    Place(*item, cellX, cellY);
    // QuestObjectiveItem::Update finds the objective to credit by this key.
    item->Key = objective.Key;
    item->IsPickUp = objective.Category == QuestObjectiveCategory::CollectAllItems;
    // The target grows with the items placed: three items make Required 3, and each find adds 1 to
    // Progress.
    objective.Required += 1;
    QuestObjectiveItems.push_back(std::move(item));
}

void Quest::SpawnTreasureChest(GameWorld& world, int cellX, int cellY) {
    auto chest = std::make_shared<Simulation::TreasureChest>(world);
    Place(*chest, cellX, cellY);
    chest->Category = Extensions::NextEnum<GemCategory>(Extensions::Rnd());
    chest->Quality = GemQuality::Normal;
    chest->ImageIndex = Extensions::Rnd().Next(0, 2);
    TreasureChests.push_back(std::move(chest));
}

// ---- the enemies' kinds and numbers ----

void Quest::DefineEnemy(Enemy& enemy) {
    const auto& stats = StatsManager::Instance();
    // May be null; the enemy then keeps the name, category, ability and size it already had and
    // still gets numbers for its level.
    const EnemyAvailability* kind = stats.GetEnemyAvailability(*this, enemy);
    const bool isSuper = enemy.IsSuperBoss;
    // A super boss takes the boss numbers first and its own multipliers on top. Since it is a boss
    // too, counts of ordinary bosses have to exclude it.
    if (isSuper) {
        enemy.IsBoss = true;
    }
    if (kind != nullptr) {
        enemy.Name = kind->Name;
        enemy.EnemySpecial = kind->EnemySpecial;
        enemy.FaceIndex = kind->FaceIndex;
        enemy.Category = kind->Category;
        enemy.Ability = kind->Ability;
        enemy.Size = kind->Size;
    }
    const double level = enemy.Level;
    const bool isBoss = enemy.IsBoss;
    // The numbers are set afresh from the level before bonuses apply, so a repeated call does not
    // stack them. It does refill Health and draw a new attack delay.
    enemy.MaxHealth =
        stats.GetEnemyHealth(level, isBoss) * (isSuper ? StatsManager::SUPER_BOSS_HEALTH_MULTIPLIER : 1);
    enemy.Health = enemy.MaxHealth;
    enemy.Bones =
        stats.GetEnemyBones(level, isBoss) * (isSuper ? StatsManager::SUPER_BOSS_BONES_MULTIPLIER : 1);
    enemy.WeaponDamage =
        stats.GetEnemyDamage(level, isBoss) * (isSuper ? StatsManager::SUPER_BOSS_DAMAGE_MULTIPLIER : 1);
    enemy.AttackAccuracy = stats.GetEnemyAttackAccuracy(level, isBoss) *
                           (isSuper ? StatsManager::SUPER_BOSS_ATTACK_MULTIPLIER : 1);
    enemy.Defense =
        stats.GetEnemyDefense(level, isBoss) * (isSuper ? StatsManager::SUPER_BOSS_DEFENSE_MULTIPLIER : 1);
    enemy.AttacksPerSecond = stats.GetEnemyAttacksPerSecond(level, isBoss);
    enemy.MoveSpeed = stats.GetEnemyMoveSpeed(level, isBoss);
    // A random starting delay keeps enemies with equal numbers from having to strike in step.
    enemy.AttackDelay = Extensions::NextDouble(Extensions::Rnd(), 0, enemy.GetMaxAttackDelay());

    const double bonus = StatsManager::ENEMY_CATEGORY_BONUS;
    switch (enemy.Category) {
    case EnemyCategory::Tanky:
        enemy.MaxHealth *= bonus;
        // Health was copied before the bonus, so without this the enemy would start below its
        // maximum.
        enemy.Health = enemy.MaxHealth;
        break;
    case EnemyCategory::Vicious:
        enemy.WeaponDamage *= bonus;
        break;
    case EnemyCategory::Speedster:
        enemy.MoveSpeed *= bonus;
        break;
    case EnemyCategory::Hyper:
        enemy.AttacksPerSecond *= bonus;
        break;
    case EnemyCategory::Hardened:
        enemy.Defense *= bonus;
        break;
    case EnemyCategory::Accurate:
        enemy.AttackAccuracy *= bonus;
        break;
    }

    if (enemy.Ability == EnemySkill::TankMode) {
        const auto values = stats.GetEnemySkillBonus(enemy, EnemySkill::TankMode);
        if (!values.empty()) {
            // The value is a percentage of the speed so far: 60 turns a speed of 5 into 3.
            enemy.MoveSpeed *= values[0] * 0.01;
        }
    } else if (enemy.Ability == EnemySkill::RangedAttack) {
        const auto values = stats.GetEnemySkillBonus(enemy, EnemySkill::RangedAttack);
        // The range is the second value, so a shorter list leaves AttackRange as it was.
        if (values.size() > 1) {
            enemy.AttackRange = static_cast<float>(values[1]);
        }
    }
    // The caps come last so that neither the category bonus nor the ability can lift the final
    // value above them.
    enemy.MoveSpeed = std::min(enemy.MoveSpeed, StatsManager::MAX_MOVE_SPEED);
    enemy.AttacksPerSecond = std::min(enemy.AttacksPerSecond, StatsManager::MAX_ATTACKS_PER_SECOND);
}

// ---- objectives and odds ----

void Quest::FinalizeObjectives() {
    auto superBossKinds = GroupKinds(AllEnemies, [](const Enemy& e) { return e.IsSuperBoss; });
    // Puts the kind with the highest level at the back, where the loop below takes it.
    std::ranges::stable_sort(superBossKinds, {}, &Kind::HighestLevel);
    auto bossKinds = GroupKinds(AllEnemies, [](const Enemy& e) { return e.IsBoss && !e.IsSuperBoss; });
    // Bosses are included here: six ordinary enemies and one boss of a kind count as seven.
    auto enemyKinds = GroupKinds(AllEnemies, [](const Enemy& e) { return !e.IsSuperBoss; });
    const auto bossCount =
        std::ranges::count_if(AllEnemies, [](const auto& e) { return e->IsBoss && !e->IsSuperBoss; });

    for (auto& objective : Objectives) {
        const Kind* kind = nullptr;
        switch (objective.Category) {
        case QuestObjectiveCategory::DefeatAllSuperBosses:
            kind = superBossKinds.empty() ? nullptr : &superBossKinds.back();
            break;
        case QuestObjectiveCategory::DefeatAllBosses:
            objective.Required = static_cast<double>(bossCount);
            break;
        case QuestObjectiveCategory::DefeatAllTypeBosses:
            kind = PreferredKind(bossKinds);
            break;
        case QuestObjectiveCategory::DefeatAllTypeEnemies:
            kind = PreferredKind(enemyKinds);
            break;
        // Item objectives need nothing here, as their Required was counted while the items were
        // placed.
        default:
            break;
        }
        // When no enemy fits the category, Required and Key stay as they were.
        if (kind != nullptr) {
            objective.Required = static_cast<double>(kind->Count);
            objective.Key = kind->Name;
        }
    }
}

void Quest::CalculateProbabilityOfSuccess(GameWorld& world) {
    if (world.Hero == nullptr) {
        return;
    }
    Hero& hero = *world.Hero;
    // This boss lives only for the estimate and never enters AllEnemies, so it affects neither the
    // maze nor the objective counts.
    Enemy boss;
    boss.IsSuperBoss = true;
    boss.Level = FirstZoneDifficulty + StatsManager::LEVELS_PER_QUEST;
    DefineEnemy(boss);
    // Refreshes the hero's own numbers before they are read below; the change is made to the
    // world's hero, not to a copy.
    hero.CalculateAllStats();

    const double enemyHitChance = boss.GetHitChance(&hero, 1, 1);
    const double heroHitChance = hero.GetHitChance(&boss, 1, 1);
    double heroDamage = heroHitChance * hero.WeaponDamage * hero.AttacksPerSecond;
    if (hero.RodentType == RodentType::Porcupine) {
        heroDamage *= PorcupineDamageFactor;
    }
    if (const auto& skillDamage = QuestRuleSources::Instance().SkillDamagePerSecond) {
        // Relies on SkillType listing six skills per rodent in the order of RodentType: a rodent
        // of value 2 covers skills 12 to 17. Reordering either enum would count another rodent's
        // skills.
        const int first = static_cast<int>(hero.RodentType) * SkillsPerRodent;
        for (int skill = first; skill < first + SkillsPerRodent; ++skill) {
            heroDamage += skillDamage(hero, static_cast<SkillType>(skill));
        }
    }
    double heroEndurance = hero.MaxHealth;
    if (hero.RodentType == RodentType::Capybara) {
        heroEndurance *= CapybaraHealthFactor;
    }
    const double enemyDamage = enemyHitChance * boss.WeaponDamage * boss.AttacksPerSecond * EnemyDamageFactor;

    // The time the hero needs to beat the boss, over the time the boss needs to beat the hero.
    const double ratio = (boss.MaxHealth / heroDamage) / (heroEndurance / enemyDamage);
    // A boss of 1000 health against 50 damage per second lasts 20 seconds; a hero of 600 against
    // 20 lasts 30, a ratio of about 0.67. Higher ratios mean worse odds, and a hero who deals no
    // damage gets the minimum.
    if (ratio > StatsManager::MAX_QUEST_RATIO_DIFFICULTY_PRE_SCALE) {
        ProbabilityOfSuccess = StatsManager::MIN_QUEST_RATIO_DIFFICULTY_POST_SCALE;
    } else if (ratio < StatsManager::MIN_QUEST_RATIO_DIFFICULTY_PRE_SCALE) {
        ProbabilityOfSuccess = StatsManager::MAX_QUEST_RATIO_DIFFICULTY_POST_SCALE;
    } else {
        // The output bounds are passed maximum first, so that the odds fall as the ratio rises.
        ProbabilityOfSuccess = Extensions::Map(ratio, StatsManager::MIN_QUEST_RATIO_DIFFICULTY_PRE_SCALE,
                                               StatsManager::MAX_QUEST_RATIO_DIFFICULTY_PRE_SCALE,
                                               StatsManager::MAX_QUEST_RATIO_DIFFICULTY_POST_SCALE,
                                               StatsManager::MIN_QUEST_RATIO_DIFFICULTY_POST_SCALE);
    }
}

void Quest::SetGameWorld(GameWorld& world) {
    // Entities keep the world's address, so this has to be repeated when the quest moves to
    // another GameWorld object.
    for (const auto& enemy : AllEnemies) {
        enemy->GameWorld = &world;
    }
    for (const auto& chest : TreasureChests) {
        chest->GameWorld = &world;
    }
    for (const auto& item : QuestObjectiveItems) {
        item->GameWorld = &world;
    }
}

std::vector<std::shared_ptr<MazeEntity>> Quest::GetEntitiesForObjectives() const {
    std::vector<std::shared_ptr<MazeEntity>> entities;
    const auto add = [&entities](const std::shared_ptr<MazeEntity>& entity) {
        // One enemy can serve two objectives, such as all bosses and the bosses of its kind, so
        // duplicates are dropped by identity.
        if (entity->State != CharacterState::Dead && std::ranges::find(entities, entity) == entities.end()) {
            entities.push_back(entity);
        }
    };
    for (const auto& objective : Objectives) {
        switch (objective.Category) {
        case QuestObjectiveCategory::FindAllItems:
        case QuestObjectiveCategory::CollectAllItems:
            for (const auto& item : QuestObjectiveItems) {
                if (item->Key == objective.Key) {
                    add(item);
                }
            }
            break;
        default:
            for (const auto& enemy : AllEnemies) {
                bool wanted = false;
                switch (objective.Category) {
                case QuestObjectiveCategory::DefeatAllSuperBosses:
                    wanted = enemy->IsSuperBoss;
                    break;
                case QuestObjectiveCategory::DefeatAllBosses:
                    wanted = enemy->IsBoss && !enemy->IsSuperBoss;
                    break;
                case QuestObjectiveCategory::DefeatAllTypeBosses:
                    wanted = enemy->IsBoss && enemy->Name == objective.Key;
                    break;
                case QuestObjectiveCategory::DefeatAllTypeEnemies:
                    // Matches the filter that FinalizeObjectives counts with; if the two differed,
                    // the list would not agree with Required.
                    wanted = !enemy->IsSuperBoss && enemy->Name == objective.Key;
                    break;
                default:
                    break;
                }
                if (wanted) {
                    add(enemy);
                }
            }
            break;
        }
    }
    return entities;
}

} // namespace Brindlemoor::Simulation
