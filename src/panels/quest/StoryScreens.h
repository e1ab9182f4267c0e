#pragma once
// The phone's screens of the quest and the life: the quest under way (its objectives, rewards and
// the life's vices), the book of challenges, the reincarnation bonuses, the rodent king's story and
// the manual. Each fills a node of the phone's screen size, anchored at its centre.

namespace Brindlemoor::Engine {
class Node;
}

namespace Brindlemoor::Panels {

void BuildQuestScreen(Engine::Node& screen);
void BuildChallengesScreen(Engine::Node& screen);
void BuildReincarnationScreen(Engine::Node& screen);
void BuildKingStoryScreen(Engine::Node& screen);
void BuildManualScreen(Engine::Node& screen);

// Registers the five with the phone overlay.
void RegisterStoryScreens();

} // namespace Brindlemoor::Panels
