// Item widgets, the heads-up texts, the achievement pictures and the quest and victory panels.

#include "combat_view/CombatViewFixture.h"
#include "combat_view/hud/HudTextGameObjects.h"
#include "combat_view/hud/ItemDisplayGameObjects.h"
#include "combat_view/hud/QuestPanelGameObjects.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "shell/OverlayManager.h"
#include "simulation/items/EquippableItem.h"
#include "simulation/items/ItemCatalogue.h"
#include "simulation/items/RuneRecipe.h"
#include "simulation/state/NPC.h"
#include "translation/TranslationManager.h"

#include <gtest/gtest.h>

namespace Brindlemoor::Testing {
namespace {

using namespace GameObjects::CombatScene;
using namespace GameObjects::CombatScene::QuestVictoryPanel;

// Feeds widgets an item, an opponent, a count of points or a quest with rewards, and compares the
// text and layout they show. The fixture installs this small translation table, whose lists are
// picked from by position, so expected strings come from here and not from the game's own texts.
// Widgets refresh when SetItem is called or when the test raises one of the hero's change events
// by hand, always after the data has been altered. The victory fixture builds on the same base and
// adds card templates, a quest giver and an inactive panel that does its work once activated.
constexpr const char* Tables = R"({"_categories":[
  {"Header":"ITEMS","_records":[
    {"Key":"Text_Item_Bonus","Values":[{"Texts":["W {Value}","A {Value}","H {Value}","R {Value}","B {Value}","C {Value}","S {Value}","R {Value}","N {Value}"],"Index":0}]},
    {"Key":"Text_Item_Secondary_Bonus","Values":[{"Texts":["Str {Value}","Vit {Value}"],"Index":0}]},
    {"Key":"Text_Item_Special_Effects","Values":[{"Texts":["Fx {Value} {Rounded}"],"Index":0}]}]},
  {"Header":"UI","_records":[
    {"Key":"Text_BossesRemaining","Values":[{"Texts":["{Bosses} bosses"],"Index":0}]},
    {"Key":"Text_Level_Value","Values":[{"Texts":["Level {Value}"],"Index":0}]}]},
  {"Header":"ENEMIES","_records":[
    {"Key":"Rat","Values":[{"Texts":["Rat"],"Index":0}]},
    {"Key":"Boss_Prefix","Values":[{"Texts":["Big"],"Index":0}]},
    {"Key":"Category_Combat","Values":[{"Texts":["Rodent","Bird","Cat","Dog","Reptile","Bug"],"Index":0}]},
    {"Key":"Ability_Combat","Values":[{"Texts":["Charges","Heavy","Tank","Ranged","Bomber","Buffed","Precise","Precise ranged","Reviver","Healer","Poison ranged","Poison","Sides"],"Index":0}]},
    {"Key":"Category_SuperBoss","Values":[{"Texts":["Super boss"],"Index":0}]},
    {"Key":"Category_Boss","Values":[{"Texts":["Boss"],"Index":0}]}]}]})";

// A catalogue that knows a single recipe, filled in by the test. Crafting and rune look-up are
// stubs that return nothing.
class OneRecipe final : public Simulation::ItemCatalogue {
public:
    std::shared_ptr<Simulation::EquippableItem> CraftItem(Simulation::EquipSlot, double,
                                                          Simulation::RodentType, bool,
                                                          Simulation::ItemQuality,
                                                          const Simulation::ItemDefinition*) override {
        return nullptr;
    }
    [[nodiscard]] std::string RuneKeyFromRunes(const std::vector<Simulation::RuneCategory>&) const override {
        return {};
    }
    [[nodiscard]] const Simulation::RuneRecipe* GetRuneRecipe(const std::string& key) const override {
        // The pointer aims at the member, so it stays valid only as long as the catalogue does.
        // Any other key gives null.
        return key == Recipe.Key ? &Recipe : nullptr;
    }
    Simulation::RuneRecipe Recipe;
};

