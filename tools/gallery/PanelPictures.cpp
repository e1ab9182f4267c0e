// The fight's phone on its crafting and symbols screens, in the real fight scene: for a new mouse with
// nothing yet, and for a late game with every rune kind in the largest numbers, all nine slots worn,
// 32 relics and every rune recipe learned.

#include "Gallery.h"

#include "end_to_end/Driver.h"
#include "engine/core/Runtime.h"
#include "panels/crafting/CraftingPanelGameObjects.h"
#include "panels/overlay/MobileOverlay.h"
#include "persistence/AppStateManager.h"
#include "persistence/GameWorldManager.h"
#include "rules/ItemsManager.h"
#include "rules/StatsManager.h"
#include "simulation/characters/Hero.h"
#include "simulation/items/EquippableItem.h"
#include "simulation/quests/Quest.h"
#include "simulation/state/GameWorld.h"
#include "support/EnumInfo.h"

#include <memory>

namespace Brindlemoor::Gallery {
namespace {

using Simulation::EquipSlot;
using Simulation::RuneCategory;

// Turns the fresh world StartFight made into a late game, in place. It writes most fields directly
// instead of playing towards them, so the order matters: materials and crafting levels come ahead
// of the items crafted, and the stats are worked out once at the end, over the finished hero.
void MakeLate(Simulation::GameWorld& world) {
    Simulation::Hero& hero = *world.Hero;
    hero.Level = 240;
    // Six kinds of material, numbered 0 to 5, are stocked before anything is crafted.
    for (int m = 0; m < 6; ++m) {
        hero.GainCraftingMaterials(m, 9.87e17);
    }
    // CraftItem may give nothing, and that slot is then passed over. The item's level is raised
    // before it is put on, so the hero wears it at its final level.
    for (EquipSlot slot : EnumValues<EquipSlot>()) {
        hero.CraftingLevels[slot] = 199;
        auto item = hero.CraftItem(slot, true, Simulation::ItemQuality::Legendary);
        if (item) {
            item->Level = 9.9e15;
            hero.EquipItem(item);
        }
    }
    for (RuneCategory rune : EnumValues<RuneCategory>()) {
        world.RuneInventories[rune] = 987654321;
    }
    // Only the keys are stored. The world is new when this runs, so they are added without a look
    // for duplicates.
    for (const auto& [key, recipe] : Managers::ItemsManager::Instance().RuneRecipes) {
        world.RuneRecipesKnown.push_back(key);
    }
    // Sockets filled with the first recipe that fits, the rest of the items half filled.
    if (auto weapon = hero.GetEquippedItem(EquipSlot::Weapon)) {
        // The socket count is set before the search because the search compares against it: a
        // recipe of exactly six runes is taken and the first such one ends the loop. If there is
        // none, the weapon keeps its six sockets and nothing is inserted here.
        weapon->RuneSlots = 6;
        for (const auto& [key, recipe] : Managers::ItemsManager::Instance().RuneRecipes) {
            if (static_cast<int>(recipe.RuneOrder.size()) == weapon->RuneSlots) {
                // The loop variable is a reference, so this address is that of the recipe held by
                // the ItemsManager, not of a copy that ends with the loop.
                weapon->InsertRuneRecipe(world, &recipe);
                break;
            }
        }
    }
    world.AncientRelicSlots = Managers::StatsManager::MAX_ANCIENT_RELIC_SLOTS;
    for (int i = 0; i < world.AncientRelicSlots; ++i) {
        // The remainder goes round the nine slots, which relies on their enum values being 0 to 8.
        // With 32 relics, slots 0 to 4 get four each and slots 5 to 8 get three.
        auto relic = hero.CraftItem(static_cast<EquipSlot>(i % 9), true, Simulation::ItemQuality::Epic);
        if (relic) {
            world.AncientRelics.push_back(relic);
        }
    }
    // Must stay last: the level, the gear and the relics above were set by hand, and the stats
    // have to take them all in.
    hero.CalculateAllStats();
}

// Boots the game, builds a world by hand and enters the fight with it. False means that the boot
// failed or the scene did not come up. On success the world stays in the GameWorldManager, where a
// picture can still change it, and the picture drops it when done.
bool StartFight(Testing::Harness& game, bool late) {
    if (!Driver::Boot(game)) {
        return false;
    }
    auto world = std::make_shared<Simulation::GameWorld>(Managers::AppStateManager::Instance().AppState);
    world->CreateNewWorld(0);
    world->Hero->RodentTypeSelected = true;
    world->Hero->CalculateAllStats();
    // Taken before MakeLate, so the late pictures too fight a quest that was offered to the new
    // hero. The shared pointer keeps the quest alive whatever becomes of the list.
    std::shared_ptr<Simulation::Quest> quest = world->CreatePotentialQuests().front();
    if (late) {
        MakeLate(*world);
    }
    world->ChooseCurrentQuest(quest);
    // The tutorial's pages read, so that its first page does not cover the panel shown.
    Driver::MarkTutorialsSeen(*world);
    // The world is handed over complete, before the scene is loaded, so the fight starts with the
    // hero and quest prepared here.
    Managers::GameWorldManager::Instance().GameWorld = world;
    Engine::Runtime::Instance().LoadSceneNow("CombatScene");
    return Driver::WaitForScene(game, "CombatScene");
}

// The phone open on a screen; `then` drives the screen further before the picture.
Registration PhonePicture(const char* name, bool late, Panels::PhoneScreen screen,
                          std::function<void(Testing::Harness&)> then = {}) {
    // Everything is captured by value, as the callback outlives this call and its arguments.
    return {name, Shelf::Screens, [late, screen, then](Testing::Harness& game, const auto& file) {
                if (!StartFight(game, late)) {
                    return false;
                }
                game.Step(10);
                auto* phone = GameObjects::MobileOverlayScreenContainerGameObject::Find();
                if (phone == nullptr) {
                    return false;
                }
                phone->Open(screen);
                // A few frames with the screen open come before `then`, which looks for nodes of
                // that screen by name.
                game.Step(5);
                // An empty function tests as false, so pictures that pass no `then` show the
                // screen as it opens.
                if (then) {
                    then(game);
                }
                game.Step(5);
                // The result is kept instead of returned at once, so that the phone is closed and
                // the world released whether or not the drawing succeeded.
                const bool drawn = game.DrawPng(file);
                phone->Close();
                Managers::GameWorldManager::Instance().GameWorld.reset();
                return drawn;
            }};
}

// The frames after the click let the slot's page settle before the next click or the picture.
void ChooseWeapon(Testing::Harness& game) {
    Driver::ClickNamed(game, "Slot Weapon");
    game.Step(3);
}

// The order is that of a player: the slot first, then a rune for it, then the craft button, with
// frames between for each click to take effect.
void CraftWithSymbol(Testing::Harness& game) {
    ChooseWeapon(game);
    Driver::ClickNamed(game, "RuneStrip/Rune It");
    game.Step(2);
    Driver::ClickNamed(game, "CraftButton");
    game.Step(3);
}

const Registration CraftingNew = PhonePicture("phone_crafting_new", false, Panels::PhoneScreen::Crafting);
const Registration CraftingSlotNew =
    PhonePicture("phone_crafting_slot_new", false, Panels::PhoneScreen::Crafting, ChooseWeapon);
// A new hero owns no materials, so three of each kind are granted before the craft button is
// clicked. The late picture needs no such step, since MakeLate has stocked them.
const Registration CraftingMachineNew = PhonePicture(
    "phone_crafting_machine_new", false, Panels::PhoneScreen::Crafting, [](Testing::Harness& game) {
        auto& hero = *Managers::GameWorldManager::Instance().GameWorld->Hero;
        for (int m = 0; m < 6; ++m) {
            hero.GainCraftingMaterials(m, 3);
        }
        ChooseWeapon(game);
        Driver::ClickNamed(game, "CraftButton");
        game.Step(3);
    });
const Registration SymbolsNew = PhonePicture("phone_symbols_new", false, Panels::PhoneScreen::Symbols);
const Registration CraftingLate =
    PhonePicture("phone_crafting_late", true, Panels::PhoneScreen::Crafting, ChooseWeapon);
const Registration CraftingMachineLate =
    PhonePicture("phone_crafting_machine_late", true, Panels::PhoneScreen::Crafting, CraftWithSymbol);
const Registration SymbolsLate =
    PhonePicture("phone_symbols_late", true, Panels::PhoneScreen::Symbols, [](auto& game) {
        Driver::ClickNamed(game, "RecipeBook/Recipe");
        game.Step(2);
    });
// Written out instead of going through PhonePicture because the phone stays shut here. It
// therefore has to release the world itself.
const Registration FightWithPhoneButton = {"phone_button_in_fight", Shelf::Screens,
                                           [](Testing::Harness& game, const auto& file) {
                                               if (!StartFight(game, false)) {
                                                   return false;
                                               }
                                               game.Step(30);
                                               const bool drawn = game.DrawPng(file);
                                               Managers::GameWorldManager::Instance().GameWorld.reset();
                                               return drawn;
                                           }};

} // namespace
} // namespace Brindlemoor::Gallery
