/*
 * Connects four phone screen identifiers with the functions that build them; the builders are
 * passed on, not called, here.
 */
#include "panels/equipment/GearScreens.h"

#include "panels/overlay/PhoneScreens.h"

namespace Brindlemoor::Panels {

void RegisterGearScreens() {
    RegisterPhoneScreen(PhoneScreen::Equipment, BuildEquipmentScreen);
    RegisterPhoneScreen(PhoneScreen::Relics, BuildRelicsScreen);
    RegisterPhoneScreen(PhoneScreen::Skills, BuildSkillsScreen);
    RegisterPhoneScreen(PhoneScreen::Stats, BuildStatsScreen);
}

} // namespace Brindlemoor::Panels
