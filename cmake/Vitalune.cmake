# Helpers shared by every library, test and benchmark directory.

# Precompiled headers: three sets (standard library; plus JSON; plus GoogleTest for tests), each
# compiled once by an anchor target and reused by every target whose compile flags match. The JSON
# set also declares the JSON reader and writer extern, which vitalune_json_templates compiles once.
# Warnings and sanitizer flags are the same for every target, and every target has threads
# (Foundation links them), so every target can reuse them: a set compiled with other macros would be
# ignored.
# With GCC only: clang's precompiled headers hold the absolute paths of the headers they were made
# from, so to the compiler cache every object compiled against them differs from clone to clone,
# and a second clone of a commit would compile everything again (they save clang under a tenth).
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    set(vitalune_pch_default ON)
else()
    set(vitalune_pch_default OFF)
endif()
option(VITALUNE_PCH "Reuse precompiled standard, JSON and GoogleTest headers" ${vitalune_pch_default})
set(VITALUNE_PCH_DIR ${CMAKE_CURRENT_LIST_DIR}/pch)

# vitalune_precompiled_headers(): makes the anchors; called once all packages are found.
function(vitalune_precompiled_headers)
    if(NOT VITALUNE_PCH)
        return()
    endif()
    add_library(vitalune_pch_std STATIC ${VITALUNE_PCH_DIR}/Empty.cpp)
    target_link_libraries(vitalune_pch_std PRIVATE vitalune_warnings Threads::Threads)
    target_precompile_headers(vitalune_pch_std PRIVATE ${VITALUNE_PCH_DIR}/Standard.hpp)

    add_library(vitalune_pch_json STATIC ${VITALUNE_PCH_DIR}/Empty.cpp)
    target_link_libraries(vitalune_pch_json PRIVATE vitalune_warnings Threads::Threads
        nlohmann_json::nlohmann_json)
    target_precompile_headers(vitalune_pch_json PRIVATE ${VITALUNE_PCH_DIR}/Json.hpp)
    # The JSON reader and writer that the JSON set declares extern (JsonTemplates.hpp): linked by
    # every target that compiles with the JSON or the test set.
    add_library(vitalune_json_templates STATIC ${VITALUNE_PCH_DIR}/JsonTemplates.cpp)
    target_link_libraries(vitalune_json_templates PRIVATE vitalune_warnings
        PUBLIC nlohmann_json::nlohmann_json)

    if(TARGET GTest::gtest)
        add_library(vitalune_pch_tests STATIC ${VITALUNE_PCH_DIR}/Empty.cpp)
        vitalune_test_optimization(vitalune_pch_tests)
        target_link_libraries(vitalune_pch_tests PRIVATE vitalune_warnings Threads::Threads
            nlohmann_json::nlohmann_json GTest::gtest GTest::gmock)
        target_precompile_headers(vitalune_pch_tests PRIVATE ${VITALUNE_PCH_DIR}/Tests.hpp)
    endif()
endfunction()

# vitalune_pch_anchor(NAME HEADER [TESTS] [LIBS ...]): one more anchor, for a group of targets
# whose sources share more than the sets above: HEADER (in VITALUNE_PCH_DIR) compiled with LIBS'
# include folders and the calling directory's options, and with TESTS as a test program compiles
# (vitalune_test_optimization, GoogleTest's options). The group's targets name it as their PCH.
# Made once: a second call does nothing.
function(vitalune_pch_anchor name header)
    cmake_parse_arguments(ARG "TESTS" "" "LIBS" ${ARGN})
    if(NOT VITALUNE_PCH OR TARGET ${name})
        return()
    endif()
    add_library(${name} STATIC ${VITALUNE_PCH_DIR}/Empty.cpp)
    target_link_libraries(${name} PRIVATE vitalune_warnings Threads::Threads ${ARG_LIBS})
    if(ARG_TESTS)
        vitalune_test_optimization(${name})
        target_link_libraries(${name} PRIVATE nlohmann_json::nlohmann_json GTest::gtest GTest::gmock)
    endif()
    target_precompile_headers(${name} PRIVATE ${VITALUNE_PCH_DIR}/${header})
endfunction()

