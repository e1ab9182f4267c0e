#pragma once
// The standard baking steps. Each is a Module; StandardModules() in Modules.cpp lists them.

#include "bake/Module.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Brindlemoor::Bake {

[[nodiscard]] std::unique_ptr<Module> MakePictureModule();     // images/**.svg
[[nodiscard]] std::unique_ptr<Module> MakeSheetModule();       // sheets/**.svg
[[nodiscard]] std::unique_ptr<Module> MakePuppetModule();      // puppets/**.svg, creatures/GROUP/
[[nodiscard]] std::unique_ptr<Module> MakeSoundModule();       // sounds/**.xml
[[nodiscard]] std::unique_ptr<Module> MakeMusicModule();       // music/**.abc
[[nodiscard]] std::unique_ptr<Module> MakeDataModule();        // data/*.json
[[nodiscard]] std::unique_ptr<Module> MakeFontModule();        // fonts/fonts.txt
[[nodiscard]] std::unique_ptr<Module> MakeTranslationModule(); // data/translations/LANGUAGE/*.json

// animations/**.xml, checked against the puppets in puppets/ and creatures/.
[[nodiscard]] std::unique_ptr<Module> MakeAnimationModule();

// portraits/**.txt: sheets of medals cut from the heads of a creature group's puppets.
[[nodiscard]] std::unique_ptr<Module> MakePortraitModule();

// faces/faces.txt: one controller per face part index, showing a variant of a face puppet.
[[nodiscard]] std::unique_ptr<Module> MakeFaceModule();

// One line of a creature roster (creatures/GROUP/roster.txt): "NAME BODY_PLAN", or "NAME BODY_PLAN FACE"
// for a creature with a portrait in its group's sheet of faces.
struct RosterEntry {
    std::string Name;
    std::string BodyPlan;
    int Line = 0;
    // The creature's frame in the sheet of faces; -1 when the line gives none.
    int Face = -1;
};
// Reads a roster; a malformed line or a repeated name is a BakeError naming `display` and the line.
[[nodiscard]] std::vector<RosterEntry> ReadRoster(std::string_view text, const std::string& display);
// The asset folder of a creature group's puppets: "enemies" gives "Animations/Enemies".
[[nodiscard]] std::string CreatureGroupFolder(std::string_view group);

// The path below a kind's folder without the extension: ("images/", "images/UI/x.svg") gives "UI/x".
[[nodiscard]] std::string StemBelow(std::string_view folder, std::string_view relative);

} // namespace Brindlemoor::Bake
