#pragma once
// The fight's small texts and gauges: the hero's bones, level, orbs and zone, the cost of the next
// level, whether power points wait, the quest's place, and the name, level, kind and distance of the
// enemy in front. Each redraws on its one event (the distance every frame). Also the keeper of the
// achievement pictures, which maps every achievement to a background and a foreground sprite.

#include "engine/render/Texture.h"
#include "shell/objects/BaseGameObject.h"
#include "shell/widgets/ShellWidgets.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace Brindlemoor::Engine {
class Image;
class Text;
struct SpriteSheet;
} // namespace Brindlemoor::Engine

namespace Brindlemoor::GameObjects::CombatScene {

// A widget that writes one value of the hero into the text (or the image) on its own object.
class HeroValueGameObject : public HeroEventGameObject {
public:
    void DoUpdate(Simulation::Hero& hero) override;

protected:
    [[nodiscard]] Engine::Text* OwnText() const;
    virtual void Draw(Simulation::Hero& hero) = 0;
};

class HeroBonesTextGameObject : public HeroValueGameObject {
public:
    void AddEvents(Simulation::Hero& hero) override;

protected:
    void Draw(Simulation::Hero& hero) override;
};

class HeroBonesProgressGameObject : public HeroValueGameObject {
public:
    Engine::Image* Foreground = nullptr;
    void AddEvents(Simulation::Hero& hero) override;

protected:
    void Draw(Simulation::Hero& hero) override;
};

class HeroLevelTextGameObject : public HeroValueGameObject {
public:
    void AddEvents(Simulation::Hero& hero) override;

protected:
    void Draw(Simulation::Hero& hero) override;
};

class HeroOrbsTextGameObject : public HeroValueGameObject {
public:
    void AddEvents(Simulation::Hero& hero) override;

protected:
    void Draw(Simulation::Hero& hero) override;
};

class HeroZoneTextGameObject : public HeroValueGameObject, public ITranslatedText {
public:
    void AddEvents(Simulation::Hero& hero) override;
    void DoTranslation() override;

protected:
    void Draw(Simulation::Hero& hero) override;
};

class UpgradeCostTextGameObject : public HeroValueGameObject {
public:
    void AddEvents(Simulation::Hero& hero) override;

protected:
    void Draw(Simulation::Hero& hero) override;
};

// Shown while power points wait to be spent, shrunk to nothing otherwise.
class ChooseUpgradePanelGameObject : public HeroValueGameObject {
public:
    void AddEvents(Simulation::Hero& hero) override;

protected:
    void Draw(Simulation::Hero& hero) override;
};

// The texts of the opponent in front of the hero.
class OpponentTextGameObject : public HeroValueGameObject, public ITranslatedText {
public:
    void AddEvents(Simulation::Hero& hero) override;
    void DoTranslation() override;
};

class EnemyNameTextGameObject : public OpponentTextGameObject {
protected:
    void Draw(Simulation::Hero& hero) override;
};

class EnemyLevelTextGameObject : public OpponentTextGameObject {
protected:
    void Draw(Simulation::Hero& hero) override;
};

class EnemyCategoryTextGameObject : public OpponentTextGameObject {
protected:
    void Draw(Simulation::Hero& hero) override;
};

class EnemyDistanceTextGameObject : public BaseGameObject {
public:
    Engine::Text* TextObject = nullptr;
    // "(1.5 m)": a quarter of the edge-to-edge gap along the corridor, never below 0.
    [[nodiscard]] static std::string DistanceText(float gap);

protected:
    void OnFrame(const Engine::FrameTime& time) override;
};

class QuestLocationTextGameObject : public BaseGameObject, public ITranslatedText {
public:
    void DoTranslation() override;

protected:
    void OnCreated() override;
};

class AchievementImageGameObject : public BaseGameObject {
public:
    struct SheetStart {
        int Sheet = 0;
        int First = 0;
    };
    // Achievement sprite key to its foreground sheet and first sprite; a key with "_" and a number
    // belongs to an achievement with that modifier.
    static const std::map<std::string, SheetStart, std::less<>> SpriteIndices;
    static std::array<std::shared_ptr<const Engine::SpriteSheet>, 2> ForegroundSprites;
    static std::shared_ptr<const Engine::SpriteSheet> BackgroundSprites;

    [[nodiscard]] static std::string SpriteKey(std::string_view key, std::optional<int> modifier);
    // (background, foreground) of an achievement at its level 0 to 4.
    [[nodiscard]] static std::pair<Engine::Sprite, Engine::Sprite>
    GetSpritesForAchievement(std::string_view key, std::optional<int> modifier, int level);

protected:
    void OnCreated() override;
};

} // namespace Brindlemoor::GameObjects::CombatScene
