// A bounded run of damaged save files: each is either refused with an exception or loads into a world
// that can be resumed and stepped. Run under the address sanitizer it shows reads out of bounds too.

#include "LateGame.h"
#include "persistence/SaveText.h"
#include "persistence/SavedRecords.h"
#include "simulation/SeededRandom.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <random>

namespace Brindlemoor::Persistence {
namespace {

using Json = nlohmann::ordered_json;
using namespace Testing;

// Every value of the document, so that one can be picked at random.
void CollectValues(Json& value, std::vector<Json*>& values) {
    values.push_back(&value);
    if (value.is_structured()) {
        for (auto& element : value) {
            CollectValues(element, values);
        }
    }
}

Json OddValue(std::mt19937& random) {
    switch (random() % 10) {
    case 0:
        return -1;
    case 1:
        return 1000000;
    case 2:
        return 2147483647;
    case 3:
        return -2147483648LL;
    case 4:
        return 1e308;
    case 5:
        return "";
    case 6:
        return Json::array();
    case 7:
        return Json::object();
    case 8:
        return nullptr;
    default:
        return 11;
    }
}

// Loads the text, and when it loads, resumes the quest and plays a second of it.
void LoadAndStep(const std::string& packed) {
    std::unique_ptr<GameWorld> world;
    try {
        world = ReadGameWorld(Extensions::DecryptString(packed));
    } catch (const std::exception&) {
        return;
    }
    world->Hero->CalculateAllStats();
    world->PrepareToResumeQuest();
    for (int frame = 0; frame < 30; ++frame) {
        world->Update(1.0F / 30);
    }
}

TEST(DamagedFiles, EachIsRefusedOrLoadsAndSteps) {
    SeededRandom seeded(7);
    const std::string text = WriteGameWorld(*MakeLateGame());
    const Json document = Json::parse(text);
    std::mt19937 random(20261229);
    int loaded = 0;
    for (int round = 0; round < 300; ++round) {
        std::string damaged;
        switch (round % 3) {
        case 0: { // cut off
            damaged = text.substr(0, random() % text.size());
            break;
        }
        case 1: { // a few bytes changed
            damaged = text;
            for (int i = 0; i < 3; ++i) {
                damaged[random() % damaged.size()] = static_cast<char>(' ' + random() % 95);
            }
            break;
        }
        default: { // one value replaced by one of another kind or out of range
            Json changed = document;
            std::vector<Json*> values;
            CollectValues(changed, values);
            *values[random() % values.size()] = OddValue(random);
            damaged = changed.dump();
            break;
        }
        }
        const std::string packed = Extensions::EncryptString(damaged);
        // The packed text cut off as well.
        const std::string cut = packed.substr(0, packed.size() - random() % 16);
        ASSERT_NO_FATAL_FAILURE(LoadAndStep(packed)) << "round " << round;
        ASSERT_NO_FATAL_FAILURE(LoadAndStep(cut)) << "round " << round;
        try {
            (void)ReadGameWorld(damaged);
            ++loaded;
        } catch (const std::exception&) {
        }
    }
    // Not every damage is fatal: the run exercises loading as well as refusing.
    EXPECT_GT(loaded, 20);
}

} // namespace
} // namespace Brindlemoor::Persistence
