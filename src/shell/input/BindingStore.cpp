/*
 * Turns controller maps into text files and back, keyed by player, controller type and an encoded
 * controller identity. Attach sets the directory, subscribes to controllers coming and going, and
 * runs the first load; until then Load does nothing and Save returns false. Loading goes from Load
 * through LoadControllerData to ReadControllerFile, which also adds default bindings for actions
 * the file does not mention. File errors are caught, logged and turned into an empty result or
 * false, so one bad file does not stop the others.
 */
#include "shell/input/BindingStore.h"

#include "persistence/FileSystem.h"
#include "shell/input/InputHelper.h"
#include "support/ErrorLog.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <exception>

namespace Brindlemoor::GameObjects::PadwiseExtension {
namespace {

using namespace Engine;
using Managers::InputHelper;

// A component over 120 characters keeps at most 100 of them and gains "%~" and 16 hash digits, 118
// in all, so the result never exceeds the limit.
constexpr std::size_t LongestComponent = 120;
constexpr std::size_t KeptOfLongComponent = 100;

std::string TypeFolder(ControllerType type) {
    switch (type) {
    case ControllerType::Keyboard:
        return "keyboard";
    case ControllerType::Mouse:
        return "mouse";
    case ControllerType::Joystick:
        return "joystick";
    }
    // Reached only by a value outside the enumeration, which is filed with the joysticks.
    return "joystick";
}

// The 64-bit FNV-1a hash, with its standard starting value and prime; the multiplication is meant
// to wrap. Its result becomes part of file names on disk, so changing it would leave files already
// stored under long names unfound. The cast to unsigned char gives the same hash whether or not
// char is signed.
std::uint64_t Fnv1a(std::string_view text) {
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ULL;
    }
    return hash;
}

// Only joysticks are told apart by controllerId; for the keyboard and the mouse it is ignored,
// which is why Load passes 0. Null means that no joystick with that id is connected.
InputDevice* FindController(Player& player, ControllerType type, int controllerId) {
    switch (type) {
    case ControllerType::Keyboard:
        return &player.Keyboard();
    case ControllerType::Mouse:
        return &player.Mouse();
    case ControllerType::Joystick:
        for (InputDevice* joystick : player.Joysticks()) {
            if (joystick->Id == controllerId) {
                return joystick;
            }
        }
        return nullptr;
    }
    return nullptr;
}

} // namespace

JsonUserDataStore& JsonUserDataStore::Instance() {
    static JsonUserDataStore store;
    return store;
}

JsonUserDataStore::JsonUserDataStore(Engine::Input& input)
    : JsonUserDataStore(input, Persistence::DiskFileSystem()) {}

JsonUserDataStore::JsonUserDataStore(Engine::Input& input, Persistence::FileSystem& files)
    : TheInput(input), Files(files) {}

JsonUserDataStore::~JsonUserDataStore() = default;

void JsonUserDataStore::Attach(std::filesystem::path dataDirectory) {
    // Drops the earlier subscriptions first, or attaching twice would handle each connection event
    // twice.
    Detach();
    Directory = std::move(dataDirectory);
    // Has to be set before OnInitialize, because Load returns at once while this is false.
    Attached = true;
    ControllerLinks += TheInput.ControllerConnected.Connect(
        [this](InputDevice& controller) { OnControllerConnected(controller); });
    ControllerLinks += TheInput.ControllerDisconnected.Connect(
        [this](InputDevice& controller) { OnControllerDisconnected(controller); });
    OnInitialize();
}

// Directory keeps its value; it is the cleared flag that stops Load and Save.
void JsonUserDataStore::Detach() {
    ControllerLinks.Clear();
    Attached = false;
}

void JsonUserDataStore::OnInitialize() {
    Load();
    RaiseChanges();
}

void JsonUserDataStore::RaiseChanges() {
    auto& helper = InputHelper::Instance();
    helper.OnKeyMappingsChanged();
    helper.OnJoystickMappingChanged();
}

void JsonUserDataStore::OnControllerConnected(Engine::InputDevice& /*controller*/) {
    RaiseChanges();
    // Reads the files of all present controllers, not just the new one's, so a rebinding that was
    // not saved can be replaced here by the stored map.
    Load();
    RaiseChanges();
}

void JsonUserDataStore::OnControllerDisconnected(Engine::InputDevice& /*controller*/) {
    RaiseChanges();
}

