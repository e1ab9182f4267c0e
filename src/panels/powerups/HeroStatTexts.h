#pragma once
// The hero's derived stats as texts, each at the present powers or as it would be FutureLevels power
// points ahead. Percentages read "12.50%"; the critical multiplier "1.5x".

#include "shell/objects/BaseGameObject.h"
#include "simulation/Types.h"

#include <string>

namespace Brindlemoor::GameObjects::CombatScene::HeroTexts {

class HeroStatTextGameObject : public HeroCalculcatedStatsGameObject {
public:
    void DoUpdate(Simulation::Hero& hero) override;
    // The text of the stat for the hero.
    [[nodiscard]] virtual std::string Value(const Simulation::Hero& hero) const = 0;
};

#define BRINDLEMOOR_HERO_STAT_TEXT(Name)                                                                     \
    class Name : public HeroStatTextGameObject {                                                             \
    public:                                                                                                  \
        [[nodiscard]] std::string Value(const Simulation::Hero& hero) const override;                        \
    };

BRINDLEMOOR_HERO_STAT_TEXT(HeroHPTextGameObject)
BRINDLEMOOR_HERO_STAT_TEXT(HeroManaTextGameObject)
BRINDLEMOOR_HERO_STAT_TEXT(HeroDamageTextGameObject)
BRINDLEMOOR_HERO_STAT_TEXT(HeroSkillPowerTextGameObject)
BRINDLEMOOR_HERO_STAT_TEXT(HeroAttacksPerSecondTextGameObject)
BRINDLEMOOR_HERO_STAT_TEXT(HeroCHDTextGameObject)
BRINDLEMOOR_HERO_STAT_TEXT(HeroCHCTextGameObject)
BRINDLEMOOR_HERO_STAT_TEXT(HeroCooldownReductionTextGameObject)
BRINDLEMOOR_HERO_STAT_TEXT(HeroSkillTimeBonusTextGameObject)
BRINDLEMOOR_HERO_STAT_TEXT(HeroMoveTextGameObject)
BRINDLEMOOR_HERO_STAT_TEXT(HeroAttackAccuracyTextGameObject)
BRINDLEMOOR_HERO_STAT_TEXT(HeroDefenseTextGameObject)
BRINDLEMOOR_HERO_STAT_TEXT(HeroHealthRegenTextGameObject)
BRINDLEMOOR_HERO_STAT_TEXT(HeroManaRegenTextGameObject)

#undef BRINDLEMOOR_HERO_STAT_TEXT

class HeroGemPercentTextGameObject : public HeroStatTextGameObject {
public:
    Simulation::GemCategory Category = Simulation::GemCategory::Red;
    [[nodiscard]] std::string Value(const Simulation::Hero& hero) const override;
};

// A fraction as a percentage with this many decimals: 0.25 is "25.00%".
[[nodiscard]] std::string Percent(double fraction, int decimals);

} // namespace Brindlemoor::GameObjects::CombatScene::HeroTexts
