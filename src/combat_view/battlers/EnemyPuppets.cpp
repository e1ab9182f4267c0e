/*
 * Chooses the animation controller an enemy is drawn with. Its own controller, found by name, is
 * preferred; if that does not load, the enemy's species flags and name are reduced to a body plan,
 * and the creature standing in for that plan is used.
 */
#include "combat_view/battlers/EnemyPuppets.h"

#include "combat_view/battlers/BattlerParts.h"
#include "engine/animation/Controller.h"
#include "simulation/characters/Enemy.h"
#include "support/EnumInfo.h"

#include <array>
#include <utility>

namespace Brindlemoor::GameObjects::CombatScene {

using Simulation::EnemySpecial;

namespace {

// A baked creature of each plan, which stands in for the kinds of that plan not drawn yet.
constexpr std::array<std::pair<std::string_view, std::string_view>, 7> StandIns{{
    {"four_legged", "fox"},
    {"two_legged", "scarecrow"},
    {"bird", "owl"},
    {"flier", "bat"},
    {"crawler", "beetle"},
    {"serpent", "snake"},
    {"hopper", "forestrabbit"},
}};

bool Has(EnemySpecial species, EnemySpecial flag) {
    // Compares with the whole flag, so a flag of several bits counts only when all are set.
    return (species & flag) == flag;
}

bool NameHas(std::string_view lowerName, std::string_view part) {
    return lowerName.find(part) != std::string_view::npos;
}

} // namespace

std::string EnemyControllerPath(std::string_view enemyName) {
    // "Forest Rabbit" becomes "Animations/Enemies/forestrabbit/enemy_forestrabbit".
    const std::string n = LowerNoSpaces(enemyName);
    return "Animations/Enemies/" + n + "/enemy_" + n;
}

std::string_view BodyPlanOf(EnemySpecial species, std::string_view enemyName) {
    const std::string lower = LowerNoSpaces(enemyName);
    // The order decides when several tests match. Bird comes before Flying so that a flying bird
    // is not a "flier", and the name tests come before Bug and Invertebrate so that an
    // invertebrate worm is a "serpent", not a "crawler".
    if (Has(species, EnemySpecial::Human)) {
        return "two_legged";
    }
    if (Has(species, EnemySpecial::Bird)) {
        return "bird";
    }
    if (Has(species, EnemySpecial::Flying)) {
        return "flier";
    }
    if (NameHas(lower, "snake") || NameHas(lower, "worm") || NameHas(lower, "slug") ||
        NameHas(lower, "eel") || NameHas(lower, "cobra") || NameHas(lower, "python")) {
        return "serpent";
    }
    if (NameHas(lower, "rabbit") || NameHas(lower, "frog") || NameHas(lower, "toad") ||
        NameHas(lower, "kangaroo")) {
        return "hopper";
    }
    if (Has(species, EnemySpecial::Bug) || Has(species, EnemySpecial::Invertebrate)) {
        return "crawler";
    }
    return "four_legged";
}

std::string EnemyAnimationPath(const Simulation::Enemy& enemy) {
    std::string own = EnemyControllerPath(enemy.Name);
    if (Engine::ControllerLibrary::Instance().Load(own) != nullptr) {
        return own;
    }
    const std::string_view plan = BodyPlanOf(enemy.EnemySpecial, enemy.Name);
    for (const auto& [name, creature] : StandIns) {
        if (name == plan) {
            return EnemyControllerPath(creature);
        }
    }
    return EnemyControllerPath("fox");
}

} // namespace Brindlemoor::GameObjects::CombatScene
