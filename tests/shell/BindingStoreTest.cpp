// The stored bindings: where each controller's file lies, reading them back over the defaults,
// damaged files, actions added since a file was written, and what a controller plugged in shows.

#include "shell/input/BindingStore.h"
#include "engine/input/Input.h"
#include "persistence/FileSystem.h"
#include "shell/VirtualPad.h"
#include "shell/input/InputHelper.h"
#include "support/harness/HarnessTest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

namespace Brindlemoor {
namespace {

using namespace Engine;
using GameObjects::PadwiseExtension::JsonUserDataStore;
using Managers::InputHelper;
using Simulation::Input::ActionId;
using Simulation::Input::GameAction;

// Saves controller bindings to files in the test's data directory, reads them back and checks
// which keys the actions end up with. A round trip changes the live map, calls Save, applies the
// defaults as a new start would, calls Load and looks at the result. Damaged and outdated files
// are written straight to the path that ControllerFile gives. The helpers work on the shared input
// instance, so SetUp restores the defaults before the store is made.
class BindingStoreTest : public Testing::HarnessTest {
protected:
    void SetUp() override {
        HarnessTest::SetUp();
        InputHelper::ApplyDefaultBindings();
        InputHelper::Instance().Reset();
        InputHelper::Instance().Initialize();
        Store = std::make_unique<JsonUserDataStore>();
        Store->Attach(Game().DataDirectory());
    }
    void TearDown() override {
        // The store goes first, while the harness and its data directory are still there.
        Store.reset();
        // Also ends a text entry that a test left open when an ASSERT returned early.
        InputHelper::Instance().EndTextEntry();
        HarnessTest::TearDown();
    }
    static Player& ThePlayer() { return Engine::Input::Instance().GetPlayer(); }
    static ControllerMap& KeyboardMap() { return *ThePlayer().Map(ThePlayer().Keyboard(), 0, 0); }
    static KeyCode KeyOf(GameAction action) {
        // An action can have several keys; the first stands for it, and None means that it has no
        // key at all.
        const auto bound = ThePlayer().ElementMapsForAction(ThePlayer().Keyboard(), ActionId(action));
        return bound.empty() ? KeyCode::None : bound.front()->Code;
    }
    // Binds the action's first key to another key.
    static void Rebind(GameAction action, KeyCode key) {
        ControllerMap& map = KeyboardMap();
        // The action must already have a key, since front() on an empty list is undefined.
        const int id = ThePlayer().ElementMapsForAction(ThePlayer().Keyboard(), ActionId(action)).front()->Id;
        // A copy is edited and then put in place of the element with the same id, so everything
        // but the key stays as it was.
        ElementMap element = *map.Find(id);
        element.Code = key;
        map.Replace(id, element);
    }
    void Write(const std::filesystem::path& file, const std::string& text) {
        // The store makes no folders before its first save, so a file written by hand needs them
        // created.
        std::filesystem::create_directories(file.parent_path());
        // The stream is a temporary that closes at the end of the statement, so a Load that
        // follows reads the complete text. An earlier file is overwritten.
        std::ofstream(file) << text;
    }

