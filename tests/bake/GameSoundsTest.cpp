// Bakes the game's own sound lists and checks that every clip the game asks for is there, decodes,
// and is neither silent, clipped nor clicking at its ends.

#include "BakeFixture.h"

#include "bake/Audio.h"
#include "bake/Synth.h"

#include <cmath>
#include <set>

namespace Brindlemoor::Bake {
namespace {

// Clip names under Sounds/, a stem and a count giving stem_0 to stem_(count-1); count 0 is the stem alone.
struct Numbered {
    std::string Stem;
    int Count;
};

const std::vector<Numbered> Named = {
    // Interface and fanfares.
    {"UI/Fanfares/achievement", 0},
    {"UI/Fanfares/epic_boss", 0},
    {"UI/Fanfares/quest_item", 0},
    {"UI/Fanfares/level_up", 0},
    {"UI/Fanfares/craft_broken", 0},
    {"UI/Fanfares/craft_normal", 0},
    {"UI/Fanfares/craft_high", 0},
    {"UI/Fanfares/craft_exceptional", 0},
    {"UI/Fanfares/craft_epic", 0},
    {"UI/Fanfares/craft_legendary", 0},
    {"UI/Fanfares/pick_up", 0},
    {"UI/Fanfares/victory_fanfare", 0},
    {"UI/Fanfares/defeat_fanfare", 0},
    {"UI/Fanfares/choose_challenge_intro", 0},
    {"UI/lightning", 5},
    {"UI/woo", 6},
    {"UI/ok", 3},
    {"UI/cancel", 3},
    {"UI/help", 1},
    {"UI/tablet_on", 0},
    {"UI/tablet_off", 0},
    {"UI/switch_tab", 0},
    {"UI/key_press", 1},
    // Footsteps.
    {"Walking/forest", 5},
    {"Walking/snow", 7},
    {"Walking/desert", 5},
    {"Walking/jungle", 3},
    {"Walking/grass", 4},
    // The mouse.
    {"Heroes/Mouse/attack_voice_mouse", 4},
    {"Heroes/Mouse/attack_weapon_mouse", 3},
    {"Heroes/Mouse/attack_impact_mouse", 2},
    {"Heroes/Mouse/hurt_mouse", 3},
    {"Heroes/Mouse/pickup_mouse", 0},
    {"Heroes/Mouse/skill0_mouse_voice", 0},
    {"Heroes/Mouse/skill1_mouse_voice", 0},
    {"Heroes/Mouse/skill2_mouse_voice", 0},
    {"Heroes/Mouse/skill2_doeffect", 0},
    {"Heroes/Mouse/skill3_mouse", 0},
    {"Heroes/Mouse/skill4_mouse", 0},
    {"Heroes/Mouse/skill5_mouse_voice", 0},
    {"Heroes/Mouse/skill5_impact", 0},
    // The capybara.
    {"Heroes/Capybara/attack_voice_capybara", 4},
    {"Heroes/Capybara/attack_weapon_capybara", 3},
    {"Heroes/Capybara/attack_impact_capybara", 2},
    {"Heroes/Capybara/hurt_capybara", 3},
    {"Heroes/Capybara/pickup_capybara", 0},
    {"Heroes/Capybara/skill0_capybara", 0},
    {"Heroes/Capybara/skill0_capybara_voice", 0},
    {"Heroes/Capybara/skill1_capybara_voice", 0},
    {"Heroes/Capybara/skill1_capybara_impact", 0},
    {"Heroes/Capybara/skill2_capybara", 0},
    {"Heroes/Capybara/skill2_capybara_voice", 0},
    {"Heroes/Capybara/skill3_capybara_voice", 0},
    {"Heroes/Capybara/skill3_capybara", 0},
    {"Heroes/Capybara/skill4_capybara", 0},
    {"Heroes/Capybara/skill4_capybara_voice", 0},
    {"Heroes/Capybara/skill5_capybara_voice", 0},
    {"Heroes/Capybara/skill5_capybara_impact", 0},
    // The porcupine.
    {"Heroes/Porcupine/attack_voice_porcupine", 4},
    {"Heroes/Porcupine/attack_weapon_porcupine", 3},
    {"Heroes/Porcupine/attack_impact_porcupine", 2},
    {"Heroes/Porcupine/hurt_porcupine", 3},
    {"Heroes/Porcupine/pickup_porcupine", 0},
    {"Heroes/Porcupine/skill0_porcupine_voice", 0},
    {"Heroes/Porcupine/skill0_porcupine_impact", 0},
    {"Heroes/Porcupine/skill1_porcupine", 0},
    {"Heroes/Porcupine/skill1_porcupine_voice", 0},
    {"Heroes/Porcupine/skill2_porcupine_voice", 0},
    {"Heroes/Porcupine/skill2_porcupine", 0},
    {"Heroes/Porcupine/skill3_porcupine_voice", 0},
    {"Heroes/Porcupine/skill4_porcupine_voice", 0},
    {"Heroes/Porcupine/skill5_porcupine_voice", 0},
    {"Heroes/Porcupine/skill5_porcupine", 0},
    // The beaver.
    {"Heroes/Beaver/attack_voice_beaver", 4},
    {"Heroes/Beaver/attack_weapon_beaver", 3},
    {"Heroes/Beaver/attack_impact_beaver", 2},
    {"Heroes/Beaver/hurt_beaver", 3},
    {"Heroes/Beaver/pickup_beaver", 0},
    {"Heroes/Beaver/skill0_beaver_voice", 0},
    {"Heroes/Beaver/skill0_beaver", 0},
    {"Heroes/Beaver/skill0_beaver_impact", 0},
    {"Heroes/Beaver/skill1_beaver_voice", 0},
    {"Heroes/Beaver/skill1_beaver", 0},
    {"Heroes/Beaver/skill2_beaver_voice", 0},
    {"Heroes/Beaver/skill2_beaver", 0},
    {"Heroes/Beaver/skill2_beaver_finish", 0},
    {"Heroes/Beaver/skill3_beaver_voice", 0},
    {"Heroes/Beaver/skill3_beaver", 0},
    {"Heroes/Beaver/skill4_beaver_voice", 0},
    {"Heroes/Beaver/skill4_beaver", 0},
    {"Heroes/Beaver/skill5_beaver_voice", 0},
    {"Heroes/Beaver/skill5_beaver", 0},
    // The rat.
    {"Heroes/Rat/attack_voice_rat", 4},
    {"Heroes/Rat/attack_weapon_rat", 3},
    {"Heroes/Rat/attack_impact_rat", 2},
    {"Heroes/Rat/hurt_rat", 3},
    {"Heroes/Rat/pickup_rat", 0},
    {"Heroes/Rat/skill0_rat", 0},
    {"Heroes/Rat/skill0_rat_impact", 0},
    {"Heroes/Rat/skill1_rat_voice", 0},
    {"Heroes/Rat/skill1_rat", 0},
    {"Heroes/Rat/skill1_rat_spawn", 0},
    {"Heroes/Rat/skill1_rat_warrior_hurt", 0},
    {"Heroes/Rat/skill1_rat_warrior_attack", 0},
    {"Heroes/Rat/skill1_rat_warrior_impact", 0},
    {"Heroes/Rat/skill1_rat_warrior_missed", 0},
    {"Heroes/Rat/skill1_rat_bow", 0},
    {"Heroes/Rat/skill1_rat_arrowimpact", 0},
    {"Heroes/Rat/skill2_rat", 0},
    {"Heroes/Rat/skill2_rat_voice", 0},
    {"Heroes/Rat/skill4_rat_voice", 0},
    {"Heroes/Rat/skill4_rat", 0},
    {"Heroes/Rat/skill5_rat_voice", 0},
    {"Heroes/Rat/skill5_rat", 0},
    // The weasel.
    {"Heroes/Weasel/attack_voice_weasel", 4},
    {"Heroes/Weasel/attack_weapon_weasel", 3},
    {"Heroes/Weasel/attack_impact_weasel", 2},
    {"Heroes/Weasel/hurt_weasel", 3},
    {"Heroes/Weasel/pickup_weasel", 0},
    {"Heroes/Weasel/skill0_weasel_voice", 0},
    {"Heroes/Weasel/skill0_weasel", 0},
    {"Heroes/Weasel/skill0_weasel_impact", 0},
    {"Heroes/Weasel/skill1_weasel_voice", 0},
    {"Heroes/Weasel/skill1_weasel", 0},
    {"Heroes/Weasel/skill1_weasel_impact", 0},
    {"Heroes/Weasel/skill2_weasel", 0},
    {"Heroes/Weasel/skill2_weasel_impact", 0},
    {"Heroes/Weasel/skill3_weasel_voice", 0},
    {"Heroes/Weasel/skill4_weasel_voice", 0},
    {"Heroes/Weasel/skill4_weasel_impact", 0},
    {"Heroes/Weasel/skill5_weasel_voice", 0},
    {"Heroes/Weasel/skill5_weasel_impact", 0},
    // Enemy abilities.
    {"Enemies/Skills/hit_sneaky", 0},
    {"Enemies/Skills/start_healer", 0},
    {"Enemies/Skills/hit_healer", 0},
    {"Enemies/Skills/start_revive", 0},
    {"Enemies/Skills/hit_revive", 0},
    {"Enemies/Skills/hit_charge", 0},
    {"Enemies/Skills/start_tankmode", 2},
    {"Enemies/Skills/play_rangedattack", 0},
    {"Enemies/Skills/hit_ranged", 0},
    {"Enemies/Skills/play_rangedbomber", 0},
    {"Enemies/Skills/hit_bomber", 0},
    {"Enemies/Skills/play_par", 0},
    {"Enemies/Skills/play_poison", 0},
};

// The clips of an enemy's sound folder.
enum class Clips { Single, TwoIdles, Pairs, ThreeIdles };

const std::vector<std::pair<Clips, std::vector<std::string>>> EnemyFolders = {
    {Clips::Single,
     {"Alien",
      "ApeMan",
      "Aquatic",
      "Aquatic2",
      "Badger",
      "Bat",
      "Beaver",
      "Beetle",
      "BigSlug",
      "Bigfoot",
      "Birdy",
      "Black Pig",
      "Blob",
      "Boar",
      "Bull",
      "Camel",
      "Canary",
      "Cat",
      "Chicken",
      "Chipmunk",
      "Chupacabra",
      "Cobra",
      "Crab",
      "Crocodile",
      "Deer",
      "Desert Boss",
      "Desert Deer",
      "Desert Lizard",
      "Desert Wolf",
      "Dingo",
      "Dinosaur",
      "Donkey",
      "Duck",
      "Elephant",
      "Flemish",
      "Forest Rabbit",
      "Fox",
      "Frog",
      "Goat",
      "Golden Eagle",
      "Golum",
      "Guinea Pig",
      "Hamster",
      "Hippo",
      "Horse",
      "Hyena",
      "IceKing",
      "Iguana",
      "Jellyfish",
      "Kangaroo",
      "Koala",
      "Lion",
      "Lynx",
      "Macaque",
      "Marsupial",
      "Mole",
      "Monkey",
      "Mushroom",
      "Nyala",
      "Octopus",
      "Ostrich",
      "Owl",
      "Ox",
      "Penguin",
      "Pig",
      "Pitbull",
      "PlantMan",
      "Polar Deer",
      "Polar Fox",
      "Porcupine",
      "Puffin",
      "Quail",
      "Rabbit",
      "Raccoon",
      "Rat",
      "Rattlesnake",
      "RedCrab",
      "ReptileBoss",
      "Rhino",
      "Rooster",
      "Scarecrow",
      "Scorpion",
      "Seagull",
      "Seal",
      "Sheep",
      "Skelpirate",
      "Skunk",
      "Sloth",
      "Snake",
      "Spider",
      "Squab",
      "Starfish",
      "StoneTurtle",
      "Terrier",
      "Tiger",
      "Turkey",
      "Turkey Vulture",
      "Turtle",
      "Vulture",
      "Walrus",
      "Weasel",
      "Wolf",
      "Yeti",
      "Zebra",
      "Zombie"}},
    {Clips::TwoIdles, {"Bear", "Bee"}},
    {Clips::Pairs,
     {"Athlete", "CityGirl", "CityGirl2", "CruiseGirl", "CruiseGirl2", "Dude", "Dude2", "Executive", "Lady",
      "Medic", "OldMan", "OldWoman", "Painter", "Soldier", "Swimmer", "Waiter"}},
    {Clips::ThreeIdles, {"Executive2"}},
};

std::vector<std::string> ExpectedClips() {
    std::vector<std::string> clips;
    for (const auto& [stem, count] : Named) {
        if (count == 0) {
            clips.push_back(stem);
        }
        for (int i = 0; i < count; ++i) {
            clips.push_back(stem + "_" + std::to_string(i));
        }
    }
    for (const auto& [kind, folders] : EnemyFolders) {
        std::vector<std::string> names;
        switch (kind) {
        case Clips::Single:
            names = {"idle", "hurt", "attack"};
            break;
        case Clips::TwoIdles:
            names = {"idle0", "idle1", "hurt", "attack"};
            break;
        case Clips::Pairs:
            names = {"idle0", "idle1", "hurt0", "hurt1", "attack0", "attack1"};
            break;
        case Clips::ThreeIdles:
            names = {"idle0", "idle1", "idle2", "hurt0", "hurt1", "attack0", "attack1"};
            break;
        }
        for (const auto& folder : folders) {
            for (const auto& name : names) {
                clips.push_back("Enemies/" + folder + "/" + name);
            }
        }
    }
    return clips;
}

float EdgePeak(const Sound& sound, bool start) {
    const std::size_t count = static_cast<std::size_t>(sound.Rate / 4000); // a quarter of a millisecond
    float peak = 0;
    for (std::size_t i = 0; i < count && i < sound.Samples.size(); ++i) {
        peak = std::max(peak, std::abs(sound.Samples[start ? i : sound.Samples.size() - 1 - i]));
    }
    return peak;
}

class GameSoundsTest : public BakeFixture {};

TEST_F(GameSoundsTest, EveryClipTheGameNamesIsBakedAndClean) {
    const auto sources = std::filesystem::path(BRINDLEMOOR_SOURCE_DIR) / "assets" / "sounds";
    std::filesystem::copy(sources, Root / "src" / "sounds", std::filesystem::copy_options::recursive);
    const BakeResult result = Bake();
    ASSERT_TRUE(result.Succeeded()) << result.Failures[0];

    std::set<std::string> seen;
    for (const auto& clip : ExpectedClips()) {
        SCOPED_TRACE(clip);
        ASSERT_TRUE(seen.insert(clip).second) << "listed twice";
        const auto path = "Sounds/" + clip + ".ogg";
        ASSERT_TRUE(std::filesystem::exists(Out(path)));
        const Sound sound = DecodeOgg(Read(path));
        ASSERT_GT(sound.Frames(), static_cast<std::size_t>(sound.Rate / 50));
        EXPECT_LT(sound.Frames(), static_cast<std::size_t>(sound.Rate * 4));
        EXPECT_LT(Peak(sound), 0.99f);
        EXPECT_LT(EdgePeak(sound, true), 0.02f);
        EXPECT_LT(EdgePeak(sound, false), 0.02f);
        // Even loudness: nothing far below the softest footstep or above the standard level.
        const double decibels = 20 * std::log10(Loudness(sound) / StandardRms);
        EXPECT_GT(decibels, -16);
        EXPECT_LT(decibels, 2);
    }
}

} // namespace
} // namespace Brindlemoor::Bake
