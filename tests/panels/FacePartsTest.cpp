// The faces of the story: every part a generated face can hold has its drawing, and the face panel
// stacks the parts over its box instead of falling back to the race's portrait.

#include "engine/animation/Animator.h"
#include "engine/animation/Controller.h"
#include "engine/animation/Puppet.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"
#include "panels/faces/FacePanel.h"
#include "panels/faces/FacePanelLayout.h"
#include "rules/StoryManager.h"
#include "shell/SceneKit.h"
#include "support/harness/HarnessTest.h"

#include <gtest/gtest.h>

#include <string>

namespace Brindlemoor::Testing {
namespace {

using GameObjects::FacePanelGameObject;
using Managers::StoryManager;

constexpr int Races = 7;
constexpr int Categories = 9;

// How many drawings a face of the race can hold in the category.
int IndicesOf(int race, int category) {
    if (category == 0) {
        return 1;
    }
    if (category == 1 && race != StoryManager::ROYAL_RACE) {
        return StoryManager::EYE_IMAGES;
    }
    return StoryManager::IMAGES_PER_PART;
}

class FacePartsTest : public HarnessTest {};

TEST_F(FacePartsTest, EveryPartAFaceCanHoldHasAControllerShowingItsOwnDrawing) {
    int checked = 0;
    for (int race = 0; race < Races; ++race) {
        for (int category = 0; category < Categories; ++category) {
            for (int index = 0; index < IndicesOf(race, category); ++index) {
                Simulation::Face face{.Race = race};
                face.Parts[static_cast<std::size_t>(category)] = {.Category = category, .ImageIndex = index};
                const std::string path =
                    FacePanelGameObject::AnimatorPathForPart(face, static_cast<std::size_t>(category));
                SCOPED_TRACE(path);
                const auto controller = Engine::ControllerLibrary::Instance().Load(path);
                ASSERT_NE(controller, nullptr);
                const auto puppet = Engine::PuppetLibrary::Instance().Load(controller->Puppet);
                ASSERT_NE(puppet, nullptr);
                // The controller shows the drawing of its own index, not the puppet's first.
                std::string part = "v";
                part += std::to_string(index);
                EXPECT_GE(puppet->FindPart(part), 0);
                ++checked;
            }
        }
    }
    // Each rodent: one head, 54 eyes and nine of each other part; the royal family has nine eyes.
    EXPECT_EQ(checked, 6 * (1 + 54 + 7 * 9) + (1 + 9 + 7 * 9));
}

TEST_F(FacePartsTest, ThePanelStacksEveryPartOverItsBoxAndHidesThePortrait) {
    static FacePanelGameObject* panel = nullptr;
    constexpr float Box = 240;
    Engine::Runtime::Instance().RegisterScene("FaceHost", [](Engine::Scene& scene) {
        Engine::Node& canvas = *Shell::SceneCanvas(scene).Canvas;
        panel = &GameObjects::BuildFacePanel(canvas, {.Size = {Box, Box}});
    });
    Engine::Runtime::Instance().LoadSceneNow("FaceHost");
    for (int race = 0; race < Races; ++race) {
        SCOPED_TRACE(race);
        panel->SetFace(StoryManager::Instance().CreateFace(race));
        Game().Step(3);
        EXPECT_FALSE(panel->Portrait->GetNode().IsActive());
        for (auto* animator : panel->Animators) {
            Engine::Node& art = animator->GetNode();
            ASSERT_TRUE(art.IsActive()) << art.Parent()->Name();
            // Every part is drawn over the same square, fitted to the panel's box.
            EXPECT_NEAR(art.LocalScale.X, Box / 256, 1e-4);
            const auto* puppet = art.Get<Engine::Puppet>();
            ASSERT_NE(puppet->Definition(), nullptr);
            const Engine::Rect bounds = puppet->Bounds();
            EXPECT_GE(bounds.X, -128.5F);
            EXPECT_LE(bounds.X + bounds.Width, 128.5F);
            EXPECT_GE(bounds.Y, -128.5F);
            EXPECT_LE(bounds.Y + bounds.Height, 128.5F);
        }
    }
}

} // namespace
} // namespace Brindlemoor::Testing
