// The combat auto-player's decisions that are not walking: level points, the victory panel's
// continue press, the rodents' skills, crafting and the ancient relics.

#include "autoplay/CombatAutoPlayerGameObject.h"
#include "autoplay/ItemSelection.h"

#include "rules/ItemsManager.h"
#include "rules/StatsManager.h"
#include "simulation/characters/Enemy.h"
#include "simulation/characters/Hero.h"
#include "simulation/items/EquippableItem.h"
#include "simulation/mazes/MazeLane.h"
#include "simulation/quests/Quest.h"
#include "simulation/skills/SkillDefinition.h"
#include "simulation/skills/SkillEffect.h"
#include "simulation/state/GameWorld.h"
#include "simulation/state/StrategyPlan.h"
#include "support/CryptoRandom.h"
#include "support/EnumInfo.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace Brindlemoor::GameObjects::AutoPlayers {

namespace {

using Simulation::AutoPlayerOption;
using Simulation::CharacterState;
using Simulation::HeroPowerType;
using Simulation::SkillType;

// A crafted item of forced quality is legendary at or below this draw, else epic.
constexpr double LegendaryDraw = 0.05;

double Ratio(double value, double maximum) {
    return value / maximum;
}

float SkillRange(SkillType skill) {
    const Simulation::SkillDefinition* definition =
        Managers::StatsManager::Instance().GetSkillDefinition(skill);
    return definition == nullptr ? 0 : definition->Range;
}

} // namespace

// ---- level points and the victory panel ----

void CombatAutoPlayerGameObject::DealWithPowerUp() {
    // Makes at most one upgrade a call. Overrides are tried first, then the lowest-level choice if
    // the plan asks for it, and last the plan's own cyclic order.
    if (!GetOptionValue(GameWorld.get(), AutoPlayerOption::AutoLevelpUp) || Hero->LevelPoints <= 0) {
        return;
    }
    auto& plan = GameWorld->GetOrCreateStrategyPlan();
    // Held by reference, because CurrentSelectionIndex is moved on below and has to last in the
    // plan until the next call.
    auto& strategy =
        plan.RodentSpecificStrategies.at(static_cast<std::size_t>(Hero->RodentType)).LevelUpStrategy;
    // A maximum of 0 makes the ratio not a number, which meets neither test.
    const double health = Ratio(Hero->Health, Hero->MaxHealth);
    const double mana = Ratio(Hero->Mana, Hero->MaxMana);
    for (const auto& rule : strategy.Overrides) {
        // Either limit is enough and the first matching rule wins. A rule with limits 0.4 for
        // health and 0.1 for mana fires at 0.3 health even with full mana.
        if (health <= rule.HealthRatio || mana <= rule.ManaRatio) {
            Hero->UpgradePowerLevel(rule.PowerType);
            return;
        }
    }
    if (strategy.IsSelectWithLowestBonus) {
        HeroPowerType lowest = HeroPowerType::Strength;
        double lowestLevel = 0;
        bool first = true;
        for (const HeroPowerType type : {HeroPowerType::Strength, HeroPowerType::Vitality,
                                         HeroPowerType::Dexterity, HeroPowerType::Intelligence}) {
            const double level = Hero->GetPowerLevel(type, 0);
            // The strict comparison lets the earlier type win a tie: Strength 12, Vitality 9,
            // Dexterity 9 and Intelligence 15 pick Vitality.
            if (first || level < lowestLevel) {
                lowest = type;
                lowestLevel = level;
                first = false;
            }
        }
        Hero->UpgradePowerLevel(lowest);
        return;
    }
    const auto& order = strategy.SelectionOrder;
    int i = strategy.CurrentSelectionIndex;
    // A stored index outside the order starts it again. With four entries, index 3 takes the last
    // one and stores 0, while a stored 7 takes the first and stores 1.
    if (i < 0 || i >= static_cast<int>(order.size())) {
        i = 0;
    }
    const auto type = static_cast<HeroPowerType>(order.at(static_cast<std::size_t>(i)));
    strategy.CurrentSelectionIndex = i + 1 >= static_cast<int>(order.size()) ? 0 : i + 1;
    Hero->UpgradePowerLevel(type);
}

