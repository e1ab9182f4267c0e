#include "panels/Panels.h"

#include "panels/crafting/CraftingPanelGameObjects.h"
#include "panels/equipment/GearScreens.h"
#include "panels/pantheon/RecordScreens.h"
#include "panels/quest/StoryScreens.h"
#include "panels/strategy/StrategyScreen.h"

namespace Brindlemoor::Panels {

void RegisterPanels() {
    // One line a panel's folder, each registering its screens and templates.
    RegisterStrategyScreen();
    RegisterStoryScreens();
    RegisterCraftingScreens();
    RegisterGearScreens();
    RegisterRecordScreens();
}

} // namespace Brindlemoor::Panels
