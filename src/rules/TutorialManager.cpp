/*
 * Turns events of a world or its hero into tutorial triggers. Each small subclass decides in
 * AddEvents which event to follow and passes Hook a test; when the event arrives and the test
 * holds, Triggered is raised with the item itself. Hook keeps the subscription in Listening, which
 * RemoveEvents drops. CreateTutorialItems builds one item of each kind, and an item's place in
 * that list becomes its page number.
 */
#include "rules/TutorialManager.h"

#include "simulation/characters/Hero.h"
#include "simulation/items/EquippableItem.h"
#include "simulation/state/GameWorld.h"

#include <algorithm>

namespace Brindlemoor::Simulation {

void TutorialItem::RemoveEvents(GameWorld& /*gameWorld*/) {
    // Listening holds the whole subscription, so the world is not needed to end it, and one
    // implementation serves all the items here.
    Listening.Disconnect();
}

namespace {

// The hero level a condition asks about is that of the hooked world's hero, read when the event
// arrives (the world being played, in the game).
constexpr auto Always = [](auto&...) { return true; };

class FirstInstructionsTutorialItem final : public TutorialItem {
public:
    // Raises Triggered inside AddEvents instead of waiting for an event. Whoever wants the first
    // page must therefore be connected to Triggered before calling AddEvents.
    void AddEvents(GameWorld& /*gameWorld*/) override { OnTriggered(); }
};

class BonesCollectedTutorialItem final : public TutorialItem {
public:
    // Hook does nothing for a null source, so a world without a hero is accepted here and simply
    // connects nothing.
    void AddEvents(GameWorld& gameWorld) override { Hook(gameWorld.Hero.get(), &Hero::BonesChanged, Always); }
};

class CraftingItemCollectedTutorialItem final : public TutorialItem {
public:
    void AddEvents(GameWorld& gameWorld) override {
        // The level is tested only when the materials change. Materials gained at level 1 raise
        // nothing, and neither does reaching level 2 afterwards; the next change at level 2 or
        // above does.
        Hook(gameWorld.Hero.get(), &Hero::CraftingMaterialsChanged,
             [](Hero& hero) { return hero.Level >= 2; });
    }
};

class MazePlaneTutorialItem final : public TutorialItem {
public:
    void AddEvents(GameWorld& gameWorld) override {
        // The event belongs to the world itself, so this item can be hooked even when there is no
        // hero yet.
        Hook(&gameWorld, &GameWorld::MazePlaneChangeable, Always);
    }
};

class QuestOrbTutorialItem final : public TutorialItem {
public:
    void AddEvents(GameWorld& gameWorld) override {
        // Orbs that change at levels 1 and 2 are passed over; the first change from level 3 on
        // raises the trigger.
        Hook(gameWorld.Hero.get(), &Hero::OrbsChanged, [](Hero& hero) { return hero.Level >= 3; });
    }
};

// Holds page 5, which nothing shows.
class LevelUpTutorialItem final : public TutorialItem {
public:
    // The base method is pure virtual, so an empty body is needed. The item still has to exist,
    // because its place keeps the later items on their page numbers.
    void AddEvents(GameWorld& /*gameWorld*/) override {}
};

class ItemCraftedTutorialItem final : public TutorialItem {
public:
    void AddEvents(GameWorld& gameWorld) override { Hook(gameWorld.Hero.get(), &Hero::ItemCrafted, Always); }
};

class SkillLevelTutorialItem final : public TutorialItem {
public:
    void AddEvents(GameWorld& gameWorld) override {
        // Looks at all the skills rather than the one that changed, so a change that leaves every
        // level at 0 raises nothing.
        Hook(gameWorld.Hero.get(), &Hero::SkillLevelChanged, [](Hero& hero) {
            return std::any_of(hero.SkillLevels.begin(), hero.SkillLevels.end(),
                               [](double level) { return level > 0; });
        });
    }
};

class MagicJuiceTutorialItem final : public TutorialItem {
public:
    void AddEvents(GameWorld& gameWorld) override { Hook(gameWorld.Hero.get(), &Hero::GemsChanged, Always); }
};

class ItemCraftedAncientRelicTutorialItem final : public TutorialItem {
public:
    void AddEvents(GameWorld& gameWorld) override {
        // The null check must come before the quality is read. The comparison relies on the order
        // of ItemQuality: Exceptional and whatever ranks above it count. The plain crafting item
        // follows the same event, so one craft can raise both triggers.
        Hook(gameWorld.Hero.get(), &Hero::ItemCrafted, [](Hero& hero, const ItemCraftedEventArgs& e) {
            return e.Item != nullptr && e.Item->Quality >= ItemQuality::Exceptional && hero.Level >= 6;
        });
    }
};

class AutoPlayTutorialItem final : public TutorialItem {
public:
    void AddEvents(GameWorld& gameWorld) override {
        // At least 7 rather than exactly 7, so a hero whose level jumps from 6 to 8 in one event
        // still raises it.
        Hook(gameWorld.Hero.get(), &Hero::LevelChanged, [](Hero& hero) { return hero.Level >= 7; });
    }
};

class RunesTutorialItem final : public TutorialItem {
public:
    void AddEvents(GameWorld& gameWorld) override {
        // The source is the world, so Hook's null check does not cover the hero; the test has to
        // check it when the event arrives.
        Hook(&gameWorld, &GameWorld::RunesGained,
             [](GameWorld& world) { return world.Hero != nullptr && world.Hero->Level >= 8; });
    }
};

// Holds page 12, which nothing shows.
class EnemyLevelTutorialItem final : public TutorialItem {
public:
    void AddEvents(GameWorld& /*gameWorld*/) override {}
};

class LevelUpTutorialItemNoAutoPanel final : public TutorialItem {
public:
    // No level test: the first level change heard raises it, whatever the level.
    void AddEvents(GameWorld& gameWorld) override { Hook(gameWorld.Hero.get(), &Hero::LevelChanged, Always); }
};

class ChallengeTutorialItem final : public TutorialItem {
public:
    void AddEvents(GameWorld& gameWorld) override {
        Hook(gameWorld.Hero.get(), &Hero::LevelChanged, [](Hero& hero) { return hero.Level >= 3; });
    }
};

class EpicBossTutorialItem final : public TutorialItem {
public:
    void AddEvents(GameWorld& gameWorld) override { Hook(&gameWorld, &GameWorld::SuperBossSpawned, Always); }
};

class LowHealthTutorialItem final : public TutorialItem {
public:
    void AddEvents(GameWorld& gameWorld) override {
        // Hook deduces one Source type from both arguments, and DamageTaken is a member of
        // Battler, so the hero pointer must be cast to match. A null hero stays null through the
        // cast. Exactly half counts as low: with a maximum of 80, the trigger fires at 40 health
        // or less.
        Hook(static_cast<Battler*>(gameWorld.Hero.get()), &Battler::DamageTaken,
             [](Battler& hero, const DamageEventArgs&) { return hero.Health <= hero.MaxHealth * 0.5; });
    }
};

class DigitalManualTutorialItem final : public TutorialItem {
public:
    void AddEvents(GameWorld& gameWorld) override {
        // Same event and threshold as the auto play item, so one change to level 7 can raise both
        // pages, 10 and 17.
        Hook(gameWorld.Hero.get(), &Hero::LevelChanged, [](Hero& hero) { return hero.Level >= 7; });
    }
};

} // namespace
} // namespace Brindlemoor::Simulation