void CombatAutoPlayerGameObject::DealWithQuestRewards() {
    const Engine::Node* panel = QuestVictoryPanel.Get();
    // The press finds its button by tag and not through the panel, so the test that the victory
    // panel is showing is what ties it to a finished quest.
    if (GetOptionValue(GameWorld.get(), AutoPlayerOption::AutoCompleteQuest) && panel != nullptr &&
        panel->IsActive()) {
        PressTaggedButton(ContinueTag);
    }
}

void CombatAutoPlayerGameObject::DealWithOverlays() {
    // The upgrade comes before the continue press, which may move the scene on.
    DealWithPowerUp();
    DealWithQuestRewards();
}

// ---- skills ----

bool CombatAutoPlayerGameObject::IsReady(SkillType skill) const {
    return Hero->GetSkillLevel(skill) > 0 && Hero->SkillCoolDowns[skill] <= 0;
}

bool CombatAutoPlayerGameObject::IsRunning(SkillType skill) const {
    // Goes by the hero's own timer for the skill, as for Inspire or Thorns, whereas IsLive looks
    // for an effect in the world, as for Parry or Plague.
    return Hero->GetSkillLevel(skill) > 0 && Hero->SkillActiveTime[skill] > 0;
}

bool CombatAutoPlayerGameObject::IsLive(SkillType skill) const {
    return GameWorld->GetSkillEffect(skill) != nullptr;
}

bool CombatAutoPlayerGameObject::CanUse(SkillType skill) const {
    return Hero->CanPerformSkill(skill);
}

void CombatAutoPlayerGameObject::DoSkills() {
    if (!GetOptionValue(GameWorld.get(), AutoPlayerOption::AutoSkills)) {
        return;
    }
    // Each of these methods presses at most one skill a call and returns straight after it, so the
    // order of the tests inside is the order of preference. The number given to DoSkill or
    // PressSkillButton belongs to the skill named in the CanUse test before it, and the two have
    // to change together.
    switch (Hero->RodentType) {
    case Simulation::RodentType::Mouse:
        DoMouseSkills();
        break;
    case Simulation::RodentType::Capybara:
        DoCapybaraSkills();
        break;
    case Simulation::RodentType::Porcupine:
        DoPorcupineSkills();
        break;
    case Simulation::RodentType::Beaver:
        DoBeaverSkills();
        break;
    case Simulation::RodentType::Rat:
        DoRatSkills();
        break;
    case Simulation::RodentType::Weasel:
        DoWeaselSkills();
        break;
    }
}

