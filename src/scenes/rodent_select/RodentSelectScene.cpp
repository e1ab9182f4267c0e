/*
 * Drives the screen where a rodent is picked for the next life and the hero is then born. A pick,
 * made on a figure or by scrolling, passes an availability check and ends in
 * ScreenLayoutGameObject::SetSelectedRodentType, which refreshes icons, arrow, texts and scroll
 * position. The continue button writes that choice into the hero, equips the relics and opens the
 * birth panel, which reads the hero afterwards. The shared state is the game world, fetched anew
 * where it is needed and tested for null. OnEnabled has to fill Stories before the first
 * selection, since the story text is looked up there.
 */
#include "scenes/rodent_select/RodentSelectScene.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Puppet.h"
#include "engine/assets/Assets.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/Widgets.h"
#include "panels/faces/FacePanel.h"
#include "persistence/GameWorldManager.h"
#include "rules/StatsManager.h"
#include "rules/ViceManager.h"
#include "shell/OverlayManager.h"
#include "shell/audio/MusicPlayerGameObject.h"
#include "simulation/characters/Hero.h"
#include "simulation/items/EquippableItem.h"
#include "simulation/state/GameWorld.h"
#include "support/CryptoRandom.h"
#include "support/Extensions.h"
#include "translation/TranslationManager.h"

#include <algorithm>

