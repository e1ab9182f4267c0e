/*
 * Gives a battler a fixed set of numbered sound channels, each with its own player on a child
 * node. Create must come first, as it sets up the players and the per-channel records together
 * under the same index. A play request is written down before it goes to the player, so the
 * records tell what was asked for, not what was heard. Calls with a channel out of range do
 * nothing or give an empty answer.
 */
#include "combat_view/battlers/BattlerSounds.h"

#include "shell/audio/SoundPlayerGameObject.h"

namespace Brindlemoor::GameObjects::CombatScene {

namespace {
constexpr std::size_t HistoryLength = 64;
// LastRequest returns a reference, so its empty answer needs an object that outlives the call.
const std::optional<SoundRequest> Nothing;
} // namespace

void BattlerSounds::Create(Engine::Node& owner, int count) {
    Players.clear();
    Last.assign(static_cast<std::size_t>(count), std::nullopt);
    for (int i = 0; i < count; ++i) {
        Players.emplace_back(&owner.AddChild("SoundPlayer" + std::to_string(i)).Add<SoundPlayerGameObject>());
    }
}

void BattlerSounds::Play(int channel, SoundCategory category, const std::string& key, float pan,
                         float volume) {
    if (channel < 0 || channel >= Count()) {
        return;
    }
    SoundRequest request{.Category = category, .Key = key, .Pan = pan, .Volume = volume};
    // The oldest request makes room: the 65th pushes out the first.
    if (Recent.size() == HistoryLength) {
        Recent.erase(Recent.begin());
    }
    Recent.push_back(request);
    // The request is moved from here, so the copy into the history has to come before it.
    Last[static_cast<std::size_t>(channel)] = std::move(request);
    if (SoundPlayerGameObject* player = Players[static_cast<std::size_t>(channel)].Get()) {
        player->Play(category, key, std::nullopt, pan, volume);
    }
}

void BattlerSounds::Stop(int channel, bool mustInterrupt) {
    if (channel < 0 || channel >= Count()) {
        return;
    }
    if (SoundPlayerGameObject* player = Players[static_cast<std::size_t>(channel)].Get()) {
        player->Stop(mustInterrupt);
    }
}

bool BattlerSounds::IsPlaying(int channel) const {
    if (channel < 0 || channel >= Count()) {
        return false;
    }
    const SoundPlayerGameObject* player = Players[static_cast<std::size_t>(channel)].Get();
    return player != nullptr && player->IsPlaying();
}

const std::optional<SoundRequest>& BattlerSounds::LastRequest(int channel) const {
    if (channel < 0 || channel >= Count()) {
        return Nothing;
    }
    // Stopping a channel does not clear this; it stays until the next Play on the channel or a new
    // Create.
    return Last[static_cast<std::size_t>(channel)];
}

} // namespace Brindlemoor::GameObjects::CombatScene
