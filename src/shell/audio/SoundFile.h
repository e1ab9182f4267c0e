#pragma once
// One sound effect of the game: a file under "Sounds/" known by a category and a title. A key may hold
// several files, its variants. The priority and the interruptable flag settle whether a new sound may
// cut off the one a channel is playing.

#include "support/EnumInfo.h"

#include <array>
#include <memory>
#include <string>

namespace Brindlemoor {

enum class SoundCategory : int {
    Ambient = 1,
    Idle = 2,
    Attack = 3,
    Hurt = 4,
    Skill = 5,
    PickUp = 6,
    Missed = 7,
    UI = 8,
    Walking = 9,
    Crafting = 10,
};

template <> struct EnumInfo<SoundCategory> {
    static constexpr std::array Entries{
        EnumEntry{SoundCategory::Ambient, "Ambient"}, EnumEntry{SoundCategory::Idle, "Idle"},
        EnumEntry{SoundCategory::Attack, "Attack"},   EnumEntry{SoundCategory::Hurt, "Hurt"},
        EnumEntry{SoundCategory::Skill, "Skill"},     EnumEntry{SoundCategory::PickUp, "PickUp"},
        EnumEntry{SoundCategory::Missed, "Missed"},   EnumEntry{SoundCategory::UI, "UI"},
        EnumEntry{SoundCategory::Walking, "Walking"}, EnumEntry{SoundCategory::Crafting, "Crafting"},
    };
};

class SoundFile {
public:
    SoundFile(SoundCategory category, std::string title, int priority, bool isInterruptable,
              std::string filename)
        : Category(category), Title(std::move(title)), Filename(std::move(filename)), Priority(priority),
          IsInterruptable(isInterruptable) {}

    SoundCategory Category;
    std::string Title;
    // The asset path of the clip, without extension.
    std::string Filename;
    // A higher number wins.
    int Priority;
    // Whether a playing sound of this file may be cut off.
    bool IsInterruptable;
};

// What a channel tells its listeners when its sound has ended.
struct SoundFileEventArgs {
    std::shared_ptr<const Brindlemoor::SoundFile> SoundFile;
};

} // namespace Brindlemoor
