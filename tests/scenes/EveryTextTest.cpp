// Every text the game can ask for, drawn from the shipped tables through the functions and widgets the
// screens use, for every entry of the real catalogues: no key may show through, no placeholder or
// binding may be left over and no index may fall outside its record.

#include "LifeScenesFixture.h"

#include "combat_view/hud/ItemDisplayGameObjects.h"
#include "panels/faces/FacePanel.h"
#include "panels/overlay/PhoneScreens.h"
#include "panels/quest/QuestTexts.h"
#include "panels/quest/StoryScreens.h"
#include "rules/AchievementManager.h"
#include "rules/TutorialManager.h"
#include "scenes/story/StoryScenes.h"
#include "shell/Theme.h"
#include "shell/input/GameAction.h"
#include "shell/input/InputHelper.h"
#include "simulation/characters/EnemyAvailability.h"
#include "simulation/items/EquippableItem.h"
#include "simulation/items/ItemDefinition.h"
#include "simulation/quests/Quest.h"
#include "simulation/state/NPC.h"
#include "simulation/vices/Vice.h"
#include "support/EnumInfo.h"
#include "support/Extensions.h"
#include "translation/TranslationContainer.h"
#include "translation/TranslationState.h"

#include <cmath>
#include <exception>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace Brindlemoor::Testing {
namespace {

using namespace Simulation;
using Managers::StatsManager;

// Joined by appending: a chain of + on short strings trips a false warning of the compiler's.
template <class... Parts> std::string Cat(const Parts&... parts) {
    // Each part passes through a string_view, so a number has to be turned into text by the
    // caller. The fold over the comma appends the parts from left to right.
    std::string joined;
    (joined.append(std::string_view(parts)), ...);
    return joined;
}

// Two spaces, or a space before a stop or a comma, where a word was left out (a paragraph's own
// indentation aside).
bool HasGap(std::string_view text) {
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        // The last line may have no line break after it and then runs to the end of the text.
        end = end == std::string_view::npos ? text.size() : end;
        std::string_view line = text.substr(start, end - start);
        // In a line of spaces alone find_first_not_of returns npos, which remove_prefix must not
        // be given; the smaller of the two values takes away the whole line instead.
        line.remove_prefix(std::min(line.find_first_not_of(' '), line.size()));
        // An empty filling in "Deals {Value} damage" leaves "Deals  damage", with two spaces; at
        // the end of a sentence it leaves a space before the stop.
        if (line.find("  ") != std::string_view::npos || line.find(" .") != std::string_view::npos ||
            line.find(" ,") != std::string_view::npos) {
            return true;
        }
        start = end + 1;
    }
    return false;
}

// Uses the game's own number format, so the filled texts read as they would on screen.
std::string Number(double value) {
    return Extensions::ToGameStringFormat(value);
}

class EveryTextTest : public LifeScenesTest {
protected:
    void SetUp() override {
        LifeScenesTest::SetUp();
        // The default bindings are applied here because PanelLine puts key names into the tutorial
        // lines, and these should not depend on what an earlier test had bound.
        Managers::InputHelper::ApplyDefaultBindings();
        Managers::InputHelper::Instance().Initialize();
        NewWorld();
    }
    void TearDown() override {
        // Faults are gathered during the test and reported here together, so one run shows many
        // wrong texts and not just the first. A test with no expectation of its own fails through
        // this line.
        EXPECT_TRUE(Faults.empty()) << Faults.size() << " texts are wrong, the first:\n" << FirstFaults();
        LifeScenesTest::TearDown();
    }

    static const TranslationContainer& Texts() {
        return *Managers::TranslationManager::Instance().Translator();
    }