void CombatAutoPlayerGameObject::DoMouseSkills() {
    const double h = Ratio(Hero->Health, Hero->MaxHealth);
    if (IsLive(SkillType::Assassinate)) {
        return;
    }
    if (h < 0.1 && CanUse(SkillType::NaturesBlessing)) {
        DoSkill(3);
        return;
    }
    // A healthy stealthed hero in a crowd waits for Assassinate: the return is taken even when it
    // cannot be used yet, so no other skill is pressed meanwhile. At 0.7 health the block is
    // passed over and NaturesBlessing is tried next.
    if (h >= 0.75 && IsHeroSurrounded && Hero->IsStealthed) {
        if (CanUse(SkillType::Assassinate)) {
            DoSkill(5);
        }
        return;
    }
    if (h < 0.75 && CanUse(SkillType::NaturesBlessing)) {
        DoSkill(3);
        return;
    }
    if (CanUse(SkillType::NaturesGuise) && (h < 0.25 || IsHeroSurrounded)) {
        DoSkill(4);
        return;
    }
    if (CanUse(SkillType::Assassinate) &&
        (IsHeroSurrounded ||
         Hero->EnemyCountWithinDistance(*Hero, SkillRange(SkillType::Assassinate)) >= 2)) {
        DoSkill(5);
        return;
    }
    if (const Simulation::Battler* front = Hero->InFrontOpponent.Get();
        front != nullptr && front->Health > 0) {
        // If one weapon hit would not finish the opponent, DoubleStrike is used as soon as it can
        // be. If it would, as with 50 health against 80 damage, the skill is kept for moments when
        // the hero may not start an ordinary attack.
        const bool strike = front->Health > Hero->WeaponDamage
                                ? CanUse(SkillType::DoubleStrike)
                                : !Hero->IsStateTransitionAllowedTo(CharacterState::Attacking) &&
                                      CanUse(SkillType::DoubleStrike);
        if (strike) {
            DoSkill(0);
            return;
        }
    }
    if (CanUse(SkillType::MouseTrap) && Hero->MazeLane != nullptr) {
        for (Simulation::MazeEntity* entity : Hero->MazeLane->Entities) {
            const auto* enemy = dynamic_cast<const Simulation::Enemy*>(entity);
            if (enemy == nullptr || enemy->Health <= 1) {
                continue;
            }
            const float distance = Hero->TransformedDistanceTo(*enemy);
            if (distance >= 10 && distance <= 20) {
                // The hero is turned to the enemy before the press: from position 30, an enemy at
                // 45 gives 1 and one at 15 gives -1.
                Hero->SetWalkingDirection(enemy->TransformedPosition >= Hero->TransformedPosition ? 1 : -1);
                PressSkillButton(2);
                return;
            }
        }
    }
    if (CanUse(SkillType::Fear) && IsHeroSurrounded) {
        DoSkill(1);
    }
}

void CombatAutoPlayerGameObject::DoCapybaraSkills() {
    const double h = Ratio(Hero->Health, Hero->MaxHealth);
    if (IsLive(SkillType::ShieldCharge)) {
        return;
    }
    if (!IsRunning(SkillType::Behemoth) && CanUse(SkillType::Behemoth)) {
        DoSkill(4);
        return;
    }
    if (!CurrentPath && Hero->MazeLane != nullptr && Hero->MazeLane->Length() > 2) {
        // ShieldMaster is spent only when ShieldCharge has finished cooling down, so that the two
        // go together: one call presses ShieldMaster, and a later one, finding it no longer
        // usable, goes on to ShieldCharge.
        if (Hero->SkillCoolDowns[SkillType::ShieldCharge] <= 0 && CanUse(SkillType::ShieldMaster)) {
            DoSkill(3);
            return;
        }
        if (CanUse(SkillType::ShieldCharge)) {
            DoSkill(1);
            return;
        }
    }
    if (const Simulation::Battler* front = Hero->InFrontOpponent.Get();
        front != nullptr && front->Health >= 4 * Hero->WeaponDamage && CanUse(SkillType::Vengeance)) {
        DoSkill(5);
        return;
    }
    const Simulation::Enemy* enemy = ClosestEnemy.Get();
    if (enemy == nullptr || DistanceToClosestEnemy > 10) {
        return;
    }
    if ((h <= 0.8 || enemy->AttackAccuracy >= 0.25 * Hero->Defense) && !IsRunning(SkillType::Inspire) &&
        CanUse(SkillType::Inspire)) {
        DoSkill(0);
        return;
    }
    // Measured against current health, not the maximum, so the bar drops as the hero is hurt: 50
    // weapon damage is enough at 200 health, but not by itself at 400.
    if ((enemy->WeaponDamage >= 0.25 * Hero->Health || h <= 0.8) && !IsRunning(SkillType::ThickSkin) &&
        CanUse(SkillType::ThickSkin)) {
        DoSkill(2);
    }
}

