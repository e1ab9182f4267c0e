#pragma once
// The small texts that rise over the battlers: damage taken, health regained, a miss, the bones an
// enemy leaves. A battler view hands its requests to its spawner, which makes one text at a time, at
// least TimeBetweenSpawns apart, so that texts raised in one frame do not pile up on each other.

#include "shell/widgets/Effects.h"
#include "shell/widgets/ShellWidgets.h"

#include <deque>
#include <string>

namespace Brindlemoor::Engine {
class Text;
class UiRect;
} // namespace Brindlemoor::Engine

namespace Brindlemoor::GameObjects::CombatScene {

// A floating text that also stands a little to one side, drawn at random when it is made, so that
// texts of one battler do not stack exactly.
class ShiftedFloatingGameObject : public FloatingGameObject {
public:
    // World units, added where the text is placed.
    float Shift = 0;

protected:
    void DrawShift();
};

class FloatingTextGameObject : public ShiftedFloatingGameObject, public ITranslatedText {
public:
    std::string CategoryKey = "UI";
    std::string TranslationKey = "Text_Missed";
    // Shows entry 0, value 0 of its key: the same wording every time, in the current language.
    void DoTranslation() override;

protected:
    void OnEnabled() override;
};

class DamageTextGameObject : public ShiftedFloatingGameObject {
public:
    void SetDamage(double amount, bool isCritical, bool wasBlocked, bool isHero);
    void SetHealing();

protected:
    void OnCreated() override;
};

class BonesGainedGameObject : public ShiftedFloatingGameObject {
protected:
    void OnCreated() override;
};

// The text a quest-item view may carry; no request makes one.
class QuestItemFoundGameObject : public FloatingGameObject {};

enum class FloatingUISpawnType { MissedText = 0, DamageTaken = 1, BonesGained = 2, Healing = 3 };

struct FloatingUISpawnRequest {
    FloatingUISpawnType SpawnType = FloatingUISpawnType::MissedText;
    // The object over which the text shows; a request whose object is gone by its turn is dropped.
    Engine::Handle<Engine::Node> ToFollow;
    float X = 0;
    float Y = 0;
    double Amount = 0;
    bool IsCritical = false;
    bool IsHero = false;
    bool WasBlocked = false;
};

class FloatingUISpawnerGameObject : public BaseGameObject {
public:
    static constexpr const char* MissedTextPrefab = "FloatingMissedTextPrefab";
    static constexpr const char* DamageTextPrefab = "DamageTextPrefab";
    static constexpr const char* BonesGainedPrefab = "BonesGainedPrefab";

    float TimeBetweenSpawns = 0.15F;
    std::deque<FloatingUISpawnRequest> SpawnRequests;
    float SpawnTimer = 0;

    void RequestSpawn(FloatingUISpawnRequest spawnRequest);
    void DoNextSpawn();

protected:
    void OnCreated() override;
    void OnFrame(const Engine::FrameTime& time) override;

private:
    void Place(ShiftedFloatingGameObject& text, const FloatingUISpawnRequest& request,
               const Engine::Node& toFollow);
};

// Registers the floating-text templates under "Prefabs/UI/".
void RegisterFloatingTextTemplates();

} // namespace Brindlemoor::GameObjects::CombatScene
