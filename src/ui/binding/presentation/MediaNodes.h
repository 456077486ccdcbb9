#pragma once

#include "core/audio/AudioClipProperties.h"
#include "ui/binding/values/DataValues.h"

// The nodes that only carry what a view draws or plays.
namespace Halvix {

class UiDataStorageNodeImage : public UiDataStorageNode {
public:
    static void Describe(Engine::Type<UiDataStorageNodeImage>& type);

    SpriteValue sprite;
    ColourValue colour;
    BooleanValue disabled;
    MaterialValue material;
    FloatValue fillAmount;
};

class UiDataStorageNodeImageSequence : public UiDataStorageNode {
public:
    static void Describe(Engine::Type<UiDataStorageNodeImageSequence>& type);

    SpriteArrayValue spriteArray;
    ColourValue colour;
    BooleanValue disabled;
    FloatValue speed;
    IntegerValue index;
};

class UiDataStorageNodeRawImage : public UiDataStorageNode {
public:
    static void Describe(Engine::Type<UiDataStorageNodeRawImage>& type);

    TextureValue texture;
};

class UiDataStorageNodeOutline : public UiDataStorageNode {
public:
    static void Describe(Engine::Type<UiDataStorageNodeOutline>& type);

    ColourValue colour;
};

class UiDataStorageNodeParticles : public UiDataStorageNode {
public:
    static void Describe(Engine::Type<UiDataStorageNodeParticles>& type);

    ColourValue colour;
};

/// Values for the named properties of a graphic's material.
class UiDataStorageNodeMaterial : public UiDataStorageNode {
public:
    static void Describe(Engine::Type<UiDataStorageNodeMaterial>& type);

    /// The first value for that property, or null.
    template <class T>
    static T* FindShader(std::vector<T>& array, std::string_view shaderName) {
        for (T& value : array) {
            if (value.ShaderName() == shaderName) return &value;
        }
        return nullptr;
    }

    std::vector<ColourShaderValue> colourShaderValue;
    std::vector<FloatShaderValue> floatShaderValue;
};

/// Colours for the named properties of a mesh's material.
class UiDataStorageNodeMesh : public UiDataStorageNode {
public:
    struct ShaderColour {
        static void Describe(Engine::Type<ShaderColour>& type);

        std::string id;
        ColourValue colour;
    };

    static void Describe(Engine::Type<UiDataStorageNodeMesh>& type);

    /// Two colours with one id are an ArgumentError.
    const OrderedMap<std::string, ColourValue*>& ShaderColourMap();

private:
    std::vector<ShaderColour> shaderColourList;
    std::optional<OrderedMap<std::string, ColourValue*>> cachedShaderColourMap;
};

/// A sound that buttons, animate nodes and selectors share.
class UiDataStorageNodeAudioClip : public UiDataStorageNode {
public:
    static void Describe(Engine::Type<UiDataStorageNodeAudioClip>& type);

    /// Asks the audio manager, over the host's bus, to play it without a position in space.
    void Play(UiNodeHost& host);

    AudioClipProperties audioClipProperties;
};

}  // namespace Halvix
