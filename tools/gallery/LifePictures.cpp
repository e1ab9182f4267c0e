// The screens of a life, from its challenges to a begun quest and from its end to the next, and the
// story between them: each reached in the real game from a prepared save game, at three window
// sizes: 1920 x 1080, 1280 x 720 and 1024 x 768.

#include "Gallery.h"

#include "end_to_end/Driver.h"
#include "engine/core/Runtime.h"
#include "persistence/AppStateManager.h"
#include "persistence/GameWorldManager.h"
#include "simulation/characters/Hero.h"
#include "simulation/quests/Quest.h"
#include "simulation/state/GameWorld.h"
#include "simulation/state/ReincarnationRecord.h"

#include <array>
#include <functional>
#include <string>

namespace Brindlemoor::Gallery {
namespace {

using Simulation::RodentType;
using Testing::Harness;

struct Size {
    const char* Name;
    int Width;
    int Height;
};
constexpr std::array Sizes{Size{"1920x1080", 1920, 1080}, Size{"1280x720", 1280, 720},
                           Size{"1024x768", 1024, 768}};

// A save game some lives in: three rodents free, lives behind it, challenges overcome and carried.
Simulation::GameWorld& PreparedWorld(Harness& game) {
    auto world = std::make_shared<Simulation::GameWorld>(Managers::AppStateManager::Instance().AppState);
    world->CreateNewWorld(0);
    auto& hero = *world->Hero;
    hero.Name = "Bartholomew";
    world->SetRodentAvailable(RodentType::Capybara, true);
    world->SetRodentAvailable(RodentType::Rat, true);
    hero.ReincarnationTimes[RodentType::Mouse] = 4;
    hero.ReincarnationLevels[RodentType::Mouse] = 3;
    world->OvercomeVices = {0, 20, 40, 41, 60, 80, 100, 120, 140, 160, 180, 200};
    // A vice of kind k at level l has the index 20 k + l - 1 and lowers its stat by 1.5 l percent.
    for (const int index : {1, 63, 205, 259, 341}) {
        hero.Vices.push_back({.Index = index,
                              .ViceDamage = static_cast<Simulation::ViceDamage>(index / 20),
                              .Amount = 1.5 * (index % 20 + 1)});
    }
    auto& worlds = Managers::GameWorldManager::Instance();
    worlds.CurrentSaveSlot = 0;
    worlds.GameWorld = world;
    (void)game;
    return *world;
}

bool Open(Harness& game, const std::string& scene) {
    Engine::Runtime::Instance().LoadSceneNow(scene);
    return Driver::WaitForScene(game, scene);
}

void Register(const std::string& name, const std::function<bool(Harness&)>& reach, int settle = 20) {
    for (const auto& size : Sizes) {
        Pictures().push_back({"life_" + name + "_" + size.Name,
                              Shelf::Screens,
                              [reach, settle](Harness& game, const std::filesystem::path& file) {
                                  if (!Driver::Boot(game) || !reach(game)) {
                                      return false;
                                  }
                                  game.Step(settle);
                                  return game.DrawPng(file);
                              },
                              {.Width = size.Width, .Height = size.Height}});
    }
}

bool AtChallenges(Harness& game) {
    PreparedWorld(game).Hero->Vices.clear();
    return Open(game, "ChooseChallengesScene");
}

bool AtRodents(Harness& game) {
    PreparedWorld(game);
    return Open(game, "RodentTypeSelectScene");
}

bool AtMap(Harness& game) {
    auto& world = PreparedWorld(game);
    world.Hero->SelectRodentType(RodentType::Mouse);
    // A hero grown strong enough for most of the quests on offer: every icon of the rank on the map.
    auto& quests = world.CreatePotentialQuests();
    const std::array<double, 6> odds{62, 48, 35, 20, 9, 5};
    for (std::size_t i = 0; i < quests.size(); ++i) {
        quests[i]->ProbabilityOfSuccess = odds[i % odds.size()];
    }
    return Open(game, "QuestSelectScene");
}

// Every paragraph of a story shown.
bool Told(Harness& game, const std::string& scene) {
    return Open(game, scene) &&
           Driver::StepUntil(game, [] { return Driver::FindNamed("Paragraphs") != nullptr; }) &&
           (game.Step(60 * 12), true);
}

[[maybe_unused]] const bool Registered = [] {
    Register("challenges", AtChallenges, 40);
    Register("challenges_choice",
             [](Harness& game) { return AtChallenges(game) && Driver::ClickNamed(game, "Choose"); });
    Register("challenges_book",
             [](Harness& game) { return AtChallenges(game) && Driver::ClickNamed(game, "AllChallenges"); });
    Register("first_story",
             [](Harness& game) { return (PreparedWorld(game), Told(game, "FirstStoryScene")); });
    Register("king_intro",
             [](Harness& game) { return (PreparedWorld(game), Told(game, "KingRodentIntroScene")); });
    Register("rodents", AtRodents, 40);
    Register("rodents_skills", [](Harness& game) {
        return AtRodents(game) && Driver::ClickNamed(game, "Capybara/Hit") &&
               Driver::ClickNamed(game, "RodentPage/Next");
    });
    Register("rodents_life", [](Harness& game) {
        return AtRodents(game) && Driver::ClickNamed(game, "RodentPage/Next") &&
               Driver::ClickNamed(game, "SkillsPage/Next");
    });
    Register("birth", [](Harness& game) { return AtRodents(game) && Driver::ClickNamed(game, "Continue"); });
    Register("map", AtMap, 40);
    Register("map_letter", [](Harness& game) { return AtMap(game) && Driver::ClickNamed(game, "Icon1"); });
    Register("map_letter_west", [](Harness& game) {
        if (!AtMap(game)) {
            return false;
        }
        // The letter stands away from the place picked: on the right for a quest in the west.
        auto& quests = Managers::GameWorldManager::Instance().GameWorld->PotentialQuests;
        for (std::size_t i = 0; i < quests.size(); ++i) {
            if (quests[i]->Availability.WorldX < 0 &&
                Driver::FindNamed("Icon" + std::to_string(i)) != nullptr) {
                return Driver::ClickNamed(game, "Icon" + std::to_string(i));
            }
        }
        return true;
    });
    Register("epitaph", [](Harness& game) {
        auto& world = PreparedWorld(game);
        world.Hero->SelectRodentType(RodentType::Rat);
        world.Hero->Orbs = 40;
        auto& life = *world.CurrentReincarnationRecord;
        life.Level = 37;
        life.Bones = 1.25e6;
        life.EnemiesKilled = 4821;
        life.BossesKilled = 96;
        life.OrbsGained = 40;
        life.QuestsCompleted = 23;
        life.DamageDealt = 9.87e8;
        life.CriticalDamageDealt = 1.2e8;
        life.DamageReceived = 3.4e7;
        return Open(game, "ReincarnationScene");
    });
    Register("ending", [](Harness& game) {
        PreparedWorld(game).Hero->RodentType = RodentType::Capybara;
        return Told(game, "NoMoreVicesScene");
    });
    Register(
        "credits", [](Harness& game) { return (PreparedWorld(game), Open(game, "CreditsScene")); }, 240);
    Register("faces", [](Harness& game) { return (PreparedWorld(game), Open(game, "FacePreviewScene")); });
    return true;
}();

} // namespace
} // namespace Brindlemoor::Gallery
