#pragma once
// The object templates of the fight's effect views: every lasting skill effect that has views (the
// enemies' projectiles one per ranged kind), the one-shot effects, chests, quest items, picked-up
// things, the plunder countdown and the floating texts.

namespace Brindlemoor::GameObjects::CombatScene {

// Safe to call again; the ranged enemies' projectiles come from the enemy roster as it stands, so
// call it once the catalogues are built (the fight scene's builder does).
void RegisterEffectTemplates();

} // namespace Brindlemoor::GameObjects::CombatScene
