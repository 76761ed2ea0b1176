/*
 * Bakes every glyph in the constructor, then answers quads and kerning from the stored metrics.
 * data_ is assigned only as the last step, so each early return leaves it null, and the query
 * methods then give zeros.
 */
#include "engine/window/GlyphAtlas.h"

#include "engine/ui/FontReader.h"

#include <fstream>
#include <iterator>
#include <map>

namespace engine {

namespace {
/// The code point ranges baked: first code point and count.
constexpr struct {
    // The ranges end at first + count - 1: 126, 255 and 0x2027.
    int first;
    int count;
} kRanges[] = {{32, 95}, {160, 96}, {0x2010, 24}};
} // namespace

struct GlyphAtlas::Data {
    // stb_truetype keeps a pointer into these bytes instead of a copy, and Kerning still reads
    // them, so they must live as long as info.
    std::vector<unsigned char> file;
    stbtt_fontinfo info{};
    float scale = 0;
    std::map<char32_t, stbtt_packedchar> glyphs;
};

GlyphAtlas::GlyphAtlas(const std::string& fontFile) {
    std::ifstream in(fontFile, std::ios::binary);
    std::vector<unsigned char> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (file.empty())
        return;
    auto data = std::make_unique<Data>();
    // The bytes are moved in before their address is taken; handing the Data over to data_ later
    // does not move them.
    data->file = std::move(file);
    const unsigned char* bytes = data->file.data();
    if (!stbtt_InitFont(&data->info, bytes, stbtt_GetFontOffsetForIndex(bytes, 0)))
        return;
    // The em-based scale matches STBTT_POINT_SIZE below, so kerning and quads come out in the same
    // pixels.
    data->scale = stbtt_ScaleForMappingEmToPixels(&data->info, kBakeSize);
    pixels_.assign(static_cast<size_t>(kSize) * kSize, 0);
    stbtt_pack_context pack;
    // A stride of 0 means tightly packed rows; the 1 pixel of padding keeps neighbouring glyphs
    // apart under linear filtering.
    if (!stbtt_PackBegin(&pack, pixels_.data(), kSize, kSize, 0, 1, nullptr))
        return;
    stbtt_PackSetOversampling(&pack, 1, 1);
    for (const auto& range : kRanges) {
        std::vector<stbtt_packedchar> chars(static_cast<size_t>(range.count));
        stbtt_PackFontRange(&pack, bytes, 0, STBTT_POINT_SIZE(kBakeSize), range.first, range.count,
                            chars.data());
        for (int i = 0; i < range.count; ++i)
            data->glyphs[static_cast<char32_t>(range.first + i)] = chars[static_cast<size_t>(i)];
    }
    stbtt_PackEnd(&pack);
    data_ = std::move(data);
}

GlyphAtlas::~GlyphAtlas() = default;

bool GlyphAtlas::HasFont() const {
    return data_ != nullptr;
}

GlyphAtlas::Quad GlyphAtlas::GlyphQuad(char32_t c) const {
    Quad q;
    if (!data_)
        return q;
    auto it = data_->glyphs.find(c);
    // '?' is 63, inside the first range, so this second lookup finds an entry.
    if (it == data_->glyphs.end())
        it = data_->glyphs.find(U'?');
    const stbtt_packedchar& p = it->second;
    q.x0 = p.xoff;
    q.y0 = p.yoff;
    q.x1 = p.xoff2;
    q.y1 = p.yoff2;
    // Atlas pixels become fractions of the image: 512 of 1024 gives 0.5.
    q.u0 = p.x0 / static_cast<float>(kSize);
    q.v0 = p.y0 / static_cast<float>(kSize);
    q.u1 = p.x1 / static_cast<float>(kSize);
    q.v1 = p.y1 / static_cast<float>(kSize);
    q.advance = p.xadvance;
    return q;
}

float GlyphAtlas::Kerning(char32_t a, char32_t b) const {
    if (!data_)
        return 0;
    // The font gives kerning in its own units, and the scale turns them into pixels at kBakeSize.
    return data_->scale * static_cast<float>(stbtt_GetCodepointKernAdvance(&data_->info, static_cast<int>(a),
                                                                           static_cast<int>(b)));
}

} // namespace engine
