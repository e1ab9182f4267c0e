#pragma once
// The 18 tutorial triggers. Each listens to one event of the world or its hero while its page has not
// been seen, and raises Triggered when its condition holds; the tutorial panel hooks the triggers of
// the unseen pages, shows a page when its trigger fires and records it in GameWorld.TutorialsSeen.
// Page texts are entry Index of "TutorialTexts" in the TUTORIALS category.

#include "support/Events.h"
#include "support/Singleton.h"

#include <memory>
#include <vector>

namespace Brindlemoor::Simulation {

class GameWorld;

class TutorialItem {
public:
    virtual ~TutorialItem() = default;

    // The page: the number kept in GameWorld.TutorialsSeen and the entry of "TutorialTexts".
    int Index = 0;
    Event<TutorialItem&> Triggered;

    // Starts listening to the item's event of this world or its hero. Hooking again replaces the
    // earlier subscription.
    virtual void AddEvents(GameWorld& gameWorld) = 0;
    // Stops listening; harmless when not listening.
    virtual void RemoveEvents(GameWorld& gameWorld);
    // The panel has taken the page: the item stops listening.
    void Shown(GameWorld& gameWorld) { RemoveEvents(gameWorld); }

protected:
    void OnTriggered() { Triggered.Raise(*this); }

    // Connects `test` to the event of `source`, if there is a source; Triggered follows each event for
    // which the test holds.
    template <class Source, class EventType, class Test>
    void Hook(Source* source, EventType Source::*event, Test test) {
        if (source == nullptr) {
            return;
        }
        Listening = (source->*event).Connect([this, test](auto&... args) {
            if (test(args...)) {
                OnTriggered();
            }
        });
    }

    ScopedConnection Listening;
};

} // namespace Brindlemoor::Simulation

namespace Brindlemoor::Managers {

class TutorialManager : public Singleton<TutorialManager> {
public:
    // The game uses Instance(); tests build managers of their own.
    TutorialManager() = default;

    // Replaces the list with one item of each kind, Index = its place.
    void CreateTutorialItems();

    std::vector<std::unique_ptr<Simulation::TutorialItem>> TutorialItems;
};

} // namespace Brindlemoor::Managers
