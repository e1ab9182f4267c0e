#pragma once
// A life's vices in words: each vice's name over what it does, or that it is overcome.

#include "shell/Theme.h"
#include "shell/objects/BaseGameObject.h"
#include "shell/widgets/ShellWidgets.h"
#include "simulation/vices/Vice.h"

#include <optional>
#include <vector>

namespace Brindlemoor::Engine {
class Text;
}

namespace Brindlemoor::GameObjects {

class ViceDetailsPanelGameObject : public HeroCalculcatedStatsGameObject, public ITranslatedText {
public:
    std::vector<Engine::Text*> Names;
    std::vector<Engine::Text*> Details;
    Engine::Color DamageColor{0.33F, 0, 0, 1};
    Engine::Color OvercomeColor{0, 0.33F, 0, 1};
    std::optional<std::vector<Simulation::Vice>> Vices;
    // Shows the current hero's vices, taken afresh whenever it redraws (the rodent selection's list).
    bool FollowHeroVices = false;

    void SetVices(std::vector<Simulation::Vice> vices);
    void DoTranslation() override;
    void DoUpdate(Simulation::Hero& hero) override;

protected:
    void OnEnabled() override;
};

// A list of vices on parchment filling `box` (whose size counts): `columns` columns of `rows`, each vice
// its name on one line over what it does on up to two.
ViceDetailsPanelGameObject& BuildViceList(Engine::Node& parent, const Theme::Box& box, int columns, int rows);
// The same as one column that scrolls, for `count` vices, where the box is too small for them all.
ViceDetailsPanelGameObject& BuildViceScroll(Engine::Node& parent, const Theme::Box& box, int count);

} // namespace Brindlemoor::GameObjects
