#pragma once
// Text in the interface: wrapped, aligned, optionally outlined, with colour markup or taken literally,
// and able to shrink until it fits its rectangle.
//
// Glyphs are rendered by the font library at the real device pixel size of the frame, so text stays
// sharp at any window size; the rendered lines are kept until the text, its size or its rectangle
// change, on the interface's shared atlas. Markup is `<color=#rrggbb>` ... `</color>` (also #rrggbbaa), with
// `&lt;` and `&amp;` for a literal '<' and '&'. Names that players type are shown with Markup off, or through
// EscapeMarkup.

#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace Brindlemoor::Engine {

class AtlasRegion;

enum class TextAlign { Left, Centre, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

// Opened fonts by name and pixel size. A name is a font file's name without its extension, found in
// the baked assets' Fonts folder or in a folder added for tests and tools.
class FontLibrary {
public:
    static FontLibrary& Instance();
    ~FontLibrary();

    void AddFolder(std::filesystem::path folder);
    // None, with one error-log entry for the name, when the font cannot be found or opened.
    TTF_Font* Get(std::string_view name, int pixelSize, int outline = 0);
    [[nodiscard]] bool Has(std::string_view name);
    // Closes every font (the library may be shut down afterwards).
    void Clear();

private:
    FontLibrary() = default;
    std::filesystem::path Find(std::string_view name);
    struct Entry {
        std::string Name;
        int Size;
        int Outline;
        TTF_Font* Font;
    };
    std::vector<Entry> Open;
    std::vector<std::filesystem::path> Folders;
    std::vector<std::string> Reported;
};

// One piece of a line in one colour.
struct TextRun {
    std::string Text;
    Color Tint;          // white where the markup set no colour
    float Width = 0;     // canvas units
    bool Marked = false; // coloured by markup: shown in that colour instead of the text's tint
};

struct TextLine {
    std::vector<TextRun> Runs;
    float Width = 0;
};

struct TextLayoutResult {
    std::vector<TextLine> Lines;
    float FontSize = 0;   // canvas units, after shrinking
    float LineHeight = 0; // canvas units
    float Width = 0;      // the widest line
    float Height = 0;
    bool Fits = true; // inside the rectangle (only shrinking promises it)
};

class Text : public Graphic, public LayoutSource {
public:
    std::string FontName = "Andika-Regular";
    float FontSize = 36;
    bool Markup = true;
    bool Wrap = true;
    TextAlign Align = TextAlign::Left;
    TextVerticalAlign VerticalAlign = TextVerticalAlign::Top;
    float LineSpacing = 1;
    // Shrinks the font, down to MinFontSize, until the text fits its rectangle and no word is wider.
    bool ShrinkToFit = false;
    float MinFontSize = 12;
    float OutlineWidth = 0; // canvas units; 0: none
    Color OutlineColor{0.169F, 0.114F, 0.141F, 1};

    Text() { TakesPointer = false; }

    [[nodiscard]] const std::string& Content() const { return Source; }
    void SetText(std::string text) { Source = std::move(text); }

    // A text that shows exactly as given even where markup is on.
    static std::string EscapeMarkup(std::string_view text);
    // The text's runs with markup applied (or not), newlines kept.
    [[nodiscard]] std::vector<TextRun> Parse() const;

    // The layout for the current rectangle at this many device pixels a canvas unit (0: the screen's).
    [[nodiscard]] TextLayoutResult Arrange(float pixelsPerUnit = 0) const;
    // Height of the text wrapped at the rectangle's width; width of its longest line unwrapped.
    [[nodiscard]] float PreferredHeight() const;
    [[nodiscard]] float PreferredWidth() const;
    [[nodiscard]] float PreferredSize(Axis axis) const override {
        return axis == Axis::Horizontal ? PreferredWidth() : PreferredHeight();
    }

    void Paint(DrawList& list, const DrawState& state, const Affine& transform, Color color) override;

private:
    // Valid until the next call.
    [[nodiscard]] const TextLayoutResult& ArrangeAt(float fontSize, float width, float pixelsPerUnit) const;
    [[nodiscard]] TextLayoutResult Compose(float fontSize, float width, float pixelsPerUnit) const;

    struct Rendered {
        // On the interface's atlas, so that neighbouring texts and frames draw in one call.
        std::shared_ptr<AtlasRegion> Fill;
        std::shared_ptr<AtlasRegion> Outline;
        Vec2 Place; // bottom-left of the fill in the rectangle's space
        Vec2 Size;  // canvas units
        Vec2 OutlineSize;
        float OutlinePixels = 0;
        Color Tint;
        bool Marked = false;
    };
    std::string Source;
    // The last few layouts, because layout asks for preferred sizes every frame.
    struct Memo {
        std::string Source;
        std::string FontName;
        float FontSize, Width, PixelsPerUnit, LineSpacing;
        Vec2 Box;
        bool Markup, Wrap;
        TextLayoutResult Result;
    };
    mutable std::vector<Memo> Memos;
    std::string CachedKey;
    std::vector<Rendered> Cache;
};

} // namespace Brindlemoor::Engine
