#pragma once
// Puts a seeded byte source behind the game's random source for the life of a test.

#include "support/CryptoRandom.h"

#include <cstdint>
#include <memory>

namespace Brindlemoor::Testing {

class SeededRandom {
public:
    explicit SeededRandom(std::uint64_t seed) {
        Simulation::CryptoRandom::UseSourceFactory(
            [seed] { return std::make_shared<SeededByteSource>(seed); });
        Managers::RandomManager::Instance().Initialize();
    }
    ~SeededRandom() { Simulation::CryptoRandom::UseSourceFactory({}); }
    SeededRandom(const SeededRandom&) = delete;
    SeededRandom& operator=(const SeededRandom&) = delete;
};

} // namespace Brindlemoor::Testing
