/*
 * Maps each hero skill and enemy ability to new logic objects, one function for the instant part
 * and one for the lasting part, overloaded on the two enum types. A skill may have either part,
 * both or neither, and null stands for a part it lacks. The functions keep no record of what they
 * made, so the objects are shared only because the caller stores the pointer it gets.
 */
#include "simulation/skills/SkillLogicCatalogue.h"

#include "simulation/skills/EffectLogic.h"
#include "simulation/skills/HeroSkillLogic.h"

namespace Brindlemoor::Simulation::Skills {

using namespace Logic;
using namespace Logic::Enemies;
using namespace EffectLogic;
using namespace EffectLogic::Enemies;

// Two calls for the same skill return two separate objects.
std::shared_ptr<SkillLogic> CreateSkillLogic(SkillType skill) {
    switch (skill) {
    case SkillType::DoubleStrike:
        return std::make_shared<DoubleStrikeLogic>();
    case SkillType::Fear:
        return std::make_shared<FearLogic>();
    // Assassinate and AThousandCuts are the two hero skills with a case in both functions: they
    // act at the logic frame and also have logic for a lasting effect.
    case SkillType::Assassinate:
        return std::make_shared<AssassinateLogic>();
    case SkillType::Behemoth:
        return std::make_shared<BehemothLogic>();
    case SkillType::Vengeance:
        return std::make_shared<VengeanceLogic>();
    case SkillType::Smash:
        return std::make_shared<SmashLogic>();
    case SkillType::Rabies:
        return std::make_shared<RabiesLogic>();
    case SkillType::MagicOrb:
        return std::make_shared<MagicOrbLogic>();
    case SkillType::SoulLeech:
        return std::make_shared<SoulLeechLogic>();
    case SkillType::BloodPact:
        return std::make_shared<BloodPactLogic>();
    case SkillType::AThousandCuts:
        return std::make_shared<AThousandCutsLogic>();
    // A skill without a case here still compiles and gets null, so a new instant skill needs its
    // own case as well as its class.
    default:
        return nullptr;
    }
}

// The lasting counterpart of the function above. SkillEffect tests the result for null before each
// use, so a skill without a case simply has no lasting behaviour to step.
std::shared_ptr<SkillEffectLogic> CreateSkillEffectLogic(SkillType skill) {
    switch (skill) {
    case SkillType::MouseTrap:
        return std::make_shared<TrapSkillEffectLogic>();
    // The class names do not always follow the skill: Assassinate gets BladeWaltzSkillEffectLogic
    // here, and Plunder gets BombSkillEffectLogic below. Search by the case, not by the class
    // name.
    case SkillType::Assassinate:
        return std::make_shared<BladeWaltzSkillEffectLogic>();
    case SkillType::ShieldCharge:
        return std::make_shared<ShieldChargeSkillEffectLogic>();
    case SkillType::QuillStorm:
        return std::make_shared<QuillStormSkillEffectLogic>();
    case SkillType::MagicBolt:
        return std::make_shared<MagicBoltSkillEffectLogic>();
    case SkillType::DoubleImage:
        return std::make_shared<DoubleImageSkillEffectLogic>();
    case SkillType::MagicBeam:
        return std::make_shared<MagicBeamSkillEffectLogic>();
    case SkillType::StarShower:
        return std::make_shared<StarShowerSkillEffectLogic>();
    case SkillType::Curse:
        return std::make_shared<CurseSkillEffectLogic>();
    case SkillType::SkeletonWarrior:
        return std::make_shared<SkeletonWarriorSkillEffectLogic>();
    case SkillType::SkeletonArcher:
        return std::make_shared<SkeletonArcherSkillEffectLogic>();
    case SkillType::Plague:
        return std::make_shared<PlagueSkillEffectLogic>();
    case SkillType::Parry:
        return std::make_shared<ParrySkillEffectLogic>();
    case SkillType::Fire:
        return std::make_shared<FireSkillEffectLogic>();
    case SkillType::Plunder:
        return std::make_shared<BombSkillEffectLogic>();
    case SkillType::KidneyStab:
        return std::make_shared<KidenyStabSkillEffectLogic>();
    case SkillType::AThousandCuts:
        return std::make_shared<AThousandCutsSkillEffectLogic>();
    default:
        return nullptr;
    }
}

// The enemy abilities listed here have no case in the lasting overload below, and the other way
// round, so an ability gets at most one of the two parts.
std::shared_ptr<SkillLogic> CreateSkillLogic(EnemySkill ability) {
    switch (ability) {
    case EnemySkill::HeavyAttack:
        return std::make_shared<EnemyHeavyAttackLogic>();
    case EnemySkill::BuffedMode:
        return std::make_shared<EnemyBuffedModeLogic>();
    case EnemySkill::Reviver:
        return std::make_shared<EnemyReviveLogic>();
    // The ranged form, PreciseAttackRanged, is handled by the lasting overload instead.
    case EnemySkill::PreciseAttack:
        return std::make_shared<EnemyPreciseAttackLogic>();
    case EnemySkill::Healer:
        return std::make_shared<EnemyHealLogic>();
    default:
        return nullptr;
    }
}

// An ability in neither switch, such as TankMode, gets null from both overloads.
std::shared_ptr<SkillEffectLogic> CreateSkillEffectLogic(EnemySkill ability) {
    switch (ability) {
    case EnemySkill::Charge:
        return std::make_shared<EnemyChargeSkillEffectLogic>();
    case EnemySkill::RangedAttack:
        return std::make_shared<EnemyRangedAttackSkillEffectLogic>();
    case EnemySkill::ChangeSides:
        return std::make_shared<EnemyChangeSidesEffectLogic>();
    case EnemySkill::PoisonAttack:
        return std::make_shared<EnemyPoisonAttackSkillEffectLogic>();
    case EnemySkill::RangedBomber:
        return std::make_shared<EnemyBomberSkillEffectLogic>();
    case EnemySkill::PreciseAttackRanged:
        return std::make_shared<EnemyPreciseRangedAttackSkillEffectLogic>();
    case EnemySkill::PoisonAttackRanged:
        return std::make_shared<EnemyPoisonAttackRangedSkillEffectLogic>();
    default:
        return nullptr;
    }
}

} // namespace Brindlemoor::Simulation::Skills
