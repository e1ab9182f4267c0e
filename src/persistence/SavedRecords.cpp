/*
 * Converts worlds, save summaries and application state to JSON text and back. One Describe
 * template per record lists its members, and it runs with a JsonWriter to save or a JsonReader to
 * load; Encode and Decode handle single values and call Describe again for nested records. A load
 * parses the text, fills a fresh object and then repairs what the file cannot hold, such as links
 * between objects and empty slots. Repairs stand inside Describe at the point where the members
 * they need have been read, so the order of the steps matters. Text that does not fit throws
 * SaveFormatError.
 */
#include "persistence/SavedRecords.h"

#include "simulation/characters/Enemy.h"
#include "simulation/characters/Hero.h"
#include "simulation/items/EquippableItem.h"
#include "simulation/mazes/Maze.h"
#include "simulation/mazes/TreasureChest.h"
#include "simulation/quests/Quest.h"
#include "simulation/quests/QuestObjectiveItem.h"
#include "simulation/state/Achievement.h"
#include "simulation/state/AppState.h"
#include "simulation/state/GameWorld.h"
#include "simulation/state/NPC.h"
#include "simulation/state/ReincarnationRecord.h"
#include "simulation/state/StrategyPlan.h"
#include "translation/TranslationState.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <type_traits>
#include <vector>

namespace Brindlemoor::Persistence {

using Json = nlohmann::ordered_json;
using namespace Simulation;

namespace {

// ---- the two directions ----
//
// Every record has one Describe function that names its members in file order. The writer appends
// each member to a JSON object; the reader finds it by name and checks its type. Members with a rule
// of their own test Io::Writing.

class JsonWriter {
public:
    // Known at compile time, so `if constexpr (Io::Writing)` removes the other direction's branch
    // from each instance. That is what lets one Describe call Put, which only the writer has,
    // beside Has and Member, which only the reader has.
    static constexpr bool Writing = true;
    explicit JsonWriter(Json& out) : Out(out) {}
    template <class T> void Field(const char* name, const T& value);
    // A member whose value the record computes itself.
    void Put(const char* name, Json value) { Out[name] = std::move(value); }

    // The object belongs to the caller, EncodeRecord. As an ordered_json it keeps the order of
    // insertion, so the order of calls in Describe is the order in the file.
    Json& Out;
};

class JsonReader {
public:
    static constexpr bool Writing = false;
    explicit JsonReader(const Json& in) : In(in) {}
    template <class T> void Field(const char* name, T& value);
    // Looks the member up by name, so the order in the file does not matter when reading and
    // members that no Describe asks for are ignored. A missing member throws.
    [[nodiscard]] const Json& Member(const char* name) const {
        const auto found = In.find(name);
        if (found == In.end()) {
            throw SaveFormatError(std::string("The member ") + name + " is missing.");
        }
        return *found;
    }
    // For members that a file may lack: ask here first, because Field and Member throw when the
    // name is absent.
    [[nodiscard]] bool Has(const char* name) const { return In.contains(name); }

