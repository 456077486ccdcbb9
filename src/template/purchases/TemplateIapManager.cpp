#include "template/purchases/TemplateIapManager.h"

#include "template/experiments/BaseTemplateExperimentManager.h"
#include "template/startup/BaseTemplateInitialiser.h"

namespace Halvix::Template {

namespace {

using IapType = RuntimeIapConfiguration::Iap::IapType;

constexpr float DelayedAfterSeconds = 5;

ProductType StoreTypeOf(IapType type) {
    switch (type) {
        case IapType::Consumable:
        case IapType::Skip: return ProductType::Consumable;
        case IapType::NonConsumable:
        case IapType::NoAds:
        case IapType::Manager:
        case IapType::DoubleMoney: return ProductType::NonConsumable;
    }
    throw InvalidOperationError("IAP type: " + EnumName(type) + ": requires classification");
}

}  // namespace

void TemplateIapManager::OnInitialise() {
    IapManager::OnInitialise();
    configuration = RuntimeIapConfiguration::GetInstance();
    for (const auto& iap : configuration->iapList) Classify(iap);
    for (const auto& iap : configuration->iapList) SetupExperiment(iap);
}

void TemplateIapManager::Classify(const RuntimeIapConfiguration::Iap& iap) {
    const std::string id = configuration->GetIapIdentifier(iap);
    const auto fill = [&](std::string& slot) {
        if (!slot.empty())
            throw InvalidOperationError("There are multiple " + EnumName(iap.type) + " IAPs defined");
        slot = id;
    };

    switch (iap.type) {
        case IapType::Consumable: break;
        case IapType::NonConsumable: nonConsumableList.insert(id); break;
        case IapType::NoAds: fill(noAdsIap); break;
        case IapType::Skip: fill(continueSkipIap); break;
        case IapType::Manager: fill(managerIap); break;
        case IapType::DoubleMoney: fill(doubleMoneyIap); break;
    }
}

void TemplateIapManager::Populate() {
    for (const auto& iap : configuration->iapList)
        AddProduct(configuration->GetIapIdentifier(iap), StoreTypeOf(iap.type));
    waitRoutine.Stop();
    waitRoutine = BeginRoutine(WaitForInitialise());
    Activate();
}

Routine TemplateIapManager::WaitForInitialise() {
    co_await Seconds(DelayedAfterSeconds);
    delayed = true;
    OnInitialisationDelayed();
}

void TemplateIapManager::OnInitialisationSuccessful() {
    IapManager::OnInitialisationSuccessful();
    OnIapInitialised(ProductCollection());
    TellListeners([](IIapListener& listener) { listener.OnInitializeSuccess(); });
    OnInitialised();
    EndInitialisation();
}

void TemplateIapManager::OnInitialisationFailure() {
    IapManager::OnInitialisationFailure();
    TellListeners([](IIapListener& listener) { listener.OnInitializeFailure(); });
    OnInitialisationFailed();
    EndInitialisation();
}

void TemplateIapManager::EndInitialisation() {
    OnIapInitialised.Clear();
    OnInitialised.Clear();
    OnInitialisationFailed.Clear();
    OnInitialisationDelayed.Clear();
    waitRoutine.Stop();
}

void TemplateIapManager::RegisterListener(const Ref<IIapListener>& listener) {
    if (listenerList.contains(listener)) return;
    listenerList.insert(listener);
    if (Initialised()) listener->OnInitializeSuccess();
}

void TemplateIapManager::TellListeners(Engine::FunctionRef<void(IIapListener&)> tell) const {
    for (const Ref<IIapListener>& listener : OrderedSet(listenerList)) {
        if (listener) tell(*listener);
    }
}

void TemplateIapManager::SetupExperiment(const RuntimeIapConfiguration::Iap& iap) {
    const auto experiments = GetInitialiser().Cast<BaseTemplateInitialiser>()->BaseExperimentManager();
    const auto experiment = New<Experiment>(this, experiments->CreateStringVariable(iap.suffix, {}, true));
    const std::string id = configuration->GetIapIdentifier(iap);
    experiment->HasChanged.Add(this, [this, id] { ExperimentHasChanged(id); });
    experimentMap.Add(id, experiment);
}

void TemplateIapManager::HandleFrame() {
    // Between its shutdown and its destruction the manager has no clock.
    if (!GetInitialiser()) return;
    for (const auto& [id, experiment] : experimentMap) experiment->Update();
}

std::optional<TemplateIapManager::Trial> TemplateIapManager::GetExperiment(const std::string& iap) const {
    const auto found = experimentMap.find(iap);
    return found == experimentMap.end() ? std::nullopt : found->second->Get();
}

std::optional<TemplateIapManager::Trial> TemplateIapManager::HasActiveExperiment() const {
    std::optional<Trial> latest;
    for (const auto& [id, experiment] : experimentMap) {
        if (experiment->Active() && (!latest || experiment->EndTime() > latest->endTime))
            latest = experiment->Get();
    }
    return latest;
}

}  // namespace Halvix::Template
