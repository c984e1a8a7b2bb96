include(GoogleTest)

ostrel_glob(support_sources tests/support/*.cpp)
add_library(support OBJECT ${support_sources})
target_include_directories(support PUBLIC tests)
target_link_libraries(support PUBLIC engine GTest::gtest)
target_precompile_headers(support PRIVATE ${OSTREL_COMMON_HEADERS} <gtest/gtest.h>)

function(ostrel_add_tool name)
    add_executable(${name} ${ARGN})
    target_link_libraries(${name} PRIVATE engine game support)
    target_precompile_headers(${name} REUSE_FROM support)
    add_dependencies(${name} bake)
endfunction()

# Each folder of tests/ is a program of its own: tests/battle builds battle_tests.
ostrel_glob(test_sources tests/*_test.cpp)
list(TRANSFORM test_sources REPLACE "^tests/([^/]+)/.*" "\\1" OUTPUT_VARIABLE test_folders)
list(REMOVE_DUPLICATES test_folders)
foreach(folder ${test_folders})
    ostrel_glob(sources tests/${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    ostrel_add_tool(${folder}_tests ${sources})
    target_link_libraries(${folder}_tests PRIVATE GTest::gtest_main)
    # The software driver starts a drawing thread for each core. The leak checker stops every thread when one of the
    # engine's drawing tests ends, and it crashed now and then on one that was going at that moment; two are plenty.
    set(properties "")
    if(folder STREQUAL "engine")
        set(properties ENVIRONMENT LP_NUM_THREADS=2)
    endif()
    # A real window's pictures are taken a moment after each change, which a machine busy with other tests can
    # make too short: they run alone.
    if(folder STREQUAL "window")
        set(properties RUN_SERIAL TRUE)
    endif()
    gtest_discover_tests(${folder}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 600 ${properties})
endforeach()

ostrel_glob(playtest_sources tests/playtest/*.cpp)
list(FILTER playtest_sources EXCLUDE REGEX "_test\\.cpp$")
ostrel_add_tool(ostrel-playtest ${playtest_sources})

# A few whole games, one for each kind of player.
add_test(NAME Playtest.Careful COMMAND ostrel-playtest --seed 1 --until quests=5 --input touch)
add_test(NAME Playtest.Random COMMAND ostrel-playtest --seed 2 --until quests=5 --input mouse --player random)
# Cells beyond the edge of a small map, which no drag of the map alone brings out from under the hand or the edge.
add_test(NAME Playtest.ByTheMapsEdge.Touch COMMAND ostrel-playtest --seed 19 --until quests=2 --input touch --player random)
add_test(NAME Playtest.ByTheMapsEdge.Mouse COMMAND ostrel-playtest --seed 12 --until quests=6 --input mouse --player random)
foreach(language zhhans zhhant ja ko)
    add_test(NAME Playtest.${language} COMMAND ostrel-playtest --seed 4 --until quests=3 --locale ${language})
endforeach()

# The whole campaign, from a new game to the credits; the debug builds would take too long over it.
if(CMAKE_BUILD_TYPE STREQUAL "Release")
    add_test(NAME Playtest.Campaign COMMAND ostrel-playtest --seed 11 --until credits --input touch)
    set_tests_properties(Playtest.Campaign PROPERTIES TIMEOUT 600)
endif()

# A game that is left and continued from its own data folder.
add_test(NAME Playtest.Continued COMMAND sh -c [[
    home=$(mktemp -d) && trap 'rm -rf "$home"' EXIT &&
    "$0" --seed 4 --until quests=2 --input mouse --home "$home" &&
    "$0" --seed 4 --until quests=2 --input mouse --home "$home" &&
    grep -q '"serialisedKeys":\[1,2,3\]' "$home"/GameSaves/Game_0]] $<TARGET_FILE:ostrel-playtest>)

# A game killed between saving a new slot and the settings has no Continue, but it can still be loaded.
add_test(NAME Playtest.LoadedWithoutContinue COMMAND sh -c [[
    home=$(mktemp -d) && trap 'rm -rf "$home"' EXIT &&
    "$0" --seed 4 --until quests=1 --home "$home" &&
    sed -i 's/"lastSlot":0/"lastSlot":-1/' "$home"/gameSettings &&
    "$0" --seed 4 --until quests=1 --home "$home"]] $<TARGET_FILE:ostrel-playtest>)

# A quest sent from a home that holds a campaign: a Super Chump goes out as one, and not as the Chump already hired there.
add_test(NAME Playtest.QuestFromAHome COMMAND sh -c [[
    home=$(mktemp -d) && trap 'rm -rf "$home"' EXIT &&
    "$0" --seed 4 --until quests=2 --home "$home" &&
    grep -q '"className":"Chump"' "$home"/GameSaves/Game_0 &&
    "$0" --seed 4 --home "$home" --quest 2A --class SuperChump &&
    grep -q '"className":"SuperChump"' "$home"/GameSaves/Game_0]] $<TARGET_FILE:ostrel-playtest>)

# A second game on the same data folder says that the game is already running, and the first plays on.
add_test(NAME Playtest.SecondCopy COMMAND sh -c [[
    home=$(mktemp -d); said=$(mktemp); trap 'kill $first; rm -rf "$home" "$said"' EXIT
    "$0" --seed 4 --until quests=100000 --home "$home" > /dev/null 2>&1 &
    first=$!
    while kill -0 $first && [ ! -e "$home/gameSettings" ]; do sleep 0.1; done
    ! "$0" --seed 5 --until quests=1 --home "$home" > "$said" 2>&1 &&
    grep -q 'The game is already running with the saves in' "$said" && kill -0 $first]] $<TARGET_FILE:ostrel-playtest>)

# Killed at a few random moments of play, the game continues from whole saves; --kills 200 for the long form.
add_test(NAME Playtest.Killed
    COMMAND ${OSTREL_PYTHON} ${PROJECT_SOURCE_DIR}/tests/playtest/killed.py $<TARGET_FILE:ostrel-playtest> --kills 4)

# A late game's slot and settings damaged in a few ways, each copy then played for a quest; the long form damages them
# 1500 times. The slowest of these quests, after emptied settings, takes a minute under the sanitizers on a busy
# machine, so a quest counts as hung only after three.
add_test(NAME Playtest.Damaged
    COMMAND ${OSTREL_PYTHON} ${PROJECT_SOURCE_DIR}/tests/playtest/damaged.py $<TARGET_FILE:ostrel-playtest>
        --flips 2 --damages 3 --late-quests 2 --seed 28 --at-once 1 --timeout 180)

# The monkey on a new game and a late one, each followed by a careful quest; the long form plays 500 000 steps in ten.
add_test(NAME Playtest.Monkey
    COMMAND ${OSTREL_PYTHON} ${PROJECT_SOURCE_DIR}/tests/playtest/monkey.py $<TARGET_FILE:ostrel-playtest>
        --steps 3000 --new 1 --late 1 --late-quests 2 --first-seed 3 --at-once 1)

# The hasty player through the tutorial of two new games, and a quest after it; the long form plays 30 on to three quests.
add_test(NAME Playtest.Hasty
    COMMAND ${OSTREL_PYTHON} ${PROJECT_SOURCE_DIR}/tests/playtest/hasty.py $<TARGET_FILE:ostrel-playtest>
        --seeds 2 --quests 1 --first-seed 3 --at-once 1)

# Short campaigns on the three screen shapes, with both devices and three speeds; the long form plays 100 to the credits.
add_test(NAME Playtest.Campaigns
    COMMAND ${OSTREL_PYTHON} ${PROJECT_SOURCE_DIR}/tests/playtest/campaigns.py $<TARGET_FILE:ostrel-playtest>
        --careful 0 --random 3 --quests 2 --first-seed 5 --at-once 1)

# The window's tests start a program of their own, and plug devices into SDL.
add_executable(window-fixture tests/window/main.cpp)
target_link_libraries(window-fixture PRIVATE engine)
add_dependencies(window_tests window-fixture ostrel)
target_link_libraries(window_tests PRIVATE PkgConfig::Platform)
set_target_properties(window_tests PROPERTIES DISABLE_PRECOMPILE_HEADERS ON)
set_source_files_properties(tests/window/window_test.cpp PROPERTIES
    COMPILE_DEFINITIONS "OSTREL_WINDOW_SCRIPTS=\"${PROJECT_SOURCE_DIR}/tests/window\";OSTREL_CMAKE=\"${CMAKE_COMMAND}\"")

ostrel_glob(bench_sources bench/*.cpp)
ostrel_add_tool(ostrel-bench ${bench_sources})
target_link_libraries(ostrel-bench PRIVATE benchmark::benchmark)

# The content test reads the translators' tables where they are kept.
set_source_files_properties(tests/assets/translations_test.cpp PROPERTIES SKIP_PRECOMPILE_HEADERS ON
    COMPILE_DEFINITIONS OSTREL_TRANSLATIONS="${PROJECT_SOURCE_DIR}/assets/Data/Locale/Translations")

# The set-up and the configuration as a player meets them, who has only what ./play installs.
add_test(NAME Setup.GameIsConfiguredWithoutTheTestsLibraries
    COMMAND sh ${PROJECT_SOURCE_DIR}/tests/setup/game_alone.sh ${PROJECT_SOURCE_DIR} ${CMAKE_COMMAND})
add_test(NAME Setup.WithoutRootItNamesTheCommandForRoot
    COMMAND sh ${PROJECT_SOURCE_DIR}/tests/setup/without_root.sh ${PROJECT_SOURCE_DIR}/tools/setup)
