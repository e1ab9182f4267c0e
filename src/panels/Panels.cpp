#include "panels/Panels.h"

#include "panels/strategy/StrategyScreen.h"

namespace Brindlemoor::Panels {

void RegisterPanels() {
    // One line a panel's folder, each registering its screens and templates.
    RegisterStrategyScreen();
}

} // namespace Brindlemoor::Panels
