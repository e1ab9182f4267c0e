#pragma once
// Draws the running scenes into the window with the accelerated OpenGL renderer.
//
// A frame: every active drawable fills the draw list; the world is drawn into a picture of the
// letterboxed viewport's size, the lit parts multiplied by a light map (the sun and the point lights),
// then the interface is drawn over it unlit, and the picture is copied into the window between black
// bars. Colours are premultiplied throughout.

#include "engine/render/DrawList.h"
#include "engine/render/Viewport.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace Brindlemoor::Engine {

class Renderer {
public:
    Renderer() = default;
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Opens the OpenGL renderer for the window; the reason in one line when it cannot.
    std::optional<std::string> Start(SDL_Window& window);
    void Stop();
    [[nodiscard]] bool IsStarted() const { return Device != nullptr; }

    // Fills the list from the running scenes and draws it into the window's back buffer.
    void DrawScenes();
    // Only fills the list from the running scenes, as DrawScenes does first.
    void FillFrame();
    // The list of the last frame filled.
    [[nodiscard]] const Engine::DrawList& Frame() const { return FrameList; }
    // The draw calls the last drawn frame took, light map included.
    [[nodiscard]] int LastDrawCalls() const { return DrawCalls; }
    // Draws a list that is already filled (tests draw hand-made lists).
    void DrawList(const Engine::DrawList& list, const ViewportMapping& mapping);
    // Shows what was drawn.
    void Present();
    // What was last drawn, read back from the window (straight colours).
    [[nodiscard]] std::shared_ptr<Texture> ReadBack();
    // Writes what was last drawn as a PNG; false, with an error-log entry, when it cannot.
    bool SavePng(const std::filesystem::path& file);

    // The window's size in pixels (larger than its size in points on a high-density screen).
    [[nodiscard]] Vec2 OutputSize() const;
    [[nodiscard]] long long DrawnFrames() const { return FrameCount; }

private:
    struct Targets;
    void EnsureTargets(int width, int height);
    void DrawCommands(const Engine::DrawList& list, std::span<const DrawCommand* const> commands,
                      const ViewportMapping& mapping, Vec2 size);
    // Draws the light map; false when the light is plain white and nothing needs it.
    bool BuildLightMap(const ViewportMapping& mapping);

    SDL_Renderer* Device = nullptr;
    SDL_Texture* Picture = nullptr;
    SDL_Texture* Layer = nullptr;
    SDL_Texture* LightMap = nullptr;
    int TargetWidth = 0;
    int TargetHeight = 0;
    std::shared_ptr<Texture> LightShape;
    Engine::DrawList FrameList;
    int DrawCalls = 0;
    long long FrameCount = 0;
};

} // namespace Brindlemoor::Engine
