// The main menu: the harbour at night slides into place (the water, the town's four quarters, then
// the hill with the hero on it), the name grows, and the menu appears under it while lightning strikes
// now and then. The slot screen: three cards with each hero standing on its own, a choose
// button, and a delete button that asks first.

#include "scenes/main_menu/MainMenuScene.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Puppet.h"
#include "engine/assets/Assets.h"
#include "engine/core/Runtime.h"
#include "engine/render/Lights.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "scenes/help/HelpOverlay.h"
#include "scenes/main_menu/MainMenuObjects.h"
#include "scenes/options/OptionsPanel.h"
#include "shell/SceneKit.h"
#include "shell/Theme.h"
#include "shell/input/MenuPanel.h"
#include "shell/widgets/Effects.h"
#include "shell/widgets/Scenery.h"

namespace Brindlemoor::Scenes {
namespace {

using namespace Engine;
using namespace GameObjects::MainMenuScene;
using GameObjects::JoystickMenu::MenuInputGameObject;
using GameObjects::JoystickMenu::MenuPanelContainerGameObject;
using GameObjects::JoystickMenu::MenuPanelItemGameObject;

// A piece of the harbour on the stage, in world units.
Node& Piece(Node& root, const char* name, const char* path, Vec2 at, int order) {
    Node& node = root.AddChild(name);
    node.LocalPosition = at;
    auto& sprite = node.Add<SpriteRenderer>();
    sprite.Image = Assets::Instance().LoadSprite(path);
    // The orders used below climb from -120 for the sky through -90 and -80 for the town and -60
    // for the water to 0 for the hill and 10 for the name. A new piece needs a number that fits
    // this sequence.
    sprite.SortingOrder = order;
    return node;
}

// How far each piece still has to slide when the intro begins: the hill needs this long to arrive.
constexpr float IntroSeconds = 2.4F;

// Scenery hangs under the scene root and is placed in world units, while the menu panel, version
// text and help hang under the canvas and are placed with Theme boxes. The coordinator is made
// first and then handed plain pointers to the nodes it works on. It owns none of them, and a
// pointer not assigned here stays null.
void BuildMainMenu(Scene& scene) {
    auto kit = Shell::SceneCanvas(scene, {.Background = Color::FromHex("#1d1a2e")});
    Node& root = scene.Root();
    Node& canvas = *kit.Canvas;
    auto& coordinator = canvas.AddChild("SceneCoordinator").Add<SceneCoordinatorGameObject>();

    root.AddChild("Sun").Add<SunLight>().Tint = Color::FromHex("#b7a8d8");
    Piece(root, "Sky", "Images/UI/main_menu/sky", {0, 0}, -120);
    Node& lightning = Piece(root, "Lightning", "Images/UI/main_menu/lightning", {2.2F, 5}, -110);
    lightning.Add<Animator>().LoadController("Animations/UI/main_menu/lightning");
    coordinator.Lightning = &lightning;
    // The strike's flash: a wide cold light over the town.
    Node& flash = root.AddChild("LightningLight");
    flash.LocalPosition = {2.2F, 1};
    auto& flashLight = flash.Add<PointLight>();
    flashLight.Tint = Color::FromHex("#cfe0ff");
    flashLight.Intensity = 1.4F;
    flashLight.Radius = 14;
    coordinator.LightningLight = &flash;

    // Works back from the x where a piece should end to the x where it starts, which lies to the
    // right by the distance its speed covers in IntroSeconds. At 0.375 that is 0.9 units, so
    // Build2 starts at -4.603 + 0.9 = -3.703. The coordinator has to move the pieces left at these
    // same speeds for them to end at the first argument.
    const auto start = [](float final, float speed) { return final + speed * IntroSeconds; };
    coordinator.Build2 =
        &Piece(root, "Build2", "Images/UI/main_menu/building_2", {start(-4.603F, 0.375F), -2.1F}, -90);
    coordinator.Build4 =
        &Piece(root, "Build4", "Images/UI/main_menu/building_4", {start(4.5869F, 0.375F), -2.1F}, -90);
    coordinator.Build1 =
        &Piece(root, "Build1", "Images/UI/main_menu/building_1", {start(-8.803F, 0.375F), -2.15F}, -80);
    coordinator.Build3 =
        &Piece(root, "Build3", "Images/UI/main_menu/building_3", {start(-1.003F, 0.375F), -2.15F}, -80);
    // Both stretches of water share one picture and one speed, so the 3.6 units of lead leave
    // their spacing alone: they start at -7.612 and 10.0789, 17.6909 apart, just as at the end.
    // Giving them different speeds here would open or close the seam between them.
    coordinator.Water1 =
        &Piece(root, "Water1", "Images/UI/main_menu/water", {start(-11.212F, 1.5F), -3.6F}, -60);
    coordinator.Water2 =
        &Piece(root, "Water2", "Images/UI/main_menu/water", {start(6.4789F, 1.5F), -3.6F}, -60);
    // The hill has the longest way to go: 3.375 * 2.4 = 8.1 units, from 2.8729 to -5.2271. That
    // end lies slightly to the left of HillArrivesAt (-5.185371), so at this speed the hill passes
    // the mark just before the intro time is up. Changing the end to an x right of the mark would
    // keep it from getting there in that time.
    Node& hill =
        Piece(root, "RodentHill", "Images/UI/main_menu/rodent_hill", {start(-5.2271F, 3.375F), -5}, 0);
    coordinator.RodentHill = &hill;
    // The hero stands on the hill's crest, looking out over the town.
    Node& hero = hill.AddChild("Hero");
    hero.LocalPosition = {-1.0F, 3.1F};
    auto& puppet = hero.AddChild("Puppet").Add<Puppet>();
    // Five puts the hero in front of the hill at 0 and behind the name at 10. As a child of the
    // hill the hero travels with it and needs no pointer in the coordinator.
    puppet.SortingOrder = 5;
    auto& animator = puppet.GetNode().Add<Animator>();
    animator.LoadController("Animations/Heroes/Mouse/hero_mouse");
    animator.SetBool("IsIdle", true);
    Node& lamp = root.AddChild("RodentLight");
    // The lamp is a sibling of the hill, not its child, so the hill's local position can be used
    // as it is, but the sum is taken once: it gives 1.6729, -3.3 and does not follow the hill by
    // itself. That is why the coordinator is given the lamp as well.
    lamp.LocalPosition = hill.LocalPosition + Vec2{-1.2F, 1.7F};
    auto& lampLight = lamp.Add<PointLight>();
    lampLight.Tint = Color::FromHex("#ffc26b");
    lampLight.Radius = 2.5F;
    coordinator.RodentLight = &lamp;

    Node& logo = Piece(root, "Logo", "Images/UI/main_menu/logo", {2.6F, 2.8F}, 10);
    auto& grow = logo.Add<LogoImageGameObject>();
    grow.MinSize = 0.3F;
    grow.MaxSize = 0.8F;
    grow.ZoomRate = 0.25F;

    // The menu: a panel under the name with the one obvious next step on top.
    Image& panel = Theme::Panel(canvas, {.Anchor = {0.5F, 0.5F}, .Offset = {500, -200}, .Size = {540, 600}},
                                "ButtonsPanel");
    coordinator.ButtonsPanel = &panel.GetNode();
    auto& menu = panel.GetNode().Add<MenuPanelContainerGameObject>();
    menu.AreMenuItemsVertical = true;
    Node& outline = panel.GetNode().AddChild("Outline");
    auto& outlineImage = outline.Add<Image>();
    outlineImage.Picture = Theme::Sprites::Button(Theme::ButtonKind::Quiet);
    outlineImage.Tint = {1, 0.8F, 0.47F, 0.5F};
    // The outline is larger than the button it surrounds and must not catch the clicks meant for
    // it.
    outlineImage.TakesPointer = false;
    // 480 by 130 around a button of 440 by 110 leaves a rim of 20 at the sides and 10 above and
    // below. Change it together with the button size in the place helper.
    Theme::Place(outline, {.Size = {480, 130}});
    menu.SelectedOutline = &outlineImage;
    panel.GetNode().Add<MenuInputGameObject>().Menu = &menu;

    // The index is read before the push, so it equals the entry's position in MenuObjects: Play
    // gets 0, Options 1, Credits 2 and Quit 3. The order of these calls is therefore the order of
    // the menu.
    const auto item = [&](Button& button) {
        auto& entry = button.GetNode().Add<MenuPanelItemGameObject>();
        entry.Index = static_cast<int>(menu.MenuObjects.size());
        menu.MenuObjects.push_back(&entry);
    };
    // Measures from the top of the panel down to the top of the button. The calls step by 130 for
    // a height of 110, which leaves gaps of 20; the last button ends at 430 + 110 = 540 of the
    // panel's 600, so a fifth one needs a taller panel.
    const auto place = [](float y) {
        return Theme::Box{.Anchor = {0.5F, 1}, .Pivot = {0.5F, 1}, .Offset = {0, y}, .Size = {440, 110}};
    };
    Button& play = Theme::TextButton(panel.GetNode(), place(-40), Theme::UiText("Text_Menu_Play"),
                                     {.Kind = Theme::ButtonKind::Primary}, "Play");
    play.GetNode().Add<PlayButtonGameObject>();
    item(play);
    Button& options =
        Theme::TextButton(panel.GetNode(), place(-170), Theme::UiText("Text_Menu_Options"), {}, "Options");
    OptionsButton(options);
    item(options);
    Button& credits =
        Theme::TextButton(panel.GetNode(), place(-300), Theme::UiText("Text_Menu_Credits"), {}, "Credits");
    credits.GetNode().Add<CreditsButtonGameObject>();
    item(credits);
    Button& quit = Theme::TextButton(panel.GetNode(), place(-430), Theme::UiText("Text_Menu_Quit"),
                                     {.Sound = Theme::ButtonSound::Cancel}, "Quit");
    quit.GetNode().Add<GameObjects::QuitGameButtonGameObject>();
    item(quit);

    Text& version =
        Theme::Label(canvas, {.Anchor = {1, 0}, .Pivot = {1, 0}, .Offset = {-30, 20}, .Size = {300, 44}}, "",
                     Theme::TextStyle::Small, "Version");
    version.Align = TextAlign::Right;
    version.GetNode().Add<GameObjects::AppVersionTextGameObject>();

    HelpOverlay(canvas, {.Anchor = {0, 1}, .Pivot = {0, 1}, .Offset = {40, -40}, .Size = {110, 110}},
                {{"Text_Help_MainMenu_Play",
                  {.Anchor = {0.5F, 0.5F}, .Pivot = {1, 0.5F}, .Offset = {200, -70}, .Size = {640, 190}}},
                 {"Text_Help_MainMenu_Options",
                  {.Anchor = {0.5F, 0.5F}, .Pivot = {1, 0.5F}, .Offset = {200, -300}, .Size = {640, 190}}}});
}

// The middle card is centred and the others sit 560 to either side: slot 0 at -560, slot 1 at 0,
// slot 2 at 560. With a width of 520 that leaves 40 between neighbours.
Theme::Box CardBox(int slot) {
    return {.Anchor = {0.5F, 0.5F}, .Offset = {static_cast<float>(slot - 1) * 560, 40}, .Size = {520, 640}};
}

// The slot must be 0 to 2, since it indexes the three-element SlotPanels without a check. The card
// and the screen are linked both ways: the screen finds the card by slot, and the card reports
// back through SelectSaveGamePanel.
void BuildSlotCard(Node& parent, SelectSaveGamePanelGameObject& screen, int slot) {
    Image& card = Theme::Panel(parent, CardBox(slot), "Slot" + std::to_string(slot));
    auto& button = card.GetNode().Add<Button>();
    button.Target = &card;
    auto& panel = card.GetNode().Add<SaveGameSlotPanelGameObject>();
    panel.SaveSlotIndex = slot;
    panel.SelectSaveGamePanel = &screen;
    panel.Frame = &card;
    screen.SlotPanels[static_cast<std::size_t>(slot)] = &panel;

    Image& well = Theme::Well(
        card.GetNode(), {.Anchor = {0.5F, 1}, .Pivot = {0.5F, 1}, .Offset = {0, -30}, .Size = {460, 300}});
    // The whole card is the button, so the well and the face in it let the pointer through;
    // otherwise the picture would be a dead area in the middle of the card.
    well.TakesPointer = false;
    panel.FaceImage = &Theme::Picture(well.GetNode(), {.Stretch = true, .Inset = 16}, Sprite{}, "Face");
    panel.FaceImage->TakesPointer = false;
    panel.FaceImage->PreserveAspect = true;

    panel.NameText = &Theme::Label(
        card.GetNode(), {.Anchor = {0.5F, 1}, .Pivot = {0.5F, 1}, .Offset = {0, -346}, .Size = {460, 72}}, "",
        Theme::TextStyle::Heading, "Name");
    panel.NameText->Align = TextAlign::Centre;
    panel.LevelText = &Theme::Label(
        card.GetNode(), {.Anchor = {0.5F, 1}, .Pivot = {0.5F, 1}, .Offset = {0, -424}, .Size = {460, 90}}, "",
        Theme::TextStyle::Body, "Level");
    panel.LevelText->Align = TextAlign::Centre;
    // This label and the switch below share one strip: the label takes 36 to 86 from the bottom
    // edge, the switch 28 to 124. Shown together they would overlap. The level text ends 640 - 514
    // = 126 above the bottom, so the strip has no room to grow upwards.
    panel.HardcoreText = &Theme::Label(
        card.GetNode(), {.Anchor = {0.5F, 0}, .Pivot = {0.5F, 0}, .Offset = {0, 36}, .Size = {460, 50}}, "",
        Theme::TextStyle::Subheading, "Hardcore");
    panel.HardcoreText->Align = TextAlign::Centre;
    panel.HardcoreToggle = &Theme::CheckBox(
        card.GetNode(), {.Anchor = {0.5F, 0}, .Pivot = {0.5F, 0}, .Offset = {0, 28}, .Size = {400, 96}},
        Theme::UiText("Text_Slot_HardcoreSwitch"), "HardcoreSwitch");
}

// The order matters: the screen object comes first because each card stores a pointer to it, then
// the cards fill its SlotPanels, and only then can the choose button take them over.
void BuildSlotScreen(Scene& scene) {
    auto kit = Shell::SceneCanvas(scene, {.Background = Color::FromHex("#2c3550")});
    Node& canvas = *kit.Canvas;
    Widgets::Backdrop(canvas, "Forest");
    Theme::Label(canvas, {.Anchor = {0.5F, 1}, .Pivot = {0.5F, 1}, .Offset = {0, -40}, .Size = {1300, 110}},
                 Theme::UiText("Text_Slot_Title"), Theme::TextStyle::Title, "Title")
        .Align = TextAlign::Centre;

    auto& screen = canvas.AddChild("SlotScreen").Add<SelectSaveGamePanelGameObject>();
    for (int slot = 0; slot < 3; ++slot) {
        BuildSlotCard(canvas, screen, slot);
    }

    Button& choose = Theme::TextButton(
        canvas, {.Anchor = {0.5F, 0}, .Pivot = {0.5F, 0}, .Offset = {0, 60}, .Size = {520, 120}}, "",
        {.Kind = Theme::ButtonKind::Primary}, "Choose");
    auto& chooser = choose.GetNode().Add<ChooseSaveGameButtonGameObject>();
    chooser.ChooseButton = &choose;
    // This copies the three pointers, not a reference to the array. Done before the loop above, it
    // would leave the chooser with nulls, and a card replaced later has to be set in both places.
    chooser.SlotPanels = screen.SlotPanels;
    screen.ChooseSaveGameButton = &chooser;

    Button& remove = Theme::TextButton(
        canvas, {.Anchor = {0.5F, 0}, .Pivot = {0.5F, 0}, .Offset = {520, 60}, .Size = {360, 120}},
        Theme::UiText("Text_Slot_Delete"),
        {.Kind = Theme::ButtonKind::Danger, .Sound = Theme::ButtonSound::None}, "Delete");
    auto& deleter = remove.GetNode().Add<DeleteSaveGameButtonGameObject>();
    deleter.DeleteButton = &remove;
    deleter.SelectSaveGamePanel = &screen;
    // The screen and the deleter hold the same button for different ends: the screen shows or
    // hides it as the selection changes, the deleter handles its click.
    screen.DeleteButton = &remove;

    Button& back = Theme::TextButton(
        canvas, {.Anchor = {0.5F, 0}, .Pivot = {0.5F, 0}, .Offset = {-520, 60}, .Size = {360, 120}},
        Theme::UiText("Text_Back"), {.Sound = Theme::ButtonSound::Cancel}, "Back");
    back.GetNode().Add<GameObjects::ChangeSceneOnClickGameObject>().SceneName = "MainMenuScene";

    HelpOverlay(canvas, {.Anchor = {0, 1}, .Pivot = {0, 1}, .Offset = {40, -40}, .Size = {110, 110}},
                {{"Text_Help_Slots_Card",
                  {.Anchor = {0.5F, 1}, .Pivot = {0.5F, 1}, .Offset = {0, -150}, .Size = {720, 150}}},
                 {"Text_Help_Slots_Hardcore",
                  {.Anchor = {0.5F, 0}, .Pivot = {0.5F, 0}, .Offset = {0, 200}, .Size = {720, 190}}}});
}

} // namespace

// Both builders are local to this source, so the names given here are the way to reach them. The
// Back button of the slot screen uses "MainMenuScene" as a plain string, so a renamed scene has to
// be changed there too.
void RegisterMainMenuScenes() {
    Runtime::Instance().RegisterScene("MainMenuScene", BuildMainMenu);
    Runtime::Instance().RegisterScene("SelectSaveGameScene", BuildSlotScreen);
}

} // namespace Brindlemoor::Scenes
