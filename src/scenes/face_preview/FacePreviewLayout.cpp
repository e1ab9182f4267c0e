/*
 * Builds a grid of random-face panels, one row for each race and six panels across, and registers
 * that builder as a scene. Each row node carries a FaceShowGameObject that holds its race number
 * and pointers to its panels, while the wells with the panels hang directly on the canvas.
 */
#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "panels/faces/FacePanel.h"
#include "panels/faces/FacePanelLayout.h"
#include "scenes/face_preview/FacePreviewScene.h"
#include "shell/SceneKit.h"
#include "shell/Theme.h"

namespace Brindlemoor::GameObjects {

using Theme::TextStyle;

void BuildFacePreviewScene(Engine::Scene& scene) {
    Engine::Node& canvas = *Shell::SceneCanvas(scene).Canvas;
    Theme::Label(canvas, {.Anchor = {0.5F, 1}, .Pivot = {0.5F, 1}, .Offset = {0, -30}, .Size = {900, 100}},
                 Theme::UiText("Text_FacePreview_Title"), TextStyle::Title)
        .Align = Engine::TextAlign::Centre;
    // One row per race: the six rodents and the royal family.
    constexpr int Races = 7;
    constexpr int PerRace = 6;
    for (int race = 0; race < Races; ++race) {
        Engine::Node& row = canvas.AddChild("Race" + std::to_string(race));
        auto& show = row.Add<FaceShowGameObject>();
        show.Race = race;
        for (int i = 0; i < PerRace; ++i) {
            // Columns run from -700 to 700 in steps of 280, and rows from 330 down to -438 in
            // steps of 128, which leaves 8 units between wells 120 high.
            const float x = -700 + static_cast<float>(i) * 280;
            const float y = 330 - static_cast<float>(race) * 128;
            Engine::Image& well = Theme::Well(canvas, {.Offset = {x, y}, .Size = {120, 120}}, "Face");
            show.FacePanels.push_back(&BuildFacePanel(well.GetNode(), {.Stretch = true, .Inset = 6}));
        }
    }
}

} // namespace Brindlemoor::GameObjects

namespace Brindlemoor::Scenes {
void RegisterFacePreviewScene() {
    Engine::Runtime::Instance().RegisterScene("FacePreviewScene", GameObjects::BuildFacePreviewScene);
}
} // namespace Brindlemoor::Scenes
