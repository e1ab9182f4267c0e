#pragma once
// The one random source of the game. Its bytes come from the operating system's generator, read in
// blocks; tests and tools install a seeded source so that a run can be repeated.

#include "support/EnumInfo.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

namespace Brindlemoor {

// Where random bytes come from. Fill may be called from several threads.
class ByteSource {
public:
    virtual ~ByteSource() = default;
    virtual void Fill(std::span<std::uint8_t> bytes) = 0;
};

// The operating system's cryptographic generator, buffered.
class SystemByteSource final : public ByteSource {
public:
    void Fill(std::span<std::uint8_t> bytes) override;

private:
    std::mutex Lock;
    std::vector<std::uint8_t> Block;
    std::size_t Used = 0;
};

// A repeatable stream of bytes from a seed, for tests, the soak run and the gallery.
class SeededByteSource final : public ByteSource {
public:
    explicit SeededByteSource(std::uint64_t seed) : State(seed) {}
    void Fill(std::span<std::uint8_t> bytes) override;

private:
    std::mutex Lock;
    std::uint64_t State;
};

namespace Simulation {

class CryptoRandom {
public:
    using SourceFactory = std::function<std::shared_ptr<ByteSource>()>;

    // Every new CryptoRandom takes a new source from the factory and makes it the shared one.
    CryptoRandom();
    // Installs the factory for later constructions; an empty one restores the system generator.
    static void UseSourceFactory(SourceFactory factory);

    void GetBytes(std::span<std::uint8_t> buffer);
    void GetNonZeroBytes(std::span<std::uint8_t> buffer);

    // Uniform on a grid of 2^32 steps in [0, 1).
    double NextDouble();
    // Uniform in [minValue, maxValue); minValue when they are equal.
    int Next(int minValue, int maxValue);
    int Next(int maxValue) { return Next(0, maxValue); }
    int Next() { return Next(0, 2147483647); }

private:
    static std::shared_ptr<ByteSource>& Shared();
    static SourceFactory& Factory();
};

} // namespace Simulation

namespace Managers {

class RandomManager {
public:
    static RandomManager& Instance();

    void Initialize();
    void Initialize(int seed);

    // Null until Initialize.
    std::unique_ptr<Simulation::CryptoRandom> RND;
};

} // namespace Managers

namespace Extensions {

// The game's random source; RandomManager must have been initialised.
Simulation::CryptoRandom& Rnd();

double NextDouble(Simulation::CryptoRandom& random, double minValue, double maxValue);
double NextGaussian(Simulation::CryptoRandom& random, double mu, double sigma);
double NextTriangular(Simulation::CryptoRandom& random, double a, double b, double c);
bool NextBoolean(Simulation::CryptoRandom& random);

template <DescribedEnum E> E NextEnum(Simulation::CryptoRandom& random) {
    constexpr auto values = EnumValues<E>();
    return values[static_cast<std::size_t>(random.Next(0, static_cast<int>(values.size())))];
}

// In place, from the end, drawing from the game's source; every order is equally likely.
template <class List> void Shuffle(List& list) {
    for (auto n = static_cast<int>(list.size()); n > 1; --n) {
        const int k = Rnd().Next(n);
        using std::swap;
        swap(list[static_cast<std::size_t>(k)], list[static_cast<std::size_t>(n - 1)]);
    }
}

} // namespace Extensions

} // namespace Brindlemoor
