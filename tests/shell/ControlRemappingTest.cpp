// What a rebinding does to the other bindings, and the table of controller pictures.

#include "shell/input/ControlRemapping.h"
#include "shell/input/ButtonIcons.h"
#include "shell/input/InputHelper.h"

#include <gtest/gtest.h>

namespace Brindlemoor {
namespace {

using namespace Engine;
using GameObjects::JoystickMenu::JoysticButtonImageGameObject;
using Managers::InputHelper;
using Simulation::Input::ActionId;
using Simulation::Input::GameAction;

// Checks a rebinding end to end on copies of the default maps. Defaults supplies a shared default
// map, Rebound copies it, replaces one binding and lets SwapConflicts settle the rest, and
// BindingOf and KeysOf read the outcome. Since Rebound takes its map by value, the shared defaults
// stay as they were for later cases. The last test stands apart and compares the icon table with
// fixed sizes and samples.
const ControllerMap& Defaults(ControllerType type) {
    // Static because the function returns a reference into this configuration; a local one would
    // be gone by the time the caller read the map.
    static const InputConfiguration config = InputHelper::DefaultConfiguration();
    return *config.DefaultMap(type, 0, 0);
}

// Returns the first binding whose action and range both match exactly, so a Full binding is not
// found when Positive is asked for. The reference points into the map, so it must not be used
// after that map changes; Rebound copies it for this reason.
const ElementMap& BindingOf(const ControllerMap& map, GameAction action, AxisRange range) {
    for (const ElementMap& element : map.Elements()) {
        if (element.ActionId == ActionId(action) && element.Range == range) {
            return element;
        }
    }
    throw std::logic_error("no such binding");
}

// Rebinds as the engine does (replacing the binding, dropping the action's other binding of that
// press) and then swaps; returns the map.
ControllerMap Rebound(ControllerMap map, GameAction action, AxisRange range, ElementMap press) {
    // Copied before anything is removed or replaced: SwapConflicts gets both this list and the
    // changed map, and a binding dropped below can be found only here.
    const auto before = map.Elements();
    const ElementMap old = BindingOf(map, action, range);
    // The new press takes over the action, range and pole of the old binding, so callers fill in
    // only the physical key, button or axis.
    press.ActionId = old.ActionId;
    press.Range = old.Range;
    press.Pole = old.Pole;
    // Ids are gathered first and removed afterwards, because removing inside the loop would change
    // the list being walked.
    std::vector<int> doubles;
    for (const ElementMap& bound : map.Elements()) {
        // Action and press are compared here, but not the range, so the opposite half of the same
        // action is not spared by that alone. The Id test leaves out the binding about to be
        // replaced.
        if (bound.Id != old.Id && bound.ActionId == old.ActionId && bound.SameElement(press)) {
            doubles.push_back(bound.Id);
        }
    }
    for (const int id : doubles) {
        map.Remove(id);
    }
    // The replaced binding stays reachable under its old Id, which the Find on the next line
    // relies on, as its result is dereferenced unchecked.
    map.Replace(old.Id, press);
    Managers::SwapConflicts(map, before, old, *map.Find(old.Id));
    return map;
}

// Collects the keys in map order. The tests compare whole vectors, so they also check which slot a
// swapped key lands in.
std::vector<KeyCode> KeysOf(const ControllerMap& map, GameAction action, AxisRange range) {
    std::vector<KeyCode> keys;
    for (const ElementMap& element : map.Elements()) {
        if (element.ActionId == ActionId(action) && element.Range == range) {
            keys.push_back(element.Code);
        }
    }
    return keys;
}

TEST(ControlRemappingTest, TheDefaultsGiveNoPressTwoJobsOnOneScreen) {
    for (const ControllerType type :
         {ControllerType::Keyboard, ControllerType::Mouse, ControllerType::Joystick}) {
        // Passes when the loop body never runs. ADD_FAILURE does not stop the test, so one run
        // lists every clashing pair on each of the three controllers.
        for (const auto& [a, b] : Managers::Conflicts(Defaults(type))) {
            ADD_FAILURE() << EnumName(static_cast<GameAction>(a.ActionId)) << " and "
                          << EnumName(static_cast<GameAction>(b.ActionId)) << " share a press";
        }
    }
}

TEST(ControlRemappingTest, APressTakenFromAnActionOnTheSameScreenIsSwappedNeverLost) {
    const ControllerMap& keys = Defaults(ControllerType::Keyboard);
    const ElementMap key = {.Type = ElementType::Button};
    const auto press = [&](KeyCode code) {
        ElementMap element = key;
        // Code and ElementId both get the key's number, so the two fields cannot describe
        // different keys.
        element.Code = code;
        element.ElementId = static_cast<int>(code);
        return element;
    };

    // Moving right with the key that moves left: moving left takes the old key instead.
    ControllerMap walk = Rebound(keys, GameAction::MoveHorizontal, AxisRange::Positive, press(KeyCode::Left));
    EXPECT_EQ(KeysOf(walk, GameAction::MoveHorizontal, AxisRange::Positive),
              (std::vector{KeyCode::Left, KeyCode::D}));
    // Left has gone to the positive half, and Right sits in the slot ahead of A, where Left would
    // have been. The second keys, D and A, do not move.
    EXPECT_EQ(KeysOf(walk, GameAction::MoveHorizontal, AxisRange::Negative),
              (std::vector{KeyCode::Right, KeyCode::A}));
    EXPECT_TRUE(Managers::Conflicts(walk).empty());

    // Confirming with the key that cancels: cancelling takes Return.
    ControllerMap menus = Rebound(keys, GameAction::Confirm, AxisRange::Positive, press(KeyCode::Escape));
    EXPECT_EQ(KeysOf(menus, GameAction::Confirm, AxisRange::Positive), (std::vector{KeyCode::Escape}));
    EXPECT_EQ(KeysOf(menus, GameAction::Cancel, AxisRange::Positive), (std::vector{KeyCode::Return}));
    // Return now serves both Cancel and ConfirmName, so the swap must not treat every shared key
    // as a clash.
    EXPECT_EQ(KeysOf(menus, GameAction::ConfirmName, AxisRange::Positive), (std::vector{KeyCode::Return}))
        << "untouched";

    // Attacking with Return, which confirms only in menus: both keep it.
    ControllerMap shared = Rebound(keys, GameAction::Attack, AxisRange::Positive, press(KeyCode::Return));
    EXPECT_EQ(KeysOf(shared, GameAction::Attack, AxisRange::Positive), (std::vector{KeyCode::Return}));
    EXPECT_EQ(KeysOf(shared, GameAction::Confirm, AxisRange::Positive), (std::vector{KeyCode::Return}));

    // On a pad: a skill's trigger given to the attack hands the attack's button to the skill.
    const ControllerMap& pad = Defaults(ControllerType::Joystick);
    ControllerMap fight = Rebound(pad, GameAction::Attack, AxisRange::Positive,
                                  {.Type = ElementType::Axis, .ElementId = PadAxis::RightTrigger});
    const ElementMap& skill = BindingOf(fight, GameAction::Skill5, AxisRange::Positive);
    // The skill changes from a trigger axis to a button, so the swap has to carry the element's
    // type as well as its number.
    EXPECT_EQ(skill.Type, ElementType::Button);
    EXPECT_EQ(skill.ElementId, PadButton::South);
    EXPECT_EQ(BindingOf(fight, GameAction::Confirm, AxisRange::Positive).ElementId, PadButton::South)
        << "the menus keep the button they shared";
    EXPECT_TRUE(Managers::Conflicts(fight).empty());
}

TEST(ControlRemappingTest, EveryControllerModelHasItsPictures) {
    const auto& table = JoysticButtonImageGameObject::PadwiseJoystickIconMappings();
    const std::vector<std::pair<std::string, std::size_t>> sizes{
        {"OUYA Gamepad", 29},       {"Gamepad", 28},          {"Sony DualShock 3", 30},
        {"Sony DualShock 4", 31},   {"Steam Controller", 30}, {"Xbox 360 Controller", 30},
        {"Xbox One Controller", 29}};
    // Equal counts, together with finding each listed name below, mean the table holds these seven
    // models and no others. Both checks are ASSERTs because the later lookups use at(), which
    // throws on a missing key.
    ASSERT_EQ(table.size(), sizes.size());
    for (const auto& [name, size] : sizes) {
        ASSERT_TRUE(table.contains(name)) << name;
        EXPECT_EQ(table.at(name).size(), size) << name;
    }
    const std::vector<std::tuple<std::string, std::string, std::string>> samples{
        {"Xbox 360 Controller", "Left Stick X", "Xbox 360/360_Left_Stick_X"},
        {"Sony DualShock 4", "D-Pad Up", "PS4/PS4_Dpad_Up"},
        {"Sony DualShock 3", "Left Stick Right", "PS3/PS3_Left_Stick_Right"},
        {"Sony DualShock 4", "Touchpad Button", "PS4/PS4_Touch_Pad"},
        {"Steam Controller", "Left Stick X", "Steam/Steam_Left_Track_X"},
        {"Steam Controller", "Right Stick", "Steam/Steam_Right_Track"},
        {"Steam Controller", "Left Stick Button", "Steam/Steam_Left_Track_Center"},
        {"Steam Controller", "D-Pad Left", "Steam/Steam_Left_Track_Left"},
        {"Gamepad", "Button 3", "Generic/Generic_3"},
        {"Xbox One Controller", "View", "XboxOne/XboxOne_Menu"}};
    for (const auto& [model, element, sprite] : samples) {
        EXPECT_EQ(table.at(model).at(element), sprite) << model << " " << element;
    }
}

} // namespace
} // namespace Brindlemoor
