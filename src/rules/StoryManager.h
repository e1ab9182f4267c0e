#pragma once
// The story material of a save game: the rodent king's court of 21 characters with their faces and
// names, new faces for the hero, the hero's three-part background story and the king's sayings. Names
// and stories are remembered translation choices, so they read the same after saving and loading.

#include "simulation/Types.h"
#include "simulation/state/Face.h"
#include "simulation/state/FaceCatalogue.h"
#include "support/Singleton.h"
#include "translation/TranslationState.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Brindlemoor::Simulation {

class NPC;

struct HeroBackgroundStory {
    Simulation::RodentType RodentType = Simulation::RodentType::Mouse;
    TranslationState Intro;
    TranslationState Middle;
    TranslationState Ending;
};

// A point of the story by army rank; declared for the saved form's sake, nothing uses it yet.
struct StoryEvent {
    int ArmyRank = 0;
    int EventNumber = 0;
};

} // namespace Brindlemoor::Simulation

namespace Brindlemoor::Managers {

class StoryManager : public Singleton<StoryManager>, public Simulation::FaceCatalogue {
public:
    static constexpr int IMAGES_PER_PART = 9;
    // Six rodent races of nine pictures each; the royal family has only the first nine.
    static constexpr int EYE_IMAGES = 54;
    static constexpr int ROYAL_RACE = 6;
    static constexpr const char* StoriesCategory = "STORIES";
    static constexpr const char* RodentKingCategory = "RODENTKING";

    struct Character {
        std::string_view Key;
        bool IsRoyal = false;
    };

    // clang-format off
    static constexpr std::array<Character, 21> Characters{{
        {.Key = "NPC_RODENT_KING",    .IsRoyal = true},
        {.Key = "NPC_DAUGHTER_1",     .IsRoyal = true},
        {.Key = "NPC_DAUGHTER_2",     .IsRoyal = true},
        {.Key = "NPC_SON_1",          .IsRoyal = true},
        {.Key = "NPC_SON_2",          .IsRoyal = true},
        {.Key = "NPC_GREAT_SHAMAN",   .IsRoyal = false},
        {.Key = "NPC_SHAMAN_1",       .IsRoyal = false},
        {.Key = "NPC_SHAMAN_2",       .IsRoyal = false},
        {.Key = "NPC_HIGH_PRIESTESS", .IsRoyal = false},
        {.Key = "NPC_PRIESTESS_1",    .IsRoyal = false},
        {.Key = "NPC_PRIESTESS_2",    .IsRoyal = false},
        {.Key = "NPC_GENERAL_1",      .IsRoyal = false},
        {.Key = "NPC_GENERAL_2",      .IsRoyal = false},
        {.Key = "NPC_CAPTAIN_1",      .IsRoyal = false},
        {.Key = "NPC_CAPTAIN_2",      .IsRoyal = false},
        {.Key = "NPC_CORPORAL_1",     .IsRoyal = false},
        {.Key = "NPC_CORPORAL_2",     .IsRoyal = false},
        {.Key = "NPC_LIEUTENANT_1",   .IsRoyal = false},
        {.Key = "NPC_LIEUTENANT_2",   .IsRoyal = false},
        {.Key = "NPC_MAJOR_1",        .IsRoyal = false},
        {.Key = "NPC_MAJOR_2",        .IsRoyal = false},
    }};
    // clang-format on

    StoryManager() = default;
    ~StoryManager() override;
    StoryManager(const StoryManager&) = delete;
    StoryManager& operator=(const StoryManager&) = delete;

    // Makes this manager the model's source of new hero faces.
    void Initialize();

    // The 21 characters in table order, with random faces and newly drawn names. Without translation
    // tables a name renders as the character's key.
    [[nodiscard]] std::vector<std::shared_ptr<Simulation::NPC>> CreateNPCs() const;
    // A random face of the race: 0 to 5 a rodent type, 6 the royal family.
    [[nodiscard]] Simulation::Face CreateFace(int race) const;
    Simulation::Face CreateFace(Simulation::RodentType rodentType) override;

    // None, after a report, when the translation tables lack the story.
    [[nodiscard]] std::optional<Simulation::HeroBackgroundStory>
    CreateStory(Simulation::RodentType rodentType) const;
    // The three parts, each indented and separated by a blank line; empty, after a report, on failure.
    [[nodiscard]] std::string TranslateHeroStory(const Simulation::HeroBackgroundStory& story) const;
    // A newly drawn saying. Throws when the tables hold no sayings.
    [[nodiscard]] Simulation::TranslationState GetRodentKingSaying() const;
};

} // namespace Brindlemoor::Managers
