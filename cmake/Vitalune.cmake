# Helpers shared by every library, test and benchmark directory.

# vitalune_library(NAME SOURCES ... [PUBLIC_LIBS ...] [PRIVATE_LIBS ...])
# A static library whose headers are included as "<Dir>/<Header>.hpp" from its parent directory.
function(vitalune_library name)
    cmake_parse_arguments(ARG "" "INCLUDE_ROOT" "SOURCES;PUBLIC_LIBS;PRIVATE_LIBS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    if(NOT ARG_INCLUDE_ROOT)
        get_filename_component(ARG_INCLUDE_ROOT "${CMAKE_CURRENT_SOURCE_DIR}/.." ABSOLUTE)
    endif()
    target_include_directories(${name} PUBLIC ${ARG_INCLUDE_ROOT})
    target_link_libraries(${name} PUBLIC ${ARG_PUBLIC_LIBS} PRIVATE vitalune_warnings ${ARG_PRIVATE_LIBS})
endfunction()

# vitalune_test(NAME SOURCES ... LIBS ... [LABELS ...])
# One GoogleTest executable; its tests are listed for CTest when ctest runs.
function(vitalune_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;LABELS" ${ARGN})
    # Every test program carries the leak checker's suppressions (used by sanitizer builds only).
    add_executable(${name} ${ARG_SOURCES} ${PROJECT_SOURCE_DIR}/tests/Support/LeakSuppressions.cpp)
    # Shared test helpers are included as "Support/<Header>.hpp".
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} vitalune_warnings GTest::gtest GTest::gmock GTest::gtest_main)
    set(props "")
    if(ARG_LABELS)
        set(props PROPERTIES LABELS "${ARG_LABELS}")
    endif()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
        WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR} ${props})
endfunction()

# vitalune_bench(NAME SOURCES ... LIBS ...): a Google Benchmark program, built but not run by tests.
function(vitalune_bench name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} vitalune_warnings benchmark::benchmark benchmark::benchmark_main)
endfunction()
