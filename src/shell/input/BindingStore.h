#pragma once
// The player's bindings on disk: one file per player and controller, under the data directory,
//
//     controlsettings/0/controllermaps/keyboard/Keyboard/data.txt
//     controlsettings/0/controllermaps/joystick/03000000-5e04-0000-8e02-000000000000/data.txt
//
// each holding one controller map in the engine's text form. The folder of a controller is its type
// GUID, or its hardware identifier where the GUID is all zeros, encoded as one safe path component.
// The store reads the files when the game starts and whenever a controller connects, and writes them
// all after every successful rebinding, each file replaced as a whole the way saves are.
//
//     auto& store = JsonUserDataStore::Instance();
//     store.Attach(Platform::Instance().DataDirectory()); // loads, then follows the controllers
//     ...
//     store.Save();

#include "engine/input/Input.h"
#include "support/Events.h"

#include <filesystem>
#include <set>
#include <string>
#include <string_view>

namespace Brindlemoor::Persistence {
class FileSystem;
}

namespace Brindlemoor::GameObjects::PadwiseExtension {

class JsonUserDataStore {
public:
    // The running game's store, on the real disk and the engine's input.
    static JsonUserDataStore& Instance();
    explicit JsonUserDataStore(Engine::Input& input = Engine::Input::Instance());
    JsonUserDataStore(Engine::Input& input, Persistence::FileSystem& files);
    ~JsonUserDataStore();
    JsonUserDataStore(const JsonUserDataStore&) = delete;
    JsonUserDataStore& operator=(const JsonUserDataStore&) = delete;

    // Keeps the files under `dataDirectory`, loads them and from now on follows the controllers
    // coming and going. Attaching again (a new start) forgets the previous directory.
    void Attach(std::filesystem::path dataDirectory);
    void Detach();
    [[nodiscard]] bool IsAttached() const { return Attached; }

    void OnInitialize();
    // Tells the icons and key texts, loads the stored maps, and tells them again: what they showed
    // before the load may be the defaults the controller came with.
    void OnControllerConnected(Engine::InputDevice& controller);
    // Tells the icons and key texts; the stored files stay as they are.
    void OnControllerDisconnected(Engine::InputDevice& controller);

    // Reads the stored maps of the player's keyboard, mouse and every game controller. A damaged
    // file is reported and its controller keeps the bindings it has (the defaults).
    void Load();
    void LoadControllerData(int playerId, Engine::ControllerType type, int controllerId);
    // Writes every map of every controller; false when any file could not be written (each failure
    // is reported, and the files written before it stay written).
    bool Save();
    bool SaveControllerMap(int playerId, const Engine::InputDevice& controller,
                           const Engine::ControllerMap& map);

    [[nodiscard]] std::filesystem::path Root() const;
    [[nodiscard]] std::filesystem::path ControllerFile(int playerId,
                                                       const Engine::InputDevice& controller) const;
    // The controller's GUID text, or its hardware identifier where the GUID is all zeros.
    [[nodiscard]] static std::string ControllerString(const Engine::InputDevice& controller);
    // Any text as one path component that names no other folder: letters, digits, '-' and '_' stay,
    // every other byte becomes %XX; the empty text is "%", and a long one is cut and given a hash.
    [[nodiscard]] static std::string PathComponent(std::string_view text);

private:
    [[nodiscard]] std::optional<Engine::ControllerMap>
    ReadControllerFile(int playerId, const Engine::InputDevice& controller);
    void FillInNewActions(Engine::ControllerMap& map, const Engine::InputDevice& controller,
                          const std::set<int>& knownIds);
    static void RaiseChanges();

    Engine::Input& TheInput;
    Persistence::FileSystem& Files;
    std::filesystem::path Directory;
    bool Attached = false;
    // Every action id of the configuration, made at the first load that needs it.
    std::set<int> allActionIds;
    Connections ControllerLinks;
};

} // namespace Brindlemoor::GameObjects::PadwiseExtension
