find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_library(MBEDCRYPTO mbedcrypto REQUIRED)

# Only the engine is given these libraries' headers.
pkg_check_modules(Platform REQUIRED IMPORTED_TARGET
    sdl2 SDL2_image glesv2 egl freetype2 harfbuzz libunibreak libutf8proc openal sndfile)

# Only the tests and the benchmarks need these, and ./play does not install them: without them the game alone is built.
# OSTREL_TESTS=ON, as ./check gives it, makes them required.
option(OSTREL_TESTS "Stop the configuration where GoogleTest or Google Benchmark is missing" OFF)
if(OSTREL_TESTS)
    set(tests_need REQUIRED)
else()
    set(tests_need QUIET)
endif()
find_package(GTest ${tests_need})
find_package(benchmark ${tests_need})
