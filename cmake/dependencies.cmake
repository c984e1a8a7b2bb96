find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
find_library(MBEDCRYPTO mbedcrypto REQUIRED)

# Only the engine is given these libraries' headers.
pkg_check_modules(Platform REQUIRED IMPORTED_TARGET
    sdl2 SDL2_image glesv2 egl freetype2 harfbuzz libunibreak libutf8proc openal sndfile)
