#include "scenes/combat/CombatScene.h"

#include "combat_view/effects/EffectTemplates.h"
#include "combat_view/hud/HudLayout.h"

#include "combat_view/CombatView.h"
#include "combat_view/backdrop/BackgroundTileLayerGameObject.h"
#include "combat_view/battlers/EnemySpawnerGameObject.h"
#include "combat_view/battlers/HeroControls.h"
#include "combat_view/battlers/HeroGameObject.h"
#include "combat_view/effects/EffectTemplates.h"
#include "combat_view/effects/FloatingUISpawnerGameObject.h"
#include "combat_view/effects/TreasureChestGameObject.h"
#include "combat_view/hud/HudLayout.h"
#include "combat_view/hud/MapLayout.h"
#include "combat_view/lights/Lights.h"
#include "engine/assets/Assets.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/Lights.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "panels/equipment/GearScreens.h"
#include "panels/faces/FacePanel.h"
#include "panels/faces/FacePanelLayout.h"
#include "panels/overlay/MobileOverlay.h"
#include "panels/pantheon/RecordScreens.h"
#include "panels/powerups/PowerUpPanelGameObjects.h"
#include "panels/quest/ViceDetailsPanel.h"
#include "scenes/combat/CombatSceneAutoPlayer.h"
#include "scenes/combat/GameWorldUpdaterGameObject.h"
#include "scenes/help/HelpOverlay.h"
#include "scenes/options/OptionsPanel.h"
#include "shell/SceneKit.h"
#include "shell/Theme.h"
#include "shell/audio/FanfareSoundsGameObject.h"
#include "shell/input/InputHints.h"
#include "shell/input/MenuPanel.h"
#include "shell/objects/FadePanelGameObject.h"
#include "simulation/characters/Battler.h"

#include <array>
#include <memory>
#include <string>
#include <tuple>

