#pragma once
// The lasting parts of the hero's skills and of the enemies' abilities. One instance of each serves
// every use of its skill; per-use state lives in the SkillEffect.

#include "simulation/skills/SkillEffectLogic.h"

#include <vector>

namespace Brindlemoor::Simulation {
class Enemy;
class Hero;
class MazeEntity;
} // namespace Brindlemoor::Simulation

namespace Brindlemoor::Simulation::Skills::EffectLogic {

// Overrides named by the letters: I Initialize, S OwnerStateChanged, D OwnerDamageTaken, P MazePlaneChanged.
#define BRINDLEMOOR_EFFECT_UPDATE                                                                            \
    void Update(Battler& owner, SkillEffect& effect, GameWorld& world, float dt) override;
#define BRINDLEMOOR_EFFECT_INIT                                                                              \
    void Initialize(Battler& owner, SkillEffect& effect, GameWorld& world) override;
#define BRINDLEMOOR_EFFECT_STATE                                                                             \
    void OwnerStateChanged(Battler& owner, SkillEffect& effect, const CharacterStateEventArgs& e) override;
#define BRINDLEMOOR_EFFECT_DAMAGE                                                                            \
    void OwnerDamageTaken(Battler& owner, SkillEffect& effect, const DamageEventArgs& e) override;
#define BRINDLEMOOR_EFFECT_PLANE                                                                             \
    void MazePlaneChanged(Battler& owner, SkillEffect& effect, GameWorld& world) override;

inline constexpr std::size_t VictimCapacity = 64;

// ---- projectiles, zones and traps ----

class FireSkillEffectLogic final : public SkillEffectLogic {
public:
    // Room for a corridor's worth of victims, so that a fight does not allocate.
    FireSkillEffectLogic() { Hit.reserve(VictimCapacity); }
    static constexpr float FLY_SPEED = 18;
    // The enemies already burnt by the current fire.
    std::vector<const MazeEntity*> Hit;
    BRINDLEMOOR_EFFECT_UPDATE
    BRINDLEMOOR_EFFECT_INIT
    BRINDLEMOOR_EFFECT_STATE
    BRINDLEMOOR_EFFECT_PLANE
    void DoDamage(SkillEffect& effect, Enemy& enemy);
};

class MagicBoltSkillEffectLogic final : public SkillEffectLogic {
public:
    static constexpr float FLY_SPEED = 18;
    BRINDLEMOOR_EFFECT_UPDATE
    BRINDLEMOOR_EFFECT_INIT
    BRINDLEMOOR_EFFECT_STATE
    BRINDLEMOOR_EFFECT_PLANE
    void DoDamage(SkillEffect& effect, Battler& battler);
};

class MagicBeamSkillEffectLogic final : public SkillEffectLogic {
public:
    static constexpr float DamageRate = 0.5F;
    BRINDLEMOOR_EFFECT_UPDATE
    BRINDLEMOOR_EFFECT_INIT
    BRINDLEMOOR_EFFECT_STATE
    [[nodiscard]] static bool TestIfHit(const SkillEffect& effect, const Enemy& enemy);
};

class QuillStormSkillEffectLogic final : public SkillEffectLogic {
public:
    static constexpr float DamageRate = 0.5F;
    BRINDLEMOOR_EFFECT_UPDATE
    BRINDLEMOOR_EFFECT_STATE
};

class StarShowerSkillEffectLogic final : public SkillEffectLogic {
public:
    static constexpr float DamageRate = 0.5F;
    BRINDLEMOOR_EFFECT_UPDATE
    BRINDLEMOOR_EFFECT_INIT
    BRINDLEMOOR_EFFECT_STATE
    BRINDLEMOOR_EFFECT_PLANE
    void DoDamage(SkillEffect& effect, GameWorld& world);
};

class PlagueSkillEffectLogic final : public SkillEffectLogic {
public:
    // Room for a corridor's worth of victims, so that a fight does not allocate.
    PlagueSkillEffectLogic() { HasBeenAttacked.reserve(VictimCapacity); }
    // The height at which the cloud strikes; its view lowers it there while it holds a target.
    static constexpr double OnGroundY = 0;
    // The battlers the current cloud has struck.
    std::vector<const Battler*> HasBeenAttacked;
    BRINDLEMOOR_EFFECT_UPDATE
    BRINDLEMOOR_EFFECT_INIT
    BRINDLEMOOR_EFFECT_PLANE
    void DoDamage(Hero& hero, SkillEffect& effect);
    static void Reset(SkillEffect& effect, GameWorld& world);
};

class CurseSkillEffectLogic final : public SkillEffectLogic {
public:
    static constexpr float FLY_SPEED = 18;
    BRINDLEMOOR_EFFECT_UPDATE
    BRINDLEMOOR_EFFECT_INIT
    BRINDLEMOOR_EFFECT_PLANE
    // Lifts the mark from the target, however the curse ends.
    static void LiftCurse(SkillEffect& effect);
    void EffectDied(Battler& owner, SkillEffect& effect) override;
};

class TrapSkillEffectLogic final : public SkillEffectLogic {
public:
    BRINDLEMOOR_EFFECT_UPDATE
    BRINDLEMOOR_EFFECT_STATE
    BRINDLEMOOR_EFFECT_PLANE
    // Called by the trap's view when its snap ends.
    static void DoDamage(SkillEffect& effect);
};

class BombSkillEffectLogic final : public SkillEffectLogic {
public:
    BRINDLEMOOR_EFFECT_UPDATE
    BRINDLEMOOR_EFFECT_INIT
    BRINDLEMOOR_EFFECT_STATE
    BRINDLEMOOR_EFFECT_PLANE
    [[nodiscard]] static bool TestIfHit(float blastPoint, float reach, const Enemy& enemy);
};

// ---- charges, dashes, summons and guards ----

class AThousandCutsSkillEffectLogic final : public SkillEffectLogic {
public:
    BRINDLEMOOR_EFFECT_UPDATE
    BRINDLEMOOR_EFFECT_INIT
    BRINDLEMOOR_EFFECT_STATE
    BRINDLEMOOR_EFFECT_PLANE
};

class BladeWaltzSkillEffectLogic final : public SkillEffectLogic {
public:
    // Room for a corridor's worth of victims, so that a fight does not allocate.
    BladeWaltzSkillEffectLogic() { Hit.reserve(VictimCapacity); }
    // The enemies struck in the current dance.
    std::vector<const MazeEntity*> Hit;
    BRINDLEMOOR_EFFECT_UPDATE
    BRINDLEMOOR_EFFECT_INIT
    BRINDLEMOOR_EFFECT_STATE
    BRINDLEMOOR_EFFECT_PLANE
    void HitEnemy(const Enemy& enemy);
    // Ends the dance and puts the hero back where it began.
    static void Die(Battler& owner, SkillEffect& effect);
    // Ends the dance where the hero stands.
    static void End(Battler& owner, SkillEffect& effect);
    void EffectDied(Battler& owner, SkillEffect& effect) override;
};

class ShieldChargeSkillEffectLogic final : public SkillEffectLogic {
public:
    BRINDLEMOOR_EFFECT_UPDATE
    BRINDLEMOOR_EFFECT_INIT
    BRINDLEMOOR_EFFECT_STATE
    BRINDLEMOOR_EFFECT_PLANE
    static void Die(SkillEffect& effect, GameWorld& world);
};

class KidenyStabSkillEffectLogic final : public SkillEffectLogic {
public:
    static constexpr float DamageRate = 0.5F;
    BRINDLEMOOR_EFFECT_UPDATE
    BRINDLEMOOR_EFFECT_INIT
};

class DoubleImageSkillEffectLogic final : public SkillEffectLogic {
public:
    BRINDLEMOOR_EFFECT_UPDATE
    BRINDLEMOOR_EFFECT_INIT
    BRINDLEMOOR_EFFECT_DAMAGE
};

class ParrySkillEffectLogic final : public SkillEffectLogic {
public:
    BRINDLEMOOR_EFFECT_UPDATE
};

class SkeletonWarriorSkillEffectLogic final : public SkillEffectLogic {
public:
    BRINDLEMOOR_EFFECT_UPDATE
    BRINDLEMOOR_EFFECT_INIT
    BRINDLEMOOR_EFFECT_STATE
};

class SkeletonArcherSkillEffectLogic final : public SkillEffectLogic {
public:
    BRINDLEMOOR_EFFECT_UPDATE
    BRINDLEMOOR_EFFECT_INIT
    BRINDLEMOOR_EFFECT_STATE
};

// ---- enemy shots ----

class EnemyRangedAttackSkillEffectLogic final : public SkillEffectLogic {
public:
    static constexpr float FLY_SPEED = 18;
    BRINDLEMOOR_EFFECT_UPDATE
    BRINDLEMOOR_EFFECT_INIT
    BRINDLEMOOR_EFFECT_PLANE
};

class EnemyPreciseRangedAttackSkillEffectLogic final : public SkillEffectLogic {
public:
    static constexpr float FLY_SPEED = 12;
    BRINDLEMOOR_EFFECT_UPDATE
    BRINDLEMOOR_EFFECT_INIT
    BRINDLEMOOR_EFFECT_PLANE
};

} // namespace Brindlemoor::Simulation::Skills::EffectLogic

