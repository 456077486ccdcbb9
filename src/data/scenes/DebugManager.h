/*
 * Keeps the calls of a debug menu valid while there is no menu. Fields can be marked with the
 * attributes declared here and objects registered by name, but the attributes only carry data and
 * the operations have empty bodies. The manager's own state is two texts that nothing here acts
 * on, so its calls can come in any order.
 */
#pragma once

#include "core/managers/Manager.h"

namespace Halvix {

/// Where a debug menu would attach. The game has none, so its operations are accepted and do nothing.
class DebugManager : public Manager {
public:
    enum class OptionFlag { None = 0, HideValue = 1, UseSubOption = 2, CloseWhenPressed = 4 };
    friend constexpr bool IsFlagSet(OptionFlag) { return true; }

    /// Makes a described field or property an entry of the menu.
    struct OptionAttribute : Engine::Attribute {
        explicit OptionAttribute(std::string name, OptionFlag flags = OptionFlag::None,
                                 std::string toggleName = {}, std::string displayFormat = {}, int order = 0)
            : name(std::move(name)),
              flags(flags),
              toggleName(std::move(toggleName)),
              displayFormat(std::move(displayFormat)),
              order(order) {}

        std::string name;
        OptionFlag flags;
        std::string toggleName;
        std::string displayFormat;
        int order;
    };

    // The bounds are stored as given: nothing here orders them or clamps a value to them.
    struct RangeAttribute : Engine::Attribute {
        RangeAttribute(float minimum, float maximum) : minimum(minimum), maximum(maximum) {}

        float minimum;
        float maximum;
    };

    struct EditFieldAttribute : Engine::Attribute {
        EditFieldAttribute(std::string title, int maximumCharacters)
            : title(std::move(title)), maximumCharacters(maximumCharacters) {}

        std::string title;
        int maximumCharacters;
    };

    const std::string& Title() const { return title; }
    void SetTitle(std::string value) { title = std::move(value); }
    void SetCustomWatermark(std::string value) { customWatermark = std::move(value); }

    // Neither the object nor its name is kept, so registering does not prolong the object's life
    // and needs no matching UnregisterObject.
    void RegisterObject(const Ref<Engine::Object>& /*debugObject*/, const std::string& /*debugObjectName*/) {}
    void UnregisterObject(const Ref<Engine::Object>& /*debugObject*/) {}
    void CompleteReset(bool /*clearPreferences*/) {}
    void Quit() {}

private:
    std::string title;
    std::string customWatermark;
};

}  // namespace Halvix
