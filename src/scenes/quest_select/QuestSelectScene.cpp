/*
 * Runs the world map screen from its first frame to the switch into combat. The first frame has
 * the world create its potential quests, decides which of them are listed and sets up the icons
 * and the controller menu. From then on clicks, controller moves and the auto-player all go
 * through SetSelectedQuest, which moves the face, changes the music and, if asked, opens the
 * letter. The start button then gives the selected quest to the world, saves and switches the
 * scene. One index serves for the quest, its listed flag and its icon, so the three lists must
 * keep the same order.
 */
#include "scenes/quest_select/QuestSelectScene.h"

#include "engine/assets/Assets.h"
#include "engine/core/Node.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/Widgets.h"
#include "panels/faces/FacePanel.h"
#include "panels/quest/QuestTexts.h"
#include "persistence/GameWorldManager.h"
#include "rules/StatsManager.h"
#include "shell/OverlayManager.h"
#include "shell/audio/MusicPlayerGameObject.h"
#include "shell/input/MenuPanel.h"
#include "shell/widgets/InputWidgets.h"
#include "simulation/characters/Enemy.h"
#include "simulation/characters/Hero.h"
#include "simulation/quests/Quest.h"
#include "simulation/state/GameWorld.h"
#include "simulation/state/NPC.h"
#include "support/CryptoRandom.h"
#include "support/Extensions.h"
#include "translation/TranslationManager.h"

#include <algorithm>
#include <numeric>

