// The record screens of the phone, each built into a plain screen-sized node: the bestiary's rows and
// the gate of its facts, the pantheon's numbering and pages, and the achievements' badges.

#include "RecordsFixture.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/Widgets.h"
#include "panels/achievements/AchievementTexts.h"
#include "panels/achievements/AchievementsScreen.h"
#include "panels/bestiary/BestiaryScreen.h"
#include "panels/faces/FacePanel.h"
#include "panels/overlay/PhoneScreens.h"
#include "panels/pantheon/PantheonScreen.h"
#include "shell/Theme.h"
#include "simulation/characters/EnemyAvailability.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>

namespace Brindlemoor::Testing {
namespace {

using namespace GameObjects::CombatScene;

// Builds one phone screen over a prepared world and reads its rows, texts, tints and fill amounts,
// directly or after calling a row's OnClick or a method of the panel. Data that fills a list, such
// as finished lives, is put in the world before StartScreen. Where a test changes data afterwards,
// it calls the panel again, through SetEnemyAvailability, UpdateAchievementContainers or a click,
// before it reads the result.
class RecordScreensTest : public RecordsTest {
protected:
    // Panel appears only in the return type, so the caller has to name it, and it must be the type
    // that the given build function creates, since the object is looked up by type.
    template <class Panel> Panel& StartScreen(void (*build)(Engine::Node&)) {
        Start([build](Engine::Node& canvas) {
            build(Theme::Group(canvas, {.Size = Panels::ScreenSize}, "Screen"));
        });
        auto* panel = Engine::Runtime::Instance().FindObjectOfType<Panel>();
        EXPECT_NE(panel, nullptr);
        return *panel;
    }

