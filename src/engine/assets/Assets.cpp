/*
 * Turns asset paths into textures and sheets through two caches keyed by path. A request looks in
 * its cache first; on a miss it finds the file, reads it and stores a shared pointer, and either
 * way the entry is marked with the current scene or as kept. LoadSprite goes through LoadSheet,
 * which goes through LoadTexture, so one request can fill both caches. When a scene unloads,
 * entries left with no user and no kept mark are erased.
 */
#include "engine/assets/Assets.h"

#include "engine/core/Runtime.h"
#include "support/ErrorLog.h"
#include "support/TextAssets.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace Brindlemoor::Engine {

namespace {

// Anything absent or not a number reads as 0, so a short or null array yields zeros. The size test
// must come before the indexing, since reading a const JSON array past its end is undefined.
float Number(const nlohmann::json& array, std::size_t index) {
    return array.is_array() && index < array.size() && array[index].is_number() ? array[index].get<float>()
                                                                                : 0.0F;
}

// A sheet as the baker writes it: rectangles and pivots in pixels from the top-left corner.
std::optional<SpriteSheet> ReadSheet(const std::filesystem::path& file,
                                     const std::shared_ptr<Texture>& texture, std::string_view path) {
    std::ifstream stream(file, std::ios::binary);
    // With exceptions off, a parse failure comes back as a discarded value, which the next test
    // turns into a log entry.
    const auto json = nlohmann::json::parse(stream, nullptr, false);
    if (json.is_discarded() || !json.is_object() || !json.contains("frames") || !json["frames"].is_array()) {
        ErrorLog::Instance().Write("Assets: unreadable sheet " + std::string(path) + ".json");
        return std::nullopt;
    }
    const float density = json.value("pixelsPerUnit", 108.0F);
    const auto height = static_cast<float>(texture->Height());
    SpriteSheet sheet;
    for (const auto& frame : json["frames"]) {
        // A skipped entry takes no slot, so the frames after it move down one index.
        if (!frame.is_object()) {
            continue;
        }
        const auto& rect = frame.contains("rect") ? frame["rect"] : nlohmann::json();
        const auto& pivot = frame.contains("pivot") ? frame["pivot"] : nlohmann::json();
        Sprite sprite;
        sprite.Source = texture;
        const float width = Number(rect, 2);
        const float frameHeight = Number(rect, 3);
        // Flips from a top-left origin to a bottom-left one: in a texture 256 high, a rect with
        // top 10 and height 30 gets y = 256 - 10 - 30 = 216, and a pivot 5 below the frame's top
        // becomes 25.
        sprite.Region = {Number(rect, 0), height - Number(rect, 1) - frameHeight, width, frameHeight};
        sprite.Pivot = pivot.is_array() ? Vec2{Number(pivot, 0), frameHeight - Number(pivot, 1)}
                                        : Vec2{width / 2, frameHeight / 2};
        sprite.PixelsPerUnit = density > 0 ? density : 108.0F;
        if (frame.contains("border")) {
            const auto& border = frame["border"];
            sprite.BorderLeft = Number(border, 0);
            sprite.BorderBottom = Number(border, 1);
            sprite.BorderRight = Number(border, 2);
            sprite.BorderTop = Number(border, 3);
        }
        sprite.Name = frame.value("name", std::string());
        sheet.Frames.push_back(std::move(sprite));
    }
    return sheet;
}

} // namespace

Sprite SpriteSheet::Frame(std::size_t index) const {
    return index < Frames.size() ? Frames[index] : Sprite{};
}

Sprite SpriteSheet::Frame(std::string_view name) const {
    for (const auto& frame : Frames) {
        if (frame.Name == name) {
            return frame;
        }
    }
    return {};
}

Assets& Assets::Instance() {
    static Assets assets;
    return assets;
}

