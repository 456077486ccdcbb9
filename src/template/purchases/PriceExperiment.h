#pragma once

#include "template/experiments/Variable.h"

namespace Halvix {
class BaseManager;
}

namespace Halvix::Template {

/// A remote trial of one product's price. Its variable holds the variant and the last day: "sale_31122030".
class PriceExperiment : public Engine::Object {
public:
    struct Trial {
        std::string variant;
        double endTime = 0;  ///< Epoch seconds, or 0 for none.

        bool operator==(const Trial&) const = default;
    };

    /// The owner supplies the clock.
    PriceExperiment(const Ref<BaseManager>& owner, const Ref<IVariable<std::string>>& variable);

    Event<> HasChanged;  ///< Also once when it expires.

    const std::string& Value() const { return trial.variant; }
    double EndTime() const { return trial.endTime; }
    bool Invalid() const { return trial.variant.empty() || trial.endTime <= 0; }
    bool Expired() const;
    bool Active() const { return !Invalid() && !Expired(); }
    /// Only while it is active.
    std::optional<Trial> Get() const { return Active() ? std::optional(trial) : std::nullopt; }
    void Update();

private:
    void OnValueChanged();

    Engine::WeakRef<BaseManager> owner;
    Engine::WeakRef<IVariable<std::string>> variable;  ///< Its event holds this experiment.
    Trial trial;
    bool wasExpired = false;
};

}  // namespace Halvix::Template