    const Json& In;
};

// Whether a saved enumeration value can be held. Unknown places are shown or skipped without harm, so
// a file may hold them; gem qualities run over the ten grades of a gem row, not only the named ones.
template <class E> bool IsValidValue(E value) {
    // Flags joined together give values that need not have a name of their own, so IsDefined would
    // be the wrong test for them.
    if constexpr (FlagEnum<E>) {
        return true;
    } else {
        return IsDefined(value);
    }
}
template <> bool IsValidValue(QuestLocation /*value*/) {
    return true;
}
template <> bool IsValidValue(GemQuality value) {
    return ToUnderlying(value) >= 0 && ToUnderlying(value) <= ToUnderlying(GemQuality::Strongest);
}

// A fixed array accepts a saved array of up to its own length; the places beyond keep their values.
template <class T> struct IsFixedArray : std::false_type {};
template <class T, std::size_t N> struct IsFixedArray<std::array<T, N>> : std::true_type {};
// An EnumArray is saved by position, without the names of its values. A new value at the end of
// the enumeration leaves the saved places right; one put in the middle would shift the places
// behind it.
template <DescribedEnum E, class T> struct IsFixedArray<EnumArray<E, T>> : std::true_type {};

template <class T> struct IsVector : std::false_type {};
template <class T> struct IsVector<std::vector<T>> : std::true_type {};

template <class T> struct IsSharedPtr : std::false_type {};
template <class T> struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

[[noreturn]] void Refuse(const std::string& why) {
    throw SaveFormatError(why);
}

// ---- records (declared first so that the value codecs below find them) ----

template <class Io> void Describe(Io& io, TranslationChoice& choice);
template <class Io> void Describe(Io& io, TranslationState& state);
template <class Io> void Describe(Io& io, Vice& vice);
template <class Io> void Describe(Io& io, FacePart& part);
template <class Io> void Describe(Io& io, Face& face);
template <class Io> void Describe(Io& io, MainItemBonus& bonus);
template <class Io> void Describe(Io& io, SecondaryBonus& bonus);
template <class Io> void Describe(Io& io, SpecialEffect& effect);
template <class Io> void Describe(Io& io, EquippableItem& item);
template <class Io> void Describe(Io& io, ReincarnationRecord& record);
template <class Io> void Describe(Io& io, NPC& npc);
template <class Io> void Describe(Io& io, QuestAvailability& availability);
template <class Io> void Describe(Io& io, QuestObjective& objective);
template <class Io> void Describe(Io& io, QuestReward& reward);
template <class Io> void Describe(Io& io, Maze& maze);
template <class Io> void Describe(Io& io, Enemy& enemy);
template <class Io> void Describe(Io& io, TreasureChest& chest);
template <class Io> void Describe(Io& io, QuestObjectiveItem& item);
template <class Io> void Describe(Io& io, Quest& quest);
template <class Io> void Describe(Io& io, ItemSelectStrategy& strategy);
template <class Io> void Describe(Io& io, RodentSelectStrategy& strategy);
template <class Io> void Describe(Io& io, QuestSelectStrategy& strategy);
template <class Io> void Describe(Io& io, AncientRelicStrategy& strategy);
template <class Io> void Describe(Io& io, LevelUpOverride& rule);
template <class Io> void Describe(Io& io, LevelUpStrategy& strategy);
template <class Io> void Describe(Io& io, CraftItemStrategy& strategy);
template <class Io> void Describe(Io& io, CombatStrategy& strategy);
template <class Io> void Describe(Io& io, RodentSpecificStrategy& strategy);
template <class Io> void Describe(Io& io, StrategyPlan& plan);
template <class Io> void Describe(Io& io, Hero& hero);
template <class Io> void Describe(Io& io, GameWorld& world);
template <class Io> void Describe(Io& io, SaveGameInfo& info);
template <class Io> void Describe(Io& io, SoundOptions& options);
template <class Io> void Describe(Io& io, VideoOptions& options);
template <class Io> void Describe(Io& io, InputOptions& options);
template <class Io> void Describe(Io& io, GameplayOptions& options);
template <class Io> void Describe(Io& io, Achievement& achievement);
template <class Io> void Describe(Io& io, AppState& state);

// A type counts as a record when a Describe takes it. A new record needs its declaration in the
// list above as well as its definition below.
template <class T>
concept Record = requires(JsonWriter& io, T& value) {
    Describe(io, value);
};

// ---- values ----

template <class T> Json Encode(const T& value);
template <class T> void Decode(const Json& json, T& value);

// Describe takes a reference that can be changed, because it also reads. A Describe must therefore
// change its record in the reading branches only, or saving would alter the live game.
template <Record T> Json EncodeRecord(const T& value) {
    // An object from the start, not null: InputOptions and GameplayOptions name no members, and
    // DecodeRecord accepts nothing but an object.
    Json out = Json::object();
    JsonWriter io(out);
    // The writer only reads; one Describe serves both directions.
    Describe(io, const_cast<T&>(value)); // NOLINT(cppcoreguidelines-pro-type-const-cast)
    return out;
}

// Fills the record member by member, so a refusal halfway leaves it partly filled. The public
// readers fill a new object, which is thrown away with the exception.
template <Record T> void DecodeRecord(const Json& json, T& value) {
    if (!json.is_object()) {
        Refuse("A record is not a JSON object.");
    }
    JsonReader io(json);
    Describe(io, value);
}

// The empty record of a type: all of its members at their empty values.
template <Record T> Json EmptyRecord() {
    T empty;
    return EncodeRecord(empty);
}

template <class T> Json Encode(const T& value) {
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (std::is_enum_v<T>) {
        // Saved as its number, so giving an enumerator another number changes the meaning of files
        // already written. The 64-bit step makes sure that a small underlying type is written as a
        // number too.
        return static_cast<std::int64_t>(ToUnderlying(value));
    } else if constexpr (std::is_arithmetic_v<T>) {
        return value;
    } else if constexpr (IsSharedPtr<T>::value) {
        using Element = typename T::element_type;
        // A null pointer is written as an empty record, not as JSON null, and it comes back as a
        // pointer to an empty object. Where null has a meaning, the record's own Describe must
        // restore it, as Hero does for EquippedItems and CurrentQuest.
        return value ? EncodeRecord(*value) : EmptyRecord<Element>();
    } else if constexpr (IsFixedArray<T>::value || IsVector<T>::value) {
        Json out = Json::array();
        for (const auto& element : value) {
            out.push_back(Encode(element));
        }
        return out;
    } else {
        return EncodeRecord(value);
    }
}

template <class T> T DecodeInteger(const Json& json) {
    // A number with a fraction part is refused even when it is whole, so 2.0 does not pass for 2.
    if (!json.is_number_integer()) {
        Refuse("An integer was expected.");
    }
    // The parser keeps numbers from 0 up as unsigned and negative ones as signed, and each kind is
    // compared in its own 64-bit type. Read as a 32-bit int, 3000000000 is above 2147483647 and is
    // refused instead of turning negative.
    if (json.is_number_unsigned()) {
        const auto number = json.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) {
            Refuse("An integer is out of range.");
        }
        return static_cast<T>(number);
    }
    const auto number = json.get<std::int64_t>();
    // For an unsigned T the minimum is 0, so -1 is refused here and cannot wrap to a huge value.
    if (number < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
        number > static_cast<std::int64_t>(std::numeric_limits<T>::max())) {
        Refuse("An integer is out of range.");
    }
    return static_cast<T>(number);
}

template <class T> void Decode(const Json& json, T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        // The numbers 0 and 1 are not taken for a bool.
        if (!json.is_boolean()) {
            Refuse("A bool was expected.");
        }
        value = json.get<bool>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!json.is_string()) {
            Refuse("A text was expected.");
        }
        value = json.get<std::string>();
    } else if constexpr (std::is_enum_v<T>) {
        // Two checks follow each other: the number must fit the underlying type, since a narrowing
        // cast could turn a wrong number into a valid one, and then the value must be one that
        // IsValidValue accepts.
        const auto number = DecodeInteger<std::underlying_type_t<T>>(json);
        value = static_cast<T>(number);
        if (!IsValidValue(value)) {
            Refuse("An enumeration holds an unknown value.");
        }
    } else if constexpr (std::is_integral_v<T>) {
        value = DecodeInteger<T>(json);
    } else if constexpr (std::is_floating_point_v<T>) {
        // Whole numbers are accepted too, so 5 reads as 5.0.
        if (!json.is_number()) {
            Refuse("A number was expected.");
        }
        value = json.get<T>();
    } else if constexpr (IsSharedPtr<T>::value) {
        // Always makes a new object, so whatever else shares the old one is not changed, and the
        // result is never null.
        auto made = std::make_shared<typename T::element_type>();
        DecodeRecord(json, *made);
        value = std::move(made);
    } else if constexpr (IsFixedArray<T>::value) {
        if (!json.is_array() || json.size() > value.size()) {
            Refuse("An array is longer than its place.");
        }
        // With five places and three saved values, places 0 to 2 are filled and places 3 and 4
        // keep what the constructor gave them. One value too many is refused above, before
        // anything is written.
        for (std::size_t i = 0; i < json.size(); ++i) {
            Decode(json[i], value[i]);
        }
    } else if constexpr (IsVector<T>::value) {
        if (!json.is_array()) {
            Refuse("An array was expected.");
        }
        // Filled apart and moved in at the end: the saved elements replace the old ones, unlike in
        // a fixed array, and a bad element leaves the old vector as it was.
        T read;
        read.reserve(json.size());
        for (const auto& element : json) {
            typename T::value_type one{};
            Decode(element, one);
            read.push_back(std::move(one));
        }
        value = std::move(read);
    } else {
        DecodeRecord(json, value);
    }
}

template <class T> void JsonWriter::Field(const char* name, const T& value) {
    Out[name] = Encode(value);
}

// A member named with Field must be in the file. Adding one to a Describe makes files written
// without it unreadable, unless the call is guarded with Has as for Face and Vices in
// ReincarnationRecord.
template <class T> void JsonReader::Field(const char* name, T& value) {
    Decode(Member(name), value);
}

// A date member that may be unset ("" in the file).
template <class Io>
void OptionalDate(Io& io, const char* name, std::optional<std::chrono::system_clock::time_point>& date) {
    if constexpr (Io::Writing) {
        io.Put(name, date ? FormatSaveDate(*date) : std::string());
    } else {
        std::string text;
        io.Field(name, text);
        // Cleared first, so that an empty text also removes a date that the constructor may have
        // set.
        date.reset();
        if (!text.empty()) {
            date = ParseSaveDate(text);
        }
    }
}

template <class Io> void RequiredDate(Io& io, const char* name, std::chrono::system_clock::time_point& date) {
    if constexpr (Io::Writing) {
        io.Put(name, FormatSaveDate(date));
    } else {
        std::string text;
        io.Field(name, text);
        // An empty text is refused here, because ParseSaveDate accepts the full form of 20
        // characters and nothing else.
        date = ParseSaveDate(text);
    }
}

