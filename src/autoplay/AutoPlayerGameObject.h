#pragma once
// The base of every auto-player: one scene object per scene that the auto-player can play. It waits a
// little after the scene opens, stays idle while the options panel is open or a scene switch is under
// way, and then takes one action step a frame. It also answers, for the whole game, whether one
// auto-player option is in force: never in a hardcore game, else when the strategy plan is switched
// on and the option's own flag is set.
//
// Scene auto-players act the way a player would, by pressing the button of the object that bears a
// fixed tag:
//
//     class SkipIt final : public AutoPlayerGameObject {
//         void DoUpdate() override {
//             if (GetOptionValue(Simulation::AutoPlayerOption::SkipKingRodentScene)) {
//                 PressTaggedButton(ContinueTag);
//             }
//         }
//     };

#include "shell/objects/BaseGameObject.h"
#include "simulation/Types.h"

#include <string_view>

namespace Brindlemoor::Simulation {
class GameWorld;
}

namespace Brindlemoor::GameObjects::AutoPlayers {

class AutoPlayerGameObject : public BaseGameObject {
public:
    // The button that moves a scene on, and the start button of the rodent selection's birth panel.
    static constexpr const char* ContinueTag = "Auto Player Continue";
    static constexpr const char* StartTag = "Auto Player Start";

    // Seconds counted since the object was made, up to the wait.
    float InitialCounter = 0;
    // The wait before the first action, set whenever the object is enabled.
    float InitialWaitTime = 2;

    // One action step.
    virtual void DoUpdate() = 0;

    // Whether the option is in force in the current save game (none: not in force).
    [[nodiscard]] static bool GetOptionValue(Simulation::AutoPlayerOption option);
    [[nodiscard]] static bool GetOptionValue(Simulation::GameWorld* world,
                                             Simulation::AutoPlayerOption option);
    // Invokes once the click handlers of the button on the object that bears the tag, as a click by the
    // player would; false when there is no such object or it has no button.
    static bool PressTaggedButton(std::string_view tag);

protected:
    void OnEnabled() override;
    void OnFrame(const Engine::FrameTime& time) override;
};

} // namespace Brindlemoor::GameObjects::AutoPlayers
