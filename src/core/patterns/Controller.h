#pragma once

#include "core/execution/AsyncExecutorCollection.h"
#include "core/notifications/BaseNotificationObject.h"
#include "core/utilities/HandleHelper.h"

namespace Halvix {

/// Something that takes time to initialise, and says when it has.
class IController {
public:
    virtual ~IController() = default;

    Event<Ref<IController>> InitialisationHasCompleted;

    virtual bool IsInitialised() const = 0;
    virtual void Reset() = 0;
    virtual void Dispose() = 0;
};

/// Keeps a controller's state, and announces in the next frame that it has been initialised.
class ControllerInitialisationWrapper final : public Engine::Object {
public:
    enum class State { Uninitialised, Initialising, Initialised };

    ControllerInitialisationWrapper(Ref<AsyncExecutorCollection> asyncExecutors,
                                    std::function<void()> onInitialised)
        : asyncExecutors(std::move(asyncExecutors)), onInitialised(std::move(onInitialised)) {}

    /// True from the announcement on.
    bool IsInitialised() const { return state == State::Initialised; }
    /// True is ignored unless it is uninitialised. False cancels a pending announcement.
    void SetInitialised(bool value);
    void Reset();
    void Dispose();

private:
    void Announce();

    Ref<AsyncExecutorCollection> asyncExecutors;
    std::function<void()> onInitialised;
    Ref<IAsyncExecutor> completionHandle;
    State state = State::Uninitialised;
};

/// What the controllers with and without a proxy have in common.
template <class TProxy>
class NotificationControllerCore : public BaseNotificationObject<TProxy>, public IController {
public:
    bool IsInitialised() const override {
        return initialisationWrapper && initialisationWrapper->IsInitialised();
    }

    /// To announce again after this, a subclass sets itself uninitialised and then initialised.
    void Reset() override { BaseNotificationObject<TProxy>::Reset(); }

    void Dispose() override {
        DisposableHelper::DisposeAndMakeDefault(initialisationWrapper);
        InitialisationHasCompleted.Clear();
        BaseNotificationObject<TProxy>::Dispose();
    }

protected:
    /// Runs before the event is raised.
    virtual void OnInitialisationComplete() = 0;

    void SetInitialised(bool value) { initialisationWrapper->SetInitialised(value); }

    void CreateWrapper() {
        initialisationWrapper = New<ControllerInitialisationWrapper>(
            &this->GetAsynchronousExecutors(), Bind(this, &NotificationControllerCore::HandleInitialised));
    }

private:
    void HandleInitialised() {
        OnInitialisationComplete();
        InitialisationHasCompleted(this);
    }

    Ref<ControllerInitialisationWrapper> initialisationWrapper;
};

/// A controller with access to the bus, and with a TProxy also a companion. A subclass calls SetInitialised
/// when it is ready.
template <class TProxy = void>
class BaseNotificationController : public NotificationControllerCore<TProxy> {
public:
    void Setup(const Ref<IInitialiser>& ownerInitialiser, TProxy ownProxy) override {
        BaseNotificationObject<TProxy>::Setup(ownerInitialiser, std::move(ownProxy));
        this->CreateWrapper();
    }
};

template <>
class BaseNotificationController<void> : public NotificationControllerCore<void> {
protected:
    void Setup(const Ref<IInitialiser>& ownerInitialiser) override {
        BaseNotificationObject<>::Setup(ownerInitialiser);
        CreateWrapper();
    }
};

}  // namespace Halvix
