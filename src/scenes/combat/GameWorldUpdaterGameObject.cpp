/*
 * Advances the simulated world by one frame and makes the fight's views follow the result. The
 * world is not owned here: it is fetched from its manager whenever it is needed, and a missing
 * world, hero or quest simply ends the work early. The hero's position before and after the
 * world's update gives the distance the backdrop scrolls, and the other views are updated only
 * after that. The viewport fit and the location text run on their own frame calls, apart from the
 * driver.
 */
#include "scenes/combat/GameWorldUpdaterGameObject.h"

#include "autoplay/CombatAutoPlayerGameObject.h"
#include "combat_view/backdrop/BackgroundTileLayerGameObject.h"
#include "combat_view/backdrop/TerrainTypeManager.h"
#include "combat_view/battlers/EnemySpawnerGameObject.h"
#include "combat_view/battlers/HeroGameObject.h"
#include "combat_view/effects/TreasureChestGameObject.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Text.h"
#include "persistence/GameWorldManager.h"
#include "shell/objects/FadePanelGameObject.h"
#include "simulation/characters/Hero.h"
#include "simulation/quests/Quest.h"
#include "simulation/state/GameWorld.h"
#include "translation/TranslationManager.h"

namespace Brindlemoor::GameObjects::CombatScene {

namespace {

Simulation::GameWorld* World() {
    return Managers::GameWorldManager::Instance().GameWorld.get();
}

// Null when the world, its hero or the hero's quest is missing, so callers need only this one
// check.
Simulation::Quest* CurrentQuest() {
    Simulation::GameWorld* world = World();
    return world != nullptr && world->Hero != nullptr ? world->Hero->CurrentQuest.get() : nullptr;
}

} // namespace

// ---- the driver ----

void GameWorldUpdaterGameObject::OnCreated() {
    BaseGameObject::OnCreated();
    // Looked up once. Without a quest TerrainType stays null, and Step then leaves every backdrop
    // layer alone.
    if (const Simulation::Quest* quest = CurrentQuest()) {
        // A place without a backdrop of its own shows Grassland's rather than none.
        TerrainType = Managers::TerrainTypeManager::Instance().GetTerrainTypeForFight(
            quest->Availability.QuestLocation);
    }
}

void GameWorldUpdaterGameObject::OnFrame(const Engine::FrameTime& time) {
    Step(time.Delta);
}

void GameWorldUpdaterGameObject::Step(float dt) {
    if (AutoPlayers::CombatAutoPlayerGameObject* autoPlayer = CombatAutoPlayer.Get()) {
        autoPlayer->OrderedUpdate(dt);
    }
    // Fetched after the auto-player's tick, so a pause or a change of world made during that tick
    // already counts in this frame.
    Simulation::GameWorld* world = World();
    if (world == nullptr || world->Hero == nullptr || world->IsPaused) {
        return;
    }
    Simulation::Hero& hero = *world->Hero;
    // The backdrop scrolls by the distance the hero really moved in this update, not by a speed,
    // so it stands still whenever the hero does.
    const float before = hero.TransformedPosition;
    world->Update(dt);
    const float delta = hero.TransformedPosition - before;

    if (TerrainType != nullptr) {
        for (const auto& handle : BackgroundLayers) {
            BackgroundTileLayerGameObject* layerView = handle.Get();
            if (layerView == nullptr || layerView->LayerNumber < 0 ||
                static_cast<std::size_t>(layerView->LayerNumber) >= TerrainType->Layers.size()) {
                continue;
            }
            const auto& layer = TerrainType->Layers[static_cast<std::size_t>(layerView->LayerNumber)];
            // Skipping such a layer also skips its OrderedUpdate, not just the scrolling.
            if (layer.IsCenteredBackground || layer.Strips.empty()) {
                continue;
            }
            // An always-scrolling layer drifts one extra unit a second. With dt 0.02 and a hero
            // who moved 0.1 it scrolls 0.12, and with a standing hero still 0.02.
            const float amount = layer.AlwaysScrolling ? delta + dt : delta;
            if (amount != 0) {
                layerView->ScrollBackground(amount);
            }
            layerView->OrderedUpdate(dt);
        }
    }

    const FadePanelGameObject* fade = FadePanel.Get();
    const bool fading = fade != nullptr && (fade->IsFadingIn || fade->IsFadingOut);
    // Completion is not tested during a fade, nor again once the hero's state says the quest is
    // completed.
    if (!fading && hero.State != Simulation::CharacterState::CompletedQuest) {
        world->CheckIfQuestCompleted();
    }

    // The views come after the world's update, so they work from this frame's state and not the
    // last one's.
    if (HeroGameObject* heroView = Hero.Get()) {
        heroView->OrderedUpdate(dt);
    }
    if (EnemySpawnerGameObject* spawner = EnemySpawner.Get()) {
        spawner->OrderedUpdate(dt);
    }
    if (QuestObjectiveItemSpawnerGameObject* spawner = QuestObjectiveItemSpawner.Get()) {
        spawner->OrderedUpdate(dt);
    }
    if (TreasureChestSpawnerGameObject* spawner = TreasureChestSpawner.Get()) {
        spawner->OrderedUpdate(dt);
    }
}

void GameWorldUpdaterGameObject::DoSave() {
    // Stops only a save begun from within another; calls that follow one another each save.
    if (IsSaving) {
        return;
    }
    IsSaving = true;
    SaveGameWorld();
    IsSaving = false;
}

void GameWorldUpdaterGameObject::OnApplicationQuit() {
    DoSave();
}

void GameWorldUpdaterGameObject::OnApplicationFocus(bool /*focused*/) {
    DoSave();
}

void GameWorldUpdaterGameObject::OnApplicationSuspend(bool /*suspended*/) {
    DoSave();
}

// ---- the viewport ----

Engine::Rect ScreenUpdaterGameObject::ViewportFor(float width, float height) {
    // A window without area would lead to a division by zero below, so it gets the full rectangle.
    if (width <= 0 || height <= 0) {
        return {0, 0, 1, 1};
    }
    // r compares the window's shape with 16:9. At 1920x1200 it is 0.9: the picture takes 0.9 of
    // the height, with a band of 0.05 above and below. At 2560x1080 it is about 1.333: the picture
    // takes 0.75 of the width, with 0.125 left at each side.
    const float r = (width / height) / 1.7777778F;
    if (r < 1) {
        return {0, (1 - r) * 0.5F, 1, r};
    }
    return {(1 - 1 / r) * 0.5F, 0, 1 / r, 1};
}

void ScreenUpdaterGameObject::OnCreated() {
    BaseGameObject::OnCreated();
    const Engine::Vec2 size = Engine::Platform::Instance().WindowSize();
    ScreenWidth = size.X;
    ScreenHeight = size.Y;
    ChangeCamera();
}

void ScreenUpdaterGameObject::OnFrame(const Engine::FrameTime& /*time*/) {
    const Engine::Vec2 size = Engine::Platform::Instance().WindowSize();
    if (size.X != ScreenWidth || size.Y != ScreenHeight) {
        ScreenWidth = size.X;
        ScreenHeight = size.Y;
        ChangeCamera();
    }
}

void ScreenUpdaterGameObject::ChangeCamera() {
    // The viewport is set before the event goes out, so handlers read the new one. A handler
    // connected after OnCreated misses the first event and must read Viewport itself.
    Viewport = ViewportFor(ScreenWidth, ScreenHeight);
    ScreenResolutionChanged(*this);
}

// ---- the location's name ----

void LocationIntroGameObject::OnCreated() {
    BaseGameObject::OnCreated();
    DoTranslation();
}

void LocationIntroGameObject::OnFrame(const Engine::FrameTime& time) {
    // Shown passes ShowSeconds just once and is never reset, so the fade below starts a single
    // time.
    if (Shown > ShowSeconds) {
        return;
    }
    Shown += time.Delta;
    if (Shown > ShowSeconds && Text != nullptr) {
        Text->CrossFadeAlpha(0, FadeSeconds, false);
    }
}

void LocationIntroGameObject::DoTranslation() {
    if (Text == nullptr) {
        Text = GetNode().Get<Engine::Text>();
    }
    const Simulation::Quest* quest = CurrentQuest();
    const auto* translator = Managers::TranslationManager::Instance().Translator();
    // If anything is missing, the label keeps the text it had.
    if (Text == nullptr || quest == nullptr || translator == nullptr) {
        return;
    }
    Text->SetText(translator->Translate("QUESTS", "Location_" + quest->Availability.Key));
}

} // namespace Brindlemoor::GameObjects::CombatScene
