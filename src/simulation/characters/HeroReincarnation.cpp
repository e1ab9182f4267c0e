// The end of a life and the reset of the same hero for the next one.

#include "simulation/characters/Hero.h"

#include "rules/StatsManager.h"
#include "simulation/state/FaceCatalogue.h"
#include "simulation/state/GameWorld.h"

#include <algorithm>

namespace Brindlemoor::Simulation {

using Managers::StatsManager;

namespace {

// The rodent that a life of each type can unlock.
Simulation::RodentType NextRodent(Simulation::RodentType rodentType) {
    // The successors form one ring: Mouse, Porcupine, Capybara, Beaver, Rat, Weasel and back to
    // Mouse. The case labels do not stand in that order.
    switch (rodentType) {
    case Simulation::RodentType::Mouse:
        return Simulation::RodentType::Porcupine;
    case Simulation::RodentType::Capybara:
        return Simulation::RodentType::Beaver;
    case Simulation::RodentType::Porcupine:
        return Simulation::RodentType::Capybara;
    case Simulation::RodentType::Beaver:
        return Simulation::RodentType::Rat;
    case Simulation::RodentType::Rat:
        return Simulation::RodentType::Weasel;
    case Simulation::RodentType::Weasel:
        return Simulation::RodentType::Mouse;
    }
    return Simulation::RodentType::Mouse;
}

// Sizes are offsets above the default; the Weasel, and a value that matches no case, gets the
// default itself.
float SizeOf(Simulation::RodentType rodentType) {
    switch (rodentType) {
    case Simulation::RodentType::Mouse:
    case Simulation::RodentType::Capybara:
    case Simulation::RodentType::Porcupine:
        return StatsManager::DEFAULT_SIZE + 0.2F;
    case Simulation::RodentType::Beaver:
        return StatsManager::DEFAULT_SIZE + 0.15F;
    case Simulation::RodentType::Rat:
        return StatsManager::DEFAULT_SIZE + 0.1F;
    case Simulation::RodentType::Weasel:
        return StatsManager::DEFAULT_SIZE;
    }
    return StatsManager::DEFAULT_SIZE;
}

} // namespace

// The table answers in percent and the result is a fraction, so 12 becomes 0.12. Callers that want
// whole levels multiply by 100 again. At level 0 the table is not asked.
double Hero::GetReincarnationBonus(Simulation::RodentType rodentType) const {
    const double level = ReincarnationLevels[rodentType];
    if (level == 0) {
        return 0;
    }
    return StatsManager::Instance().GetReincarnationBonus(level, rodentType) * 0.01;
}

// Banks the orbs of the life as points of its rodent and turns them into levels. It reads Orbs,
// Level and RodentType without clearing them, so it must run before ResetAfterReincarnation and
// once per life, or the same orbs would count twice.
void Hero::Reincarnate() {
    // A life without orbs is not counted either.
    if (Orbs <= 0) {
        return;
    }
    const Simulation::RodentType rodent = RodentType;
    ReincarnationTimes[rodent] += 1;
    ReincarnationPoints[rodent] += Orbs;
    if (GameWorld != nullptr) {
        GameWorld->RecordReincarnationPointsReceived(Orbs);
    }
    const auto& stats = StatsManager::Instance();
    // Buys levels while the points cover the next one; an exact match is enough and the rest is
    // kept for a later life. With 250 points and costs of 100, 120 and 200, two levels are bought
    // and 30 points stay.
    while (true) {
        const double need =
            stats.GetReincarnationPointsRequiredForLevel(ReincarnationLevels[rodent] + 1, rodent);
        if (need > ReincarnationPoints[rodent]) {
            break;
        }
        ReincarnationPoints[rodent] -= need;
        ReincarnationLevels[rodent] += 1;
        if (GameWorld != nullptr) {
            GameWorld->RecordReincarnationLevelsReceievd(1);
        }
    }
    if (GameWorld == nullptr) {
        return;
    }
    // The threshold grows with each rodent already available: with two of them, the life must have
    // reached twice RODENT_UNLOCK_LEVEL. It also takes at least one reincarnation level in the
    // rodent just played.
    const auto available = static_cast<double>(
        std::count(GameWorld->RodentsAvailable.begin(), GameWorld->RodentsAvailable.end(), true));
    if (ReincarnationLevels[rodent] > 0 && Level >= StatsManager::RODENT_UNLOCK_LEVEL * available) {
        GameWorld->SetRodentAvailable(NextRodent(rodent), true);
    }
}

// Reincarnation times, points and levels are left alone, as they carry over between lives and
// decide below what else is kept.
void Hero::ResetAfterReincarnation() {
    RodentTypeSelected = false;
    LivesUsed = 0;
    Bones = 0;
    ArmyRank = 0;
    Orbs = 0;
    LevelPoints = 0;
    WalkingDirection = 0;
    // Set directly: no transition rule and no event, as the dead accept no change.
    State = CharacterState::PreQuest;
    InFront = nullptr;
    InFrontOpponent = nullptr;
    Zone = 1;
    Level = 1;

    AbortAllSkills();
    SkillCoolDowns.fill(0);
    SkillActiveTime.fill(0);

    // The kept level is a ceiling, not a grant: with a ceiling of 5, a skill at 8 drops to 5 and
    // one at 3 stays at 3. Without a Rat level every skill falls to 0.
    const double keptSkillLevel = GetReincarnationBonus(Simulation::RodentType::Rat) * 100;
    for (double& level : SkillLevels) {
        level = std::min(keptSkillLevel, level);
    }
    SkillUses.fill(0);
    EquippedItems.fill(nullptr);
    CraftingMaterials.fill(0);

    // Works like the skill ceiling, but crafting never drops below level 1.
    const double keptCraftingLevel = GetReincarnationBonus(Simulation::RodentType::Weasel) * 100;
    for (double& level : CraftingLevels) {
        level = std::max(1.0, std::min(keptCraftingLevel, level));
    }
    CraftingUses.fill(0);

    SecondaryItemBonuses.fill(0);
    PowerLevels.fill(1);
    ViceDamages.fill(0);
    Gems.fill(0);
    GemBonuses.fill(0);
    CurrentQuest = nullptr;

    // Must follow the resets, since the stats are built from them, and precede the refill, which
    // needs the new maxima.
    CalculateAllStats();
    Health = MaxHealth;
    Mana = MaxMana;
}

// Sets the type, face and size. The derived stats follow the new type at the next
// CalculateAllStats.
void Hero::SelectRodentType(Simulation::RodentType rodentType) {
    RodentTypeSelected = true;
    RodentType = rodentType;
    if (GameWorld != nullptr) {
        GameWorld->RecordRodentType(rodentType);
    }
    if (FaceCatalogue* catalogue = FaceCatalogue::Current()) {
        Face = catalogue->CreateFace(rodentType);
    } else {
        // With no catalogue the face carries just its race, the number of the rodent.
        Face = Simulation::Face{.Race = static_cast<int>(rodentType)};
    }
    Size = SizeOf(rodentType);
}

} // namespace Brindlemoor::Simulation