# Test code compiles at its own optimisation level (after the build type's, so it wins): the tests
# spend far less time running than compiling, and -Og compiles them a sixth faster than -O1.
# Libraries keep the build type's level. Empty: the build type's level for tests too.
set(VITALUNE_TEST_OPTIMIZATION "-Og" CACHE STRING "Optimisation flag for test code")

# The app's own code (the libraries under Vitalune/, the programs under Tools/) may compile at a
# level of its own too (vitalune_app_optimization): that code wires controls to streams, lays out
# screens and moves records, while what the tests wait on (drawing, layout, video, beat finding)
# lies in the platform layer and the engine, which keep the build type's level. The default preset
# sets -Og, which compiles the app's libraries a quarter faster than -O2; the app driven by a
# script runs as fast as before, while -Og everywhere doubles the tests' run time. Empty: the build
# type's level, as in the release build, whose benchmarks time the screens.
set(VITALUNE_APP_OPTIMIZATION "" CACHE STRING "Optimisation flag for the app's libraries and programs")

# vitalune_app_optimization(): the targets of the calling directory and those below it compile at
# VITALUNE_APP_OPTIMIZATION.
macro(vitalune_app_optimization)
    if(VITALUNE_APP_OPTIMIZATION)
        add_compile_options(${VITALUNE_APP_OPTIMIZATION})
    endif()
endmacro()

# vitalune_test_optimization(TARGET): TARGET compiles at VITALUNE_TEST_OPTIMIZATION.
function(vitalune_test_optimization target)
    if(VITALUNE_TEST_OPTIMIZATION)
        target_compile_options(${target} PRIVATE ${VITALUNE_TEST_OPTIMIZATION})
    endif()
endfunction()

# vitalune_reuse_pch(TARGET ANCHOR): TARGET compiles with ANCHOR's precompiled headers.
function(vitalune_reuse_pch target anchor)
    if(VITALUNE_PCH AND TARGET ${anchor})
        target_precompile_headers(${target} REUSE_FROM ${anchor})
        set_property(TARGET ${target} PROPERTY VITALUNE_PCH_ANCHOR ${anchor})
        if(NOT anchor STREQUAL vitalune_pch_std)
            target_link_libraries(${target} PRIVATE vitalune_json_templates)
        endif()
    endif()
endfunction()

# vitalune_library(NAME SOURCES ... [PUBLIC_LIBS ...] [PRIVATE_LIBS ...] [UNITY_BATCH SIZE]
#                  [UNITY_PARTS N] [PCH ANCHOR])
# A static library whose headers are included as "<Dir>/<Header>.hpp" from its parent directory.
# A library that links the JSON library reuses the precompiled headers that hold it; PCH names
# another anchor (vitalune_pch_anchor).
# With VITALUNE_UNITY_LIBRARIES its sources compile in unity files of about UNITY_BATCH, by default
# VITALUNE_UNITY_LIBRARY_BATCH, each in UNITY_PARTS pieces while one of its sources is changed
# (vitalune_unity_sources), gathered once the directory is read, so source properties set after
# this call still count: a source marked SKIP_UNITY_BUILD_INCLUSION, or
# with compile definitions, options or flags of its own, compiles alone.
function(vitalune_library name)
    cmake_parse_arguments(ARG "" "INCLUDE_ROOT;UNITY_BATCH;UNITY_PARTS;PCH"
        "SOURCES;PUBLIC_LIBS;PRIVATE_LIBS" ${ARGN})
    if(NOT ARG_UNITY_BATCH)
        set(ARG_UNITY_BATCH ${VITALUNE_UNITY_LIBRARY_BATCH})
    endif()
    if(VITALUNE_UNITY_LIBRARIES)
        add_library(${name} STATIC)
        vitalune_unity_later(${name} ${ARG_UNITY_BATCH} ${ARG_SOURCES})
        set_property(TARGET ${name} PROPERTY VITALUNE_UNITY_PARTS ${ARG_UNITY_PARTS})
    else()
        add_library(${name} STATIC ${ARG_SOURCES})
    endif()
    if(NOT ARG_INCLUDE_ROOT)
        get_filename_component(ARG_INCLUDE_ROOT "${CMAKE_CURRENT_SOURCE_DIR}/.." ABSOLUTE)
    endif()
    target_include_directories(${name} PUBLIC ${ARG_INCLUDE_ROOT})
    target_link_libraries(${name} PUBLIC ${ARG_PUBLIC_LIBS} PRIVATE vitalune_warnings ${ARG_PRIVATE_LIBS})
    if(ARG_PCH)
        vitalune_reuse_pch(${name} ${ARG_PCH})
    elseif("nlohmann_json::nlohmann_json" IN_LIST ARG_PUBLIC_LIBS OR
       "nlohmann_json::nlohmann_json" IN_LIST ARG_PRIVATE_LIBS)
        vitalune_reuse_pch(${name} vitalune_pch_json)
    else()
        vitalune_reuse_pch(${name} vitalune_pch_std)
    endif()
