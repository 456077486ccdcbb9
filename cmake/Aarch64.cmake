# Cross-builds for 64-bit ARM Linux with Debian's cross compiler. LANES_SYSROOT names a folder into which the
# ARM builds of the libraries are unpacked (scripts/cross-check makes one); their headers are the same on every
# processor, so the machine's own are used where the folder has no copy. The tests run under qemu-user.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

set(LANES_SYSROOT "" CACHE PATH "The folder into which the ARM libraries are unpacked")
if(NOT IS_DIRECTORY "${LANES_SYSROOT}/usr/lib/aarch64-linux-gnu")
    message(FATAL_ERROR "LANES_SYSROOT does not hold ARM libraries: run scripts/cross-check")
endif()
set(libraries ${LANES_SYSROOT}/usr/lib/aarch64-linux-gnu)

set(CMAKE_FIND_ROOT_PATH ${LANES_SYSROOT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE BOTH)

# pkg-config reads the folder's descriptions, through a wrapper: a configure that has just begun loses what
# this file puts in its environment.
set(tools_folder ${CMAKE_BINARY_DIR}/cross-tools)
file(MAKE_DIRECTORY ${tools_folder})
file(WRITE ${tools_folder}/pkg-config "#!/bin/sh
PKG_CONFIG_LIBDIR=${libraries}/pkgconfig:${LANES_SYSROOT}/usr/share/pkgconfig:/usr/share/pkgconfig \\
PKG_CONFIG_SYSROOT_DIR=${LANES_SYSROOT} exec pkg-config \"$@\"
")
file(CHMOD ${tools_folder}/pkg-config PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
    WORLD_READ WORLD_EXECUTE)
set(PKG_CONFIG_EXECUTABLE ${tools_folder}/pkg-config CACHE FILEPATH "" FORCE)

# After the compiler's own C library, whose headers the unpacked one's would otherwise hide.
set(CMAKE_CXX_FLAGS_INIT "-idirafter ${LANES_SYSROOT}/usr/include/aarch64-linux-gnu")

# mold links ARM too, but the compiler looks for it under the target's name.
find_program(LANES_MOLD mold)
if(LANES_MOLD)
    file(CREATE_LINK ${LANES_MOLD} ${tools_folder}/ld.mold SYMBOLIC)
    set(linker_search "-B${tools_folder}/")
endif()
set(CMAKE_EXE_LINKER_FLAGS_INIT "${linker_search} -L${libraries} -Wl,-rpath-link,${libraries}")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "${CMAKE_EXE_LINKER_FLAGS_INIT}")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "${CMAKE_EXE_LINKER_FLAGS_INIT}")

# The drawing tests find Mesa's software renderer in the folder too.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L /usr/aarch64-linux-gnu
    -E LD_LIBRARY_PATH=${libraries}:${libraries}/pulseaudio
    -E LIBGL_DRIVERS_PATH=${libraries}/dri
    -E __EGL_VENDOR_LIBRARY_DIRS=${LANES_SYSROOT}/usr/share/glvnd/egl_vendor.d)