void CombatAutoPlayerGameObject::DoPorcupineSkills() {
    const double h = Ratio(Hero->Health, Hero->MaxHealth);
    if (IsLive(SkillType::QuillStorm)) {
        return;
    }
    if (h < 0.75 && CanUse(SkillType::Rabies)) {
        DoSkill(1);
        return;
    }
    // The three skills inside go up one a call, and Smash and QuillStorm wait until none of them
    // can be pressed. An enemy with 150 health against 80 damage is under two weapon hits, so the
    // block is skipped.
    if (const Simulation::Enemy* enemy = ClosestEnemy.Get();
        enemy != nullptr && DistanceToClosestEnemy <= 10 && enemy->Health >= 2 * Hero->WeaponDamage) {
        if (!IsRunning(SkillType::Rage) && CanUse(SkillType::Rage)) {
            DoSkill(2);
            return;
        }
        if (!IsRunning(SkillType::PrimalScream) && CanUse(SkillType::PrimalScream)) {
            DoSkill(3);
            return;
        }
        if (!IsRunning(SkillType::Thorns) && CanUse(SkillType::Thorns)) {
            DoSkill(4);
            return;
        }
    }
    const Simulation::Battler* front = Hero->InFrontOpponent.Get();
    if (CanUse(SkillType::Smash) &&
        ((front != nullptr && front->Health >= Hero->WeaponDamage) || IsHeroSurrounded)) {
        DoSkill(0);
        return;
    }
    if (Ratio(Hero->Mana, Hero->MaxMana) > 0.75 && CanUse(SkillType::QuillStorm)) {
        DoSkill(5);
    }
}

void CombatAutoPlayerGameObject::DoBeaverSkills() {
    const double h = Ratio(Hero->Health, Hero->MaxHealth);
    if (const auto beam = GameWorld->GetSkillEffect(SkillType::MagicBeam)) {
        // The beam is channelled: end it once no enemy is near.
        if (!ClosestEnemy || DistanceToClosestEnemy >= 10) {
            beam->Die();
        }
        return;
    }
    if (IsHeroSurrounded && CanUse(SkillType::MagicOrb)) {
        const float c = Hero->TransformedDistanceTo(Quest->MinMazePosition);
        const float d = Hero->TransformedDistanceTo(Quest->MaxMazePosition);
        const float r = SkillRange(SkillType::MagicOrb);
        // The orb goes out only if one side has more room than its range, and the hero faces the
        // roomier side. With 12 to the minimum, 40 to the maximum and a range of 25, the direction
        // is 1. If both sides fall short, the tests below go on.
        if (c > r || d > r) {
            Hero->SetWalkingDirection(d >= c ? 1 : -1);
            PressSkillButton(2);
            return;
        }
    }
    if (CanUse(SkillType::DoubleImage) && (h < 0.75 || IsHeroSurrounded) && !IsLive(SkillType::DoubleImage)) {
        DoSkill(1);
        return;
    }
    if (Hero->MazeLane == nullptr) {
        return;
    }
    const auto& lane = Hero->MazeLane->Entities;
    if (Ratio(Hero->Mana, Hero->MaxMana) > 0.8 && lane.size() >= 10 && !IsRunning(SkillType::Genius) &&
        CanUse(SkillType::Genius)) {
        DoSkill(4);
        return;
    }
    int behind = 0;
    int ahead = 0;
    int crowd = 0;
    // The tallies are tested as they grow, so the lane's order can decide the skill. Four near
    // enemies on one side met first bring on MagicBeam before a sixth can be counted for
    // StarShower; when both tests pass at the same enemy, StarShower wins.
    for (Simulation::MazeEntity* entity : lane) {
        const auto* enemy = dynamic_cast<const Simulation::Enemy*>(entity);
        if (enemy == nullptr || enemy->Health <= 1) {
            continue;
        }
        const float distance = Hero->TransformedDistanceTo(*enemy);
        if (distance < 10 && enemy->TransformedPosition <= Hero->TransformedPosition) {
            ++behind;
        }
        if (distance < 10 && enemy->TransformedPosition >= Hero->TransformedPosition) {
            ++ahead;
        }
        if (distance < 30) {
            ++crowd;
        }
        if (crowd >= 6 && CanUse(SkillType::StarShower)) {
            DoSkill(5);
            return;
        }
        if ((behind > 3 || ahead > 3) && CanUse(SkillType::MagicBeam)) {
            DoSkill(3);
            return;
        }
    }
    const Simulation::Battler* front = Hero->InFrontOpponent.Get();
    if (dynamic_cast<const Simulation::Enemy*>(front) != nullptr && front->Health > 0 &&
        Hero->TransformedDistanceTo(*front) <= 10 && CanUse(SkillType::MagicBolt)) {
        DoSkill(0);
    }
}

