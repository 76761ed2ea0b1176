/*
 * Measures and wraps interface text using a font file's own tables, or fixed proportions of the
 * font size when the file can't be read. The constructor loads the font and caches the advances
 * and kerning of printable ASCII; other characters are looked up on each use. Widths add up in
 * font units and are scaled by the font size over the units per em. MeasureWidth and BreakLines
 * use the same advances and kerning, so a line broken here measures the same there.
 */
#include "engine/ui/FontMetrics.h"

#include "engine/core/Log.h"
#include "engine/ui/FontReader.h"
#include "engine/ui/Utf8.h"

#include <array>
#include <fstream>
#include <iterator>

namespace engine {
namespace {

constexpr float kEstimateAdvance = 0.6f;
constexpr float kEstimateLineHeight = 1.2f;
constexpr float kEstimateAscent = 0.95f;
constexpr char32_t kFirstCached = 32, kLastCached = 126;
constexpr size_t kCached = kLastCached - kFirstCached + 1;

} // namespace

// The parsed font and its cached tables. info points into the bytes of data, so data must stay
// unchanged for as long as info is used.
struct FontMetrics::Font {
    std::vector<unsigned char> data;
    stbtt_fontinfo info{};
    float unitsPerEm = 1;
    float ascent = 0, descent = 0, lineGap = 0; // font units
    std::array<float, kCached> advance{};       // font units
    std::vector<float> kern;                    // kCached x kCached, font units

