#pragma once
// The sound channels of a battler view: one player a channel, made under the view's node. A channel
// plays one sound at a time; different channels overlap. Each channel remembers what it was last
// asked to play, which is also what the fight's tests read.

#include "engine/core/Node.h"
#include "shell/audio/SoundFile.h"

#include <optional>
#include <string>
#include <vector>

namespace Brindlemoor {

namespace GameObjects {
class SoundPlayerGameObject;
}

namespace GameObjects::CombatScene {

struct SoundRequest {
    SoundCategory Category{};
    std::string Key;
    float Pan = 0;
    float Volume = 1;
};

class BattlerSounds {
public:
    // Makes `count` channels (sound players) on child nodes of the owner; they end with it.
    void Create(Engine::Node& owner, int count);
    [[nodiscard]] int Count() const { return static_cast<int>(Last.size()); }

    void Play(int channel, SoundCategory category, const std::string& key, float pan, float volume);
    // Stops the channel's sound; with mustInterrupt even one that may not be cut off.
    void Stop(int channel, bool mustInterrupt);
    [[nodiscard]] bool IsPlaying(int channel) const;

    // What the channel was last asked to play, if anything.
    [[nodiscard]] const std::optional<SoundRequest>& LastRequest(int channel) const;
    // The requests since the last clear, in order; at most the last 64.
    [[nodiscard]] const std::vector<SoundRequest>& History() const { return Recent; }
    void ClearHistory() { Recent.clear(); }

private:
    std::vector<Engine::Handle<SoundPlayerGameObject>> Players;
    std::vector<std::optional<SoundRequest>> Last;
    std::vector<SoundRequest> Recent;
};

} // namespace GameObjects::CombatScene
} // namespace Brindlemoor