void CombatAutoPlayerGameObject::DoRatSkills() {
    const double h = Ratio(Hero->Health, Hero->MaxHealth);
    const auto* definitions = &Managers::StatsManager::Instance();
    if (!IsLive(SkillType::Plague) && CanUse(SkillType::Plague)) {
        DoSkill(5);
        return;
    }
    const auto warriors = GameWorld->GetSkillEffects(SkillType::SkeletonWarrior);
    const auto archers = GameWorld->GetSkillEffects(SkillType::SkeletonArcher);
    const auto* warrior = definitions->GetSkillDefinition(SkillType::SkeletonWarrior);
    const auto* archer = definitions->GetSkillDefinition(SkillType::SkeletonArcher);
    // Warriors are filled up before archers: with a limit of 3, two live warriors bring a third,
    // and only at three, or when the skill cannot be used, does the archer test get its turn. A
    // missing definition skips that kind.
    if (warrior != nullptr && static_cast<int>(warriors.size()) < Hero->GetMaxSimultaneous(*warrior) &&
        CanUse(SkillType::SkeletonWarrior)) {
        DoSkill(1);
        return;
    }
    if (archer != nullptr && static_cast<int>(archers.size()) < Hero->GetMaxSimultaneous(*archer) &&
        CanUse(SkillType::SkeletonArcher)) {
        DoSkill(3);
        return;
    }
    const Simulation::Battler* front = Hero->InFrontOpponent.Get();
    if (front != nullptr && Hero->TransformedDistanceTo(*front) <= 10 && !IsRunning(SkillType::Curse) &&
        CanUse(SkillType::Curse)) {
        DoSkill(0);
        return;
    }
    // Splits the last two skills: SoulLeech is for a hero with no skeletons at all, while
    // BloodPact needs at least one of either kind.
    const bool skeletons = !warriors.empty() || !archers.empty();
    if (!skeletons && CanUse(SkillType::SoulLeech) && GameWorld->DefeatedEnemies.empty() &&
        front != nullptr && front->Level >= Hero->Level) {
        DoSkill(2);
        return;
    }
    if (h <= 0.5 && skeletons && CanUse(SkillType::BloodPact)) {
        DoSkill(4);
    }
}

void CombatAutoPlayerGameObject::DoWeaselSkills() {
    const Simulation::Enemy* enemy = ClosestEnemy.Get();
    const bool near = enemy != nullptr && DistanceToClosestEnemy <= 10;
    if (!IsLive(SkillType::Parry) && near && CanUse(SkillType::Parry)) {
        DoSkill(0);
        return;
    }
    if (CanUse(SkillType::Plunder) &&
        Hero->EnemyCountWithinDistance(*Hero, SkillRange(SkillType::Plunder)) >= 2) {
        DoSkill(2);
        return;
    }
    // Plunder does its own count and so comes before this; the health tests below read the closest
    // enemy directly.
    if (enemy == nullptr) {
        return;
    }
    if (CanUse(SkillType::DaringStance) && near && !IsRunning(SkillType::DaringStance)) {
        DoSkill(3);
        return;
    }
    if (enemy->Health <= 0) {
        return;
    }
    if (CanUse(SkillType::KidneyStab)) {
        DoSkill(4);
        return;
    }
    if (enemy->Health >= 4 * Hero->WeaponDamage && CanUse(SkillType::AThousandCuts)) {
        DoSkill(5);
        return;
    }
    if (near && CanUse(SkillType::Fire)) {
        DoSkill(1);
    }
}

// ---- crafting ----

