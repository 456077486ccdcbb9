#pragma once

#include "engine/scene/Asset.h"

namespace Engine {

class Typeface;

/// A font for plain and rich texts: a ".ttf" file of the content, or a YAML asset that gives such a file a
/// design size.
class Font final : public Asset {
public:
    static void Describe(Type<Font>& type) {
        type.Base<Asset>().Field("file", &Font::file).Field("size", &Font::size);
    }

    Font() = default;
    explicit Font(const Typeface& typeface) : typeface(&typeface) {}

    /// The size that the font is meant for. It can be drawn at any.
    int Size() const { return size; }
    void SetSize(int value) { size = value; }

    /// Null stands for the default font's.
    const Typeface* GetTypeface() const { return file ? file->typeface : typeface; }

private:
    const Typeface* typeface = nullptr;  ///< The FontLibrary owns it.
    Ref<Font> file;
    int size = 16;
};

}  // namespace Engine
