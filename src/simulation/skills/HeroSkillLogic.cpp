/*
 * Carries out the hero's instant skills: each PerformSkill checks its conditions, reads percentage
 * bonuses and applies damage, healing, fear or movement straight away. When a condition fails it
 * returns without effect, and nothing tells the caller. Most strikes need a living opponent in
 * front within reach, while Smash and Fear sweep the enemies of the world. The Assassinate and
 * AThousandCuts skills spend the charges in hero->AttackCount, which their lasting effects fill
 * and watch. Assassinate also relies on its effect's Update to have chosen a target first.
 */
#include "simulation/skills/HeroSkillLogic.h"

#include "rules/StatsManager.h"
#include "simulation/mazes/Maze.h"
#include "simulation/quests/Quest.h"
#include "simulation/skills/EffectLogic.h"
#include "simulation/skills/SkillDefinition.h"
#include "simulation/skills/SkillEffect.h"
#include "simulation/skills/SkillMechanics.h"

#include <cmath>

namespace Brindlemoor::Simulation::Skills::Logic {

using Managers::StatsManager;

namespace {

// The hero's front opponent when it is alive and within reach, else none.
Battler* OpponentWithin(Battler& owner, float reach) {
    Battler* opponent = owner.InFrontOpponent.Get();
    if (opponent == nullptr || opponent->Health <= 0 ||
        !IsWithin(opponent->TransformedDistanceTo(owner), reach)) {
        return nullptr;
    }
    return opponent;
}

// Looks the bonus up from the skill level alone, with an empty last argument. Other skills here
// call hero->GetSkillBonus instead, so swapping one for the other may change the numbers.
SkillBonusValues PlainBonus(const Hero& hero, SkillType skill) {
    return StatsManager::Instance().GetSkillBonus(skill, hero.GetSkillLevel(skill), {});
}

bool IsStrike(AttackResult result) {
    return result == AttackResult::Hit || result == AttackResult::CriticalHit;
}

} // namespace

void DoubleStrikeLogic::PerformSkill(Battler& owner, const SkillDefinition& skillDefinition,
                                     double /*skillX*/) {
    auto* hero = dynamic_cast<Hero*>(&owner);
    Battler* opponent = OpponentWithin(owner, skillDefinition.Range);
    if (hero == nullptr || opponent == nullptr) {
        return;
    }
    const double b0 = Bonus(PlainBonus(*hero, SkillType::DoubleStrike), 0);
    Attack attack = hero->GetAttackResult(opponent, false, 1, 1, 1);
    // With this special effect the strike cannot miss. A missed roll gets fresh damage, and then
    // the skill percentage applies as usual: 100 weapon damage with a roll of 0.8 gives 80, and a
    // bonus of 150 makes it 120. A critical roll keeps its damage but is passed on as a plain Hit.
    if (hero->GetSpecialEffect(SpecialEffectCategory::DoubleStrikeHit) != nullptr) {
        if (!IsStrike(attack.AttackResult)) {
            // A forced hit on a missed roll deals what an ordinary hit would.
            attack.Damage = std::max(
                1.0, std::ceil(hero->WeaponDamage * Extensions::NextDouble(Extensions::Rnd(), 0.75, 1.25)));
        }
        attack.Damage *= b0 * 0.01;
        attack.AttackResult = AttackResult::Hit;
        hero->DoSkillHit(SkillType::DoubleStrike);
    } else {
        attack.Damage *= b0 * 0.01;
        if (IsStrike(attack.AttackResult)) {
            hero->DoSkillHit(SkillType::DoubleStrike);
        } else {
            hero->DoSkillMissed(SkillType::DoubleStrike);
        }
    }
    // The attack is handed over even after a miss, so the opponent resolves that result too.
    opponent->ResolveAttackAgainst(attack);
}

void VengeanceLogic::PerformSkill(Battler& owner, const SkillDefinition& skillDefinition, double /*skillX*/) {
    auto* hero = dynamic_cast<Hero*>(&owner);
    Battler* opponent = OpponentWithin(owner, skillDefinition.Range);
    if (hero == nullptr || opponent == nullptr) {
        return;
    }
    const double b0 = Bonus(hero->GetSkillBonus(SkillType::Vengeance), 0);
    Attack attack = hero->GetAttackResult(opponent, true, 1, 1, 1);
    attack.Damage *= b0 * 0.01;
    // Reports a hit without looking at the attack result, unlike DoubleStrike.
    hero->DoSkillHit(SkillType::Vengeance);
    opponent->ResolveAttackAgainst(attack);
}

void SmashLogic::PerformSkill(Battler& owner, const SkillDefinition& skillDefinition, double /*skillX*/) {
    auto* hero = dynamic_cast<Hero*>(&owner);
    if (hero == nullptr || hero->GameWorld == nullptr) {
        return;
    }
    const SkillBonusValues bonus = hero->GetSkillBonus(SkillType::Smash);
    // The blow at the front opponent is optional. With nobody in AttackRange the sweep below still
    // happens.
    if (Battler* opponent = OpponentWithin(owner, hero->AttackRange)) {
        Attack attack =
            hero->GetAttackResult(opponent, false, Bonus(bonus, 1) * 0.01, 1, Bonus(bonus, 0) * 0.01);
        hero->DoSkillHit(SkillType::Smash);
        opponent->ResolveAttackAgainst(attack);
    }
    // The sweep reaches twice the skill's range and does not leave out the front opponent, who can
    // take both the blow and the sweep damage.
    const float reach = 2 * skillDefinition.Range;
    const double damage = hero->WeaponDamage * Bonus(bonus, 2) * 0.01;
    SweepEnemies(*hero->GameWorld, true, true, [&](Enemy& enemy) {
        // The return value tells the sweep whether this enemy was in reach, so an enemy too far
        // away must give false.
        if (!IsWithin(enemy.TransformedDistanceTo(*hero), reach)) {
            return false;
        }
        TriggerTankMode(enemy);
        enemy.TakeDamage(hero, damage, false, false);
        return true;
    });
}

void RabiesLogic::PerformSkill(Battler& owner, const SkillDefinition& skillDefinition, double /*skillX*/) {
    auto* hero = dynamic_cast<Hero*>(&owner);
    Battler* opponent = OpponentWithin(owner, skillDefinition.Range);
    if (hero == nullptr || opponent == nullptr) {
        return;
    }
    const SkillBonusValues bonus = PlainBonus(*hero, SkillType::Rabies);
    opponent->TakeDamage(hero, hero->WeaponDamage * Bonus(bonus, 0) * 0.01, false, false);
    // The healing is a share of WeaponDamage and not of the damage dealt, so a target that takes
    // less does not reduce it.
    hero->GainHealth(hero->WeaponDamage * Bonus(bonus, 1) * 0.01);
}

void SoulLeechLogic::PerformSkill(Battler& owner, const SkillDefinition& /*skillDefinition*/,
                                  double /*skillX*/) {
    auto* hero = dynamic_cast<Hero*>(&owner);
    Battler* opponent = owner.InFrontOpponent.Get();
    if (hero == nullptr || opponent == nullptr) {
        return;
    }
    const SkillBonusValues bonus = PlainBonus(*hero, SkillType::SoulLeech);
    // The health needed (bonus 2) and the price paid (bonus 1) are separate percentages of
    // MaxHealth. With 1000 MaxHealth and bonuses of 20 and 10, a hero at 199 is refused and one at
    // 200 pays 100. The price is taken directly from Health, so the threshold has to be at least
    // the price to keep it from going below zero.
    if (hero->Health < hero->MaxHealth * Bonus(bonus, 2) * 0.01) {
        return;
    }
    hero->Health -= Bonus(bonus, 1) * hero->MaxHealth * 0.01;
    opponent->TakeDamage(hero, Bonus(bonus, 0) * hero->SkillPower * 0.01, false, false);
}

void BehemothLogic::PerformSkill(Battler& owner, const SkillDefinition& /*skillDefinition*/,
                                 double /*skillX*/) {
    auto* hero = dynamic_cast<Hero*>(&owner);
    if (hero == nullptr) {
        return;
    }
    // Activation comes first, so the check and the healing below use MaxHealth as it stands
    // afterwards.
    hero->ActivateSkill(SkillType::Behemoth);
    if (hero->Health < hero->MaxHealth) {
        hero->GainHealth(hero->MaxHealth * Bonus(hero->GetSkillBonus(SkillType::Behemoth), 1) * 0.01);
    }
}

void BloodPactLogic::PerformSkill(Battler& owner, const SkillDefinition& /*skillDefinition*/,
                                  double /*skillX*/) {
    auto* hero = dynamic_cast<Hero*>(&owner);
    if (hero == nullptr || hero->GameWorld == nullptr) {
        return;
    }
    const auto corpse = hero->GameWorld->GetClosestDefeatedEnemy(hero->TransformedPosition);
    // Without a fresh corpse there is no healing. A corpse already used, for example to raise a
    // skeleton, does not count.
    if (corpse == nullptr || corpse->HasBeenConsumed) {
        return;
    }
    hero->GainHealth(Bonus(hero->GetSkillBonus(SkillType::BloodPact), 0) * hero->SkillPower * 0.01);
    hero->GameWorld->ConsumeDefeatedEnemy(corpse);
}

void FearLogic::PerformSkill(Battler& owner, const SkillDefinition& skillDefinition, double /*skillX*/) {
    auto* hero = dynamic_cast<Hero*>(&owner);
    if (hero == nullptr || hero->GameWorld == nullptr) {
        return;
    }
    const double chance = Bonus(hero->GetSkillBonus(SkillType::Fear), 1) * 0.01;
    const double activeTime = StatsManager::Instance().GetSkillActiveTime(SkillType::Fear);
    const auto seconds = static_cast<float>(activeTime * (1 + hero->GetSkillActiveTimeBonus()));
    // Tank-mode enemies do not shield the others from fear: every visit reports "not in reach".
    SweepEnemies(*hero->GameWorld, true, true, [&](Enemy& enemy) {
        // Each enemy in range gets its own roll, so one cast may frighten some and not others. A
        // bonus of 40 gives each a chance of 0.4. The time is assigned and not added, so a
        // repeated cast restarts the fear instead of stacking it.
        if (IsWithin(enemy.TransformedDistanceTo(*hero), skillDefinition.Range) &&
            chance >= Extensions::Rnd().NextDouble()) {
            enemy.FearSeconds = seconds;
        }
        return false;
    });
}

// Moves the hero along the current corridor to skillX. A target beyond the corridor's ends leads
// to a search for an open maze cell in that direction, and the hero may then arrive in the
// crossing plane.
void MagicOrbLogic::PerformSkill(Battler& owner, const SkillDefinition& /*skillDefinition*/, double skillX) {
    auto* hero = dynamic_cast<Hero*>(&owner);
    Quest* quest = hero != nullptr ? hero->CurrentQuest.get() : nullptr;
    if (quest == nullptr || hero->GameWorld == nullptr) {
        return;
    }
    const bool horizontal = quest->MazePlane == MazePlane::Horizontal;
    const float min = quest->MinMazePosition;
    const float max = quest->MaxMazePosition;
    auto x = static_cast<float>(skillX);
    // The world coordinate is chosen by the plane the skill started in, because horizontal was
    // read before any change. The cell is recalculated from the new position before
    // ChangeMazePlane runs, so the plane change sees the hero at his destination.
    const auto moveTo = [&](float position, MazePlane plane) {
        (horizontal ? hero->WorldX : hero->WorldY) = position;
        hero->TransformedPosition = position;
        hero->CalculateMazeCell();
        hero->GameWorld->ChangeMazePlane(plane);
    };
    if (min <= x && x <= max) {
        moveTo(x, quest->MazePlane);
        return;
    }
    constexpr int lastIndex = 2 * StatsManager::MAZE_CELL_COUNT_HORIZONTAL - 1;
    const int index = static_cast<int>(hero->TransformedPosition / StatsManager::MAZE_CELL_SIZE);
    const int direction = min > x ? -1 : 1;
    // The hero's cell index across the corridor. It stays fixed during the search, so only cells
    // in line with the corridor are tried.
    const int cross = horizontal ? hero->CellY : hero->CellX;
    const Maze* maze = quest->Maze.get();
    // Without a maze every cell counts as closed, which sends the hero to the corridor's end. The
    // bounds test must come before the array access.
    const auto isOpen = [&](int along) {
        if (maze == nullptr) {
            return false;
        }
        const int cx = horizontal ? along : cross;
        const int cy = horizontal ? cross : along;
        return maze->IsInsideThick(cx, cy) &&
               maze->ThickCells[static_cast<std::size_t>(cx)][static_cast<std::size_t>(cy)] > 0;
    };
    // Zero can stand for "nothing found" because the search accepts only indices from 1 to
    // lastIndex.
    int candidate = 0;
    for (int c = index + direction; c >= 1 && c <= lastIndex; c += direction) {
        if (isOpen(c)) {
            candidate = c;
            break;
        }
    }
    if (candidate == 0) {
        // No open cell lies that way, so the hero stops at the end of the corridor on the target's
        // side.
        moveTo(hero->TransformedPosition > x ? min : max, quest->MazePlane);
        return;
    }
    // An open neighbour along the same line means there is a corridor to stand in, so the plane
    // stays. If both neighbours are closed, the cell can only belong to a passage crossing this
    // line, and the hero switches planes.
    const bool staysInPlane = (candidate - 1 >= 1 && isOpen(candidate - 1)) ||
                              (candidate + 1 <= lastIndex && isOpen(candidate + 1));
    const MazePlane other = horizontal ? MazePlane::Vertical : MazePlane::Horizontal;
    // Lands in the middle of the cell: with a cell size of 4 and a half size of 2, cell 7 gives
    // 30.
    moveTo(static_cast<float>(candidate) * StatsManager::MAZE_CELL_SIZE + StatsManager::MAZE_CELL_HALF_SIZE,
           staysInPlane ? quest->MazePlane : other);
}

void AssassinateLogic::PerformSkill(Battler& owner, const SkillDefinition& /*skillDefinition*/,
                                    double /*skillX*/) {
    auto* hero = dynamic_cast<Hero*>(&owner);
    if (hero == nullptr || hero->GameWorld == nullptr || hero->AttackCount <= 0) {
        return;
    }
    // The target is the one BladeWaltzSkillEffectLogic::Update placed the hero beside. If no dance
    // is running or no target is chosen, no charge is spent.
    const auto dance = hero->GameWorld->GetSkillEffect(SkillType::Assassinate);
    if (dance == nullptr) {
        return;
    }
    auto* target = dynamic_cast<Enemy*>(dance->Battler.Get());
    auto* logic = dance->SkillDefinition != nullptr ? dynamic_cast<EffectLogic::BladeWaltzSkillEffectLogic*>(
                                                          dance->SkillDefinition->SkillEffectLogic.get())
                                                    : nullptr;
    if (target == nullptr || logic == nullptr) {
        return;
    }
    hero->AttackCount -= 1;
    target->TakeDamage(hero,
                       hero->WeaponDamage * Bonus(hero->GetSkillBonus(SkillType::Assassinate), 1) * 0.01,
                       false, false);
    hero->DoSkillHit(SkillType::Assassinate);
    // Without this record the next Update could choose the same enemy again. Once the last charge
    // is gone, that Update ends the dance and returns the hero to its start.
    logic->HitEnemy(*target);
}

void AThousandCutsLogic::PerformSkill(Battler& owner, const SkillDefinition& skillDefinition,
                                      double /*skillX*/) {
    auto* hero = dynamic_cast<Hero*>(&owner);
    if (hero == nullptr || hero->AttackCount == 0) {
        return;
    }
    Battler* opponent = owner.InFrontOpponent.Get();
    if (opponent == nullptr || opponent->Health <= 0) {
        return;
    }
    // The charge is spent before the range check, so a swing at a living opponent who is too far
    // away still costs one.
    hero->AttackCount -= 1;
    if (!IsWithin(opponent->TransformedDistanceTo(owner), skillDefinition.Range)) {
        return;
    }
    const double b1 = Bonus(PlainBonus(*hero, SkillType::AThousandCuts), 1);
    // The same percentage applies to weapon damage and to SkillPower: with b1 at 40, 100 weapon
    // damage and 50 SkillPower give 40 + 20 = 60.
    opponent->TakeDamage(hero, hero->WeaponDamage * b1 * 0.01 + b1 * hero->SkillPower * 0.01, false, false);
    hero->DoSkillHit(SkillType::AThousandCuts);
}

} // namespace Brindlemoor::Simulation::Skills::Logic
