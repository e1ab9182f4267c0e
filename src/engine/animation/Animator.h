#pragma once
// Plays a controller on its node: follows the graph from the booleans and triggers it is given, plays
// each state's clip at the animator's speed, blends briefly between clips, and fires the clips' events.
// A puppet on the same node takes its pose from the animator.
//
//     auto& animator = node.Add<Animator>();
//     animator.LoadController("Animations/Heroes/Mouse/hero_mouse");
//     auto hit = animator.On("AttackAnimationFinished", [this](std::optional<int>) { Land(); });
//     animator.SetTrigger("Attack");
//
// Events fire in the animation pass, once each and in order however long the frame; when the state
// changes (a trigger, the clip's end, a new controller) the old clip fires nothing more.

#include "engine/animation/Controller.h"
#include "engine/core/Node.h"
#include "support/Events.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Brindlemoor::Engine {

class Animator : public Component {
public:
    [[nodiscard]] unsigned Passes() const override { return static_cast<unsigned>(Pass::Animate); }

    // Loads by asset path and plays it from its entry state; false (and no controller) when none loads.
    bool LoadController(std::string_view path);
    // Swaps the controller: parameters take the new graph's defaults and the entry state starts at once.
    void SetController(std::shared_ptr<const Controller> controller);
    [[nodiscard]] const Controller* GetController() const { return Current.get(); }

    // Playback speed, multiplying every state's own; 0 stops.
    float Speed = 1;
    // Interface animators keep moving while the game's time is stopped.
    bool UseUnscaledTime = false;

    void SetBool(std::string_view name, bool value);
    [[nodiscard]] bool GetBool(std::string_view name) const;
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    [[nodiscard]] bool IsTriggerSet(std::string_view name) const;
    [[nodiscard]] bool HasParameter(std::string_view name) const;

    [[nodiscard]] std::string_view StateName() const;
    [[nodiscard]] std::string_view ClipName() const;
    // Seconds the current state has played (at its speed), and its clip time (wrapped or held).
    [[nodiscard]] double StateTime() const { return PlayTime; }
    [[nodiscard]] float ClipTime() const;

    // Every clip event; `On` listens for one name. Handlers may set parameters, swap the controller or
    // destroy the node: what they cut fires nothing more.
    Event<const ClipEvent&> EventFired;
    [[nodiscard]] ScopedConnection On(std::string name, std::function<void(std::optional<int>)> handler);

    // Advances by `seconds` of animation time (before the speed); the animation pass calls it.
    void Step(float seconds);

    // The pose after the last step, indexed like the controller's Parts.
    [[nodiscard]] const std::vector<PartPose>& Poses() const { return Pose; }
    [[nodiscard]] std::optional<PartPose> PoseOf(std::string_view part) const;
    // What the current clip says of a part's visibility, a slot's variant or a sheet frame at this
    // moment; none where it says nothing (the puppet keeps its own setting).
    [[nodiscard]] std::optional<bool> VisibilityOf(std::string_view part) const;
    [[nodiscard]] std::optional<std::string_view> VariantOf(std::string_view slot) const;
    struct SheetFrame {
        std::string_view Sheet;
        int Frame = 0;
    };
    // `part` empty: the frame for the whole object, which a sprite renderer on the node shows.
    [[nodiscard]] std::optional<SheetFrame> SheetFrameOf(std::string_view part) const;
    // Counts changes of controller and state; a puppet rebinds when the controller changes.
    [[nodiscard]] unsigned long long ControllerGeneration() const { return ControllerChanges; }

protected:
    void OnAnimate(const FrameTime& time) override;

private:
    int Parameter(std::string_view name, bool trigger) const;
    void Enter(int state, float blend);
    bool TryTransitions(bool& firstPass);
    void Sample();
    [[nodiscard]] const Clip* CurrentClip() const;
    void Complain(std::string_view name) const;
    // A clip that steps through a sheet shows its frame on the node's sprite.
    void ShowSheetFrame();

    std::shared_ptr<const Controller> Current;
    std::vector<bool> Values; // booleans and set triggers, by parameter index
    int State = -1;
    double PlayTime = 0;
    double EventCursor = -1; // play time up to which events have fired; negative: none yet
    bool Ended = false;
    std::vector<PartPose> Pose;
    std::vector<PartPose> BlendFrom;
    float BlendElapsed = 0;
    float BlendLength = 0;
    unsigned long long StateChanges = 0;
    unsigned long long ControllerChanges = 0;
    mutable std::vector<std::string> Complained;
    std::string ShownSheet;
    int ShownFrame = -1;
};

} // namespace Brindlemoor::Engine
