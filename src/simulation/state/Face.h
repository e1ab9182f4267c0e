#pragma once
// A generated face of nine parts, saved by value.

#include <array>

namespace Brindlemoor::Simulation {

enum class FacePartCategory : int {
    Head = 0,
    Eyes = 1,
    Ears = 2,
    Nose = 3,
    Mouth = 4,
    Hair = 5,
    FacialHair = 6,
    Accessory1 = 7,
    Accessory2 = 8,
};

struct FacePart {
    // A FacePartCategory value.
    int Category = 0;
    int ImageIndex = 0;
};

struct Face {
    // 0 to 5 a rodent type; 6 the royal family.
    int Race = 0;
    // One part per category, at the index of its category.
    std::array<FacePart, 9> Parts{};
};

} // namespace Brindlemoor::Simulation
