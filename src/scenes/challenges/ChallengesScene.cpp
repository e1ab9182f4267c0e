/*
 * Runs the choice of vices for a new life, from drawing their number to storing them on the hero.
 * OnCreated fixes the number; StartMakingChoices then shows the first offer, and each
 * ChooseChallenge either brings another or ends the choice. SkipMakingChoices fills what is
 * missing at random. The paths meet in AllVicesChosen, which acts once, saves the world and
 * switches the scene. The picks gather in VicesSelectedSoFar, which also keeps them out of later
 * offers.
 */
#include "scenes/challenges/ChallengesScene.h"

#include "engine/core/Runtime.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "persistence/GameWorldManager.h"
#include "rules/ViceManager.h"
#include "shell/audio/MusicPlayerGameObject.h"
#include "shell/audio/SoundPlayerGameObject.h"
#include "simulation/characters/Hero.h"
#include "simulation/state/GameWorld.h"
#include "simulation/state/ReincarnationRecord.h"
#include "support/CryptoRandom.h"
#include "support/Extensions.h"
#include "translation/TranslationManager.h"

#include <algorithm>
#include <set>
#include <stdexcept>

namespace Brindlemoor::GameObjects::CombatScene::ChooseChallengesScene {
namespace {

// A borrowed pointer, null when there is no current world; the callers check it.
Simulation::GameWorld* CurrentWorld() {
    return Managers::GameWorldManager::Instance().GameWorld.get();
}

// Without a translator the key itself is returned, so a text is shown in any case.
std::string Tr(std::string_view category, std::string_view key, std::optional<int> entry = std::nullopt,
               std::optional<int> value = std::nullopt) {
    const auto* texts = Managers::TranslationManager::Instance().Translator();
    return texts != nullptr ? texts->Translate(category, key, entry, value) : std::string(key);
}

} // namespace

void SceneCoordinatorGameObject::OnCreated() {
    BaseGameObject::OnCreated();
    MusicPlayer = Engine::Runtime::Instance().FindObjectOfType<MusicPlayerGameObject>();
    VicesSelectedSoFar.clear();
    auto* world = CurrentWorld();
    const auto definitions = static_cast<int>(Managers::ViceManager::Instance().ViceDefinitions.size());
    const int remaining =
        definitions - (world != nullptr ? static_cast<int>(world->OvercomeVices.size()) : 0);
    // The draw gives 5 to 10, but never more than are left: with 380 definitions and 377 overcome,
    // 3 are chosen whatever is drawn.
    VicesToChoose = std::min(remaining, Extensions::Rnd().Next(5, 11));
    if (MusicPlayer != nullptr) {
        MusicPlayer->Stop();
    }
    if (SoundPlayer != nullptr) {
        // Connected before Play, so that the end of the fanfare cannot be missed.
        FanfareEnded = SoundPlayer->SoundFinished.Connect([this](auto&, auto&) { StartMusic(); });
        // A fanfare that cannot play never ends: the music starts at once instead of never.
        if (!SoundPlayer->Play(SoundCategory::UI, "ChooseChallengeFanfare", 0, 0, 1)) {
            FanfareEnded.Disconnect();
            StartMusic();
        }
    } else {
        StartMusic();
    }
    ShowCount();
}

void SceneCoordinatorGameObject::OnDestroyed() {
    // The callback holds a pointer to this object, so it must be gone before the object is; a
    // fanfare may still be playing when the scene is left.
    FanfareEnded.Disconnect();
    BaseGameObject::OnDestroyed();
}

void SceneCoordinatorGameObject::StartMusic() {
    if (MusicPlayer != nullptr) {
        MusicPlayer->UnMute();
        MusicPlayer->PlayMusic("Music/choose_challenge_theme", true, 1.0F);
    }
}

void SceneCoordinatorGameObject::ShowCount() {
    if (IntroCountText != nullptr) {
        std::string intro = Tr("UI", "Text_Challenges_Count");
        Simulation::ReplaceAll(intro, "{Value}", std::to_string(VicesToChoose));
        IntroCountText->SetText(intro);
    }
    if (CountText == nullptr) {
        return;
    }
    std::string text = Tr("UI", "Text_Challenges_Left");
    // With 7 to choose and 2 picked, the text shows 5.
    Simulation::ReplaceAll(
        text, "{Value}",
        std::to_string(std::max(0, VicesToChoose - static_cast<int>(VicesSelectedSoFar.size()))));
    CountText->SetText(text);
}

std::vector<int> SceneCoordinatorGameObject::Excluded() const {
    std::vector<int> excluded;
    if (const auto* world = CurrentWorld()) {
        excluded = world->OvercomeVices;
    }
    // Picks of this visit are not on the hero yet, so they are added to the overcome ones to keep
    // a vice from being offered twice.
    for (const auto& vice : VicesSelectedSoFar) {
        excluded.push_back(vice.Index);
    }
    return excluded;
}

void SceneCoordinatorGameObject::StartMakingChoices() {
    if (IsAnySceneSwitching()) {
        return;
    }
    if (IntroPanel != nullptr) {
        IntroPanel->SetActive(false);
    }
    GetRandomVices();
    // GetRandomVices may have found nothing to offer and ended the choice, in which case the card
    // panel must stay hidden.
    if (ChoicePanel != nullptr && !Finished) {
        ChoicePanel->SetActive(true);
    }
}

void SceneCoordinatorGameObject::GetRandomVices() {
    VicesToChooseFrom = Managers::ViceManager::Instance().GetRandomListOfVices(
        Excluded(), static_cast<int>(ChoicePanels.size()));
    // All cards are hidden first, because an offer can be smaller than the number of cards: with
    // two vices left, the third card stays hidden.
    for (auto* panel : ChoicePanels) {
        panel->SetActive(false);
    }
    if (VicesToChooseFrom.empty()) {
        AllVicesChosen();
        return;
    }
    for (std::size_t i = 0; i < VicesToChooseFrom.size() && i < ChoicePanels.size(); ++i) {
        ChoicePanels[i]->SetActive(true);
        if (i < ChoiceTexts.size() && ChoiceTexts[i] != nullptr) {
            ChoiceTexts[i]->SetText(Tr("VICES", "Question_Vice_Keys", 0, VicesToChooseFrom[i].Index));
        }
    }
    ShowCount();
}

void SceneCoordinatorGameObject::ChooseChallenge(int index) {
    // Ignores clicks that arrive after the last pick or while a scene switch is under way.
    if (static_cast<int>(VicesSelectedSoFar.size()) >= VicesToChoose || IsAnySceneSwitching()) {
        return;
    }
    // The sign is tested before the cast, which would turn a negative index into a huge one.
    if (index < 0 || static_cast<std::size_t>(index) >= VicesToChooseFrom.size()) {
        throw std::out_of_range("No offered challenge " + std::to_string(index));
    }
    // Copied before GetRandomVices replaces the offer it comes from.
    VicesSelectedSoFar.push_back(VicesToChooseFrom[static_cast<std::size_t>(index)]);
    if (static_cast<int>(VicesSelectedSoFar.size()) < VicesToChoose) {
        GetRandomVices();
    } else {
        AllVicesChosen();
    }
}

void SceneCoordinatorGameObject::SkipMakingChoices() {
    if (Finished || IsAnySceneSwitching()) {
        return;
    }
    // With 8 to choose and 3 picked, 5 more are drawn, none of them among the picks or the
    // overcome ones.
    const int missing = VicesToChoose - static_cast<int>(VicesSelectedSoFar.size());
    if (missing > 0) {
        const auto drawn = Managers::ViceManager::Instance().GetRandomListOfVices(Excluded(), missing);
        VicesSelectedSoFar.insert(VicesSelectedSoFar.end(), drawn.begin(), drawn.end());
    }
    AllVicesChosen();
}

void SceneCoordinatorGameObject::AllVicesChosen() {
    if (Finished) {
        return;
    }
    // Set before anything else is done, so a second call cannot store, save or switch again.
    Finished = true;
    auto* world = CurrentWorld();
    if (world == nullptr || !world->Hero) {
        return;
    }
    // A copy is sorted and moved to the hero, because VicesSelectedSoFar is still needed below to
    // pick the next scene. Equal amounts keep the order in which they were picked.
    std::vector<Simulation::Vice> vices = VicesSelectedSoFar;
    std::stable_sort(vices.begin(), vices.end(),
                     [](const auto& a, const auto& b) { return a.Amount < b.Amount; });
    world->Hero->Vices = std::move(vices);
    // Saved after the vices are on the hero and before the scene changes, so the save includes
    // them.
    SaveGameWorld();
    // A life without vices goes straight to the choice of rodent type.
    SwitchScene(VicesSelectedSoFar.empty() ? "RodentTypeSelectScene" : "KingRodentIntroScene");
}

} // namespace Brindlemoor::GameObjects::CombatScene::ChooseChallengesScene
