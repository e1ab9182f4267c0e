#pragma once
// The object templates of the fight's effect views: every lasting skill effect that has views (the
// enemies' projectiles one per ranged kind), the one-shot effects, chests, quest items, picked-up
// things, the plunder countdown and the floating texts.

namespace Brindlemoor::GameObjects::CombatScene {

// Safe to call again. The ranged enemies' projectiles come from the enemy roster as it stands: made
// before the catalogues are built, they are added by RegisterEnemyProjectileTemplates, which the
// chest spawner of every fight calls.
void RegisterEffectTemplates();
void RegisterEnemyProjectileTemplates();

} // namespace Brindlemoor::GameObjects::CombatScene
