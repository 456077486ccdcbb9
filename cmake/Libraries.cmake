# The third-party libraries, as one target.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(THIRD_PARTY REQUIRED
    sdl2 glesv2 stb freetype2 harfbuzz icu-uc icu-i18n fmt bullet openal sqlite3 yaml-cpp libcrypto zlib)
# Only its header: the game loads libcurl when it first goes online.
pkg_check_modules(CURL REQUIRED libcurl)

add_library(third_party INTERFACE)
target_include_directories(third_party SYSTEM INTERFACE ${THIRD_PARTY_INCLUDE_DIRS} ${CURL_INCLUDE_DIRS})
target_link_libraries(third_party INTERFACE ${THIRD_PARTY_LINK_LIBRARIES} Threads::Threads ${CMAKE_DL_LIBS})