// A member that has no live counterpart: written as `value`, never read.
template <class Io> void WrittenOnly(Io& io, const char* name, Json value) {
    if constexpr (Io::Writing) {
        io.Put(name, std::move(value));
    }
}

// A float written only when above 0 and applied only then.
template <class Io> void PositiveSize(Io& io, float& size) {
    if constexpr (Io::Writing) {
        // 0 stands for no size of its own. A negative size is written as 0, and so is NaN, for
        // which the comparison is false.
        io.Put("Size", size > 0 ? size : 0.0F);
    } else {
        float saved = 0;
        io.Field("Size", saved);
        // A saved 0 leaves the size that the object already has, so the constructor's size holds.
        if (saved > 0) {
            size = saved;
        }
    }
}

// ---- the text records ----

template <class Io> void Describe(Io& io, TranslationChoice& choice) {
    io.Field("CategoryKey", choice.CategoryKey);
    io.Field("ReplacementKey", choice.ReplacementKey);
    io.Field("TranslationKey", choice.TranslationKey);
    io.Field("ConstantValue", choice.ConstantValue);
    io.Field("EntryIndex", choice.EntryIndex);
    io.Field("ValueIndex", choice.ValueIndex);
}

template <class Io> void Describe(Io& io, TranslationState& state) {
    io.Field("TranslationKey", state.TranslationKey);
    // The choices are kept by key but saved as a plain list, because each choice carries its own
    // ReplacementKey. The local list serves both directions: filled before Field when writing,
    // emptied into the state after Field when reading. Maze cells, special effects and enemy
    // counts work the same way.
    std::vector<TranslationChoice> choices;
    if constexpr (Io::Writing) {
        for (const auto& [key, choice] : state.Choices()) {
            choices.push_back(*choice);
        }
    }
    io.Field("Choices", choices);
    if constexpr (!Io::Writing) {
        // Keyed by the replacement key; a later choice of the same key replaces an earlier one.
        for (auto& choice : choices) {
            state.AddChoice(std::move(choice));
        }
    }
}

// ---- by-value records ----

template <class Io> void Describe(Io& io, Vice& vice) {
    io.Field("Index", vice.Index);
    io.Field("ViceDamage", vice.ViceDamage);
    io.Field("Amount", vice.Amount);
    io.Field("Overcome", vice.Overcome);
}

template <class Io> void Describe(Io& io, FacePart& part) {
    io.Field("Category", part.Category);
    io.Field("ImageIndex", part.ImageIndex);
}

template <class Io> void Describe(Io& io, Face& face) {
    io.Field("Race", face.Race);
    if constexpr (Io::Writing) {
        io.Field("Parts", face.Parts);
    } else {
        // A face read from a file starts without parts; the saved ones fill it from the front.
        Face read;
        // Race has been read into `face` by now and has to be carried over, since `read` replaces
        // the whole face below.
        read.Race = face.Race;
        io.Field("Parts", read.Parts);
        face = read;
    }
}

template <class Io> void Describe(Io& io, MainItemBonus& bonus) {
    io.Field("Category", bonus.Category);
    io.Field("Amount", bonus.Amount);
}

template <class Io> void Describe(Io& io, SecondaryBonus& bonus) {
    io.Field("Category", bonus.Category);
    io.Field("Amount", bonus.Amount);
}

template <class Io> void Describe(Io& io, SpecialEffect& effect) {
    io.Field("Category", effect.Category);
    io.Field("Amount", effect.Amount);
    io.Field("Max", effect.Max);
}

template <class Io> void Describe(Io& io, QuestAvailability& availability) {
    io.Field("QuestLocation", availability.QuestLocation);
    io.Field("Key", availability.Key);
    io.Field("WorldX", availability.WorldX);
    io.Field("WorldY", availability.WorldY);
    io.Field("Music", availability.Music);
    io.Field("Zone", availability.Zone);
    io.Field("ArmyRank", availability.ArmyRank);
    io.Field("IsActive", availability.IsActive);
    io.Field("Order", availability.Order);
}

// ---- items, lives and characters ----

template <class Io> void Describe(Io& io, EquippableItem& item) {
    io.Field("EquipSlot", item.EquipSlot);
    io.Field("Quality", item.Quality);
    io.Field("Level", item.Level);
    io.Field("MainBonuses", item.MainBonuses);
    io.Field("SecondaryBonuses", item.SecondaryBonuses);
    io.Field("SpecialEffects", item.SpecialEffects);
    io.Field("ImageIndex", item.ImageIndex);
    io.Field("NameTranslationState", item.NameTranslationState);
    io.Field("StoryTranslationState", item.StoryTranslationState);
    io.Field("IsRodentTypeSpecific", item.IsRodentTypeSpecific);
    io.Field("RodentType", item.RodentType);
    io.Field("RunesInserted", item.RunesInserted);
    io.Field("RuneRecipeKey", item.RuneRecipeKey);
    io.Field("RuneSlots", item.RuneSlots);
    if constexpr (!Io::Writing) {
        // An int member accepts any negative number that fits, so the rule that a count of slots
        // starts at 0 has to be checked separately.
        if (item.RuneSlots < 0) {
            Refuse("An item has a negative number of rune slots.");
        }
    }
}

template <class Io> void Describe(Io& io, ReincarnationRecord& record) {
    RequiredDate(io, "StartDate", record.StartDate);
    OptionalDate(io, "EndDate", record.EndDate);
    io.Field("RodentType", record.RodentType);
    io.Field("Level", record.Level);
    io.Field("Zone", record.Zone);
    io.Field("Bones", record.Bones);
    io.Field("EnemiesKilled", record.EnemiesKilled);
    io.Field("BossesKilled", record.BossesKilled);
    io.Field("SuperBossesKilled", record.SuperBossesKilled);
    io.Field("DamageDealt", record.DamageDealt);
    io.Field("CriticalDamageDealt", record.CriticalDamageDealt);
    io.Field("DamageReceived", record.DamageReceived);
    io.Field("QuestsCompleted", record.QuestsCompleted);
    io.Field("OrbsGained", record.OrbsGained);
    io.Field("ReincarnationPoints", record.ReincarnationPoints);
    io.Field("ReincarnationLevels", record.ReincarnationLevels);
    io.Field("ItemsCraftedPerSlot", record.ItemsCraftedPerSlot);
    io.Field("ItemsCraftedPerQuality", record.ItemsCraftedPerQuality);
    io.Field("GemsFound", record.GemsFound);
    io.Field("Symbols", record.Symbols);
    if constexpr (Io::Writing) {
        io.Field("Face", record.Face);
        io.Field("Vices", record.Vices);
    } else {
        // Taken only when the file has them; otherwise the constructor's values stay.
        if (io.Has("Face")) {
            const Json& face = io.Member("Face");
            // The order of the tests matters: operator[] on a constant JSON object requires the
            // key to exist, so contains comes first. A face with an empty list of parts counts as
            // no face, and the one from the constructor stays.
            if (face.is_object() && face.contains("Parts") && face["Parts"].is_array() &&
                !face["Parts"].empty()) {
                Decode(face, record.Face);
            }
        }
        if (io.Has("Vices")) {
            std::vector<Vice> vices;
            io.Field("Vices", vices);
            // An empty list counts as absent, so a record does not lose the vices its constructor
            // gave it.
            if (!vices.empty()) {
                record.Vices = std::move(vices);
            }
        }
    }
}

