/*
 * Decides when two bindings collide and resolves the collisions a rebinding causes. Two tests make
 * a collision: SamePress compares what the bindings listen to, and ShareAScreen compares the
 * screen bits of their actions. Conflicts applies both to every pair in a map, SwapConflicts to
 * the new binding against the earlier ones. Nothing is kept between calls; only the map given to
 * SwapConflicts is altered.
 */
#include "shell/input/ControlRemapping.h"

namespace Brindlemoor::Managers {
namespace {

using Engine::AxisRange;
using Engine::ElementMap;
using Engine::ElementType;
using Simulation::Input::GameAction;

constexpr unsigned Bit(InputScreen screen) {
    return static_cast<unsigned>(screen);
}

// Positive and Negative do not overlap, so the two halves of one axis can carry different actions.
bool RangesOverlap(AxisRange a, AxisRange b) {
    return a == AxisRange::Full || b == AxisRange::Full || a == b;
}

} // namespace

// Cancel gives 2 | 4 | 8 = 14 and OpenMobileDevice 1 | 8 = 9; they meet in 8, so they may not
// share a button. Attack (1) and Confirm (2) have no common bit and may.
unsigned ScreensOf(GameAction action) {
    constexpr unsigned Fight = Bit(InputScreen::Fight);
    constexpr unsigned Menus = Bit(InputScreen::Menus);
    constexpr unsigned Naming = Bit(InputScreen::Naming);
    constexpr unsigned Phone = Bit(InputScreen::Phone);
    switch (action) {
    case GameAction::MoveHorizontal:
    case GameAction::MoveVertical:
    case GameAction::Attack:
    case GameAction::Skill0:
    case GameAction::Skill1:
    case GameAction::Skill2:
    case GameAction::Skill3:
    case GameAction::Skill4:
    case GameAction::Skill5:
    case GameAction::OpenPowerUpPanel:
        return Fight;
    case GameAction::OpenMobileDevice:
        return Fight | Phone;
    case GameAction::Help:
    case GameAction::Options:
        return Fight | Menus;
    case GameAction::Confirm:
    case GameAction::DeleteSaveFile:
    case GameAction::ScrollTextVertical:
    case GameAction::ScrollTextHorizontal:
        return Menus;
    case GameAction::Cancel:
        return Menus | Naming | Phone;
    case GameAction::MoveHorizontalMenu:
    case GameAction::MoveVerticalMenu:
        return Menus | Naming;
    case GameAction::EnterLetter:
    case GameAction::DeleteLetter:
    case GameAction::ConfirmName:
        return Naming;
    case GameAction::NextMobileScreen:
    case GameAction::PreviousMobileScreen:
    case GameAction::MobileTabRight:
    case GameAction::MobileTabLeft:
        return Phone;
    }
    // Reached by a number that is no listed action, since ShareAScreen casts plain ints; 0 shares
    // a screen with no other action.
    return 0;
}

bool ShareAScreen(int actionA, int actionB) {
    if (actionA == actionB) {
        return true;
    }
    return (ScreensOf(static_cast<GameAction>(actionA)) & ScreensOf(static_cast<GameAction>(actionB))) != 0;
}

// One key code is enough to compare as keys, so a key does not match a pad element, whose code is
// None. Modifiers count: Ctrl+S and S are different presses.
bool SamePress(const ElementMap& a, const ElementMap& b) {
    if (a.Code != Engine::KeyCode::None || b.Code != Engine::KeyCode::None) {
        return a.Code == b.Code && a.Modifiers == b.Modifiers; // a key is known by its code
    }
    if (a.Type != b.Type || a.ElementId != b.ElementId) {
        return false;
    }
    return a.Type == ElementType::Button || RangesOverlap(a.Range, b.Range);
}

std::vector<std::pair<ElementMap, ElementMap>> Conflicts(const Engine::ControllerMap& map) {
    std::vector<std::pair<ElementMap, ElementMap>> found;
    const auto& elements = map.Elements();
    for (std::size_t i = 0; i < elements.size(); ++i) {
        for (std::size_t j = i + 1; j < elements.size(); ++j) {
            const ElementMap& a = elements[i];
            const ElementMap& b = elements[j];
            // Two keys pushing one action the same way are two ways to do one thing, not a conflict.
            const bool sameJob = a.ActionId == b.ActionId && a.Range == b.Range && a.Pole == b.Pole;
            if (!sameJob && SamePress(a, b) && ShareAScreen(a.ActionId, b.ActionId)) {
                found.emplace_back(a, b);
            }
        }
    }
    return found;
}

// Say Skill0 is on button 1 and Attack on button 2. Giving Skill0 button 2 makes `old` button 1,
// so Attack, found on button 2 in `before`, moves to button 1 and the result is 1.
int SwapConflicts(Engine::ControllerMap& map, const std::vector<ElementMap>& before, const ElementMap& old,
                  const ElementMap& rebound) {
    if (SamePress(old, rebound)) {
        return 0;
    }
    int changed = 0;
    // Walks the earlier list, not the map, because a binding the rebinding removed can only be
    // found there.
    for (const ElementMap& other : before) {
        if (other.Id == old.Id || !SamePress(other, rebound) ||
            !ShareAScreen(other.ActionId, rebound.ActionId)) {
            continue;
        }
        ElementMap swapped = other;
        swapped.Type = old.Type;
        swapped.ElementId = old.ElementId;
        swapped.Code = old.Code;
        swapped.Modifiers = old.Modifiers;
        if (old.Type == ElementType::Axis) {
            // An axis brings the part of it that was bound.
            swapped.Range = old.Range;
            swapped.Invert = old.Invert;
        }
        // When Replace finds nothing to replace, the binding is added as a new entry, with its
        // former id cleared to 0.
        if (!map.Replace(other.Id, swapped)) {
            swapped.Id = 0;
            map.Add(swapped);
        }
        ++changed;
    }
    return changed;
}

} // namespace Brindlemoor::Managers