    // Renders one text and notes what is wrong with it.
    void Check(const std::string& where, const std::function<std::string()>& render) {
        // Counted before rendering, so a text that throws is still part of the total that some
        // tests compare at their end.
        ++Checked;
        std::string text;
        try {
            text = render();
        } catch (const std::exception& failure) {
            // An exception, such as an index outside its record, becomes one more fault, and the
            // caller's loop goes on with the next text.
            Faults.push_back(Cat(where, ": ", failure.what()));
            return;
        }
        // One fault at most is noted per text, and the first match wins. The binding mark is
        // tested before the underscore because a leftover binding such as "@@Key_...@@" contains
        // both.
        const char* fault = nullptr;
        if (text.empty()) {
            fault = "is empty";
        } else if (text.find_first_of("{}") != std::string::npos) {
            fault = "keeps a placeholder";
        } else if (text.find("@@") != std::string::npos) {
            fault = "keeps a binding";
        } else if (text.find('_') != std::string::npos) {
            // Keys are written with underscores, as in "Skill_Titles", so an underscore in the
            // result is taken for a key that found no text. A text that rightly contains one
            // cannot go through this check.
            fault = "shows a key";
        } else if (HasGap(text)) {
            fault = "has a gap where a word is missing";
        }
        if (fault != nullptr) {
            Faults.push_back(Cat(where, " ", fault, ": ", text));
        }
    }
    // A lookup by category and key, whose record must be there: a missing key would be shown as it
    // stands, which for many names reads like a text.
    void Check(const std::string& where, std::string_view category, const std::string& key,
               std::optional<int> entry, std::optional<int> value) {
        const TranslationCategory* found = Texts().FindCategory(category);
        if (found == nullptr || found->Records.Find(key) == nullptr) {
            // A missing record is noted without raising Checked, so the tests that compare the
            // total will show the difference as well.
            Faults.push_back(Cat(where, ": no ", category, " text ", key));
            return;
        }
        Check(where, [&] { return Texts().Translate(category, key, entry, value); });
    }

    // A widget of the item card, on a node of the running scene, as the card builds it.
    template <class Widget> Widget& ItemWidget() {
        // Needs an open scene, since the probe is added below the root of the current one. The
        // rectangle and the text come before the widget: the widget writes to the text on its own
        // node, which is where Shown reads it.
        Engine::Node& node = Engine::Runtime::Instance().Current()->Root().AddChild("Probe");
        node.Add<Engine::UiRect>();
        node.Add<Engine::Text>();
        return node.Add<Widget>();
    }
    static std::string Shown(const Engine::Component& widget) {
        return widget.GetNode().Get<Engine::Text>()->Content();
    }

    // A tutorial or manual line as the tutorial panel shows it to a player with a keyboard and a
    // controller: the device mark taken off and every binding put in. Keys are named by the default
    // bindings; no controller is connected here, so "(button)" stands in for its elements.
    static std::string PanelLine(std::string line) {
        if (line.starts_with("KB#") || line.starts_with("JS#")) {
            // The device mark is three characters long and is looked for only at the start of the
            // line.
            line.erase(0, 3);
        }
        auto& input = Managers::InputHelper::Instance();
        constexpr int player = Managers::InputHelper::PLAYER_0_ID;
        for (const auto action : EnumValues<Input::GameAction>()) {
            const std::string name(EnumName(action));
            const int id = Input::ActionId(action);
            // These actions have two directions, each with a binding mark of its own: "_0@@" ends
            // the negative one and "_1@@" the positive one. Every other action has a single mark
            // without a number.
            const bool twoWay = action == Input::GameAction::MoveHorizontal ||
                                action == Input::GameAction::MoveVertical ||
                                action == Input::GameAction::ScrollTextVertical ||
                                action == Input::GameAction::MoveHorizontalMenu ||
                                action == Input::GameAction::MoveVerticalMenu ||
                                action == Input::GameAction::ScrollTextHorizontal;
            if (twoWay) {
                for (const bool positive : {false, true}) {
                    const std::string end = positive ? "_1@@" : "_0@@";
                    // The mark is matched up to its closing signs, so MoveHorizontal does not take
                    // a piece out of a mark for MoveHorizontalMenu. A mark that fits no action
                    // stays in the line, and Check reports it as a leftover binding.
                    ReplaceAll(line, Cat("@@Key_", name, end),
                               input.GetKeyTextForAction(player, id, true, positive));
                    ReplaceAll(line, Cat("@@Joy_", name, end), "(button)");
                }
            } else {
                ReplaceAll(line, Cat("@@Key_", name, "@@"),
                           input.GetKeyTextForAction(player, id, false, false));
                ReplaceAll(line, Cat("@@Joy_", name, "@@"), "(button)");
            }
        }
        return line;
    }

