/*
 * Draws a face part by part, or as a still portrait when none of its parts can be animated, and
 * supplies the rodent king's face and words. Faces reach SetFace from the hero, from the king's
 * entry in the world or from StoryManager, and the panel remembers the last one. The king's texts
 * hold a TranslationState that DoTranslation turns into words, so translating again does not draw
 * another saying.
 */
#include "panels/faces/FacePanel.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "persistence/GameWorldManager.h"
#include "rules/StoryManager.h"
#include "simulation/characters/Hero.h"
#include "simulation/state/GameWorld.h"
#include "simulation/state/NPC.h"
#include "support/TextAssets.h"
#include "translation/TranslationManager.h"

#include <algorithm>
#include <array>

namespace Brindlemoor::GameObjects {
namespace {

constexpr int RoyalRace = 6;
constexpr int SharedCategory = 1;

Simulation::GameWorld* CurrentWorld() {
    return Managers::GameWorldManager::Instance().GameWorld.get();
}

Engine::Text* TargetText(Engine::Text* given, const Engine::Component& owner) {
    return given != nullptr ? given : owner.GetNode().Get<Engine::Text>();
}

} // namespace

// With race 2 and image index 4, category 3 gives "Animations/Faces/2/3/2_3_4" and category 1
// gives "Animations/Faces/Common/1/Common_1_4". A part past the end gives an empty path, which
// SetFace treats as having no animation.
std::string FacePanelGameObject::AnimatorPathForPart(const Simulation::Face& face, std::size_t part) {
    if (part >= face.Parts.size()) {
        return {};
    }
    const auto& facePart = face.Parts[part];
    const std::string race = std::to_string(face.Race);
    const std::string category = std::to_string(facePart.Category);
    const std::string index = std::to_string(facePart.ImageIndex);
    if (facePart.Category != SharedCategory || face.Race == RoyalRace) {
        return "Animations/Faces/" + race + "/" + category + "/" + race + "_" + category + "_" + index;
    }
    return "Animations/Faces/Common/" + category + "/Common_" + category + "_" + index;
}

// RoyalRace is also the last index of the table, so clamping keeps the lookup in range: race 9
// gives frame 25 and race -1 gives frame 0.
int FacePanelGameObject::PortraitFrameForRace(int race) {
    // The map sheet's well faces of the six rodents, then its royal face.
    static constexpr std::array<int, 7> Frames{0, 1, 4, 5, 8, 9, 25};
    return Frames[static_cast<std::size_t>(std::clamp(race, 0, RoyalRace))];
}

void FacePanelGameObject::SetFace(const Simulation::Face& face) {
    Face = face;
    bool anyShown = false;
    for (std::size_t i = 0; i < face.Parts.size() && i < Animators.size(); ++i) {
        Engine::Animator* animator = Animators[i];
        if (animator == nullptr) {
            continue;
        }
        const std::string path = AnimatorPathForPart(face, i);
        // Asked quietly first: a face whose parts have no animation falls back to the portrait.
        const bool exists = !path.empty() && TextAssets::Resolve(path, {".xml"}).has_value();
        // The controller is loaded only after the file was found; a part that fails either test is
        // hidden, so no earlier face's part stays in its place.
        const bool loaded = exists && animator->LoadController(path);
        animator->GetNode().SetActive(loaded);
        anyShown = anyShown || loaded;
    }
    if (Portrait != nullptr) {
        const auto sheet = Engine::Assets::Instance().LoadSheet("Images/UI/quest_select/map_icons");
        if (sheet && sheet->Count() > 0) {
            Portrait->Picture = sheet->Frame(static_cast<std::size_t>(PortraitFrameForRace(face.Race)));
        }
        // One loaded part is enough to hide the portrait.
        Portrait->GetNode().SetActive(!anyShown);
    }
}

void FacePanelGameObject::OnEnabled() {
    BaseGameObject::OnEnabled();
    // A face set before the panel is enabled wins over the hero's, which is just the default.
    if (Face) {
        return;
    }
    if (auto* world = CurrentWorld(); world != nullptr && world->Hero) {
        SetFace(world->Hero->Face);
    }
}

void KingRodentFaceGameObject::OnEnabled() {
    BaseGameObject::OnEnabled();
    auto* world = CurrentWorld();
    if (world == nullptr || FacePanel == nullptr) {
        return;
    }
    // Works whichever object is enabled first: the king's face replaces the hero's default, or is
    // already set when the panel looks for one.
    for (const auto& npc : world->NPCs) {
        if (npc && npc->Key == "NPC_RODENT_KING") {
            FacePanel->SetFace(npc->Face);
            return;
        }
    }
}

std::string KingRodentSaying(const Simulation::TranslationState& state) {
    const auto* texts = Managers::TranslationManager::Instance().Translator();
    if (texts == nullptr) {
        return {};
    }
    std::string text = texts->Translate(state);
    const auto* world = CurrentWorld();
    // The name is escaped so that markup characters in it show as typed. Without a hero the
    // placeholder is simply removed.
    Simulation::ReplaceAll(text, "@@HeroName@@",
                           world != nullptr && world->Hero ? Engine::Text::EscapeMarkup(world->Hero->Name)
                                                           : "");
    return text;
}

void KingRodentTextGameObject::OnEnabled() {
    BaseGameObject::OnEnabled();
    TranslationState = Managers::StoryManager::Instance().GetRodentKingSaying();
    DoTranslation();
}

void KingRodentTextGameObject::DoTranslation() {
    if (auto* text = TargetText(Text, *this)) {
        text->SetText(KingRodentSaying(TranslationState));
    }
}

// Choosing here rather than in OnEnabled keeps the same saying when the object is hidden and shown
// again.
void KingRodentReincarnationTextGamObject::OnCreated() {
    BaseGameObject::OnCreated();
    TranslationState = Managers::StoryManager::Instance().GetRodentKingSaying();
}

void KingRodentReincarnationTextGamObject::OnEnabled() {
    BaseGameObject::OnEnabled();
    DoTranslation();
}

void KingRodentReincarnationTextGamObject::DoTranslation() {
    if (auto* text = TargetText(Text, *this)) {
        text->SetText(KingRodentSaying(TranslationState));
    }
}

void FaceShowGameObject::OnEnabled() {
    BaseGameObject::OnEnabled();
    for (auto* panel : FacePanels) {
        if (panel != nullptr) {
            panel->SetFace(Managers::StoryManager::Instance().CreateFace(Race));
        }
    }
}

} // namespace Brindlemoor::GameObjects
