#pragma once
// The fight's bars and its notice line: the hero's health and mana with its face, the bar of the
// enemy in front with its attack gauge, plain bars for other owners, and the flashing notice of a
// level-up, an earned legacy bonus or an item that can be crafted.

#include "engine/render/Texture.h"
#include "shell/objects/BaseGameObject.h"
#include "simulation/Types.h"
#include "support/Events.h"

#include <array>
#include <memory>

namespace Brindlemoor::Engine {
class Image;
class Text;
class UiRect;
struct SpriteSheet;
} // namespace Brindlemoor::Engine

namespace Brindlemoor::GameObjects {
class FlashingTextGameObject;
}

namespace Brindlemoor::GameObjects::CombatScene {

class HeroHealthBarGameObject : public BaseGameObject {
public:
    Engine::Image* HealthForeground = nullptr;
    Engine::Image* ManaForeground = nullptr;
    Engine::Text* HealthText = nullptr;
    Engine::Text* ManaText = nullptr;
    Engine::Image* Face = nullptr;
    // Healthy, then hurt.
    std::array<Engine::Sprite, 2> FaceSprites;

    // The face sprites of a rodent type in the face sheet: healthy, hurt.
    [[nodiscard]] static std::array<int, 2> FaceIndices(Simulation::RodentType rodentType);
    void SetValue(const Simulation::Hero& hero);

protected:
    void OnCreated() override;
};

class BossHealthBarGameObject : public HeroEventGameObject {
public:
    Engine::Image* HealthForeground = nullptr;
    Engine::Image* AttackForeground = nullptr;
    Engine::Text* HealthText = nullptr;
    Engine::Image* Face = nullptr;
    std::shared_ptr<const Engine::SpriteSheet> FaceSprites;

    void AddEvents(Simulation::Hero& hero) override;
    void DoUpdate(Simulation::Hero& hero) override;

protected:
    void OnCreated() override;
    void OnFrame(const Engine::FrameTime& time) override;
};

class HealthBarGameObject : public BaseGameObject {
public:
    Engine::Image* Foreground = nullptr;
    Engine::Text* Text = nullptr;
    // The maximum first.
    void SetValue(double maxValue, double value);
};

class ProgressBarGameObject : public BaseGameObject {
public:
    Engine::UiRect* Background = nullptr;
    Engine::Image* Foreground = nullptr;
    // The value first; a failure is written to the error log and leaves the bar as it was.
    void SetValue(double value, double maxValue);
};

class MobileNotificationGameObject : public HeroEventGameObject {
public:
    static constexpr float LevelUpPriority = 100;
    static constexpr float LegacyPriority = 90;
    static constexpr float CraftingPriority = 80;

    FlashingTextGameObject* FlashingText = nullptr;
    // The priority of the notice being flashed; 0 when none.
    float Priority = 0;

    void AddEvents(Simulation::Hero& hero) override;
    // Notices answer their events only.
    void DoUpdate(Simulation::Hero& /*hero*/) override {}
    void RemoveEvents(Simulation::Hero& hero) override;

    // Whether the hero's orbs reach the next legacy level of its rodent type.
    [[nodiscard]] static bool IsLegacyBonusReached(const Simulation::Hero& hero);
    [[nodiscard]] static bool CanCraftSomething(const Simulation::Hero& hero);

private:
    void Notify(float priority, bool condition, const char* category, const char* key);
    ScopedConnection FlashEnded;
};

} // namespace Brindlemoor::GameObjects::CombatScene
