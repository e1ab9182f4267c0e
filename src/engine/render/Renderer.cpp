/*
 * Turns lists of drawing commands into a lit, letterboxed picture through SDL's OpenGL renderer.
 * DrawScenes collects the commands with FillFrame and hands them to DrawList, which sizes the
 * off-screen targets, has BuildLightMap paint the light when lit items need it, and sends runs of
 * commands through DrawCommands. The current SDL render target is state these methods share:
 * BuildLightMap leaves the light map selected, so DrawList selects the picture after it, and goes
 * back to the window at the end. Start must succeed before anything is drawn, and Stop has to run
 * while the renderer still exists, because the targets and texture copies belong to it.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/Lights.h"
#include "support/ErrorLog.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace Brindlemoor::Engine {

namespace {

// Source colour is already multiplied by its alpha, so it enters at full weight and only the
// destination is scaled. Half-transparent red (0.5, 0, 0, 0.5) over opaque white gives (1, 0.5,
// 0.5, 1). Alpha follows the same formula, so what builds up on a transparent layer is itself
// premultiplied and can be laid over the picture later.
SDL_BlendMode PremultipliedOver() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// Colour is summed while the destination's alpha stays as it was. On the transparent layer a glow
// thus leaves colour with no alpha, which PremultipliedOver later adds to the picture without
// darkening what is below.
SDL_BlendMode PremultipliedAdd() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
}

SDL_BlendMode ToSdl(BlendMode mode) {
    return mode == BlendMode::Additive ? PremultipliedAdd() : PremultipliedOver();
}

Uint8 Byte(float channel) {
    return static_cast<Uint8>(std::lround(Clamp01(channel) * 255.0F));
}

SDL_Texture* MakeTarget(SDL_Renderer* device, int width, int height) {
    SDL_Texture* target =
        SDL_CreateTexture(device, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (target == nullptr) {
        ErrorLog::Instance().Write(std::string("Renderer: cannot make a drawing target: ") + SDL_GetError());
    }
    return target;
}

// Takes the pointer by reference and clears it, so a second call does nothing.
void DestroyTexture(SDL_Texture*& texture) {
    if (texture != nullptr) {
        SDL_DestroyTexture(texture);
        texture = nullptr;
    }
}

// A soft disc, full at the centre and gone at the edge, for point lights.
std::shared_ptr<Texture> MakeLightShape() {
    constexpr int Size = 64;
    auto shape = Texture::Create(Size, Size);
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            // Samples pixel centres on a scale from -1 to 1: column 0 gives 0.5 / 32 - 1 = -0.984
            // and column 31 gives -0.016, which keeps the disc symmetrical.
            const float dx = (static_cast<float>(x) + 0.5F) / (Size / 2.0F) - 1;
            const float dy = (static_cast<float>(y) + 0.5F) / (Size / 2.0F) - 1;
            // Corners lie further than 1 from the centre, so the fade is held at 0 there.
            const float fade = std::max(0.0F, 1 - std::sqrt(dx * dx + dy * dy));
            // The smoothstep curve flattens the fade at both ends, so neither the centre nor the
            // rim shows a crease: 0.25 becomes 0.156 and 0.5 stays 0.5. Only alpha carries the
            // shape; the upload multiplies it into the white.
            shape->SetPixel(x, y, {1, 1, 1, fade * fade * (3 - 2 * fade)});
        }
    }
    shape->Name = "point light";
    return shape;
}

} // namespace

Renderer::~Renderer() {
    Stop();
}

std::optional<std::string> Renderer::Start(SDL_Window& window) {
    // SDL reads the hint when it creates the renderer, so it has to be set first. It is only a
    // preference, hence the check of the name below.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    Device = SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (Device == nullptr) {
        return std::string("OpenGL drawing is not available (") + SDL_GetError() + ")";
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(Device, &info);
    // The software renderer cannot blend premultiplied colour, so only OpenGL will do.
    if (std::string_view(info.name) != "opengl" ||
        SDL_SetRenderDrawBlendMode(Device, PremultipliedOver()) != 0) {
        const std::string name = info.name != nullptr ? info.name : "none";
        Stop();
        return "OpenGL drawing is not available (got the " + name + " renderer)";
    }
    // Made in main memory only; its copy on the device is created when the first point light is
    // drawn.
    LightShape = MakeLightShape();
    return std::nullopt;
}

// Can be called repeatedly, and also from a Start that failed halfway, since targets not yet made
// are null.
void Renderer::Stop() {
    if (Device == nullptr) {
        return;
    }
    // SDL_DestroyRenderer frees the textures that belong to the renderer, so each pointer to one
    // is given up first. Afterwards a Texture that outlives the renderer has nothing left to
    // destroy.
    Texture::ReleaseAllGpuCopies();
    DestroyTexture(Picture);
    DestroyTexture(Layer);
    DestroyTexture(LightMap);
    TargetWidth = TargetHeight = 0;
    SDL_DestroyRenderer(Device);
    Device = nullptr;
}

Vec2 Renderer::OutputSize() const {
    int width = 0;
    int height = 0;
    if (Device != nullptr) {
        SDL_GetRendererOutputSize(Device, &width, &height);
    }
    return {static_cast<float>(width), static_cast<float>(height)};
}

// Keeps the three targets while the size stays the same and rebuilds them together when it
// changes. The test on Picture also forces a rebuild after Stop or after Picture could not be
// made.
void Renderer::EnsureTargets(int width, int height) {
    if (width == TargetWidth && height == TargetHeight && Picture != nullptr) {
        return;
    }
    DestroyTexture(Picture);
    DestroyTexture(Layer);
    DestroyTexture(LightMap);
    Picture = MakeTarget(Device, width, height);
    Layer = MakeTarget(Device, width, height);
    // Light changes slowly across the picture: half the resolution is enough, smoothed when laid on.
    LightMap = MakeTarget(Device, std::max(1, width / 2), std::max(1, height / 2));
    TargetWidth = width;
    TargetHeight = height;
    // Blend modes belong to the texture, so they are set again on each new target.
    if (Layer != nullptr) {
        SDL_SetTextureBlendMode(Layer, PremultipliedOver());
    }
    if (LightMap != nullptr) {
        // Modulation multiplies the colour below by the light and leaves its alpha alone, so a lit
        // layer keeps the coverage it needs to be laid over the picture.
        SDL_SetTextureBlendMode(LightMap, SDL_BLENDMODE_MOD);
        SDL_SetTextureScaleMode(LightMap, SDL_ScaleModeLinear);
    }
}

void Renderer::DrawScenes() {
    if (Device == nullptr) {
        return;
    }
    FillFrame();
    DrawList(FrameList, Camera::MainMapping(OutputSize()));
}

// Rebuilds the list from nothing without touching the device. The two scales are set before any
// drawable runs, so they are there to be read while it draws.
void Renderer::FillFrame() {
    const ViewportMapping mapping = Camera::MainMapping(OutputSize());
    FrameList.Clear();
    FrameList.PixelsPerWorldUnit = mapping.WindowUnitsPerWorldUnit();
    FrameList.PixelsPerCanvasUnit = mapping.WindowUnitsPerCanvasUnit();
    auto visit = [this](Node& node) {
        for (Drawable* drawable : node.GetAll<Drawable>()) {
            if (!drawable->IsActiveAndEnabled()) {
                continue;
            }
            // Caught per drawable, so one that throws loses only the rest of its own drawing;
            // commands it added before that stay in the list.
            try {
                drawable->Draw(FrameList);
            } catch (const std::exception& failure) {
                Managers::ExceptionManager::HandleException("Renderer.Draw", failure);
            }
        }
    };
    Runtime& runtime = Runtime::Instance();
    if (Scene* current = runtime.Current()) {
        current->ForEachActive(visit);
    }
    // Persistent nodes are visited whether or not there is a current scene, and after it when
    // there is one.
    runtime.Persistent().ForEachActive(visit);
}

// Draws the commands in the given order onto whichever target is selected. Positions go through
// viewport fractions and are then scaled by size, which must match that target; this is how one
// mapping serves both the full picture and the half-size light map.
void Renderer::DrawCommands(const Engine::DrawList& list, std::span<const DrawCommand* const> commands,
                            const ViewportMapping& mapping, Vec2 size) {
    const float width = size.X;
    const float height = size.Y;
    const auto& points = list.Vertices();
    const auto& indices = list.Indices();
    auto toTarget = [&](Vec2 position, bool world) {
        const Vec2 viewport =
            world ? mapping.WorldToViewport(position) : ViewportMapping::CanvasToViewport(position);
        // The viewport's Y grows upwards and the target's downwards: (0.25, 0.75) on an 800 by 600
        // target lands at (200, 150).
        return SDL_FPoint{viewport.X * width, (1 - viewport.Y) * height};
    };
    std::vector<SDL_Vertex> vertices;
    // Neighbours that share a texture, a blend and a clip go to the device as one call.
    for (std::size_t first = 0; first < commands.size();) {
        const DrawCommand* command = commands[first];
        const std::size_t end = BatchEnd(commands, first);
        vertices.clear();
        for (std::size_t member = first; member < end; ++member) {
            const DrawCommand* part = commands[member];
            // The space is read per command, because world and canvas positions take different
            // routes to the viewport.
            const bool world = part->State.Space == DrawSpace::World;
            // Indices are resolved here into a plain run of vertices, which is why the geometry
            // call gets no index array.
            for (std::uint32_t i = 0; i < part->IndexCount; ++i) {
                const OutputVertex& point = points[static_cast<std::size_t>(indices[part->FirstIndex + i])];
                const Color& color = point.Premultiplied;
                // The vertical texture coordinate is turned over as well, since SDL counts it from
                // the top row.
                vertices.push_back({toTarget(point.Position, world),
                                    {Byte(color.R), Byte(color.G), Byte(color.B), Byte(color.A)},
                                    {point.Uv.X, 1 - point.Uv.Y}});
            }
        }
        // Moves on before the clip test, because the continue there would otherwise meet the same
        // batch for ever.
        first = end;
        if (command->State.Clip) {
            const bool world = command->State.Space == DrawSpace::World;
            const Rect& clip = *command->State.Clip;
            // The flip swaps the vertical order of the corners: a clip from 0.2 to 0.6 of a
            // 100-pixel height gives low.y 80 and high.y 40, so the top is 40 and the height 40.
            // Edges are rounded, not the size, so clips that share an edge meet without a gap.
            const SDL_FPoint low = toTarget({clip.X, clip.Y}, world);
            const SDL_FPoint high = toTarget({clip.Right(), clip.Top()}, world);
            const int left = static_cast<int>(std::lround(std::min(low.x, high.x)));
            const int top = static_cast<int>(std::lround(std::min(low.y, high.y)));
            const SDL_Rect pixels{left, top, static_cast<int>(std::lround(std::max(low.x, high.x))) - left,
                                  static_cast<int>(std::lround(std::max(low.y, high.y))) - top};
            // A clip that rounds to nothing hides the whole batch, so it is skipped before any
            // texture is fetched.
            if (pixels.w <= 0 || pixels.h <= 0) {
                continue;
            }
            SDL_RenderSetClipRect(Device, &pixels);
        }
        SDL_Texture* texture = nullptr;
        if (command->Source != nullptr) {
            // The renderer's copy is refreshed here, so a texture changed at run time shows at once.
            texture = const_cast<Texture*>(command->Source)->GpuTexture(Device);
            if (texture != nullptr) {
                // Textured geometry takes its blend from the texture and untextured geometry from
                // the renderer. It is set for each batch, as one texture may be drawn both
                // normally and additively.
                SDL_SetTextureBlendMode(texture, ToSdl(command->State.Blend));
            }
        } else {
            SDL_SetRenderDrawBlendMode(Device, ToSdl(command->State.Blend));
        }
        // A texture the renderer refused draws nothing (it has been reported).
        if (command->Source == nullptr || texture != nullptr) {
            SDL_RenderGeometry(Device, texture, vertices.data(), static_cast<int>(vertices.size()), nullptr,
                               0);
            ++DrawCalls;
        }
        // The clip stays on the device until it is removed, and would cut off later batches that
        // have none.
        if (command->State.Clip) {
            SDL_RenderSetClipRect(Device, nullptr);
        }
    }
}

// Paints the ambient colour over the map and adds a disc for each point light. Must run before the
// picture is selected, since it changes the render target, and after EnsureTargets has made the
// map.
bool Renderer::BuildLightMap(const ViewportMapping& mapping) {
    // Without an active sun the ambient light is full white, so the picture keeps its own colours.
    Color ambient = Color::White();
    std::vector<PointLight*> points;
    Runtime& runtime = Runtime::Instance();
    const SunLight* sun = runtime.FindObjectOfType<SunLight>();
    if (sun != nullptr && sun->IsActiveAndEnabled()) {
        ambient = sun->Tint * Color{sun->Intensity, sun->Intensity, sun->Intensity, 1};
    }
    // The floor applies to each channel, so even a sun of zero intensity leaves the scene dimly
    // visible. Alpha is fixed at 1.
    ambient = {std::max(ambient.R, SunLight::NightFloor), std::max(ambient.G, SunLight::NightFloor),
               std::max(ambient.B, SunLight::NightFloor), 1};
    if (Scene* current = runtime.Current()) {
        // This assignment replaces the whole vector, so the persistent lights have to be appended
        // after it.
        points = current->FindObjectsOfType<PointLight>();
    }
    for (PointLight* light : runtime.Persistent().FindObjectsOfType<PointLight>()) {
        points.push_back(light);
    }
    // Filtered before the test below, so lights that are off or have no radius do not force the
    // map to be drawn.
    std::erase_if(points,
                  [](const PointLight* light) { return !light->IsActiveAndEnabled() || light->Radius <= 0; });
    // Full white light changes nothing: the lit items are then drawn as they are, which saves three
    // passes over the whole picture.
    if (points.empty() && Byte(ambient.R) == 255 && Byte(ambient.G) == 255 && Byte(ambient.B) == 255) {
        return false;
    }
    SDL_SetRenderTarget(Device, LightMap);
    SDL_SetRenderDrawColor(Device, Byte(ambient.R), Byte(ambient.G), Byte(ambient.B), 255);
    SDL_RenderClear(Device);
    Engine::DrawList glow;
    for (const PointLight* light : points) {
        const Vec2 centre = light->GetNode().WorldPosition();
        const float r = light->Radius;
        const Color tint = light->Tint * Color{light->Intensity, light->Intensity, light->Intensity, 1};
        // The square is centred on the light: centre (10, 4) with radius 3 gives (7, 1, 6, 6).
        // Additive blending lets overlapping lights sum until a channel is full, so 100 plus 200
        // ends at 255.
        glow.AddQuad(LightShape.get(), {centre.X - r, centre.Y - r, 2 * r, 2 * r}, {0, 0, 1, 1}, {},
                     tint.WithAlpha(1), {.Blend = BlendMode::Additive});
    }
    const auto sorted = glow.Sorted();
    // The size repeats the halving in EnsureTargets and has to change together with it, or the
    // lights would drift from what they light.
    DrawCommands(glow, sorted, mapping,
                 {static_cast<float>(std::max(1, TargetWidth / 2)),
                  static_cast<float>(std::max(1, TargetHeight / 2))});
    return true;
}

// Composes the frame in Picture and copies it to the window. Returns without drawing or counting a
// frame when the renderer or a target is absent.
void Renderer::DrawList(const Engine::DrawList& list, const ViewportMapping& mapping) {
    if (Device == nullptr) {
        return;
    }
    // Reset before the light map is built, so its calls are counted too.
    DrawCalls = 0;
    const int width = std::max(1, static_cast<int>(mapping.Picture.Width));
    const int height = std::max(1, static_cast<int>(mapping.Picture.Height));
    EnsureTargets(width, height);
    if (Picture == nullptr || Layer == nullptr || LightMap == nullptr) {
        return;
    }
    const auto sorted = list.Sorted();
    // Takes everything from the first interface command onwards as interface, which relies on the
    // sorted list putting the world first.
    const auto firstInterface = std::find_if(sorted.begin(), sorted.end(), [](const DrawCommand* command) {
        return command->State.Space == DrawSpace::Interface;
    });
    const bool anyLit = std::any_of(sorted.begin(), firstInterface,
                                    [](const DrawCommand* command) { return command->State.Lit; });
    // The light map is not even considered when no world command is lit.
    const bool lighting = anyLit && BuildLightMap(mapping);
    Color background{0, 0, 0, 1};
    if (const Camera* camera = Camera::Main()) {
        background = camera->Background;
    }
    SDL_SetRenderTarget(Device, Picture);
    SDL_SetRenderDrawColor(Device, Byte(background.R), Byte(background.G), Byte(background.B), 255);
    SDL_RenderClear(Device);
    const Vec2 full{static_cast<float>(width), static_cast<float>(height)};
    // The world in runs of lit and unlit items, in sorting order: a lit run is drawn alone onto a clear
    // layer, multiplied by the light map and laid over what is below it. A lit run at the very bottom
    // is drawn straight onto the picture and lit with the background, which saves two passes.
    for (auto run = sorted.begin(); run != firstInterface;) {
        const bool lit = lighting && (*run)->State.Lit;
        // A run ends where the lit flag changes, so lit, lit, unlit, lit makes three runs. Without
        // lighting the whole world is one run. A run holds at least its first command, so the loop
        // advances.
        auto end = lighting
                       ? std::find_if(run, firstInterface,
                                      [lit](const DrawCommand* command) { return command->State.Lit != lit; })
                       : firstInterface;
        const std::span<const DrawCommand* const> commands(sorted.data() + (run - sorted.begin()),
                                                           static_cast<std::size_t>(end - run));
        if (lit && run == sorted.begin()) {
            DrawCommands(list, commands, mapping, full);
            // Multiplies all that is on the picture so far, which is right only while this run and
            // the background are all it holds.
            SDL_RenderCopy(Device, LightMap, nullptr, nullptr);
        } else if (lit) {
            SDL_SetRenderTarget(Device, Layer);
            // Cleared to transparent black, so places the run does not cover leave the picture
            // unchanged when the layer is laid on it.
            SDL_SetRenderDrawColor(Device, 0, 0, 0, 0);
            SDL_RenderClear(Device);
            DrawCommands(list, commands, mapping, full);
            // The light goes on while the layer is still selected, so items already in the picture
            // are not darkened a second time.
            SDL_RenderCopy(Device, LightMap, nullptr, nullptr);
            SDL_SetRenderTarget(Device, Picture);
            SDL_RenderCopy(Device, Layer, nullptr, nullptr);
        } else {
            DrawCommands(list, commands, mapping, full);
        }
        run = end;
    }
    const std::span<const DrawCommand* const> interface(
        sorted.data() + (firstInterface - sorted.begin()),
        static_cast<std::size_t>(sorted.end() - firstInterface));
    // The picture is the target again here whichever branch ran last, and no light is applied
    // after this point.
    DrawCommands(list, interface, mapping, full);
    // A null target means the window; clearing it to black makes the bars around the picture.
    SDL_SetRenderTarget(Device, nullptr);
    SDL_SetRenderDrawColor(Device, 0, 0, 0, 255);
    SDL_RenderClear(Device);
    // The picture replaces what is under it whatever alpha it has gathered. Set each time because
    // EnsureTargets may have made a new one.
    SDL_SetTextureBlendMode(Picture, SDL_BLENDMODE_NONE);
    const SDL_Rect place{static_cast<int>(mapping.Picture.X), static_cast<int>(mapping.Picture.Y), width,
                         height};
    // The destination has the picture's own size, so pixels are copied one to one without scaling.
    SDL_RenderCopy(Device, Picture, nullptr, &place);
    ++FrameCount;
}

void Renderer::Present() {
    if (Device != nullptr) {
        SDL_RenderPresent(Device);
    }
}

// Reads the current target, which DrawList leaves as the window. Null when there is no renderer or
// no surface.
std::shared_ptr<Texture> Renderer::ReadBack() {
    if (Device == nullptr) {
        return nullptr;
    }
    const Vec2 size = OutputSize();
    const int width = static_cast<int>(size.X);
    const int height = static_cast<int>(size.Y);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        return nullptr;
    }
    SDL_RenderReadPixels(Device, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch);
    // The window has no transparency of its own.
    auto* bytes = static_cast<Uint8*>(surface->pixels);
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            // RGBA32 means the bytes R, G, B, A in memory on any machine, so alpha is the fourth.
            // With a pitch of 400, row 2 and column 5 give 800 + 20 + 3 = 823.
            bytes[static_cast<std::ptrdiff_t>(row) * surface->pitch + column * 4 + 3] = 255;
        }
    }
    auto texture = Texture::FromSurface(*surface);
    SDL_FreeSurface(surface);
    return texture;
}

bool Renderer::SavePng(const std::filesystem::path& file) {
    const auto picture = ReadBack();
    if (!picture) {
        ErrorLog::Instance().Write("Renderer: nothing to save to " + file.string());
        return false;
    }
    const auto pixels = picture->RawPixels();
    // The surface borrows the texture's pixels without copying, so picture must live until the
    // surface is freed; freeing it leaves the pixels alone.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(pixels.data()),
                                                              picture->Width(), picture->Height(), 32,
                                                              picture->Width() * 4, SDL_PIXELFORMAT_RGBA32);
    std::error_code error;
    // The result is not looked at: a bare file name has no folder to make, and if a needed folder
    // is absent the save itself fails and is reported.
    std::filesystem::create_directories(file.parent_path(), error);
    const bool saved = surface != nullptr && IMG_SavePNG(surface, file.string().c_str()) == 0;
    SDL_FreeSurface(surface);
    if (!saved) {
        ErrorLog::Instance().Write("Renderer: cannot write " + file.string() + ": " + SDL_GetError());
    }
    return saved;
}

} // namespace Brindlemoor::Engine
