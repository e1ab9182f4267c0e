/*
 * Pairs five screen identifiers with their build functions in one call; the functions are handed
 * over as they are, and none of them is called here.
 */
#include "panels/quest/StoryScreens.h"

#include "panels/overlay/PhoneScreens.h"

namespace Brindlemoor::Panels {

void RegisterStoryScreens() {
    RegisterPhoneScreen(PhoneScreen::Quest, BuildQuestScreen);
    RegisterPhoneScreen(PhoneScreen::Challenges, BuildChallengesScreen);
    RegisterPhoneScreen(PhoneScreen::Reincarnation, BuildReincarnationScreen);
    RegisterPhoneScreen(PhoneScreen::KingStory, BuildKingStoryScreen);
    RegisterPhoneScreen(PhoneScreen::Manual, BuildManualScreen);
}

} // namespace Brindlemoor::Panels