template <class Io> void Describe(Io& io, NPC& npc) {
    io.Field("Key", npc.Key);
    io.Field("Face", npc.Face);
    io.Field("TranslationState", npc.TranslationState);
    io.Field("ChoicesMade", npc.ChoicesMade);
    io.Field("TotalHappiness", npc.TotalHappiness);
}

// ---- quests ----

template <class Io> void Describe(Io& io, QuestObjective& objective) {
    io.Field("Category", objective.Category);
    io.Field("Key", objective.Key);
    io.Field("Required", objective.Required);
    io.Field("Progress", objective.Progress);
    WrittenOnly(io, "TranslationState", EmptyRecord<TranslationState>());
}

template <class Io> void Describe(Io& io, QuestReward& reward) {
    io.Field("Category", reward.Category);
    io.Field("ViceIndex", reward.ViceIndex);
    io.Field("Amount", reward.Amount);
    io.Field("GemCategory", reward.GemCategory);
    io.Field("GemQuality", reward.GemQuality);
    io.Field("CraftingMaterial", reward.CraftingMaterial);
    io.Field("ItemQuality", reward.ItemQuality);
    io.Field("EquipSlot", reward.EquipSlot);
    WrittenOnly(io, "TranslationState", EmptyRecord<TranslationState>());
    io.Field("RuneRecipe", reward.RuneRecipe);
    io.Field("RuneCategory", reward.RuneCategory);
}

// Larger mazes than this are refused as damaged.
constexpr int MaximumThickSize = 256;

template <class Io> void Describe(Io& io, Maze& maze) {
    io.Field("ThickWidth", maze.ThickWidth);
    io.Field("ThickHeight", maze.ThickHeight);
    // The file holds one flat list, row after row, while ThickCells is indexed by column first, as
    // [x][y].
    std::vector<int> cells;
    if constexpr (Io::Writing) {
        // A negative size counts as 0 and gives an empty list, where the plain cast would give a
        // huge number.
        const auto width = static_cast<std::size_t>(std::max(maze.ThickWidth, 0));
        const auto height = static_cast<std::size_t>(std::max(maze.ThickHeight, 0));
        cells.assign(width * height, 0);
        for (std::size_t y = 0; y < height; ++y) {
            for (std::size_t x = 0; x < width; ++x) {
                // A place that the live grid does not have is written as a wall, so the list
                // always has width times height values, as the reader demands.
                const bool held = x < maze.ThickCells.size() && y < maze.ThickCells[x].size();
                cells[y * height + x] = held ? maze.ThickCells[x][y] : Maze::Wall;
            }
        }
    }
    io.Field("ThickCells", cells);
    if constexpr (!Io::Writing) {
        // The cell index rule only fits a square grid.
        if (maze.ThickWidth <= 0 || maze.ThickWidth > MaximumThickSize ||
            maze.ThickHeight != maze.ThickWidth) {
            Refuse("A maze's thick grid is not a square of a usable size.");
        }
        const auto size = static_cast<std::size_t>(maze.ThickWidth);
        if (cells.size() != size * size) {
            Refuse("A maze's thick cells do not fill its grid.");
        }
        // The grid gets its full size first, since the loop below writes by index and does not
        // append.
        maze.ThickCells.assign(size, std::vector<int>(size, Maze::Wall));
        for (std::size_t y = 0; y < size; ++y) {
            for (std::size_t x = 0; x < size; ++x) {
                // In a grid of size 3, the cell at x = 1 and y = 2 comes from index 2 * 3 + 1 = 7.
                maze.ThickCells[x][y] = cells[y * size + x];
            }
        }
    }
}

template <class Io> void Describe(Io& io, Enemy& enemy) {
    io.Field("FaceIndex", enemy.FaceIndex);
    io.Field("Category", enemy.Category);
    io.Field("Ability", enemy.Ability);
    io.Field("Health", enemy.Health);
    io.Field("MaxHealth", enemy.MaxHealth);
    io.Field("Bones", enemy.Bones);
    io.Field("WeaponDamage", enemy.WeaponDamage);
    io.Field("SkillPower", enemy.SkillPower);
    io.Field("AttackAccuracy", enemy.AttackAccuracy);
    io.Field("Defense", enemy.Defense);
    io.Field("Level", enemy.Level);
    io.Field("AttackRange", enemy.AttackRange);
    io.Field("AttackDelay", enemy.AttackDelay);
    io.Field("AttacksPerSecond", enemy.AttacksPerSecond);
    io.Field("MoveSpeed", enemy.MoveSpeed);
    io.Field("State", enemy.State);
    io.Field("Name", enemy.Name);
    io.Field("HasBeenConsumed", enemy.HasBeenConsumed);
    io.Field("CraftingMaterials", enemy.CraftingMaterials);
    io.Field("IsSuperBoss", enemy.IsSuperBoss);
    io.Field("IsBoss", enemy.IsBoss);
    WrittenOnly(io, "IsFlying", false);
    io.Field("IsDead", enemy.IsDead);
    io.Field("WorldX", enemy.WorldX);
    io.Field("WorldY", enemy.WorldY);
    io.Field("HasSpottedEnemy", enemy.HasSpottedEnemy);
    io.Field("SkillCoolDowns", enemy.SkillCoolDowns);
    io.Field("SkillActiveTimes", enemy.SkillActiveTimes);
    PositiveSize(io, enemy.Size);
    io.Field("EnemySpecial", enemy.EnemySpecial);
}

template <class Io> void Describe(Io& io, TreasureChest& chest) {
    io.Field("State", chest.State);
    io.Field("Name", chest.Name);
    io.Field("WorldX", chest.WorldX);
    io.Field("WorldY", chest.WorldY);
    io.Field("Quality", chest.Quality);
    io.Field("Category", chest.Category);
    io.Field("ImageIndex", chest.ImageIndex);
    if constexpr (!Io::Writing) {
        // A chest saved in the middle of opening would never finish; it waits to be opened again.
        if (chest.State == CharacterState::Attacking) {
            chest.State = CharacterState::Idle;
        }
    }
}

template <class Io> void Describe(Io& io, QuestObjectiveItem& item) {
    io.Field("State", item.State);
    io.Field("Name", item.Name);
    io.Field("WorldX", item.WorldX);
    io.Field("WorldY", item.WorldY);
    io.Field("Key", item.Key);
    io.Field("IsPickUp", item.IsPickUp);
    if constexpr (!Io::Writing) {
        // A found item is no longer in the way.
        if (item.State == CharacterState::Attacking || item.State == CharacterState::Dead) {
            item.IsBlocking = false;
        }
    }
}