namespace Brindlemoor::Scenes {

namespace {

using namespace GameObjects::CombatScene;

// The drawing order of each backdrop layer: the sky (6) farthest, then the far layers, the props, the
// ground with its walls and passages, the props on the ground's edge (7) and the two foregrounds.
constexpr std::array<int, 9> LayerSortingOrders{-90, -60, -30, 0, 40, 400, -120, 62, 420};

// Everything stands on the ground line; the hero in the middle of the screen.
constexpr Engine::Vec2 HeroPlace{0, -2.8F};

void BuildStage(Engine::Node& root, GameWorldUpdaterGameObject& driver) {
    root.AddChild("TimeOfDayColors").Add<TimeOfDayColorInitGameObject>();
    Engine::Node& sun = root.AddChild("Sun");
    sun.Add<SunlightGameObject>().Sunlight = &sun.Add<Engine::SunLight>();

    Engine::Node& backdrop = root.AddChild("Backdrop");
    for (std::size_t i = 0; i < LayerSortingOrders.size(); ++i) {
        auto& layer = backdrop.AddChild("Layer " + std::to_string(i)).Add<BackgroundTileLayerGameObject>();
        layer.LayerNumber = static_cast<int>(i);
        layer.SortingOrder = LayerSortingOrders[i];
        driver.BackgroundLayers.emplace_back(&layer);
    }
}

HeroGameObject& BuildFighters(Engine::Node& root, GameWorldUpdaterGameObject& driver) {
    Engine::Node& heroNode = root.AddChild("Hero");
    heroNode.LocalPosition = HeroPlace;
    auto& hero = heroNode.Add<HeroGameObject>();
    // The hero's damage, healing and misses float up from here.
    heroNode.Add<FloatingUISpawnerGameObject>();
    Engine::Node& heroLight = heroNode.AddChild("HeroLight");
    heroLight.LocalPosition = {0, 1};
    auto& light = heroLight.Add<Engine::PointLight>();
    light.Radius = 4;
    heroLight.Add<HeroLightGameObject>().HeroLight = &light;
    root.Find("QuestToWorld")->Get<QuestToWorldGameObject>()->HeroGameObject = &heroNode;
    driver.Hero = &hero;

    auto& enemies = root.AddChild("Enemies").Add<EnemySpawnerGameObject>();
    enemies.HeroGameObject = &hero;
    enemies.VerticalSpawnCoordinate = HeroPlace.Y;
    driver.EnemySpawner = &enemies;
    root.AddChild("EnemyIdleSounds").Add<EnemyIdleSoundsGameObject>();
    driver.QuestObjectiveItemSpawner =
        &root.AddChild("QuestItems").Add<QuestObjectiveItemSpawnerGameObject>();
    driver.TreasureChestSpawner = &root.AddChild("TreasureChests").Add<TreasureChestSpawnerGameObject>();
    return hero;
}

// A fade over the fighters and the backdrop but under the heads-up widgets: the walk into the other
// plane of the maze fades with it.
GameObjects::FadePanelGameObject& BuildStageFade(Engine::Node& root) {
    Engine::Node& canvas = root.AddChild("StageFadeCanvas");
    canvas.Add<Engine::Canvas>().SortingOrder = -1;
    Engine::Node& panel = canvas.AddChild("StageFade");
    Theme::Place(panel, {.Stretch = true});
    auto& image = panel.Add<Engine::Image>();
    image.Tint = {0, 0, 0, 0};
    image.TakesPointer = false;
    auto& fade = panel.Add<GameObjects::FadePanelGameObject>();
    fade.IsNotForEntireScene = true;
    fade.FadeMusic = false;
    return fade;
}

// The first node of that name below `node`, in tree order.
Engine::Node* FindNamed(Engine::Node& node, std::string_view name) {
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        Engine::Node& child = node.Child(i);
        if (child.Name() == name) {
            return &child;
        }
        if (Engine::Node* found = FindNamed(child, name)) {
            return found;
        }
    }
    return nullptr;
}

void BuildHud(Engine::Node& canvas, HeroGameObject& hero, GameWorldUpdaterGameObject& driver) {
    const HeroControls controls = BuildHeroControls(canvas, hero);
    MazeOverlayGameObject& map = BuildMazeMap(canvas);
    // The quest panel's vice list and the victory panel's giver face are built into the places the
    // display leaves for them, once it stands; the links reach them through these.
    auto vices = std::make_shared<GameObjects::ViceDetailsPanelGameObject*>(nullptr);
    auto giverFace = std::make_shared<GameObjects::FacePanelGameObject*>(nullptr);
    HudLinks links;
    // The power-up panel covers the display, and the display's badge opens it and pulses.
    auto& powerUps = Panels::BuildPowerUpPanel(canvas);
    links.OpenPowerUps = [&powerUps] { powerUps.Open(); };
    links.ShowVices = [vices](const std::vector<Simulation::Vice>& list) {
        if (*vices != nullptr) {
            (*vices)->SetVices(list);
        }
    };
    links.ShowGiverFace = [giverFace](const Simulation::Face& face) {
        if (*giverFace != nullptr) {
            (*giverFace)->SetFace(face);
        }
    };
    const HudParts parts = BuildCombatHud(canvas, hero, links);
    if (parts.QuestVices != nullptr) {
        *vices = &GameObjects::BuildViceScroll(
            *parts.QuestVices, {.Anchor = {0.5F, 1}, .Pivot = {0.5F, 1}, .Size = {840, 220}}, 10);
    }
    if (parts.GiverFace != nullptr) {
        *giverFace = &GameObjects::BuildFacePanel(*parts.GiverFace, {.Stretch = true});
    }
    // The numbers that rise from the fighters are put above everything on the canvas; the quest panel
    // draws in a layer of its own above them, where it stood among the display's parts.
    if (Engine::Node* questPanel = FindNamed(canvas, "QuestPanel"); questPanel != nullptr) {
        Engine::Node& parent = *questPanel->Parent();
        const int place = questPanel->SiblingIndex();
        Engine::Node& layer = parent.AddChild("QuestPanelLayer");
        layer.Add<Engine::Canvas>().SortingOrder = 1;
        layer.SetSiblingIndex(place);
        questPanel->SetParent(layer);
    }
    BuildCombatAutoPlayer(canvas, driver, map, controls, parts);
    if (Engine::Node* badge = FindNamed(canvas, "PowerUp")) {
        auto& pulse = badge->Add<PowerUpPanel::PowerUpPanelButtonGameObject>();
        Engine::Node* icon = badge->Find("Icon");
        pulse.PowerUpImage = icon == nullptr ? nullptr : icon->Get<Engine::Image>();
        pulse.Colors = {Engine::Color::White(), Theme::Colors::Cream, Engine::Color{1, 0.84F, 0.5F, 1},
                        Theme::Colors::Cream};
        powerUps.PowerUpPanelButton = &pulse;
    }
    Panels::BuildPhoneButton(canvas,
                             {.Anchor = {0, 0}, .Pivot = {0, 0}, .Offset = {250, 28}, .Size = {130, 130}});
    // Under the two cards at the top, in the sky above the fighters.
    Engine::Text& intro = Theme::Label(
        canvas, {.Anchor = {0.5F, 1}, .Pivot = {0.5F, 1}, .Offset = {0, -320}, .Size = {900, 80}}, "",
        Theme::TextStyle::Title, "LocationIntro");
    intro.GetNode().Add<LocationIntroGameObject>().Text = &intro;
    // Under every part of the display, so that it never hides the turn arrow or an open panel.
    intro.GetNode().SetSiblingIndex(0);
    // The fight's help: notes beside the walk arrows, the turn, the attack ring, the skills, the hero's
    // health and the phone.
    HelpOverlay(canvas, {.Anchor = {0, 0}, .Pivot = {0, 0}, .Offset = {40, 40}, .Size = {110, 110}},
                {{"Text_Help_Fight_Walk", {.Offset = {-560, -20}, .Size = {480, 190}}},
                 {"Text_Help_Fight_Turn", {.Offset = {0, 210}, .Size = {560, 170}}},
                 {"Text_Help_Fight_Attack",
                  {.Anchor = {1, 0}, .Pivot = {1, 0}, .Offset = {-40, 330}, .Size = {480, 200}}},
                 {"Text_Help_Fight_Skills",
                  {.Anchor = {0.5F, 0}, .Pivot = {0.5F, 0}, .Offset = {-40, 180}, .Size = {600, 170}}},
                 {"Text_Help_Fight_Retreat",
                  {.Anchor = {0, 1}, .Pivot = {0, 1}, .Offset = {40, -250}, .Size = {560, 190}}},
                 {"Text_Help_Fight_Phone",
                  {.Anchor = {0, 0}, .Pivot = {0, 0}, .Offset = {40, 190}, .Size = {540, 210}}}});
    powerUps.GetNode().SetSiblingIndex(static_cast<int>(canvas.ChildCount()));
}

} // namespace

