# The few kinds of target that the project is made of. Each takes its sources from the calling folder.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

# Adds the sub-folder of `root` for each layer that has one, lowest layer first.
function(korvalen_add_layers root)
    set(layer_list ${PROJECT_SOURCE_DIR}/src/layers.txt)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${layer_list})
    file(STRINGS ${layer_list} lines REGEX "^[a-z]")
    file(GLOB present CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${root}/*/CMakeLists.txt)
    foreach(line IN LISTS lines)
        string(REGEX MATCH "^[a-z_]+" layer "${line}")
        if(${CMAKE_CURRENT_SOURCE_DIR}/${root}/${layer}/CMakeLists.txt IN_LIST present)
            add_subdirectory(${root}/${layer})
        endif()
    endforeach()
endfunction()

# korvalen_library(<name> [PUBLIC <library>...] [PRIVATE <library>...])
# Builds korvalen::<name> from every source below the folder, except the *_main.cpp of programs.
function(korvalen_library name)
    cmake_parse_arguments(ARG "" "" "PUBLIC;PRIVATE" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    list(FILTER sources EXCLUDE REGEX "_main\\.cpp$")
    add_library(korvalen_${name} STATIC ${sources})
    add_library(korvalen::${name} ALIAS korvalen_${name})
    cmake_path(GET CMAKE_CURRENT_SOURCE_DIR PARENT_PATH include_root)
    target_include_directories(korvalen_${name} PUBLIC ${include_root})
    target_link_libraries(korvalen_${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
endfunction()

# korvalen_program(<name> <main source> <library>...)
function(korvalen_program name main)
    add_executable(${name} ${main})
    target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()

# korvalen_tests(<name> <library>...)
# Builds <name>-tests, labelled <name>, from the folder's *_test.cpp, and <name>-benchmarks from its *_benchmark.cpp.
# The folder's other sources are fixtures, which other folders' tests can link as korvalen::<name>_fixtures.
function(korvalen_tests name)
    file(GLOB_RECURSE tests CONFIGURE_DEPENDS *_test.cpp)
    file(GLOB_RECURSE benchmarks CONFIGURE_DEPENDS *_benchmark.cpp)
    file(GLOB_RECURSE fixtures CONFIGURE_DEPENDS *.cpp)
    list(FILTER fixtures EXCLUDE REGEX "_(test|benchmark|fuzzer|main)\\.cpp$")

    set(shared korvalen_${name}_fixtures)
    if(fixtures)
        add_library(${shared} STATIC ${fixtures})
        target_link_libraries(${shared} PUBLIC korvalen::test_support ${ARGN})
    else()
        add_library(${shared} INTERFACE)
        target_link_libraries(${shared} INTERFACE korvalen::test_support ${ARGN})
    endif()
    add_library(korvalen::${name}_fixtures ALIAS ${shared})

    if(tests)
        korvalen_program(${name}-tests "${tests}" ${shared} GTest::gmock_main)
        # Optimising test bodies takes far longer than running them.
        target_compile_options(${name}-tests PRIVATE -O0)
        gtest_discover_tests(${name}-tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                             PROPERTIES LABELS ${name})
    endif()
    if(benchmarks)
        korvalen_program(${name}-benchmarks "${benchmarks}" ${shared} benchmark::benchmark_main)
    endif()
endfunction()