template <class Io> void Describe(Io& io, Quest& quest) {
    io.Field("Availability", quest.Availability);
    io.Field("FirstZoneDifficulty", quest.FirstZoneDifficulty);
    io.Field("TimeOfDay", quest.TimeOfDay);
    io.Field("Objectives", quest.Objectives);
    io.Field("Rewards", quest.Rewards);
    if constexpr (Io::Writing) {
        // The file has all members even for a quest that has not been populated. Maze and
        // MazePlane then hold fillers, which the reader skips because it finds AllEnemies empty.
        const bool populated = !quest.AllEnemies.empty() && quest.Maze != nullptr;
        io.Put("Maze", populated ? EncodeRecord(*quest.Maze) : EmptyRecord<Maze>());
        io.Put("MazePlane", populated ? Encode(quest.MazePlane) : Json(0));
        io.Field("AllEnemies", quest.AllEnemies);
        io.Field("TreasureChests", quest.TreasureChests);
        io.Field("QuestObjectiveItems", quest.QuestObjectiveItems);
    } else {
        // AllEnemies is read before Maze although it stands after it in the file: it decides
        // whether the maze is decoded at all, and an empty maze could be refused. Reading out of
        // order works because members are found by name.
        std::vector<std::shared_ptr<Enemy>> enemies;
        io.Field("AllEnemies", enemies);
        if (!enemies.empty()) {
            // Built apart, so the quest gets its maze only after all cells have passed their
            // checks.
            auto maze = std::make_unique<Maze>();
            io.Field("Maze", *maze);
            quest.Maze = std::move(maze);
            io.Field("MazePlane", quest.MazePlane);
            quest.AllEnemies = std::move(enemies);
        }
        std::vector<std::shared_ptr<TreasureChest>> chests;
        io.Field("TreasureChests", chests);
        // An empty list leaves what the quest already holds; the same goes for the objective items
        // below.
        if (!chests.empty()) {
            quest.TreasureChests = std::move(chests);
        }
        std::vector<std::shared_ptr<QuestObjectiveItem>> items;
        io.Field("QuestObjectiveItems", items);
        if (!items.empty()) {
            quest.QuestObjectiveItems = std::move(items);
        }
    }
    io.Field("NPCKey", quest.NPCKey);
    io.Field("IsCompleted", quest.IsCompleted);
    io.Field("ProbabilityOfSuccess", quest.ProbabilityOfSuccess);
}

// ---- the strategy plan ----

template <class Io> void Describe(Io& io, ItemSelectStrategy& strategy) {
    io.Field("IsStrategyActive", strategy.IsStrategyActive);
    io.Field("Priority", strategy.Priority);
    io.Field("EquipSlot", strategy.EquipSlot);
    io.Field("RodentType", strategy.RodentType);
    io.Field("IsRodentTypeSpecific", strategy.IsRodentTypeSpecific);
    io.Field("InsertRunes", strategy.InsertRunes);
    io.Field("UseRunesToCraft", strategy.UseRunesToCraft);
    io.Field("MainBonusScores", strategy.MainBonusScores);
    io.Field("SecondaryBonusScores", strategy.SecondaryBonusScores);
}

template <class Io> void Describe(Io& io, RodentSelectStrategy& strategy) {
    io.Field("IsStrategyActive", strategy.IsStrategyActive);
    io.Field("IsSelectWithLowestBonus", strategy.IsSelectWithLowestBonus);
    io.Field("SelectionOrder", strategy.SelectionOrder);
    io.Field("CurrentSelectionIndex", strategy.CurrentSelectionIndex);
}

template <class Io> void Describe(Io& io, QuestSelectStrategy& strategy) {
    io.Field("IsStrategyActive", strategy.IsStrategyActive);
    io.Field("QuestRewardScores", strategy.QuestRewardScores);
}

template <class Io> void Describe(Io& io, AncientRelicStrategy& strategy) {
    io.Field("IsStrategyActive", strategy.IsStrategyActive);
    io.Field("ItemSelectStrategies", strategy.ItemSelectStrategies);
}

template <class Io> void Describe(Io& io, LevelUpOverride& rule) {
    io.Field("HealthRatio", rule.HealthRatio);
    io.Field("ManaRatio", rule.ManaRatio);
    io.Field("PowerType", rule.PowerType);
}

template <class Io> void Describe(Io& io, LevelUpStrategy& strategy) {
    io.Field("IsStrategyActive", strategy.IsStrategyActive);
    io.Field("IsSelectWithLowestBonus", strategy.IsSelectWithLowestBonus);
    io.Field("SelectionOrder", strategy.SelectionOrder);
    io.Field("CurrentSelectionIndex", strategy.CurrentSelectionIndex);
    io.Field("Overrides", strategy.Overrides);
}

template <class Io> void Describe(Io& io, CraftItemStrategy& strategy) {
    io.Field("IsStrategyActive", strategy.IsStrategyActive);
    io.Field("RodentType", strategy.RodentType);
    io.Field("ItemSelectStrategies", strategy.ItemSelectStrategies);
}

template <class Io> void Describe(Io& io, CombatStrategy& strategy) {
    io.Field("IsStrategyActive", strategy.IsStrategyActive);
}

template <class Io> void Describe(Io& io, RodentSpecificStrategy& strategy) {
    io.Field("IsStrategyActive", strategy.IsStrategyActive);
    io.Field("RodentType", strategy.RodentType);
    io.Field("LevelUpStrategy", strategy.LevelUpStrategy);
    io.Field("CraftItemStrategy", strategy.CraftItemStrategy);
    io.Field("CombatStrategy", strategy.CombatStrategy);
}

// This reads and writes the plan just as it stands. When a world is loaded, the result is not used
// directly but goes through CompletePlan.
template <class Io> void Describe(Io& io, StrategyPlan& plan) {
    io.Field("IsStrategyModeOn", plan.IsStrategyModeOn);
    io.Field("AutoPlayOptions", plan.AutoPlayOptions);
    io.Field("IsFinalized", plan.IsFinalized);
    io.Field("RodentSelectStrategy", plan.RodentSelectStrategy);
    io.Field("QuestSelectStrategy", plan.QuestSelectStrategy);
    io.Field("AncientRelicStrategy", plan.AncientRelicStrategy);
    io.Field("RodentSpecificStrategies", plan.RodentSpecificStrategies);
}

