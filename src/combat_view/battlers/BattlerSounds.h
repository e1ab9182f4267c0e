#pragma once
// The sound channels of a battler view: one player a channel, made under the view's node. A channel
// plays one sound at a time; different channels overlap. Each channel remembers what it was last
// asked to play, which is also what the fight's tests read.

#include "engine/core/Node.h"

#include <optional>
#include <string>
#include <vector>

namespace Brindlemoor {

// The sound table's categories (their values are fixed: the table and the views agree on them).
enum class SoundCategory : int;

namespace GameObjects::CombatScene {

namespace Sounds {
inline constexpr auto Idle = static_cast<SoundCategory>(2);
inline constexpr auto Attack = static_cast<SoundCategory>(3);
inline constexpr auto Hurt = static_cast<SoundCategory>(4);
inline constexpr auto Skill = static_cast<SoundCategory>(5);
inline constexpr auto PickUp = static_cast<SoundCategory>(6);
inline constexpr auto Walking = static_cast<SoundCategory>(9);
} // namespace Sounds

struct SoundRequest {
    SoundCategory Category{};
    std::string Key;
    float Pan = 0;
    float Volume = 1;
};

class BattlerSounds {
public:
    // Makes `count` channels under the node.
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
    std::vector<Engine::Handle<Engine::Node>> Players;
    std::vector<std::optional<SoundRequest>> Last;
    std::vector<SoundRequest> Recent;
};

} // namespace GameObjects::CombatScene
} // namespace Brindlemoor