namespace Brindlemoor::GameObjects::QuestSelectScene {
namespace {

constexpr std::string_view MapIconsPath = "Images/UI/quest_select/map_icons";

// Null while no world is loaded, which callers check for. The pointer is borrowed; the manager
// keeps ownership.
Simulation::GameWorld* CurrentWorld() {
    return Managers::GameWorldManager::Instance().GameWorld.get();
}

// Looks at the first super boss only and passes over empty entries. A quest without a super boss
// gives false, so it is never dropped for this reason.
bool SuperBossIsDead(const Simulation::Quest& quest) {
    const auto boss = std::find_if(quest.AllEnemies.begin(), quest.AllEnemies.end(),
                                   [](const auto& enemy) { return enemy && enemy->IsSuperBoss; });
    return boss != quest.AllEnemies.end() && (*boss)->State == Simulation::CharacterState::Dead;
}

void PlaceOnMap(Engine::Image& image, float x, float y) {
    BaseGameObject::MoveUIElementToScreenPosition(image.Rectangle(), x, y);
}

// Falls back to the bare key when there is no translator, so that the label is not left blank.
std::string Tr(std::string_view category, const std::string& key, std::optional<int> entry = std::nullopt,
               std::optional<int> value = std::nullopt) {
    const auto* texts = Managers::TranslationManager::Instance().Translator();
    return texts != nullptr ? texts->Translate(category, key, entry, value) : key;
}

} // namespace

// Walks the quests in order and lets one hopeless quest through. Quests above the floor are still
// listed after it, but a second hopeless one ends the walk. With a floor of 5, chances of 60, 5,
// 40, 3 and 70 list the first three; the 70 is left out along with the 3. The result has one flag
// for each quest, so indices match. No entry may be null.
std::vector<bool> ListedQuests(const std::vector<std::shared_ptr<Simulation::Quest>>& quests) {
    std::vector<bool> listed(quests.size(), false);
    bool hopelessListed = false;
    for (std::size_t i = 0; i < quests.size(); ++i) {
        const auto& quest = *quests[i];
        // Tested before the chance, so that a hopeless quest whose boss is dead does not use up
        // the one hopeless place.
        if (SuperBossIsDead(quest)) {
            continue;
        }
        const bool hopeless =
            quest.ProbabilityOfSuccess <= Managers::StatsManager::MIN_QUEST_RATIO_DIFFICULTY_POST_SCALE;
        if (hopeless && hopelessListed) {
            break;
        }
        listed[i] = true;
        hopelessListed = hopelessListed || hopeless;
    }
    return listed;
}

// An empty result tells SetPositionAndImage to leave the picture that the icon was built with.
std::optional<int> MapIconFrame(const Simulation::Quest& quest) {
    using Simulation::QuestLocation;
    switch (quest.Availability.QuestLocation) {
    case QuestLocation::Forest:
        return 12;
    case QuestLocation::Mountain:
        return 13;
    case QuestLocation::Snow:
        return 14;
    case QuestLocation::Desert:
        return 15;
    case QuestLocation::Sewer:
        return 16;
    case QuestLocation::City:
        return 17;
    case QuestLocation::CruiseShip:
        return 18;
    case QuestLocation::Volcano:
        return 19;
    case QuestLocation::Jungle:
        return 20;
    case QuestLocation::Grassland:
        return 21;
    case QuestLocation::Beach:
        return 22;
    case QuestLocation::Cave:
        return 23;
    case QuestLocation::Savanna:
        return std::nullopt;
    }
    // Reached only by a value outside the cases above, which is then treated like the savanna.
    return std::nullopt;
}

// An index out of range gives false, and so does any index before OnFirstFrame has filled Listed.
// The auto-player can therefore ask early and simply finds no quest to choose.
bool ScreenLayoutGameObject::IsListed(int index) const {
    return index >= 0 && static_cast<std::size_t>(index) < Listed.size() &&
           Listed[static_cast<std::size_t>(index)];
}

// Sets the screen up in an order that matters: the quests are created first, then listed, then
// their icons placed; only after that can icons be sorted by height, the menu order be worked out
// and the first quest be selected. Without a world it stops early, and the blink counter stays at
// 0, so the face does not blink.
void ScreenLayoutGameObject::OnFirstFrame() {
    UnPauseGame();
    auto* world = CurrentWorld();
    if (world == nullptr) {
        return;
    }
    if (MenuPanelContainer != nullptr) {
        MenuPanelContainer->MenuObjects.clear();
    }
    world->ResetBetweenScenes();
    HeroBlinkCounter = HeroBlinkRate;
    // All icons are hidden first, so that only those which SetPositionAndImage turns on again are
    // seen.
    for (auto* icon : AllMapIcons) {
        icon->GetNode().SetActive(false);
    }
    // The indices of this list are used later on world->PotentialQuests, by SetSelectedQuest and
    // the auto-player.
    const auto& quests = world->CreatePotentialQuests();
    const auto sprites = Engine::Assets::Instance().LoadSheet(MapIconsPath);
    if (!sprites || sprites->Count() == 0) {
        throw std::runtime_error("Could not find UI sprites");
    }
    if (RodentFace != nullptr) {
        SetRodentFaceImage(*RodentFace);
    }
    // Has to be filled before IsListed is used, both below and within SetSelectedQuest.
    Listed = ListedQuests(quests);
    // Stops at the end of the shorter list, as there can be fewer quests than icons or more.
    for (std::size_t i = 0; i < quests.size() && i < AllMapIcons.size(); ++i) {
        if (Listed[i]) {
            SetPositionAndImage(AllMapIcons[i], quests[i], *sprites);
        }
    }
    // Lower icons are drawn over higher ones, and the face over all.
    std::vector<Engine::Image*> shown;
    for (std::size_t i = 0; i < AllMapIcons.size(); ++i) {
        if (IsListed(static_cast<int>(i))) {
            shown.push_back(AllMapIcons[i]);
        }
    }
    // The comparison reads the positions set above. The stable sort keeps the quest order among
    // icons of equal height.
    std::vector<Engine::Image*> byHeight = shown;
    std::stable_sort(byHeight.begin(), byHeight.end(), [](const Engine::Image* a, const Engine::Image* b) {
        return a->Rectangle().AnchoredPosition().Y > b->Rectangle().AnchoredPosition().Y;
    });
    for (std::size_t i = 0; i < byHeight.size(); ++i) {
        byHeight[i]->GetNode().SetSiblingIndex(100 - static_cast<int>(i));
    }
    if (RodentFace != nullptr) {
        RodentFace->GetNode().SetSiblingIndex(101);
    }

    MenuItems = shown;
    FirstMenuItem = 0;
    // Compares only the two ends of the quest list, unlisted quests included. If the first lies
    // east of the last, the walk is reversed and starts at its far end: quests at X 200, 50 and
    // -100 become the walk -100, 50, 200 with FirstMenuItem 2. The start is thus still the first
    // listed quest, the one selected below.
    if (quests.size() >= 2 && quests.front()->Availability.WorldX > quests.back()->Availability.WorldX) {
        std::reverse(MenuItems.begin(), MenuItems.end());
        FirstMenuItem = MenuItems.empty() ? 0 : MenuItems.size() - 1;
    }
    // The first selection goes to the first listed quest, so that an unlisted one never shows.
    const auto first = std::find(Listed.begin(), Listed.end(), true);
    // If nothing is listed, no quest is selected and the start button's OnClick does nothing.
    // Otherwise the letter stays closed for this first selection.
    if (first != Listed.end()) {
        SetSelectedQuest(static_cast<int>(first - Listed.begin()), false);
    }
    if (MenuPanelContainer != nullptr) {
        auto& items = MenuPanelContainer->MenuObjects;
        for (auto* icon : MenuItems) {
            if (auto* item = icon->GetNode().Get<JoystickMenu::MenuPanelItemGameObject>()) {
                items.push_back(item);
            }
        }
        // Added behind the icons, so that FirstMenuItem, an index into the icons, also fits the
        // menu's list.
        if (ContinueItem != nullptr) {
            items.push_back(ContinueItem);
        }
        if (!MenuItems.empty()) {
            MenuPanelContainer->SetSelectedIndex(static_cast<int>(FirstMenuItem));
        }
    }
    // The hero has no current quest while the map is shown; StartQuest has the world choose one.
    if (world->Hero) {
        world->Hero->CurrentQuest = nullptr;
    }
}

void ScreenLayoutGameObject::SetPositionAndImage(Engine::Image* mapIcon,
                                                 const std::shared_ptr<Simulation::Quest>& quest,
                                                 const Engine::SpriteSheet& sprites) {
    if (mapIcon == nullptr || !quest) {
        return;
    }
    if (const auto frame = MapIconFrame(*quest)) {
        mapIcon->Picture = sprites.Frame(static_cast<std::size_t>(*frame));
    }
    PlaceOnMap(*mapIcon, quest->Availability.WorldX, quest->Availability.WorldY);
    mapIcon->GetNode().SetActive(true);
    // Comes after the picture is set, so that the size fits the frame chosen for this quest.
    mapIcon->SetNativeSize();
}

// Makes a quest the selected one for the whole screen. The index counts all potential quests, not
// just the listed ones, and the function does not check the listing, so callers pass only listed
// indices. Without a world, or with an index out of range, it throws before anything is changed.
void ScreenLayoutGameObject::SetSelectedQuest(int index, bool openQuestPanel) {
    auto* world = CurrentWorld();
    if (world == nullptr || index < 0 || static_cast<std::size_t>(index) >= world->PotentialQuests.size()) {
        throw std::out_of_range("No potential quest " + std::to_string(index));
    }
    // Starts a full blink period with the face visible: X may have been left at 0 by OnFrame, and
    // Y still holds the proper scale.
    HeroBlinkCounter = HeroBlinkRate;
    if (RodentFace != nullptr) {
        auto& scale = RodentFace->GetNode().LocalScale;
        scale.X = scale.Y;
    }
    if (SelectedMapIcon != nullptr) {
        const auto previous = std::find(AllMapIcons.begin(), AllMapIcons.end(), SelectedMapIcon);
        if (IsListed(static_cast<int>(previous - AllMapIcons.begin()))) {
            SelectedMapIcon->GetNode().SetActive(true);
        }
    }
    SelectedQuest = world->PotentialQuests[static_cast<std::size_t>(index)];
    // Null for a quest beyond the last icon; the quest can still be selected, and the face still
    // moves to its place.
    SelectedMapIcon = static_cast<std::size_t>(index) < AllMapIcons.size()
                          ? AllMapIcons[static_cast<std::size_t>(index)]
                          : nullptr;
    // SelectQuest fills in the texts through DoTranslation. Without openQuestPanel the letter is
    // not touched.
    if (openQuestPanel && AbbreviatedDetailsPanel != nullptr) {
        AbbreviatedDetailsPanel->Open();
        AbbreviatedDetailsPanel->StandAwayFrom(SelectedQuest->Availability.WorldX);
        AbbreviatedDetailsPanel->SelectQuest(SelectedQuest);
    }
    if (RodentFace != nullptr) {
        PlaceOnMap(*RodentFace, SelectedQuest->Availability.WorldX,
                   SelectedQuest->Availability.WorldY + FaceLift);
    }
    // Neighbouring quests may share a track; comparing first lets it play on instead of starting
    // again.
    if (CurrentMusic != SelectedQuest->Availability.Music) {
        if (auto* music = Engine::Runtime::Instance().FindObjectOfType<MusicPlayerGameObject>()) {
            music->PlayMusic("Music/QuestSelect/" + SelectedQuest->Availability.Music, true, 1.0F);
        }
    }
    CurrentMusic = SelectedQuest->Availability.Music;
}

// Blinks the face by switching its X scale between 0 and the Y scale, which leaves the node
// active. Nothing happens while the counter is 0, its value before the first frame has set the
// screen up.
void ScreenLayoutGameObject::OnFrame(const Engine::FrameTime& time) {
    if (HeroBlinkCounter <= 0 || RodentFace == nullptr) {
        return;
    }
    HeroBlinkCounter -= time.Delta;
    if (HeroBlinkCounter <= 0) {
        // Adding the period, rather than setting it, carries the overshoot over: with a rate of
        // 0.5, a counter at 0.02 and a frame of 0.05 give -0.03, and the next period starts at
        // 0.47.
        HeroBlinkCounter += HeroBlinkRate;
        auto& scale = RodentFace->GetNode().LocalScale;
        scale.X = scale.X == 0 ? scale.Y : 0;
    }
}

// Ignored during a scene switch, so that the selection cannot change after the player has set off.
void ChangeQuestGameObject::ChangeQuest() {
    if (ScreenLayoutGameObject != nullptr && !IsAnySceneSwitching()) {
        ScreenLayoutGameObject->SetSelectedQuest(Index, true);
    }
}

void ChangeQuestGameObject::ChangeQuestNoOpen() {
    if (ScreenLayoutGameObject != nullptr && !IsAnySceneSwitching()) {
        ScreenLayoutGameObject->SetSelectedQuest(Index, false);
    }
}

// Needs a selected quest and no switch under way. The button is disabled before the quest starts,
// so a second press cannot start it again.
void ContinueButtonGameObject::OnClick() {
    if (IsAnySceneSwitching() || ScreenLayoutGameObject == nullptr ||
        !ScreenLayoutGameObject->SelectedQuest) {
        return;
    }
    if (Button != nullptr) {
        Button->SetInteractable(false);
    }
    if (QuestAbbreviatedDetailsPanelGameObject != nullptr) {
        QuestAbbreviatedDetailsPanelGameObject->Close();
    }
    StartQuest();
}

// Expects the layout pointer to be set, which OnClick has checked.
void ContinueButtonGameObject::StartQuest() {
    auto* world = CurrentWorld();
    if (world == nullptr) {
        return;
    }
    // The quest is chosen before saving, so that the saved state includes the choice, and both
    // come before the scene is switched.
    world->ChooseCurrentQuest(ScreenLayoutGameObject->SelectedQuest);
    Managers::GameWorldManager::Instance().SaveState();
    SwitchScene("CombatScene");
}

void QuestAbbreviatedDetailsPanelGameObject::SelectQuest(std::shared_ptr<Simulation::Quest> quest) {
    SelectedQuest = std::move(quest);
    DoTranslation();
}

// The overlay stack and the node's visibility are changed together here and in Close; doing only
// one would leave the stack at odds with what is shown.
void QuestAbbreviatedDetailsPanelGameObject::Open() {
    if (PanelImage == nullptr) {
        return;
    }
    Managers::OverlayManager::Instance().OpenPanel(PanelImage, false);
    ShowPanelNode(PanelImage->GetNode(), true);
}

void QuestAbbreviatedDetailsPanelGameObject::Close() {
    if (PanelImage == nullptr) {
        return;
    }
    Managers::OverlayManager::Instance().ClosePanel(PanelImage, false);
    ShowPanelNode(PanelImage->GetNode(), false);
}

void QuestAbbreviatedDetailsPanelGameObject::StandAwayFrom(float worldX) {
    if (PanelImage == nullptr) {
        return;
    }
    auto& rect = PanelImage->Rectangle();
    // A place east of the centre puts the letter on the left, any other, 0 included, on the right.
    // Anchor and pivot move to the same side, so that 36 or -36 is the gap to that edge; the
    // height is kept.
    const float side = worldX > 0 ? 0.0F : 1.0F;
    rect.SetAnchor({side, 0.5F});
    rect.SetPivot({side, 0.5F});
    rect.SetAnchoredPosition({side == 0 ? 36.0F : -36.0F, rect.AnchoredPosition().Y});
}

bool QuestAbbreviatedDetailsPanelGameObject::IsOpen() const {
    return PanelImage != nullptr && IsPanelNodeShown(PanelImage->GetNode());
}

// Rewrites the whole letter from SelectedQuest, so it can run again at any time with no further
// input. It does nothing until a quest is selected, and each part is skipped if its pointer is not
// set.
void QuestAbbreviatedDetailsPanelGameObject::DoTranslation() {
    const auto& quest = SelectedQuest;
    auto* world = CurrentWorld();
    if (!quest || world == nullptr) {
        return;
    }
    if (LocationText != nullptr) {
        LocationText->SetText(Tr("QUESTS", "Location_" + quest->Availability.Key));
    }
    if (ChanceOfSuccessText != nullptr) {
        // The translated sentence carries a {Value} mark, which is replaced by the rounded chance.
        // Halves go to the even neighbour: 62.5 shows as 62 and 63.5 as 64.
        std::string chance = Tr("QUESTS", "ChanceOfSuccess_Value", 0, 0);
        Simulation::ReplaceAll(
            chance, "{Value}",
            Extensions::ToGameStringFormat(Extensions::RoundHalfEven(quest->ProbabilityOfSuccess)));
        ChanceOfSuccessText->SetText(chance);
    }
    const auto npc = world->GetNPC(quest->NPCKey);
    if (FromFacePanel != nullptr && npc) {
        FromFacePanel->SetFace(npc->Face);
    }
    if (FromNameText != nullptr) {
        const auto* texts = Managers::TranslationManager::Instance().Translator();
        // A missing giver or translation clears the name, so that the one from the previous quest
        // does not stay on the letter.
        FromNameText->SetText(npc && npc->TranslationState && texts != nullptr
                                  ? texts->Translate(*npc->TranslationState)
                                  : std::string{});
    }
    if (HeroNameText != nullptr && world->Hero) {
        HeroNameText->Markup = false;
        HeroNameText->SetText(world->Hero->Name);
    }
    if (TimeOfDayImage != nullptr) {
        if (auto* symbol = TimeOfDayImage->GetNode().Get<TimeOfDayImageGameObject>()) {
            symbol->SetTimeOfDay(quest->TimeOfDay);
        }
    }
    if (QuestObjectiveTextGameObject != nullptr) {
        QuestObjectiveTextGameObject->SetQuest(quest);
    }
    if (QuestRewardTextGameObject != nullptr) {
        QuestRewardTextGameObject->SetQuest(quest);
    }
}

void TopSecretTextGameObject::OnEnabled() {
    BaseGameObject::OnEnabled();
    auto& random = Extensions::Rnd();
    // The ranges bound the spot to 300 either side and 0 to 200 in height, and the slant to 45
    // degrees either way.
    const auto x = static_cast<float>(Extensions::NextDouble(random, -300, 300));
    const auto y = static_cast<float>(Extensions::NextDouble(random, 0, 200));
    const auto angle = static_cast<float>(Extensions::NextDouble(random, -45, 45));
    if (auto* rect = GetNode().Get<Engine::UiRect>()) {
        MoveUIElementToScreenPosition(*rect, x, y);
    }
    GetNode().LocalRotation = angle;
}

void TestPanelGameObject::SetPositionAndImage(Engine::Image* mapIcon, Engine::Text* mapIconText,
                                              const Simulation::QuestAvailability& availability,
                                              const Engine::SpriteSheet& sprites) {
    if (mapIcon == nullptr) {
        return;
    }
    const int location = static_cast<int>(availability.QuestLocation);
    // Places outside this range keep the icon's present picture, while the position is still set.
    if (location >= static_cast<int>(Simulation::QuestLocation::Forest) &&
        location <= static_cast<int>(Simulation::QuestLocation::Grassland)) {
        mapIcon->Picture = sprites.Frame(static_cast<std::size_t>(12 + location));
    }
    PlaceOnMap(*mapIcon, availability.WorldX, availability.WorldY);
    if (mapIconText != nullptr) {
        // The caption goes 25 below the icon: a place at Y 100 has its caption at 75.
        MoveUIElementToScreenPosition(mapIconText->Rectangle(), availability.WorldX,
                                      availability.WorldY - 25);
    }
    mapIcon->GetNode().SetActive(true);
    mapIcon->SetNativeSize();
}

} // namespace Brindlemoor::GameObjects::QuestSelectScene