endfunction()

# vitalune_unity_later(TARGET BATCH SOURCES ...): TARGET gets SOURCES in unity files of about BATCH
# sources once its directory is read (vitalune_add_unity_sources).
function(vitalune_unity_later target batch)
    set_property(TARGET ${target} PROPERTY VITALUNE_UNITY_INPUTS ${ARGN})
    set_property(TARGET ${target} PROPERTY VITALUNE_UNITY_BATCH ${batch})
    cmake_language(EVAL CODE "cmake_language(DEFER CALL vitalune_add_unity_sources [[${target}]])")
endfunction()

# vitalune_add_unity_sources(TARGET): adds TARGET's held-back sources, those that may share a file
# in unity files, the others as they are.
function(vitalune_add_unity_sources target)
    get_property(inputs TARGET ${target} PROPERTY VITALUNE_UNITY_INPUTS)
    get_property(batch TARGET ${target} PROPERTY VITALUNE_UNITY_BATCH)
    set(shared "")
    set(alone "")
    foreach(source ${inputs})
        get_source_file_property(skip ${source} SKIP_UNITY_BUILD_INCLUSION)
        set(own FALSE)
        foreach(property COMPILE_DEFINITIONS COMPILE_OPTIONS COMPILE_FLAGS INCLUDE_DIRECTORIES)
            get_source_file_property(value ${source} ${property})
            if(value)
                set(own TRUE)
            endif()
        endforeach()
        if(skip OR own OR NOT source MATCHES "\\.(cpp|cc|cxx)$")
            list(APPEND alone ${source})
        else()
            list(APPEND shared ${source})
        endif()
    endforeach()
    vitalune_unity_sources(batches ${target} ${batch} ${shared})
    target_sources(${target} PRIVATE ${batches} ${alone})
    # The sources that may share a file, one per line relative to the source folder, for the check
    # that no two of them define one file-local name (scripts/check-file-local-names).
    set(listed "")
    foreach(source ${shared})
        get_filename_component(source ${source} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
        file(RELATIVE_PATH source ${PROJECT_SOURCE_DIR} ${source})
        string(APPEND listed "${source}\n")
    endforeach()
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/UnitySources/${target}.txt CONTENT "${listed}" @ONLY)
endfunction()
option(VITALUNE_UNITY_LIBRARIES "Compile libraries and the program as unity files" ON)
# About how many sources share a unity file. The sources of one target include mostly the same
# headers and compile mostly the same templates, which each file does once: fewer, larger files
# cost less in all. Files of about 32 screens compile the screens library in a fifth less CPU time
# than files of 12, and files of about 64 the whole build in a seventh less than files of 32; the
# biggest, of some 130 screens, holds up to 3 GB at its peak (VITALUNE_COMPILE_MEMORY). The
# sanitizer presets, whose compiles hold more, keep files of 12. A failing test's file is still
# named by the compiler and by the test's own name.
set(VITALUNE_UNITY_LIBRARY_BATCH 64 CACHE STRING "About how many library sources share a unity file")
set(VITALUNE_UNITY_TEST_BATCH 64 CACHE STRING "About how many test sources share a unity file")
# The screens' libraries and their test programs, where a developer spends most edits, use smaller
# files, each in VITALUNE_UNITY_EDIT_PARTS pieces while one of its sources is changed: the first
# change to a source after a commit compiles its unity file again without it (vitalune_unity_edits),
# which a file of 64 screens took 40 seconds to do, and one of 64 tests a minute, on one core. The
# files of the screens' test programs of the whole app (Main/), whose every source parses most of
# the app's headers, keep their size. Their own precompiled headers (vitalune_pch_anchor) keep what
# the smaller files cost a clean build small. Files of 20 screens, in pieces of about six while one
# is changed, compile again in about the time the changed screen takes alone; a test's file pays
# some 7 seconds for the test harness's headers whatever it holds, so they hold 12 (pieces of
# about four). Both together cost a clean build about a twelfth more CPU time than files of 64.
set(VITALUNE_UNITY_SCREENS_BATCH 20 CACHE STRING "About how many screens' sources share a unity file")
set(VITALUNE_UNITY_SCREEN_TESTS_BATCH 12 CACHE STRING
    "About how many sources of the screens' test programs share a unity file")
