// The sound table: its size and shape, the rules by which rows get their priorities, and the look-up
// with its random and indexed variants and its reported failures.

#include "rules/StatsManager.h"
#include "shell/audio/SoundManager.h"
#include "support/CryptoRandom.h"
#include "support/ErrorLog.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace Brindlemoor::Managers {
namespace {

// Checks the sound table as a flat list of rows, as the grouped SoundFiles and through
// GetSoundFile, without a running game. SoundFiles maps a category to titles and each title to the
// list of its variants; GetSoundFile picks from that list by index or at random. SetUp seeds the
// random source before it initialises the random manager and the table, and TearDown undoes the
// settings that would outlast a test. Reported empties the log as it reads it, which lets a test
// tell a quiet miss from a reported one.
class SoundTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Some tests cause errors on purpose; they are read from the log's entries, so the echo is
        // switched off.
        ErrorLog::Instance().SetEchoToStandardError(false);
        ErrorLog::Instance().ClearEntries();
        // Set before RandomManager is initialised, so that a source made there is already the
        // seeded one and the draws repeat from run to run.
        Simulation::CryptoRandom::UseSourceFactory([] { return std::make_shared<SeededByteSource>(7); });
        RandomManager::Instance().Initialize();
        Sounds().Initialize();
    }
    void TearDown() override {
        // The factory is static and the log is a shared instance, so both settings would otherwise
        // carry over into later tests of the same process.
        Simulation::CryptoRandom::UseSourceFactory({});
        ErrorLog::Instance().SetEchoToStandardError(true);
    }
    static SoundManager& Sounds() { return SoundManager::Instance(); }

    static std::vector<std::string> Files(SoundCategory category, const std::string& title) {
        std::vector<std::string> files;
        // `at` throws on an unknown category or title, so a key that is not in the table fails the
        // test instead of passing as an empty list. The files keep the order of the list, which is
        // the order an index counts in.
        for (const auto& file : Sounds().SoundFiles->at(category).at(title)) {
            files.push_back(file->Filename);
        }
        return files;
    }
    // The entries written since the last call, and forgets them.
    static std::vector<std::string> Reported() {
        // `auto` makes a copy, so the entries survive the clearing on the next line.
        auto entries = ErrorLog::Instance().Entries();
        ErrorLog::Instance().ClearEntries();
        return entries;
    }
};

TEST_F(SoundTableTest, HoldsEveryRowOnceUnderItsKey) {
    const auto rows = SoundManager::CreateSoundTable();
    EXPECT_EQ(rows.size(), 749u);
    std::set<std::pair<SoundCategory, std::string>> keys;
    std::set<std::string> titles;
    std::set<std::string> files;
    for (const auto& row : rows) {
        keys.emplace(row.Category, row.Title);
        titles.insert(row.Title);
        files.insert(row.Filename);
        EXPECT_TRUE(row.Filename.starts_with("Sounds/")) << row.Filename;
    }
    // 749 rows under 600 keys leave 149 rows that are further variants of a key. Titles are fewer
    // still because one title can stand in several categories, as an enemy's does under Idle, Hurt
    // and Attack.
    EXPECT_EQ(keys.size(), 600u);
    EXPECT_EQ(titles.size(), 300u);
    // 749 rows name 652 different files, so 97 rows reuse a file that another row already names.
    EXPECT_EQ(files.size(), 652u);

    std::set<SoundCategory> used;
    std::size_t stored = 0;
    for (const auto& [category, byTitle] : *Sounds().SoundFiles) {
        used.insert(category);
        for (const auto& [title, list] : byTitle) {
            stored += list.size();
        }
    }
    // Adding up the lists shows that grouping the rows neither dropped nor doubled one.
    EXPECT_EQ(stored, 749u);
    using enum SoundCategory;
    // The other categories have no entry at all, Crafting among them, which the test of quiet
    // misses relies on.
    EXPECT_EQ(used, (std::set<SoundCategory>{UI, Walking, Attack, Hurt, PickUp, Skill, Idle}));
}

