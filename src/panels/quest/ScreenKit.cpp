/*
 * Switches a node off in a constructor and back to its remembered state in the destructor, so the
 * pause lasts one scope, and passes on listed buttons' nodes.
 */
#include "panels/quest/ScreenKit.h"

#include "engine/core/Node.h"
#include "engine/ui/Widgets.h"
#include "panels/overlay/MobileOverlay.h"

namespace Brindlemoor::Panels {

QuietBuild::QuietBuild(Engine::Node& screen) : Screen(screen), WasActive(screen.IsSelfActive()) {
    Screen.SetActive(false);
}

QuietBuild::~QuietBuild() {
    Screen.SetActive(WasActive);
}

void MakeSelectable(const std::vector<Engine::Button*>& buttons) {
    for (Engine::Button* button : buttons) {
        MakeSelectable(button->GetNode());
    }
}

} // namespace Brindlemoor::Panels