    std::string FirstFaults() const {
        std::string list;
        // Lists at most 40 faults to keep the message readable; the total stands in front of it in
        // TearDown.
        for (std::size_t i = 0; i < Faults.size() && i < 40; ++i) {
            list += Cat(Faults[i], "\n");
        }
        return list;
    }

    std::vector<std::string> Faults;
    // Number of texts rendered. Comparing it with a known total shows that the loops really went
    // through the whole catalogue, since an empty catalogue would produce no faults either.
    int Checked = 0;
};

TEST_F(EveryTextTest, SkillsAtEveryStageOfGrowth) {
    const auto& stats = StatsManager::Instance();
    Simulation::Hero& hero = LifeScenesTest::Hero();
    // The fillings below are shares of the hero's weapon damage, skill power and health, so these
    // have to be calculated first.
    hero.CalculateAllStats();
    for (const auto rodent : EnumValues<RodentType>()) {
        for (const SkillDefinition& definition : stats.GetSkillsForRodent(rodent)) {
            const int skill = static_cast<int>(definition.SkillType);
            const std::string name(EnumName(definition.SkillType));
            Check(Cat(name, " title"), "SKILLS", "Skill_Titles", 0, skill);
            Check(Cat(name, " description"), "SKILLS", "Skill_Descriptions", 0, skill);
            // Only a skill that lasts may say for how long.
            const std::string stated = Texts().Translate("SKILLS", "Skill_Stats", 0, skill);
            if (stated.find("{ActiveTime}") != std::string::npos && definition.BaseActiveTime <= 0) {
                Faults.push_back(Cat(name, " names a duration it does not have: ", stated));
            }
            for (const double level : {1.0, 40.0, StatsManager::SKILL_LEVEL_CEILING}) {
                const SkillBonusValues bonus = stats.GetSkillBonus(definition.SkillType, level);
                // The list is flat, a placeholder followed by its value, and the loop below goes
                // on in pairs in the same way.
                Replacements fills{"{ActiveTime}", Number(stats.GetSkillActiveTime(definition.SkillType))};
                for (std::size_t i = 0; i < bonus.size(); ++i) {
                    const std::string n = std::to_string(i);
                    // A bonus is read as a percentage: 40 becomes a share of 0.4, which for a
                    // health of 500 would fill in 200.
                    const double share = bonus[i] * 0.01;
                    for (const auto& [form, amount] :
                         {std::pair{"Value", bonus[i]}, std::pair{"IntValue", std::trunc(bonus[i])},
                          std::pair{"WeaponDamage", share * hero.WeaponDamage},
                          std::pair{"SkillPower", share * hero.SkillPower},
                          std::pair{"MaxHealth", share * hero.MaxHealth}}) {
                        // Yields names such as {Value0} or {MaxHealth1}, numbered by the place of
                        // the bonus. All the forms are offered for each bonus, and a text uses
                        // those it names.
                        fills.push_back(Cat("{", form, n, "}"));
                        fills.push_back(Number(amount));
                    }
                }
                // A parameter the text names must be one the skill has.
                Check(Cat(name, " at level ", Number(level)), [&] {
                    return Texts().TranslateWithReplacements("SKILLS", "Skill_Stats", 0, skill, fills);
                });
            }
        }
    }
    Check("unknown skill", "UI", "Text_Unknown", std::nullopt, std::nullopt);
    // There are 36 skills with a title, a description and three levels of stats each, and the one
    // unknown text: 181.
    EXPECT_EQ(Checked, 36 * 5 + 1);
}

