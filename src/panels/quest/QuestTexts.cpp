/*
 * Writes a quest's objectives and rewards as translated text. Two functions look up a template for
 * each entry, by a key made from its category's number, and fill in the placeholders in braces;
 * they get the translations as a parameter and never ask the managers for them. Two components
 * supply the quest, the translations and the label, and call them. Each component keeps its quest,
 * so the same text can be written again when the language changes.
 */
#include "panels/quest/QuestTexts.h"

#include "engine/core/Node.h"
#include "engine/ui/Text.h"
#include "persistence/GameWorldManager.h"
#include "simulation/characters/Hero.h"
#include "simulation/quests/Quest.h"
#include "simulation/state/GameWorld.h"
#include "support/EnumInfo.h"
#include "translation/TranslationManager.h"

#include <fmt/format.h>

namespace Brindlemoor::GameObjects {
namespace {

using Simulation::QuestObjectiveCategory;
using Simulation::QuestRewardCategory;

// Gives the shortest form that reads back as the same value, so 2.5 becomes "2.5" and nothing is
// rounded away.
std::string Number(double value) {
    return fmt::format("{}", value);
}

// The enumerator's number becomes part of the key: "Objective_" with the value 3 gives
// "Objective_3". Renumbering such an enum would therefore point its entries at other texts.
std::string Key(std::string_view prefix, auto value) {
    return std::string(prefix) + std::to_string(static_cast<int>(value));
}

// The value picks one entry from a key that holds several, such as the titles of the ranks; the
// default of 0 serves plain keys.
std::string Lookup(const Simulation::TranslationContainer& texts, std::string_view category,
                   const std::string& key, int value = 0) {
    return texts.Translate(category, key, 0, value);
}

void Replace(std::string& text, std::string_view placeholder, std::string_view value) {
    Simulation::ReplaceAll(text, placeholder, value);
}

Simulation::Hero* CurrentHero() {
    const auto& world = Managers::GameWorldManager::Instance().GameWorld;
    return world ? world->Hero.get() : nullptr;
}

const Simulation::TranslationContainer* Texts() {
    return Managers::TranslationManager::Instance().Translator();
}

// A label handed in wins over the one on the owner's node. The result can still be null, so
// callers test it.
Engine::Text* TargetText(Engine::Text* given, const Engine::Component& owner) {
    return given != nullptr ? given : owner.GetNode().Get<Engine::Text>();
}

} // namespace

// Each objective yields its text line, a progress line if asked for, and a blank line.
std::string QuestObjectiveText(const Simulation::Quest& quest, bool showProgress,
                               const Simulation::TranslationContainer& texts) {
    std::string result;
    for (const auto& objective : quest.Objectives) {
        // The template differs with progress: "ObjectiveNV_" goes with the progress line, which
        // states the required amount itself.
        std::string text =
            Lookup(texts, "QUESTS", Key(showProgress ? "ObjectiveNV_" : "Objective_", objective.Category));
        switch (objective.Category) {
        case QuestObjectiveCategory::DefeatAllSuperBosses:
        case QuestObjectiveCategory::DefeatAllBosses:
        case QuestObjectiveCategory::DefeatAllTypeBosses:
        case QuestObjectiveCategory::DefeatAllTypeEnemies:
            if (objective.Key.empty()) {
                // Every boss of the quest, of whatever kind: there is no name to look up.
                Replace(text, " {EnemyName}", "");
                // The order matters. The form with a leading space went first, turning "all
                // {EnemyName} bosses" into "all bosses"; this one handles a placeholder at the
                // start of the text, and the bare form takes what is left. With the bare form
                // first, a double space would remain.
                Replace(text, "{EnemyName} ", "");
                Replace(text, "{EnemyName}", "");
            } else {
                Replace(text, "{EnemyName}", Lookup(texts, "ENEMIES", objective.Key));
            }
            Replace(text, "{Value}", Number(objective.Required));
            break;
        case QuestObjectiveCategory::FindAllItems:
        case QuestObjectiveCategory::CollectAllItems:
            Replace(text, "{ItemName}", Lookup(texts, "QUESTS", "QuestItem_" + objective.Key));
            Replace(text, "{Value}", Number(objective.Required));
            break;
        }
        result += text + "\n";
        if (showProgress) {
            std::string progress = Lookup(texts, "QUESTS", "Objective_Progress");
            Replace(progress, "{Progress}", Number(objective.Progress));
            Replace(progress, "{Required}", Number(objective.Required));
            // Shown as a whole number, so 66.67 reads "67".
            Replace(progress, "{Percentage}", fmt::format("{:.0f}", objective.PercentageCompleted()));
            // The colour tag opened here, green when completed and red otherwise, is closed after
            // the progress text on the next line.
            result += objective.IsCompleted() ? "<color=#88ff88>" : "<color=#ff8888>";
            result += progress + "</color>\n";
        }
        // Together with the break above, this means the result ends in at least two breaks after
        // any objective, which the cut after the loop counts on. A quest without objectives gives
        // an empty string.
        result += "\n";
    }
    // Drops the two line breaks after the last objective.
    result.resize(result.size() >= 2 ? result.size() - 2 : 0);
    return result;
}

std::string QuestRewardText(const Simulation::Quest& quest, int heroArmyRank,
                            const Simulation::TranslationContainer& texts) {
    std::string result;
    for (const auto& reward : quest.Rewards) {
        std::string text = Lookup(texts, "QUESTS", Key("Reward_", reward.Category));
        switch (reward.Category) {
        case QuestRewardCategory::OvercomeWeakness:
            Replace(text, "{ViceName}", Lookup(texts, "VICES", "Vice_Keys", reward.ViceIndex));
            break;
        case QuestRewardCategory::Orbs:
            Replace(text, "{Value}", Number(reward.Amount));
            break;
        case QuestRewardCategory::Gems:
            Replace(text, "{Value}", Number(reward.Amount));
            Replace(text, "{GemCategory}", Lookup(texts, "QUESTS", Key("Gem_", reward.GemCategory)));
            break;
        case QuestRewardCategory::CraftingMaterials:
            Replace(text, "{Value}", Number(reward.Amount));
            Replace(text, "{CraftingMaterial}",
                    Lookup(texts, "QUESTS", Key("CraftingMaterial_", reward.CraftingMaterial)));
            break;
        case QuestRewardCategory::Item:
            Replace(text, "{Quality}",
                    Lookup(texts, "UI", "Text_Item_Qualities", static_cast<int>(reward.ItemQuality)));
            Replace(text, "{ItemSlot}", Lookup(texts, "QUESTS", Key("EquipSlot_", reward.EquipSlot)));
            break;
        case QuestRewardCategory::ArmyRank:
            // The reward names the rank to be reached, not the present one: a hero of rank 2 sees
            // the title at 3.
            Replace(text, "{ArmyRank}", Lookup(texts, "QUESTSTORY", "ArmyRankTitle", heroArmyRank + 1));
            break;
        // These rewards carry no figure or name to fill in, so the template is used as it is.
        case QuestRewardCategory::AncientManuscript:
        case QuestRewardCategory::RuneRecipe:
            break;
        case QuestRewardCategory::Runes:
            Replace(text, "{Value}", Number(reward.Amount));
            Replace(text, "{RuneCategory}", EnumName(reward.RuneCategory));
            break;
        }
        result += text + "\n";
    }
    // Removes the break after the last reward. The test is needed because pop_back on an empty
    // string is undefined.
    if (!result.empty()) {
        result.pop_back();
    }
    return result;
}

// Picks up the hero's present quest each time the object is enabled. With no quest under way, the
// earlier quest and its text stay.
void QuestObjectiveTextGameObject::OnEnabled() {
    BaseGameObject::OnEnabled();
    if (auto* hero = CurrentHero(); hero != nullptr && hero->CurrentQuest) {
        SetQuest(hero->CurrentQuest);
    }
}

// The shared pointer keeps the quest alive for later translations even after the hero has let go
// of it.
void QuestObjectiveTextGameObject::SetQuest(std::shared_ptr<Simulation::Quest> quest) {
    Quest = std::move(quest);
    DoTranslation();
}

void QuestObjectiveTextGameObject::DoTranslation() {
    auto* text = TargetText(Text, *this);
    const auto* texts = Texts();
    // A translation can be asked for before a quest has been set, so a missing quest leaves the
    // label alone.
    if (!Quest || text == nullptr || texts == nullptr) {
        return;
    }
    text->SetText(QuestObjectiveText(*Quest, IsProgress, *texts));
}

void QuestRewardTextGameObject::OnEnabled() {
    BaseGameObject::OnEnabled();
    if (auto* hero = CurrentHero(); hero != nullptr && hero->CurrentQuest) {
        SetQuest(hero->CurrentQuest);
    }
}

void QuestRewardTextGameObject::SetQuest(std::shared_ptr<Simulation::Quest> quest) {
    Quest = std::move(quest);
    DoTranslation();
}

void QuestRewardTextGameObject::DoTranslation() {
    auto* text = TargetText(Text, *this);
    const auto* texts = Texts();
    if (!Quest || text == nullptr || texts == nullptr) {
        return;
    }
    // The rank is read at the time of writing, not when the quest was set. Without a hero it
    // counts as 0, so a rank reward then shows title 1.
    const auto* hero = CurrentHero();
    text->SetText(QuestRewardText(*Quest, hero != nullptr ? hero->ArmyRank : 0, *texts));
}

} // namespace Brindlemoor::GameObjects
