/*
 * A small value type that can be compared and hashed, so it can serve as a key in unordered
 * containers; std::hash goes through Hash, which keeps equal coordinates on equal hashes.
 */
#pragma once
// A coordinate of a maze's thick grid.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace Brindlemoor::Simulation {

struct MazeCoordinate {
    int CellX = 0;
    int CellY = 0;

    MazeCoordinate() = default;
    MazeCoordinate(int x, int y) : CellX(x), CellY(y) {}

    friend bool operator==(const MazeCoordinate&, const MazeCoordinate&) = default;

    // 31487 + 37 x + y, wrapping in 32 bits.
    [[nodiscard]] std::int32_t Hash() const {
        // Unsigned arithmetic makes the wrap well defined, also for negative cells. (1, 2) gives
        // 31526; (1, 0) and (0, 37) both give 31524, so equal hashes don't prove equal
        // coordinates.
        const auto sum = 31487U + 37U * static_cast<std::uint32_t>(CellX) + static_cast<std::uint32_t>(CellY);
        return static_cast<std::int32_t>(sum);
    }
    // "x, y"
    [[nodiscard]] std::string ToString() const {
        return std::to_string(CellX) + ", " + std::to_string(CellY);
    }
};

} // namespace Brindlemoor::Simulation

template <> struct std::hash<Brindlemoor::Simulation::MazeCoordinate> {
    std::size_t operator()(const Brindlemoor::Simulation::MazeCoordinate& c) const noexcept {
        // Going through 32 unsigned bits keeps a negative hash from being sign-extended in a
        // 64-bit size_t.
        return static_cast<std::size_t>(static_cast<std::uint32_t>(c.Hash()));
    }
};
