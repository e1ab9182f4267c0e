#pragma once
// The crafting screen, the fight's workshop. The player picks one of the nine equipment slots, sees
// the two materials its recipe needs (needed and held), may lay a symbol in the rune slot to force a
// high quality, and crafts. The new item stands beside the one worn in that slot until the player
// keeps it (it is worn at once) or discards it. All rules of crafting are the hero's; the panel only
// decides what is shown, which buttons work and in which order it calls the hero.
//
// Runes laid in the slot are out of the stock but set aside in the world: every save counts them as
// held, and when the panel goes (victory, death, quitting) they return to the stock, unless a crafted
// item waits: then they are spent.

#include "engine/render/Texture.h"
#include "engine/ui/Pointer.h"
#include "shell/objects/BaseGameObject.h"
#include "shell/widgets/ShellWidgets.h"
#include "simulation/Types.h"

#include <memory>
#include <string>

namespace Brindlemoor::Engine {
class Button;
class Image;
class Text;
} // namespace Brindlemoor::Engine

namespace Brindlemoor::Simulation {
class EquippableItem;
class GameWorld;
} // namespace Brindlemoor::Simulation

namespace Brindlemoor::GameObjects::CombatScene {
class ItemImageGameObject;
}

namespace Brindlemoor::GameObjects::CombatScene::CraftingPanel {

class ItemDetailsPanelGameObject;
class CraftingSlotGameObject;

// Markers of the three sub-panels.
class StartPanelGameObject : public BaseGameObject {};
class MachinePanelGameObject : public BaseGameObject {};
class IngredientDetailsPanelGameObject : public BaseGameObject {
public:
    void SelectEquipSlot(Simulation::EquipSlot slot);
};

class CraftingPanelGameObject : public BaseGameObject {
public:
    ItemDetailsPanelGameObject* ExistingItemPanel = nullptr;
    ItemDetailsPanelGameObject* CraftedItemPanel = nullptr;
    CraftingPanel::CraftingSlotGameObject* CraftingSlotGameObject = nullptr;
    std::shared_ptr<Simulation::EquippableItem> CraftedItem;
    Simulation::EquipSlot SelectedEquipSlot = Simulation::EquipSlot::Weapon;
    bool EquipSlotSelected = false;
    bool SymbolUsed = false;

    void SetState();
    void SelectEquipSlot(Simulation::EquipSlot slot);
    void UseSymbol(Simulation::RuneCategory category);
    void DontUseSymbol(Simulation::RuneCategory category);
    void SetItem(std::shared_ptr<Simulation::EquippableItem> item);
    void KeepItem(bool isKept);

    [[nodiscard]] StartPanelGameObject* StartPanel() const { return Start; }
    [[nodiscard]] IngredientDetailsPanelGameObject* IngredientPanel() const { return Ingredients; }
    [[nodiscard]] MachinePanelGameObject* MachinePanel() const { return Machine; }
    // The machine panel's image, which stands for it on the overlay stack.
    [[nodiscard]] Engine::Image* MachineImage() const;

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    void FindSubPanels();
    // Takes the rune's cost out of the stock into the world's set-aside runes.
    void SetAside(Simulation::GameWorld& world, Simulation::RuneCategory category, int cost);
    // The set-aside runes are spent (a craft used them) or go back to the stock.
    void ReleaseSetAside(bool spent);

    StartPanelGameObject* Start = nullptr;
    IngredientDetailsPanelGameObject* Ingredients = nullptr;
    MachinePanelGameObject* Machine = nullptr;
    ItemImageGameObject* FirstItemImage = nullptr;
    std::weak_ptr<Simulation::GameWorld> AsideWorld;
    Simulation::RuneCategory AsideCategory = Simulation::RuneCategory::It;
    int AsideCount = 0;
};

// The rune slot; a click or touch takes the rune out again.
class CraftingSlotGameObject : public BaseGameObject, public Engine::PointerTarget {
public:
    CraftingPanelGameObject* CraftingPanel = nullptr;
    Engine::Image* SlotImage = nullptr;
    Engine::Text* SlotText = nullptr;
    Engine::Sprite Empty;
    Engine::Sprite Filled;
    Simulation::RuneCategory RuneCategory = Simulation::RuneCategory::It;
    bool IsFilled = false;

    void SetEmpty();
    void SetFilled();
    void SetRuneCategory(Simulation::RuneCategory category);
    void OnClick();

    [[nodiscard]] unsigned PointerKinds() const override { return Engine::PointerClick; }
    void OnPointerClick(const Engine::PointerEvent& event) override;

protected:
    void OnEnabled() override;
};

class ItemSelectButtonGameObject : public HeroEventGameObject {
public:
    Simulation::EquipSlot EquipSlot = Simulation::EquipSlot::Weapon;
    Engine::Text* LevelText = nullptr;
    double TextGrowSpeed = 60;
    double MaxTextSize = 48;
    double MinTextSize = 34;
    double CurrentLevel = 0;
    double TextGrowDirection = 0;

    void SetImage(Simulation::Hero& hero);
    void AddEvents(Simulation::Hero& hero) override;
    void DoUpdate(Simulation::Hero& hero) override;

protected:
    void OnCreated() override;
    void OnFrame(const Engine::FrameTime& time) override;
};

class IngredientImageGameObject : public BaseGameObject {
public:
    int IngredientNumber = 0;
    void ChangeImage(Simulation::EquipSlot slot);

protected:
    void OnEnabled() override;
};

class IngredientOnHandTextGameObject : public HeroEventGameObject {
public:
    int IngredientNumber = 0;
    bool IsOnHand = true;
    void ChangeText(Simulation::EquipSlot slot);
    void AddEvents(Simulation::Hero& hero) override;
    void DoUpdate(Simulation::Hero& hero) override;
};

class DoCraftButtonGameObject : public HeroEventGameObject {
public:
    void SetSlot(Simulation::EquipSlot slot);
    void CraftItem();
    void AddEvents(Simulation::Hero& hero) override;
    void DoUpdate(Simulation::Hero& hero) override;

protected:
    void OnCreated() override;
};

class KeepOrDiscardButtonGameObject : public BaseGameObject {
public:
    bool IsKeep = true;

protected:
    void OnCreated() override;
};

class LevelCrafterTextGameObject : public HeroEventGameObject, public ITranslatedText {
public:
    void AddEvents(Simulation::Hero& hero) override;
    void DoUpdate(Simulation::Hero& hero) override;
    void DoTranslation() override;
};

class CraftMoreTextGameObject : public HeroEventGameObject, public ITranslatedText {
public:
    void AddEvents(Simulation::Hero& hero) override;
    void DoUpdate(Simulation::Hero& hero) override;
    void DoTranslation() override;
};

class CraftItemBonusTextGameObject : public BaseGameObject, public ITranslatedText {
public:
    void DoTranslation() override;

protected:
    void OnEnabled() override;
};

} // namespace Brindlemoor::GameObjects::CombatScene::CraftingPanel

namespace Brindlemoor::Panels {

// Builds the crafting screen into a screen node of the phone.
void BuildCraftingScreen(Engine::Node& screen);
// Registers the crafting and symbols screens with the phone.
void RegisterCraftingScreens();

} // namespace Brindlemoor::Panels