    // A finished life of the rodent type, ended `minutes` after the first.
    void AddLife(Simulation::RodentType type, int minutes) {
        auto record = std::make_shared<Simulation::ReincarnationRecord>();
        record->RodentType = type;
        // A default time point is the clock's epoch, so the minutes serve as a plain sorting key.
        record->EndDate =
            Simulation::ReincarnationRecord::Clock::time_point{} + std::chrono::minutes(minutes);
        // Lives are stored in the order of the calls, which lets a test hand the screen a history
        // that is not sorted by end date.
        World->ReincarnationHistory.push_back(record);
    }
};

// ---- bestiary ----

TEST_F(RecordScreensTest, TheBestiaryNamesOnlyTheKindsMetAndSortsByName) {
    const auto& roster = Managers::StatsManager::Instance().EnemyAvailabilities;
    const auto& met = roster[10];
    World->EnemiesEncountered.Add(met.Name);
    World->EnemiesDefeated.Insert(met.Name, 1);
    auto& panel = StartScreen<BeastiaryPanel::BeastiaryPanelGameObject>(Panels::BuildBestiaryScreen);
    ASSERT_EQ(panel.EnemyNameRecordPanels.size(), roster.size());

    const auto lower = [](std::string text) {
        // The lambda takes an unsigned char because tolower is undefined for negative values,
        // which the bytes of an accented letter can be where char is signed.
        std::transform(text.begin(), text.end(), text.begin(),
                       [](unsigned char c) { return std::tolower(c); });
        return text;
    };
    std::string previous;
    int named = 0;
    for (auto* row : panel.EnemyNameRecordPanels) {
        // A hidden row shows question marks, yet its place still follows its translated name,
        // compared without regard to case. The first comparison is against an empty string and so
        // holds.
        const std::string name = Translate("ENEMIES", row->EnemyAvailability->Name);
        EXPECT_LE(lower(previous), lower(name));
        previous = name;
        EXPECT_EQ(row->Border->Tint, BeastiaryPanel::BorderColorFor(*row->EnemyAvailability));
        // The rows point at the roster's own entries, so the address finds the met kind wherever
        // the sorting has put it.
        if (row->EnemyAvailability == &met) {
            ++named;
            EXPECT_EQ(row->Text->Content(), name);
        } else {
            EXPECT_EQ(row->Text->Content(), "?????");
            row->OnClick();
            EXPECT_EQ(panel.CurrentEnemyAvailability, nullptr) << "an unmet kind does not open";
        }
    }
    EXPECT_EQ(named, 1);
    EXPECT_FALSE(panel.DetailsPanel->GetNode().IsActive());
}

TEST_F(RecordScreensTest, TheBestiaryUnlocksAFactEveryTwentyFiveDefeats) {
    Simulation::EnemyAvailability kind;
    kind.Name = "Fox";
    // The flags are joined through int, and each of the two gives the panel one species line.
    kind.EnemySpecial =
        static_cast<Simulation::EnemySpecial>(static_cast<int>(Simulation::EnemySpecial::Canine) |
                                              static_cast<int>(Simulation::EnemySpecial::Wild));
    // These three zones together make the closing climate line read as everywhere, which the check
    // at the end relies on.
    for (const char* zone : {"EUC", "EUN", "EUW"}) {
        kind.Zones.Add(zone);
    }
    auto& panel = StartScreen<BeastiaryPanel::BeastiaryPanelGameObject>(Panels::BuildBestiaryScreen);
    auto& details = *panel.DetailsPanel;
    World->EnemiesEncountered.Add(kind.Name);

    const auto lockedLines = [&details] {
        int locked = 0;
        for (auto* text :
             {details.HeaderText, details.SpecialsText, details.CategroyText, details.CategroyDetailsText,
              details.AbilityText, details.AbilityDetailsText, details.FoundInText, details.ClimatesText}) {
            const std::string& content = text->Content();
            for (std::size_t at = content.find("???"); at != std::string::npos;
                 at = content.find("???", at + 3)) {
                ++locked;
            }
        }
        return locked;
    };
    const auto needed = [](int more) {
        std::string text = Translate("ENEMIES", "Text_Defeat_For_Next");
        // The 7 is the length of {Value}.
        text.replace(text.find("{Value}"), 7, std::to_string(more));
        return text;
    };
    // Eleven lines: the name, two species, four of fighting, three zones and one of "everywhere".
    struct Case {
        int Defeats;
        int Locked;
        std::string Closing;
    };
    // The first defeat opens one line and every full 25 another, so the locked lines are 11 - 1 -
    // defeats / 25 in whole numbers: 25 gives 9, 249 gives 11 - 1 - 9 = 1 and 250 gives 0. The
    // closing text asks for 25 - defeats % 25 more, which is 24 after 1 defeat, 25 after 25 and 1
    // after 249.
    const Case cases[] = {{1, 10, needed(24)},
                          {25, 9, needed(25)},
                          {249, 1, needed(1)},
                          {250, 0, Translate("ENEMIES", "Text_Completed")}};
    for (const auto& [defeats, locked, closing] : cases) {
        World->EnemiesDefeated.Insert(kind.Name, defeats);
        // No frame is stepped in this loop, so the texts have to be rewritten within this call.
        panel.SetEnemyAvailability(&kind);
        EXPECT_EQ(lockedLines(), locked) << defeats;
        EXPECT_EQ(details.RequiredCountText->Content(), closing) << defeats;
    }
    EXPECT_EQ(details.HeaderText->Content(), Translate("ENEMIES", "Fox"));
    EXPECT_EQ(details.ClimatesText->Content(), Translate("ENEMIES", "Text_Location_EVERY"));
    EXPECT_EQ(details.RequiredCountText->Tint, (Engine::Color{0, 0.25F, 0, 1}));
}

// ---- pantheon ----

TEST_F(RecordScreensTest, ThePantheonNumbersEachRodentsLivesInTheOrderTheyEnded) {
    // The second Capybara life is stored before the Mouse life but ended after it, so a list in
    // stored order would not match the expected one.
    AddLife(Simulation::RodentType::Capybara, 1);
    AddLife(Simulation::RodentType::Capybara, 3);
    AddLife(Simulation::RodentType::Mouse, 2);
    auto& panel = StartScreen<PantheonPanel::PantheonPanelGameObject>(Panels::BuildPantheonScreen);
    const std::string capybara = Translate("RODENT", "Rodent_Titles", 1);
    const std::string mouse = Translate("RODENT", "Rodent_Titles", 0);
    const std::vector<std::string> expected{capybara + " #1", mouse + " #1", capybara + " #2"};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(panel.HeroRecordPanels[i]->Text->Content(), expected[i]);
    }
    // There is a fourth row although only three lives have ended: a row without a life is switched
    // off, not left out.
    EXPECT_FALSE(panel.HeroRecordPanels[3]->GetNode().IsActive()) << "the running life is not listed";