class HudTextsAndPanelsTest : public CombatViewTest {
protected:
    void SetUp() override {
        CombatViewTest::SetUp();
        auto container = std::make_unique<Simulation::TranslationContainer>(
            Simulation::TranslationContainer::Parse(Tables));
        // The manager is shared by all tests and takes ownership of the container, which is why
        // TearDown has to remove it again.
        Managers::TranslationManager::Instance().SetTranslator(std::move(container));
    }
    void TearDown() override {
        // The installed catalogue is a local variable of the test body and is already gone here,
        // so the pointer must be cleared before another test can look anything up.
        Simulation::ItemCatalogue::Install(nullptr);
        Managers::TranslationManager::Instance().SetTranslator(nullptr);
        CombatViewTest::TearDown();
    }
    // Starts a scene with one widget on a node that already has its rectangle and text, and
    // returns the widget. The components are added before T so that it finds them when it starts.
    // The reference belongs to the scene.
    template <class T> T& Widget() {
        T* made = nullptr;
        Start([&](Engine::Scene&) {
            Engine::Node& node = Canvas->AddChild("Widget");
            node.Add<Engine::UiRect>();
            node.Add<Engine::Text>();
            made = &node.Add<T>();
        });
        return *made;
    }
    // Works for widgets made by Widget, as it reads the text component on the widget's own node.
    static std::string Shown(const Engine::Component& widget) {
        return widget.GetNode().Get<Engine::Text>()->Content();
    }
};

TEST_F(HudTextsAndPanelsTest, SecondaryBonusesWinOverSpecialEffects) {
    auto& widget = Widget<ItemSecondaryBonusTextGameObject>();
    auto item = std::make_shared<Simulation::EquippableItem>();
    // The item has both kinds of bonus at first, and just the secondary one is shown.
    item->SecondaryBonuses = {{Simulation::SecondaryBonusCategory::StrenghtBonus, 3}};
    item->SpecialEffects = {{Simulation::SpecialEffectCategory{}, 0.5, 0}};
    widget.SetItem(item);
    EXPECT_EQ(Shown(widget), "Str 3");
    item->SecondaryBonuses.clear();
    // The item is set again because changing it in place tells the widget nothing.
    widget.SetItem(item);
    // {Value} keeps the fraction while {Rounded} turns 0.5 into 0, not 1.
    EXPECT_EQ(Shown(widget), "Fx 0.5 0");
}

TEST_F(HudTextsAndPanelsTest, ARecipesBonusesScaleWithTheItemsLevelCappedAndRingsRounded) {
    OneRecipe catalogue;
    catalogue.Recipe.Key = "Awe-Bliss";
    // Ring and weapon get the same bonus per level, so a difference in the text can only come from
    // how the slot is treated.
    catalogue.Recipe.AddMainBonus(Simulation::EquipSlot::Ring, 0.15);
    catalogue.Recipe.AddMainBonus(Simulation::EquipSlot::Weapon, 0.15);
    // The last argument is the cap on the scaled value.
    catalogue.Recipe.AddSpecialEffect(Simulation::SpecialEffectCategory{}, 0.3, 2);
    // Installed before SetItem, because the item carries only the recipe's key and the recipe
    // itself comes from the catalogue.
    Simulation::ItemCatalogue::Install(&catalogue);
    auto& widget = Widget<ItemSymbolsTextGameObject>();
    auto item = std::make_shared<Simulation::EquippableItem>();
    item->Level = 10;
    item->RuneRecipeKey = "Awe-Bliss";
    widget.SetItem(item);
    // At level 10 both main bonuses are 0.15 * 10 = 1.5; the ring's is rounded to 2 and the
    // weapon's keeps its fraction. The effect would be 0.3 * 10 = 3 but stops at its cap of 2.
    EXPECT_EQ(Shown(widget), "R 2\nW 1.5\nFx 2 2");
}

