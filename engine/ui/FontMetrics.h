#pragma once
// Glyph metrics of the interface font (DejaVu Sans), for text sizes and line breaks. Sizes are in the
// units of the font size asked for: at font size 40 the em square is 40 canvas units. Advances include
// the font's pair kerning. When the font file cannot be read, one error is logged and a fixed-width
// estimate is used: every character 0.6 em wide, lines 1.2 em high.
//
// Thread-safe after construction (all queries are const and touch no shared mutable state).

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class FontMetrics {
public:
    /// The font every text uses.
    static constexpr const char* kDefaultFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    /// The metrics of kDefaultFontFile, read once on first use and shared by every engine (a cache of
    /// the file's immutable data; nothing of a run is kept in it).
    static const FontMetrics& Default();

    /// Reads the font file at `path` (a TrueType file); on failure logs one error and falls back to
    /// the estimate.
    explicit FontMetrics(const std::string& path);
    ~FontMetrics();
    FontMetrics(const FontMetrics&) = delete;
    FontMetrics& operator=(const FontMetrics&) = delete;

    /// Whether the font file was read (false: the estimate is in use).
    bool HasFont() const;
    /// Distance between baselines of consecutive lines at `fontSize`: ascent - descent + line gap.
    float LineHeight(float fontSize) const;
    /// Height above the baseline at `fontSize`.
    float Ascent(float fontSize) const;
    /// Width of `line` (UTF-8, no line breaks) at `fontSize`, kerning included.
    float MeasureWidth(std::string_view line, float fontSize) const;
    /// Splits `text` (UTF-8) into the lines shown: at every '\n', and when `maxWidth` is given
    /// (wrap on) before a word that would pass it, breaking at the last space (dropped); a word wider
    /// than `maxWidth` alone is broken between characters. An empty text has no line.
    std::vector<std::string> BreakLines(std::string_view text, float fontSize, bool wrap,
                                        float maxWidth) const;

private:
    struct Font;
    std::unique_ptr<Font> font_;
};

} // namespace engine
