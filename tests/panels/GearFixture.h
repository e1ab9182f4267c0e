#pragma once
// A gear screen built the way the phone builds it, into a node of the phone's screen size on a plain
// canvas, over a world whose hero wears real crafted items and reads the real text tables. Controls
// are pressed with the mouse.

#include "end_to_end/Driver.h"
#include "engine/core/Runtime.h"
#include "panels/overlay/PhoneScreens.h"
#include "persistence/GameWorldManager.h"
#include "rules/ItemsManager.h"
#include "rules/StatsManager.h"
#include "shell/SceneKit.h"
#include "shell/Theme.h"
#include "simulation/characters/Hero.h"
#include "simulation/items/EquippableItem.h"
#include "simulation/state/GameWorld.h"
#include "simulation/state/ReincarnationRecord.h"
#include "support/CryptoRandom.h"
#include "support/harness/HarnessTest.h"
#include "translation/TranslationManager.h"

#include <functional>
#include <memory>
#include <string_view>

namespace Brindlemoor::Testing {

class GearTest : public HarnessTest {
protected:
    void SetUp() override {
        HarnessTest::SetUp();
        Managers::RandomManager::Instance().Initialize();
        static const bool ready = [] {
            Managers::StatsManager::Instance().Initialize({});
            return true;
        }();
        (void)ready;
        auto& texts = Managers::TranslationManager::Instance();
        ASSERT_TRUE(texts.LoadResources("en-US"));
        texts.Initialize();
        Managers::ItemsManager::Instance().Initialize();

        Managers::GameWorldManager::Instance().Initialize(Game().DataDirectory());
        World = std::make_shared<Simulation::GameWorld>();
        World->Hero = std::make_unique<Simulation::Hero>(*World);
        World->CreateNewReincarnationRecord();
        World->AncientRelicSlots = 3;
        Managers::GameWorldManager::Instance().GameWorld = World;
    }
    void TearDown() override {
        Engine::Runtime::Instance().Reset();
        Managers::GameWorldManager::Instance().GameWorld.reset();
        HarnessTest::TearDown();
    }

    Simulation::Hero& Hero() { return *World->Hero; }

    // A real crafted item of the slot, not worn.
    static std::shared_ptr<Simulation::EquippableItem>
    Craft(Simulation::EquipSlot slot, Simulation::ItemQuality quality = Simulation::ItemQuality::Epic) {
        return Managers::ItemsManager::Instance().CraftItem(slot, 20, Simulation::RodentType::Mouse, true,
                                                            quality, nullptr);
    }
    std::shared_ptr<Simulation::EquippableItem> Wear(Simulation::EquipSlot slot) {
        auto item = Craft(slot);
        Hero().EquipItem(item);
        return item;
    }

    // Builds the screen into a node of the phone's screen size and starts the scene.
    void Show(void (*build)(Engine::Node&)) {
        Engine::Runtime::Instance().RegisterScene("GearScreen", [build](Engine::Scene& scene) {
            Engine::Node& canvas = *Shell::SceneCanvas(scene).Canvas;
            build(Theme::Group(canvas, {.Size = Panels::ScreenSize}, "Screen"));
        });
        Engine::Runtime::Instance().LoadSceneNow("GearScreen");
        ASSERT_TRUE(Driver::WaitForScene(Game(), "GearScreen"));
    }

    void Press(std::string_view name) {
        ASSERT_TRUE(Driver::ClickNamed(Game(), name)) << name;
        Game().Step();
    }
    static bool Shown(std::string_view name) { return Driver::FindNamed(name) != nullptr; }
    template <class T> static T& Find() {
        T* found = Engine::Runtime::Instance().Current()->FindObjectOfType<T>(true);
        EXPECT_NE(found, nullptr);
        return *found;
    }

    std::shared_ptr<Simulation::GameWorld> World;
};

} // namespace Brindlemoor::Testing
