#pragma once
// The options button and its panel's shell, the link opener, the text of a bound key, the widgets that
// fire an event when an action's button is pressed or its axis pushed, the hero's army rank as a
// picture and a title, and the time-of-day symbol.

#include "shell/input/GameAction.h"
#include "shell/objects/BaseGameObject.h"
#include "shell/widgets/ShellWidgets.h"
#include "simulation/Types.h"

#include <functional>
#include <string_view>

namespace Brindlemoor::Engine {
class Image;
}

namespace Brindlemoor::GameObjects {

class OptionsPanelGameObject : public BaseGameObject {
public:
    // The image that stands for the panel on the overlay stack.
    Engine::Image* MainPanel = nullptr;
    // Hides the panel and releases its place on the overlay stack, resuming a paused game.
    void Close();
};

class OptionsButtonGameObject : public BaseGameObject {
public:
    // The options panel of the running scene, or none.
    static OptionsPanelGameObject* OptionsPanel();
    static void ToggleOptionsPanel();
    static void OpenOptionsPanel();

protected:
    void OnCreated() override;
};

class OpenURLGameObject : public BaseGameObject {
public:
    // Opens an http or https address in the browser, never through a shell; anything else is refused.
    static bool OpenURL(std::string_view url);
};

class InputKeyTextGameObject : public HeroEventGameObject, public ITranslatedText {
public:
    Simulation::Input::GameAction InputAction = Simulation::Input::GameAction::Attack;
    bool IsDualAxis = false;
    bool IsPositive = true;
    void DoTranslation() override;
    void AddEvents(Simulation::Hero& hero) override;
    void DoUpdate(Simulation::Hero& /*hero*/) override { DoTranslation(); }

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    ScopedConnection Mappings;
};

// Fires its event when its action is triggered, unless its button cannot be pressed or its panel is
// covered by another.
class DoSomethingOnSomeInputGameObject : public BaseGameObject {
public:
    std::function<void()> keyPressEvent;
    Simulation::Input::GameAction InputAction = Simulation::Input::GameAction::Confirm;
    Engine::Image* Parent = nullptr;

    virtual bool CanDoThing() { return true; }
    virtual bool WasTriggered() = 0;

protected:
    void OnCreated() override;
    void OnFrame(const Engine::FrameTime& time) override;
};

class DoSomethingOnButtonPressGameObject : public DoSomethingOnSomeInputGameObject {
public:
    bool WasTriggered() override;
};

class DoSomethingOnAxisGameObject : public DoSomethingOnSomeInputGameObject {
public:
    bool IsPositive = true;
    float DeadZone = 0.5F;
    float RepeatDelay = 0.3F;
    float RepeatTimer = 0;
    bool WasTriggered() override;

protected:
    void OnFrame(const Engine::FrameTime& time) override;
};

class HeroArmyRankImageGameObject : public HeroEventGameObject {
public:
    void AddEvents(Simulation::Hero& hero) override;
    void DoUpdate(Simulation::Hero& hero) override;
};

class HeroArmyRankTextGameObject : public HeroEventGameObject, public ITranslatedText {
public:
    void AddEvents(Simulation::Hero& hero) override;
    void DoUpdate(Simulation::Hero& hero) override;
    void DoTranslation() override;
};

class TimeOfDayImageGameObject : public BaseGameObject {
public:
    void SetTimeOfDay(Simulation::TimeOfDay timeOfDay);
};

} // namespace Brindlemoor::GameObjects