    panel.HeroRecordPanels[2]->OnClick();
    EXPECT_EQ(panel.DetailsPanel->HeaderText->Content(), expected[2]);
    EXPECT_EQ(panel.DetailsPanel->VicesText->Content(), "") << "a life without vices";
    EXPECT_FALSE(panel.DetailsPanel->FacePanel->GetNode().IsActive()) << "a life without a face";
}

TEST_F(RecordScreensTest, ThePantheonPagesWrapAroundAtBothEnds) {
    {
        // The reference stays inside this block because the next StartScreen loads the scene again
        // and makes a new panel.
        auto& empty = StartScreen<PantheonPanel::PantheonPanelGameObject>(Panels::BuildPantheonScreen);
        EXPECT_EQ(empty.PageText->Content(), "1 / 1");
        EXPECT_EQ(empty.RecordList->SizeDelta().Y, 8);
    }
    for (int i = 0; i < 12; ++i) {
        AddLife(static_cast<Simulation::RodentType>(i % 6), i);
    }
    auto& panel = StartScreen<PantheonPanel::PantheonPanelGameObject>(Panels::BuildPantheonScreen);
    ASSERT_EQ(panel.PageSize, 5);
    // Twelve lives at five to a page fill two pages and leave two lives for a third.
    EXPECT_EQ(panel.TotalPages, 3);
    // Pages count from 0 while the text counts from 1, so page 2 reads 3 / 3. A plain remainder
    // would not wrap here, since -1 % 3 is -1 in C++.
    panel.ChangePage(-1);
    EXPECT_EQ(panel.CurrentPage, 2);
    EXPECT_EQ(panel.PageText->Content(), "3 / 3");
    // The empty list measured 8, so the two rows of this page add 112 each: 8 + 2 * 112 = 232.
    EXPECT_EQ(panel.RecordList->SizeDelta().Y, 232);
    const auto shown = std::count_if(panel.HeroRecordPanels.begin(), panel.HeroRecordPanels.end(),
                                     [](auto* row) { return row->GetNode().IsActive(); });
    EXPECT_EQ(shown, 2);
    panel.ChangePage(+1);
    EXPECT_EQ(panel.CurrentPage, 0);
}

// ---- achievements ----

TEST_F(RecordScreensTest, BadgesFillWithProgressAndTakeTheirLevelsColourOnceAchieved) {
    auto damage = Find("DealDamage", 1);
    damage->Progress = damage->Goal * 0.4;
    auto& panel = StartScreen<AchievementPanel::AchievementPanelGameObject>(Panels::BuildAchievementsScreen);
    ASSERT_EQ(panel.AchievementFiveContainers.size(), 36U);
    AchievementPanel::AchievementButtonGameObject& badge =
        *panel.AchievementFiveContainers[3]->AchievementButtons[1];
    // Everything below reads this badge, so the test stops here if the third index or the level no
    // longer leads to DealDamage at level 1.
    ASSERT_EQ(badge.Achievement, damage);
    EXPECT_FLOAT_EQ(badge.Foreground->FillAmount(), 0.4F);
    EXPECT_EQ(badge.Background->Tint, Engine::Color::White());

    damage->Progress = damage->Goal;
    // The progress changed after the screen was built and no frame is stepped, so the badges are
    // refreshed by hand.
    panel.UpdateAchievementContainers();
    EXPECT_FLOAT_EQ(badge.Foreground->FillAmount(), 1);
    EXPECT_EQ(badge.Background->Tint, Panels::AchievementLevelColors[1]);

    // A row with a modifier reads the texts of its key followed by the modifier's digits.
    auto legacy = Find("LegacyBonus_2", 0);
    // These values are set after the screen was built, so the click has to read them afresh: 1500
    // of 10000 fills 0.15 of the bar and reads 1.5K / 10K.
    legacy->Goal = 10000;
    legacy->Progress = 1500;
    panel.AchievementFiveContainers[12]->AchievementButtons[0]->OnClick();
    const auto& details = *panel.AchievementDetailsPanel;
    EXPECT_EQ(details.NameText->Content(), Translate("ACHIEVEMENTS", "LegacyBonus2_Title", 0));
    EXPECT_EQ(details.ProgressText->Content(), "1.5K / 10K");
    EXPECT_FLOAT_EQ(details.Color->FillAmount(), 0.15F);
}

} // namespace
} // namespace Brindlemoor::Testing
