/*
 * Plays short sounds on one channel in answer to events of the hero, the world and the
 * achievements, and mutes the background music while they last. OnCreated makes the subscriptions;
 * when the channel reports SoundFinished, OnSoundFinished unmutes the music and picks what
 * follows. CurrentFanfareLevel settles which of two competing fanfares wins, and QuestIsCompleted
 * shuts fanfares out once the quest is done. SoundPlayer has to be assigned before OnCreated runs,
 * which the builder function at the end arranges.
 */
#include "shell/audio/FanfareSoundsGameObject.h"

#include "engine/core/Runtime.h"
#include "persistence/GameWorldManager.h"
#include "rules/AchievementManager.h"
#include "simulation/characters/Hero.h"
#include "simulation/items/EquippableItem.h"
#include "simulation/quests/Quest.h"
#include "simulation/state/GameWorld.h"

#include <string>

namespace Brindlemoor::GameObjects {

using Simulation::CharacterState;

void FanfareSoundsGameObject::OnCreated() {
    BaseGameObject::OnCreated();
    QuestIsCompleted = false;
    // The channel is connected only here: if it were assigned later, its end would go unheard and
    // the music would stay muted after the first fanfare.
    if (SoundPlayer) {
        Subscriptions += SoundPlayer->SoundFinished.Connect([this](auto&, auto&) { OnSoundFinished(); });
    }
    // This may find nothing; fanfares still sound then, and each use of the music player checks
    // for it.
    MusicPlayer = Engine::Runtime::Instance().FindObjectOfType<MusicPlayerGameObject>();
    Subscriptions += Managers::AchievementManager::Instance().Achieved.Connect(
        [this](auto&, auto&) { PlayFanfare("Achievement", AchievementLevel); });
    World = Managers::GameWorldManager::Instance().GameWorld;
    if (World) {
        Subscriptions +=
            World->SuperBossSpawned.Connect([this](auto&, auto&) { PlayFanfare("EpicBoss", EpicBossLevel); });
    }
    if (World && World->Hero) {
        Simulation::Hero& hero = *World->Hero;
        Subscriptions += hero.QuestCompleted.Connect([this](auto&) { OnQuestCompleted(); });
        Subscriptions +=
            hero.LevelChanged.Connect([this](auto&) { PlayFanfare("HeroLevel", HeroLevelLevel); });
        Subscriptions +=
            hero.ExtraLifeUsed.Connect([this](auto&) { PlayFanfare("HeroLevel", HeroLevelLevel); });
        Subscriptions +=
            hero.ItemCrafted.Connect([this](auto&, const Simulation::ItemCraftedEventArgs& args) {
                if (!args.Item) {
                    return;
                }
                const auto quality = args.Item->Quality;
                // PlayFanfare adds its own prefix, so a quality named "Epic" plays
                // "Fanfare_ItemCrafted_Epic". Other qualities stay silent.
                if (quality == Simulation::ItemQuality::Broken || quality == Simulation::ItemQuality::Epic ||
                    quality == Simulation::ItemQuality::Legendary) {
                    PlayFanfare("ItemCrafted_" + std::string(EnumName(quality)), ItemCraftedLevel);
                }
            });
        Subscriptions +=
            hero.StateChanged.Connect([this](auto&, const Simulation::CharacterStateEventArgs& args) {
                OnHeroStateChanged(args.OldState, args.NewState);
            });
        Subscriptions += hero.FoundQuestItem.Connect(
            [this](auto&, auto&) { PlayFanfare("QuestItemFound", QuestItemFoundLevel); });
    }
    PlayBackgroundMusic();
}

void FanfareSoundsGameObject::OnDestroyed() {
    // The handlers capture this object, so their connections must not outlive it.
    Subscriptions.Clear();
}

void FanfareSoundsGameObject::OnFrame(const Engine::FrameTime& /*time*/) {
    // The location's theme is played once; it starts again whenever no music plays.
    if (MusicPlayer && !MusicPlayer->IsPlaying()) {
        // With no current quest nothing starts, so this tries again each frame until there is one.
        PlayBackgroundMusic();
    }
}

CharacterState FanfareSoundsGameObject::HeroState() const {
    // Without a world or hero the answer is PreQuest, which none of the checks here react to, so
    // fanfares are not held back.
    return World && World->Hero ? World->Hero->State : CharacterState::PreQuest;
}

void FanfareSoundsGameObject::MuteMusic() {
    if (MusicPlayer) {
        MusicPlayer->Mute();
    }
}

void FanfareSoundsGameObject::UnMuteMusic() {
    if (MusicPlayer) {
        MusicPlayer->UnMute();
    }
}

void FanfareSoundsGameObject::PlayBackgroundMusic() {
    if (!MusicPlayer) {
        return;
    }
    // Stopping comes before the quest check, so earlier music ends even when there is no quest to
    // supply a theme.
    MusicPlayer->Stop();
    const Simulation::Quest* quest = World ? World->CurrentQuest() : nullptr;
    if (quest == nullptr) {
        return;
    }
    MusicPlayer->PlayMusic("Music/LocationThemes/" + std::string(EnumName(quest->Availability.QuestLocation)),
                           false, 0.75F);
}

void FanfareSoundsGameObject::PlayFanfare(std::string_view fanfareName, int fanfareLevel) {
    if (HeroState() == CharacterState::CompletedQuest || QuestIsCompleted || !SoundPlayer) {
        return;
    }
    // While a level 10 fanfare sounds, another of 10 or 5 is dropped and one of 25 takes the
    // channel. On an idle channel the stored level does not count.
    if (SoundPlayer->IsPlaying() && CurrentFanfareLevel >= fanfareLevel) {
        return;
    }
    // Only a fanfare that really sounds mutes the music: one that cannot play would leave it muted
    // until some later sound on the channel ended.
    if (SoundPlayer->Play(SoundCategory::UI, "Fanfare_" + std::string(fanfareName), 0, 0, 1)) {
        CurrentFanfareLevel = fanfareLevel;
        MuteMusic();
    }
}

void FanfareSoundsGameObject::OnHeroStateChanged(CharacterState oldState, CharacterState newState) {
    if (oldState == CharacterState::CompletedQuest || QuestIsCompleted) {
        return;
    }
    if (newState == CharacterState::Dead) {
        // Goes straight to the channel, past the level comparison in PlayFanfare, so a fanfare
        // already sounding does not hold the defeat sound back.
        if (SoundPlayer && SoundPlayer->Play(SoundCategory::UI, "DefeatFanfare", std::nullopt, 0, 1)) {
            MuteMusic();
        }
    } else if (newState == CharacterState::PickingUp) {
        PlayFanfare("PickUp", PickUpLevel);
    }
}

void FanfareSoundsGameObject::OnQuestCompleted() {
    if (HeroState() == CharacterState::CompletedQuest) {
        return;
    }
    // The victory sound records no level of its own, so this flag is what keeps a later fanfare,
    // even an achievement at 100, from replacing it.
    QuestIsCompleted = true;
    if (!SoundPlayer) {
        return;
    }
    SoundPlayer->Stop(true);
    if (SoundPlayer->Play(SoundCategory::UI, "VictoryFanfare", std::nullopt, 0, 1)) {
        MuteMusic();
    }
}

// The hero's state decides what follows a sound: Dead leaves the unmuted music as it is,
// CompletedQuest brings the victory theme, and a completed quest with the hero in some other state
// brings the boss theme. In the remaining cases the current music simply carries on.
void FanfareSoundsGameObject::OnSoundFinished() {
    UnMuteMusic();
    CurrentFanfareLevel = 0;
    if (!MusicPlayer) {
        return;
    }
    const CharacterState state = HeroState();
    // After a death the music only comes back: the super boss's theme is not for a fallen hero.
    if (state == CharacterState::Dead) {
        return;
    }
    const Simulation::Quest* quest = World ? World->CurrentQuest() : nullptr;
    if (state == CharacterState::CompletedQuest) {
        MusicPlayer->PlayMusic("Music/quest_victory_theme", true, 1.0F);
    } else if (quest != nullptr && quest->IsCompleted) {
        MusicPlayer->PlayMusic("Music/epic_boss_theme", true, 1.0F);
    }
}

} // namespace Brindlemoor::GameObjects

namespace Brindlemoor::Shell {

GameObjects::FanfareSoundsGameObject& Fanfares(Engine::Node& parent) {
    Engine::Node& node = parent.AddChild("Fanfares");
    const bool wasActive = node.IsSelfActive();
    // The node stays inactive until SoundPlayer is assigned, because OnCreated subscribes to that
    // channel. Its earlier active state is put back afterwards.
    node.SetActive(false);
    auto& channel = node.Add<GameObjects::SoundPlayerGameObject>();
    auto& fanfares = node.Add<GameObjects::FanfareSoundsGameObject>();
    fanfares.SoundPlayer = &channel;
    node.SetActive(wasActive);
    return fanfares;
}

} // namespace Brindlemoor::Shell
