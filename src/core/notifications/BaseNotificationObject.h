#pragma once

#include "core/managers/IInitialiser.h"
#include "core/notifications/IListenAndNotify.h"
#include "core/objects/EngineAsset.h"

namespace Halvix {

/// An asset that no manager owns, bound to an initialiser's bus. With a TProxy it also has a companion.
template <class TProxy = void>
class BaseNotificationObject;

template <>
class BaseNotificationObject<void>
    : public EngineAsset, public INotificationListener, public IListenAndNotify {
public:
    template <class TController>
    static Ref<TController> Create(const Ref<IInitialiser>& initialiser) {
        Ref<TController> object = CreateAsset<TController>();
        static_cast<BaseNotificationObject&>(*object).Setup(initialiser);
        return object;
    }

    /// Both stop its listening. After a reset it is still bound.
    void Reset() override;
    void Dispose() override;

protected:
    virtual void Setup(const Ref<IInitialiser>& ownerInitialiser);
    const Ref<IInitialiser>& GetInitialiser() const { return initialiser; }

private:
    NotificationManager& Bus() final;

    Ref<IInitialiser> initialiser;
    Ref<NotificationManager> notificationManager;
};

template <class TProxy>
class BaseNotificationObject : public BaseNotificationObject<> {
public:
    template <class TController>
    static Ref<TController> Create(const Ref<IInitialiser>& initialiser, TProxy proxy) {
        Ref<TController> object = CreateAsset<TController>();
        static_cast<BaseNotificationObject&>(*object).Setup(initialiser, std::move(proxy));
        return object;
    }

    virtual void Setup(const Ref<IInitialiser>& ownerInitialiser, TProxy ownProxy) {
        BaseNotificationObject<>::Setup(ownerInitialiser);
        proxy = std::move(ownProxy);
    }

    void Dispose() override {
        proxy = {};
        BaseNotificationObject<>::Dispose();
    }

protected:
    void Setup(const Ref<IInitialiser>&) override {
        throw InvalidOperationError("Incorrect version of Setup() called.");
    }
    const TProxy& Proxy() const { return proxy; }

private:
    TProxy proxy{};
};

}  // namespace Halvix
