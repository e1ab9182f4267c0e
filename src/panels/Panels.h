#pragma once
// The fight's panels register their screens and templates here, once at start-up.

namespace Brindlemoor::Panels {

// Registers every screen of the phone overlay and every panel template.
void RegisterPanels();

} // namespace Brindlemoor::Panels