namespace Brindlemoor::GameObjects::RodentTypeSelectScene {
namespace {

using Simulation::RodentType;

// Returns a borrowed pointer that may be null. Callers fetch it again on each use instead of
// storing it, so none is left holding a world that has been replaced.
Simulation::GameWorld* CurrentWorld() {
    return Managers::GameWorldManager::Instance().GameWorld.get();
}

std::string Tr(std::string_view category, std::string_view key, std::optional<int> entry = std::nullopt,
               std::optional<int> value = std::nullopt) {
    // With no translator the raw key is shown and entry and value are dropped, so a title would
    // read "Rodent_Titles" for every rodent.
    const auto* texts = Managers::TranslationManager::Instance().Translator();
    return texts != nullptr ? texts->Translate(category, key, entry, value) : std::string(key);
}

std::string WithValue(std::string text, std::string_view placeholder, const std::string& value) {
    Simulation::ReplaceAll(text, placeholder, value);
    return text;
}

void SetText(Engine::Text* text, std::string value) {
    if (text != nullptr) {
        text->SetText(std::move(value));
    }
}

} // namespace

Engine::Animator* ScreenLayoutGameObject::AnimatorFor(RodentType rodentType) const {
    switch (rodentType) {
    case RodentType::Mouse:
        return MouseAnimator;
    case RodentType::Capybara:
        return CapyabaraAnimator;
    case RodentType::Porcupine:
        return PorcupineAnimator;
    case RodentType::Beaver:
        return BeaverAnimator;
    case RodentType::Rat:
        return RatAnimator;
    case RodentType::Weasel:
        return WeasalAnimator;
    }
    // A named rodent whose field was left unset yields null as well, so callers must test the
    // result.
    return nullptr;
}

float ScreenLayoutGameObject::DrawAnimateTime() const {
    return static_cast<float>(Extensions::NextDouble(Extensions::Rnd(), MinAnimateTime, MaxAnimateTime));
}

void ScreenLayoutGameObject::OnEnabled() {
    BaseGameObject::OnEnabled();
    UnPauseGame();
    if (auto* music = Engine::Runtime::Instance().FindObjectOfType<MusicPlayerGameObject>()) {
        music->PlayMusic("Music/select_rodent_theme", true, 1.0F);
    }
    auto* world = CurrentWorld();
    if (world == nullptr) {
        return;
    }
    world->ResetBetweenScenes();
    // Stories is indexed by the numeric value of the rodent type, so it needs one entry per rodent
    // in that order. Clearing first keeps a second enabling from appending another set behind the
    // old one.
    Stories.clear();
    for (const auto rodent : EnumValues<RodentType>()) {
        Stories.push_back(Managers::StoryManager::Instance().CreateStory(rodent));
    }
    BeaverAnimateCounter = DrawAnimateTime();
    MouseAnimateCounter = DrawAnimateTime();
    CapybaraAnimateCounter = DrawAnimateTime();
    // Comes last because it reaches DoTranslation, which reads the stories just created.
    SetSelectedRodentType(RodentType::Mouse);
}

// Makes no availability check of its own: ChangeRodentType and ScrollRodent test the rodent before
// they call it. Throws if the skill sheet is missing or empty.
void ScreenLayoutGameObject::SetSelectedRodentType(RodentType rodentType) {
    SelectedRodentType = rodentType;
    const auto sheet = Engine::Assets::Instance().LoadSheet("Images/UI/skills_active");
    if (!sheet || sheet->Count() == 0) {
        throw std::runtime_error("Could not find skill icon sprite");
    }
    const auto t = static_cast<std::size_t>(rodentType);
    for (std::size_t i = 0; i < SkillImages.size(); ++i) {
        if (SkillImages[i] != nullptr) {
            // The sheet holds six frames per rodent in enum order: a type of value 2 and slot 3
            // give frame 6 * 2 + 3 = 15.
            SkillImages[i]->Picture = sheet->Frame(SkillsPerRodent * t + i);
        }
    }
    // The arrow starts at the top of its travel. With a Y of 300 the lowest point is 260, and the
    // default ArrowFloatDistance of 40 puts the top at 300, so the first moving frame overshoots,
    // is clamped to 300 and turns downwards.
    RodentArrowCurrentX = RodentArrowX[rodentType];
    RodentArrowCurrentY = RodentArrowY[rodentType];
    RodentArrowLowest = RodentArrowY[rodentType] - 40;
    RodentArrowDirection = 1;
    if (RodentSelectArrow != nullptr) {
        MoveUIElementToScreenPosition(RodentSelectArrow->Rectangle(), RodentArrowCurrentX,
                                      RodentArrowCurrentY);
    }
    DoTranslation();
    ChangeScrollRect();
}

void ScreenLayoutGameObject::DoTranslation() {
    auto* world = CurrentWorld();
    if (world == nullptr || !world->Hero) {
        return;
    }
    const auto& hero = *world->Hero;
    const RodentType t = SelectedRodentType;
    const int value = static_cast<int>(t);
    const auto index = static_cast<std::size_t>(value);
    if (index < Stories.size() && Stories[index]) {
        SetText(StoryText, Managers::StoryManager::Instance().TranslateHeroStory(*Stories[index]));
    }
    SetText(NameText, Tr("RODENT", "Rodent_Titles", 0, value));
    SetText(ClassText, Tr("RODENT", "Rodent_Classes", 0, value));
    SetText(LatinText, Tr("RODENT", "Rodent_Latins", 0, value));
    SetText(ReincarnationText, WithValue(Tr("RODENT", "ReincarnationTimes"), "{Value}",
                                         std::to_string(hero.GetReincarnationTimes(t))));
    const auto& stats = Managers::StatsManager::Instance();
    SetText(BonusText, WithValue(Tr("RODENT", "Rodent_BonusStats", 0, value), "{Value}",
                                 Extensions::ToGameStringFormat(
                                     stats.GetReincarnationBonus(hero.GetReincarnationLevel(t), t))));
    const auto& skills = stats.GetSkillsForRodent(t);
    // Row i belongs to the icon that SetSelectedRodentType put in slot i, so the skill list and
    // the sheet must share one order. The second bound keeps a shorter skill list from being read
    // past its end.
    for (std::size_t i = 0; i < SkillsPerRodent && i < skills.size(); ++i) {
        const int skill = static_cast<int>(skills[i].SkillType);
        SetText(SkillNameTexts[i], Tr("SKILLS", "Skill_Titles", 0, skill));
        SetText(SkillBonusTexts[i], Tr("SKILLS", "Skill_Descriptions", 0, skill));
    }
    // Story lengths differ, so the layout is redone once the text is set and, on a selection,
    // before ChangeScrollRect moves the view.
    if (StoryTextContent != nullptr) {
        Engine::Layout::Rebuild(*StoryTextContent);
    }
}

void ScreenLayoutGameObject::ChangeScrollRect() {
    if (ScrollRect != nullptr) {
        ScrollRect->SetNormalizedPosition({0, 1});
    }
}

// Counts the caller's counter down in place; zero or less on entry means the pair is idle. A
// counter of 0.01 with a dt of 0.016 drops below zero, so the pair moves and a new wait is drawn.
void ScreenLayoutGameObject::Flourish(float& counter, float dt, RodentType first, RodentType second) {
    if (counter <= 0) {
        return;
    }
    counter -= dt;
    if (counter > 0) {
        return;
    }
    auto* world = CurrentWorld();
    for (const RodentType rodent : {first, second}) {
        Engine::Animator* animator = AnimatorFor(rodent);
        if (animator == nullptr || world == nullptr || !world->IsRodentAvailable(rodent)) {
            continue;
        }
        // A figure whose animation has no flourish of its own shows off with a swing.
        animator->SetTrigger(animator->HasParameter("Flourish") ? "Flourish" : "Attack");
    }
    // Redrawn even when neither figure moved: left at or below zero, the first test would stop
    // this pair for good.
    counter = DrawAnimateTime();
}

void ScreenLayoutGameObject::OnFrame(const Engine::FrameTime& time) {
    const float dt = time.Delta;
    RodentArrowCurrentY += dt * ArrowFloatSpeed * RodentArrowDirection;
    // Clamping before turning keeps a long frame from carrying the arrow out of its range. Between
    // 260 and 300, a step from 262 to 258 is set to 260 and the next frame rises.
    if (RodentArrowCurrentY < RodentArrowLowest) {
        RodentArrowCurrentY = RodentArrowLowest;
        RodentArrowDirection = 1;
    } else if (RodentArrowCurrentY > RodentArrowLowest + ArrowFloatDistance) {
        RodentArrowCurrentY = RodentArrowLowest + ArrowFloatDistance;
        RodentArrowDirection = -1;
    }
    if (RodentSelectArrow != nullptr) {
        MoveUIElementToScreenPosition(RodentSelectArrow->Rectangle(), RodentArrowCurrentX,
                                      RodentArrowCurrentY);
    }
    Flourish(BeaverAnimateCounter, dt, RodentType::Beaver, RodentType::Weasel);
    Flourish(MouseAnimateCounter, dt, RodentType::Mouse, RodentType::Porcupine);
    Flourish(CapybaraAnimateCounter, dt, RodentType::Capybara, RodentType::Rat);
}

void ChangeRodentGameObject::OnCreated() {
    BaseGameObject::OnCreated();
    auto* world = CurrentWorld();
    // Read once at creation, so this look does not follow a later unlock by itself. Having no
    // world counts as locked.
    const bool available = world != nullptr && world->IsRodentAvailable(RodentType);
    if (Animator != nullptr) {
        Animator->Speed = available ? 1.0F : 0.0F;
    }
    if (Image != nullptr) {
        Image->Tint = available ? Engine::Color::White() : Engine::Color{0, 0, 0, 1};
    }
}

void ChangeRodentGameObject::ChangeRodentType() {
    auto* world = CurrentWorld();
    if (ScreenLayoutGameObject == nullptr || world == nullptr || IsAnySceneSwitching()) {
        return;
    }
    if (world->IsRodentAvailable(RodentType)) {
        ScreenLayoutGameObject->SetSelectedRodentType(RodentType);
    }
}

void RotateRodentGameObject::OnCreated() {
    BaseGameObject::OnCreated();
    ScrollOrder = {RodentType::Mouse,     RodentType::Capybara, RodentType::Rat,
                   RodentType::Porcupine, RodentType::Weasel,   RodentType::Beaver};
}

void RotateRodentGameObject::ScrollRodent(int direction) {
    auto* world = CurrentWorld();
    if (ScreenLayoutGameObject == nullptr || world == nullptr || ScrollOrder.empty() ||
        IsAnySceneSwitching()) {
        return;
    }
    const auto count = static_cast<int>(ScrollOrder.size());
    const auto found =
        std::find(ScrollOrder.begin(), ScrollOrder.end(), ScreenLayoutGameObject->SelectedRodentType);
    int position = found == ScrollOrder.end() ? 0 : static_cast<int>(found - ScrollOrder.begin());
    // Goes round the list at most once, passing over locked rodents. With a direction of 1 or -1
    // the last step is back at the start, so a lone available rodent is simply selected again.
    for (int step = 0; step < count; ++step) {
        // A negative remainder stays negative in C++, hence the added count: from Mouse at 0 with
        // direction -1, (-1 % 6 + 6) % 6 = 5, which is Beaver.
        position = ((position + direction) % count + count) % count;
        const RodentType candidate = ScrollOrder[static_cast<std::size_t>(position)];
        if (world->IsRodentAvailable(candidate)) {
            ScreenLayoutGameObject->SetSelectedRodentType(candidate);
            return;
        }
    }
}

void ContinueButtonGameObject::OnClick() {
    auto* world = CurrentWorld();
    if (world == nullptr || !world->Hero || ScreenLayoutGameObject == nullptr || IsAnySceneSwitching()) {
        return;
    }
    // The button doubles as a latch: it is disabled before the hero is changed, so a second click
    // returns here instead of equipping the relics again.
    if (Button != nullptr) {
        if (!Button->Interactable()) {
            return;
        }
        Button->SetInteractable(false);
    }
    world->Hero->SelectRodentType(ScreenLayoutGameObject->SelectedRodentType);
    world->EquipAncientRelics(true);
    // Shown last because the panel displays the face and vices the hero has at that moment.
    if (BirthPanelGameObject != nullptr) {
        BirthPanelGameObject->Show();
    }
}

std::string BirthViceText(const std::vector<Simulation::Vice>& vices) {
    std::string text;
    for (const auto& vice : vices) {
        if (!text.empty()) {
            text += "\n";
        }
        text += Tr("VICES", "Vice_Keys", 0, vice.Index);
    }
    return text;
}

void BirthPanelGameObject::Show() {
    Engine::Node& panel = Panel != nullptr ? *Panel : GetNode();
    panel.SetActive(true);
    if (auto* image = panel.Get<Engine::Image>()) {
        Managers::OverlayManager::Instance().OpenPanel(image, false);
    }
    // OnEnabled fills the panel too, but activation need not trigger it: Panel may be a different
    // node or be active already.
    DoTranslation();
}

void BirthPanelGameObject::OnEnabled() {
    BaseGameObject::OnEnabled();
    DoTranslation();
}

void BirthPanelGameObject::DoTranslation() {
    auto* world = CurrentWorld();
    if (world == nullptr || !world->Hero) {
        return;
    }
    if (FacePanelGameObject != nullptr) {
        FacePanelGameObject->SetFace(world->Hero->Face);
    }
    SetText(ViceText, BirthViceText(world->Hero->Vices));
}

void ChangeBookPageGameObject::ChangePage() {
    if (PageToShow != nullptr) {
        PageToShow->SetActive(true);
    }
    if (PageToHide != nullptr) {
        PageToHide->SetActive(false);
    }
}

void AncientRelicsPanelGameObject::OnEnabled() {
    BaseGameObject::OnEnabled();
    // Hiding every label first clears names left from an earlier enabling. Entries of Relics must
    // not be null.
    for (auto* relic : Relics) {
        relic->GetNode().SetActive(false);
    }
    auto* world = CurrentWorld();
    if (world == nullptr) {
        return;
    }
    const auto* texts = Managers::TranslationManager::Instance().Translator();
    for (std::size_t i = 0; i < world->AncientRelics.size() && i < Relics.size(); ++i) {
        // Slots match by index and are not closed up: with slot 1 empty, the relic in slot 2 still
        // uses label 2 and label 1 stays hidden.
        if (const auto& relic = world->AncientRelics[i]) {
            Relics[i]->GetNode().SetActive(true);
            Relics[i]->SetText(texts != nullptr && relic->NameTranslationState
                                   ? texts->Translate(*relic->NameTranslationState)
                                   : std::string{});
        }
    }
}

void ViceOvercomeTextGameObject::OnEnabled() {
    HeroCalculcatedStatsGameObject::OnEnabled();
    DoTranslation();
}

void ViceOvercomeTextGameObject::DoUpdate(Simulation::Hero& /*hero*/) {
    DoTranslation();
}

void ViceOvercomeTextGameObject::DoTranslation() {
    auto* world = CurrentWorld();
    Engine::Text* text = Text != nullptr ? Text : GetNode().Get<Engine::Text>();
    if (world == nullptr || text == nullptr) {
        return;
    }
    const auto overcome = world->OvercomeVices.size();
    // Before the first vice is overcome the line is left blank instead of showing a count of zero.
    if (overcome == 0) {
        text->SetText("");
        return;
    }
    std::string line = Tr("VICES", "VicesOvercomeTotal");
    // With 3 vices overcome out of 20 defined, {Value0} becomes 3 and {Value1} becomes 20.
    Simulation::ReplaceAll(line, "{Value0}", std::to_string(overcome));
    Simulation::ReplaceAll(line, "{Value1}",
                           std::to_string(Managers::ViceManager::Instance().ViceDefinitions.size()));
    text->SetText(line);
}

} // namespace Brindlemoor::GameObjects::RodentTypeSelectScene