TEST_F(EveryTextTest, EveryViceByNameQuestionAndEffect) {
    for (const ViceDefinition& vice : Managers::ViceManager::Instance().ViceDefinitions) {
        const std::string where = Cat("vice ", std::to_string(vice.Index));
        Check(Cat(where, " name"), "VICES", "Vice_Keys", 0, vice.Index);
        Check(Cat(where, " question"), "VICES", "Question_Vice_Keys", 0, vice.Index);
        Check(Cat(where, " effect"), [&] {
            // The name and the question belong to the single vice, but the effect is looked up by
            // kind. Vice 45, for example, shares the text of kind 2 with 19 others and fills in
            // its own amount of 9.
            return Texts().TranslateWithReplacements("VICES", "Vice_Damages", 0,
                                                     static_cast<int>(vice.ViceDamage),
                                                     {"{Value}", Number(vice.MaxAmount)});
        });
    }
    for (int kind = 0; kind < 19; ++kind) {
        Check(Cat("challenge page ", std::to_string(kind)), "UI", "Text_Challenges_Kinds", 0, kind);
    }
    // Three texts for each of the 380 vices and one heading for each of the 19 kinds: 1159.
    EXPECT_EQ(Checked, 380 * 3 + 19);
}

TEST_F(EveryTextTest, EveryItemOfEveryPictureWithItsBonusesAndStory) {
    // Opened first because the item widgets are placed in the running scene.
    Open("CombatScene");
    auto& items = Managers::ItemsManager::Instance();
    using namespace GameObjects::CombatScene;
    auto& name = ItemWidget<ItemNameTextGameObject>();
    auto& story = ItemWidget<ItemStoryTextGameObject>();
    auto& quality = ItemWidget<ItemQualityTextGameObject>();
    auto& level = ItemWidget<ItemLevelTextGameObject>();
    auto& bonuses = ItemWidget<ItemStatsTextGameObject>();
    auto& secondary = ItemWidget<ItemSecondaryBonusTextGameObject>();
    std::set<int> pictures;
    for (std::size_t row = 0; row < items.ItemDefinitions.size(); ++row) {
        const ItemDefinition& definition = items.ItemDefinitions[row];
        // Both ends of the picture range belong to it, so a definition with equal ends is still
        // crafted once.
        for (int image = definition.MinImageIndex; image <= definition.MaxImageIndex; ++image) {
            // The crafting level is raised to at least 1, even where the definition starts lower.
            const auto item = items.CraftItem(definition, std::max(1.0, definition.MinCraftingLevel));
            ASSERT_NE(item, nullptr);
            item->ImageIndex = image;
            // The picture has just been set by hand, so the item's texts are created again to go
            // with it. Done before the change, they would belong to the picture the item was
            // crafted with.
            items.CreateItemTranslation(*item, definition);
            pictures.insert(image);
            const std::string where =
                Cat("item row ", std::to_string(row), ", picture ", std::to_string(image));
            for (auto* widget :
                 std::initializer_list<ItemTextGameObject*>{&name, &quality, &level, &bonuses}) {
                Check(where, [&] {
                    // The item is set inside the checked function, so an exception thrown while
                    // the widget builds its text is noted against this item and does not end the
                    // test.
                    widget->SetItem(item);
                    return Shown(*widget);
                });
            }
            // A plain name in every wording its quality has.
            if (TranslationChoice* wording = item->NameTranslationState->GetChoice("Item_Name")) {
                const auto& wordings = Texts().FindCategory("ITEMS")->Records.Find("Item_Name")->Values;
                const auto count =
                    static_cast<int>(wordings.at(static_cast<std::size_t>(wording->EntryIndex)).Texts.size());
                for (int variant = 0; variant < count; ++variant) {
                    // Changes the choice held by the item itself. SetItem has to follow each
                    // change for the widget to build its text again.
                    wording->ValueIndex = variant;
                    Check(Cat(where, " wording ", std::to_string(variant)), [&] {
                        name.SetItem(item);
                        return Shown(name);
                    });
                }
            }
            // The extras are looked at only when the item has some, since an empty text would be
            // noted as a fault.
            if (!item->SecondaryBonuses.empty() || !item->SpecialEffects.empty()) {
                Check(Cat(where, " extras"), [&] {
                    secondary.SetItem(item);
                    return Shown(secondary);
                });
            }
            // The comparison relies on the order of the enumerators: the story is asked for just
            // the qualities that come after Exceptional.
            if (item->Quality > ItemQuality::Exceptional) {
                Check(Cat(where, " story"), [&] {
                    story.SetItem(item);
                    return Shown(story);
                });
            }
        }
    }
    // A set, so a picture that appears in several rows counts once; together the rows must cover
    // 120 different ones.
    EXPECT_EQ(pictures.size(), 120U);
    // Every special effect, whichever item carries it.
    for (int effect = 0; effect < 82; ++effect) {
        Check(Cat("special effect ", std::to_string(effect)), [&] {
            // Both placeholders are given sample values. What matters here is that no text names a
            // placeholder other than these two.
            return Texts().TranslateWithReplacements("ITEMS", "Text_Item_Special_Effects", 0, effect,
                                                     {"{Value}", "12.5", "{Rounded}", "2"});
        });
    }
}

