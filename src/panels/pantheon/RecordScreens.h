#pragma once
// The record screens of the phone (bestiary, pantheon, achievements, diary) and the record overlays of
// the fight (tutorial pages, achievement announcements), with what they share.

#include "support/Events.h"

namespace Brindlemoor::Engine {
class Node;
class ScrollView;
} // namespace Brindlemoor::Engine

namespace Brindlemoor::Panels {

// Registers the bestiary, pantheon, achievements and diary screens with the phone.
void RegisterRecordScreens();
// Adds the tutorial panel, the achievement pop-up and the achievement updater to a scene's canvas.
void BuildRecordOverlays(Engine::Node& canvas);

// Whether the node is on screen: active, and neither it nor any node above it scaled to nothing.
[[nodiscard]] bool IsShownOnScreen(const Engine::Node& node);

// Makes a control of a screen selectable by the phone's controller menu; when it lies in a scrolled
// list (`row` of `rows`), selecting it scrolls the list to it.
void MakeRecordSelectable(Engine::Node& control, Engine::ScrollView* list = nullptr, int row = 0,
                          int rows = 1, Connections* into = nullptr);

} // namespace Brindlemoor::Panels
