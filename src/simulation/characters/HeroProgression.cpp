// The hero's growth within a life: bones buy levels, levels give power points and skills, skills level
// up by use; and the hero's side of using a skill.

#include "simulation/characters/Hero.h"

#include "rules/StatsManager.h"
#include "simulation/characters/Enemy.h"
#include "simulation/items/EquippableItem.h"
#include "simulation/skills/SkillDefinition.h"
#include "simulation/state/GameWorld.h"
#include "simulation/stats/SkillBonusValues.h"
#include "support/Extensions.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Brindlemoor::Simulation {

using Managers::StatsManager;

namespace {

// The special effect that raises one value of a skill's bonus array, and where.
struct SkillBonusBoost {
    // GetSkillBonus uses the first row that matches the skill, so give each skill one row; a
    // second would not be reached.
    SkillType Skill;
    SpecialEffectCategory Effect;
    // How many values of the addition array are handed on. It must be greater than Index, or the
    // boosted value is cut off, and no larger than SkillBonusValues::Capacity.
    std::size_t Length;
    std::size_t Index;
    // The effect's amount times this is the addition.
    double Scale;
};

constexpr std::array SkillBonusBoosts{
    SkillBonusBoost{SkillType::Fear, SpecialEffectCategory::FearBonusChance, 2, 1, 0.01},
    SkillBonusBoost{SkillType::MouseTrap, SpecialEffectCategory::MouseTrapDamage, 2, 0, 0.01},
    SkillBonusBoost{SkillType::Assassinate, SpecialEffectCategory::AssassinateDamage, 2, 1, 0.01},
    SkillBonusBoost{SkillType::ShieldCharge, SpecialEffectCategory::ShieldChargeDamageDecay, 2, 1, -0.01},
    SkillBonusBoost{SkillType::ShieldMaster, SpecialEffectCategory::ShieldMasterBlock, 2, 0, 0.01},
    SkillBonusBoost{SkillType::Behemoth, SpecialEffectCategory::BehemothHealth, 2, 0, 0.01},
    SkillBonusBoost{SkillType::Vengeance, SpecialEffectCategory::VengeanceDamage, 2, 0, 0.01},
    SkillBonusBoost{SkillType::Smash, SpecialEffectCategory::SmashAOEDamage, 3, 2, 0.01},
    SkillBonusBoost{SkillType::PrimalScream, SpecialEffectCategory::PrimalScreamDamage, 1, 0, 0.01},
    SkillBonusBoost{SkillType::QuillStorm, SpecialEffectCategory::QuillStormDamage, 2, 0, 0.01},
    SkillBonusBoost{SkillType::DoubleImage, SpecialEffectCategory::DoubleImageHealth, 1, 0, 0.01},
    SkillBonusBoost{SkillType::MagicBeam, SpecialEffectCategory::MagicBeamDamage, 2, 0, 0.01},
    SkillBonusBoost{SkillType::StarShower, SpecialEffectCategory::StarShowerDamage, 1, 0, 0.01},
    SkillBonusBoost{SkillType::BloodPact, SpecialEffectCategory::BloodPactHealth, 1, 0, 0.01},
    SkillBonusBoost{SkillType::Plague, SpecialEffectCategory::PlagueMaximumDamage, 2, 0, 0.01},
    SkillBonusBoost{SkillType::Fire, SpecialEffectCategory::FireDamageDecay, 3, 2, -0.01},
    SkillBonusBoost{SkillType::Plunder, SpecialEffectCategory::PlunderCountdown, 3, 2, -0.01},
    // The one-shot chance is added as it stands, not as a percentage.
    SkillBonusBoost{SkillType::KidneyStab, SpecialEffectCategory::KidneyStabOneShot, 2, 1, 1.0},
    SkillBonusBoost{SkillType::AThousandCuts, SpecialEffectCategory::AThousandCutsDamage, 2, 1, 0.01},
};

} // namespace

// ---- bones, levels and powers ----

double Hero::ReceiveBones(double enemyBones) {
    // Adds the bonus percentage and drops the fraction: 15 bones with an amount of 10 make 16.5,
    // so 16 are gained. The return value is this gain, not the balance, part of which may already
    // have gone into levels.
    double bones = enemyBones;
    if (const SpecialEffect* effect = GetSpecialEffect(SpecialEffectCategory::BonesGained)) {
        bones = bones + effect->Amount * bones * 0.01;
    }
    const double gained = std::floor(bones);
    Bones += gained;
    BonesChanged.Raise(*this);
    if (GameWorld != nullptr) {
        GameWorld->RecordBonesReceived(gained);
    }
    CheckForLevelUpgrade();
    return gained;
}