TEST_F(EveryTextTest, EveryEnemyAsTheFightAndTheBestiaryNameIt) {
    const auto& roster = StatsManager::Instance().EnemyAvailabilities;
    ASSERT_EQ(roster.size(), 147U);
    for (const EnemyAvailability& enemy : roster) {
        // The enemy's name is itself the key of its text, so renaming an entry of the roster
        // without its record shows up here.
        Check(enemy.Name, "ENEMIES", enemy.Name, 0, 0);
        Check(Cat(enemy.Name, " category"), "ENEMIES", "Category_Combat", 0,
              static_cast<int>(enemy.Category));
        Check(Cat(enemy.Name, " category details"), "ENEMIES", "Category_Details", 0,
              static_cast<int>(enemy.Category));
        Check(Cat(enemy.Name, " ability"), "ENEMIES", "Ability_Combat", 0, static_cast<int>(enemy.Ability));
        Check(Cat(enemy.Name, " ability details"), "ENEMIES", "Ability_Details", 0,
              static_cast<int>(enemy.Ability));
        for (const auto flag : EnumValues<EnemySpecial>()) {
            // The species are flags, and an enemy with several is checked once for each. The value
            // without any bits is passed over, and Special_None has its own check after the loop.
            if (flag != EnemySpecial{} && HasFlag(enemy.EnemySpecial, flag)) {
                Check(Cat(enemy.Name, " species"), "ENEMIES", Cat("Special_", EnumName(flag)), 0, 0);
            }
        }
        for (const std::string& zone : enemy.Zones) {
            Check(Cat(enemy.Name, " zone"), "ENEMIES", Cat("Zone_", zone), 0, 0);
        }
        for (const QuestLocation location : enemy.Locations) {
            Check(Cat(enemy.Name, " climate"), "ENEMIES", "Text_Location_Names", 0,
                  static_cast<int>(location));
        }
    }
    for (const char* key : {"Boss_Prefix", "Category_Boss", "Category_SuperBoss", "Special_None",
                            "Zone_EVERY", "Text_Location_EVERY", "Text_Completed"}) {
        // These keys are checked by name, so that they are covered whatever the roster contains.
        Check(key, "ENEMIES", key, 0, 0);
    }
}

TEST_F(EveryTextTest, EveryAchievementAtEveryLevel) {
    for (const auto& row : Managers::AchievementManager::Table) {
        std::string key(row.Key);
        if (row.Modifier) {
            // Achievements may share a key and differ by a modifier, which is appended before the
            // suffix: a modifier of 3 gives a key ending in "3_Title". The level then picks the
            // entry within the record for the title, while the description has a single one with
            // the goal filled in.
            key += std::to_string(*row.Modifier);
        }
        const std::string where = std::string(row.ExternalKey);
        Check(Cat(where, " title"), "ACHIEVEMENTS", Cat(key, "_Title"), 0, row.Level);
        Check(Cat(where, " goal"), [&] {
            std::string text = Texts().Translate("ACHIEVEMENTS", Cat(key, "_Description"), 0, 0);
            ReplaceAll(text, "{Goal}", Number(row.Goal));
            return text;
        });
    }
    // Two texts for each row, so the table has to hold 180 rows.
    EXPECT_EQ(Checked, 360);
}

