/*
 * Defines the numbers by which actions are known and pairs each with its name for EnumInfo. Code
 * that deals in plain ints, such as the binding rows, gets them through ActionId; ShareAScreen
 * casts them back to look up an action's screens.
 */
#pragma once
// The game's input actions. Each value is also the action's id in the input configuration, so the
// bindings, the stored binding files and the code all speak of an action by the same number.

#include "support/EnumInfo.h"

namespace Brindlemoor::Simulation::Input {

// Keep the existing values: if Skill0 stopped being 3, a stored binding with id 3 would drive
// another action. A new action takes the next free number, 27, and also needs a case in ScreensOf,
// or it counts as read on no screen and its bindings are not swapped with those of other actions.
enum class GameAction : int {
    MoveHorizontal = 0,
    MoveVertical = 1,
    Attack = 2,
    Skill0 = 3,
    Skill1 = 4,
    Skill2 = 5,
    Skill3 = 6,
    Skill4 = 7,
    Skill5 = 8,
    Confirm = 9,
    Cancel = 10,
    DeleteSaveFile = 11,
    EnterLetter = 12,
    DeleteLetter = 13,
    ConfirmName = 14,
    Help = 15,
    Options = 16,
    ScrollTextVertical = 17,
    OpenMobileDevice = 18,
    NextMobileScreen = 19,
    PreviousMobileScreen = 20,
    MobileTabRight = 21,
    MobileTabLeft = 22,
    // Separate from MoveHorizontal because ScreensOf puts that one in the fight and this one in
    // the menus and naming, so one stick can drive both without a conflict.
    MoveHorizontalMenu = 23,
    MoveVerticalMenu = 24,
    OpenPowerUpPanel = 25,
    ScrollTextHorizontal = 26,
};

// ActionId(GameAction::Confirm) is 9. Being constexpr, it can also be used where a constant is
// required.
[[nodiscard]] constexpr int ActionId(GameAction action) {
    return static_cast<int>(action);
}

} // namespace Brindlemoor::Simulation::Input

namespace Brindlemoor {

template <> struct EnumInfo<Simulation::Input::GameAction> {
    using A = Simulation::Input::GameAction;
    // The array takes its size from the list, so a new action needs only another line here. A
    // forgotten line still compiles and leaves the action without a name in this table.
    static constexpr std::array Entries{EnumEntry{A::MoveHorizontal, "MoveHorizontal"},
                                        EnumEntry{A::MoveVertical, "MoveVertical"},
                                        EnumEntry{A::Attack, "Attack"},
                                        EnumEntry{A::Skill0, "Skill0"},
                                        EnumEntry{A::Skill1, "Skill1"},
                                        EnumEntry{A::Skill2, "Skill2"},
                                        EnumEntry{A::Skill3, "Skill3"},
                                        EnumEntry{A::Skill4, "Skill4"},
                                        EnumEntry{A::Skill5, "Skill5"},
                                        EnumEntry{A::Confirm, "Confirm"},
                                        EnumEntry{A::Cancel, "Cancel"},
                                        EnumEntry{A::DeleteSaveFile, "DeleteSaveFile"},
                                        EnumEntry{A::EnterLetter, "EnterLetter"},
                                        EnumEntry{A::DeleteLetter, "DeleteLetter"},
                                        EnumEntry{A::ConfirmName, "ConfirmName"},
                                        EnumEntry{A::Help, "Help"},
                                        EnumEntry{A::Options, "Options"},
                                        EnumEntry{A::ScrollTextVertical, "ScrollTextVertical"},
                                        EnumEntry{A::OpenMobileDevice, "OpenMobileDevice"},
                                        EnumEntry{A::NextMobileScreen, "NextMobileScreen"},
                                        EnumEntry{A::PreviousMobileScreen, "PreviousMobileScreen"},
                                        EnumEntry{A::MobileTabRight, "MobileTabRight"},
                                        EnumEntry{A::MobileTabLeft, "MobileTabLeft"},
                                        EnumEntry{A::MoveHorizontalMenu, "MoveHorizontalMenu"},
                                        EnumEntry{A::MoveVerticalMenu, "MoveVerticalMenu"},
                                        EnumEntry{A::OpenPowerUpPanel, "OpenPowerUpPanel"},
                                        EnumEntry{A::ScrollTextHorizontal, "ScrollTextHorizontal"}};
};

} // namespace Brindlemoor
