// The front end's scenery as it stands on the stage, at the places the main menu's intro ends.

#include "Gallery.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/Lights.h"
#include "engine/render/SpriteRenderer.h"

namespace Brindlemoor::Gallery {
namespace {

using namespace Engine;

// Adds a named child under the root, gives it a sprite and returns the node by reference, so a
// caller can hang further components on it or rescale it in the same statement.
Node& Piece(Node& root, const char* name, const char* path, Vec2 at, int order) {
    Node& node = root.AddChild(name);
    node.LocalPosition = at;
    auto& sprite = node.Add<SpriteRenderer>();
    sprite.Image = Assets::Instance().LoadSprite(path);
    sprite.SortingOrder = order;
    return node;
}

// The sorting orders run from -120 for the sky to 10 for the logo. A new piece needs an order
// between those of the pieces it stands between.
void BuildHarbour(Scene& scene) {
    Node& root = scene.Root();
    root.AddChild("Camera").Add<Camera>();
    root.AddChild("Sun").Add<SunLight>().Tint = Color::FromHex("#b7a8d8");
    Piece(root, "Sky", "Images/UI/main_menu/sky", {0, 0}, -120);
    Node& lightning = Piece(root, "Lightning", "Images/UI/main_menu/lightning", {2.2F, 5}, -110);
    // The picture below looks this node up by the name "Lightning" and uses its Animator without a
    // null check, so the name and the component must stay in step with it.
    lightning.Add<Animator>().LoadController("Animations/UI/main_menu/lightning");
    Piece(root, "Build2", "Images/UI/main_menu/building_2", {-4.603F, -2.1F}, -90);
    Piece(root, "Build4", "Images/UI/main_menu/building_4", {4.5869F, -2.1F}, -90);
    Piece(root, "Build1", "Images/UI/main_menu/building_1", {-8.803F, -2.15F}, -80);
    Piece(root, "Build3", "Images/UI/main_menu/building_3", {-1.003F, -2.15F}, -80);
    Piece(root, "Water1", "Images/UI/main_menu/water", {-11.212F, -3.6F}, -60);
    Piece(root, "Water2", "Images/UI/main_menu/water", {6.4789F, -3.6F}, -60);
    Node& hill = Piece(root, "RodentHill", "Images/UI/main_menu/rodent_hill", {-5.2271F, -5}, 0);
    auto& lamp = hill.AddChild("RodentLight").Add<PointLight>();
    // The offset is relative to the hill, which puts the lamp at about (-6.43, -3.3) on the stage;
    // moving the hill moves its light too.
    lamp.GetNode().LocalPosition = {-1.2F, 1.7F};
    lamp.Tint = Color::FromHex("#ffc26b");
    lamp.Radius = 2.5F;
    Piece(root, "Logo", "Images/UI/main_menu/logo", {2.6F, 2.8F}, 10).LocalScale = {0.8F, 0.8F};
}

// The scene is registered before it is loaded, because loading goes by name. Two frames pass
// before the trigger is set on the animator.
const Registration Harbour{
    "scenery_main_menu", Shelf::Sheets, [](Testing::Harness& game, const auto& file) {
        Runtime::Instance().RegisterScene("Harbour", BuildHarbour);
        Runtime::Instance().LoadSceneNow("Harbour");
        game.Step(2);
        Runtime::Instance().Current()->Root().Find("Lightning")->Get<Animator>()->SetTrigger("Strike");
        game.Step(10); // the bolt at its brightest
        return game.DrawPng(file);
    }};

} // namespace
} // namespace Brindlemoor::Gallery