TEST_F(EveryTextTest, EveryPlaceRankAndQuestOfEveryRank) {
    for (const QuestAvailability& place : Managers::QuestManager::Instance().QuestAvailabilities) {
        Check(place.Key, "QUESTS", Cat("Location_", place.Key), std::nullopt, std::nullopt);
    }
    Simulation::Hero& hero = LifeScenesTest::Hero();
    for (int rank = 0; rank < 20; ++rank) {
        // ArmyRankTitle is asked of the hero and takes no rank, so the rank must be set on the
        // hero first.
        hero.ArmyRank = rank;
        Check(Cat("rank ", std::to_string(rank)), [&] { return hero.ArmyRankTitle(); });
        for (const auto& quest :
             Managers::QuestManager::Instance().CreateQuestsForArmyRank(World(), rank, 1 + rank)) {
            const std::string where = Cat("rank ", std::to_string(rank), " quest ", quest->Availability.Key);
            // The same function words the task and the progress, told apart by its flag; both are
            // checked because each may use other placeholders.
            Check(Cat(where, " task"),
                  [&] { return GameObjects::QuestObjectiveText(*quest, false, Texts()); });
            Check(Cat(where, " progress"),
                  [&] { return GameObjects::QuestObjectiveText(*quest, true, Texts()); });
            Check(Cat(where, " reward"), [&] { return GameObjects::QuestRewardText(*quest, rank, Texts()); });
        }
    }
}

TEST_F(EveryTextTest, TheStoryFromOpeningToEveryEnding) {
    const auto entryLines = [&](const std::string& where, const char* key, int entry) {
        const TranslationEntry texts = GameObjects::StoryEntry(key, entry);
        if (texts.Texts.empty()) {
            // An entry without lines would pass through the loop below without a single check, so
            // it is noted as a fault of its own.
            Faults.push_back(Cat(where, " has no lines"));
        }
        for (std::size_t line = 0; line < texts.Texts.size(); ++line) {
            Check(Cat(where, " line ", std::to_string(line)), [&] { return texts.Texts[line]; });
        }
    };
    entryLines("opening", "Text_FirstStory", 0);
    // There is one introduction for every ten vices overcome: 0 to 380 in tens gives the entries 0
    // to 38, with both ends included.
    for (int overcome = 0; overcome <= 380; overcome += 10) {
        entryLines(Cat("king's introduction ", std::to_string(overcome / 10)), "Text_KingRodentIntro",
                   overcome / 10);
    }
    for (int rodent = 0; rodent < 6; ++rodent) {
        entryLines(Cat("ending ", std::to_string(rodent)), "Text_NoMoreVices", rodent);
    }

    auto& story = Managers::StoryManager::Instance();
    // Sayings and jokes are drawn at random, so sixty rounds give a broad sample and no proof that
    // every line has been seen.
    for (int draw = 0; draw < 60; ++draw) {
        Check("king's saying", [&] { return GameObjects::KingRodentSaying(story.GetRodentKingSaying()); });
        Check("loading joke", [&] {
            // A new state for each round, so that a new joke is drawn and not the earlier one
            // repeated.
            TranslationState state;
            Texts().DefineTranslationState(state, "UI", "Text_Loading_Funnies");
            return Extensions::FirstLetterToUpperCase(Texts().Translate(state));
        });
    }
    std::set<std::string> names;
    for (int game = 0; game < 10; ++game) {
        for (const auto& npc : story.CreateNPCs()) {
            Check(npc->Key, [&] { return Texts().Translate(*npc->TranslationState); });
        }
        for (const auto rodent : EnumValues<RodentType>()) {
            const auto hero = story.CreateStory(rodent);
            // The story is optional and is dereferenced in the next check, so the test has to stop
            // here if there is none.
            ASSERT_TRUE(hero.has_value());
            Check(Cat(EnumName(rodent), " story"), [&] { return story.TranslateHeroStory(*hero); });
        }
    }
}

