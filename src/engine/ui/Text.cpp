/*
 * Turns a string with optional colour markup into measured lines and then into textured quads.
 * Parse splits the source into coloured runs, Compose packs their words into lines, and ArrangeAt
 * remembers the latest few results. Arrange repeats this at smaller pixel sizes when the text must
 * shrink, and Paint renders the chosen layout into atlas pieces that it reuses until its key
 * changes. Font handles belong to one shared library and must not be used after it is cleared. Y
 * runs upwards, so later lines lie at smaller Y.
 */
#include "engine/ui/Text.h"

#include "engine/render/Atlas.h"
#include "engine/render/Texture.h"
#include "support/ErrorLog.h"
#include "support/TextAssets.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <sstream>

namespace Brindlemoor::Engine {

FontLibrary& FontLibrary::Instance() {
    static FontLibrary library;
    return library;
}

FontLibrary::~FontLibrary() {
    Clear();
}

void FontLibrary::AddFolder(std::filesystem::path folder) {
    if (std::find(Folders.begin(), Folders.end(), folder) == Folders.end()) {
        Folders.push_back(std::move(folder));
    }
}

void FontLibrary::Clear() {
    for (Entry& entry : Open) {
        // The library lives until program exit, when SDL_ttf may already be shut down.
        // TTF_CloseFont must not run then, so the handle is merely dropped with its entry.
        if (TTF_WasInit() != 0) {
            TTF_CloseFont(entry.Font);
        }
    }
    Open.clear();
}

// Looks in the asset root's Fonts folder first and then in the added folders in order, so a baked
// font wins over an added one of the same name. Within a folder .ttf is tried before .otf. An
// empty path means that nothing was found or the name was refused.
std::filesystem::path FontLibrary::Find(std::string_view name) {
    if (!TextAssets::IsSafeAssetPath(name) || name.find('/') != std::string_view::npos) {
        return {};
    }
    std::vector<std::filesystem::path> places{TextAssets::Root() / "Fonts"};
    places.insert(places.end(), Folders.begin(), Folders.end());
    for (const auto& folder : places) {
        for (const char* extension : {".ttf", ".otf"}) {
            std::filesystem::path file = folder / (std::string(name) + extension);
            std::error_code error;
            if (std::filesystem::is_regular_file(file, error)) {
                return file;
            }
        }
    }
    return {};
}

bool FontLibrary::Has(std::string_view name) {
    return !Find(name).empty();
}

// Outline is part of the lookup because it is a setting of the handle itself: sharing one handle
// would outline the fill as well. The library keeps ownership, so callers must not close the font,
// which stays open until Clear.
TTF_Font* FontLibrary::Get(std::string_view name, int pixelSize, int outline) {
    for (const Entry& entry : Open) {
        if (entry.Name == name && entry.Size == pixelSize && entry.Outline == outline) {
            return entry.Font;
        }
    }
    if (TTF_WasInit() == 0 && TTF_Init() != 0) {
        ErrorLog::Instance().Write(std::string("Fonts cannot be drawn: ") + TTF_GetError());
        return nullptr;
    }
    const std::filesystem::path file = Find(name);
    TTF_Font* font = file.empty() ? nullptr : TTF_OpenFont(file.string().c_str(), pixelSize);
    if (font == nullptr) {
        if (std::find(Reported.begin(), Reported.end(), name) == Reported.end()) {
            Reported.emplace_back(name);
            ErrorLog::Instance().Write("Missing asset: Fonts/" + std::string(name));
        }
        return nullptr;
    }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    if (outline > 0) {
        TTF_SetFontOutline(font, outline);
    }
    Open.push_back({std::string(name), pixelSize, outline, font});
    return font;
}

// Parse reacts only to '<' and '&', so '>' passes unchanged. Escaping '&' matters too: a typed
// "&lt;" becomes "&amp;lt;", which Parse turns back into "&lt;" and not into a bare '<'.
std::string Text::EscapeMarkup(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (char c : text) {
        if (c == '<') {
            escaped += "&lt;";
        } else if (c == '&') {
            escaped += "&amp;";
        } else {
            escaped += c;
        }
    }
    return escaped;
}

// Scans once from left to right with a stack of colours whose top tints the text being gathered,
// so green nested in red gives a red, a green and again a red run. A closing tag without an opener
// is swallowed, and a tag left open holds to the end of the text.
std::vector<TextRun> Text::Parse() const {
    std::vector<TextRun> runs;
    if (!Markup) {
        runs.push_back({Source, Color::White(), 0});
        return runs;
    }
    std::vector<Color> colours{Color::White()};
    std::string current;
    // Stores the gathered text under the colour on top of the stack, so it must run before a push
    // or pop; afterwards that text would take the wrong colour.
    const auto flush = [&] {
        if (!current.empty()) {
            runs.push_back({current, colours.back(), 0, colours.size() > 1});
            current.clear();
        }
    };
    const std::string_view text = Source;
    std::size_t i = 0;
    while (i < text.size()) {
        const std::string_view rest = text.substr(i);
        if (rest.starts_with("&lt;")) {
            current += '<';
            i += 4;
        } else if (rest.starts_with("&amp;")) {
            current += '&';
            i += 5;
        } else if (rest.starts_with("</color>")) {
            flush();
            if (colours.size() > 1) {
                colours.pop_back();
            }
            i += 8;
        } else if (rest.starts_with("<color=#")) {
            const auto close = rest.find('>');
            // The cut starts at the '#', index 7 of the tag, so a valid string has 7 or 9
            // characters. In <color=#ff0000> the '>' is at 14, which gives 14 - 7 = 7 characters,
            // and the scan moves on by 15.
            const std::string hex(rest.substr(7, close == std::string_view::npos ? 0 : close - 7));
            const bool valid =
                close != std::string_view::npos && (hex.size() == 7 || hex.size() == 9) &&
                std::all_of(hex.begin() + 1, hex.end(), [](char c) { return std::isxdigit(c) != 0; });
            if (valid) {
                flush();
                colours.push_back(Color::FromHex(hex.c_str()));
                i += close + 1;
            } else {
                current += text[i++];
            }
        } else {
            current += text[i++];
        }
    }
    flush();
    return runs;
}

namespace {

float Measure(TTF_Font* font, const std::string& text, float pixelsPerUnit) {
    if (text.empty()) {
        return 0;
    }
    int width = 0;
    int height = 0;
    TTF_SizeUTF8(font, text.c_str(), &width, &height);
    return static_cast<float>(width) / pixelsPerUnit;
}

// The length of the UTF-8 character that starts at `at`.
std::size_t CharacterLength(const std::string& text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    // The lead byte gives the length: 0xC3 starts a two-byte character, while a stray continuation
    // byte counts as one. The cap below keeps a cut-off sequence inside the string. With `at`
    // inside the text the result is at least 1, so loops stepping by it advance.
    std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    return std::min(length, text.size() - at);
}

struct Piece {
    std::string Text;
    Color Tint;
    bool Marked = false;
};
// A word: pieces of one or more colours with no space between them.
struct Word {
    std::vector<Piece> Pieces;
    float Width = 0;
    int SpacesBefore = 0;
    bool BreakBefore = false; // a newline came before it
};

// Lines are measured as they are drawn: each run of one colour is drawn as one string, so its width
// is that string's, letter spacing and kerning included. The widths of its words and spaces measured
// one by one add up to a little less (a few per cent on a long line), so a line wrapped by such sums
// draws past its rectangle.
class LineMeasure {
public:
    LineMeasure(TTF_Font* font, float pixelsPerUnit) : Font(font), PixelsPerUnit(pixelsPerUnit) {}