// Unloading is the last member declared, so it is destroyed before the caches that its handler
// touches.
Assets::Assets()
    : Unloading(Runtime::Instance().SceneUnloading.Connect([this](Scene& scene) { ReleaseScene(scene); })) {}

void Assets::ReportMissing(std::string_view path) {
    ErrorLog::Instance().Write("Missing asset: " + std::string(path));
}

void Assets::ReportRefused(std::string_view path) {
    ErrorLog::Instance().Write("Refused asset path: " + std::string(path));
}

std::optional<std::filesystem::path> Assets::Resolve(std::string_view path,
                                                     std::initializer_list<std::string_view> extensions) {
    if (!TextAssets::IsSafeAssetPath(path)) {
        ReportRefused(path);
        return std::nullopt;
    }
    auto file = TextAssets::Resolve(path, extensions);
    if (!file) {
        ReportMissing(path);
    }
    return file;
}

// Must run on cache hits too, or a second scene's use would be lost when the first unloads. Kept
// is not unset by later scene use, so such an entry outlasts them all until Clear.
template <class T> void Assets::NoteUser(Entry<T>& entry) {
    if (Scene* scene = Runtime::Instance().Current()) {
        entry.Users.insert(scene);
    } else {
        entry.Kept = true;
    }
}

std::shared_ptr<Texture> Assets::LoadTexture(std::string_view path) {
    if (auto found = TextureCache.find(path); found != TextureCache.end()) {
        NoteUser(found->second);
        return found->second.Value;
    }
    const auto file = Resolve(path, {".png"});
    // Failures are not cached: asking again looks for the file again and reports a missing one
    // again.
    if (!file) {
        return nullptr;
    }
    auto texture = Texture::Load(*file);
    if (!texture) {
        return nullptr;
    }
    texture->Name = path;
    auto& entry = TextureCache[std::string(path)];
    entry.Value = texture;
    NoteUser(entry);
    return texture;
}

std::shared_ptr<const SpriteSheet> Assets::LoadSheet(std::string_view path) {
    if (auto found = SheetCache.find(path); found != SheetCache.end()) {
        NoteUser(found->second);
        return found->second.Value;
    }
    auto texture = LoadTexture(path);
    if (!texture) {
        return std::make_shared<const SpriteSheet>();
    }
    std::optional<SpriteSheet> sheet;
    // Asks TextAssets directly, not through Resolve, so a picture without JSON is not reported as
    // missing.
    if (auto json = TextAssets::Resolve(path, {".json"})) {
        sheet = ReadSheet(*json, texture, path);
    }
    // Covers a missing and an unreadable JSON alike; a readable one with an empty frame list stays
    // an empty sheet.
    if (!sheet) {
        sheet = SpriteSheet{{Sprite::Whole(texture)}};
    }
    auto shared = std::make_shared<const SpriteSheet>(std::move(*sheet));
    auto& entry = SheetCache[std::string(path)];
    entry.Value = shared;
    NoteUser(entry);
    return shared;
}

Sprite Assets::LoadSprite(std::string_view path) {
    // LoadSheet returns a sheet on every path, so the dereference needs no check; an empty sheet
    // gives an empty sprite.
    return LoadSheet(path)->Frame(std::size_t{0});
}

template <class T>
void Assets::Release(std::map<std::string, Entry<T>, std::less<>>& cache, const Scene& scene) {
    for (auto it = cache.begin(); it != cache.end();) {
        auto& entry = it->second;
        entry.Users.erase(&scene);
        if (!entry.Kept && entry.Users.empty()) {
            // Drops only the cache's reference, so a value still held elsewhere lives on. The
            // returned iterator replaces the erased one, which may no longer be advanced.
            it = cache.erase(it);
        } else {
            ++it;
        }
    }
}

void Assets::ReleaseScene(const Scene& scene) {
    Release(SheetCache, scene);
    Release(TextureCache, scene);
}

void Assets::Clear() {
    SheetCache.clear();
    TextureCache.clear();
}

} // namespace Brindlemoor::Engine