# One fewer than the cores a build runs on (4 here), so that the companion compiles beside them.
set(VITALUNE_UNITY_EDIT_PARTS 3 CACHE STRING
    "Into how many pieces a unity file of the screens' splits while one of its sources is changed")

# vitalune_unity_sources(VAR NAME SIZE SOURCES ...): VAR becomes files of the build that each
# include a few of SOURCES, named relative to themselves (CMake's own unity files name them by
# absolute path, which would keep another clone of the same commit from compiling from the cache).
# Where one file ends and the next begins is decided by the sources' own names, not by their
# positions: once a file holds half of SIZE, a new one starts at every source whose path in the
# source tree hashes to 0 modulo half of SIZE (so about SIZE a file, and no file of one or two
# sources: every file parses the same headers and compiles the same templates again), and at the
# latest after twice SIZE. A source added or removed then changes the file it falls into and
# seldom one more, and every other file still compiles from the cache; cut by position, every file
# after it would change. The path hashed is the one in the source tree, so every build folder cuts
# the same files.
# Each unity file has a companion that holds those of its sources the work tree has changed
# (vitalune_unity_edits): while a source is being edited, a build compiles it on its own instead
# of with the dozens beside it. A target whose VITALUNE_UNITY_PARTS is more than 1 gives each unity
# file that many pieces in all (the file and its parts, `<unity>_part<N>.cpp`): while one of its
# sources is changed, the others are shared among them, so the first build after the change
# compiles them on as many cores at once, where the one file would keep one core busy for as long
# as all of them take; the parts are empty otherwise, and compiled as companions are. Most
# companions are empty, and an empty file compiles in a hundredth of a second, where loading the precompiled headers takes half a second or more (some
# 160 companions would add a twentieth to a clean build): so a companion is compiled without the
# target's precompiled headers, and one that holds sources includes them itself, first, where
# GCC takes the precompiled form as it would from the command line.
function(vitalune_unity_sources var name size)
    get_property(anchor TARGET ${name} PROPERTY VITALUNE_PCH_ANCHOR)
    set(pch "")
    if(anchor)
        get_property(folder TARGET ${anchor} PROPERTY BINARY_DIR)
        set(pch ${folder}/CMakeFiles/${anchor}.dir/cmake_pch.hxx)
    endif()
    get_property(parts TARGET ${name} PROPERTY VITALUNE_UNITY_PARTS)
    if(NOT parts)
        set(parts 1)
    endif()
    math(EXPR cap "${size} * 2")
    math(EXPR least "(${size} + 1) / 2")
    set(batches "")
    set(entry "")
    set(count 0)
    set(first "")
    set(folder ${CMAKE_CURRENT_BINARY_DIR}/Unity)
    foreach(source ${ARGN} "")
        set(boundary FALSE)
        if(source STREQUAL "")
            set(boundary TRUE)
        else()
            get_filename_component(source ${source} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
            file(RELATIVE_PATH inTree ${PROJECT_SOURCE_DIR} ${source})
            string(MD5 hash "${inTree}")
            string(SUBSTRING "${hash}" 0 6 hash)
            math(EXPR remainder "0x${hash} % ${least}")
            if((remainder EQUAL 0 AND count GREATER_EQUAL least) OR count EQUAL cap)
                set(boundary TRUE)
            endif()
        endif()
        if(boundary AND count GREATER 0)
            # Named after its first source, so that the name too stays when others come and go.
            string(MD5 batch "${first}")
            string(SUBSTRING "${batch}" 0 8 batch)
            set(unity ${folder}/${name}_${batch}.cpp)
            set(edits ${folder}/${name}_${batch}_edits.cpp)
            set(more "")
            if(parts GREATER 1)
                foreach(part RANGE 2 ${parts})
                    list(APPEND more ${folder}/${name}_${batch}_part${part}.cpp)
                endforeach()
            endif()
            if(more)
                set_property(GLOBAL APPEND PROPERTY VITALUNE_UNITY_FILES
                    "vitalune_unity_parts([[${unity}]] [[${edits}]] [[${pch}]] [[${more}]]${entry})")
            else()
                set_property(GLOBAL APPEND PROPERTY VITALUNE_UNITY_FILES
                    "vitalune_unity_file([[${unity}]] [[${edits}]] [[${pch}]]${entry})")
            endif()
            set_property(GLOBAL APPEND PROPERTY VITALUNE_UNITY_OUTPUTS ${unity} ${edits} ${more})
            set_source_files_properties(${edits} ${more} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
            if(pch)
                # As on the command line: a precompiled form that does not fit is said.
                set_source_files_properties(${edits} ${more} PROPERTIES COMPILE_OPTIONS -Winvalid-pch)
            endif()
            list(APPEND batches ${unity} ${edits} ${more})
            set(entry "")
            set(count 0)
        endif()
        if(NOT source STREQUAL "")
            if(count EQUAL 0)
                set(first "${inTree}")
            endif()
            string(APPEND entry " [[${inTree}]]")
            math(EXPR count "${count} + 1")
        endif()
    endforeach()
    set_source_files_properties(${batches} PROPERTIES GENERATED TRUE)
    set_property(GLOBAL APPEND PROPERTY VITALUNE_UNITY_TARGETS ${name})
    set(${var} ${batches} PARENT_SCOPE)
endfunction()

# vitalune_unity_edits(): writes every unity file and its companion now, and makes the step that
# keeps them current before each build (cmake/UnityEdits.cmake); called once every directory is
# read. The step runs at every build, asks git which sources differ from the last commit, and
# rewrites a file only when what it includes changes, so a build that finds the same edits
# compiles nothing more. The first build after a source is changed compiles its unity file once
# more without it; from then on, a change to it compiles its companion only, until it is
# committed and goes back.
function(vitalune_unity_edits)
    get_property(files GLOBAL PROPERTY VITALUNE_UNITY_FILES)
    if(NOT files)
        return()
    endif()
    get_property(outputs GLOBAL PROPERTY VITALUNE_UNITY_OUTPUTS)
    get_property(targets GLOBAL PROPERTY VITALUNE_UNITY_TARGETS)
    set(manifest ${PROJECT_BINARY_DIR}/UnitySources/files.cmake)
    list(JOIN files "\n" content)
    file(CONFIGURE OUTPUT ${manifest} CONTENT "${content}\n" @ONLY)
    set(step ${CMAKE_COMMAND} -DVITALUNE_SOURCE_DIR=${PROJECT_SOURCE_DIR}
        -DVITALUNE_UNITY_MANIFEST=${manifest} -P ${PROJECT_SOURCE_DIR}/cmake/UnityEdits.cmake)
    execute_process(COMMAND ${step} RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "Could not write the unity files (${result})")
    endif()
    add_custom_target(vitalune_unity_edits COMMAND ${step} BYPRODUCTS ${outputs}
        COMMENT "Unity files: the sources changed since the last commit compile apart" VERBATIM)
    foreach(target ${targets})
        add_dependencies(${target} vitalune_unity_edits)
    endforeach()
endfunction()
# Deferred to the end of the top directory, once every directory below it has added its sources.
cmake_language(DEFER CALL vitalune_unity_edits)

# vitalune_test(NAME SOURCES ... LIBS ... [LABELS ...] [UNITY_BATCH SIZE] [UNITY_PARTS N]
#               [PCH ANCHOR])
# One GoogleTest executable; its tests are listed for CTest when ctest runs, in shards of
# VITALUNE_TESTS_PER_PROCESS. Its sources compile as a unity build in batches of about
# UNITY_BATCH, by default VITALUNE_UNITY_TEST_BATCH, files (the compiler still names the failing
# file), each in UNITY_PARTS pieces while one of its sources is changed, with the tests'
# precompiled headers or those of PCH, an anchor made with TESTS (vitalune_pch_anchor).
function(vitalune_test name)
    cmake_parse_arguments(ARG "" "UNITY_BATCH;UNITY_PARTS;PCH" "SOURCES;LIBS;LABELS" ${ARGN})
    if(NOT ARG_UNITY_BATCH)
        set(ARG_UNITY_BATCH ${VITALUNE_UNITY_TEST_BATCH})
    endif()
    if(NOT ARG_PCH)
        set(ARG_PCH vitalune_pch_tests)
    endif()
    # Every test program carries the leak checker's suppressions (used by sanitizer builds only).
    set(sources ${ARG_SOURCES} ${PROJECT_SOURCE_DIR}/tests/Support/LeakSuppressions.cpp)
    if(VITALUNE_UNITY_TESTS)
        add_executable(${name})
        vitalune_unity_later(${name} ${ARG_UNITY_BATCH} ${sources})
        set_property(TARGET ${name} PROPERTY VITALUNE_UNITY_PARTS ${ARG_UNITY_PARTS})
    else()
        add_executable(${name} ${sources})
    endif()
    # Shared test helpers are included as "Support/<Header>.hpp".
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} vitalune_warnings nlohmann_json::nlohmann_json
        GTest::gtest GTest::gmock GTest::gtest_main)
    vitalune_test_optimization(${name})
    vitalune_reuse_pch(${name} ${ARG_PCH})
    set(props "")
    if(ARG_LABELS)
        set(props PROPERTIES LABELS "${ARG_LABELS}")
    endif()
    if(VITALUNE_TESTS_PER_PROCESS GREATER 1)
        set(shards ${CMAKE_CURRENT_BINARY_DIR}/${name}_shards.cmake)
        file(GENERATE OUTPUT ${shards} CONTENT
"set(VITALUNE_SHARD_PROGRAM [==[$<TARGET_FILE:${name}>]==])
set(VITALUNE_SHARD_NAME [==[${name}]==])
set(VITALUNE_SHARD_DIR [==[${CMAKE_CURRENT_BINARY_DIR}]==])
set(VITALUNE_SHARD_SIZE ${VITALUNE_TESTS_PER_PROCESS})
set(VITALUNE_SHARD_LABELS [==[${ARG_LABELS}]==])
include([==[${PROJECT_SOURCE_DIR}/cmake/TestShards.cmake]==])
")
        set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${shards})
    else()
        gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
            WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR} ${props})
    endif()
