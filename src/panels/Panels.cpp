#include "panels/Panels.h"

#include "panels/pantheon/RecordScreens.h"

namespace Brindlemoor::Panels {

void RegisterPanels() {
    // One line a panel's folder, each registering its screens and templates.
    RegisterRecordScreens();
}

} // namespace Brindlemoor::Panels
