#pragma once
// Which animations an enemy plays. A kind with art of its own has "Animations/Enemies/<n>/enemy_<n>",
// n its name in lower case without spaces; a kind drawn later fights meanwhile as a stand-in of its
// body plan, a baked creature of that plan.

#include "simulation/Types.h"

#include <string>
#include <string_view>

namespace Brindlemoor::Simulation {
class Enemy;
}

namespace Brindlemoor::GameObjects::CombatScene {

// The controller path a kind's own art would have.
[[nodiscard]] std::string EnemyControllerPath(std::string_view enemyName);
// The body plan a kind moves by, judged from what it is (fliers, birds, crawlers, serpents, bipeds).
[[nodiscard]] std::string_view BodyPlanOf(Simulation::EnemySpecial species, std::string_view enemyName);
// The kind's own controller when it is baked, else its plan's stand-in.
[[nodiscard]] std::string EnemyAnimationPath(const Simulation::Enemy& enemy);

} // namespace Brindlemoor::GameObjects::CombatScene
