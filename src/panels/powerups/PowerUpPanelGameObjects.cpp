/*
 * Turns the hero's level points into power upgrades and keeps the panel, badge and texts in step
 * with the hero. A press on a level-up button spends a point through the hero, refreshes that
 * button and saves the world, while the other parts rely on the hero's change signals to follow.
 * The panel's visibility hangs on LevelPoints and on key presses read in the frame step. Texts
 * fetch the translator when they redraw and keep their old wording if it is missing. The hero's
 * figure is built separately, when its object is created.
 */
#include "panels/powerups/PowerUpPanelGameObjects.h"

#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "persistence/GameWorldManager.h"
#include "shell/OverlayManager.h"
#include "shell/input/GameAction.h"
#include "shell/widgets/Scenery.h"
#include "simulation/characters/Hero.h"
#include "simulation/state/GameWorld.h"
#include "support/EnumInfo.h"
#include "support/Extensions.h"
#include "translation/TranslationManager.h"

namespace Brindlemoor::GameObjects::CombatScene::PowerUpPanel {

namespace {

using Simulation::Input::ActionId;
using Simulation::Input::GameAction;

const Simulation::TranslationContainer* Translator() {
    return Managers::TranslationManager::Instance().Translator();
}

// The pointer is borrowed from the world and is null while there is no world or the world has no
// hero, so callers fetch it when they need it and test it.
Simulation::Hero* TheHero() {
    const auto& world = Managers::GameWorldManager::Instance().GameWorld;
    return world == nullptr ? nullptr : world->Hero.get();
}

Engine::Text* OwnText(const Engine::Component& object) {
    return object.GetNode().Get<Engine::Text>();
}

std::string Number(double value) {
    return Extensions::ToGameStringFormat(value);
}

} // namespace

// ---- the panel ----

void PowerUpPanelGameObject::AddEvents(Simulation::Hero& hero) {
    // Both signals matter because the count of points depends on levels gained and on points
    // spent. The handlers capture this, so the connections held in HeroSubscriptions must not
    // outlive the panel.
    HeroSubscriptions += hero.LevelChanged.Connect([this](Simulation::Hero& sender) { DoUpdate(sender); });
    HeroSubscriptions +=
        hero.PowerLevelChanged.Connect([this](Simulation::Hero& sender) { DoUpdate(sender); });
}

// With 2 points left the badge ends up shown and the panel is left alone; with 0 the badge stays
// hidden and the panel closes. For a dead hero neither is touched.
void PowerUpPanelGameObject::DoUpdate(Simulation::Hero& hero) {
    if (hero.State == Simulation::CharacterState::Dead) {
        return;
    }
    Engine::Node* badge = PowerUpPanelButton == nullptr ? nullptr : &PowerUpPanelButton->GetNode();
    // Hiding comes first for any count, so the branch without points has only the panel left to
    // deal with.
    if (badge != nullptr) {
        ShowPanelNode(*badge, false);
    }
    if (hero.LevelPoints > 0) {
        if (badge != nullptr) {
            ShowPanelNode(*badge, true);
        }
    } else {
        // This also runs when the panel is already closed, since any update without points ends up
        // here.
        Close();
    }
}

// The node's active flag is the only record of being open, so Open and Close have no separate
// state to keep in step.
bool PowerUpPanelGameObject::IsOpen() const {
    return PowerUpContainerPanel != nullptr && PowerUpContainerPanel->GetNode().IsActive();
}

void PowerUpPanelGameObject::Open() {
    if (PowerUpContainerPanel == nullptr) {
        return;
    }
    PowerUpContainerPanel->GetNode().SetActive(true);
    Managers::OverlayManager::Instance().OpenPanel(PowerUpContainerPanel, true);
}

void PowerUpPanelGameObject::Close() {
    if (PowerUpContainerPanel == nullptr) {
        return;
    }
    PowerUpContainerPanel->GetNode().SetActive(false);
    Managers::OverlayManager::Instance().ClosePanel(PowerUpContainerPanel, true);
}

void PowerUpPanelGameObject::OnFrame(const Engine::FrameTime& /*time*/) {
    // Returning before any key is read leaves presses unconsumed during a scene switch.
    if (IsAnySceneSwitching()) {
        return;
    }
    Engine::Player& player = Engine::Input::Instance().GetPlayer();
    auto& overlays = Managers::OverlayManager::Instance();
    if (IsOpen()) {
        // The top-panel test stands before the key tests so that a press meant for a panel lying
        // above this one is not consumed here.
        if (overlays.IsTopPanel(PowerUpContainerPanel) &&
            (player.ConsumeButtonDown(ActionId(GameAction::OpenPowerUpPanel)) ||
             player.ConsumeButtonDown(ActionId(GameAction::Cancel)))) {
            Close();
        }
        // An open panel never goes on to the opening branch below, whether or not it has just
        // closed.
        return;
    }
    const Simulation::Hero* hero = TheHero();
    // The key is asked for last: without points, with a dead hero or with another overlay open,
    // the press stays unconsumed for others.
    if (hero != nullptr && hero->LevelPoints > 0 && hero->State != Simulation::CharacterState::Dead &&
        overlays.OpenPanelsOrder.empty() &&
        player.ConsumeButtonDown(ActionId(GameAction::OpenPowerUpPanel))) {
        Open();
    }
}

// ---- the badge ----

void PowerUpPanelButtonGameObject::OnFrame(const Engine::FrameTime& time) {
    // Adding the delay instead of resetting the timer carries the overshoot over. With a delay of
    // 0.3, a timer at 0.1 and a frame of 0.15 the timer falls to -0.05 and restarts at 0.25. One
    // frame changes the colour at most once, so a very long frame is caught up over the next ones.
    ColorChangeTimer -= time.Delta;
    if (ColorChangeTimer <= 0) {
        ColorChangeTimer += ColorChangeDelay;
        ChangeColor();
    }
}

// The index moves before it is used, so from its starting value of 0 three colours appear in the
// order 1, 2, 0. The early return for an empty list keeps the lookup from reading past its end.
void PowerUpPanelButtonGameObject::ChangeColor() {
    if (Colors.empty()) {
        return;
    }
    CurrentColorIndex += 1;
    if (CurrentColorIndex >= static_cast<int>(Colors.size())) {
        CurrentColorIndex = 0;
    }
    if (PowerUpImage != nullptr) {
        PowerUpImage->Tint = Colors[static_cast<std::size_t>(CurrentColorIndex)];
    }
}

// ---- the level-up buttons ----

void LevelUpHeroButtonGameObject::OnCreated() {
    HeroEventGameObject::OnCreated();
    if (auto* button = GetNode().Get<Engine::Button>()) {
        button->SetListener([this, button] {
            // Disabled before the point is spent, so a further press has to wait for DoUpdate,
            // which enables the button again if points remain.
            button->SetInteractable(false);
            UpgradePowerLevel();
        });
    }
}

void LevelUpHeroButtonGameObject::AddEvents(Simulation::Hero& hero) {
    HeroSubscriptions += hero.LevelChanged.Connect([this](Simulation::Hero& sender) { DoUpdate(sender); });
}

// The button listens to LevelChanged but not to PowerLevelChanged, so it refreshes itself here.
// Saving comes after the upgrade so that the stored world includes it.
void LevelUpHeroButtonGameObject::UpgradePowerLevel() {
    Simulation::Hero* hero = TheHero();
    if (hero == nullptr) {
        return;
    }
    hero->UpgradePowerLevel(HeroPowerType);
    DoUpdate(*hero);
    SaveGameWorld();
}

void LevelUpHeroButtonGameObject::DoUpdate(Simulation::Hero& hero) {
    if (auto* button = GetNode().Get<Engine::Button>()) {
        button->SetInteractable(hero.LevelPoints > 0);
    }
}

// ---- the texts ----

void HeroPowerTextGameObject::AddEvents(Simulation::Hero& hero) {
    HeroSubscriptions +=
        hero.CalculatedStatsChanged.Connect([this](Simulation::Hero& sender) { DoUpdate(sender); });
}

void HeroPowerTextGameObject::DoUpdate(Simulation::Hero& hero) {
    if (Engine::Text* text = OwnText(*this)) {
        text->SetText(
            Number(IsCurrent ? hero.GetPowerLevel(HeroPowerType) : hero.GetPowerLevel(HeroPowerType, 1)));
    }
}

void HeroPowerHeaderTextGameObject::AddEvents(Simulation::Hero& hero) {
    HeroSubscriptions +=
        hero.PowerLevelChanged.Connect([this](Simulation::Hero& sender) { DoUpdate(sender); });
}

// The wording depends on HeroPowerType and the language alone; the type's number selects the entry
// under the key.
void HeroPowerHeaderTextGameObject::DoUpdate(Simulation::Hero& /*hero*/) {
    const auto* translator = Translator();
    if (Engine::Text* text = OwnText(*this); text != nullptr && translator != nullptr) {
        text->SetText(
            translator->Translate("UI", "Text_Hero_Power_Types", 0, static_cast<int>(HeroPowerType)));
    }
}

// Goes through DoUpdate, which wants a hero, so without one the heading is not retranslated.
void HeroPowerHeaderTextGameObject::DoTranslation() {
    if (Simulation::Hero* hero = TheHero()) {
        DoUpdate(*hero);
    }
}

void PowerPointsRemainnigTextGameObject::AddEvents(Simulation::Hero& hero) {
    HeroSubscriptions += hero.LevelChanged.Connect([this](Simulation::Hero& sender) { DoUpdate(sender); });
    HeroSubscriptions +=
        hero.PowerLevelChanged.Connect([this](Simulation::Hero& sender) { DoUpdate(sender); });
}

// The sender is ignored and the hero read again from the world, so a hero change and a language
// change share one path. The text stays as it was if the world has no hero yet.
void PowerPointsRemainnigTextGameObject::DoUpdate(Simulation::Hero& /*hero*/) {
    DoTranslation();
}

void PowerPointsRemainnigTextGameObject::DoTranslation() {
    const auto* translator = Translator();
    const Simulation::Hero* hero = TheHero();
    if (Engine::Text* text = OwnText(*this); text != nullptr && translator != nullptr && hero != nullptr) {
        text->SetText(translator->TranslateWithReplacements("UI", "Text_Level_Points_Remaining", 0, 0,
                                                            {"{Value}", Number(hero->LevelPoints)}));
    }
}

void ReachedLevelTextGameObject::AddEvents(Simulation::Hero& hero) {
    HeroSubscriptions += hero.LevelChanged.Connect([this](Simulation::Hero& sender) { DoUpdate(sender); });
}

void ReachedLevelTextGameObject::DoUpdate(Simulation::Hero& /*hero*/) {
    DoTranslation();
}

void ReachedLevelTextGameObject::DoTranslation() {
    const auto* translator = Translator();
    const Simulation::Hero* hero = TheHero();
    if (Engine::Text* text = OwnText(*this); text != nullptr && translator != nullptr && hero != nullptr) {
        text->SetText(translator->TranslateWithReplacements("UI", "Text_Reached_Level", 0, 0,
                                                            {"{Value}", Number(hero->Level)}));
    }
}

void FunnySayingsTextGameObject::DoTranslation() {
    const auto* translator = Translator();
    if (Engine::Text* text = OwnText(*this); text != nullptr && translator != nullptr) {
        text->SetText(translator->Translate("UI", "Text_Funny_Power_Sayings"));
    }
}

} // namespace Brindlemoor::GameObjects::CombatScene::PowerUpPanel

namespace Brindlemoor::GameObjects::CombatScene::UpgradePanel {

void HeroImageGameObject::OnCreated() {
    BaseGameObject::OnCreated();
    ChangeImage();
}

// Can be called again to rebuild the figure: the old children go first, or the figures would pile
// up. Without a stand the object's own node is used.
void HeroImageGameObject::ChangeImage() {
    Engine::Node& stand = Stand == nullptr ? GetNode() : *Stand;
    // Counting upwards reaches each child only if Destroy leaves the child list in place for now;
    // were a child dropped at once, index 1 would land on the former third.
    for (std::size_t i = 0; i < stand.ChildCount(); ++i) {
        stand.Child(i).Destroy();
    }
    const auto& world = Managers::GameWorldManager::Instance().GameWorld;
    // Mouse stands in when there is no world or no hero, so a figure is built in either case.
    const auto rodent =
        world != nullptr && world->Hero ? world->Hero->RodentType : Simulation::RodentType::Mouse;
    Widgets::HeroFigure(stand, EnumName(rodent), Height);
}

} // namespace Brindlemoor::GameObjects::CombatScene::UpgradePanel
