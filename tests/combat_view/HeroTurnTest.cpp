// The hero's walk into the other maze plane, also when a game saved in mid-turn is resumed.

#include "BattlerFixture.h"

namespace Brindlemoor::Testing {
namespace {

using Simulation::CharacterState;
using Simulation::MazePlane;

class HeroTurnTest : public BattlerFixture {};

TEST_F(HeroTurnTest, ATurnPlaysItsTwoHalvesAndSwitchesThePlaneBetweenThem) {
    UseMazeQuest();
    Load();
    const MazePlane before = World->QuestPtr->MazePlane;
    const Engine::Vec2 home = View->GetNode().LocalPosition;
    Hero().SetState(CharacterState::ExitMazePlane);
    EXPECT_TRUE(View->ExitingMazePlane);
    Frames(61);
    EXPECT_TRUE(View->EnteringMazePlane);
    EXPECT_NE(World->QuestPtr->MazePlane, before);
    ASSERT_TRUE(FramesUntil([&] { return Hero().State == CharacterState::Idle; }, 90));
    EXPECT_EQ(View->GetNode().LocalPosition, home);
    EXPECT_EQ(View->GetNode().LocalScale, (Engine::Vec2{1, 1}));
    EXPECT_EQ(View->SortingOrder(), 200);
}

// A game saved in the first half of a turn comes back in a state only the turn can leave. The view
// used to ease the hero towards targets that were never set, shrinking it to nothing.
TEST_F(HeroTurnTest, AGameSavedInMidTurnStartsTheTurnAfresh) {
    UseMazeQuest();
    const MazePlane before = World->QuestPtr->MazePlane;
    Hero().State = CharacterState::ExitMazePlane;
    Load();
    float smallest = 1;
    for (int i = 0; i < 200 && Hero().State != CharacterState::Idle; ++i) {
        Frame();
        smallest = std::min(smallest, std::fabs(View->GetNode().LocalScale.X));
    }
    EXPECT_EQ(Hero().State, CharacterState::Idle);
    EXPECT_GT(smallest, 0.5F);
    EXPECT_NE(World->QuestPtr->MazePlane, before);
    EXPECT_EQ(View->GetNode().LocalScale, (Engine::Vec2{1, 1}));
}

} // namespace
} // namespace Brindlemoor::Testing
