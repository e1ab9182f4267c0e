/*
 * Produces the game's random numbers. Byte sources fill buffers, CryptoRandom turns the bytes into
 * doubles and integers, and the Extensions helpers shape those into ranges and distributions. All
 * CryptoRandom objects draw from one shared source, which each construction replaces, so a factory
 * must be installed before the construction it is meant to affect.
 */
#include "support/CryptoRandom.h"

#include <sys/random.h>

#include <cerrno>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <system_error>

namespace Brindlemoor {

namespace {
constexpr std::size_t BlockSize = 4096;

// One step of the SplitMix64 generator: the state advances by a fixed amount and a scrambled copy
// is returned, so equal seeds give equal sequences.
std::uint64_t SplitMix(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30U)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27U)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31U);
}
} // namespace

void SystemByteSource::Fill(std::span<std::uint8_t> bytes) {
    std::lock_guard guard(Lock);
    for (auto& byte : bytes) {
        // Both sides are 0 at first, so the first byte requested triggers a read; after that one
        // read serves 4096 bytes.
        if (Used == Block.size()) {
            Block.resize(BlockSize);
            std::size_t filled = 0;
            while (filled < Block.size()) {
                // getrandom may return fewer bytes than asked for, hence the loop; a call
                // interrupted by a signal is simply repeated.
                const ssize_t got = getrandom(Block.data() + filled, Block.size() - filled, 0);
                if (got < 0) {
                    if (errno == EINTR) {
                        continue;
                    }
                    throw std::system_error(errno, std::generic_category(), "getrandom");
                }
                filled += static_cast<std::size_t>(got);
            }
            Used = 0;
        }
        byte = Block[Used++];
    }
}

void SeededByteSource::Fill(std::span<std::uint8_t> bytes) {
    std::lock_guard guard(Lock);
    for (auto& byte : bytes) {
        // Each byte takes one generator step, so the stream does not depend on how requests are
        // split: two fills of 4 equal one of 8.
        byte = static_cast<std::uint8_t>(SplitMix(State) >> 56U);
    }
}

namespace Simulation {

std::shared_ptr<ByteSource>& CryptoRandom::Shared() {
    static std::shared_ptr<ByteSource> shared;
    return shared;
}

CryptoRandom::SourceFactory& CryptoRandom::Factory() {
    static SourceFactory factory;
    return factory;
}

CryptoRandom::CryptoRandom() {
    Shared() = Factory() ? Factory()() : std::make_shared<SystemByteSource>();
}

void CryptoRandom::UseSourceFactory(SourceFactory factory) {
    Factory() = std::move(factory);
}

void CryptoRandom::GetBytes(std::span<std::uint8_t> buffer) {
    Shared()->Fill(buffer);
}

void CryptoRandom::GetNonZeroBytes(std::span<std::uint8_t> buffer) {
    Shared()->Fill(buffer);
    for (auto& byte : buffer) {
        while (byte == 0) {
            // Redraws just this byte, which keeps the values 1 to 255 equally likely.
            Shared()->Fill(std::span(&byte, 1));
        }
    }
}

double CryptoRandom::NextDouble() {
    std::uint8_t bytes[4];
    Shared()->Fill(bytes);
    // Shifts fix the byte order, so a seeded run gives the same numbers on any machine. The factor
    // below is 2^-32, which keeps even the largest value under 1.
    const std::uint32_t u =
        static_cast<std::uint32_t>(bytes[0]) | (static_cast<std::uint32_t>(bytes[1]) << 8U) |
        (static_cast<std::uint32_t>(bytes[2]) << 16U) | (static_cast<std::uint32_t>(bytes[3]) << 24U);
    return static_cast<double>(u) * 2.3283064365386963e-10;
}

int CryptoRandom::Next(int minValue, int maxValue) {
    // Widened to 64 bits because the span of two ints can overflow an int. For Next(5, 8) the
    // range is 3, and a draw of 0.5 gives floor(1.5) + 5 = 6.
    const auto range = static_cast<std::int64_t>(maxValue) - static_cast<std::int64_t>(minValue);
    return static_cast<int>(static_cast<std::int64_t>(std::floor(NextDouble() * static_cast<double>(range))) +
                            minValue);
}

} // namespace Simulation

namespace Managers {

RandomManager& RandomManager::Instance() {
    static RandomManager manager;
    return manager;
}

void RandomManager::Initialize() {
    RND = std::make_unique<Simulation::CryptoRandom>();
}

void RandomManager::Initialize(int /*seed*/) {
    Initialize();
}

} // namespace Managers

namespace Extensions {

Simulation::CryptoRandom& Rnd() {
    auto& random = Managers::RandomManager::Instance().RND;
    if (!random) {
        throw std::logic_error("RandomManager: Initialize must run before the first draw");
    }
    return *random;
}

double NextDouble(Simulation::CryptoRandom& random, double minValue, double maxValue) {
    if (minValue > maxValue) {
        throw std::invalid_argument("Random.NextDouble: minValue can not be greater than maxValue");
    }
    return minValue + (maxValue - minValue) * random.NextDouble();
}

double NextGaussian(Simulation::CryptoRandom& random, double mu, double sigma) {
    const double u1 = random.NextDouble();
    const double u2 = random.NextDouble();
    return std::sqrt(-2.0 * std::log(u1)) * std::sin(2.0 * std::numbers::pi * u2) * sigma + mu;
}

// Inverts the cumulative triangular distribution with ends a and b and peak c. For 0, 10 and 5, a
// draw of 0.5 takes the second branch: 10 - sqrt(25) = 5.
double NextTriangular(Simulation::CryptoRandom& random, double a, double b, double c) {
    const double u = random.NextDouble();
    return u < (c - a) / (b - a) ? a + std::sqrt(u * (b - a) * (c - a))
                                 : b - std::sqrt((1 - u) * (b - a) * (b - c));
}

bool NextBoolean(Simulation::CryptoRandom& random) {
    return random.Next(2) > 0;
}

} // namespace Extensions

} // namespace Brindlemoor
