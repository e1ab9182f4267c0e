#pragma once
// The animation files: graphs, clip sets and controllers, in XML (docs/assets.md, "Animations").
// Unknown elements, unknown attributes, repeated attributes and malformed values are refused with the
// file, the line and the reason.

#include "engine/animation/Controller.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace Brindlemoor::Engine {

class FormatError : public std::runtime_error {
public:
    FormatError(std::string file, int line, std::string reason);
    std::string File;
    int Line = 0;
    std::string Reason;
};

enum class AnimationDocument { Graph, Clips, Controller };

// Reads one document into `into`: a <graph> fills its name, parameters, states and transitions; <clips>
// adds clips (a clip named like one already there replaces it); a <controller> does both and names the
// puppet. Returns which kind it was. Call Controller::Link once everything is read.
AnimationDocument ReadAnimationDocument(std::string_view text, const std::string& display, Controller& into);

// Reads and links a whole controller file.
[[nodiscard]] Controller ReadController(std::string_view text, const std::string& display);

} // namespace Brindlemoor::Engine
