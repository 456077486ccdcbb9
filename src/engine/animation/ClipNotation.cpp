/*
 * Turns the written form of animation tracks and events into ClipTrack and ClipEvent values.
 * ReadTrack goes through a node's entries to learn the address, the default ease and the channels,
 * and only then reads the keys, which depend on them. The channel mask is shared: the property
 * sets it, and each value written as a list may narrow it. Bad input goes to Complain on the node
 * at fault, and the code after such a call counts on it not returning.
 */
#include "engine/animation/ClipNotation.h"

#include "engine/maths/Colour.h"
#include "engine/object/Runtime.h"
#include "engine/reflection/TypeRegistry.h"

namespace Engine {
namespace {

// One bit for each component of a Vector4, with the first in the lowest bit.
constexpr unsigned AllChannels = 0b1111;

Ease ReadEase(const ContentNode& node) {
    const auto ease = ParseEnum<Ease>(node.Text(), true);
    if (!ease) node.Complain("The eases are smooth, linear, step, in, out, inOut and overshoot");
    return *ease;
}

/// Takes ".x" or ".a" and the like off the end of a property's name.
std::optional<int> TakeChannel(std::string& property) {
    // At least one letter must stand before the dot, so a bare ".x" is not taken for a channel.
    if (property.size() < 3 || property[property.size() - 2] != '.') return std::nullopt;
    const std::size_t letter = std::string_view("xyzwrgba").find(property.back());
    if (letter == std::string_view::npos) return std::nullopt;
    property.resize(property.size() - 2);
    // Both spellings share the four channels: z is at 2, and b at 6, which also gives 2.
    return static_cast<int>(letter % 4);
}

// "Light.colour.a" gives the mask 0b1000, the component "Light" and the field "colour". The
// channel has to come off first, or "rotation.x" would be split into a component and a field.
void ReadProperty(const ContentNode& node, ClipTrack& track) {
    std::string property = node.Text();
    const auto channel = TakeChannel(property);
    track.channels = channel ? 1u << *channel : AllChannels;
    const std::size_t dot = property.find('.');
    // Without a dot, npos + 1 wraps round to 0, so the whole name becomes the field. The component
    // then stays unset, and the field is not checked here.
    track.address.field = property.substr(dot + 1);
    if (dot == std::string::npos) return;

    track.address.component = property.substr(0, dot);
    const TypeInfo* type = Service<TypeRegistry>().Find(track.address.component);
    if (!type) node.Complain("There is no type " + track.address.component);
    if (!type->FindField(track.address.field)) node.Complain(type->Name() + " has no " + track.address.field);
}

/// A single number stands for every channel. A list leaves out of `channels` those that it does not reach.
Vector4 ReadValue(const ContentNode& node, unsigned& channels) {
    if (node.IsList()) {
        const auto& items = node.Items();
        if (items.size() < 2 || items.size() > 4) node.Complain("A value has two to four numbers");
        // A property with a channel suffix has a single bit set, so it can never pass this test.
        if ((channels & 0b11) != 0b11) node.Complain("A key of one axis has one number");
        Vector4 value;
        for (std::size_t i = 0; i < items.size(); ++i) value[static_cast<int>(i)] = items[i].Number();
        // Two numbers keep 0b0011 and three keep 0b0111. The mask lasts for the whole track, so
        // its shortest list decides for all the keys.
        channels &= (1u << items.size()) - 1;
        return value;
    }
    if (node.Text() == "true") return Vector4::One();
    if (node.Text() == "false") return Vector4::Zero();
    if (!node.Text().starts_with('#')) return Vector4::One() * node.Number();
    const auto colour = Colour::Parse(node.Text());
    if (!colour) node.Complain(node.Text() + " is not a colour");
    return {colour->r, colour->g, colour->b, colour->a};
}

KeyedValue::Key ReadKey(const ContentNode& node, Ease ease, unsigned& channels) {
    const auto& items = node.Items();
    if (items.size() < 2 || items.size() > 3) node.Complain("A key is [time, value] or [time, value, ease]");
    if (items.size() == 3) ease = ReadEase(items[2]);
    // True and false cannot be blended, so this overrides even an ease written in the key itself.
    if (items[1].scalar == "true" || items[1].scalar == "false") ease = Ease::Step;
    return {items[0].Number(), ReadValue(items[1], channels), ease};
}

}  // namespace

ClipTrack ReadTrack(const ContentNode& node, Ease clipEase, bool cyclic) {
    ClipTrack track;
    Ease ease = clipEase;
    for (const ContentNode& entry : node.Entries()) {
        if (entry.key == "path") {
            track.address.path = entry.Text();
        } else if (entry.key == "property") {
            ReadProperty(entry, track);
        } else if (entry.key == "ease") {
            ease = ReadEase(entry);
        } else if (entry.key == "relative") {
            if (entry.Text() != "true" && entry.Text() != "false") entry.Complain("Expected true or false");
            track.relative = entry.Text() == "true";
        } else if (entry.key != "keys" && entry.key != "value") {
            entry.Complain("A track has no " + entry.key);
        }
    }
    if (track.address.field.empty()) node.Complain("A track needs a property");

    // Reading the keys after the loop lets an ease or property written below them still apply to
    // them.
    std::vector<KeyedValue::Key> keys;
    // A lone value is a key at time 0. With keys as well, it comes before them.
    if (const ContentNode* value = node.Find("value")) keys.push_back({0, ReadValue(*value, track.channels)});
    if (const ContentNode* list = node.Find("keys")) {
        for (const ContentNode& item : list->Items()) {
            const KeyedValue::Key key = ReadKey(item, ease, track.channels);
            // The first key is compared with 0, which rules out negative times. Equal times pass:
            // of two keys at 0.5, the later one holds from 0.5 on, which makes a jump.
            if (key.time < (keys.empty() ? 0 : keys.back().time)) item.Complain("The key is out of order");
            keys.push_back(key);
        }
    }
    if (keys.empty()) node.Complain("A track needs keys or a value");
    track.value = KeyedValue(std::move(keys), cyclic);
    return track;
}

ClipEvent ReadEvent(const ContentNode& node) {
    const auto& items = node.Items();
    if (items.size() < 2 || items.size() > 3) node.Complain("An event is [time, name] or [time, name, text]");
    if (items[0].Number() < 0) node.Complain("The event is before the clip's start");
    return {items[0].Number(), items[1].Text(), items.size() == 3 ? items[2].Text() : ""};
}

}  // namespace Engine
