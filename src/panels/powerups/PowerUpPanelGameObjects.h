#pragma once
// The power-up panel: where the hero's power points are spent, one at a time, on the four powers. It
// pauses the fight while open and closes by itself when the last point is spent; a pulsing badge on
// the heads-up display opens it while points wait. Every point spent is saved at once.

#include "engine/core/Math.h"
#include "shell/objects/BaseGameObject.h"
#include "shell/widgets/ShellWidgets.h"
#include "simulation/Types.h"

#include <vector>

namespace Brindlemoor::Engine {
class Image;
}

namespace Brindlemoor::GameObjects::CombatScene::PowerUpPanel {

class PowerUpPanelButtonGameObject;

class PowerUpPanelGameObject : public HeroEventGameObject {
public:
    // The panel's body, registered as an overlay panel while open.
    Engine::Image* PowerUpContainerPanel = nullptr;
    PowerUpPanelButtonGameObject* PowerUpPanelButton = nullptr;

    void Open();
    void Close();
    [[nodiscard]] bool IsOpen() const;

    void AddEvents(Simulation::Hero& hero) override;
    void DoUpdate(Simulation::Hero& hero) override;

protected:
    // The power-up key opens the panel while points wait, and it or Cancel closes it.
    void OnFrame(const Engine::FrameTime& time) override;
};

// The badge's colour cycle, which stands still while the game is paused.
class PowerUpPanelButtonGameObject : public BaseGameObject {
public:
    Engine::Image* PowerUpImage = nullptr;
    std::vector<Engine::Color> Colors;
    float ColorChangeDelay = 0.3F;
    float ColorChangeTimer = 0;
    int CurrentColorIndex = 0;

    void ChangeColor();

protected:
    void OnFrame(const Engine::FrameTime& time) override;
};

class LevelUpHeroButtonGameObject : public HeroEventGameObject {
public:
    Simulation::HeroPowerType HeroPowerType = Simulation::HeroPowerType::Strength;

    void UpgradePowerLevel();
    void AddEvents(Simulation::Hero& hero) override;
    void DoUpdate(Simulation::Hero& hero) override;

protected:
    void OnCreated() override;
};

// A power now (IsCurrent) or after one more point.
class HeroPowerTextGameObject : public HeroEventGameObject {
public:
    Simulation::HeroPowerType HeroPowerType = Simulation::HeroPowerType::Strength;
    bool IsCurrent = true;
    void AddEvents(Simulation::Hero& hero) override;
    void DoUpdate(Simulation::Hero& hero) override;
};

class HeroPowerHeaderTextGameObject : public HeroEventGameObject, public ITranslatedText {
public:
    Simulation::HeroPowerType HeroPowerType = Simulation::HeroPowerType::Strength;
    void AddEvents(Simulation::Hero& hero) override;
    void DoUpdate(Simulation::Hero& hero) override;
    void DoTranslation() override;
};

class PowerPointsRemainnigTextGameObject : public HeroEventGameObject, public ITranslatedText {
public:
    void AddEvents(Simulation::Hero& hero) override;
    void DoUpdate(Simulation::Hero& hero) override;
    void DoTranslation() override;
};

class ReachedLevelTextGameObject : public HeroEventGameObject, public ITranslatedText {
public:
    void AddEvents(Simulation::Hero& hero) override;
    void DoUpdate(Simulation::Hero& hero) override;
    void DoTranslation() override;
};

// A funny saying, drawn anew each time the panel is shown.
class FunnySayingsTextGameObject : public BaseGameObject, public ITranslatedText {
public:
    void DoTranslation() override;

protected:
    void OnEnabled() override { DoTranslation(); }
};

} // namespace Brindlemoor::GameObjects::CombatScene::PowerUpPanel

namespace Brindlemoor::GameObjects::CombatScene::UpgradePanel {

// The hero standing in the panel, as the rodent it is in this life.
class HeroImageGameObject : public BaseGameObject {
public:
    // Where the figure stands (its feet at the node's place) and how tall it is.
    Engine::Node* Stand = nullptr;
    float Height = 420;
    void ChangeImage();

protected:
    void OnCreated() override;
};

} // namespace Brindlemoor::GameObjects::CombatScene::UpgradePanel
