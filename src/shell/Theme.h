#pragma once
// The one look of every screen: colours, fonts, sizes and the builders of the standard widgets.
// No screen invents its own button; a screen composes these and its own pictures.
//
//     Node& card = Theme::Panel(row, {.Size = {520, 640}});
//     Theme::Label(card, {.Anchor = {0.5F, 1}, .Pivot = {0.5F, 1}, .Offset = {0, -30}, .Size = {460, 70}},
//                  name, Theme::TextStyle::Heading)
//         .Markup = false; // a name the player typed
//     Engine::Button& play = Theme::TextButton(card, {.Anchor = {0.5F, 0}, .Offset = {0, 80}}, "Play");
//     play.AddListener([] { ... });
//
// Sizes are canvas units (1920 x 1080, origin in the centre, y up). At that size no text is under 30
// units and nothing to press is under 96 (dense grids: 80).

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

#include <functional>
#include <string>
#include <string_view>

namespace Brindlemoor::Engine {
class Node;
class UiRect;
class Image;
class Text;
class Button;
class Toggle;
class Slider;
class ScrollView;
} // namespace Brindlemoor::Engine

namespace Brindlemoor::Theme {

namespace Colors {
inline const Engine::Color Plum{0.2F, 0.1451F, 0.1725F, 1};         // #33252c panels
inline const Engine::Color PlumDeep{0.1333F, 0.0941F, 0.1137F, 1};  // #22181d wells and shadows
inline const Engine::Color PlumLight{0.3216F, 0.2314F, 0.2706F, 1}; // #523b45 hover and rows
inline const Engine::Color Brass{0.851F, 0.6431F, 0.2549F, 1};      // #d9a441 edges and accents
inline const Engine::Color BrassLight{0.949F, 0.8F, 0.4706F, 1};    // #f2cc78 highlights
inline const Engine::Color Cream{1, 0.9647F, 0.8784F, 1};           // #fff6e0 text on plum
inline const Engine::Color Parchment{0.9529F, 0.8863F, 0.7765F, 1}; // #f3e2c6 books, maps, letters
inline const Engine::Color Ink{0.1686F, 0.1137F, 0.1412F, 1};       // #2b1d24 text on parchment, outlines
inline const Engine::Color InkSoft{0.4235F, 0.3176F, 0.2706F, 1};   // #6c5145 secondary text on parchment
inline const Engine::Color Danger{0.749F, 0.2549F, 0.2118F, 1};     // #bf4136 deleting, dying
inline const Engine::Color Good{0.4588F, 0.6863F, 0.3255F, 1};      // #75af53 healing, success
inline const Engine::Color Shade{0, 0, 0, 0.55F};                   // behind a modal panel
} // namespace Colors

namespace Fonts {
inline constexpr const char* Heading = "Vollkorn-ExtraBold";
inline constexpr const char* Body = "Andika-Regular";
inline constexpr const char* BodyBold = "Andika-Bold";
} // namespace Fonts

namespace Sizes {
inline constexpr float Title = 96;
inline constexpr float Heading = 60;
inline constexpr float Subheading = 46;
inline constexpr float Body = 36;
inline constexpr float Small = 30; // the least any text may be
inline constexpr float ButtonHeight = 110;
inline constexpr float ButtonWidth = 380;
inline constexpr float Touch = 96;      // the least anything to press may be
inline constexpr float DenseTouch = 80; // keys, runes and relics in dense grids
inline constexpr float Gap = 24;
inline constexpr float Margin = 48;
} // namespace Sizes

// Where a rectangle goes in its parent: anchors and pivot as fractions, an offset from the anchor, a
// size. `Stretch` fills the parent, inset by `Inset` on every side, and ignores the rest.
struct Box {
    Engine::Vec2 Anchor{0.5F, 0.5F};
    Engine::Vec2 Pivot{0.5F, 0.5F};
    Engine::Vec2 Offset{};
    Engine::Vec2 Size{100, 100};
    bool Stretch = false;
    float Inset = 0;
};

// Sets the node's rectangle (adding one if it has none).
Engine::UiRect& Place(Engine::Node& node, const Box& box);
// A child node with only a rectangle: a group to place other things in.
Engine::Node& Group(Engine::Node& parent, const Box& box, std::string name = "Group");

enum class TextStyle {
    Title,      // Vollkorn, cream, outlined: a screen's name
    Heading,    // Vollkorn, cream
    Subheading, // Vollkorn, brass
    Body,       // Andika, cream
    Small,      // Andika, cream, the least size
    InkHeading, // Vollkorn, ink: on parchment
    InkBody,    // Andika, ink: on parchment
    Number,     // Andika bold, cream: values, counts and prices
};

// A text in one of the styles; wrapped, shrinking to fit its box but never under the least size.
Engine::Text& Label(Engine::Node& parent, const Box& box, std::string text, TextStyle style = TextStyle::Body,
                    std::string name = "Label");
// Restyles an existing text.
void Style(Engine::Text& text, TextStyle style);

// A plum panel with a brass edge and a soft shadow; its node is the panel (children go inside).
Engine::Image& Panel(Engine::Node& parent, const Box& box, std::string name = "Panel");
// Parchment with an inked edge: books, maps, letters.
Engine::Image& ParchmentPanel(Engine::Node& parent, const Box& box, std::string name = "Parchment");
// A dark well inside a panel: lists, slots, pictures.
Engine::Image& Well(Engine::Node& parent, const Box& box, std::string name = "Well");
// A picture by asset path (or a sprite), keeping its proportions inside the box.
Engine::Image& Picture(Engine::Node& parent, const Box& box, std::string_view path,
                       std::string name = "Picture");
Engine::Image& Picture(Engine::Node& parent, const Box& box, const Engine::Sprite& sprite,
                       std::string name = "Picture");
// A clipped area whose content scrolls up and down by drag or wheel. Children go under Content, which
// spans the area's width from its top and grows with what it holds.
struct ScrollArea {
    Engine::ScrollView* View = nullptr;
    Engine::UiRect* Content = nullptr;
};
ScrollArea Scroll(Engine::Node& parent, const Box& box, std::string name = "Scroll");
// A full-screen shade that takes every pointer below a modal panel.
Engine::Image& Shade(Engine::Node& parent, std::string name = "Shade");

enum class ButtonKind {
    Primary,   // brass: the one obvious next step of a screen
    Secondary, // plum with a brass edge: every other choice
    Danger,    // red: deleting, resetting
    Quiet,     // a plain text that lights up: links, back
};
enum class ButtonSound { Confirm, Cancel, Delete, None };

struct ButtonOptions {
    ButtonKind Kind = ButtonKind::Secondary;
    ButtonSound Sound = ButtonSound::Confirm;
    float FontSize = Sizes::Subheading;
    // Quiet buttons on parchment take ink instead of cream.
    bool OnParchment = false;
};

// A button with a label; the label is the child node "Label". Default size: ButtonWidth x ButtonHeight.
Engine::Button& TextButton(Engine::Node& parent, Box box, std::string text, ButtonOptions options = {},
                           std::string name = "Button");
// A round button showing a picture; its picture is the child node "Icon".
Engine::Button& IconButton(Engine::Node& parent, Box box, const Engine::Sprite& icon,
                           ButtonOptions options = {}, std::string name = "IconButton");
// The label of a button made by TextButton.
Engine::Text* ButtonLabel(const Engine::Button& button);

// A horizontal slider with a brass fill and a round handle, 0..1.
Engine::Slider& SliderBar(Engine::Node& parent, const Box& box, std::string name = "Slider");
// A box that shows a brass tick while on, with a label to its right.
Engine::Toggle& CheckBox(Engine::Node& parent, const Box& box, std::string text,
                         std::string name = "CheckBox");

// A modal question: a shade, a panel with a title, a text and two buttons. The panel's node is
// returned, and destroying it (or its shade) closes the question. The buttons close it before they
// run their action.
struct Question {
    Engine::Node* Root = nullptr; // the shade, which holds the panel
    Engine::Button* Yes = nullptr;
    Engine::Button* No = nullptr;
    Engine::Text* Message = nullptr;
};
Question Ask(Engine::Node& canvas, std::string title, std::string message, std::string yes, std::string no,
             std::function<void()> onYes, std::function<void()> onNo = {},
             ButtonKind yesKind = ButtonKind::Primary);

// A text of the current language's tables ("UI", "OPTIONS"...); the key itself before the tables are
// loaded, so that a screen never shows nothing.
std::string Tr(std::string_view category, std::string_view key);
inline std::string UiText(std::string_view key) {
    return Tr("UI", key);
}

// The interface sounds of the standard widgets go through one handler, installed by the sound layer
// (a title of the interface sound table: "Confirm", "Cancel", "Delete"...). Without one they are silent.
void SetUiSoundHandler(std::function<void(std::string_view title)> handler);
void PlayUiSound(std::string_view title);

// The generated pictures behind the widgets, made once and shared.
namespace Sprites {
const Engine::Sprite& Panel();
const Engine::Sprite& Parchment();
const Engine::Sprite& Well();
const Engine::Sprite& Shadow();
const Engine::Sprite& Button(ButtonKind kind);
const Engine::Sprite& Round();
const Engine::Sprite& Tick();
} // namespace Sprites

} // namespace Brindlemoor::Theme