    std::unique_ptr<JsonUserDataStore> Store;
};

TEST_F(BindingStoreTest, AnIdentifierBecomesOneFolderThatNamesNoOther) {
    struct Case {
        std::string Identifier;
        std::string Component;
    };
    // Letters, digits, - and _ stay, and the other characters here become % and two hex digits, so
    // a slash turns into %2F and cannot open another folder. The empty name gives a lone %, which
    // no other name can produce because a % in a name becomes %25.
    const Case cases[] = {
        {"Keyboard", "Keyboard"},
        {"Test_Pad-045e-028e", "Test_Pad-045e-028e"},
        {"..", "%2E%2E"},
        {"../../outside", "%2E%2E%2F%2E%2E%2Foutside"},
        {"C:\\pads\\one", "C%3A%5Cpads%5Cone"},
        {"a b%", "a%20b%25"},
        {"", "%"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(JsonUserDataStore::PathComponent(c.Identifier), c.Component) << c.Identifier;
    }
    // Long names are cut, and two that differ only at the end still get folders of their own.
    const std::string start(300, 'x');
    // Both names have 301 characters and agree in the first 300, so the shortened form has to
    // depend on the part that was cut off.
    const std::string one = JsonUserDataStore::PathComponent(start + "1");
    const std::string two = JsonUserDataStore::PathComponent(start + "2");
    EXPECT_LE(one.size(), 120U);
    EXPECT_NE(one, two);
    // A half-cut %XX is never left at the cut.
    const std::string spaces = JsonUserDataStore::PathComponent(std::string(99, 'x') + std::string(100, ' '));
    EXPECT_EQ(spaces.substr(0, 99), std::string(99, 'x'));
    // The first space would be written %20. None of it is left after the 99 letters: the cut is
    // marked with %~ at once, and as ~ is no hex digit the mark cannot be taken for an escape.
    EXPECT_EQ(spaces.substr(99, 2), "%~");

    // A controller with no GUID is filed under its identifier, inside the store whatever that says.
    InputDevice pad;
    pad.Type = ControllerType::Joystick;
    pad.HardwareIdentifier = "../../../../escaped";
    const auto file = Store->ControllerFile(0, pad);
    EXPECT_EQ(file.filename(), "data.txt");
    // Two levels up from data.txt lies the joystick folder, so the whole identifier has become a
    // single folder.
    EXPECT_EQ(file.parent_path().parent_path(), Store->Root() / "0" / "controllermaps" / "joystick");
    // A path with a .. step in it would change when normalised.
    EXPECT_EQ(file.lexically_normal(), file);
    // One byte is enough for the GUID to replace the identifier as the folder name. Byte 3 is the
    // last of the first four, so it ends the first group: 0000005e.
    pad.Guid[3] = 0x5e;
    EXPECT_EQ(Store->ControllerFile(0, pad).parent_path().filename(), "0000005e-0000-0000-0000-000000000000");
}

TEST_F(BindingStoreTest, SavedBindingsComeBackOverTheDefaults) {
    EXPECT_FALSE(std::filesystem::exists(Store->Root())) << "a first run writes nothing";
    Rebind(GameAction::Attack, KeyCode::F);
    ASSERT_TRUE(Store->Save());
    const auto file = Store->ControllerFile(0, ThePlayer().Keyboard());
    EXPECT_TRUE(std::filesystem::exists(file));
    // Looks through the whole folder, so anything left over from writing the file would show.
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path())) {
        EXPECT_EQ(entry.path().filename(), "data.txt") << "no temporary file stays behind";
    }

