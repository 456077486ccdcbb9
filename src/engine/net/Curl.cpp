/*
 * Opens libcurl at run time and fills a Curl with pointers to its functions, which callers reach
 * through LoadCurl.
 */
#include "engine/net/Curl.h"

#include <dlfcn.h>

#include <string>

#include "engine/object/Errors.h"

namespace Engine {
namespace {

Curl Load() {
    void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    if (!library) throw NotSupportedError(std::string("libcurl cannot be loaded: ") + dlerror());

    Curl curl;
    const auto find = [&]<typename Function>(Function& function, const char* name) {
        // The member's own type supplies the cast, so a name added to ENGINE_CURL_FUNCTIONS needs
        // no change here.
        function = reinterpret_cast<Function>(dlsym(library, name));
        if (!function) throw NotSupportedError(std::string("libcurl has no ") + name);
    };
#define ENGINE_CURL_FIND(name) find(curl.name, "curl_" #name);
    ENGINE_CURL_FUNCTIONS(ENGINE_CURL_FIND)
#undef ENGINE_CURL_FIND
    curl.global_init(CURL_GLOBAL_DEFAULT);
    return curl;  // It stays loaded until the process ends.
}

}  // namespace

const Curl& LoadCurl() {
    // Load runs once even when threads race here; if it throws, the next call tries again.
    static const Curl curl = Load();
    return curl;
}

}  // namespace Engine
