// The effect templates: each carries its view and finds its pictures and clips.

#include "combat_view/effects/EffectTemplates.h"
#include "combat_view/CombatViewFixture.h"
#include "combat_view/effects/FloatingUISpawnerGameObject.h"
#include "combat_view/effects/PickUpObjectGameObject.h"
#include "combat_view/effects/SkillEffectViews.h"
#include "combat_view/effects/TreasureChestGameObject.h"
#include "combat_view/effects/VisualEffectGameObject.h"
#include "engine/animation/Animator.h"
#include "simulation/mazes/TreasureChest.h"

#include <gtest/gtest.h>

namespace Brindlemoor::Testing {
namespace {

using namespace GameObjects::CombatScene;
using namespace GameObjects::CombatScene::SkillEffects;

// Makes effect objects from their template paths and checks the component that comes back, then
// runs some of them through engine steps to see their clips finish. SetUp lets the base fixture
// prepare first, registers the templates and only then calls Start, so a test body can ask for a
// path straight away. The path checks share Expect, while the clip tests make an object, step the
// game and look at what is left.
class EffectTemplatesTest : public CombatViewTest {
protected:
    void SetUp() override {
        CombatViewTest::SetUp();
        RegisterEffectTemplates();
        Start();
    }
    // ASSERT_TRUE returns from this helper only, not from the calling test, so one missing path is
    // reported and the caller's loop goes on to the next. The trace adds the path to either
    // failure.
    template <class T> void Expect(const std::string& path) {
        SCOPED_TRACE(path);
        ASSERT_TRUE(Engine::Runtime::Instance().HasTemplate(path));
        EXPECT_NE(Make<T>(path), nullptr);
    }
};

TEST_F(EffectTemplatesTest, EverySkillWithViewsHasItsTemplate) {
    for (const char* skill : {"mousetrap", "magicbolt", "doubleimage", "magicbeam", "starshower", "curse",
                              "soulleech", "plague", "parry", "fire", "plunder", "poisonattack"}) {
        Expect<SkillEffectGameObject>(std::string("Prefabs/SkillEffects/") + skill);
    }
    int ranged = 0;
    for (const auto& kind : Managers::StatsManager::Instance().EnemyAvailabilities) {
        // The ability's enum value is the index into the definitions.
        const auto* definition = &Managers::StatsManager::Instance().EnemySkillDefinitions.at(
            static_cast<std::size_t>(kind.Ability));
        // PoisonAttack has one path without an enemy name, checked in the list above, so it is
        // left out of the paths built here.
        if (definition->PrefabsCount > 0 && kind.Ability != Simulation::EnemySkill::PoisonAttack) {
            std::string name = kind.Name;
            // The lambda takes unsigned char because std::tolower is undefined for the negative
            // values a plain char may hold. Spaces pass through unchanged, so a name of two words
            // keeps its space in the path.
            std::transform(name.begin(), name.end(), name.begin(),
                           [](unsigned char c) { return std::tolower(c); });
            std::string ability(EnumName(kind.Ability));
            std::transform(ability.begin(), ability.end(), ability.begin(),
                           [](unsigned char c) { return std::tolower(c); });
            Expect<SkillEffectGameObject>("Prefabs/SkillEffects/" + ability + "_" + name);
            ++ranged;
        }
    }
    // If no enemy matched the condition, the loop would pass without having checked anything.
    EXPECT_GT(ranged, 0);
}

TEST_F(EffectTemplatesTest, OneShotEffectsPlayTheirClipToTheEnd) {
    for (const char* name :
         {"explosion", "enemy/revive", "enemy/tankmode", "damage/consume", "rat/skeletons"}) {
        auto* effect = Make<VisualEffectGameObject>(std::string("Prefabs/VisualEffects/") + name);
        ASSERT_NE(effect, nullptr) << name;
        // The raw pointer dangles once the effect is destroyed, so the end is read from the
        // handle, which turns false. The 40 steps have to outlast the longest clip in the list.
        Engine::Handle<VisualEffectGameObject> handle(effect);
        Game().Step(40);
        EXPECT_FALSE(handle) << name;
    }
}

TEST_F(EffectTemplatesTest, ChestsOpenThroughTheirClipAndPayOnce) {
    for (int image : {0, 1}) {
        auto chest = std::make_shared<Simulation::TreasureChest>(*World);
        // Assigned directly while no view is bound. The later change goes through SetState, after
        // SetTreasureChest, so that the view is there to respond and play the opening.
        chest->State = Simulation::CharacterState::Idle;
        chest->ImageIndex = image;
        auto* view = Make<TreasureChestGameObject>("Prefabs/Combat/TreasureChest");
        view->SetTreasureChest(*chest);
        chest->SetState(Simulation::CharacterState::Attacking);
        Game().Step(60);
        EXPECT_EQ(chest->State, Simulation::CharacterState::Dead);
    }
    // One chest was opened for each image, so a total of 2 means one gem per chest, and a second
    // payment would raise it. Summing the cells keeps the test independent of which of them was
    // paid.
    int gems = 0;
    for (int cell : Hero().Gems) {
        gems += cell;
    }
    EXPECT_EQ(gems, 2);
}

TEST_F(EffectTemplatesTest, PickUpsAndQuestItemsAndTextsHaveTheirTemplates) {
    for (const char* name : {"Acorn", "Twig", "Bottle", "Cigarette", "Can", "PlasticBag", "Orb", "Symbol",
                             "Gem_Red", "Gem_Green", "Gem_Yellow", "Gem_Blue"}) {
        Expect<PickUpObjectGameObject>(std::string("Prefabs/Combat/ObjectPickUpPrefab") + name);
    }
    for (const char* key : {"Altar", "Cheese", "Marble", "Arrowhead", "Scroll", "Broach"}) {
        const std::string path = std::string(QuestObjectiveItemSpawnerGameObject::TemplateFolder) + key;
        Expect<QuestObjectiveItemGameObject>(path);
        // The carried copy of the same template: its standing part has no item and stays idle.
        auto* carried = Make<PickUpObjectGameObject>(path);
        EXPECT_FALSE(carried->GetNode().Get<QuestObjectiveItemGameObject>()->QuestObjectiveItem);
        EXPECT_FALSE(carried->IsBound());
    }
    // These four are only looked up, not made, so this says nothing about their components.
    for (const char* name :
         {"PlunderText", "FloatingMissedTextPrefab", "DamageTextPrefab", "BonesGainedPrefab"}) {
        EXPECT_TRUE(Engine::Runtime::Instance().HasTemplate(std::string("Prefabs/UI/") + name)) << name;
    }
}

} // namespace
} // namespace Brindlemoor::Testing