// A plan that is not finalised is rebuilt with the defaults, keeping what the player and the
// auto-player change in it: the master switch, the option flags and the round-robin positions. So a
// new game's empty plan comes back whole, and a plan is never completed twice over.
std::shared_ptr<StrategyPlan> CompletePlan(const StrategyPlan& saved) {
    // A finalised plan is copied unchanged, with no defaults added and no index corrected.
    if (saved.IsFinalized) {
        return std::make_shared<StrategyPlan>(saved);
    }
    auto plan = std::make_shared<StrategyPlan>();
    plan->CreateDefaultStrategies();
    // Taken over even from a plan that never had its defaults, unlike the master switch below.
    plan->AutoPlayOptions = saved.AutoPlayOptions;
    // A plan that never had its defaults still holds the six records of its constructor, but no weights.
    const bool wasFilled = !saved.QuestSelectStrategy.QuestRewardScores.empty() ||
                           !saved.AncientRelicStrategy.ItemSelectStrategies.empty();
    // A plan that was never filled does not carry a choice about the switch, so the value from the
    // defaults stays.
    if (wasFilled) {
        plan->IsStrategyModeOn = saved.IsStrategyModeOn;
    }
    // A saved index of -1 becomes 0, so the round robin never starts from a negative place.
    plan->RodentSelectStrategy.CurrentSelectionIndex =
        std::max(saved.RodentSelectStrategy.CurrentSelectionIndex, 0);
    // Matched by rodent type and not by position, so the order and number of the saved strategies
    // do not matter. A saved type that the defaults lack is dropped, and if a type is saved twice
    // the later index wins.
    for (const auto& strategy : saved.RodentSpecificStrategies) {
        for (auto& filled : plan->RodentSpecificStrategies) {
            if (filled.RodentType == strategy.RodentType) {
                filled.LevelUpStrategy.CurrentSelectionIndex =
                    std::max(strategy.LevelUpStrategy.CurrentSelectionIndex, 0);
            }
        }
    }
    return plan;
}

// ---- the hero ----

template <class Io> void Describe(Io& io, Hero& hero) {
    io.Field("Name", hero.Name);
    io.Field("RodentType", hero.RodentType);
    io.Field("RodentTypeSelected", hero.RodentTypeSelected);
    io.Field("ArmyRank", hero.ArmyRank);
    io.Field("Bones", hero.Bones);
    io.Field("Orbs", hero.Orbs);
    io.Field("Level", hero.Level);
    io.Field("LevelPoints", hero.LevelPoints);
    io.Field("PowerLevels", hero.PowerLevels);
    io.Field("Zone", hero.Zone);
    io.Field("MaxHealth", hero.MaxHealth);
    io.Field("Health", hero.Health);
    io.Field("MaxMana", hero.MaxMana);
    io.Field("Mana", hero.Mana);
    io.Field("SkillCoolDowns", hero.SkillCoolDowns);
    io.Field("SkillActiveTime", hero.SkillActiveTime);
    io.Field("SkillLevels", hero.SkillLevels);
    io.Field("SkillUses", hero.SkillUses);
    io.Field("CraftingMaterials", hero.CraftingMaterials);
    io.Field("ReincarnationPoints", hero.ReincarnationPoints);
    io.Field("ReincarnationLevels", hero.ReincarnationLevels);
    io.Field("ReincarnationTimes", hero.ReincarnationTimes);
    io.Field("EquippedItems", hero.EquippedItems);
    if constexpr (!Io::Writing) {
        // A slot holds an item only when the item has a name.
        for (auto& item : hero.EquippedItems) {
            // Undoes what Encode does with an empty slot: null was written as an empty item and
            // has come back as an object without a name. If the object stayed, the slot would look
            // filled.
            if (item != nullptr &&
                (item->NameTranslationState == nullptr || item->NameTranslationState->Choices().empty())) {
                item.reset();
            }
        }
    }
    io.Field("CraftingLevels", hero.CraftingLevels);
    io.Field("CraftingUses", hero.CraftingUses);
    io.Field("MainItemBonuses", hero.MainItemBonuses);
    io.Field("SecondaryItemBonuses", hero.SecondaryItemBonuses);
    io.Field("Vices", hero.Vices);
    io.Field("ViceDamages", hero.ViceDamages);
    io.Field("Gems", hero.Gems);
    io.Field("GemBonuses", hero.GemBonuses);
    io.Field("State", hero.State);
    io.Field("WorldX", hero.WorldX);
    io.Field("WorldY", hero.WorldY);
    if constexpr (Io::Writing) {
        // A hero without a quest writes an empty quest here, because Encode never writes null.
        io.Field("CurrentQuest", hero.CurrentQuest);
    } else {
        auto quest = std::make_shared<Quest>();
        io.Field("CurrentQuest", *quest);
        // The empty Key marks the quest that was written for null. A real quest must therefore
        // always have a key, or it is lost on loading.
        hero.CurrentQuest = quest->Availability.Key.empty() ? nullptr : std::move(quest);
    }
    io.Field("Face", hero.Face);
    PositiveSize(io, hero.Size);
    // Saved as a list without the map's keys, because each effect names its own Category and can
    // be filed under it again.
    std::vector<SpecialEffect> effects;
    if constexpr (Io::Writing) {
        for (const auto& [category, effect] : hero.SpecialEffects) {
            effects.push_back(effect);
        }
    }
    io.Field("SpecialEffects", effects);
    if constexpr (!Io::Writing) {
        // Effects that the constructor may have set must not mix with the saved ones.
        hero.SpecialEffects.Clear();
        for (const auto& effect : effects) {
            hero.SpecialEffects.Insert(effect.Category, effect);
        }
    }
    io.Field("LivesUsed", hero.LivesUsed);
}

// An equipped ancient relic is saved twice, in its slot and among the relics; the two become one
// object again, so that what is done to the worn item is done to the relic.
bool IsSameSavedItem(const EquippableItem& one, const EquippableItem& other) {
    // Copies the choices out so that they are compared by their contents. The state holds
    // pointers, and two items read from one file have different pointers even when all their texts
    // are the same.
    const auto names = [](const EquippableItem& item) {
        std::vector<TranslationChoice> choices;
        if (item.NameTranslationState != nullptr) {
            for (const auto& [key, choice] : item.NameTranslationState->Choices()) {
                choices.push_back(*choice);
            }
        }
        return choices;
    };
    // Runes and names are compared on top of IsTheSame. The stricter the test, the smaller the
    // chance that a worn item is tied to a relic that only resembles it.
    return one.IsTheSame(other) && one.RunesInserted == other.RunesInserted &&
           one.RuneRecipeKey == other.RuneRecipeKey && one.RuneSlots == other.RuneSlots &&
           names(one) == names(other);
}

void RejoinWornRelics(GameWorld& world) {
    // Each relic can be given to one slot at most. With two equal relics worn in two slots, the
    // first slot takes relic 0 and the second takes relic 1; without the marks both slots would
    // share relic 0.
    std::vector<bool> taken(world.AncientRelics.size(), false);
    for (auto& worn : world.Hero->EquippedItems) {
        if (worn == nullptr) {
            continue;
        }
        for (std::size_t i = 0; i < world.AncientRelics.size(); ++i) {
            if (!taken[i] && IsSameSavedItem(*worn, *world.AncientRelics[i])) {
                // The slot now points at the relic's own object and lets go of the copy that was
                // decoded for it. A worn item that matches no relic keeps its own object.
                worn = world.AncientRelics[i];
                taken[i] = true;
                break;
            }
        }
    }
}

