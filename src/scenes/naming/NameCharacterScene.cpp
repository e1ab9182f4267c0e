// The naming screen: the hero stands in the forest beside a parchment plate that shows the name as it
// is typed, with the on-screen keyboard below and the start button under it.

#include "scenes/naming/NameCharacterScene.h"

#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "scenes/naming/NameCharacterObjects.h"
#include "shell/SceneKit.h"
#include "shell/Theme.h"
#include "shell/input/MenuPanel.h"
#include "shell/widgets/Effects.h"
#include "shell/widgets/InputWidgets.h"
#include "shell/widgets/Scenery.h"

#include <array>
#include <string_view>

namespace Brindlemoor::Scenes {
namespace {

using namespace Engine;
using namespace GameObjects::NameCharacterScene;
using GameObjects::JoystickMenu::MenuInputGameObject;
using GameObjects::JoystickMenu::MenuPanelContainerGameObject;
using GameObjects::JoystickMenu::MenuPanelItemGameObject;
using Simulation::Input::GameAction;

// Keys are squares of this side, and Key + KeyGap is the step from one key centre to the next. The
// panel size, the letter rows and the delete key are all worked out from these two values, so they
// have to change together.
constexpr float Key = Theme::Sizes::DenseTouch + 8;
constexpr float KeyGap = 12;

void BuildNaming(Scene& scene) {
    auto kit = Shell::SceneCanvas(scene, {.Background = Color::FromHex("#2c3550")});
    Node& canvas = *kit.Canvas;
    Widgets::Backdrop(canvas, "Forest");
    canvas.AddChild("TextEntry").Add<TextEntryGameObject>();

    Node& hero = Widgets::HeroFigure(canvas, "Mouse", 360);
    Theme::Place(hero, {.Anchor = {0.5F, 0.5F}, .Offset = {-700, -320}, .Size = {0, 0}});

    Theme::Label(canvas, {.Anchor = {0.5F, 1}, .Pivot = {0.5F, 1}, .Offset = {120, -40}, .Size = {1300, 110}},
                 Theme::UiText("Text_Naming_Title"), Theme::TextStyle::Title, "Title")
        .Align = TextAlign::Centre;

    Image& plate = Theme::ParchmentPanel(
        canvas, {.Anchor = {0.5F, 1}, .Pivot = {0.5F, 1}, .Offset = {120, -165}, .Size = {900, 200}},
        "NamePlate");
    // Starts empty and serves as the shared record of the name: the letter keys, the delete key
    // and the start component below are all handed a pointer to this same Text.
    Text& name = Theme::Label(
        plate.GetNode(), {.Anchor = {0.5F, 1}, .Pivot = {0.5F, 1}, .Offset = {0, -16}, .Size = {840, 110}},
        "", Theme::TextStyle::InkHeading, "Name");
    // What the player types is shown exactly as typed, never read as markup.
    name.Markup = false;
    name.Align = TextAlign::Centre;
    name.VerticalAlign = TextVerticalAlign::Middle;
    Text& hint = Theme::Label(plate.GetNode(),
                              {.Anchor = {0.5F, 0}, .Pivot = {0.5F, 0}, .Offset = {0, 16}, .Size = {840, 50}},
                              Theme::UiText("Text_Naming_Hint"), Theme::TextStyle::InkBody, "Hint");
    hint.Align = TextAlign::Centre;
    hint.FontSize = Theme::Sizes::Small;
    hint.Tint = Theme::Colors::InkSoft;

    // The keyboard: three rows of letters and a delete key, on a plum panel.
    static constexpr std::array<std::string_view, 3> Rows{"qwertyuiop", "asdfghjkl", "zxcvbnm"};
    // The top row is the widest, with ten keys and nine gaps between them; the extra 130 leaves 65
    // on either side of it.
    const float width = 10 * Key + 9 * KeyGap + 130;
    Image& board = Theme::Panel(
        canvas, {.Anchor = {0.5F, 0.5F}, .Offset = {120, -165}, .Size = {width, 3 * Key + 2 * KeyGap + 80}},
        "Keyboard");
    auto& menu = board.GetNode().Add<MenuPanelContainerGameObject>();
    // Neither a grid nor a vertical list, because the rows differ in length. Moves between rows
    // follow the ItemUp and ItemDown links filled in further down.
    menu.IsGridLayout = false;
    menu.AreMenuItemsVertical = false;
    Node& outline = board.GetNode().AddChild("Outline");
    auto& outlineImage = outline.Add<Image>();
    outlineImage.Picture = Theme::Sprites::Round();
    outlineImage.Tint = {1, 0.8F, 0.47F, 0.6F};
    // The outline is decoration over the keys, so it must let the pointer through to them.
    outlineImage.TakesPointer = false;
    menu.SelectedOutline = &outlineImage;
    auto& input = board.GetNode().Add<MenuInputGameObject>();
    input.Menu = &menu;
    input.PressAction = GameAction::EnterLetter;

    // Holds the keys by row and column while the links are worked out. MenuObjects holds the same
    // keys as one flat list, so a new key has to go into both.
    std::vector<std::vector<MenuPanelItemGameObject*>> grid;
    for (std::size_t row = 0; row < Rows.size(); ++row) {
        grid.emplace_back();
        const auto letters = Rows[row];
        // Each letter brings a key and a gap, and the last gap is taken off again.
        const float rowWidth = static_cast<float>(letters.size()) * (Key + KeyGap) - KeyGap;
        for (std::size_t i = 0; i < letters.size(); ++i) {
            const std::string letter(1, letters[i]);
            // Centres the row on the panel. With ten letters the key centres run from -4.5 to 4.5
            // steps, with seven from -3 to 3.
            const float x = -rowWidth / 2 + Key / 2 + static_cast<float>(i) * (Key + KeyGap);
            // Rows go down from the middle one: row 0 sits one step up, row 1 at zero, row 2 one
            // step down.
            const float y = (1 - static_cast<float>(row)) * (Key + KeyGap);
            Button& key =
                Theme::TextButton(board.GetNode(), {.Offset = {x, y}, .Size = {Key, Key}}, letter,
                                  {.Sound = Theme::ButtonSound::None, .FontSize = 44}, "Key_" + letter);
            auto& letterKey = key.GetNode().Add<LetterEnterButtonGameObject>();
            letterKey.EnteredNameText = &name;
            letterKey.TextOnPress = letter;
            auto& item = key.GetNode().Add<MenuPanelItemGameObject>();
            // The index is the key's place in MenuObjects, so it must be read before the push: q
            // gets 0, p gets 9, a gets 10 and m gets 25.
            item.Index = static_cast<int>(menu.MenuObjects.size());
            menu.MenuObjects.push_back(&item);
            grid.back().push_back(&item);
        }
    }
    // Stands in the third row. Its centre at 4.5 steps and its width of two keys and a gap leave
    // exactly one KeyGap after the m, whose centre is at 3 steps.
    Button& erase = Theme::TextButton(
        board.GetNode(),
        {.Offset = {4.5F * (Key + KeyGap), -(Key + KeyGap)}, .Size = {2 * Key + KeyGap, Key}},
        Theme::UiText("Text_Naming_Delete"), {.Sound = Theme::ButtonSound::None, .FontSize = 36},
        "Key_Delete");
    auto& eraser = erase.GetNode().Add<LetterEnterButtonGameObject>();
    eraser.EnteredNameText = &name;
    eraser.IsDelete = true;
    auto& deleteItem = erase.GetNode().Add<MenuPanelItemGameObject>();
    deleteItem.Index = static_cast<int>(menu.MenuObjects.size());
    menu.MenuObjects.push_back(&deleteItem);
    // Joins the third row as its eighth entry, so the linking loop below treats it like a letter.
    grid.back().push_back(&deleteItem);
    // Backspace (or the controller's button for it) presses the on-screen delete key.
    auto& backspace = erase.GetNode().Add<GameObjects::DoSomethingOnButtonPressGameObject>();
    backspace.InputAction = GameAction::DeleteLetter;
    backspace.keyPressEvent = [&erase] { erase.Invoke(); };

    // Up and down keep the column as well as the rows allow.
    for (std::size_t row = 0; row < grid.size(); ++row) {
        for (std::size_t i = 0; i < grid[row].size(); ++i) {
            auto* item = grid[row][i];
            if (row > 0) {
                // The column is cut to the last key of a shorter row. Going down from p (column 9)
                // lands on l (column 8), and from l on the delete key (column 7); going up from
                // there leads to k.
                item->ItemUp = grid[row - 1][std::min(i, grid[row - 1].size() - 1)];
            }
            if (row + 1 < grid.size()) {
                item->ItemDown = grid[row + 1][std::min(i, grid[row + 1].size() - 1)];
            }
            // Indices run on from row to row, with p at 9 and a at 10, so the ends of each row
            // have to be marked separately.
            item->NoPreviousItem = i == 0;
            item->NoNextItem = i + 1 == grid[row].size();
        }
    }

    Button& start = Theme::TextButton(
        canvas, {.Anchor = {0.5F, 0}, .Pivot = {0.5F, 0}, .Offset = {120, 70}, .Size = {520, 120}},
        Theme::UiText("Text_Naming_Start"), {.Kind = Theme::ButtonKind::Primary}, "Start");
    auto& starter = start.GetNode().Add<StartNewGameObject>();
    starter.EnteredNameText = &name;
    starter.Button = &start;
    auto& confirm = start.GetNode().Add<GameObjects::DoSomethingOnButtonPressGameObject>();
    confirm.InputAction = GameAction::ConfirmName;
    // Goes through the button, so the key and a click take the same path. The capture refers to
    // the button itself, not to the local name, and so outlasts this function.
    confirm.keyPressEvent = [&start] { start.Invoke(); };

    Button& back = Theme::TextButton(
        canvas, {.Anchor = {0.5F, 0}, .Pivot = {0.5F, 0}, .Offset = {-400, 70}, .Size = {360, 120}},
        Theme::UiText("Text_Back"), {.Sound = Theme::ButtonSound::Cancel}, "Back");
    back.GetNode().Add<GameObjects::ChangeSceneOnClickGameObject>().SceneName = "SelectSaveGameScene";
    // Filled in last because the back button did not exist yet when the start component was set
    // up.
    starter.BackButton = &back;
}

} // namespace

void RegisterNamingScene() {
    Runtime::Instance().RegisterScene("NameCharacterScene", BuildNaming);
}

} // namespace Brindlemoor::Scenes
