#include "bake/Modules.h"

namespace Brindlemoor::Bake {

// A new step is one line here, and its own file beside this one.
std::vector<std::unique_ptr<Module>> StandardModules() {
    std::vector<std::unique_ptr<Module>> modules;
    modules.push_back(MakePictureModule());
    modules.push_back(MakeSheetModule());
    modules.push_back(MakePuppetModule());
    modules.push_back(MakeSoundModule());
    modules.push_back(MakeMusicModule());
    modules.push_back(MakeDataModule());
    modules.push_back(MakeFontModule());
    modules.push_back(MakeTranslationModule());
    modules.push_back(MakeAnimationModule());
    modules.push_back(MakePortraitModule());
    modules.push_back(MakeFaceModule());
    return modules;
}

} // namespace Brindlemoor::Bake
