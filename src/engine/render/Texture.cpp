/*
 * Keeps a picture in up to three forms: the encoded file, decoded pixels and graphics storage.
 * `area` is the true size even when no pixels are held, and `changed` is the part that storage
 * still lacks. Setters widen `changed`; Bind uploads it, then frees pixels that the file can give
 * back.
 */
#include "engine/render/Texture.h"

namespace Engine {
namespace {

int ChannelsOf(TextureKind kind) {
    return kind == TextureKind::Colour ? 4 : 1;
}

PixelRect Union(PixelRect a, PixelRect b) {
    // An empty rectangle must not stretch the result towards its corner. Otherwise {2, 3, 4, 5}
    // and {10, 1, 2, 2} give {2, 1, 10, 7}.
    if (a.Empty() || b.Empty()) return a.Empty() ? b : a;
    const int x = std::min(a.x, b.x);
    const int y = std::min(a.y, b.y);
    return {x, y, std::max(a.x + a.width, b.x + b.width) - x, std::max(a.y + a.height, b.y + b.height) - y};
}

}  // namespace

Texture::Texture(Bitmap pixels, TextureKind kind) : kind(kind) {
    SetPixels(std::move(pixels));
}

Texture::Texture(int width, int height, TextureKind kind)
    : Texture(Bitmap(width, height, ChannelsOf(kind)), kind) {}

Ref<Texture> Texture::Decode(std::string_view file) {
    std::optional<Bitmap> bitmap =
        Bitmap::Decode({reinterpret_cast<const std::uint8_t*>(file.data()), file.size()});
    return bitmap ? CreateAsset<Texture>(std::move(*bitmap)) : nullptr;
}

Ref<Texture> Texture::DecodeLater(std::string_view file) {
    std::vector<std::uint8_t> bytes(file.begin(), file.end());
    const std::optional<PixelRect> area = Bitmap::AreaOf(bytes);
    if (!area) return nullptr;
    const Ref<Texture> texture = New<Texture>();
    texture->area = *area;
    texture->encoded = std::move(bytes);
    return texture;
}

const Bitmap& Texture::Pixels() const {
    // A size that differs from `area` is the sign that the pixels are not decoded, or were
    // forgotten.
    if (pixels.Area() != area) {
        std::optional<Bitmap> decoded = Bitmap::Decode(encoded);
        if (!decoded) throw FormatError("The picture " + Name() + " cannot be read");
        pixels = std::move(*decoded);
    }
    return pixels;
}

void Texture::ForgetPixels() const {
    // Without the encoded file these pixels are the only copy.
    if (!encoded.empty()) pixels = {};
}

void Texture::SetPixels(Bitmap value) {
    if (value.Channels() != ChannelsOf(kind))
        throw ArgumentError("The bitmap does not suit the texture's kind");
    // Storage of the same size is kept and just filled again.
    if (value.Area() != area) storage.reset();
    pixels = std::move(value);
    area = changed = pixels.Area();
    encoded = {};
}

void Texture::Update(const Bitmap& part, int x, int y) {
    // Makes the decoded pixels the only source and drops the file; otherwise ForgetPixels would
    // lose the change.
    if (!encoded.empty()) SetPixels(Pixels());
    pixels.Paste(part, x, y);
    changed = Union(changed, {x, y, part.Width(), part.Height()});
}

Colour Texture::Sample(Vector2 uv) const {
    if (Pixels().Area().Empty()) return Colour::Clear();
    const auto inside = [&](float place, int size) {
        const float wrapped = wrap == TextureWrap::Repeat ? Maths::Repeat(place, size) : place;
        return Maths::Clamp(Maths::FloorToInt(wrapped), 0, size - 1);
    };
    const auto at = [&](float x, float y) -> Colour {
        return pixels.GetPixel(inside(x, pixels.Width()), inside(y, pixels.Height()));
    };
    // Pixel centres lie at halves: with a width of 4, u = 0.5 gives 1.5, an even mix of pixels 1
    // and 2. At u = 0 it is -0.5, whose left neighbour is pixel 3 when repeating and 0 when
    // clamped.
    const float x = uv.x * pixels.Width() - 0.5f;
    const float y = uv.y * pixels.Height() - 0.5f;
    const float across = x - std::floor(x);
    return Colour::Lerp(Colour::Lerp(at(x, y), at(x + 1, y), across),
                        Colour::Lerp(at(x, y + 1), at(x + 1, y + 1), across), y - std::floor(y));
}

void Texture::Bind(bool onMesh) const {
    const bool needsMipmaps = mipmapped || onMesh;
    // Storage without mipmaps is replaced once a mesh needs them; storage that has them is kept
    // for later uses without. New storage is empty, so everything counts as changed.
    if (!storage || (needsMipmaps && !hasMipmaps)) {
        storage.emplace(area, ChannelsOf(kind), needsMipmaps ? TextureStorage::MostLevels : 1);
        hasMipmaps = needsMipmaps;
        changed = area;
    }
    storage->Bind(onMesh || wrap == TextureWrap::Repeat);
    if (changed.Empty()) return;

    // With mipmaps even a small change uploads the whole picture.
    if (hasMipmaps) changed = area;
    storage->Upload(Pixels(), changed, changed.x, changed.y);
    changed = {};
    ForgetPixels();
}

}  // namespace Engine