void CombatAutoPlayerGameObject::DoCraftItems() {
    if (Crafting || GameWorld == nullptr || Hero == nullptr ||
        !GetOptionValue(GameWorld.get(), AutoPlayerOption::AutoCraftItems)) {
        return;
    }
    // Crafting may pick up nothing itself, but an equip can reach back here through the world's events.
    Crafting = true;
    auto& craft = GameWorld->GetOrCreateStrategyPlan()
                      .RodentSpecificStrategies.at(static_cast<std::size_t>(Hero->RodentType))
                      .CraftItemStrategy;
    // Pointers leave the plan's own list in its order. They point into ItemSelectStrategies, so
    // that list must not grow or shrink until the loop is over.
    std::vector<const Simulation::ItemSelectStrategy*> order;
    for (const auto& strategy : craft.ItemSelectStrategies) {
        order.push_back(&strategy);
    }
    std::stable_sort(order.begin(), order.end(), [](auto* a, auto* b) { return a->Priority < b->Priority; });
    bool crafted = true;
    // Each pass gives each strategy at most one item, lowest priority number first, so the others
    // get a turn before the first one crafts again. The loop ends with the first pass that makes
    // nothing, so it relies on crafting to use up what CanCraftItem asks for.
    while (crafted) {
        crafted = false;
        for (const Simulation::ItemSelectStrategy* strategy : order) {
            const Simulation::EquipSlot slot = strategy->EquipSlot;
            if (!Hero->CanCraftItem(slot)) {
                continue;
            }
            std::shared_ptr<Simulation::EquippableItem> item;
            std::optional<Simulation::RuneCategory> runes;
            if (strategy->UseRunesToCraft) {
                // Takes the first category, in the enum's order, with enough runes in stock. If
                // none has enough, runes stays empty and the item is crafted the ordinary way.
                for (const auto category : EnumValues<Simulation::RuneCategory>()) {
                    if (GameWorld->RuneInventories[category] >=
                        Managers::ItemsManager::RunesForCrafting(category)) {
                        runes = category;
                        break;
                    }
                }
            }
            if (runes) {
                GameWorld->LoseRune(*runes, Managers::ItemsManager::RunesForCrafting(*runes));
                const double draw = Managers::RandomManager::Instance().RND->NextDouble();
                item = Hero->CraftItem(slot, true,
                                       draw <= LegendaryDraw ? Simulation::ItemQuality::Legendary
                                                             : Simulation::ItemQuality::Epic);
            } else {
                item = Hero->CraftItem(slot, false, Simulation::ItemQuality::Broken);
            }
            if (!item) {
                continue;
            }
            // Set for every item made, even one that loses to the worn item below, so that
            // crafting goes on while it can and a later item may still win.
            crafted = true;
            item->EquipScore = AutoPlay::GetScoreForItem(*strategy, *item, *GameWorld);
            if (const auto equipped = Hero->GetEquippedItem(slot)) {
                // The runes come off before scoring, so the worn item is judged without them.
                equipped->StripAllRunes(*GameWorld);
                equipped->EquipScore = AutoPlay::GetScoreForItem(*strategy, *equipped, *GameWorld);
                // A tie keeps the worn item, as with 40 against 40. It has just lost its runes, so
                // it gets a new recipe here before the next strategy is tried.
                if (item->EquipScore <= equipped->EquipScore) {
                    equipped->InsertRuneRecipe(
                        *GameWorld, AutoPlay::BestRecipeAvailable(*strategy, *equipped, *GameWorld));
                    continue;
                }
            }
            Hero->EquipItem(item);
            item->InsertRuneRecipe(*GameWorld, AutoPlay::BestRecipeAvailable(*strategy, *item, *GameWorld));
        }
    }
    Crafting = false;
}

// ---- ancient relics ----

const Simulation::ItemSelectStrategy*
CombatAutoPlayerGameObject::GetStrategyForItem(const Simulation::EquippableItem& item) const {
    // The first match in the plan's order wins, whatever its priority. An item bound to a rodent
    // type needs a strategy for that type; any other takes the first one for its slot. The result
    // points into the plan, or is null when nothing fits.
    for (const auto& strategy :
         GameWorld->GetOrCreateStrategyPlan().AncientRelicStrategy.ItemSelectStrategies) {
        if (strategy.EquipSlot == item.EquipSlot &&
            (!item.IsRodentTypeSpecific || strategy.RodentType == item.RodentType)) {
            return &strategy;
        }
    }
    return nullptr;
}

