#pragma once
// The pictures of the item widgets: rune sockets, empty and filled, and a loose rune stone.

#include "engine/render/Texture.h"

namespace Brindlemoor::Panels {

[[nodiscard]] Engine::Sprite SocketSprite(bool filled);
[[nodiscard]] Engine::Sprite RuneStoneSprite();

} // namespace Brindlemoor::Panels