endfunction()

# Tests run several to a process: a test program's tests are split into shards of about this many,
# one CTest test a shard (named PROGRAM.N; a failing shard's output names the failing tests).
# Starting a test process costs about 0.15 s of CPU, nearly all of it the dynamic loader binding
# some 150 shared libraries, which one process per test paid for every test. 1: one CTest test
# per test, named after it (`ctest -R Suite.Test`).
set(VITALUNE_TESTS_PER_PROCESS 8 CACHE STRING "How many tests run in one test process")
option(VITALUNE_UNITY_TESTS "Compile each test program as a unity build" ON)

# vitalune_source_path(VAR PATH): PATH as seen from this directory's build folder (the working folder
# of its tests), so that no absolute path of the checkout is compiled in and another clone of the
# same commit compiles to the same objects.
function(vitalune_source_path var path)
    file(RELATIVE_PATH relative ${CMAKE_CURRENT_BINARY_DIR} ${path})
    set(${var} ${relative} PARENT_SCOPE)
endfunction()

# vitalune_uses_clip_writer(TARGET): TARGET writes test clips with the app's placeholder clip
# generator, named by its path from TARGET's build folder (TestPaths::fromBuildFolder) so that no
# absolute path of the checkout is compiled in.
function(vitalune_uses_clip_writer target)
    get_target_property(folder vitalune-placeholder-clips BINARY_DIR)
    vitalune_source_path(writer ${folder}/vitalune-placeholder-clips)
    add_dependencies(${target} vitalune-placeholder-clips)
    target_compile_definitions(${target} PRIVATE VITALUNE_CLIP_WRITER="${writer}")