std::string JsonUserDataStore::PathComponent(std::string_view text) {
    if (text.empty()) {
        // A lone "%" cannot clash with an encoded name, where two hex digits follow each "%".
        return "%";
    }
    constexpr std::string_view Digits = "0123456789ABCDEF";
    std::string component;
    for (const char c : text) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '-' || c == '_';
        if (plain) {
            component += c;
        } else {
            // Without the cast a byte above 127 could be negative where char is signed, and the
            // shift below would index outside Digits. A space becomes "%20" and "/" becomes "%2F",
            // while ".." turns into "%2E%2E" and so cannot climb to the parent folder.
            const auto byte = static_cast<unsigned char>(c);
            component += '%';
            component += Digits[byte >> 4U];
            component += Digits[byte & 15U];
        }
    }
    if (component.size() > LongestComponent) {
        // Cut where no %XX is split, and tell apart long names that share their start.
        std::size_t cut = KeptOfLongComponent;
        // An escape is three characters long, so only its last two possible starts before the cut
        // matter. If "%" is at index 99 the cut moves to 99, if at 98 it moves to 98; one starting
        // at 97 ends at 99 and is kept whole.
        if (component[cut - 1] == '%') {
            cut -= 1;
        } else if (component[cut - 2] == '%') {
            cut -= 2;
        }
        // Room for 16 hex digits and the terminating zero. The hash covers the original text, not
        // the shortened one, so the part cut off still counts.
        std::array<char, 17> hash{};
        std::snprintf(hash.data(), hash.size(), "%016llx", static_cast<unsigned long long>(Fnv1a(text)));
        component = component.substr(0, cut) + "%~" + hash.data();
    }
    return component;
}

std::string JsonUserDataStore::ControllerString(const Engine::InputDevice& controller) {
    return controller.GuidIsZero() ? controller.HardwareIdentifier : controller.GuidText();
}

std::filesystem::path JsonUserDataStore::Root() const {
    return Directory / "controlsettings";
}

// The controller's Id takes no part in the path, so a pad finds its file again when it returns
// under another Id.
std::filesystem::path JsonUserDataStore::ControllerFile(int playerId,
                                                        const Engine::InputDevice& controller) const {
    return Root() / std::to_string(playerId) / "controllermaps" / TypeFolder(controller.Type) /
           PathComponent(ControllerString(controller)) / "data.txt";
}

void JsonUserDataStore::Load() {
    if (!Attached) {
        return;
    }
    Player& player = TheInput.GetPlayer();
    // While a name is typed the keyboard's maps are set aside; the stored ones are the same.
    if (!InputHelper::Instance().IsTextEntryActive()) {
        LoadControllerData(player.Id, ControllerType::Keyboard, 0);
    }
    LoadControllerData(player.Id, ControllerType::Mouse, 0);
    for (const InputDevice* joystick : player.Joysticks()) {
        LoadControllerData(player.Id, ControllerType::Joystick, joystick->Id);
    }
}

void JsonUserDataStore::LoadControllerData(int playerId, Engine::ControllerType type, int controllerId) {
    Player& player = TheInput.GetPlayer();
    // The input has one player here; a request for any other id is ignored.
    if (player.Id != playerId) {
        return;
    }
    InputDevice* controller = FindController(player, type, controllerId);
    if (controller == nullptr) {
        return;
    }
    const InputConfiguration& config = TheInput.Configuration();
    for (const MapCategory& category : config.Categories) {
        if (!category.UserAssignable) {
            continue;
        }
        for (const int layout : config.Layouts) {
            (void)layout; // the file carries its own category and layout
            if (auto map = ReadControllerFile(playerId, *controller)) {
                player.SetMap(*controller, std::move(*map));
            }
        }
    }
}

