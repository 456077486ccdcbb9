/*
 * Reads one font file through two libraries: FreeType for the metrics, the character map and the
 * outlines, HarfBuzz for shaping. Both point into the bytes kept in Handles, which must stay
 * unchanged as long as they live. Metrics and shaping results are in ems, while an outline comes
 * in the size asked for. Shape and Outline are const but write to the shared buffer and glyph
 * slot, so calls on one Typeface must not overlap.
 */
#include "engine/text/Typeface.h"

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <hb.h>

#include "engine/object/Errors.h"

namespace Engine {
namespace {

/// Follows an outline with straight edges.
class Flattener {
public:
    static std::vector<OutlineEdge> Flatten(FT_Outline& outline, float scale) {
        using Point = const FT_Vector*;
        // Each step returns 0, since any other value would stop the walk. The shift and delta left
        // out here become 0, so points arrive in font units.
        const FT_Outline_Funcs steps = {[](Point to, void* self) { return Of(self).MoveTo(to); },
                                        [](Point to, void* self) { return Of(self).Follow({to}); },
                                        [](Point control, Point to, void* self) {
                                            return Of(self).Follow({control, to});
                                        },
                                        [](Point first, Point second, Point to, void* self) {
                                            return Of(self).Follow({first, second, to});
                                        }};
        Flattener flattener;
        flattener.scale = scale;
        FT_Outline_Decompose(&outline, &steps, &flattener);
        return std::move(flattener.edges);
    }

private:
    static Flattener& Of(void* self) { return *static_cast<Flattener*>(self); }
    Vector2 Scaled(const FT_Vector* point) const { return Vector2(point->x, point->y) * scale; }

    // Starts a contour without adding an edge. FreeType itself closes each contour with a last
    // step back to its start.
    int MoveTo(const FT_Vector* to) {
        pen = Scaled(to);
        return 0;
    }

    /// A Bézier curve from the pen through one, two or three more points.
    int Follow(std::initializer_list<const FT_Vector*> points) {
        std::array<Vector2, 4> controls = {pen};
        std::ranges::transform(points, controls.begin() + 1,
                               [this](const FT_Vector* point) { return Scaled(point); });
        const Vector2 end = controls[points.size()];
        // One piece for every 2 units between the ends, rounded up: a distance of 9 gives 5. The
        // lower limit lets a curve that returns to its start still get edges.
        const int pieces = Maths::Clamp(Maths::CeilToInt(Vector2::Distance(pen, end) / 2), 2, 32);
        for (int piece = 1; piece <= pieces; ++piece) {
            auto blend = controls;
            // De Casteljau's method: each pass blends neighbours and leaves one point fewer, until
            // blend[0] lies on the curve. It overwrites its points, so every piece starts from a
            // fresh copy.
            for (std::size_t count = points.size(); count > 0; --count) {
                for (std::size_t i = 0; i < count; ++i) {
                    blend[i] = Vector2::Lerp(blend[i], blend[i + 1], static_cast<float>(piece) / pieces);
                }
            }
            // The last piece takes the exact end, so that rounding leaves no gap before the next
            // edge.
            edges.push_back({pen, piece == pieces ? end : blend[0]});
            pen = edges.back().to;
        }
        return 0;
    }

    float scale = 1;
    Vector2 pen;
    std::vector<OutlineEdge> edges;
};

}  // namespace

struct Typeface::Handles {
    std::string bytes;
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    hb_font_t* shaper = nullptr;
    hb_buffer_t* buffer = hb_buffer_create();

    // With 2048 units to the em, 1024 units are 0.5.
    float Ems(float units) const { return units / face->units_per_EM; }

    // Also runs when the Typeface constructor throws, with some handles still null.
    // FT_Done_FreeType frees the face along with the library, and `bytes` goes only after this
    // body.
    ~Handles() {
        hb_buffer_destroy(buffer);
        hb_font_destroy(shaper);
        FT_Done_FreeType(library);
    }
};

Typeface::Typeface(std::string fileBytes) : handles(std::make_unique<Handles>()) {
    // The bytes are moved to their final place before either library gets a pointer to them.
    const std::string& bytes = handles->bytes = std::move(fileBytes);
    // The order matters: each test needs what the one before it set up, and the first failure
    // skips the rest.
    if (FT_Init_FreeType(&handles->library) ||
        FT_New_Memory_Face(handles->library, reinterpret_cast<const FT_Byte*>(bytes.data()),
                           std::ssize(bytes), 0, &handles->face) ||
        !FT_IS_SCALABLE(handles->face)) {
        throw FormatError("Not a scalable font");
    }
    hb_blob_t* blob = hb_blob_create(bytes.data(), bytes.size(), HB_MEMORY_MODE_READONLY, nullptr, nullptr);
    hb_face_t* face = hb_face_create(blob, 0);
    handles->shaper = hb_font_create(face);
    // The font holds a reference to the face, and the face to the blob, so the local ones can be
    // given up.
    hb_face_destroy(face);
    hb_blob_destroy(blob);
}

Typeface::~Typeface() = default;

const std::string& Typeface::FileBytes() const {
    return handles->bytes;
}

float Typeface::Ascent() const {
    return handles->Ems(handles->face->ascender);
}

float Typeface::Descent() const {
    // FreeType gives a negative descender below the baseline; this turns it positive, so -512 of
    // 2048 units becomes 0.25.
    return -handles->Ems(handles->face->descender);
}

bool Typeface::Has(char32_t character) const {
    // Index 0 is the glyph for missing characters.
    return FT_Get_Char_Index(handles->face, character) != 0;
}

void Typeface::Shape(std::span<const char32_t> run, std::vector<ShapedGlyph>& glyphs) const {
    // Ligatures are off so that a text can be revealed, coloured and edited letter by letter.
    static constexpr hb_feature_t features[] = {
        {HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
        {HB_TAG('c', 'l', 'i', 'g'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END}};

    hb_buffer_t* buffer = handles->buffer;
    hb_buffer_clear_contents(buffer);
    const auto length = static_cast<int>(run.size());
    hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(run.data()), length, 0, length);
    // The direction is set first because the guess fills in only what is still unset, here the
    // script and language.
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(handles->shaper, buffer, features, std::size(features));

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
    glyphs.clear();
    for (unsigned i = 0; i < count; ++i) {
        // The font's scale was left at its default, the units of the em, so Ems suits these
        // positions too.
        const Vector2 offset(handles->Ems(places[i].x_offset), handles->Ems(places[i].y_offset));
        // After shaping, `codepoint` holds a glyph index, and `cluster` the index in `run` of the
        // character it came from.
        glyphs.push_back({infos[i].codepoint, infos[i].cluster, offset, handles->Ems(places[i].x_advance)});
    }
}

std::vector<OutlineEdge> Typeface::Outline(std::uint32_t glyph, float size) const {
    // Unscaled points are in font units, so size / units per em is the whole scale: at size 64 and
    // 2048 units, 1024 becomes 32. A glyph that cannot be loaded has no edges.
    if (FT_Load_Glyph(handles->face, glyph, FT_LOAD_NO_SCALE)) return {};
    return Flattener::Flatten(handles->face->glyph->outline, handles->Ems(size));
}

}  // namespace Engine