// ---- the world ----

template <class Io> void Describe(Io& io, GameWorld& world) {
    io.Field("SaveGameId", world.SaveGameId);
    if constexpr (Io::Writing) {
        io.Field("Hero", *world.Hero);
    } else {
        // The hero is read apart and handed over when complete, so a refusal does not leave the
        // world with half a hero.
        auto hero = std::make_unique<Hero>();
        io.Field("Hero", *hero);
        // The hero keeps the plain address of the world, so the world must stay where it is from
        // here on. ReadGameWorld puts it on the heap and returns the owning pointer, which leaves
        // the address unchanged.
        hero->GameWorld = &world;
        world.Hero = std::move(hero);
    }
    io.Field("ReincarnationHistory", world.ReincarnationHistory);
    OptionalDate(io, "SavedTime", world.SavedTime);
    io.Field("CurrentTimeOfDay", world.CurrentTimeOfDay);
    io.Field("RodentsAvailable", world.RodentsAvailable);
    io.Field("OvercomeVices", world.OvercomeVices);
    io.Field("AreAllVicesOvercome", world.AreAllVicesOvercome);
    io.Field("TutorialsSeen", world.TutorialsSeen);
    if constexpr (!Io::Writing) {
        // A world always has a current life; a file without one opens a new life.
        if (world.ReincarnationHistory.empty()) {
            world.CreateNewReincarnationRecord();
        }
        // The current life is not marked in the file; it is the last entry of the history, so the
        // order of that list has to be kept.
        world.CurrentReincarnationRecord = world.ReincarnationHistory.back();
    }
    WrittenOnly(io, "Maze", EmptyRecord<Maze>());
    io.Field("StoryState", world.StoryState);
    io.Field("NPCs", world.NPCs);
    if constexpr (!Io::Writing) {
        // A world that lost its cast, or never had one, gets a new story and all 21 characters.
        if (world.NPCs.size() <= 1) {
            world.CreateStory();
        }
        // The quest was decoded as part of the hero, without knowing its world, and is tied to it
        // here. The pointer is null when the hero has no quest.
        if (Quest* quest = world.Hero->CurrentQuest.get()) {
            quest->SetGameWorld(world);
        }
    }
    io.Field("AncientRelics", world.AncientRelics);
    io.Field("AncientManualFragments", world.AncientManualFragments);
    if constexpr (Io::Writing) {
        // 0 counts as 1 in both directions, so neither a file nor a world that was read ends up
        // without a relic slot.
        io.Put("AncientRelicSlots", world.AncientRelicSlots == 0 ? 1 : world.AncientRelicSlots);
    } else {
        io.Field("AncientRelicSlots", world.AncientRelicSlots);
        if (world.AncientRelicSlots == 0) {
            world.AncientRelicSlots = 1;
        }
        if (world.AncientRelicSlots < 0) {
            Refuse("The number of relic slots is negative.");
        }
        // Must come after both the hero's items and the ancient relics have been read, since it
        // compares the two.
        RejoinWornRelics(world);
    }
    if constexpr (Io::Writing) {
        // Runes laid aside for a craft are still the player's.
        EnumArray<RuneCategory, int> held = world.RuneInventories;
        for (std::size_t i = 0; i < held.size(); ++i) {
            // With 5 runes in the inventory and 2 set aside, 7 are written. RunesSetAside itself
            // is not saved, so after loading all 7 lie in the inventory and none is set aside. The
            // sum is made in a copy, which leaves the running game unchanged.
            held[i] += world.RunesSetAside[i];
        }
        io.Field("RuneInventories", held);
    } else {
        io.Field("RuneInventories", world.RuneInventories);
    }
    io.Field("RuneRecipesKnown", world.RuneRecipesKnown);
    if constexpr (Io::Writing) {
        io.Field("StrategyPlan", world.StrategyPlan);
    } else {
        // The plan is read into a local object first, because CompletePlan has to see what was
        // saved before it decides which parts to keep.
        StrategyPlan saved;
        saved.RodentSpecificStrategies.clear();
        io.Field("StrategyPlan", saved);
        world.StrategyPlan = CompletePlan(saved);
    }
    io.Field("IsHardcore", world.IsHardcore);
    // Two lists side by side: the count at a place belongs to the name at the same place, so both
    // have to be written in one pass over the names.
    std::vector<std::string> names;
    std::vector<int> counts;
    if constexpr (Io::Writing) {
        for (const auto& name : world.EnemiesEncountered) {
            names.push_back(name);
            const int* count = world.EnemiesDefeated.Find(name);
            // An enemy that was met but never defeated has no entry, and it is written as 0 to
            // keep the two lists in step.
            counts.push_back(count != nullptr ? *count : 0);
        }
    }
    io.Field("EnemiesEncountered", names);
    io.Field("EnemiesDefeated", counts);
    if constexpr (!Io::Writing) {
        // The loop below reads a count for each name, so a shorter list would be read past its
        // end. Counts beyond the names are ignored.
        if (counts.size() < names.size()) {
            Refuse("Fewer defeat counts than enemy names.");
        }
        // Both are emptied first, so that the world ends up with exactly the enemies of the file.
        world.EnemiesEncountered.Clear();
        world.EnemiesDefeated.Clear();
        for (std::size_t i = 0; i < names.size(); ++i) {
            world.EnemiesEncountered.Add(names[i]);
            world.EnemiesDefeated.Insert(names[i], counts[i]);
        }
    }
    io.Field("PotentialQuests", world.PotentialQuests);
}

// ---- the summary and the shared settings ----

template <class Io> void Describe(Io& io, SaveGameInfo& info) {
    // The spelling is part of the file format: the reader looks for exactly this name, so another
    // spelling here would make saved summaries unreadable.
    io.Field("CharactarName", info.CharactarName);
    io.Field("Level", info.Level);
    io.Field("SaveGameId", info.SaveGameId);
    io.Field("IsHardcore", info.IsHardcore);
    io.Field("RodentType", info.RodentType);
}

template <class Io> void Describe(Io& io, SoundOptions& options) {
    io.Field("SoundVolume", options.SoundVolume);
    io.Field("MusicVolume", options.MusicVolume);
}

template <class Io> void Describe(Io& io, VideoOptions& options) {
    io.Field("IsFullScreen", options.IsFullScreen);
}

// Writes an empty object. On reading, the member must still be present and be an object, though
// nothing is taken from it.
template <class Io> void Describe(Io& /*io*/, InputOptions& /*options*/) {}

template <class Io> void Describe(Io& /*io*/, GameplayOptions& /*options*/) {}