namespace Brindlemoor::Simulation::Skills::EffectLogic::Enemies {

class EnemyChargeSkillEffectLogic final : public SkillEffectLogic {
public:
    BRINDLEMOOR_EFFECT_UPDATE
    BRINDLEMOOR_EFFECT_INIT
    BRINDLEMOOR_EFFECT_STATE
    BRINDLEMOOR_EFFECT_PLANE
    static void Die(Battler& owner, SkillEffect& effect);
};

class EnemyChangeSidesEffectLogic final : public SkillEffectLogic {
public:
    BRINDLEMOOR_EFFECT_UPDATE
    BRINDLEMOOR_EFFECT_INIT
    BRINDLEMOOR_EFFECT_STATE
    BRINDLEMOOR_EFFECT_PLANE
    static void Die(Battler& owner, SkillEffect& effect);
};

class EnemyPoisonAttackRangedSkillEffectLogic final : public SkillEffectLogic {
public:
    static constexpr float FLY_SPEED = 9;
    BRINDLEMOOR_EFFECT_UPDATE
    BRINDLEMOOR_EFFECT_INIT
    BRINDLEMOOR_EFFECT_PLANE
};

class EnemyPoisonAttackSkillEffectLogic final : public SkillEffectLogic {
public:
    static constexpr float DamageRate = 1;
    BRINDLEMOOR_EFFECT_UPDATE
    BRINDLEMOOR_EFFECT_INIT
};

class EnemyBomberSkillEffectLogic final : public SkillEffectLogic {
public:
    static constexpr float FLY_SPEED = 18;
    BRINDLEMOOR_EFFECT_UPDATE
    BRINDLEMOOR_EFFECT_INIT
    BRINDLEMOOR_EFFECT_PLANE
};

} // namespace Brindlemoor::Simulation::Skills::EffectLogic::Enemies

#undef BRINDLEMOOR_EFFECT_UPDATE
#undef BRINDLEMOOR_EFFECT_INIT
#undef BRINDLEMOOR_EFFECT_STATE
#undef BRINDLEMOOR_EFFECT_DAMAGE
#undef BRINDLEMOOR_EFFECT_PLANE