double Hero::GetLevelUpgradeCost(double levelsToUpgrade) const {
    return std::floor(StatsManager::Instance().GetLevelUpgradeCost(RodentType, Level + levelsToUpgrade));
}

void Hero::CheckForLevelUpgrade() {
    // One large gain can buy several levels. Each pass spends the cost it has just tested, and the
    // next test uses the cost for the new level.
    while (Bones >= GetLevelUpgradeCost(1)) {
        UpgradeLevel(1);
    }
}

void Hero::UpgradeLevel(double levelsToUpgrade) {
    // Must be read before Level is raised, since the cost depends on it. The same figure is taken
    // off at the end.
    const double cost = GetLevelUpgradeCost(levelsToUpgrade);
    if (cost > Bones) {
        return;
    }
    Level += levelsToUpgrade;
    LevelPoints += levelsToUpgrade;
    // Goes through every skill of the rodent type rather than those of the new level alone, so a
    // jump of several levels misses none. AwardSkill ignores skills already owned.
    for (const SkillDefinition& definition : StatsManager::Instance().GetSkillsForRodent(RodentType)) {
        if (definition.RequiredLevel <= Level) {
            AwardSkill(definition.SkillType);
        }
    }
    if (GameWorld != nullptr) {
        GameWorld->RecordHeroLevel(Level);
    }
    LevelPointsChanged.Raise(*this);
    LevelChanged.Raise(*this);
    Bones -= cost;
    BonesChanged.Raise(*this);
    CalculateAllStats();
}

void Hero::AwardSkill(SkillType skill) {
    // The test for 0 protects a skill that has been trained further from falling back to level 1.
    if (SkillLevels[skill] == 0) {
        SkillLevels[skill] = 1;
        SkillLevelChanged.Raise(*this);
    }
}

void Hero::UpgradePowerLevel(HeroPowerType type) {
    // Each power level costs one point, and without points the call does nothing.
    if (LevelPoints <= 0) {
        return;
    }
    PowerLevels[type] += 1;
    LevelPoints -= 1;
    PowerLevelChanged.Raise(*this);
    LevelPointsChanged.Raise(*this);
    CalculateAllStats();
}

// ---- orbs and gems ----

double Hero::GainOrbs(double orbs) {
    double amount = orbs;
    if (const SpecialEffect* effect = GetSpecialEffect(SpecialEffectCategory::OrbsGained)) {
        amount = effect->Amount * amount * 0.01 + amount;
    }
    // A pickup is worth at least one orb, whatever was passed in. Ten orbs with an amount of 25
    // make 12.5, which rounds to the even 12.
    const double gained = std::max(1.0, Extensions::RoundHalfEven(amount));
    Orbs += gained;
    OrbsChanged.Raise(*this);
    OrbsPickedUp.Raise(*this);
    return gained;
}

// Subtracts without checking the balance, so the caller must make sure that the hero can pay.
void Hero::SpendOrbs(double orbs) {
    Orbs -= orbs;
    OrbsChanged.Raise(*this);
}

void Hero::GainGems(GemCategory category, GemQuality quality, int quantity) {
    // Gems lie in one flat array, a row per category with the quality as the column. If a row held
    // 5, category 2 with quality 3 would be cell 13. A quality beyond the row length would land in
    // the next category.
    const auto cell =
        static_cast<std::size_t>(static_cast<int>(category) * GEMS_PER_ARRAY_ROW + static_cast<int>(quality));
    Gems.at(cell) += quantity;
    GemsChanged.Raise(*this);
    GemsPickedUp.Raise(
        *this,
        GemEventArgs{.Category = category, .Quality = quality, .Amount = static_cast<double>(quantity)});
    if (GameWorld != nullptr) {
        GameWorld->RecordGemsFound(category, quantity);
    }
    CalculateAllStats();
}

// ---- skills ----

double Hero::GetSkillLevel(SkillType skill) const {
    if (!OwnsSkill(skill)) {
        return 0;
    }
    // The ring's summed main bonus counts as whole levels.
    const double level = SkillLevels[skill] + GetItemBonus(EquipSlot::Ring) * 100;
    return std::max(Extensions::RoundHalfEven(level), 1.0);
}