TEST_F(HudTextsAndPanelsTest, SocketsSit64ApartCentredWithTheirRunesNamed) {
    ItemSymbolsPanelGameObject* panel = nullptr;
    Start([&](Engine::Scene&) {
        Engine::Node& node = Canvas->AddChild("Sockets");
        node.Add<Engine::UiRect>();
        node.Add<Engine::Image>();
        panel = &node.Add<ItemSymbolsPanelGameObject>();
        // Four sockets are built for an item with three slots, so that one is left over to be
        // hidden. Images and texts are matched by index and must be filled in step.
        for (int i = 0; i < 4; ++i) {
            Engine::Node& socket = node.AddChild();
            socket.Add<Engine::UiRect>();
            panel->SlotImages.push_back(&socket.Add<Engine::Image>());
            panel->SlotTexts.push_back(&socket.Add<Engine::Text>());
        }
    });
    int removals = 0;
    panel->SymbolPanel = [&] { ++removals; };
    auto item = std::make_shared<Simulation::EquippableItem>();
    item->RuneSlots = 3;
    // Two runes in three slots leave the last socket open but empty.
    item->RunesInserted = {Simulation::RuneCategory{}, Simulation::RuneCategory{}};
    panel->SetItem(item);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(panel->SlotImages[i]->GetNode().IsSelfActive());
        // Three sockets 64 apart and centred on the panel stand at -64, 0 and 64.
        EXPECT_EQ(panel->SlotImages[i]->Rectangle().AnchoredPosition().X,
                  -64.0F + 64.0F * static_cast<float>(i));
    }
    EXPECT_FALSE(panel->SlotImages[3]->GetNode().IsSelfActive());
    // The rune's name is its enum name, with no translation involved.
    EXPECT_EQ(panel->SlotTexts[0]->Content(), std::string(EnumName(Simulation::RuneCategory{})));
    EXPECT_EQ(panel->SlotTexts[2]->Content(), "");
    // A click on the panel itself calls the SymbolPanel callback, once per click.
    panel->OnPointerClick({});
    EXPECT_EQ(removals, 1);
}

TEST_F(HudTextsAndPanelsTest, TheOpponentsCategoryNamesItsRankAndAnUnprefixedSuperBoss) {
    auto& category = Widget<EnemyCategoryTextGameObject>();
    auto enemy = AddEnemy(35);
    enemy->IsSuperBoss = true;
    // The numbers are positions in the table's lists, counted from 0: 1 is "Bird" among the
    // categories and "Heavy" among the abilities.
    enemy->Category = static_cast<Simulation::EnemyCategory>(1);
    enemy->Ability = static_cast<Simulation::EnemySkill>(1);
    Hero().InFrontOpponent = enemy.get();
    // Assigning the opponent doesn't notify anyone, so the event is raised by hand.
    Hero().InFrontOpponentChanged(Hero());
    // The rank line comes from Category_SuperBoss; the boss prefix belongs to the name widget, not
    // to this one.
    EXPECT_EQ(Shown(category), "Bird\nHeavy\nSuper boss");
    EXPECT_EQ(category.GetNode().Get<Engine::Text>()->Tint, (Engine::Color{0, 1, 1, 1}));
}

TEST_F(HudTextsAndPanelsTest, TheOpponentsNameCarriesTheBossPrefix) {
    auto& name = Widget<EnemyNameTextGameObject>();
    auto enemy = AddEnemy(35);
    Hero().InFrontOpponent = enemy.get();
    Hero().InFrontOpponentChanged(Hero());
    EXPECT_EQ(Shown(name), "Rat");
    enemy->IsBoss = true;
    // The opponent is the same, but its rank changed, and the name is built anew on each event.
    Hero().InFrontOpponentChanged(Hero());
    EXPECT_EQ(Shown(name), "Big Rat");
    // Losing the opponent clears the text, so the widget must cope with a null pointer when the
    // event comes.
    Hero().InFrontOpponent = nullptr;
    Hero().InFrontOpponentChanged(Hero());
    EXPECT_EQ(Shown(name), "");
}

TEST_F(HudTextsAndPanelsTest, DistancesAreAQuarterOfTheGapAndNeverNegative) {
    // 6 / 4 = 1.5, always with one decimal.
    EXPECT_EQ(EnemyDistanceTextGameObject::DistanceText(6), "(1.5 m)");
    // Overlapping battlers give a negative gap; -0.1 is raised to zero, and no minus sign may be
    // left in front of it.
    EXPECT_EQ(EnemyDistanceTextGameObject::DistanceText(-0.4F), "(0.0 m)");
}