// An absent file gives an empty result without a log entry, since a controller that was never
// saved is normal. Unreadable or damaged files are logged. In each case the caller sets no map,
// and the controller keeps the one it has.
std::optional<Engine::ControllerMap>
JsonUserDataStore::ReadControllerFile(int playerId, const Engine::InputDevice& controller) {
    const std::filesystem::path file = ControllerFile(playerId, controller);
    std::string text;
    try {
        if (!Files.Exists(file)) {
            return std::nullopt;
        }
        text = Files.ReadAll(file);
    } catch (const std::exception& failure) {
        ErrorLog::Instance().Write("The bindings in " + file.string() + " could not be read (" +
                                   failure.what() + "); the defaults stand");
        return std::nullopt;
    }
    std::string error;
    auto map = ControllerMap::FromText(text, &error);
    // The folder is chosen by type, but the text names its own type as well; a mismatch joins the
    // path for damaged files by clearing the map.
    if (map && map->Type != controller.Type) {
        error = "they are for another kind of controller";
        map.reset();
    }
    if (!map) {
        ErrorLog::Instance().Write("The bindings in " + file.string() + " are damaged (" + error +
                                   "); the defaults stand");
        return std::nullopt;
    }
    // An action counts as known only if at least one element in the file is bound to it.
    std::set<int> known;
    for (const ElementMap& element : map->Elements()) {
        known.insert(element.ActionId);
    }
    FillInNewActions(*map, controller, known);
    return map;
}

void JsonUserDataStore::FillInNewActions(Engine::ControllerMap& map, const Engine::InputDevice& controller,
                                         const std::set<int>& knownIds) {
    // A map without any bindings is left empty and not filled with the defaults.
    if (knownIds.empty()) {
        return;
    }
    const InputConfiguration& config = TheInput.Configuration();
    const ControllerMap* defaults = config.DefaultMap(controller.Type, map.CategoryId, map.LayoutId);
    if (defaults == nullptr) {
        return;
    }
    // Collected once and kept for the store's lifetime, so actions added to the configuration
    // later would not be seen.
    if (allActionIds.empty()) {
        for (const ActionInfo& action : config.Actions) {
            allActionIds.insert(action.Id);
        }
    }
    std::set<int> newIds;
    for (const int id : allActionIds) {
        if (!knownIds.contains(id)) {
            newIds.insert(id);
        }
    }
    if (newIds.empty()) {
        return;
    }
    for (const ElementMap& element : defaults->Elements()) {
        // Existing bindings win over defaults. If the file knows action 1 and the configuration
        // has 1, 2 and 3, the defaults for 2 and 3 are tried, and one that conflicts with the map
        // is left out. Additions stay in memory until the next Save.
        if (newIds.contains(element.ActionId) && !map.Conflicts(element)) {
            ElementMap added = element;
            // The copied id belongs to the default map, not to this one.
            added.Id = 0;
            map.Add(added);
        }
    }
}

bool JsonUserDataStore::Save() {
    if (!Attached) {
        return false;
    }
    try {
        // Tried once up front, so an unusable data directory gives one report and not one for each
        // map.
        Files.CreateDirectories(Root());
    } catch (const std::exception& failure) {
        ErrorLog::Instance().Write("The bindings could not be saved: " + std::string(failure.what()));
        return false;
    }
    Player& player = TheInput.GetPlayer();
    std::vector<InputDevice*> controllers{&player.Keyboard(), &player.Mouse()};
    for (InputDevice* joystick : player.Joysticks()) {
        controllers.push_back(joystick);
    }
    const auto* setAside = InputHelper::Instance().KeyboardMapsSetAside();
    bool saved = true;
    for (InputDevice* controller : controllers) {
        // While a name is typed the keyboard's letter bindings are set aside, not gone.
        const auto& maps =
            controller == &player.Keyboard() && setAside != nullptr ? *setAside : player.Maps(*controller);
        for (const ControllerMap& map : maps) {
            // The call stands before "&& saved" on purpose: the other way round, the first failure
            // would short-circuit and skip the remaining maps.
            saved = SaveControllerMap(player.Id, *controller, map) && saved;
        }
    }
    return saved;
}

bool JsonUserDataStore::SaveControllerMap(int playerId, const Engine::InputDevice& controller,
                                          const Engine::ControllerMap& map) {
    const std::filesystem::path file = ControllerFile(playerId, controller);
    try {
        // On a controller's first save its own folder does not exist yet.
        Files.CreateDirectories(file.parent_path());
        Persistence::ReplaceFile(Files, file, map.ToText());
        return true;
    } catch (const std::exception& failure) {
        ErrorLog::Instance().Write("The bindings could not be saved to " + file.string() + ": " +
                                   failure.what());
        return false;
    }
}

} // namespace Brindlemoor::GameObjects::PadwiseExtension
