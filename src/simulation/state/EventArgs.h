#pragma once
// The argument records of the model's events. A pointer in a record is valid while the event is raised.

#include "simulation/Types.h"

#include <memory>

namespace Brindlemoor::Simulation {

class Achievement;
class Enemy;
class EquippableItem;
class MazeEntity;
class QuestObjectiveItem;
struct SoundFile;

struct DamageEventArgs {
    // The source of the damage; none for healing.
    MazeEntity* From = nullptr;
    // The amount lost or gained.
    double DamageTaken = 0;
    bool IsCritial = false;
    bool WasBlocked = false;
    bool IsPoison = false;
};

struct CharacterStateEventArgs {
    CharacterState OldState = CharacterState::PreQuest;
    CharacterState NewState = CharacterState::PreQuest;
};

struct SkillTypeEventArgs {
    Simulation::SkillType SkillType = Simulation::SkillType::DoubleStrike;
};

// The enemy ability and the point it aims at.
struct EnemySkillTypeEventArgs {
    EnemySkill SkillType = EnemySkill::Charge;
    double SkillX = 0;
    double SkillY = 0;
};

struct SkillPlacedEventArgs {
    float X = 0;
    float Y = 0;
};

struct EnemyEventArgs {
    std::shared_ptr<Simulation::Enemy> Enemy;
};

struct AchievementEventArgs {
    Simulation::Achievement* Achievement = nullptr;
};

struct ItemCraftedEventArgs {
    std::shared_ptr<EquippableItem> Item;
};

struct GemEventArgs {
    GemCategory Category = GemCategory::Red;
    // Any quality 0 to 9, named or not.
    GemQuality Quality = GemQuality::Weakest;
    double Amount = 0;
};

struct CraftingMaterialEventArgs {
    CraftingMaterial Material = CraftingMaterial::Acorn;
    double Amount = 0;
};

struct QuestObjectiveItemEventArgs {
    QuestObjectiveItem* Item = nullptr;
};

struct SoundFileEventArgs {
    const Simulation::SoundFile* SoundFile = nullptr;
};

} // namespace Brindlemoor::Simulation
