/*
 * Loads the socket and rune stone pictures through the shared asset store by fixed paths, keeping
 * no copy of its own between calls.
 */
#include "panels/items/ItemSprites.h"

#include "engine/assets/Assets.h"

namespace Brindlemoor::Panels {

Engine::Sprite SocketSprite(bool filled) {
    return Engine::Assets::Instance().LoadSprite(filled ? "Images/UI/items/socket_filled"
                                                        : "Images/UI/items/socket_empty");
}

Engine::Sprite RuneStoneSprite() {
    return Engine::Assets::Instance().LoadSprite("Images/UI/items/rune_stone");
}

} // namespace Brindlemoor::Panels