void BuildCombatScene(Engine::Scene& scene) {
    // The effects' templates follow the enemy roster, which is built by now.
    RegisterEffectTemplates();
    const Shell::SceneParts kit = Shell::SceneCanvas(scene);
    // The fight is played with the same keys; the focus serves its panels only.
    kit.Canvas->Get<GameObjects::JoystickMenu::ScreenFocusGameObject>()->OnlyInPanels = true;
    Engine::Node& root = scene.Root();
    root.AddChild("QuestToWorld").Add<QuestToWorldGameObject>();
    auto& driver = root.AddChild("GameWorldUpdater").Add<GameWorldUpdaterGameObject>();
    driver.MainCamera = kit.Camera;
    driver.FadePanel = kit.Fade;
    root.AddChild("ScreenUpdater").Add<ScreenUpdaterGameObject>();

    BuildStage(root, driver);
    HeroGameObject& hero = BuildFighters(root, driver);
    hero.FadePanelEntireScene = kit.Fade;
    hero.FadePanelOnlyGameObjects = &BuildStageFade(root);
    Shell::Fanfares(root);
    BuildHud(*kit.Canvas, hero, driver);
    // The options in the fight: the cog at the top right, or the options key.
    OptionsButton(Theme::IconButton(
        *kit.Canvas, {.Anchor = {1, 1}, .Pivot = {1, 1}, .Offset = {-530, -28}, .Size = {100, 100}},
        Engine::Assets::Instance().LoadSprite("Images/UI/options"), {}, "OptionsButton"));
    // The fight's controls show their keys.
    using GameObjects::JoystickMenu::AddInputHint;
    using Simulation::Input::GameAction;
    AddInputHint(*kit.Canvas, "AttackMeter", GameAction::Attack);
    AddInputHint(*kit.Canvas, "WalkLeft", GameAction::MoveHorizontal, true, false);
    AddInputHint(*kit.Canvas, "WalkRight", GameAction::MoveHorizontal, true, true);
    for (int i = 0; i < 6; ++i) {
        AddInputHint(*kit.Canvas, "SkillButton " + std::to_string(i),
                     static_cast<GameAction>(Simulation::Input::ActionId(GameAction::Skill0) + i));
    }
    // The phone covers the display and the fight while it is open.
    Panels::BuildPhoneOverlay(*kit.Canvas);
    // Tutorial pages and announcements are drawn over the phone too.
    Panels::BuildRecordOverlays(*kit.Canvas);
}

void RegisterCombatScene() {
    RegisterBackdropTemplates();
    RegisterMazeMapTemplates();
    RegisterEffectTemplates();
    RegisterHudTemplates();
    Engine::Runtime::Instance().RegisterScene("CombatScene", BuildCombatScene);
}

} // namespace Brindlemoor::Scenes
