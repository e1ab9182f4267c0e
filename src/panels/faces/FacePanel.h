#pragma once
// Faces of the story: a panel that draws a generated face from one animated part per category, the
// rodent king's face and sayings, and the face preview.

#include "shell/objects/BaseGameObject.h"
#include "shell/widgets/ShellWidgets.h"
#include "simulation/state/Face.h"
#include "translation/TranslationState.h"

#include <optional>
#include <string>
#include <vector>

namespace Brindlemoor::Engine {
class Animator;
class Image;
class Text;
} // namespace Brindlemoor::Engine

namespace Brindlemoor::GameObjects {

class FacePanelGameObject : public BaseGameObject {
public:
    // One per face part, at least as many as a face has parts.
    std::vector<Engine::Animator*> Animators;
    // Shown when no part of the face has an animation: the race's portrait from the map-icon sheet.
    Engine::Image* Portrait = nullptr;
    std::optional<Simulation::Face> Face;

    void SetFace(const Simulation::Face& face);
    // "Animations/Faces/<race>/<category>/<race>_<category>_<index>"; the eyes (category 1) of every
    // race but the royal one come from the shared folder "Animations/Faces/Common/1".
    static std::string AnimatorPathForPart(const Simulation::Face& face, std::size_t part);
    // The map-icon picture that stands for a race: its rodent's face, or the crowned one.
    static int PortraitFrameForRace(int race);

protected:
    void OnEnabled() override;
};

class KingRodentFaceGameObject : public BaseGameObject {
public:
    FacePanelGameObject* FacePanel = nullptr;

protected:
    void OnEnabled() override;
};

// A saying of the rodent king, drawn anew each time it is shown.
class KingRodentTextGameObject : public BaseGameObject, public ITranslatedText {
public:
    Simulation::TranslationState TranslationState;
    Engine::Text* Text = nullptr;
    void DoTranslation() override;

protected:
    void OnEnabled() override;
};

// The same, with one saying chosen when it is created and kept.
class KingRodentReincarnationTextGamObject : public BaseGameObject, public ITranslatedText {
public:
    Simulation::TranslationState TranslationState;
    Engine::Text* Text = nullptr;
    void DoTranslation() override;

protected:
    void OnCreated() override;
    void OnEnabled() override;
};

// The face preview: every panel shows a new random face of the race.
class FaceShowGameObject : public BaseGameObject {
public:
    std::vector<FacePanelGameObject*> FacePanels;
    int Race = 0;

protected:
    void OnEnabled() override;
};

// The rodent king's saying for the hero: "@@HeroName@@" becomes the hero's name, shown as written.
std::string KingRodentSaying(const Simulation::TranslationState& state);

} // namespace Brindlemoor::GameObjects
