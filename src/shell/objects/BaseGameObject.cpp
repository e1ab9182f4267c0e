/*
 * Runs what the screen objects of a scene share: leaving the scene, placing UI elements, and
 * keeping a display in step with the current hero or world. A scene change passes through one
 * shared record of the scene being left, so the first request wins, and it loads the target either
 * at once or when the whole-screen fade has finished. The hero and world bases subscribe on
 * enabling and let go on disabling or destruction, with a flag that keeps the two paired. The
 * button at the end feeds its click into the same scene change.
 */
#include "shell/objects/BaseGameObject.h"

#include "engine/assets/Assets.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/Widgets.h"
#include "persistence/GameWorldManager.h"
#include "shell/OverlayManager.h"
#include "shell/objects/FadePanelGameObject.h"
#include "simulation/characters/Hero.h"
#include "simulation/state/GameWorld.h"

#include <array>
#include <string>

namespace Brindlemoor::GameObjects {
namespace {

// The scene in which a switch has begun; forgotten once that scene is torn down.
const Engine::Scene*& SwitchingScene() {
    static const Engine::Scene* scene = nullptr;
    // Connected once, on the first call. Without the reset, a later scene allocated at the same
    // address would look as if it were already switching.
    static ScopedConnection forget =
        Engine::Runtime::Instance().SceneUnloading.Connect([](Engine::Scene& gone) {
            if (SwitchingScene() == &gone) {
                SwitchingScene() = nullptr;
            }
        });
    return scene;
}

void LoadNow(const std::string& scene) {
    Managers::OverlayManager::Instance().Clear();
    Engine::Runtime::Instance().LoadScene(scene);
}

} // namespace

// Later requests are dropped, even when they name another scene. The fade is skipped when
// isImmediate is set.
void BaseGameObject::SwitchScene(std::string_view scene, bool isImmediate) {
    if (IsSceneSwitching) {
        return;
    }
    Engine::Scene* current = Engine::Runtime::Instance().Current();
    if (current != nullptr && SwitchingScene() == current) {
        // Another object of this scene has already begun a switch.
        IsSceneSwitching = true;
        return;
    }
    IsSceneSwitching = true;
    // Only an object that belongs to the current scene marks that scene; any other sets just its
    // own flag here.
    if (current != nullptr && &GetNode().GetScene() == current) {
        SwitchingScene() = current;
    }
    // A paused game would hold the fade still for ever.
    UnPauseGame();
    // Copied because the view's text may be gone by the time the fade ends and the handler reads
    // it.
    std::string target(scene);
    if (!isImmediate && current != nullptr) {
        // Flags the objects found in the scene, so that their own calls return at the first check.
        for (auto* object : current->FindObjectsOfType<BaseGameObject>()) {
            object->IsSceneSwitching = true;
        }
        if (auto* fade = FadePanelGameObject::FindWholeScreen()) {
            // The connection lives as long as the panel, which lives until the scene goes.
            auto connection = std::make_shared<ScopedConnection>();
            *connection = fade->FadeOutFinished.Connect([target, connection](FadePanelGameObject&) {
                // Disconnecting first keeps a second finish of the fade from loading again, and
                // ends the handler's hold on its own connection.
                connection->Disconnect();
                LoadNow(target);
            });
            // Started only after the handler is connected, so the finish cannot be missed.
            fade->FadeOut();
            return;
        }
    }
    // Reached for an immediate switch, with no current scene, or when no whole-screen fade panel
    // exists.
    LoadNow(target);
}

bool BaseGameObject::IsAnySceneSwitching() {
    const Engine::Scene* current = Engine::Runtime::Instance().Current();
    return current != nullptr && SwitchingScene() == current;
}

bool BaseGameObject::SaveGameWorld() {
    return Managers::GameWorldManager::Instance().SaveState();
}

// With no world loaded, the time scale is left alone too.
void BaseGameObject::UnPauseGame() {
    if (auto& world = Managers::GameWorldManager::Instance().GameWorld) {
        world->IsPaused = false;
        Engine::GameClock::Instance().SetTimeScale(1);
    }
}

// Throws when the sheet is missing or empty. Without a hero the sprite stays as it was, but the
// image is still resized.
void BaseGameObject::SetRodentFaceImage(Engine::Image& image) {
    auto sheet = Engine::Assets::Instance().LoadSheet("Images/UI/quest_select/map_icons");
    if (sheet == nullptr || sheet->Count() == 0) {
        throw MissingSpritesError();
    }
    const auto& world = Managers::GameWorldManager::Instance().GameWorld;
    if (world != nullptr && world->Hero != nullptr) {
        // The sheet's faces, by rodent type.
        static constexpr std::array<int, 6> Faces{0, 1, 4, 5, 8, 9};
        const auto rodent = static_cast<std::size_t>(world->Hero->RodentType);
        // A negative type turns into a huge index in the cast and fails this check as well. Type
        // 2, for example, shows frame 4.
        if (rodent < Faces.size()) {
            image.OverrideSprite = sheet->Frame(static_cast<std::size_t>(Faces[rodent]));
        }
    }
    image.SetNativeSize();
}

// The result is cached in UIRoot; a failed search is not, so the next call looks again.
Engine::Canvas* BaseGameObject::FindUIRoot() {
    if (UIRoot == nullptr) {
        if (auto* canvas = GetScene().FindObjectOfType<Engine::Canvas>()) {
            // The root canvas: the outermost canvas above the first one found.
            UIRoot = canvas;
            // Runs to the top without stopping at a match, so the last canvas found is the
            // outermost.
            for (Engine::Node* node = canvas->GetNode().Parent(); node != nullptr; node = node->Parent()) {
                if (auto* above = node->Get<Engine::Canvas>()) {
                    UIRoot = above;
                }
            }
        }
    }
    return UIRoot;
}

void BaseGameObject::MoveUIElementToWorldPosition(Engine::UiRect& uiElement, const Engine::Node& toFollow,
                                                  float xOffset, float yOffset) {
    FindUIRoot();
    const Engine::Vec2 point = toFollow.WorldPosition() + Engine::Vec2{xOffset, yOffset};
    const auto mapping = Engine::Camera::MainMapping(Engine::Canvas::CurrentScreen().WindowSize);
    const Engine::Vec2 viewport = mapping.WorldToViewport(point);
    const float width = Engine::Canvas::Width;
    const float height = Engine::Canvas::Height;
    // Turns a viewport fraction into an offset from the middle: on a canvas 1000 wide, 0.75 gives
    // 750 - 500 = 250.
    uiElement.SetAnchoredPosition({viewport.X * width - width * 0.5F, viewport.Y * height - height * 0.5F});
}

void BaseGameObject::MoveUIElementToScreenPosition(Engine::UiRect& uiElement, float x, float y) {
    uiElement.SetAnchoredPosition({x, y});
}

// Returns null when the scene has no canvas or the prefab yields no node, so callers must check.
Engine::Node* BaseGameObject::CreateUIFromPrefab(std::string_view name, float x, float y) {
    Engine::Canvas* root = FindUIRoot();
    if (root == nullptr) {
        return nullptr;
    }
    Engine::Node* node =
        Engine::Runtime::Instance().Instantiate("Prefabs/UI/" + std::string(name), root->GetNode());
    if (node == nullptr) {
        return nullptr;
    }
    if (auto* rect = node->Get<Engine::UiRect>()) {
        rect->SetAnchoredPosition({x, y});
    } else {
        node->LocalPosition = {x, y};
    }
    return node;
}

// Starts at the object's own node and stops at the first one without a UiRect. A marked node
// without an image is passed over.
Engine::Image* BaseGameObject::GetFirstOverlayParent() const {
    for (Engine::Node* node = &GetNode(); node != nullptr && node->Get<Engine::UiRect>() != nullptr;
         node = node->Parent()) {
        if (node->Get<OverlayParentGameObject>() != nullptr) {
            if (auto* image = node->Get<Engine::Image>()) {
                return image;
            }
        }
    }
    return nullptr;
}

// ---- the event bases ----

Simulation::Hero* HeroEventGameObject::CurrentHero() {
    const auto& world = Managers::GameWorldManager::Instance().GameWorld;
    return world == nullptr ? nullptr : world->Hero.get();
}

void HeroEventGameObject::RemoveEvents(Simulation::Hero& /*hero*/) {
    HeroSubscriptions.Clear();
}

void HeroEventGameObject::OnCreated() {
    BaseGameObject::OnCreated();
    if (auto* hero = CurrentHero()) {
        DoUpdate(*hero);
    }
}

// Refreshes on each enabling, since changes made while disabled were not heard. With no hero
// nothing is marked as subscribed, so the next enabling tries again.
void HeroEventGameObject::OnEnabled() {
    if (auto* hero = CurrentHero()) {
        if (!Subscribed) {
            AddEvents(*hero);
            Subscribed = true;
        }
        DoUpdate(*hero);
    }
}

void HeroEventGameObject::OnDisabled() {
    if (Subscribed) {
        if (auto* hero = CurrentHero()) {
            RemoveEvents(*hero);
        }
        // Also needed when the hero is already gone and RemoveEvents could not be called.
        HeroSubscriptions.Clear();
        Subscribed = false;
    }
}

void HeroEventGameObject::OnDestroyed() {
    OnDisabled();
}

void HeroCalculcatedStatsGameObject::AddEvents(Simulation::Hero& hero) {
    // The handler captures this, so it must be held in HeroSubscriptions, which is cleared on
    // disabling and destruction.
    HeroSubscriptions +=
        hero.CalculatedStatsChanged.Connect([this](Simulation::Hero& sender) { Hero_ValueChanged(sender); });
}

Simulation::GameWorld* GameWorldEventGameObject::CurrentWorld() {
    return Managers::GameWorldManager::Instance().GameWorld.get();
}

void GameWorldEventGameObject::RemoveEvents(Simulation::GameWorld& /*world*/) {
    WorldSubscriptions.Clear();
}

void GameWorldEventGameObject::OnCreated() {
    BaseGameObject::OnCreated();
    if (auto* world = CurrentWorld()) {
        DoUpdate(*world);
    }
}

void GameWorldEventGameObject::OnEnabled() {
    if (auto* world = CurrentWorld()) {
        if (!Subscribed) {
            AddEvents(*world);
            Subscribed = true;
        }
        DoUpdate(*world);
    }
}

// The flag makes a second call harmless, as when destruction follows disabling.
void GameWorldEventGameObject::OnDisabled() {
    if (Subscribed) {
        if (auto* world = CurrentWorld()) {
            RemoveEvents(*world);
        }
        WorldSubscriptions.Clear();
        Subscribed = false;
    }
}

void GameWorldEventGameObject::OnDestroyed() {
    OnDisabled();
}

// ---- the scene button ----

void ChangeSceneOnClickGameObject::OnCreated() {
    BaseGameObject::OnCreated();
    if (auto* button = GetNode().Get<Engine::Button>()) {
        button->AddListener([this] { OnClick(); });
    }
}

void ChangeSceneOnClickGameObject::OnClick() {
    if (auto* button = GetNode().Get<Engine::Button>()) {
        // Disabled before the switch starts, so that further clicks do not come in during the
        // fade.
        button->SetInteractable(false);
    }
    if (auto* fade = FadePanelGameObject::FindWholeScreen()) {
        // Must be set before SwitchScene, which starts the fade on this same panel.
        fade->FadeSpeed = 1.5F;
    }
    SwitchScene(SceneName, false);
}

} // namespace Brindlemoor::GameObjects