endfunction()

# vitalune_bench(NAME SOURCES ... LIBS ... [INCLUDES ...] [DEPENDS ...] [PATHS MACRO=PATH ...]
#                [CLIP_WRITER])
# A Google Benchmark program, built but not run by tests. INCLUDES: more include folders; DEPENDS:
# targets built before it (the files it reads); PATHS: each MACRO defined as PATH seen from the
# program's build folder (vitalune_source_path); CLIP_WRITER: it writes clips with the app's
# placeholder clip generator (vitalune_uses_clip_writer).
# The benchmarks' numbers come from the release build, which has no tests and builds one program
# per benchmark. Where the tests are built, the benchmarks are only built to show that they still
# build, and there they make one program, VitaluneBenchmarks (vitalune_bench_program), compiled like
# a test program: its sources share unity files, where some sixty programs of one source each
# parsed the same headers sixty times.
function(vitalune_bench name)
    cmake_parse_arguments(ARG "CLIP_WRITER" "" "SOURCES;LIBS;INCLUDES;DEPENDS;PATHS" ${ARGN})
    if(VITALUNE_BUILD_TESTS)
        foreach(source ${ARG_SOURCES})
            get_filename_component(source ${source} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
            set_property(GLOBAL APPEND PROPERTY VITALUNE_BENCH_SOURCES ${source})
        endforeach()
        foreach(list LIBS INCLUDES DEPENDS PATHS)
            set_property(GLOBAL APPEND PROPERTY VITALUNE_BENCH_${list} ${ARG_${list}})
        endforeach()
        if(ARG_CLIP_WRITER)
            set_property(GLOBAL PROPERTY VITALUNE_BENCH_CLIP_WRITER TRUE)
        endif()
        return()
    endif()
    add_executable(${name} ${ARG_SOURCES})
    vitalune_bench_settings(${name} "${ARG_LIBS}" "${ARG_INCLUDES}" "${ARG_DEPENDS}" "${ARG_PATHS}"
        ${ARG_CLIP_WRITER})
    vitalune_reuse_pch(${name} vitalune_pch_json)
endfunction()

# vitalune_bench_program(): in a build with tests, the one program of every benchmark added by
# vitalune_bench; called once every benchmark's folder is read.
function(vitalune_bench_program)
    if(NOT VITALUNE_BUILD_TESTS)
        return()
    endif()
    foreach(list SOURCES LIBS INCLUDES DEPENDS PATHS CLIP_WRITER)
        get_property(${list} GLOBAL PROPERTY VITALUNE_BENCH_${list})
    endforeach()
    # Programs that compile a source of the app's own (a command's listing) may share it.
    list(REMOVE_DUPLICATES SOURCES)
    if(VITALUNE_UNITY_TESTS)
        add_executable(VitaluneBenchmarks)
        vitalune_unity_later(VitaluneBenchmarks ${VITALUNE_UNITY_TEST_BATCH} ${SOURCES})
    else()
        add_executable(VitaluneBenchmarks ${SOURCES})
    endif()
    vitalune_bench_settings(VitaluneBenchmarks "${LIBS}" "${INCLUDES}" "${DEPENDS}" "${PATHS}"
        ${CLIP_WRITER})
    vitalune_test_optimization(VitaluneBenchmarks)
    # The tests' precompiled headers hold GoogleTest, compiled with its options (a macro of its
    # own); a program compiled without them cannot use those headers, and the compiler quietly
    # parses everything again.
    target_compile_options(VitaluneBenchmarks PRIVATE
        $<TARGET_PROPERTY:GTest::gtest,INTERFACE_COMPILE_OPTIONS>)
    vitalune_reuse_pch(VitaluneBenchmarks vitalune_pch_tests)
endfunction()

# vitalune_bench_settings(TARGET LIBS INCLUDES DEPENDS PATHS [CLIP_WRITER]): what vitalune_bench
# gives a benchmark program.
function(vitalune_bench_settings target libs includes depends paths)
    list(REMOVE_DUPLICATES libs)
    target_link_libraries(${target} PRIVATE ${libs} vitalune_warnings nlohmann_json::nlohmann_json
        benchmark::benchmark vitalune_bench_main)
    if(includes)
        list(REMOVE_DUPLICATES includes)
        target_include_directories(${target} PRIVATE ${includes})
    endif()
    if(depends)
        list(REMOVE_DUPLICATES depends)
        add_dependencies(${target} ${depends})
    endif()
    foreach(entry ${paths})
        string(FIND "${entry}" "=" at)
        string(SUBSTRING "${entry}" 0 ${at} macro)
        math(EXPR at "${at} + 1")
        string(SUBSTRING "${entry}" ${at} -1 path)
        vitalune_source_path(relative ${path})
        target_compile_definitions(${target} PRIVATE ${macro}="${relative}")
    endforeach()
    if(ARGN)
        vitalune_uses_clip_writer(${target})
    endif()
endfunction()

# vitalune_write_library_map(): writes LibraryMap.txt in the build folder, one line per library and
# program of the source tree (tests and benchmarks aside): its name, its kind, its source files and
# what it links, each relative to the source folder where it is a file of it, fields separated by
# tabs and items by ";". scripts/architecture-table turns it into the architecture page's table and
# scripts/check-layers into the layers' check. Called at the end of the top-level directory, once
# every library has its sources.
function(vitalune_write_library_map)
    vitalune_directory_targets(targets ${PROJECT_SOURCE_DIR})
    set(lines "")
    foreach(target ${targets})
        get_property(kind TARGET ${target} PROPERTY TYPE)
        get_property(dir TARGET ${target} PROPERTY SOURCE_DIR)
        file(RELATIVE_PATH inTree ${PROJECT_SOURCE_DIR} ${dir})
        # The precompiled headers' anchors and the JSON templates serve every target alike.
        if(NOT kind MATCHES "^(STATIC_LIBRARY|MODULE_LIBRARY|SHARED_LIBRARY|EXECUTABLE)$"
           OR target MATCHES "^vitalune_(pch|json)" OR inTree MATCHES "^(tests|bench)(/|$)")
            continue()
        endif()
        get_property(sources TARGET ${target} PROPERTY VITALUNE_UNITY_INPUTS)
        get_property(own TARGET ${target} PROPERTY SOURCES)
        set(files "")
        foreach(source ${sources} ${own})
            get_filename_component(source ${source} ABSOLUTE BASE_DIR ${dir})
            cmake_path(IS_PREFIX PROJECT_SOURCE_DIR ${source} NORMALIZE inSource)
            cmake_path(IS_PREFIX PROJECT_BINARY_DIR ${source} NORMALIZE inBuild)
            if(inSource AND NOT inBuild)
                file(RELATIVE_PATH source ${PROJECT_SOURCE_DIR} ${source})
                # What a sanitizer build adds from the tests' support is not the target's own.
                if(NOT source MATCHES "^(tests|bench)/")
                    list(APPEND files ${source})
                endif()
            endif()
        endforeach()
        get_property(links TARGET ${target} PROPERTY LINK_LIBRARIES)
        list(FILTER links EXCLUDE REGEX "^(vitalune_(pch|json|warnings)|\\$<)")
        string(APPEND lines "${target}\t${kind}\t${files}\t${links}\n")
    endforeach()
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/LibraryMap.txt CONTENT "${lines}" @ONLY)
endfunction()

# vitalune_directory_targets(VAR DIR): the targets defined in DIR and the directories below it.
function(vitalune_directory_targets var dir)
    get_property(found DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    get_property(subdirectories DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    foreach(subdirectory ${subdirectories})
        vitalune_directory_targets(below ${subdirectory})
        list(APPEND found ${below})
    endforeach()
    set(${var} ${found} PARENT_SCOPE)
endfunction()