// Looks for the skill's row in the boost table and passes the effect on as an addition to the base
// values. Without a row or without the effect, the plain bonus for the level is returned.
SkillBonusValues Hero::GetSkillBonus(SkillType skill) const {
    const auto& stats = StatsManager::Instance();
    const double level = GetSkillLevel(skill);
    for (const auto& boost : SkillBonusBoosts) {
        if (boost.Skill != skill) {
            continue;
        }
        const SpecialEffect* effect = GetSpecialEffect(boost.Effect);
        if (effect == nullptr) {
            break;
        }
        // Starts at zero so that only the boosted value changes. For Fear with an amount of 15 the
        // span holds 0 and 0.15.
        std::array<double, SkillBonusValues::Capacity> additions{};
        additions[boost.Index] = effect->Amount * boost.Scale;
        return stats.GetSkillBonus(skill, level, std::span<const double>(additions.data(), boost.Length));
    }
    return stats.GetSkillBonus(skill, level);
}

// The extra applies to each skeleton skill separately: an amount of 2 lets both warriors and
// archers go two over their own limits.
int Hero::GetMaxSimultaneous(const SkillDefinition& definition) const {
    int maximum = definition.MaxSimultaneous;
    if (definition.SkillType == SkillType::SkeletonWarrior ||
        definition.SkillType == SkillType::SkeletonArcher) {
        if (const SpecialEffect* effect = GetSpecialEffect(SpecialEffectCategory::MaxSkeletonLimit)) {
            maximum += static_cast<int>(Extensions::RoundHalfEven(effect->Amount));
        }
    }
    return maximum;
}

// A skill without a definition also counts as free. Otherwise a cost of 15 reduced by 10 percent
// is 13.5 and rounds to 14, and no reduction brings it below 1.
double Hero::GetSkillManaCost(SkillType skill) const {
    const SkillDefinition* definition = StatsManager::Instance().GetSkillDefinition(skill);
    double cost = definition == nullptr ? 0.0 : static_cast<double>(definition->ManaCost);
    // A free skill stays free whatever reduces costs.
    if (cost == 0) {
        return 0;
    }
    if (const SpecialEffect* effect = GetSpecialEffect(SpecialEffectCategory::ManaCostsReduced)) {
        cost = cost - effect->Amount * cost * 0.01;
    }
    return std::max(1.0, Extensions::RoundHalfEven(cost));
}

void Hero::SpendSkillMana(SkillType skill) {
    // Uses the same cost that CanPerformSkill compares with the mana, so a skill that passed that
    // check can be paid for. There is no check here.
    Mana -= GetSkillManaCost(skill);
    ManaChanged.Raise(*this);
}

double Hero::GetCooldownAmount(SkillType skill) const {
    const double cooldown = StatsManager::Instance().GetSkillCooldown(skill);
    // The reduction is a fraction: 10 seconds at 0.2 become 8.
    return cooldown - cooldown * _cooldownReduction;
}

// Only answers the question and changes nothing. Checks on the hero itself come first and the
// target search last, so the world is asked for a corpse only when everything else allows the
// skill.
bool Hero::CanPerformSkill(SkillType skill) const {
    if ((State != CharacterState::Walking && State != CharacterState::Idle) || IsChanneling) {
        return false;
    }
    if ((skill == SkillType::ShieldCharge || skill == SkillType::ShieldMaster) &&
        GetEquippedItem(EquipSlot::Shield) == nullptr) {
        return false;
    }
    // Needs at least 40 percent health. Writing it as a negated comparison also refuses when the
    // division gives no number, as 0 / 0 does.
    if (skill == SkillType::SoulLeech && !(Health / MaxHealth >= 0.4)) {
        return false;
    }
    if (GetSkillManaCost(skill) > Mana || !OwnsSkill(skill) || SkillCoolDowns[skill] > 0) {
        return false;
    }
    const SkillDefinition* definition = StatsManager::Instance().GetSkillDefinition(skill);
    if (definition == nullptr) {
        return false;
    }
    const MazeEntity* target = nullptr;
    // Holds shared ownership until the method returns, so the raw target pointer taken from it
    // stays valid for the distance test.
    std::shared_ptr<Enemy> corpse;
    if (definition->RequiresOpponent) {
        target = InFrontOpponent.Get();
    } else if (definition->RequiresDefeatedEnemy) {
        if (GameWorld == nullptr) {
            return false;
        }
        corpse = GameWorld->GetClosestDefeatedEnemy(TransformedPosition);
        target = corpse.get();
    } else {
        // A skill that needs neither an opponent nor a corpse has no range to check.
        return true;
    }
    if (target == nullptr) {
        return false;
    }
    // The tolerance keeps a target standing exactly at the range from being refused through
    // rounding error.
    return Extensions::NearlyEqualOrLessThan(TransformedDistanceTo(*target), definition->Range,
                                             Extensions::RangeTolerance);
}

