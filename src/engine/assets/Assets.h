#pragma once
// Pictures by asset path ("Images/UI/cancel", "Animations/Enemies/fox/puppet"), read from the baked
// asset folder (support/TextAssets.h holds its root). Each is read once and kept while a scene that
// asked for it is running: when that scene is torn down, what it alone used is released. What is
// asked for outside any scene is kept until Clear.
//
// A missing asset writes "Missing asset: PATH" to the error log and gives an empty result; a path
// that is not a safe asset path (absolute, or with "..") is refused with "Refused asset path: PATH".
//
//     Sprite icon = Assets::Instance().LoadSprite("Images/UI/cancel");
//     auto sheet = Assets::Instance().LoadSheet("Images/UI/skills_active");
//     renderer.SetSprite(sheet->Frame(3));

#include "engine/core/Scene.h"
#include "engine/render/Texture.h"
#include "support/Events.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Brindlemoor::Engine {

// The frames of a baked sheet, by index (a single picture is a sheet of one frame).
struct SpriteSheet {
    std::vector<Sprite> Frames;

    [[nodiscard]] std::size_t Count() const { return Frames.size(); }
    // The frame at `index`, or an empty sprite outside the sheet.
    [[nodiscard]] Sprite Frame(std::size_t index) const;
    // The frame with that name, or an empty sprite.
    [[nodiscard]] Sprite Frame(std::string_view name) const;
};

class Assets {
public:
    static Assets& Instance();

    // The PNG at PATH.png.
    std::shared_ptr<Texture> LoadTexture(std::string_view path);
    // PATH.png cut by PATH.json; without the JSON, the whole picture as one frame, pivot in the centre.
    std::shared_ptr<const SpriteSheet> LoadSheet(std::string_view path);
    // The first frame of the sheet at PATH.
    Sprite LoadSprite(std::string_view path);

    // The file of an asset with one of the extensions, reporting a refused or missing path.
    std::optional<std::filesystem::path> Resolve(std::string_view path,
                                                 std::initializer_list<std::string_view> extensions);

    static void ReportMissing(std::string_view path);
    static void ReportRefused(std::string_view path);

    // Forgets what only this scene used (the runtime calls it as the scene goes).
    void ReleaseScene(const Scene& scene);
    void Clear();
    [[nodiscard]] std::size_t CachedCount() const { return TextureCache.size() + SheetCache.size(); }

private:
    Assets();
    template <class T> struct Entry {
        std::shared_ptr<T> Value;
        std::set<const Scene*> Users; // empty: kept until Clear
        bool Kept = false;
    };
    template <class T> void NoteUser(Entry<T>& entry);
    template <class T>
    static void Release(std::map<std::string, Entry<T>, std::less<>>& cache, const Scene& scene);

    std::map<std::string, Entry<Texture>, std::less<>> TextureCache;
    std::map<std::string, Entry<const SpriteSheet>, std::less<>> SheetCache;
    ScopedConnection Unloading;
};

} // namespace Brindlemoor::Engine