TEST_F(HudTextsAndPanelsTest, TheUpgradeChoiceShowsOnlyWhilePointsWait) {
    auto& panel = Widget<ChooseUpgradePanelGameObject>();
    // The panel hides by a scale of 0 and not by deactivating its node, so it can go on listening
    // for the event that brings it back.
    EXPECT_EQ(panel.GetNode().LocalScale.X, 0);
    Hero().LevelPoints = 1;
    Hero().LevelPointsChanged(Hero());
    EXPECT_EQ(panel.GetNode().LocalScale.X, 1);
}

TEST_F(HudTextsAndPanelsTest, AchievementPicturesFollowTheKeyModifierAndLevel) {
    EXPECT_EQ(AchievementImageGameObject::SpriteIndices.size(), 36U);
    // The modifier is appended to the key after an underscore, and the result is what the sprite
    // table is searched by.
    EXPECT_EQ(AchievementImageGameObject::SpriteKey("CraftItemQuality", 5), "CraftItemQuality_5");
    const auto& quality = AchievementImageGameObject::SpriteIndices.at("CraftItemQuality_5");
    EXPECT_EQ(quality.Sheet, 1);
    EXPECT_EQ(quality.First, 0);
    const auto& defeat = AchievementImageGameObject::SpriteIndices.at("DefeatEnemies");
    const auto& super = AchievementImageGameObject::SpriteIndices.at("DefeatSuperBosses");
    // Ordinary enemies and super bosses share one picture, so both keys must lead to the same
    // sheet and first sprite.
    EXPECT_EQ(defeat.Sheet, super.Sheet);
    EXPECT_EQ(defeat.First, super.First);
    // An unknown key throws instead of falling back to some picture. The cast drops a result that
    // isn't needed.
    EXPECT_THROW((void)AchievementImageGameObject::GetSpritesForAchievement("Unknown", std::nullopt, 0),
                 std::out_of_range);
}

TEST_F(HudTextsAndPanelsTest, TheBossCountIgnoresTheDeadAndCountsOnlyBosses) {
    auto& text = Widget<QuestPanel::BossesRemainingTextGameObject>();
    AddEnemy(40)->IsBoss = true;
    auto dead = AddEnemy(50);
    dead->IsBoss = true;
    dead->IsDead = true;
    // A super boss without the IsBoss flag doesn't count, so of the three enemies only the first
    // is left.
    AddEnemy(60)->IsSuperBoss = true;
    // The widget counts again on the hero's bones event, so changed flags show only after it has
    // been raised.
    Hero().BonesChanged(Hero());
    // The number is simply put into the table's text, which has no singular form.
    EXPECT_EQ(Shown(text), "1 bosses");
}

// Stands in for the card prefabs with templates built in code. Rewards must be added before the
// panel is activated, since its cards are made from the quest's list.
class HudVictoryTest : public HudTextsAndPanelsTest {
protected:
    void SetUp() override {
        HudTextsAndPanelsTest::SetUp();
        for (const char* name : {"Orbs", "Runes", "RuneRecipe"}) {
            Engine::Runtime::Instance().RegisterTemplate(
                std::string(VictoryRewardsContainerGameObject::CardFolder) + name,
                [name](Engine::Node& node) {
                    node.Add<Engine::UiRect>();
                    auto& text = node.Add<Engine::Text>();
                    if (std::string(name) == "Runes") {
                        auto& card = node.Add<RunesRewardPanelGameObject>();
                        card.CategoryText = &text;
                        // The amount sits on a child node, which is why the test later reads
                        // Child(1).Child(0) for the runes card.
                        card.AmountText = &node.AddChild().Add<Engine::Text>();
                    } else if (std::string(name) == "Orbs") {
                        node.Add<OrbRewardPanelGameObject>().Text = &text;
                    } else {
                        node.Add<RuneRecipeRewardPanelGameObject>().Text = &text;
                    }
                });
        }
        auto giver = std::make_shared<Simulation::NPC>();
        giver->Key = "Giver";
        giver->TranslationState = nullptr;
        World->NPCs.push_back(giver);
        // The quest refers to its giver by key alone, so this must match the key of an NPC in the
        // world.
        QuestPtr->NPCKey = "Giver";
        Hero().Name = "Pip";
    }
    void Reward(Simulation::QuestRewardCategory category, double amount) {
        Simulation::QuestReward reward;
        reward.Category = category;
        reward.Amount = amount;
        // Each reward carries the recipe key, but just the RuneRecipe card shows it.
        reward.RuneRecipe = "Awe-Bliss";
        QuestPtr->Rewards.push_back(reward);
    }
    void StartPanel() {
        Start([this](Engine::Scene&) {
            Engine::Node& panel = Canvas->AddChild("Victory");
            panel.Add<Engine::UiRect>();
            panel.Add<Engine::Image>();
            Panel = &panel.Add<QuestVictoryPanelGameObject>();
            Panel->HeroNameText = &panel.AddChild("HeroName").Add<Engine::Text>();
            Panel->FromFacePanel = [this](const Simulation::Face&) { ++FacesShown; };
            Engine::Node& cards = panel.AddChild("Cards");
            cards.Add<Engine::UiRect>();
            Container = &cards.Add<VictoryRewardsContainerGameObject>();
            // A short delay keeps the number of frames to step small.
            Container->DelayBetweenReveals = 0.1F;
            // Left inactive so that the test itself chooses the moment of opening, after which
            // pause, name, face and cards follow.
            panel.SetActive(false);
        });
    }
    QuestVictoryPanelGameObject* Panel = nullptr;
    VictoryRewardsContainerGameObject* Container = nullptr;
    int FacesShown = 0;
};

