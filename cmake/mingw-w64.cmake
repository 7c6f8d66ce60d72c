# Cross build for 64-bit Windows with Debian's mingw-w64 (the POSIX thread model, for
# std::thread), run under Wine by scripts/lib/wine-run.sh. The runtime is linked statically, so a
# test or the program is one .exe with no DLL beside it.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(mingw x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${mingw}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw}-g++-posix)
set(CMAKE_RC_COMPILER ${mingw}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${mingw})
# The prefix of the libraries built for Windows by scripts/lib/build-windows-deps.sh.
if(QUELVO_WIN_DEPS)
    list(APPEND CMAKE_FIND_ROOT_PATH ${QUELVO_WIN_DEPS})
endif()
# Every library built there is static: FindOpenSSL then adds what OpenSSL needs of Windows.
set(OPENSSL_USE_STATIC_LIBS TRUE)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)

# Windows 7 and later; the wide-character API throughout.
add_compile_definitions(_WIN32_WINNT=0x0601 WINVER=0x0601 UNICODE _UNICODE)
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../scripts/lib/wine-run.sh)
