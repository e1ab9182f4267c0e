#include "panels/Panels.h"

namespace Brindlemoor::Panels {

void RegisterPanels() {
    // One line a panel's folder, each registering its screens and templates.
}

} // namespace Brindlemoor::Panels
