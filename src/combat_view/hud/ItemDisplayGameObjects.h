#pragma once
// The widgets that show one item each: its picture, name, level, quality, bonuses, story, rune sockets
// and the bonuses of its completed rune recipe. A panel hands them the item with SetItem; each redraws
// when the hero's stats change, and the texts when the language changes.

#include "engine/render/Texture.h"
#include "engine/ui/Pointer.h"
#include "shell/objects/BaseGameObject.h"
#include "shell/widgets/ShellWidgets.h"
#include "simulation/Types.h"
#include "support/Events.h"

#include <functional>
#include <memory>
#include <vector>

namespace Brindlemoor::Engine {
class Image;
class Text;
} // namespace Brindlemoor::Engine

namespace Brindlemoor::Simulation {
class EquippableItem;
}

namespace Brindlemoor::GameObjects::CombatScene {

class ItemDisplayGameObject : public HeroCalculcatedStatsGameObject {
public:
    std::shared_ptr<Simulation::EquippableItem> Item;

    virtual void SetItem(std::shared_ptr<Simulation::EquippableItem> item) = 0;
    void DoUpdate(Simulation::Hero& hero) override;
};

// A text widget of an item: it writes into the text on its own object.
class ItemTextGameObject : public ItemDisplayGameObject, public ITranslatedText {
public:
    void SetItem(std::shared_ptr<Simulation::EquippableItem> item) override;
    void DoTranslation() override;

protected:
    [[nodiscard]] Engine::Text* OwnText() const;
    // Writes the item's text; called with an item or without one.
    virtual void Draw(Engine::Text& text) = 0;
};

class ItemImageGameObject : public ItemDisplayGameObject {
public:
    Simulation::EquipSlot EquipSlot = Simulation::EquipSlot::Weapon;
    Engine::Image* Image = nullptr;
    float ScaleFactor = 1;

    void SetItem(std::shared_ptr<Simulation::EquippableItem> item) override;
    // Shrinks the picture to nothing: an empty slot.
    void Hide();
};

class ItemNameTextGameObject : public ItemTextGameObject {
protected:
    void Draw(Engine::Text& text) override;
};
class ItemLevelTextGameObject : public ItemTextGameObject {
protected:
    void Draw(Engine::Text& text) override;
};
class ItemQualityTextGameObject : public ItemTextGameObject {
protected:
    void Draw(Engine::Text& text) override;
};
class ItemStatsTextGameObject : public ItemTextGameObject {
protected:
    void Draw(Engine::Text& text) override;
};
class ItemSecondaryBonusTextGameObject : public ItemTextGameObject {
protected:
    void Draw(Engine::Text& text) override;
};
class ItemStoryTextGameObject : public ItemTextGameObject {
protected:
    void Draw(Engine::Text& text) override;
};
class ItemSymbolsTextGameObject : public ItemTextGameObject {
protected:
    void Draw(Engine::Text& text) override;
};

// The rune sockets, 64 units apart and centred; a click takes out the last loose rune.
class ItemSymbolsPanelGameObject : public ItemDisplayGameObject, public Engine::PointerTarget {
public:
    std::vector<Engine::Image*> SlotImages;
    std::vector<Engine::Text*> SlotTexts;
    Engine::Sprite Empty;
    Engine::Sprite Filled;
    // The symbols panel's removal of a rune, wired by the panel that shows the sockets; empty: none.
    std::function<void()> SymbolPanel;

    void SetItem(std::shared_ptr<Simulation::EquippableItem> item) override;
    void ShowSockets();

    void AddEvents(Simulation::Hero& hero) override;
    [[nodiscard]] unsigned PointerKinds() const override { return Engine::PointerClick; }
    void OnPointerClick(const Engine::PointerEvent& event) override;
};

} // namespace Brindlemoor::GameObjects::CombatScene
