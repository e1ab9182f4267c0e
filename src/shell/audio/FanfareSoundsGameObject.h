#pragma once
// The fight's music: the location's theme, cut by short fanfares when notable things happen (an
// achievement, the super boss, a quest item, a level, a good or broken craft, a pick-up), then the victory or
// defeat fanfare and, after them, the victory theme or the super boss's theme. A fanfare of a higher level
// replaces a lower one; one of the same or a lower level is dropped. The music is muted while a fanfare
// sounds.

#include "engine/core/Node.h"
#include "shell/audio/MusicPlayerGameObject.h"
#include "shell/audio/SoundPlayerGameObject.h"
#include "simulation/Types.h"
#include "support/Events.h"

#include <memory>
#include <string_view>

namespace Brindlemoor::Simulation {
class GameWorld;
}

namespace Brindlemoor::GameObjects {

class FanfareSoundsGameObject : public BaseGameObject {
public:
    // The fanfares' channel, set by the scene.
    Engine::Handle<SoundPlayerGameObject> SoundPlayer;
    // The persistent music player, found when the object is created.
    Engine::Handle<MusicPlayerGameObject> MusicPlayer;
    // Set when the victory fanfare starts; no fanfare plays afterwards.
    bool QuestIsCompleted = false;
    // The level of the fanfare sounding now; 0 when none.
    int CurrentFanfareLevel = 0;

    static constexpr int AchievementLevel = 100;
    static constexpr int EpicBossLevel = 50;
    static constexpr int QuestItemFoundLevel = 25;
    static constexpr int HeroLevelLevel = 10;
    static constexpr int ItemCraftedLevel = 5;
    static constexpr int PickUpLevel = 1;

protected:
    void OnCreated() override;
    void OnFrame(const Engine::FrameTime& time) override;
    void OnDestroyed() override;

private:
    void PlayFanfare(std::string_view fanfareName, int fanfareLevel);
    void PlayBackgroundMusic();
    void OnSoundFinished();
    void OnHeroStateChanged(Simulation::CharacterState oldState, Simulation::CharacterState newState);
    void OnQuestCompleted();
    void MuteMusic();
    void UnMuteMusic();
    [[nodiscard]] Simulation::CharacterState HeroState() const;

    std::shared_ptr<Simulation::GameWorld> World;
    Connections Subscriptions;
};

} // namespace Brindlemoor::GameObjects

namespace Brindlemoor::Shell {

// The fight's fanfares on a node of their own under `parent`, with their channel; they start the
// location's theme as soon as they are shown.
GameObjects::FanfareSoundsGameObject& Fanfares(Engine::Node& parent);

} // namespace Brindlemoor::Shell