void CombatAutoPlayerGameObject::ManageAncientRelics() {
    if (GameWorld == nullptr || !GetOptionValue(GameWorld.get(), AutoPlayerOption::AutoManageRelics)) {
        return;
    }
    std::vector<std::shared_ptr<Simulation::EquippableItem>> candidates;
    for (const auto& item : Hero->EquippedItems) {
        if (item) {
            candidates.push_back(item);
        }
    }
    // A copy, whose shared pointers keep the relics alive once the world's list is cleared.
    const auto former = GameWorld->AncientRelics;
    for (const auto& relic : former) {
        // Former relics give up their runes before any recipe is chosen; worn items that are not
        // relics keep theirs.
        relic->StripAllRunes(*GameWorld);
        if (std::find(candidates.begin(), candidates.end(), relic) == candidates.end()) {
            candidates.push_back(relic);
        }
    }
    GameWorld->AncientRelics.clear();
    for (const auto& candidate : candidates) {
        // A candidate without a strategy scores 0 and is never picked either, since the selection
        // below uses the same slot and type test.
        const Simulation::ItemSelectStrategy* strategy = GetStrategyForItem(*candidate);
        candidate->AncientRelicScore =
            strategy == nullptr ? 0 : AutoPlay::GetScoreForItem(*strategy, *candidate, *GameWorld);
    }
    // The map walks its keys upwards, so lower priority numbers come first, and strategies with
    // the same number compete as one group.
    std::map<int, std::vector<const Simulation::ItemSelectStrategy*>> groups;
    for (const auto& strategy :
         GameWorld->GetOrCreateStrategyPlan().AncientRelicStrategy.ItemSelectStrategies) {
        groups[strategy.Priority].push_back(&strategy);
    }
    while (static_cast<int>(GameWorld->AncientRelics.size()) < GameWorld->AncientRelicSlots) {
        std::shared_ptr<Simulation::EquippableItem> selected;
        for (const auto& [priority, strategies] : groups) {
            for (const Simulation::ItemSelectStrategy* strategy : strategies) {
                for (const auto& candidate : candidates) {
                    if (candidate->EquipSlot != strategy->EquipSlot ||
                        (candidate->IsRodentTypeSpecific && candidate->RodentType != strategy->RodentType)) {
                        continue;
                    }
                    if (!selected || candidate->AncientRelicScore > selected->AncientRelicScore) {
                        selected = candidate;
                    }
                }
            }
            // A later group is looked at only when this one has no candidate: a priority 1 item
            // with a score of 5 goes before a priority 2 item with 90.
            if (selected) {
                break;
            }
        }
        if (!selected) {
            break;
        }
        // Runes go in pick by pick, so earlier picks get their recipe first. The strategy is the
        // one that gave the score, which need not be the one that found the item in its group.
        if (const Simulation::ItemSelectStrategy* strategy = GetStrategyForItem(*selected);
            strategy != nullptr && strategy->InsertRunes) {
            selected->InsertRuneRecipe(*GameWorld,
                                       AutoPlay::BestRecipeAvailable(*strategy, *selected, *GameWorld));
        }
        GameWorld->AddAncientRelic(selected);
        // Removes the pick itself and its rivals for the slot, so every round shrinks the list and
        // the loop ends. After an item for any rodent the whole slot is closed; after one bound to
        // Rat, a candidate bound to Mouse stays in the running.
        std::erase_if(candidates, [&selected](const auto& candidate) {
            return candidate->EquipSlot == selected->EquipSlot &&
                   (!selected->IsRodentTypeSpecific || candidate->RodentType == selected->RodentType);
        });
    }
}

} // namespace Brindlemoor::GameObjects::AutoPlayers
