#pragma once

namespace Halvix {
namespace Detail {

/// A destroyed object that is still held has things to let go of too.
template <class Pointer>
bool IsPresent(const Pointer& pointer) {
    if constexpr (requires { pointer.Readable(); }) {
        return pointer.Readable();
    } else {
        return static_cast<bool>(pointer);
    }
}

}  // namespace Detail

/// Cancels a handle that may be absent.
namespace HandleHelper {

template <class THandle>
void Cancel(THandle handle) {
    if (Detail::IsPresent(handle)) handle->Cancel();
}

template <class THandle>
void CancelAndMakeDefault(THandle& handle) {
    Cancel(handle);
    handle = {};
}

}  // namespace HandleHelper

namespace DisposableHelper {

/// Disposes an object that may be absent, and clears the variable.
template <class TDisposable>
void DisposeAndMakeDefault(TDisposable& disposable) {
    if (Detail::IsPresent(disposable)) disposable->Dispose();
    disposable = {};
}

}  // namespace DisposableHelper
}  // namespace Halvix
