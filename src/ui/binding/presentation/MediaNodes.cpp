/*
 * Registers the values of the image, outline, particle, material, mesh and audio nodes with
 * reflection and gives two of them behaviour. The mesh node builds a lookup from an id to the
 * colour value in its list, and the audio node plays its clip by sending a notification through
 * the host. A new bindable value needs its own Field line here, or reflection does not know of it.
 */
#include "ui/binding/presentation/MediaNodes.h"

#include "core/notifications/Notifications.h"
#include "ui/binding/UiNodeHost.h"

namespace Halvix {

void UiDataStorageNodeImage::Describe(Engine::Type<UiDataStorageNodeImage>& type) {
    type.Base<UiDataStorageNode>()
        .Field("sprite", &UiDataStorageNodeImage::sprite)
        .Field("colour", &UiDataStorageNodeImage::colour)
        .Field("disabled", &UiDataStorageNodeImage::disabled)
        .Field("material", &UiDataStorageNodeImage::material)
        .Field("fillAmount", &UiDataStorageNodeImage::fillAmount);
}

void UiDataStorageNodeImageSequence::Describe(Engine::Type<UiDataStorageNodeImageSequence>& type) {
    type.Base<UiDataStorageNode>()
        .Field("spriteArray", &UiDataStorageNodeImageSequence::spriteArray)
        .Field("colour", &UiDataStorageNodeImageSequence::colour)
        .Field("disabled", &UiDataStorageNodeImageSequence::disabled)
        .Field("speed", &UiDataStorageNodeImageSequence::speed)
        .Field("index", &UiDataStorageNodeImageSequence::index);
}

void UiDataStorageNodeRawImage::Describe(Engine::Type<UiDataStorageNodeRawImage>& type) {
    type.Base<UiDataStorageNode>().Field("texture", &UiDataStorageNodeRawImage::texture);
}

void UiDataStorageNodeOutline::Describe(Engine::Type<UiDataStorageNodeOutline>& type) {
    type.Base<UiDataStorageNode>().Field("colour", &UiDataStorageNodeOutline::colour);
}

void UiDataStorageNodeParticles::Describe(Engine::Type<UiDataStorageNodeParticles>& type) {
    type.Base<UiDataStorageNode>().Field("colour", &UiDataStorageNodeParticles::colour);
}

void UiDataStorageNodeMaterial::Describe(Engine::Type<UiDataStorageNodeMaterial>& type) {
    type.Base<UiDataStorageNode>()
        .Field("colourShaderValue", &UiDataStorageNodeMaterial::colourShaderValue)
        .Field("floatShaderValue", &UiDataStorageNodeMaterial::floatShaderValue);
}

void UiDataStorageNodeMesh::ShaderColour::Describe(Engine::Type<ShaderColour>& type) {
    type.Field("id", &ShaderColour::id).Field("colour", &ShaderColour::colour);
}

void UiDataStorageNodeMesh::Describe(Engine::Type<UiDataStorageNodeMesh>& type) {
    type.Base<UiDataStorageNode>().Field("shaderColourList", &UiDataStorageNodeMesh::shaderColourList);
}

// Built on the first call and then kept, so entries added to the list later are not in it. The map
// holds pointers into shaderColourList, so the list must not grow or shrink after that call.
// Setting a value found here changes the colour in the list entry itself.
const OrderedMap<std::string, ColourValue*>& UiDataStorageNodeMesh::ShaderColourMap() {
    if (!cachedShaderColourMap) {
        OrderedMap<std::string, ColourValue*> map;
        for (ShaderColour& entry : shaderColourList) map.Add(entry.id, &entry.colour);
        // Stored only when complete, so if Add throws on a repeated id, the next call starts over.
        cachedShaderColourMap = std::move(map);
    }
    return *cachedShaderColourMap;
}

void UiDataStorageNodeAudioClip::Describe(Engine::Type<UiDataStorageNodeAudioClip>& type) {
    type.Base<UiDataStorageNode>().Field("audioClipProperties",
                                         &UiDataStorageNodeAudioClip::audioClipProperties);
}

void UiDataStorageNodeAudioClip::Play(UiNodeHost& host) {
    // Overrides whatever the node's properties held, and has to come before the notification is
    // built from them.
    audioClipProperties.spatialBlend = 0;
    host.Trigger(NotificationPlayAudioClip(audioClipProperties));
}

}  // namespace Halvix
