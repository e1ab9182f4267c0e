/*
 * Keeps the phone's screen builders in one static table indexed by the enum value; Count has no
 * slot, so writing to it is ignored and reading it gives nullptr.
 */
#include "panels/overlay/PhoneScreens.h"

namespace Brindlemoor::Panels {

namespace {

std::array<ScreenBuilder, PhoneScreenCount>& Builders() {
    // Created on first use, so registration cannot come before the table exists.
    static std::array<ScreenBuilder, PhoneScreenCount> builders{};
    return builders;
}

} // namespace

void RegisterPhoneScreen(PhoneScreen which, ScreenBuilder build) {
    if (which != PhoneScreen::Count) {
        Builders()[static_cast<std::size_t>(which)] = build;
    }
}

ScreenBuilder FindPhoneScreen(PhoneScreen which) {
    return which == PhoneScreen::Count ? nullptr : Builders()[static_cast<std::size_t>(which)];
}

} // namespace Brindlemoor::Panels
