#pragma once
// The strength parameters of one skill at a level: one to three values, held without allocating so
// that skill logic may ask for them every frame.

#include <array>
#include <cstddef>
#include <stdexcept>

namespace Brindlemoor::Simulation {

class SkillBonusValues {
public:
    static constexpr std::size_t Capacity = 3;

    void PushBack(double value) {
        if (Count == Capacity) {
            throw std::length_error("SkillBonusValues: a skill has at most three parameters");
        }
        Values[Count++] = value;
    }

    [[nodiscard]] std::size_t size() const { return Count; }
    [[nodiscard]] bool empty() const { return Count == 0; }
    [[nodiscard]] double operator[](std::size_t index) const { return Values[index]; }
    [[nodiscard]] double at(std::size_t index) const {
        if (index >= Count) {
            throw std::out_of_range("SkillBonusValues: no such parameter");
        }
        return Values[index];
    }
    [[nodiscard]] const double* begin() const { return Values.data(); }
    [[nodiscard]] const double* end() const { return Values.data() + Count; }

private:
    std::array<double, Capacity> Values{};
    std::size_t Count = 0;
};

} // namespace Brindlemoor::Simulation