    float Advance(char32_t c) const {
        if (c >= kFirstCached && c <= kLastCached)
            return advance[c - kFirstCached];
        int adv = 0, lsb = 0;
        stbtt_GetCodepointHMetrics(&info, static_cast<int>(c), &adv, &lsb);
        return static_cast<float>(adv);
    }
    float Kern(char32_t a, char32_t b) const {
        // Both characters must be in the cached range; the row is the left one and the column the
        // right one.
        if (a >= kFirstCached && a <= kLastCached && b >= kFirstCached && b <= kLastCached)
            return kern[(a - kFirstCached) * kCached + (b - kFirstCached)];
        return static_cast<float>(
            stbtt_GetCodepointKernAdvance(&info, static_cast<int>(a), static_cast<int>(b)));
    }
};

const FontMetrics& FontMetrics::Default() {
    // Process-wide rather than per engine: it is only a cache of the immutable tables of one fixed
    // system file, holds no setting of a run and never changes once read, so every engine would read
    // the very same metrics (and reading them costs a few milliseconds).
    static const FontMetrics metrics(kDefaultFontFile);
    return metrics;
}

FontMetrics::FontMetrics(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> data;
    if (in)
        data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // Built in a local and moved to font_ only at the very end, so font_ is either null or
    // complete. The other methods need only test it for null.
    auto font = std::make_unique<Font>();
    font->data = std::move(data);
    const unsigned char* bytes = font->data.data();
    // A file that can't be opened leaves data empty; testing that first keeps a null pointer from
    // the parser.
    if (font->data.empty() || !stbtt_InitFont(&font->info, bytes, stbtt_GetFontOffsetForIndex(bytes, 0))) {
        Log::Error("Cannot read the interface font " + path + "; text sizes are estimated");
        return;
    }
    int ascent = 0, descent = 0, lineGap = 0;
    stbtt_GetFontVMetrics(&font->info, &ascent, &descent, &lineGap);
    font->ascent = static_cast<float>(ascent);
    font->descent = static_cast<float>(descent);
    font->lineGap = static_cast<float>(lineGap);
    // The scale for a 1-unit em gives units per em without reading the head table ourselves.
    font->unitsPerEm = 1.0f / stbtt_ScaleForMappingEmToPixels(&font->info, 1.0f);
    for (char32_t c = kFirstCached; c <= kLastCached; ++c) {
        int adv = 0, lsb = 0;
        stbtt_GetCodepointHMetrics(&font->info, static_cast<int>(c), &adv, &lsb);
        font->advance[c - kFirstCached] = static_cast<float>(adv);
    }
    font->kern.assign(kCached * kCached, 0.0f);
    // A font with neither table keeps the zeros, which spares the 95 x 95 lookups.
    if (font->info.kern || font->info.gpos)
        for (char32_t a = kFirstCached; a <= kLastCached; ++a)
            for (char32_t b = kFirstCached; b <= kLastCached; ++b)
                font->kern[(a - kFirstCached) * kCached + (b - kFirstCached)] = static_cast<float>(
                    stbtt_GetCodepointKernAdvance(&font->info, static_cast<int>(a), static_cast<int>(b)));
    font_ = std::move(font);
}

FontMetrics::~FontMetrics() = default;

bool FontMetrics::HasFont() const {
    return font_ != nullptr;
}

float FontMetrics::LineHeight(float fontSize) const {
    if (!font_)
        return kEstimateLineHeight * fontSize;
    // Descent is normally negative, below the baseline, so subtracting it adds height: 800, -200
    // and a gap of 0 in a 1000-unit em give 20 at size 20.
    return (font_->ascent - font_->descent + font_->lineGap) / font_->unitsPerEm * fontSize;
}

float FontMetrics::Ascent(float fontSize) const {
    if (!font_)
        return kEstimateAscent * fontSize;
    return font_->ascent / font_->unitsPerEm * fontSize;
}

// Expects a single line: a newline is measured like any other character. The estimate counts code
// points rather than bytes, so an accented letter counts once.
float FontMetrics::MeasureWidth(std::string_view line, float fontSize) const {
    float units = 0;
    char32_t prev = 0;
    size_t count = 0;
    for (size_t i = 0; i < line.size();) {
        const char32_t c = Utf8::Next(line, i);
        ++count;
        if (font_) {
            units += font_->Advance(c) + (prev ? font_->Kern(prev, c) : 0.0f);
            prev = c;
        }
    }
    if (!font_)
        return static_cast<float>(count) * kEstimateAdvance * fontSize;
    return units / font_->unitsPerEm * fontSize;
}

// Splits text at newlines, then fills each paragraph greedily when wrap is set. Empty text gives
// no lines, while an empty paragraph gives an empty one, so "a\n" gives two. Without wrap each
// paragraph stays one line whatever its width.
std::vector<std::string> FontMetrics::BreakLines(std::string_view text, float fontSize, bool wrap,
                                                 float maxWidth) const {
    std::vector<std::string> lines;
    if (text.empty())
        return lines;
    const float perUnit = font_ ? fontSize / font_->unitsPerEm : fontSize;
    const float limit = maxWidth + 1e-3f; // a line exactly as wide as the box still fits
    size_t start = 0;
    while (true) {
        const size_t end = text.find('\n', start);
        const std::string_view para = text.substr(start, end == std::string_view::npos ? end : end - start);
        // Greedy filling: code points with their byte offsets.
        struct Cp {
            char32_t c;
            size_t at;
        };
        std::vector<Cp> cps;
        for (size_t i = 0; i < para.size();) {
            const size_t at = i;
            cps.push_back({Utf8::Next(para, i), at});
        }
        // Turns a range of code point indices into its bytes; an index past the last code point
        // stands for the paragraph's end.
        auto bytesOf = [&](size_t from, size_t to) {
            const size_t b0 = from < cps.size() ? cps[from].at : para.size();
            const size_t b1 = to < cps.size() ? cps[to].at : para.size();
            return std::string(para.substr(b0, b1 - b0));
        };
        size_t i = 0;
        if (cps.empty())
            lines.emplace_back();
        while (i < cps.size()) {
            const size_t lineStart = i;
            float width = 0;
            char32_t prev = 0;
            size_t lastSpace = std::string::npos;
            size_t j = i;
            for (; j < cps.size(); ++j) {
                const char32_t c = cps[j].c;
                const float w = font_ ? (font_->Advance(c) + (prev ? font_->Kern(prev, c) : 0.0f)) * perUnit
                                      : kEstimateAdvance * fontSize;
                // A space never starts a new line, even past the limit; it only marks where one
                // may break. The j > lineStart test lets the first character stay however narrow
                // the box is, so each round moves forward and the loop ends.
                if (c == ' ')
                    lastSpace = j;
                else if (wrap && j > lineStart && width + w > limit)
                    break;
                width += w;
                prev = c;
            }
            // The rest of the paragraph fitted; it is kept as it is, trailing spaces included.
            if (j == cps.size()) {
                lines.push_back(bytesOf(lineStart, j));
                break;
            }
            // Breaks at the last space if there is one after the line's start, otherwise inside
            // the word. Without a font, at size 10 and width 40, "hello world" reaches 42 at the w
            // and gives "hello" and "world", while "abcdefgh" gives "abcdef" and "gh".
            size_t lineEnd = j, next = j;
            if (lastSpace != std::string::npos && lastSpace > lineStart)
                lineEnd = lastSpace, next = lastSpace + 1;
            // Drops a run of several spaces before the break, not just the one broken at.
            while (lineEnd > lineStart && cps[lineEnd - 1].c == ' ')
                --lineEnd;
            lines.push_back(bytesOf(lineStart, lineEnd));
            while (next < cps.size() && cps[next].c == ' ')
                ++next;
            i = next;
        }
        if (end == std::string_view::npos)
            break;
        // After a final newline this equals the text's size, which substr accepts, and one more
        // empty paragraph follows.
        start = end + 1;
    }
    return lines;
}

} // namespace engine