template <class Io> void Describe(Io& io, Achievement& achievement) {
    io.Field("ExternalKey", achievement.ExternalKey);
    io.Field("Key", achievement.Key);
    io.Field("Level", achievement.Level);
    io.Field("Progress", achievement.Progress);
    io.Field("Goal", achievement.Goal);
    // An optional number takes two members, so that a modifier of 0 stays apart from none: the
    // first is saved as 0 with HasModifier true, the second as 0 with HasModifier false.
    int modifier = achievement.Modifier.value_or(0);
    bool hasModifier = achievement.Modifier.has_value();
    io.Field("Modifier", modifier);
    io.Field("HasModifier", hasModifier);
    if constexpr (!Io::Writing) {
        // Cleared first, so that the flag alone decides; a number saved beside a false flag is
        // ignored.
        achievement.Modifier.reset();
        if (hasModifier) {
            achievement.Modifier = modifier;
        }
    }
}

template <class Io> void Describe(Io& io, AppState& state) {
    io.Field("Language", state.Language);
    io.Field("InputOptions", state.InputOptions);
    io.Field("VideoOptions", state.VideoOptions);
    io.Field("SoundOptions", state.SoundOptions);
    io.Field("GameplayOptions", state.GameplayOptions);
    io.Field("Achievements", state.Achievements);
    // No account is kept; the members stay for readers that expect them.
    WrittenOnly(io, "Email", "");
    WrittenOnly(io, "Password", "");
    RequiredDate(io, "SavedTime", state.SavedTime);
}

// ---- parsing ----

Json Parse(std::string_view text) {
    int deepest = 0;
    // The parser calls this while it reads, so a text that is nested too deeply stops at the first
    // value beyond the limit and not after the whole tree has been built.
    const Json::parser_callback_t limitDepth = [&deepest](int depth, Json::parse_event_t /*event*/,
                                                          Json& /*parsed*/) {
        deepest = std::max(deepest, depth);
        if (depth > MaximumNestingDepth) {
            throw SaveFormatError("The JSON is nested too deeply.");
        }
        // Returning true keeps the value; false would silently drop it from the result.
        return true;
    };
    try {
        return Json::parse(text.begin(), text.end(), limitDepth);
    } catch (const Json::exception& failure) {
        throw SaveFormatError(std::string("The JSON does not parse: ") + failure.what());
    }
}

// Parses the whole text before the record is touched. Later failures can leave `value` half
// filled, so callers pass a new object and drop it when this throws.
template <Record T> void ReadInto(std::string_view text, T& value) {
    const Json json = Parse(text);
    try {
        // A refusal from Decode is a SaveFormatError already and passes through; the catch is for
        // errors that the JSON library raises while values are taken out.
        DecodeRecord(json, value);
    } catch (const Json::exception& failure) {
        throw SaveFormatError(std::string("The JSON does not fit the record: ") + failure.what());
    }
}

} // namespace

std::string WriteGameWorld(const GameWorld& world) {
    // Describe dereferences the hero without a test of its own, so the check has to come before
    // encoding starts.
    if (world.Hero == nullptr) {
        throw std::logic_error("A world without a hero cannot be saved.");
    }
    // Without arguments, dump writes a single line without indentation, and it throws when a text
    // is not valid UTF-8.
    return EncodeRecord(world).dump();
}

std::unique_ptr<GameWorld> ReadGameWorld(std::string_view json) {
    // On the heap before reading starts, because the hero and the current quest are linked to this
    // very object while it is being filled.
    auto world = std::make_unique<GameWorld>();
    ReadInto(json, *world);
    return world;
}

std::string WriteSaveGameInfo(const SaveGameInfo& info) {
    return EncodeRecord(info).dump();
}

SaveGameInfo ReadSaveGameInfo(std::string_view json) {
    // A local object is enough here, since a summary is not linked to other objects.
    SaveGameInfo info;
    ReadInto(json, info);
    return info;
}

std::string WriteAppState(const AppState& state) {
    return EncodeRecord(state).dump();
}

std::unique_ptr<AppState> ReadAppState(std::string_view json) {
    auto state = std::make_unique<AppState>();
    ReadInto(json, *state);
    return state;
}

std::string FormatSaveDate(std::chrono::system_clock::time_point time) {
    using namespace std::chrono;
    // Fractions of a second are dropped, so a time that is saved and read again can be up to a
    // second earlier. floor rounds down before 1970 too, where a plain cast would round towards
    // zero.
    const auto seconds = floor<std::chrono::seconds>(time);
    const auto day = floor<days>(seconds);
    const year_month_day date{day};
    // What is left after taking off the day is at least 0 and less than 24 hours. 90061 seconds
    // after the start of 1970 are one day and 3661 seconds, written as "02-01-1970 01:01:01Z".
    const hh_mm_ss clock{seconds - day};
    char text[32];
    // Day, month and year in this order, padded with zeros. The layout must match the pattern in
    // ParseSaveDate, which refuses any other length or separator.
    std::snprintf(text, sizeof text, "%02u-%02u-%04d %02d:%02d:%02dZ", static_cast<unsigned>(date.day()),
                  static_cast<unsigned>(date.month()), static_cast<int>(date.year()),
                  static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()));
    return text;
}

std::chrono::system_clock::time_point ParseSaveDate(std::string_view text) {
    using namespace std::chrono;
    // dd-MM-yyyy HH:mm:ssZ
    constexpr std::string_view pattern = "00-00-0000 00:00:00Z";
    if (text.size() != pattern.size()) {
        throw SaveFormatError("A date text does not have the saved form.");
    }
    // A '0' in the pattern stands for any digit, and every other character must match exactly.
    // After this loop the number helper can subtract '0' without meeting anything but digits.
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const bool digitWanted = pattern[i] == '0';
        const bool isDigit = text[i] >= '0' && text[i] <= '9';
        if (digitWanted ? !isDigit : text[i] != pattern[i]) {
            throw SaveFormatError("A date text does not have the saved form.");
        }
    }
    // Reads digits at a fixed place: in "02-01-1970 01:01:01Z", number(6, 4) goes through 1, 19
    // and 197 to 1970. Four digits at most are read, so the int cannot overflow.
    const auto number = [text](std::size_t at, std::size_t length) {
        int value = 0;
        for (std::size_t i = at; i < at + length; ++i) {
            value = value * 10 + (text[i] - '0');
        }
        return value;
    };
    const year_month_day date{year{number(6, 4)}, month{static_cast<unsigned>(number(3, 2))},
                              day{static_cast<unsigned>(number(0, 2))}};
    const int hour = number(11, 2);
    const int minute = number(14, 2);
    const int second = number(17, 2);
    // The pattern lets any digits through, so "31-02-2024" and an hour of 99 get this far. ok()
    // knows the length of each month, leap years included. A second of 60 is refused.
    if (!date.ok() || hour > 23 || minute > 59 || second > 59) {
        throw SaveFormatError("A date text names no real time.");
    }
    // The parts are added up as UTC, as the Z at the end of the text says, so the time zone of the
    // machine plays no part.
    return sys_days{date} + hours{hour} + minutes{minute} + seconds{second};
}

} // namespace Brindlemoor::Persistence
