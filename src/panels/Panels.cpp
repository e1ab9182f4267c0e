#include "panels/Panels.h"

#include "panels/equipment/GearScreens.h"

namespace Brindlemoor::Panels {

void RegisterPanels() {
    // One line a panel's folder, each registering its screens and templates.
    RegisterGearScreens();
}

} // namespace Brindlemoor::Panels