TEST_F(EveryTextTest, TheCreditsScroll) {
    Open("CreditsScene");
    // The credits are the scene's own text, not a lookup: the libraries' names keep their underscores.
    const std::string credits = TextAt("Band/Clip/Names");
    EXPECT_FALSE(credits.empty());
    EXPECT_EQ(credits.find_first_of("{}@"), std::string::npos) << credits;
}

TEST_F(EveryTextTest, TutorialPagesLineByLine) {
    const TranslationCategory* category = Texts().FindCategory("TUTORIALS");
    ASSERT_NE(category, nullptr);
    const TranslationRecord* pages = category->Records.Find("TutorialTexts");
    ASSERT_NE(pages, nullptr);
    // The start-up makes the triggers; a test that comes first makes them as it would.
    auto& tutorials = Managers::TutorialManager::Instance();
    if (tutorials.TutorialItems.empty()) {
        tutorials.CreateTutorialItems();
    }
    ASSERT_EQ(tutorials.TutorialItems.size(), 18U);
    for (const auto& item : tutorials.TutorialItems) {
        // Guards the subscript in the next statement: a trigger without a page of its own ends the
        // test before anything is read past the last page.
        ASSERT_LT(static_cast<std::size_t>(item->Index), pages->Values.size());
        const auto& lines = pages->Values[static_cast<std::size_t>(item->Index)].Texts;
        for (std::size_t line = 0; line < lines.size(); ++line) {
            // PanelLine takes its line by value, so the marks are replaced in a copy and the
            // shared table keeps them.
            Check(Cat("tutorial ", std::to_string(item->Index), " line ", std::to_string(line)),
                  [&] { return PanelLine(lines[line]); });
        }
    }
}

// The first node below `node` of that name.
Engine::Node* Named(Engine::Node& node, const std::string& name) {
    // Searches depth first: the node itself, then each child with everything below it, in order.
    // Where a name occurs more than once, the first one met on that path is returned, and null if
    // there is none.
    if (node.Name() == name) {
        return &node;
    }
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        if (Engine::Node* found = Named(node.Child(i), name)) {
            return found;
        }
    }
    return nullptr;
}

TEST_F(EveryTextTest, TheManualOnThePhone) {
    // The manual screen is built alone on the canvas of a small scene registered for this test, so
    // the names searched below can come only from it and the canvas.
    Engine::Runtime::Instance().RegisterScene("ManualHost", [](Engine::Scene& scene) {
        Engine::Node& canvas = *Shell::SceneCanvas(scene).Canvas;
        Panels::BuildManualScreen(Theme::Group(canvas, {.Size = Panels::ScreenSize}, "Screen"));
    });
    Open("ManualHost");
    Engine::Node& root = Engine::Runtime::Instance().Current()->Root();
    const auto shown = [&](const std::string& name) {
        Engine::Node* node = Named(root, name);
        // A missing node, or one without a text, gives an empty string, which Check then notes as
        // an empty text; no separate test for null is needed.
        return node != nullptr && node->Get<Engine::Text>() != nullptr ? node->Get<Engine::Text>()->Content()
                                                                       : std::string();
    };
    Check("manual title", [&] { return shown("Title"); });
    int sections = 0;
    // Counts upwards from Section0 until a number is missing, so the sections must be numbered
    // without a gap. One left out would end the count early and hide those after it.
    for (; Named(root, Cat("Section", std::to_string(sections))) != nullptr; ++sections) {
        const std::string n = std::to_string(sections);
        Check(Cat("manual heading ", n), [&] { return shown(Cat("Heading", n)); });
        Check(Cat("manual section ", n), [&] { return shown(Cat("Section", n)); });
    }
    // From walking to the auto-player, every lesson a newcomer needs has its section.
    EXPECT_GE(sections, 15);
}

} // namespace
} // namespace Brindlemoor::Testing
