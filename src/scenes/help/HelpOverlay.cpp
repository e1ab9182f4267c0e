/*
 * Builds a hidden help layer with its notes, and the two buttons that open and close it. Both
 * buttons use the same box and find the layer through the shade image on it. The Help and Cancel
 * keys invoke these buttons, so a key press and a click take the same path.
 */
#include "scenes/help/HelpOverlay.h"

#include "shell/widgets/InputWidgets.h"

#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "shell/OverlayManager.h"
#include "shell/widgets/Effects.h"

namespace Brindlemoor::Scenes {

using namespace Engine;

void HelpOverlay(Node& canvas, const Theme::Box& button, const std::vector<HelpNote>& notes) {
    Button& open = Theme::TextButton(canvas, button, "?",
                                     {.Kind = Theme::ButtonKind::Secondary, .FontSize = 64}, "HelpButton");
    auto& opener = open.GetNode().Add<GameObjects::HelpButtonGameObject>();

    // The layer: a light shade over the screen, marked as a panel root so that the overlay stack knows it.
    Node& layer = canvas.AddChild("HelpPanel");
    Theme::Place(layer, {.Stretch = true});
    auto& shade = layer.Add<Image>();
    shade.Tint = {0, 0, 0, 0.45F};
    layer.Add<GameObjects::OverlayParentGameObject>();
    opener.HelpPanel = &shade;

    Button& close = Theme::TextButton(
        layer, button, "X",
        {.Kind = Theme::ButtonKind::Primary, .Sound = Theme::ButtonSound::Cancel, .FontSize = 56},
        "HelpClose");
    close.GetNode().Add<GameObjects::HelpCloseButtonGameObject>().HelpPanel = &shade;
    // The help key opens the notes, and Cancel closes them.
    auto& help = open.GetNode().Add<GameObjects::DoSomethingOnButtonPressGameObject>();
    help.InputAction = Simulation::Input::GameAction::Help;
    // The lambda refers to the button itself, not to the local name, so it stays valid after this
    // function returns; the button and this component share a node.
    help.keyPressEvent = [&open] { open.Invoke(); };
    auto& back = close.GetNode().Add<GameObjects::DoSomethingOnButtonPressGameObject>();
    back.InputAction = Simulation::Input::GameAction::Cancel;
    back.keyPressEvent = [&close] { close.Invoke(); };

    for (const auto& note : notes) {
        Image& paper = Theme::ParchmentPanel(layer, note.Place, "HelpNote");
        paper.GetNode().Add<GameObjects::HelpDetailsPanelGameObject>();
        // A horizontal scale of 0 gives the note no width, so it stays unseen until something
        // raises the scale.
        paper.GetNode().LocalScale = {0, 1};
        Text& text = Theme::Label(paper.GetNode(), {.Stretch = true, .Inset = 22}, Theme::UiText(note.Key),
                                  Theme::TextStyle::InkBody, "Text");
        text.VerticalAlign = TextVerticalAlign::Middle;
        text.Align = TextAlign::Centre;
        text.GetNode().Add<GameObjects::TranslatedTextGameObject>().TranslationKey = note.Key;
    }
    // Switched off last, once the whole layer stands.
    layer.SetActive(false);
}

} // namespace Brindlemoor::Scenes
