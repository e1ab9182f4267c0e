// The rows of the sound table, in table order: the interface, the footsteps, each rodent type's attack,
// hurt, pick-up and skill sounds, each enemy kind's idle, hurt and attack voices, and the enemies'
// abilities. File paths are written below "Sounds/".

#include "shell/audio/SoundManager.h"
#include "simulation/Types.h"

#include <cctype>
#include <string>
#include <string_view>
#include <vector>

namespace Brindlemoor::Managers {

namespace {

using Simulation::RodentType;
using Simulation::SkillType;

// Rows::Add puts this before each path. Root, folder and file are joined without a separator, so a
// folder that is not empty must end in a slash: "Sounds/" + "UI/" + "help_0" gives
// "Sounds/UI/help_0".
constexpr std::string_view Root = "Sounds/";

// stem_0 to stem_(count - 1).
std::vector<std::string> Numbered(std::string_view stem, int count) {
    // Numbered("lightning", 5) gives lightning_0 to lightning_4. A count of 0 gives an empty list,
    // from which Rows::Add makes no row, so GetSoundFile would not know the key.
    std::vector<std::string> files;
    for (int i = 0; i < count; ++i) {
        files.push_back(std::string(stem) + "_" + std::to_string(i));
    }
    return files;
}

std::vector<std::string> Join(std::vector<std::string> first, const std::vector<std::string>& second) {
    // The first list is a copy, so extending it leaves the caller's list alone. The order matters,
    // because a variant's index is its position: for "Confirm", 0 to 5 are woo_0 to woo_5 and 6 to
    // 8 are ok_0 to ok_2.
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// Rodent folders are written with a capital and the clip names in lower case, so CreateSoundTable
// needs both forms: "Heroes/Mouse/" beside "hurt_mouse_0".
std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        // std::tolower is defined only for EOF and values that fit an unsigned char, and a plain
        // char may be negative, hence the inner cast.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return lower;
}

// A title with the settings that its variants share. CreateSoundTable spreads it into one row per
// file, and SoundManager::Initialize gathers those rows again under category and title.
struct Key {
    // Must be unique within its category: rows with the same category and title end up in one key,
    // and a draw without an index picks from all of them.
    std::string Title;
    // Compared by SoundPlayerGameObject::Play. While "Lightning" (2) sounds on a channel,
    // "Fanfare_PickUp" (1) is dropped, but "Fanfare_Achievement" (6) cuts it off.
    int Priority = 0;
    // False wins over the priority: while "Cancel" (2, not interruptable) sounds, even
    // "VictoryFanfare" (10) is dropped on that channel.
    bool IsInterruptable = true;
    // Paths below the folder of the list, which may name a subfolder, as "Fanfares/level_up" does.
    // Keys may share files: "Cancel" and "Delete" both use cancel_0 to cancel_2, and each gets
    // rows of its own.
    std::vector<std::string> Files;
};

// Below "Sounds/UI/".
std::vector<Key> InterfaceKeys() {
    // clang-format off
    return {
        {.Title = "Fanfare_Achievement",             .Priority = 6,  .IsInterruptable = true,  .Files = {"Fanfares/achievement"}},
        {.Title = "Fanfare_EpicBoss",                .Priority = 5,  .IsInterruptable = true,  .Files = {"Fanfares/epic_boss"}},
        {.Title = "Fanfare_QuestItemFound",          .Priority = 4,  .IsInterruptable = true,  .Files = {"Fanfares/quest_item"}},
        {.Title = "Fanfare_HeroLevel",               .Priority = 3,  .IsInterruptable = true,  .Files = {"Fanfares/level_up"}},
        {.Title = "Fanfare_ItemCrafted_Broken",      .Priority = 2,  .IsInterruptable = true,  .Files = {"Fanfares/craft_broken"}},
        {.Title = "Fanfare_ItemCrafted_Normal",      .Priority = 2,  .IsInterruptable = true,  .Files = {"Fanfares/craft_normal"}},
        {.Title = "Fanfare_ItemCrafted_High",        .Priority = 2,  .IsInterruptable = true,  .Files = {"Fanfares/craft_high"}},
        {.Title = "Fanfare_ItemCrafted_Exceptional", .Priority = 2,  .IsInterruptable = true,  .Files = {"Fanfares/craft_exceptional"}},
        {.Title = "Fanfare_ItemCrafted_Epic",        .Priority = 2,  .IsInterruptable = true,  .Files = {"Fanfares/craft_epic"}},
        {.Title = "Fanfare_ItemCrafted_Legendary",   .Priority = 2,  .IsInterruptable = true,  .Files = {"Fanfares/craft_legendary"}},
        {.Title = "Fanfare_PickUp",                  .Priority = 1,  .IsInterruptable = true,  .Files = {"Fanfares/pick_up"}},
        {.Title = "VictoryFanfare",                  .Priority = 10, .IsInterruptable = false, .Files = {"Fanfares/victory_fanfare"}},
        {.Title = "DefeatFanfare",                   .Priority = 10, .IsInterruptable = false, .Files = {"Fanfares/defeat_fanfare"}},
        {.Title = "ChooseChallengeFanfare",          .Priority = 6,  .IsInterruptable = false, .Files = {"Fanfares/choose_challenge_intro"}},
        {.Title = "Lightning",                       .Priority = 2,  .IsInterruptable = true,  .Files = Numbered("lightning", 5)},
        {.Title = "Confirm",                         .Priority = 2,  .IsInterruptable = false, .Files = Join(Numbered("woo", 6), Numbered("ok", 3))},
        {.Title = "Cancel",                          .Priority = 2,  .IsInterruptable = false, .Files = Numbered("cancel", 3)},
        {.Title = "Delete",                          .Priority = 2,  .IsInterruptable = false, .Files = Numbered("cancel", 3)},
        {.Title = "Help",                            .Priority = 4,  .IsInterruptable = false, .Files = {"help_0"}},
        {.Title = "TabletOn",                        .Priority = 2,  .IsInterruptable = false, .Files = {"tablet_on"}},
        {.Title = "TabletOff",                       .Priority = 4,  .IsInterruptable = false, .Files = {"tablet_off"}},
        {.Title = "SwitchTab",                       .Priority = 4,  .IsInterruptable = false, .Files = {"switch_tab"}},
        {.Title = "NameKey",                         .Priority = 4,  .IsInterruptable = true,  .Files = {"key_press_0"}},
    };
    // clang-format on
}

// Keyed by the location's name, below "Sounds/Walking/". The other locations have no footsteps.
struct Footsteps {
    // The views point at string literals, which live as long as the program, so the rows can be
    // constexpr.
    std::string_view Title;
    // The stem of the file names, which need not match the title.
    std::string_view Ground;
    // The number of clips, not the last number: 7 for "Snow" means snow_0 to snow_6. With a count
    // that is too high, a draw could pick a path without a clip, and Play would then return false.
    int Count;
};

// "Volcano" and "Mountain" borrow the desert clips, so desert_0 to desert_4 appear in the table
// under three titles. For a location without a row the look-up gives none and the channel stays as
// it was.
constexpr Footsteps FootstepRows[] = {
    {.Title = "Forest", .Ground = "forest", .Count = 5},
    {.Title = "Snow", .Ground = "snow", .Count = 7},
    {.Title = "Desert", .Ground = "desert", .Count = 5},
    {.Title = "Jungle", .Ground = "jungle", .Count = 3},
    {.Title = "Volcano", .Ground = "desert", .Count = 5},
    {.Title = "Mountain", .Ground = "desert", .Count = 5},
    {.Title = "Grassland", .Ground = "grass", .Count = 4},
};

// Titled rodent + "_" + phase + skill. A file without a folder is in the rodent's own folder.
struct HeroSkill {
    // CreateSoundTable picks rows by this field, so the list need not be grouped by rodent. Within
    // one rodent, the order here becomes the order in the table.
    RodentType Rodent;
    // Becomes the middle of the title as plain text. A caller must spell it the same way, capitals
    // included, because titles are compared exactly.
    std::string_view Phase;
    SkillType Skill;
    // A slash anywhere in a name makes it count from "Sounds/". A clip in a subfolder of the
    // rodent's folder would therefore need its full path from there, beginning with "Heroes/".
    std::vector<std::string> Files;
    // Stands last and has a default, so a row that may be cut off leaves it out.
    bool IsInterruptable = true;
};

// The two skill sounds that run to their end.
constexpr bool MayNotBeCut = false;

// The rows own vectors of strings, so the list is built anew on each call. A skill has one row for
// each phase that sounds; a phase without a row is silent, since a look-up of its title gives
// none.
std::vector<HeroSkill> HeroSkills() {
    using enum RodentType;
    using enum SkillType;
    // clang-format off
    return {
        {Mouse,     "Start",        DoubleStrike,    {"skill0_mouse_voice"}},
        {Mouse,     "Hit",          DoubleStrike,    {"attack_impact_mouse_0", "attack_impact_mouse_1"}},
        {Mouse,     "Missed",       DoubleStrike,    {"UI/cancel_0"}},
        {Mouse,     "DoLogic",      Fear,            {"skill1_mouse_voice"}},
        {Mouse,     "Start",        MouseTrap,       {"skill2_mouse_voice"}},
        {Mouse,     "DoEffect",     MouseTrap,       {"skill2_doeffect"}},
        {Mouse,     "Hit",          MouseTrap,       {"attack_impact_mouse_0", "attack_impact_mouse_1"}},
        {Mouse,     "Start",        NaturesBlessing, {"skill3_mouse"}},
        {Mouse,     "Start",        NaturesGuise,    {"skill4_mouse"}},
        {Mouse,     "Start",        Assassinate,     {"skill5_mouse_voice"}},
        {Mouse,     "Hit",          Assassinate,     {"skill5_impact"}},
        {Capybara,  "Start",        Inspire,         {"skill0_capybara"}},
        {Capybara,  "DoLogic",      Inspire,         {"skill0_capybara_voice"}},
        {Capybara,  "Start",        ShieldCharge,    {"skill1_capybara_voice"}},
        {Capybara,  "Hit",          ShieldCharge,    {"skill1_capybara_impact"}},
        {Capybara,  "Start",        ThickSkin,       {"skill2_capybara"}},
        {Capybara,  "DoLogic",      ThickSkin,       {"skill2_capybara_voice"}},
        {Capybara,  "Start",        ShieldMaster,    {"skill3_capybara_voice"}},
        {Capybara,  "DoLogic",      ShieldMaster,    {"skill3_capybara"}},
        {Capybara,  "Start",        Behemoth,        {"skill4_capybara"}},
        {Capybara,  "DoLogic",      Behemoth,        {"skill4_capybara_voice"}},
        {Capybara,  "Start",        Vengeance,       {"skill5_capybara_voice"}},
        {Capybara,  "Hit",          Vengeance,       {"skill5_capybara_impact"}},
        {Porcupine, "Start",        Smash,           {"skill0_porcupine_voice"}},
        {Porcupine, "Hit",          Smash,           {"skill0_porcupine_impact"}},
        {Porcupine, "DoLogic",      Rabies,          {"skill1_porcupine"}},
        {Porcupine, "Finish",       Rabies,          {"skill1_porcupine_voice"}},
        {Porcupine, "Start",        Thorns,          {"skill2_porcupine_voice"}},
        {Porcupine, "DoLogic",      Thorns,          {"skill2_porcupine"}},
        {Porcupine, "DoLogic",      PrimalScream,    {"skill3_porcupine_voice"}},
        {Porcupine, "Start",        Rage,            {"skill4_porcupine_voice"}},
        {Porcupine, "Start",        QuillStorm,      {"skill5_porcupine_voice"}},
        {Porcupine, "StartChannel", QuillStorm,      {"skill5_porcupine"}},
        {Beaver,    "Start",        MagicBolt,       {"skill0_beaver_voice"}},
        {Beaver,    "DoEffect",     MagicBolt,       {"skill0_beaver"}},
        {Beaver,    "Hit",          MagicBolt,       {"skill0_beaver_impact"}},
        {Beaver,    "Start",        DoubleImage,     {"skill1_beaver_voice"}},
        {Beaver,    "DoEffect",     DoubleImage,     {"skill1_beaver"}},
        {Beaver,    "Start",        MagicOrb,        {"skill2_beaver_voice"}},
        {Beaver,    "Play",         MagicOrb,        {"skill2_beaver"}},
        {Beaver,    "Finish",       MagicOrb,        {"skill2_beaver_finish"}},
        {Beaver,    "Start",        MagicBeam,       {"skill3_beaver_voice"}},
        {Beaver,    "StartChannel", MagicBeam,       {"skill3_beaver"}},
        {Beaver,    "Start",        Genius,          {"skill4_beaver_voice"}},
        {Beaver,    "DoLogic",      Genius,          {"skill4_beaver"}},
        {Beaver,    "Start",        StarShower,      {"skill5_beaver_voice"}},
        {Beaver,    "DoEffect",     StarShower,      {"skill5_beaver"}},
        {Rat,       "Start",        Curse,           {"skill0_rat"}},
        {Rat,       "Hit",          Curse,           {"skill0_rat_impact"}},
        {Rat,       "Start",        SkeletonWarrior, {"skill1_rat_voice"}},
        {Rat,       "Play",         SkeletonWarrior, {"skill1_rat"}},
        {Rat,       "Start",        SkeletonArcher,  {"skill1_rat_voice"}},
        {Rat,       "Play",         SkeletonArcher,  {"skill1_rat"}},
        {Rat,       "Hit",          SkeletonArcher,  {"skill1_rat_arrowimpact"}},
        {Rat,       "Start",        BloodPact,       {"skill2_rat"}},
        {Rat,       "Play",         BloodPact,       {"skill2_rat_voice"}},
        {Rat,       "Start",        SoulLeech,       {"skill4_rat_voice"}},
        {Rat,       "Play",         SoulLeech,       {"skill4_rat"}},
        {Rat,       "Start",        Plague,          {"skill5_rat_voice"}},
        {Rat,       "Hit",          Plague,          {"skill5_rat"}},
        {Weasel,    "Start",        Parry,           {"skill0_weasel_voice"}},
        {Weasel,    "DoEffect",     Parry,           {"skill0_weasel"}},
        {Weasel,    "Hit",          Parry,           {"skill0_weasel_impact"}},
        {Weasel,    "Start",        Fire,            {"skill1_weasel_voice"}},
        {Weasel,    "Play",         Fire,            {"skill1_weasel"}, MayNotBeCut},
        {Weasel,    "Hit",          Fire,            {"skill1_weasel_impact"}},
        {Weasel,    "Start",        Plunder,         {"skill2_weasel"}},
        {Weasel,    "Hit",          Plunder,         {"skill2_weasel_impact"}},
        {Weasel,    "Start",        DaringStance,    {"skill3_weasel_voice"}},
        {Weasel,    "Start",        KidneyStab,      {"skill4_weasel_voice"}},
        {Weasel,    "DoEffect",     KidneyStab,      {"skill4_weasel_impact"}},
        {Weasel,    "Start",        AThousandCuts,   {"skill5_weasel_voice"}},
        {Weasel,    "Hit",          AThousandCuts,   {"skill5_weasel_impact"}, MayNotBeCut},
    };
    // clang-format on
}

// The rat's summoned skeletons, keyed by the skeleton's name and an event; in the rat's folder.
struct SkeletonSound {
    // The whole title as callers ask for it; unlike a HeroSkill title, it gets no rodent name in
    // front.
    std::string_view Title;
    // Events may share a clip: the spawn and die rows all use skill1_rat_spawn.
    std::string_view File;
};

// The archer has rows for Spawn, Attack_Start and Die only, so "SkeletonArcher_Hurt" finds no
// file. The sound of its hit is in HeroSkills, under "Rat_Hit_SkeletonArcher".
constexpr SkeletonSound SkeletonSounds[] = {
    {"SkeletonWarrior_Spawn", "skill1_rat_spawn"},
    {"SkeletonWarrior_Hurt", "skill1_rat_warrior_hurt"},
    {"SkeletonWarrior_Attack_Start", "skill1_rat_warrior_attack"},
    {"SkeletonWarrior_Attack_Hit", "skill1_rat_warrior_impact"},
    {"SkeletonWarrior_Attack_Missed", "skill1_rat_warrior_missed"},
    {"SkeletonWarrior_Die", "skill1_rat_spawn"},
    {"SkeletonArcher_Spawn", "skill1_rat_spawn"},
    {"SkeletonArcher_Attack_Start", "skill1_rat_bow"},
    {"SkeletonArcher_Die", "skill1_rat_spawn"},
};

// The clips of an enemy's sound folder.
enum class Voices {
    // idle, hurt, attack
    Single,
    // idle0 and idle1, hurt, attack
    TwoIdles,
    // idle0, idle1, hurt0, hurt1, attack0, attack1
    Pairs,
    // idle0 to idle2, hurt0, hurt1, attack0, attack1
    ThreeIdles,
};

// Every enemy kind by its roster name, with the sound folder below "Sounds/Enemies/" when it is not
// the kind's own name.
struct EnemyVoice {
    // The key in Idle, Hurt and Attack alike. A rodent's plain name is already a title in Hurt, so
    // an enemy must not reuse it: if "BeaverEnemy" were titled "Beaver", its hurt clip would
    // become a fourth variant beside hurt_beaver_0 to hurt_beaver_2.
    std::string_view Title;
    // Empty means that the title names the folder. The spelling has to match the folder exactly,
    // so "GoldenEagle" names "Golden Eagle" with its space.
    std::string_view Folder = {};
    // Describes the folder rather than the kind, so kinds that share a folder must agree on it.
    // "Fly" borrows "Bee" and repeats TwoIdles; left at Single, it would ask for "idle" where the
    // clips are idle0 and idle1.
    Voices Clips = Voices::Single;
};

// clang-format off
constexpr EnemyVoice EnemyVoices[] = {
    {"Alien"}, {"ApeMan"}, {"Aquatic"}, {"Aquatic2"},
    {"Athlete", {}, Voices::Pairs},
    {"Badger"}, {"Bat"},
    {"Bear", {}, Voices::TwoIdles},
    {"BeaverEnemy", "Beaver"},
    {"Bee", {}, Voices::TwoIdles},
    {"Beetle"}, {"BigSlug"}, {"Bigfoot"}, {"Birdy"}, {"Black Pig"}, {"Blob"}, {"Boar"}, {"Bull"}, {"Camel"},
    {"Canary"}, {"Cat"}, {"Chicken"}, {"Chipmunk"}, {"Chupacabra"},
    {"CityGirl", {}, Voices::Pairs},
    {"CityGirl2", {}, Voices::Pairs},
    {"Cobra"},
    {"Cockroach", "Spider"},
    {"Cow", "Ox"},
    {"Crab"}, {"Crocodile"},
    {"Crocodile2", "Crocodile"},
    {"CruiseGirl", {}, Voices::Pairs},
    {"CruiseGirl2", {}, Voices::Pairs},
    {"Deer"}, {"Desert Boss"}, {"Desert Deer"}, {"Desert Lizard"}, {"Desert Wolf"}, {"Dingo"}, {"Dinosaur"},
    {"Donkey"}, {"Duck"},
    {"Dude", {}, Voices::Pairs},
    {"Dude2", {}, Voices::Pairs},
    {"Elephant"},
    {"Elephant2", "Elephant"},
    {"Executive", {}, Voices::Pairs},
    {"Executive2", {}, Voices::ThreeIdles},
    {"Flemish"},
    {"Fly", "Bee", Voices::TwoIdles},
    {"Forest Rabbit"}, {"Fox"}, {"Frog"},
    {"Frog2", "Frog"},
    {"Goat"},
    {"Goat2", "Goat"},
    {"GoldenEagle", "Golden Eagle"},
    {"Golum"}, {"Guinea Pig"}, {"Hamster"},
    {"HermitCrab", "Crab"},
    {"Hippo"},
    {"Hippo2", "Hippo"},
    {"Horse"}, {"Hyena"}, {"IceKing"}, {"Iguana"}, {"Jellyfish"}, {"Kangaroo"}, {"Koala"},
    {"Lady", {}, Voices::Pairs},
    {"Lion"}, {"Lynx"}, {"Macaque"}, {"Marsupial"},
    {"Medic", {}, Voices::Pairs},
    {"Mole"}, {"Monkey"}, {"Mushroom"}, {"Nyala"}, {"Octopus"},
    {"OldMan", {}, Voices::Pairs},
    {"OldWoman", {}, Voices::Pairs},
    {"Ostrich"}, {"Owl"},
    {"Owl2", "Owl"},
    {"Ox"},
    {"Ox2", "Ox"},
    {"Painter", {}, Voices::Pairs},
    {"Penguin"},
    {"Petaurus", "Marsupial"},
    {"Pig"},
    {"Pig2", "Pig"},
    {"Pig3", "Pig"},
    {"Pigeon", "Squab"},
    {"Pitbull"}, {"PlantMan"}, {"Polar Deer"}, {"Polar Fox"},
    {"PorcupineEnemy", "Porcupine"},
    {"Puffin"}, {"Quail"}, {"Rabbit"}, {"Raccoon"},
    {"Raccoon2", "Raccoon"},
    {"RatEnemy", "Rat"},
    {"Rattlesnake"}, {"RedCrab"}, {"ReptileBoss"}, {"Rhino"}, {"Rooster"}, {"Scarecrow"}, {"Scorpion"},
    {"Scorpion2", "Scorpion"},
    {"Seal"}, {"Seagull"},
    {"Seagull2", "Seagull"},
    {"Sheep"}, {"Skelpirate"}, {"Skunk"}, {"Sloth"}, {"Snake"},
    {"Snake2", "Snake"},
    {"Soldier", {}, Voices::Pairs},
    {"Spider"},
    {"Spider2", "Spider"},
    {"Squab"}, {"Starfish"}, {"StoneTurtle"},
    {"Swimmer", {}, Voices::Pairs},
    {"Terrier"}, {"Tiger"}, {"Turkey"},
    {"TurkeyVulture", "Turkey Vulture"},
    {"VampireBat", "Bat"},
    {"Vulture"}, {"Turtle"},
    {"Turtle2", "Turtle"},
    {"Waiter", {}, Voices::Pairs},
    {"Walrus"},
    {"WeaselEnemy", "Weasel"},
    {"Wolf"},
    {"Worm", "Mole"},
    {"Yeti"}, {"Zebra"}, {"Zombie"},
};
// clang-format on

struct VoiceClips {
    // File names without folder or extension. The position is the variant index, so index 1 of
    // idle0 and idle1 is idle1.
    std::vector<std::string> Idle;
    // With a single name here, GetSoundFile returns it without drawing a random number.
    std::vector<std::string> Hurt;
    // These go under the bare enemy title, whereas a rodent's attack titles end in a suffix such
    // as "_Start_Voice".
    std::vector<std::string> Attack;
};

// The names are written out because they have no underscore before the digit, while Numbered would
// give idle_0. Single makes 3 names, TwoIdles 4, Pairs 6 and ThreeIdles 7, and each name becomes
// one row.
VoiceClips ClipsOf(Voices voices) {
    switch (voices) {
    case Voices::TwoIdles:
        return {{"idle0", "idle1"}, {"hurt"}, {"attack"}};
    case Voices::Pairs:
        return {{"idle0", "idle1"}, {"hurt0", "hurt1"}, {"attack0", "attack1"}};
    case Voices::ThreeIdles:
        return {{"idle0", "idle1", "idle2"}, {"hurt0", "hurt1"}, {"attack0", "attack1"}};
    // Goes on to the return below the switch, which also serves a value outside the enum, so that
    // each path returns lists.
    case Voices::Single:
        break;
    }
    return {{"idle"}, {"hurt"}, {"attack"}};
}

// Below "Sounds/Enemies/Skills/"; all interruptable.
std::vector<Key> EnemyAbilityKeys() {
    // clang-format off
    return {
        {.Title = "Enemy_Skill_Hit_ChangeSides",          .Priority = 8, .Files = {"hit_sneaky"}},
        {.Title = "Enemy_Skill_Started_Healer",           .Priority = 8, .Files = {"start_healer"}},
        {.Title = "Enemy_Skill_Hit_Healer",               .Priority = 8, .Files = {"hit_healer"}},
        {.Title = "Enemy_Skill_Started_Reviver",          .Priority = 8, .Files = {"start_revive"}},
        {.Title = "Enemy_Skill_Hit_Reviver",              .Priority = 8, .Files = {"hit_revive"}},
        {.Title = "Enemy_Skill_Hit_Charge",               .Priority = 8, .Files = {"hit_charge"}},
        {.Title = "Enemy_Skill_Started_TankMode",         .Priority = 8, .Files = {"start_tankmode_0", "start_tankmode_1"}},
        {.Title = "Enemy_Skill_Play_RangedAttack",        .Priority = 6, .Files = {"play_rangedattack"}},
        {.Title = "Enemy_Skill_Hit_RangedAttack",         .Priority = 8, .Files = {"hit_ranged"}},
        {.Title = "Enemy_Skill_Play_RangedBomber",        .Priority = 6, .Files = {"play_rangedbomber"}},
        {.Title = "Enemy_Skill_Hit_RangedBomber",         .Priority = 8, .Files = {"hit_bomber"}},
        {.Title = "Enemy_Skill_Play_PreciseAttackRanged", .Priority = 6, .Files = {"play_par"}},
        {.Title = "Enemy_Skill_Hit_PreciseAttackRanged",  .Priority = 8, .Files = {"hit_ranged"}},
        {.Title = "Enemy_Skill_Play_PoisonAttack",        .Priority = 6, .Files = {"play_poison"}},
        {.Title = "Enemy_Skill_Hit_PoisonAttack",         .Priority = 8, .Files = {"hit_ranged"}},
        {.Title = "Enemy_Skill_Play_PoisonAttackRanged",  .Priority = 6, .Files = {"play_rangedattack"}},
        {.Title = "Enemy_Skill_Hit_PoisonAttackRanged",   .Priority = 8, .Files = {"hit_ranged"}},
    };
    // clang-format on
}

// Collects rows in the order of the calls. Priority and flag are given once per call and copied
// into each row, because a SoundFile describes a single file.
class Rows {
public:
    // A key that is already there is not refused: a second call with the same category and title
    // adds more variants to it. The skill loop in CreateSoundTable relies on this, as it adds one
    // file per call.
    void Add(SoundCategory category, std::string_view title, int priority, bool isInterruptable,
             std::string_view folder, const std::vector<std::string>& files) {
        for (const auto& file : files) {
            // The row owns copies of its strings, so the arguments may be temporaries, as the
            // lists made by Numbered are.
            List.emplace_back(category, std::string(title), priority, isInterruptable,
                              std::string(Root) + std::string(folder) + file);
        }
    }
    // Rows are only appended. Initialize fills each key in this order, so the first row of a key
    // gets index 0.
    std::vector<SoundFile> List;
};

} // namespace

// Flattens the tables above into one row per file. No state is kept between calls, so Initialize
// is free to move from the rows it gets. Look-ups depend on the order of rows within one key,
// which sets the variant index, and not on the order of the blocks.
std::vector<SoundFile> SoundManager::CreateSoundTable() {
    Rows rows;
    // The returned vector lives until the loop ends, so the reference to each key stays valid.
    for (const Key& key : InterfaceKeys()) {
        rows.Add(SoundCategory::UI, key.Title, key.Priority, key.IsInterruptable, "UI/", key.Files);
    }
    for (const Footsteps& steps : FootstepRows) {
        // All steps have priority 2 and may be cut off, so a new step replaces one that still
        // sounds on the same channel.
        rows.Add(SoundCategory::Walking, steps.Title, 2, true, "Walking/",
                 Numbered(steps.Ground, steps.Count));
    }

    // Built once before the loop, since each rodent's pass goes through the whole list.
    const auto skills = HeroSkills();
    for (const RodentType rodent : EnumValues<RodentType>()) {
        // Used for the folder and the titles, and in lower case for the files, so renaming an
        // enumerator also changes the asset paths that are asked for.
        const std::string name(EnumName(rodent));
        const std::string lower = Lower(name);
        const std::string folder = "Heroes/" + name + "/";
        // For the mouse, "Mouse_Start_Voice" gets attack_voice_mouse_0 to attack_voice_mouse_3.
        // The counts are the same for all rodents, so a new one needs four voice, three weapon,
        // two impact and three hurt clips.
        rows.Add(SoundCategory::Attack, name + "_Start_Voice", 2, true, folder,
                 Numbered("attack_voice_" + lower, 4));
        // Has the same priority as the voice, so on one channel the later of the two cuts off the
        // earlier. To be heard together they need two channels.
        rows.Add(SoundCategory::Attack, name + "_Start_Weapon", 2, true, folder,
                 Numbered("attack_weapon_" + lower, 3));
        // Priority 4 lets the impact cut off the voice or the weapon sound (both 2) and keeps them
        // from cutting it off.
        rows.Add(SoundCategory::Attack, name + "_Finish_Weapon", 4, true, folder,
                 Numbered("attack_impact_" + lower, 2));
        // Only the mouse's cries may be cut short.
        rows.Add(SoundCategory::Hurt, name, 2, rodent == RodentType::Mouse, folder,
                 Numbered("hurt_" + lower, 3));
        // At 6 it cuts off a skill sound of priority 4 that is interruptable, but a hurt cry that
        // is not interruptable still runs to its end on the same channel.
        rows.Add(SoundCategory::PickUp, name, 6, true, folder, {"pickup_" + lower});
        for (const HeroSkill& skill : skills) {
            if (skill.Rodent != rodent) {
                continue;
            }
            // For example, the mouse's row with "Hit" and DoubleStrike becomes
            // "Mouse_Hit_DoubleStrike".
            const std::string title =
                name + "_" + std::string(skill.Phase) + "_" + std::string(EnumName(skill.Skill));
            // The folder is chosen for each file, so each is added by its own call.
            // "skill0_mouse_voice" becomes "Sounds/Heroes/Mouse/skill0_mouse_voice", while
            // "UI/cancel_0" has a slash, gets an empty folder and becomes "Sounds/UI/cancel_0".
            for (const auto& file : skill.Files) {
                // A file with a folder of its own is written from "Sounds/".
                rows.Add(SoundCategory::Skill, title, 4, skill.IsInterruptable,
                         file.find('/') == std::string::npos ? folder : std::string(), {file});
            }
        }
        // Added in the rat's pass because folder is "Heroes/Rat/" only then. Without the test each
        // rodent would add these titles again, as further variants with paths into its own folder.
        if (rodent == RodentType::Rat) {
            for (const SkeletonSound& sound : SkeletonSounds) {
                rows.Add(SoundCategory::Skill, sound.Title, 4, true, folder, {std::string(sound.File)});
            }
        }
    }

    for (const EnemyVoice& enemy : EnemyVoices) {
        // "Cow" names the folder "Ox" and gets "Enemies/Ox/"; "Wolf" names none and gets
        // "Enemies/Wolf/".
        const std::string folder =
            "Enemies/" + std::string(enemy.Folder.empty() ? enemy.Title : enemy.Folder) + "/";
        const VoiceClips clips = ClipsOf(enemy.Clips);
        // The lowest of the three priorities, so an idle voice does not cut off an attack on the
        // same channel.
        rows.Add(SoundCategory::Idle, enemy.Title, 2, true, folder, clips.Idle);
        // Cuts off an idle voice (2) or an attack (4) and then holds the channel: while it sounds,
        // even an ability of priority 8 is dropped.
        rows.Add(SoundCategory::Hurt, enemy.Title, 6, false, folder, clips.Hurt);
        rows.Add(SoundCategory::Attack, enemy.Title, 4, true, folder, clips.Attack);
    }
    for (const Key& key : EnemyAbilityKeys()) {
        // The flag is passed as true for the whole list. In the pairs of Play (6) and Hit (8),
        // such as those of RangedBomber, the hit cuts off the play sound on a shared channel, but
        // not the other way round.
        rows.Add(SoundCategory::Skill, key.Title, key.Priority, true, "Enemies/Skills/", key.Files);
    }
    // List is a member of a local object, which a plain return would copy; std::move hands the
    // rows over instead.
    return std::move(rows.List);
}

} // namespace Brindlemoor::Managers