TEST_F(SoundTableTest, RowsTakeTheirGroupsPrioritiesAndFolders) {
    struct Case {
        SoundCategory Category;
        const char* Title;
        int Priority;
        bool IsInterruptable;
        std::vector<std::string> Files;
    };
    using enum SoundCategory;
    // A title does not always tell the folder: Volcano walks on the desert files, Cow uses the
    // ox's hurt sound and SkeletonArcher_Attack_Start the rat's bow. Such borrowed files are
    // listed beside plain ones, and the flags differ even within a group, as between Mouse and
    // Capybara under Hurt.
    const Case cases[] = {
        {UI, "Fanfare_Achievement", 6, true, {"Sounds/UI/Fanfares/achievement"}},
        {UI, "VictoryFanfare", 10, false, {"Sounds/UI/Fanfares/victory_fanfare"}},
        {UI, "Cancel", 2, false, {"Sounds/UI/cancel_0", "Sounds/UI/cancel_1", "Sounds/UI/cancel_2"}},
        {UI, "Delete", 2, false, {"Sounds/UI/cancel_0", "Sounds/UI/cancel_1", "Sounds/UI/cancel_2"}},
        {Walking,
         "Volcano",
         2,
         true,
         {"Sounds/Walking/desert_0", "Sounds/Walking/desert_1", "Sounds/Walking/desert_2",
          "Sounds/Walking/desert_3", "Sounds/Walking/desert_4"}},
        {Attack,
         "Beaver_Finish_Weapon",
         4,
         true,
         {"Sounds/Heroes/Beaver/attack_impact_beaver_0", "Sounds/Heroes/Beaver/attack_impact_beaver_1"}},
        {Hurt,
         "Mouse",
         2,
         true,
         {"Sounds/Heroes/Mouse/hurt_mouse_0", "Sounds/Heroes/Mouse/hurt_mouse_1",
          "Sounds/Heroes/Mouse/hurt_mouse_2"}},
        {Hurt,
         "Capybara",
         2,
         false,
         {"Sounds/Heroes/Capybara/hurt_capybara_0", "Sounds/Heroes/Capybara/hurt_capybara_1",
          "Sounds/Heroes/Capybara/hurt_capybara_2"}},
        {PickUp, "Weasel", 6, true, {"Sounds/Heroes/Weasel/pickup_weasel"}},
        {Skill, "Mouse_Missed_DoubleStrike", 4, true, {"Sounds/UI/cancel_0"}},
        {Skill, "Weasel_Play_Fire", 4, false, {"Sounds/Heroes/Weasel/skill1_weasel"}},
        {Skill, "Weasel_Hit_AThousandCuts", 4, false, {"Sounds/Heroes/Weasel/skill5_weasel_impact"}},
        {Skill, "Porcupine_StartChannel_QuillStorm", 4, true, {"Sounds/Heroes/Porcupine/skill5_porcupine"}},
        {Skill, "SkeletonArcher_Attack_Start", 4, true, {"Sounds/Heroes/Rat/skill1_rat_bow"}},
        {Idle, "Fly", 2, true, {"Sounds/Enemies/Bee/idle0", "Sounds/Enemies/Bee/idle1"}},
        {Hurt, "Cow", 6, false, {"Sounds/Enemies/Ox/hurt"}},
        {Attack, "GoldenEagle", 4, true, {"Sounds/Enemies/Golden Eagle/attack"}},
        {Idle,
         "Executive2",
         2,
         true,
         {"Sounds/Enemies/Executive2/idle0", "Sounds/Enemies/Executive2/idle1",
          "Sounds/Enemies/Executive2/idle2"}},
        {Hurt, "Lady", 6, false, {"Sounds/Enemies/Lady/hurt0", "Sounds/Enemies/Lady/hurt1"}},
        {Skill, "Enemy_Skill_Play_RangedAttack", 6, true, {"Sounds/Enemies/Skills/play_rangedattack"}},
        {Skill,
         "Enemy_Skill_Started_TankMode",
         8,
         true,
         {"Sounds/Enemies/Skills/start_tankmode_0", "Sounds/Enemies/Skills/start_tankmode_1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Title);
        // Compares order as well as names, because GetSoundFile takes an index as a position in
        // this list.
        EXPECT_EQ(Files(c.Category, c.Title), c.Files);
        // Every variant is checked, since a random draw may return any of them and the priority
        // must not depend on which.
        for (const auto& file : Sounds().SoundFiles->at(c.Category).at(c.Title)) {
            EXPECT_EQ(file->Priority, c.Priority);
            EXPECT_EQ(file->IsInterruptable, c.IsInterruptable);
            EXPECT_EQ(file->Category, c.Category);
            EXPECT_EQ(file->Title, c.Title);
        }
    }
    // The fanfares' priorities fall in the order of the levels the fight gives them.
    int previous = 1000;
    // `previous` starts far above the priorities, so the first title passes. After that the fall
    // must be strict: Fanfare_Achievement has 6, so Fanfare_EpicBoss needs 5 or less, and two
    // equal levels would fail.
    for (const char* title : {"Fanfare_Achievement", "Fanfare_EpicBoss", "Fanfare_QuestItemFound",
                              "Fanfare_HeroLevel", "Fanfare_ItemCrafted_Epic", "Fanfare_PickUp"}) {
        const int priority = Sounds().GetSoundFile(SoundCategory::UI, title)->Priority;
        EXPECT_LT(priority, previous) << title;
        previous = priority;
    }
}

TEST_F(SoundTableTest, EveryEnemyKindOfTheRosterHasItsThreeVoices) {
    StatsManager::Instance().Initialize({});
    const auto& kinds = StatsManager::Instance().EnemyAvailabilities;
    // Stops the test if the roster is not filled; with an empty one the loop below would check
    // nothing and pass.
    ASSERT_EQ(kinds.size(), 147u);
    for (const auto& kind : kinds) {
        for (const SoundCategory category :
             {SoundCategory::Idle, SoundCategory::Hurt, SoundCategory::Attack}) {
            EXPECT_TRUE(Sounds().SoundFiles->at(category).contains(kind.Name))
                << kind.Name << " " << EnumName(category);
        }
    }
    // All names were found above, so with 147 distinct names a count of 147 leaves no idle title
    // without an enemy kind.
    EXPECT_EQ(Sounds().SoundFiles->at(SoundCategory::Idle).size(), 147u);
}

TEST_F(SoundTableTest, DrawsAVariantAtRandomOrTakesTheOneAsked) {
    std::map<std::string, int> drawn;
    // Two files drawn evenly give about 1000 each with a standard deviation near 22 (the root of
    // 2000 * 0.5 * 0.5), so the allowed 120 is more than five deviations wide and still catches a
    // lopsided draw.
    for (int i = 0; i < 2000; ++i) {
        ++drawn[Sounds().GetSoundFile(SoundCategory::Attack, "Mouse_Finish_Weapon")->Filename];
    }
    ASSERT_EQ(drawn.size(), 2u);
    for (const auto& [file, count] : drawn) {
        EXPECT_NEAR(count, 1000, 120) << file;
    }

    // Indexes count from 0, so 4 is the fifth file of this key.
    EXPECT_EQ(Sounds().GetSoundFile(SoundCategory::UI, "Lightning", 4)->Filename, "Sounds/UI/lightning_4");
    EXPECT_EQ(Sounds().GetSoundFile(SoundCategory::UI, "Confirm", 0)->Filename, "Sounds/UI/woo_0");
    // A key with one file gives it for any index.
    EXPECT_EQ(Sounds().GetSoundFile(SoundCategory::UI, "Fanfare_Achievement", 5)->Filename,
              "Sounds/UI/Fanfares/achievement");
    // Same files, separate keys.
    EXPECT_NE(Sounds().GetSoundFile(SoundCategory::UI, "Delete", 1),
              Sounds().GetSoundFile(SoundCategory::UI, "Cancel", 1));
    EXPECT_EQ(Sounds().GetSoundFile(SoundCategory::UI, "Delete", 1)->Filename,
              Sounds().GetSoundFile(SoundCategory::UI, "Cancel", 1)->Filename);
    // Covers all look-ups of this test, including index 5 on the key with a single file: none of
    // them counts as an error.
    EXPECT_TRUE(Reported().empty());
}

TEST_F(SoundTableTest, AMissingKeyIsQuietAndABadLookUpIsReported) {
    // Three ways to miss without a report: an unknown title in a category that has rows, a
    // category without rows, and a title that only begins like known ones.
    EXPECT_EQ(Sounds().GetSoundFile(SoundCategory::Walking, "Sewer"), nullptr);
    EXPECT_EQ(Sounds().GetSoundFile(SoundCategory::Crafting, "Anything"), nullptr);
    EXPECT_EQ(Sounds().GetSoundFile(SoundCategory::PickUp, "Mouse_Finish"), nullptr);
    EXPECT_TRUE(Reported().empty());

    // Just past the end and just before the start: Lightning's last index is 4, and -1 is an error
    // too, not a way to ask for a random variant.
    for (const int index : {5, -1}) {
        EXPECT_EQ(Sounds().GetSoundFile(SoundCategory::UI, "Lightning", index), nullptr);
        // Empties the log in each round, so the second index cannot pass on the entry left by the
        // first.
        const auto entries = Reported();
        ASSERT_FALSE(entries.empty());
        EXPECT_EQ(entries.front(), "SoundManager.GetSoundFile");
    }

    // A separate manager that was not initialised and so has no table. Confirm exists in the
    // shared one, which makes the null here a matter of the table and not of the key.
    SoundManager early;
    EXPECT_EQ(early.GetSoundFile(SoundCategory::UI, "Confirm"), nullptr);
    const auto entries = Reported();
    ASSERT_FALSE(entries.empty());
    EXPECT_EQ(entries.front(), "SoundManager.GetSoundFile");
}

} // namespace
} // namespace Brindlemoor::Managers
