// The fight's light by the day clock: the ramp look-up, the sun, the hero's light, the light
// followers and the reading of the ramp's picture.

#include "combat_view/lights/Lights.h"
#include "StageFixture.h"
#include "engine/render/Lights.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Brindlemoor::Testing {
namespace {

using namespace GameObjects::CombatScene;
using Managers::TimeOfDayManager;
using RampColor = TimeOfDayManager::Color;

// Checks how the day clock chooses a colour from a ramp and how the sun and the hero's light
// follow it, then where light followers stand and how the ramp is read from a picture. The ramp
// lives in the shared TimeOfDayManager as an optional: tests replace it with an artificial one and
// step the game, or let the scene's init object load it. TearDown empties it, because several
// tests depend on starting without a ramp.
class LightsTest : public StageTest {
protected:
    void TearDown() override {
        TimeOfDayManager::Instance().TimeOfDayColors.reset();
        StageTest::TearDown();
    }
    // A ramp of 560 colours whose red channel tells the index.
    static void UseIndexRamp() {
        std::vector<RampColor> ramp;
        for (int i = 0; i < 560; ++i) {
            // Colours are floats and aren't limited to 1 here, so red can carry the index exactly.
            ramp.push_back({static_cast<float>(i), 0, 0, 1});
        }
        TimeOfDayManager::Instance().TimeOfDayColors = ramp;
    }
    // With a single entry, every clock time gives the same colour, so a test needn't set the
    // clock.
    static void UseOneColour(RampColor color) { TimeOfDayManager::Instance().TimeOfDayColors = {{color}}; }
};

TEST_F(LightsTest, TheClockPicksTheRampsColourFromMiddayOutToMidnightAtBothEnds) {
    EXPECT_EQ(GetColorForTimeOfDay(0.3F), RampColor{}) << "white without a ramp";
    UseIndexRamp();
    struct Case {
        float Clock;
        float Index;
    };
    // The index is the distance from midday times 1118, twice the last index 559, rounded to the
    // nearest. At 0.25 that is 279.5, which becomes 280; at 0.15 it is 391.3, which becomes 391.
    // Clock values outside 0 to 1 stop at 559, and the last two cases show 0.45 going down to 0
    // and 1.6 up to 2.
    const Case cases[] = {{0.5F, 0},
                          {0.25F, 280},
                          {0.75F, 280},
                          {0.15F, 391},
                          {0.85F, 391},
                          {1, 559},
                          {0, 559},
                          {1.3F, 559},
                          {-0.2F, 559},
                          {0.5F + 0.45F / 1118, 0},
                          {0.5F - 1.6F / 1118, 2}};
    for (const Case& c : cases) {
        EXPECT_EQ(GetColorForTimeOfDay(c.Clock).R, c.Index) << c.Clock;
    }
}

TEST_F(LightsTest, TheSunDimsAndTheHerosLightGrowsAsTheRampDarkens) {
    Engine::SunLight* sun = nullptr;
    Engine::PointLight* own = nullptr;
    StartScene([&sun, &own](Engine::Node& root) {
        Engine::Node& sunNode = root.AddChild("Sun");
        sun = &sunNode.Add<Engine::SunLight>();
        sunNode.Add<SunlightGameObject>().Sunlight = sun;
        Engine::Node& heroLight = root.AddChild("HeroLight");
        own = &heroLight.Add<Engine::PointLight>();
        heroLight.Add<HeroLightGameObject>().HeroLight = own;
    });
    struct Case {
        RampColor Colour;
        float Sun;
        float Hero;
    };
    // Greys are used so that the brightness equals the channel value. The cases lie on straight
    // lines: the sun is (brightness - 0.1) * 8 / 9, and the hero's light is 1.25 minus 1.25 times
    // the sun. For 0.325 that makes 0.2 and 1.0.
    const Case cases[] = {{{1, 1, 1, 1}, 0.8F, 0.25F},
                          {{0.325F, 0.325F, 0.325F, 1}, 0.2F, 1.0F},
                          {{0.1F, 0.1F, 0.1F, 1}, 0.0F, 1.25F}};
    for (const Case& c : cases) {
        UseOneColour(c.Colour);
        // The lights read the ramp while the game steps, so a new colour shows only after a frame.
        Game().Step();
        EXPECT_NEAR(sun->Intensity, c.Sun, 1e-5F) << c.Colour.R;
        EXPECT_EQ(sun->Tint, (Engine::Color{c.Colour.R, c.Colour.G, c.Colour.B, 1}));
        EXPECT_NEAR(own->Intensity, c.Hero, 1e-5F) << c.Colour.R;
    }
}

TEST_F(LightsTest, TheHerosLightIsTintedByRodentType) {
    struct Case {
        Simulation::RodentType Rodent;
        Engine::Color Tint;
    };
    const Case cases[] = {{Simulation::RodentType::Beaver, {0.725F, 1, 1, 1}},
                          {Simulation::RodentType::Rat, {1, 1, 0.666F, 1}},
                          {Simulation::RodentType::Weasel, Engine::Color::White()}};
    for (const Case& c : cases) {
        // Set before the scene starts, because no frame is stepped here and the tint must already
        // be right after the start.
        World->Hero->RodentType = c.Rodent;
        Engine::PointLight* own = nullptr;
        StartScene([&own](Engine::Node& root) {
            Engine::Node& node = root.AddChild("HeroLight");
            own = &node.Add<Engine::PointLight>();
            // Black to begin with, so that the weasel's white proves the tint was set and not just
            // left at a default.
            own->Tint = {0, 0, 0, 1};
            node.Add<HeroLightGameObject>().HeroLight = own;
        });
        EXPECT_EQ(own->Tint, c.Tint) << EnumName(c.Rodent);
    }
}

TEST_F(LightsTest, AFollowerStandsAheadOfItsTargetInTheWalkingDirection) {
    LightFollowerGameObject* follower = nullptr;
    Engine::Node* target = nullptr;
    StartScene([&follower, &target](Engine::Node& root) {
        Engine::Node& node = root.AddChild("Light");
        node.Add<Engine::PointLight>();
        follower = &node.Add<LightFollowerGameObject>();
        follower->XOffset = 0.5F;
        follower->YOffset = 1.2F;
        target = &root.AddChild("Target");
        target->LocalPosition = {3, -2.8F};
    });
    // The test never assigns the light; the follower finds the one on its own node.
    EXPECT_NE(follower->Light, nullptr);
    // The x offset is multiplied by the direction, giving 3.5, 2.5 and, for a target that faces
    // neither way, 3. The y offset is added regardless: -2.8 + 1.2 = -1.6.
    for (const int direction : {1, -1, 0}) {
        follower->Follow(*target, direction);
        const Engine::Vec2 place = follower->GetNode().WorldPosition();
        EXPECT_FLOAT_EQ(place.X, 3 + 0.5F * static_cast<float>(direction));
        EXPECT_FLOAT_EQ(place.Y, -1.6F);
    }
}

TEST_F(LightsTest, TheRampIsReadFromItsPicture) {
    StartScene([](Engine::Node& root) { root.AddChild("Ramp").Add<TimeOfDayColorInitGameObject>(); });
    const auto& ramp = TimeOfDayManager::Instance().TimeOfDayColors;
    ASSERT_TRUE(ramp);
    ASSERT_EQ(ramp->size(), 560U);
    EXPECT_EQ(ramp->front(), (RampColor{1, 1, 1, 1})) << "white at midday";
    EXPECT_LT(Brightness(ramp->back()), 0.8F) << "darker at midnight";
    EXPECT_GT(ramp->back().B, ramp->back().R) << "and blue";
    // The picture's node is only a carrier for the data and switches itself off once it has been
    // read.
    EXPECT_FALSE(Engine::Runtime::Instance().Current()->Root().Find("Ramp")->IsSelfActive());
}

TEST_F(LightsTest, AMissingRampPictureIsReportedAndLeavesTheLightWhite) {
    // Expectations come before the scene, because the picture is read and the failure logged while
    // it starts.
    Game().ExpectMissingAsset("Images/UI/no_ramp");
    Game().ExpectLog("TimeOfDayColorInitGameObject");
    Game().ExpectLog("Could not read the time of day colours from Images/UI/no_ramp");
    StartScene([](Engine::Node& root) {
        root.AddChild("Ramp").Add<TimeOfDayColorInitGameObject>().ImagePath = "Images/UI/no_ramp";
    });
    // The optional stays empty instead of holding an empty ramp, and without a ramp the look-up
    // gives white.
    EXPECT_FALSE(TimeOfDayManager::Instance().TimeOfDayColors);
}

} // namespace
} // namespace Brindlemoor::Testing
