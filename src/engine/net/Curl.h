#pragma once

#include <curl/curl.h>

namespace Engine {

// The functions of libcurl that the game uses, one member each, without their "curl_" prefix.
// clang-format off
#define ENGINE_CURL_FUNCTIONS(X) \
    X(global_init) \
    X(easy_init) \
    X(easy_cleanup) \
    X(easy_setopt) \
    X(easy_getinfo) \
    X(easy_strerror) \
    X(multi_init) \
    X(multi_cleanup) \
    X(multi_add_handle) \
    X(multi_remove_handle) \
    X(multi_perform) \
    X(multi_info_read) \
    X(multi_poll) \
    X(multi_wakeup) \
    X(multi_strerror) \
    X(slist_append) \
    X(slist_free_all) \
    X(url) \
    X(url_cleanup) \
    X(url_get) \
    X(url_set) \
    X(free)
// clang-format on

/// libcurl, loaded when something first needs it, so that a game that never goes online loads neither it nor
/// the two dozen libraries that it brings.
struct Curl {
#define ENGINE_CURL_MEMBER(name) decltype(&::curl_##name) name = nullptr;
    ENGINE_CURL_FUNCTIONS(ENGINE_CURL_MEMBER)
#undef ENGINE_CURL_MEMBER
};

/// Throws NotSupportedError when libcurl cannot be loaded.
const Curl& LoadCurl();

/// For unique_ptr: gives back what libcurl made, with the member that frees it.
template <auto Free>
struct CurlDeleter {
    template <typename Made>
    void operator()(Made* made) const {
        (LoadCurl().*Free)(made);
    }
};

}  // namespace Engine