    InputHelper::ApplyDefaultBindings(); // the next start
    // Proves that the rebinding is gone from memory, so the F found after Load can only come from
    // the file.
    EXPECT_EQ(KeyOf(GameAction::Attack), KeyCode::Space);
    Store->Load();
    EXPECT_EQ(KeyOf(GameAction::Attack), KeyCode::F);
    EXPECT_EQ(KeyOf(GameAction::Cancel), KeyCode::Escape);
}

TEST_F(BindingStoreTest, ADamagedFileIsReportedAndTheDefaultsStand) {
    const auto file = Store->ControllerFile(0, ThePlayer().Keyboard());
    const std::pair<std::string, std::string> cases[] = {
        {"controller-map 1\ntype Keyboard\nelement action=oops", "action=oops"},
        {"not a map at all", "not a controller map"},
        {"controller-map 1\ntype Mouse\ncategory 0\nlayout 0\n", "for another kind of controller"}};
    // The texts fail at different points: an element that cannot be read, a first line that is no
    // header, and a well-formed mouse map in the keyboard's place. Each Write replaces the file of
    // the round before.
    for (const auto& [text, reason] : cases) {
        Write(file, text);
        Game().ExpectLog(reason);
        Store->Load();
        // Space and Return are the defaults, so nothing of a refused file may have reached the
        // live map.
        EXPECT_EQ(KeyOf(GameAction::Attack), KeyCode::Space) << text;
        EXPECT_EQ(KeyOf(GameAction::Confirm), KeyCode::Return) << text;
    }
}

TEST_F(BindingStoreTest, ActionsAddedSinceTheFileWasWrittenGetTheirDefaultUnlessItIsTaken) {
    // A file from before Help and Options were actions, where F10 already does something else.
    ControllerMap old;
    old.Type = ControllerType::Keyboard;
    // The old file is built from the live defaults, so it differs from them only in the two
    // actions left out and the one that is moved.
    for (const ElementMap& element : KeyboardMap().Elements()) {
        const int action = element.ActionId;
        if (action != ActionId(GameAction::Help) && action != ActionId(GameAction::Options)) {
            // Changed as a copy, so the live map keeps its defaults until Load.
            ElementMap copy = element;
            if (action == ActionId(GameAction::OpenPowerUpPanel)) {
                copy.Code = KeyCode::F10;
            }
            old.Add(copy);
        }
    }
    Write(Store->ControllerFile(0, ThePlayer().Keyboard()), old.ToText());
    Store->Load();
    // Help's default key F1 is free in the stored map and is given to it. Options would get F10,
    // but the player's own binding to OpenPowerUpPanel goes first, so Options stays without a key.
    EXPECT_EQ(KeyOf(GameAction::Help), KeyCode::F1);
    EXPECT_EQ(KeyOf(GameAction::Options), KeyCode::None) << "its key was taken";
    EXPECT_EQ(KeyOf(GameAction::OpenPowerUpPanel), KeyCode::F10);
}

TEST_F(BindingStoreTest, SavingWhileANameIsTypedKeepsTheLetterKeys) {
    // Save runs in the middle of a text entry, and what it writes must still be the full bindings.
    InputHelper::Instance().BeginTextEntry();
    ASSERT_TRUE(Store->Save());
    InputHelper::Instance().EndTextEntry();
    InputHelper::ApplyDefaultBindings();
    Store->Load();
    EXPECT_EQ(KeyOf(GameAction::Skill0), KeyCode::Digit1);
    // Looks at the number of keys, because KeyOf would see only the first of the four.
    EXPECT_EQ(
        ThePlayer().ElementMapsForAction(ThePlayer().Keyboard(), ActionId(GameAction::MoveHorizontal)).size(),
        4U);
}

TEST_F(BindingStoreTest, APluggedInControllerShowsItsStoredBindingsAtTheLastChange) {
    // The bindings stored for this pad: Attack on the left face button.
    std::string shownAtLastChange;
    int changes = 0;
    // The name is read inside the handler, at the moment of the signal, so it is what an icon
    // redrawn on that signal would show.
    ScopedConnection listening =
        InputHelper::Instance().JoystickMappingChanged.Connect([&](InputHelper& helper) {
            ++changes;
            shownAtLastChange =
                helper.GetJoystickNameForAction(0, ActionId(GameAction::Attack), false, false);
        });
    {
        Testing::VirtualPad pad(Game());
        ASSERT_TRUE(pad.IsPlugged()) << SDL_GetError();
        InputDevice* joystick = InputHelper::Instance().GetConnectedJoystick(0);
        ASSERT_NE(joystick, nullptr);
        // A is the default for Attack; the stored binding below moves it to PadButton::West, which
        // is shown as X.
        EXPECT_EQ(shownAtLastChange, "A");
        ControllerMap& map = *ThePlayer().Map(*joystick, 0, 0);
        const int id = ThePlayer().ElementMapsForAction(*joystick, ActionId(GameAction::Attack)).front()->Id;
        ElementMap element = *map.Find(id);
        element.ElementId = PadButton::West;
        map.Replace(id, element);
        ASSERT_TRUE(Store->Save());
        // Set back here so that the count below covers the unplugging alone.
        changes = 0;
        pad.Unplug();
        EXPECT_EQ(changes, 1) << "unplugging tells the icons";
        EXPECT_EQ(shownAtLastChange, "");
        // As on the next start, the pad comes with the defaults.
        ThePlayer().SetMap(
            *joystick, *Engine::Input::Instance().Configuration().DefaultMap(ControllerType::Joystick, 0, 0));
    }
    // Plugged in: it comes with the defaults, then the stored file is read.
    changes = 0;
    Testing::VirtualPad again(Game());
    // One signal for the defaults and one for the stored file. The last must come after the file
    // is read, or the icons would go on showing A.
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(shownAtLastChange, "X");
}

} // namespace
} // namespace Brindlemoor