namespace Brindlemoor::Managers {

using namespace Simulation;

void TutorialManager::CreateTutorialItems() {
    // The order is part of the data: the position becomes the page number kept in TutorialsSeen
    // and used to find the text. Inserting or moving an item would attach recorded numbers to
    // other pages, so a new kind belongs at the end.
    std::vector<std::unique_ptr<TutorialItem>> items;
    items.push_back(std::make_unique<FirstInstructionsTutorialItem>());
    items.push_back(std::make_unique<BonesCollectedTutorialItem>());
    items.push_back(std::make_unique<CraftingItemCollectedTutorialItem>());
    items.push_back(std::make_unique<MazePlaneTutorialItem>());
    items.push_back(std::make_unique<QuestOrbTutorialItem>());
    items.push_back(std::make_unique<LevelUpTutorialItem>());
    items.push_back(std::make_unique<ItemCraftedTutorialItem>());
    items.push_back(std::make_unique<SkillLevelTutorialItem>());
    items.push_back(std::make_unique<MagicJuiceTutorialItem>());
    items.push_back(std::make_unique<ItemCraftedAncientRelicTutorialItem>());
    items.push_back(std::make_unique<AutoPlayTutorialItem>());
    items.push_back(std::make_unique<RunesTutorialItem>());
    items.push_back(std::make_unique<EnemyLevelTutorialItem>());
    items.push_back(std::make_unique<LevelUpTutorialItemNoAutoPanel>());
    items.push_back(std::make_unique<ChallengeTutorialItem>());
    items.push_back(std::make_unique<EpicBossTutorialItem>());
    items.push_back(std::make_unique<LowHealthTutorialItem>());
    items.push_back(std::make_unique<DigitalManualTutorialItem>());
    for (std::size_t i = 0; i < items.size(); ++i) {
        items[i]->Index = static_cast<int>(i);
    }
    // Moving the vector leaves the items at their addresses, which matters because Hook's
    // callbacks hold a pointer to their item. Items of an earlier call are destroyed here, so
    // pointers to them must not be kept.
    TutorialItems = std::move(items);
}

} // namespace Brindlemoor::Managers
