#include "panels/Panels.h"

#include "panels/quest/StoryScreens.h"
#include "panels/crafting/CraftingPanelGameObjects.h"

namespace Brindlemoor::Panels {

void RegisterPanels() {
    // One line a panel's folder, each registering its screens and templates.
    RegisterStoryScreens();
    RegisterCraftingScreens();
}

} // namespace Brindlemoor::Panels