TEST_F(HudVictoryTest, CardsComeOneADelayApartEvenWhileThePanelPausesTheWorld) {
    Reward(Simulation::QuestRewardCategory::Orbs, 1500);
    Reward(Simulation::QuestRewardCategory::Runes, 1500);
    Reward(Simulation::QuestRewardCategory::RuneRecipe, 0);
    StartPanel();
    Panel->GetNode().SetActive(true);
    EXPECT_TRUE(World->IsPaused);
    EXPECT_EQ(Panel->HeroNameText->Content(), "Pip");
    EXPECT_EQ(FacesShown, 1);
    // The first card also waits its delay: five steps aren't enough, the sixth reveals it.
    Game().Step(5);
    EXPECT_EQ(Container->CurrentReveal, 0);
    Game().Step(1);
    EXPECT_EQ(Container->CurrentReveal, 1);
    // Far more than the two remaining delays need, which also shows that the count stops at the
    // number of rewards.
    Game().Step(20);
    EXPECT_EQ(Container->CurrentReveal, 3);
    ASSERT_EQ(Container->GetNode().ChildCount(), 3U);
    for (std::size_t i = 0; i < 3; ++i) {
        Engine::Node& card = Container->GetNode().Child(i);
        const Engine::Vec2 at = card.Get<Engine::UiRect>()->AnchoredPosition();
        // The cards stand at 100, -60 and -220, in the order of the rewards.
        EXPECT_EQ(at.Y, 100.0F - 160.0F * static_cast<float>(i));
        // The sideways place and the tilt vary within half-open ranges, so only their limits can
        // be checked.
        EXPECT_GE(at.X, -300);
        EXPECT_LT(at.X, 300);
        EXPECT_GE(card.LocalRotation, -15);
        EXPECT_LT(card.LocalRotation, 15);
    }
    // Orbs are shortened to thousands, while the runes card shows the same 1500 in full.
    EXPECT_EQ(Container->GetNode().Child(0).Get<Engine::Text>()->Content(), "1.5K");
    EXPECT_EQ(Container->GetNode().Child(1).Child(0).Get<Engine::Text>()->Content(), "1500");
    EXPECT_EQ(Container->GetNode().Child(2).Get<Engine::Text>()->Content(), "Awe-Bliss");
    // Closing through the overlay manager is what lifts the pause set on opening.
    Managers::OverlayManager::Instance().ClosePanel(Panel->GetNode().Get<Engine::Image>(), true);
    EXPECT_FALSE(World->IsPaused);
}

TEST_F(HudVictoryTest, AQuestWithoutRewardsShowsNoCard) {
    StartPanel();
    Panel->GetNode().SetActive(true);
    // Long enough for several delays, so a card that came late would be seen as well.
    Game().Step(30);
    EXPECT_EQ(Container->GetNode().ChildCount(), 0U);
    Managers::OverlayManager::Instance().ClosePanel(Panel->GetNode().Get<Engine::Image>(), true);
}

} // namespace
} // namespace Brindlemoor::Testing
