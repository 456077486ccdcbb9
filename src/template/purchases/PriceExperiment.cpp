#include "template/purchases/PriceExperiment.h"

#include "core/managers/BaseManager.h"
#include "engine/format/DateTime.h"
#include "engine/format/Strings.h"
#include "engine/format/TimeSpan.h"

namespace Halvix::Template {

namespace {

/// The midnight after a day that is written DDMMYYYY, counted as UTC; 0 for anything else.
double EndOfDay(const std::string& digits) {
    if (digits.size() != 8 || digits.find_first_not_of("0123456789") != std::string::npos) return 0;
    const auto day = Engine::DateTime::FromDate(std::stoi(digits.substr(4)), std::stoi(digits.substr(2, 2)),
                                                std::stoi(digits.substr(0, 2)));
    return day ? day->EpochSeconds() + Engine::TimeSpan::SecondsPerDay : 0;
}

}  // namespace

PriceExperiment::PriceExperiment(const Ref<BaseManager>& owner, const Ref<IVariable<std::string>>& variable)
    : owner(owner), variable(variable) {
    variable->ValueHasChanged.Add(this, &PriceExperiment::OnValueChanged);
    OnValueChanged();
}

bool PriceExperiment::Expired() const {
    return trial.endTime > 0 && owner.Lock()->RealEpochSeconds() > trial.endTime;
}

void PriceExperiment::Update() {
    if (!wasExpired && Expired()) {
        wasExpired = true;
        HasChanged();
    }
}

void PriceExperiment::OnValueChanged() {
    const std::vector<std::string> parts = Engine::Strings::Split(variable.Lock()->Value(), '_');
    const Trial parsed{parts[0], parts.size() == 2 && !parts[0].empty() ? EndOfDay(parts[1]) : 0};
    if (parsed == trial) return;
    trial = parsed;
    wasExpired = Expired();
    HasChanged();
}

}  // namespace Halvix::Template
