#pragma once
// One sound effect of the game: a file under "Sounds/" known by a category and a title. A key may hold
// several files, its variants. The priority and the interruptable flag settle whether a new sound may
// cut off the one a channel is playing.

#include "simulation/Types.h"

#include <array>
#include <memory>
#include <string>

namespace Brindlemoor {

// The model's categories: enemies and skills name their sounds by them.
using Simulation::SoundCategory;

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
