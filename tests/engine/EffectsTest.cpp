/*
 * Steps particle systems and a line renderer by hand and checks the geometry they put into a
 * DrawList. Each component sits on a node of a small scene, and its settings are made before the
 * scene is activated, because a particle system may start playing at that moment. Time moves only
 * through Simulate, so the particle counts can be worked out from rate and lifetime.
 */
#include "engine/core/Scene.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

namespace Brindlemoor::Engine {
namespace {

TEST(ParticleSystem, EmitsAtItsRateLivesItsLifeAndStopsAfterItsDuration) {
    Scene scene("Effects");
    Node& node = scene.Root().AddChild();
    auto& sparks = node.Add<ParticleSystem>();
    sparks.EmissionRate = 30;
    sparks.Lifetime = 0.5F;
    sparks.Looping = false;
    sparks.Duration = 1;
    scene.Activate();
    ASSERT_TRUE(sparks.IsPlaying()) << "plays once enabled";
    for (int frame = 0; frame < 15; ++frame) {
        sparks.Simulate(1.0F / 60);
    }
    // A quarter of a second at 30 a second; none has lived half a second yet.
    EXPECT_NEAR(static_cast<double>(sparks.Count()), 7.5, 1);
    for (int frame = 0; frame < 60; ++frame) {
        sparks.Simulate(1.0F / 60);
    }
    // The 75 frames make 1.25 s, while emission ended at 1 s. With a life of 0.5 s, those born
    // after 0.75 s are still there: 0.25 x 30 = 7.5.
    EXPECT_FALSE(sparks.IsPlaying());
    EXPECT_NEAR(static_cast<double>(sparks.Count()), 7.5, 1)
        << "those of the last quarter second of emission";
    // The step of 0.6 s is longer than a whole life, so it clears out the rest.
    sparks.Simulate(0.6F);
    EXPECT_FALSE(sparks.IsAlive());

    sparks.MaxParticles = 5;
    // Emit works on a system that has stopped, and the cap cuts 20 down to 5.
    sparks.Emit(20);
    EXPECT_EQ(sparks.Count(), 5U);
    DrawList list;
    sparks.Draw(list);
    EXPECT_EQ(list.Vertices().size(), 20U) << "a quad each";
    sparks.Stop(true);
    EXPECT_EQ(sparks.Count(), 0U);
}

TEST(ParticleSystem, WorldSpaceParticlesStayWhereTheyWereEmitted) {
    Scene scene("Effects");
    Node& node = scene.Root().AddChild();
    node.LocalPosition = {2, 0};
    auto& dust = node.Add<ParticleSystem>();
    dust.PlayOnEnable = false;
    dust.Speed = 0;
    dust.StartSize = dust.EndSize = 1;
    scene.Activate();
    dust.Emit(1);
    node.LocalPosition = {-5, 0};
    dust.Simulate(0.1F);
    DrawList list;
    dust.Draw(list);
    ASSERT_EQ(list.Vertices().size(), 4U);
    // The corner lies half the size left of the centre: 2 - 0.5 = 1.5, though the node has moved
    // to -5.
    EXPECT_NEAR(list.Vertices()[0].Position.X, 1.5, 1e-5);

    // The setting is read when drawing: the stored position 2 now counts from the node.
    dust.WorldSpace = false;
    DrawList local;
    dust.Draw(local);
    EXPECT_NEAR(local.Vertices()[0].Position.X, -5 + 2 - 0.5, 1e-5) << "a local particle follows its node";
}

TEST(LineRenderer, KeepsItsWidthAlongStraightsAndBends) {
    Scene scene("Lines");
    Node& node = scene.Root().AddChild();
    node.LocalPosition = {1, 0};
    auto& line = node.Add<LineRenderer>();
    line.Points = {{0, 0}, {2, 0}, {2, 2}};
    line.Width = 0.2F;
    scene.Activate();
    DrawList list;
    line.Draw(list);
    const auto& points = list.Vertices();
    // Each of the three points gives two vertices, and each of the two segments a quad of six
    // indices.
    ASSERT_EQ(points.size(), 6U);
    EXPECT_EQ(list.Indices().size(), 12U);
    EXPECT_NEAR(points[0].Position.X, 1, 1e-5) << "placed by its node";
    EXPECT_NEAR(points[0].Position.Y, 0.1, 1e-5);
    EXPECT_NEAR(points[1].Position.Y, -0.1, 1e-5);
    // At the right-angle bend the outer corner lies 0.1 out on both axes.
    EXPECT_NEAR(points[3].Position.X, 3.1, 1e-5);
    EXPECT_NEAR(points[3].Position.Y, -0.1, 1e-5);
    // A single point has no segment, so not even an empty command is added.
    line.Points.resize(1);
    DrawList none;
    line.Draw(none);
    EXPECT_TRUE(none.Commands().empty());
}

} // namespace
} // namespace Brindlemoor::Engine