    // Adds text to the line's last run when it has the same colour, else as a run of its own, and keeps
    // the widths of the run and the line.
    void Add(TextLine& line, const std::string& text, Color tint, bool marked) const {
        if (!line.Runs.empty() && line.Runs.back().Tint == tint && line.Runs.back().Marked == marked) {
            line.Runs.back().Text += text;
        } else {
            line.Runs.push_back({text, tint, 0, marked});
        }
        TextRun& run = line.Runs.back();
        // The whole run is measured afresh, so its old width leaves the line before the new one
        // goes in. A new run starts at width 0, so the same steps serve it.
        line.Width -= run.Width;
        run.Width = Measure(Font, run.Text, PixelsPerUnit);
        line.Width += run.Width;
    }
    void Add(TextLine& line, const std::vector<Piece>& pieces) const {
        for (const Piece& piece : pieces) {
            Add(line, piece.Text, piece.Tint, piece.Marked);
        }
    }
    // The line's width were these spaces and pieces added to it; only its last run is measured again.
    [[nodiscard]] float WidthWith(const TextLine& line, int spaces, const std::vector<Piece>& pieces) const {
        // Only the last run can grow, so a copy of it is extended while the earlier runs keep
        // their widths. If the line is 100 wide, its last run 30, and that run with the new word
        // 75, the answer is 70 + 75 = 145. Spaces take the last run's colour, just as Compose adds
        // them, so trial and final widths agree.
        TextLine tail;
        if (!line.Runs.empty()) {
            tail.Runs.push_back(line.Runs.back());
            tail.Width = tail.Runs.back().Width;
            if (spaces > 0) {
                Add(tail, std::string(static_cast<std::size_t>(spaces), ' '), tail.Runs.back().Tint,
                    tail.Runs.back().Marked);
            }
        }
        Add(tail, pieces);
        const float settled = line.Runs.empty() ? 0 : line.Width - line.Runs.back().Width;
        return settled + tail.Width;
    }

private:
    TTF_Font* Font;
    float PixelsPerUnit;
};

// Device pixels a canvas unit, as the frame is drawn: the canvas's scale is in window points, which
// a high-density screen draws with more than one pixel each.
float DrawingDensity() {
    return Canvas::PixelScale() * Canvas::CurrentScreen().PixelsPerPoint;
}

} // namespace

// Compares each field of the text that Compose reads, so a changed field simply misses. Alignment
// is absent because Paint applies it and it moves no line break. The box is compared besides the
// width because Fits also depends on the rectangle's height.
const TextLayoutResult& Text::ArrangeAt(float fontSize, float width, float pixelsPerUnit) const {
    const Vec2 box = Rectangle().Size();
    for (const Memo& memo : Memos) {
        if (memo.FontSize == fontSize && memo.Width == width && memo.PixelsPerUnit == pixelsPerUnit &&
            memo.LineSpacing == LineSpacing && memo.Box == box && memo.Markup == Markup &&
            memo.Wrap == Wrap && memo.Source == Source && memo.FontName == FontName) {
            return memo.Result;
        }
    }
    TextLayoutResult result = Compose(fontSize, width, pixelsPerUnit);
    constexpr std::size_t Kept = 4;
    if (Memos.size() >= Kept) {
        // The front entry is the oldest. This erase and the push below move or destroy entries, so
        // a result needed across calls has to be copied, as Arrange does.
        Memos.erase(Memos.begin());
    }
    Memos.push_back({Source, FontName, fontSize, width, pixelsPerUnit, LineSpacing, box, Markup, Wrap,
                     std::move(result)});
    return Memos.back().Result;
}

// Works in three passes: runs to words, word widths, words to lines. Without a font there are no
// lines and Fits stays true, so Arrange does not go on to try smaller sizes.
TextLayoutResult Text::Compose(float fontSize, float width, float pixelsPerUnit) const {
    TextLayoutResult result;
    result.FontSize = fontSize;
    const int pixels = std::max(1, static_cast<int>(std::lround(fontSize * pixelsPerUnit)));
    TTF_Font* font = FontLibrary::Instance().Get(FontName, pixels);
    result.LineHeight = fontSize * LineSpacing;
    if (font == nullptr) {
        return result;
    }
    result.LineHeight = static_cast<float>(TTF_FontLineSkip(font)) / pixelsPerUnit * LineSpacing;

    // Words, each remembering the spaces and newlines before it.
    std::vector<Word> words(1);
    for (const TextRun& run : Parse()) {
        for (std::size_t i = 0; i < run.Text.size();) {
            const char c = run.Text[i];
            if (c == ' ' || c == '\n' || c == '\r') {
                // A separator closes the word only if it has text, so "a", two spaces and "b" give
                // two words, the second with SpacesBefore 2. A carriage return adds neither a
                // space nor a break, so a CR LF pair counts as one newline.
                if (!words.back().Pieces.empty()) {
                    words.emplace_back();
                }
                if (c == ' ') {
                    ++words.back().SpacesBefore;
                } else if (c == '\n') {
                    // Each newline after the first makes an empty line of its own.
                    if (words.back().BreakBefore) {
                        words.emplace_back();
                    }
                    words.back().BreakBefore = true;
                    words.back().SpacesBefore = 0;
                }
                ++i;
                continue;
            }
            const std::size_t length = CharacterLength(run.Text, i);
            Word& word = words.back();
            // A colour change starts a new piece, not a new word, so markup inside a word gives no
            // place to wrap.
            if (word.Pieces.empty() || !(word.Pieces.back().Tint == run.Tint) ||
                word.Pieces.back().Marked != run.Marked) {
                word.Pieces.push_back({"", run.Tint, run.Marked});
            }
            word.Pieces.back().Text += run.Text.substr(i, length);
            i += length;
        }
    }
    const LineMeasure measure(font, pixelsPerUnit);
    float longestWord = 0;
    for (Word& word : words) {
        word.Width = measure.WidthWith({}, 0, word.Pieces);
        longestWord = std::max(longestWord, word.Width);
    }

    result.Lines.emplace_back();
    for (const Word& word : words) {
        if (word.BreakBefore) {
            result.Lines.emplace_back();
        }
        if (word.Pieces.empty()) {
            continue;
        }
        TextLine& line = result.Lines.back();
        // Spaces are dropped at the start of a line. When the word wraps, the else branch below is
        // skipped, so they do not trail on the old line either.
        const int spaces = line.Runs.empty() ? 0 : word.SpacesBefore;
        if (Wrap && !line.Runs.empty() && measure.WidthWith(line, spaces, word.Pieces) > width) {
            result.Lines.emplace_back();
        } else if (spaces > 0) {
            measure.Add(line, std::string(static_cast<std::size_t>(spaces), ' '), line.Runs.back().Tint,
                        line.Runs.back().Marked);
        }
        if (!Wrap || word.Width <= width) {
            // The emplace_back above may have moved the lines and left `line` dangling, so the
            // last line is fetched again.
            measure.Add(result.Lines.back(), word.Pieces);
            continue;
        }
        // A word wider than the whole line is broken between characters, so that it stays inside.
        for (const Piece& piece : word.Pieces) {
            std::string chunk;
            for (std::size_t i = 0; i < piece.Text.size();) {
                const std::size_t length = CharacterLength(piece.Text, i);
                const std::string next = piece.Text.substr(i, length);
                const TextLine& current = result.Lines.back();
                // The first character on an empty line is accepted even if it is too wide;
                // otherwise a very narrow rectangle would leave a blank line before the word. With
                // letters 30 wide and a width of 100, seven letters make lines of three, three and
                // one.
                if ((!chunk.empty() || !current.Runs.empty()) &&
                    measure.WidthWith(current, 0, {{chunk + next, piece.Tint, piece.Marked}}) > width) {
                    if (!chunk.empty()) {
                        measure.Add(result.Lines.back(), chunk, piece.Tint, piece.Marked);
                    }
                    result.Lines.emplace_back();
                    chunk.clear();
                }
                chunk += next;
                i += length;
            }
            // The remainder stays on the last line, so the word's next piece carries on beside it.
            measure.Add(result.Lines.back(), chunk, piece.Tint, piece.Marked);
        }
    }
    for (const TextLine& line : result.Lines) {
        result.Width = std::max(result.Width, line.Width);
    }
    result.Height = static_cast<float>(result.Lines.size()) * result.LineHeight;
    const Vec2 size = Rectangle().Size();
    // The tolerance absorbs float rounding. Breaking a long word keeps its lines within the width,
    // so the word's own width is tested too; without that, ShrinkToFit would settle for a size
    // that splits words.
    result.Fits = result.Height <= size.Y + 0.01F && result.Width <= size.X + 0.01F &&
                  (!Wrap || longestWord <= width + 0.01F);
    return result;
}

TextLayoutResult Text::Arrange(float pixelsPerUnit) const {
    if (pixelsPerUnit <= 0) {
        pixelsPerUnit = DrawingDensity();
    }
    const float width = Rectangle().Size().X;
    TextLayoutResult best = ArrangeAt(FontSize, width, pixelsPerUnit);
    if (!ShrinkToFit || best.Fits) {
        return best;
    }
    // The largest whole pixel size that fits.
    int low = std::max(1, static_cast<int>(std::floor(MinFontSize * pixelsPerUnit)));
    int high = static_cast<int>(std::floor(FontSize * pixelsPerUnit)) - 1;
    TextLayoutResult found = ArrangeAt(static_cast<float>(low) / pixelsPerUnit, width, pixelsPerUnit);
    if (!found.Fits) {
        return found;
    }
    while (low < high) {
        // Rounding up makes the search end: with low 20 and high 21 it tries 21, and either low
        // rises or high falls. Trying 20 would leave low unchanged for ever.
        const int middle = (low + high + 1) / 2;
        TextLayoutResult trial = ArrangeAt(static_cast<float>(middle) / pixelsPerUnit, width, pixelsPerUnit);
        if (trial.Fits) {
            low = middle;
            found = std::move(trial);
        } else {
            high = middle - 1;
        }
    }
    return found;
}

float Text::PreferredHeight() const {
    return ArrangeAt(FontSize, Rectangle().Size().X, DrawingDensity()).Height;
}

float Text::PreferredWidth() const {
    Text* self = const_cast<Text*>(this);
    const bool wrap = Wrap;
    // Compose reads Wrap from the object, so it is switched off for this call and then put back.
    // ArrangeAt compares Wrap as well, so this unwrapped layout is never returned for a wrapped
    // request.
    self->Wrap = false;
    const float width = ArrangeAt(FontSize, 1e9F, DrawingDensity()).Width;
    self->Wrap = wrap;
    return width;
}

// When the key differs, the text is laid out and each visible run is rendered in white into the
// atlas; the cached pieces are then drawn with the current transform and colours. Those and
// OutlineColor are left out of the key because they apply only while drawing, so fading or moving
// text renders no glyphs again.
void Text::Paint(DrawList& list, const DrawState& state, const Affine& transform, Color color) {
    const float ppu = list.PixelsPerCanvasUnit > 0 ? list.PixelsPerCanvasUnit : 1;
    const Rect rect = Rectangle().LocalRect();
    std::ostringstream key;
    key << Source << '|' << FontName << '|' << FontSize << '|' << Markup << Wrap << ShrinkToFit << '|'
        << MinFontSize << '|' << rect.Width << 'x' << rect.Height << '|' << ppu << '|' << OutlineWidth << '|'
        << LineSpacing << static_cast<int>(Align) << static_cast<int>(VerticalAlign);
    if (key.str() != CachedKey) {
        CachedKey = key.str();
        Cache.clear();
        const TextLayoutResult layout = Arrange(ppu);
        // Must arrive at the pixel size Compose measured with, or glyphs and widths would
        // disagree. Text shrunk to 24 pixels at 1.5 a unit is stored as 16 units and comes back as
        // 24.
        const int pixels = std::max(1, static_cast<int>(std::lround(layout.FontSize * ppu)));
        TTF_Font* font = FontLibrary::Instance().Get(FontName, pixels);
        const int outlinePixels =
            OutlineWidth > 0 ? std::max(1, static_cast<int>(std::lround(OutlineWidth * ppu))) : 0;
        TTF_Font* outlined =
            outlinePixels > 0 ? FontLibrary::Instance().Get(FontName, pixels, outlinePixels) : nullptr;
        if (font == nullptr) {
            return;
        }
        // The top edge of the first line. In a rectangle from -50 to 50 with a layout 40 high it
        // is 50 for Top, 20 for Middle and -10 for Bottom, where the text then ends at -50.
        const float blockTop = VerticalAlign == TextVerticalAlign::Top ? rect.Top()
                               : VerticalAlign == TextVerticalAlign::Middle
                                   ? rect.Y + (rect.Height + layout.Height) / 2
                                   : rect.Y + layout.Height;
        for (std::size_t i = 0; i < layout.Lines.size(); ++i) {
            const TextLine& line = layout.Lines[i];
            float x = Align == TextAlign::Left     ? rect.X
                      : Align == TextAlign::Centre ? rect.X + (rect.Width - line.Width) / 2
                                                   : rect.Right() - line.Width;
            const float top = blockTop - static_cast<float>(i) * layout.LineHeight;
            for (const TextRun& run : line.Runs) {
                // A run of spaces, like one that fails to render below, draws nothing but still
                // moves x, so later runs keep their places.
                if (run.Text.find_first_not_of(' ') == std::string::npos) {
                    x += run.Width;
                    continue;
                }
                SDL_Surface* surface =
                    TTF_RenderUTF8_Blended(font, run.Text.c_str(), SDL_Color{255, 255, 255, 255});
                if (surface == nullptr) {
                    x += run.Width;
                    continue;
                }
                Rendered piece;
                piece.Fill = TextureAtlas::Interface().Place(*surface);
                piece.Size = {static_cast<float>(surface->w) / ppu, static_cast<float>(surface->h) / ppu};
                piece.Place = {x, top - piece.Size.Y};
                piece.Tint = run.Tint;
                piece.Marked = run.Marked;
                SDL_FreeSurface(surface);
                if (outlined != nullptr) {
                    if (SDL_Surface* edge = TTF_RenderUTF8_Blended(outlined, run.Text.c_str(),
                                                                   SDL_Color{255, 255, 255, 255})) {
                        piece.Outline = TextureAtlas::Interface().Place(*edge);
                        piece.OutlineSize = {static_cast<float>(edge->w) / ppu,
                                             static_cast<float>(edge->h) / ppu};
                        piece.OutlinePixels = static_cast<float>(outlinePixels);
                        SDL_FreeSurface(edge);
                    }
                }
                if (piece.Fill) {
                    Cache.push_back(std::move(piece));
                }
                x += run.Width;
            }
        }
    }
    // Glyphs drawn on whole device pixels stay sharp (when the text is neither rotated nor scaled).
    const bool upright = std::abs(transform.A - 1) < 1e-4F && std::abs(transform.D - 1) < 1e-4F &&
                         std::abs(transform.B) < 1e-6F && std::abs(transform.C) < 1e-6F;
    const auto snap = [&](Vec2 local) {
        if (!upright) {
            return local;
        }
        const Vec2 canvas = transform.Apply(local);
        // Rounds the distances from the canvas's left and top edges: at 1.5 pixels a unit, 10.25
        // units are 15.375 pixels, which become 15 pixels or 10 units. Upright text differs from
        // canvas space only by a shift, so the correction can be added to the local point.
        const Vec2 snapped{std::round((canvas.X + Canvas::Width / 2) * ppu) / ppu - Canvas::Width / 2,
                           Canvas::Height / 2 - std::round((Canvas::Height / 2 - canvas.Y) * ppu) / ppu};
        return local + (snapped - canvas);
    };
    for (const Rendered& piece : Cache) {
        // Outlined glyphs reach past the fill on each side, so their corner moves left and down by
        // the outline's width: 3 pixels at 1.5 a unit are 2 units. This quad is added first so
        // that the fill covers its middle.
        if (piece.Outline) {
            const float shift = piece.OutlinePixels / ppu;
            const Vec2 at = snap(piece.Place - Vec2{shift, shift});
            Color edge = OutlineColor;
            edge.A *= color.A;
            list.AddQuad(piece.Outline->Source().get(),
                         {at.X, at.Y, piece.OutlineSize.X, piece.OutlineSize.Y}, piece.Outline->Uv(),
                         transform, edge, state);
        }
        const Vec2 at = snap(piece.Place);
        // Marked text keeps its markup colour and takes only the fade from `color`: alpha 0.5
        // under alpha 0.5 is drawn at 0.25.
        const Color fill = piece.Marked ? piece.Tint.WithAlpha(piece.Tint.A * color.A) : color;
        list.AddQuad(piece.Fill->Source().get(), {at.X, at.Y, piece.Size.X, piece.Size.Y}, piece.Fill->Uv(),
                     transform, fill, state);
    }
}

} // namespace Brindlemoor::Engine
