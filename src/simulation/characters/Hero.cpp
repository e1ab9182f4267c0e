/*
 * Sets up a hero's starting values and gives read access to the tables that hold its progress and
 * bonuses. Both constructors fill those tables through one helper; the new-game one then sets the
 * first-life values, derives the stats and tops up health and mana. The getters change nothing,
 * and the bonus getters scale stored percentages on the way out. The hit, miss, stop and
 * quest-item methods change no field here and just pass their argument to an event.
 */
#include "simulation/characters/Hero.h"

#include "simulation/items/EquippableItem.h"
#include "simulation/state/GameWorld.h"
#include "translation/TranslationContainer.h"
#include "translation/TranslationManager.h"

namespace Brindlemoor::Simulation {

Hero::Hero() {
    // With rows of ten, the 40 cells of Gems hold four colours: colour 3 with quality 9 lands in
    // cell 39, the last one.
    GEMS_PER_ARRAY_ROW = 10;
    CreateLists();
    IsGood = true;
}

Hero::Hero(Simulation::GameWorld& gameWorld) : Battler(gameWorld) {
    GEMS_PER_ARRAY_ROW = 10;
    CreateLists();
    IsGood = true;
    LivesUsed = 0;
    RodentTypeSelected = false;
    Bones = 0;
    ArmyRank = 0;
    Zone = 1;
    Level = 1;
    Orbs = 0;
    LevelPoints = 0;
    SetState(CharacterState::PreQuest);
    // Has to follow the level and table setup it derives from, and precede the two lines below,
    // which copy the maximums it works out.
    CalculateAllStats();
    Health = MaxHealth;
    Mana = MaxMana;
}

void Hero::CreateLists() {
    MainItemBonuses.fill(0);
    SecondaryItemBonuses.fill(0);
    ViceDamages.fill(0);
    GemBonuses.fill(0);
    SkillCoolDowns.fill(0);
    SkillActiveTime.fill(0);
    SkillUses.fill(0);
    SkillLevels.fill(0);
    // Powers and crafting start at level 1, unlike skills, where a stored 0 marks one not yet
    // owned.
    PowerLevels.fill(1);
    EquippedItems.fill(nullptr);
    CraftingLevels.fill(1);
    CraftingUses.fill(0);
    ReincarnationPoints.fill(0);
    ReincarnationLevels.fill(0);
    ReincarnationTimes.fill(0);
    Vices.clear();
    Gems.fill(0);
    SpecialEffects.Clear();
}

std::string Hero::ArmyRankTitle() const {
    const TranslationContainer* tables = Managers::TranslationManager::Instance().Translator();
    if (tables == nullptr) {
        return {};
    }
    return tables->Translate("QUESTSTORY", "ArmyRankTitle", 0, ArmyRank);
}

double Hero::GetItemBonus(EquipSlot slot) const {
    // A stored 25 comes back as 0.25.
    return MainItemBonuses[slot] * 0.01;
}

double Hero::GetSecondaryItemBonus(SecondaryBonusCategory category) const {
    return SecondaryItemBonuses[category] * 0.01;
}

double Hero::GetViceDamageAmount(Simulation::ViceDamage kind) const {
    return ViceDamages[kind] * 0.01;
}

double Hero::GetGemBonus(GemCategory category) const {
    return GemBonuses[category] * 0.01;
}

const SpecialEffect* Hero::GetSpecialEffect(SpecialEffectCategory category) const {
    return SpecialEffects.Find(category);
}

// A missing effect counts as 0, so callers need no null test; the amount is returned as stored,
// without the 0.01 scaling of the bonus getters.
double Hero::SpecialEffectAmount(SpecialEffectCategory category) const {
    const SpecialEffect* effect = GetSpecialEffect(category);
    return effect == nullptr ? 0.0 : effect->Amount;
}

std::shared_ptr<EquippableItem> Hero::GetEquippedItem(EquipSlot slot) const {
    return EquippedItems[slot];
}

double Hero::GetCraftingMaterialInventory(CraftingMaterial material) const {
    return CraftingMaterials[static_cast<std::size_t>(material)];
}

double Hero::GetReincarnationPoints(Simulation::RodentType rodentType) const {
    return ReincarnationPoints[rodentType];
}

double Hero::GetReincarnationLevel(Simulation::RodentType rodentType) const {
    return ReincarnationLevels[rodentType];
}

std::int64_t Hero::GetReincarnationTimes(Simulation::RodentType rodentType) const {
    return ReincarnationTimes[rodentType];
}

bool Hero::IsSkillInUse(SkillType skill) const {
    return SkillActiveTime[skill] > 0;
}

// Looks at the stored level alone, so levels added by a ring never make a skill owned.
bool Hero::OwnsSkill(SkillType skill) const {
    return SkillLevels[skill] != 0;
}

void Hero::DoSkillHit(SkillType skill) {
    SkillHit.Raise(*this, SkillTypeEventArgs{.SkillType = skill});
}

void Hero::DoSkillMissed(SkillType skill) {
    SkillMissed.Raise(*this, SkillTypeEventArgs{.SkillType = skill});
}

void Hero::StopSkillEffect(SkillType skill) {
    SkillEffectStopped.Raise(*this, SkillTypeEventArgs{.SkillType = skill});
}

void Hero::FindQuestItem(QuestObjectiveItem* item) {
    FoundQuestItem.Raise(*this, QuestObjectiveItemEventArgs{.Item = item});
}

} // namespace Brindlemoor::Simulation