// Starts a skill without asking whether it is allowed and without taking mana; CanPerformSkill and
// SpendSkillMana are separate steps.
void Hero::ActivateSkill(SkillType skill) {
    IsStealthed = false;
    // Has to come before the active time is set. If the skill being started is NaturesGuise,
    // cancelling later would wipe out the time it was just given.
    CancelSkill(SkillType::NaturesGuise);
    const double activeTime = StatsManager::Instance().GetSkillActiveTime(skill);
    // A skill without an active time gets no timer, though its start event is still raised below.
    // With a bonus of 0.3, 10 seconds become 13.
    if (activeTime > 0) {
        SkillActiveTime[skill] = activeTime + activeTime * _skillActiveTimeBonus;
    }
    SkillActiveTimeStarted.Raise(*this, SkillTypeEventArgs{.SkillType = skill});
    SkillCoolDowns[skill] = GetCooldownAmount(skill);
    SkillUses[skill] += 1;
    SkillUseChanged.Raise(*this);
    CheckUpgradeSkillLevel(skill);
    CalculateAllStats();
    // Using a skill counts as combat, so Update falls back to the slower regeneration until the
    // timer has run out.
    InCombatTimer = StatsManager::SECONDS_OUT_OF_COMBAT_BEFORE_REGEN;
}

// Raises the end event and recalculates even if the skill was not running, so listeners must cope
// with an end that had no start. The cooldown is left as it is.
void Hero::CancelSkill(SkillType skill) {
    SkillActiveTime[skill] = 0;
    SkillActiveTimeEnded.Raise(*this, SkillTypeEventArgs{.SkillType = skill});
    CalculateAllStats();
}

void Hero::AbortAllSkills() {
    // Clears the timers directly. Unlike CancelSkill, this raises no end events and does not
    // recalculate the stats.
    SkillCoolDowns.fill(0);
    SkillActiveTime.fill(0);
    // Stealth and channelling belong to skills that no longer run; left on, they would carry into the
    // next quest or life and keep the hero from being hurt.
    IsStealthed = false;
    IsChanneling = false;
}

// Gives at most one level per call and keeps the surplus uses: 12 uses at a cost of 10 leave 2.
void Hero::CheckUpgradeSkillLevel(SkillType skill) {
    const double cost = GetSkillUpgradeCost(skill, 1);
    if (SkillUses[skill] >= cost) {
        SkillLevels[skill] += 1;
        SkillUses[skill] -= cost;
        SkillLevelChanged.Raise(*this);
        CalculateAllStats();
    }
}

double Hero::GetSkillUpgradeCost(SkillType skill, double levelsToUpgrade) const {
    // Takes the trained level and not GetSkillLevel, so levels lent by the ring do not make the
    // next one dearer.
    double cost = StatsManager::Instance().GetSkillUpgradeCost(skill, SkillLevels[skill] + levelsToUpgrade);
    cost = cost - cost * std::min(GetSecondaryItemBonus(SecondaryBonusCategory::SkillLevel),
                                  StatsManager::MAX_SKILL_LEVEL_COST_REDUCTION);
    cost = cost + GetViceDamageAmount(Simulation::ViceDamage::SkillLevel) * cost;
    return std::max(1.0, Extensions::RoundHalfEven(cost));
}

// ---- quest moments ----

void Hero::CompleteQuest() {
    // Raised before the state changes, so the hero is not yet in CompletedQuest because of this
    // call when the event goes out.
    QuestCompleted.Raise(*this);
    SetState(CharacterState::CompletedQuest);
}

void Hero::StartPickUp() {
    SetState(CharacterState::PickingUp);
}

void Hero::EndPickUp() {
    SetState(CharacterState::Idle);
}

void Hero::ResetHealth() {
    // Only fills up; health above the maximum is not cut. LivesUsed stays as it is, so extra lives
    // already spent are not given back.
    if (Health < MaxHealth) {
        Health = MaxHealth;
    }
}

void Hero::ResetMana() {
    // Applies to every rodent type, so a porcupine also gets full mana here, although Update never
    // regenerates it.
    if (Mana < MaxMana) {
        Mana = MaxMana;
    }
}

} // namespace Brindlemoor::Simulation
