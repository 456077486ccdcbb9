#pragma once

#include "ui/populators/selectors/UiSelectorPopulator.h"

namespace Halvix {

/// Slides the old state's panel out and the new one's in. A slide ends before the next state is looked at.
class UiSelectorPopulatorSlide : public UiSelectorPopulator {
public:
    struct State {
        static void Describe(Engine::Type<State>& type);

        void SetActive(bool active);
        /// Puts the panel this far from its origin.
        void Offset(Vector3 offset) const;

        std::string state;
        Ref<Engine::RectTransform> transform;
        Vector3 origin;  ///< From the panel's anchors, so that it stays right if the parent is resized.
    };

    static void Describe(Engine::Type<UiSelectorPopulatorSlide>& type);

protected:
    bool Setup() override;
    void RefreshState(const std::string& state) override;

private:
    bool Resting() const;
    void Finish();

    std::vector<State> stateList;
    Vector3 offset;  ///< Where a panel comes from.
    float duration = 1;
    bool reverse = false;  ///< A panel leaves the way it came, instead of carrying on.

    OrderedMap<std::string, State*> stateMap;
    State* outgoing = nullptr;
    State* incoming = nullptr;
    float timer = 0;
};

}  // namespace Halvix
