# Read by CTest before it runs anything (a test directory's TEST_INCLUDE_FILES), once per test
# program: lists the program's tests and adds one CTest test per shard of them. GoogleTest deals
# the tests of a program out to its shards in turn, so the slow tests of one suite land in
# different shards. Set by the including file: VITALUNE_SHARD_PROGRAM, VITALUNE_SHARD_NAME,
# VITALUNE_SHARD_DIR, VITALUNE_SHARD_SIZE, VITALUNE_SHARD_LABELS.

if(NOT EXISTS "${VITALUNE_SHARD_PROGRAM}")
    add_test("${VITALUNE_SHARD_NAME}_NOT_BUILT" "${VITALUNE_SHARD_NAME}_NOT_BUILT")
    return()
endif()

execute_process(COMMAND "${VITALUNE_SHARD_PROGRAM}" --gtest_list_tests
    WORKING_DIRECTORY "${VITALUNE_SHARD_DIR}" TIMEOUT 60
    OUTPUT_VARIABLE listing ERROR_VARIABLE listing_errors RESULT_VARIABLE listing_status)
if(NOT listing_status EQUAL 0)
    # The same listing again, as a test, so that the run fails and shows why.
    add_test("${VITALUNE_SHARD_NAME}_CANNOT_LIST_ITS_TESTS" "${VITALUNE_SHARD_PROGRAM}"
        --gtest_list_tests)
    set_tests_properties("${VITALUNE_SHARD_NAME}_CANNOT_LIST_ITS_TESTS" PROPERTIES
        WORKING_DIRECTORY "${VITALUNE_SHARD_DIR}")
    return()
endif()

# "Suite." lines, then "  Test" lines (either may end in "  # parameter"); disabled ones are not
# run, so they are not counted.
string(REPLACE ";" "," listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(count 0)
set(suite_disabled FALSE)
foreach(line IN LISTS lines)
    if(line MATCHES "^  ([^ ]+)")
        if(NOT suite_disabled AND NOT CMAKE_MATCH_1 MATCHES "^DISABLED_")
            math(EXPR count "${count} + 1")
        endif()
    elseif(line MATCHES "^([^ ]+)\\.")
        if(CMAKE_MATCH_1 MATCHES "(^|/)DISABLED_")
            set(suite_disabled TRUE)
        else()
            set(suite_disabled FALSE)
        endif()
    endif()
endforeach()
if(count EQUAL 0)
    return()
endif()

math(EXPR shards "(${count} + ${VITALUNE_SHARD_SIZE} - 1) / ${VITALUNE_SHARD_SIZE}")
math(EXPR last "${shards} - 1")
foreach(index RANGE ${last})
    set(test "${VITALUNE_SHARD_NAME}.${index}")
    add_test("${test}" "${VITALUNE_SHARD_PROGRAM}")
    set_tests_properties("${test}" PROPERTIES
        ENVIRONMENT "GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${index}"
        WORKING_DIRECTORY "${VITALUNE_SHARD_DIR}")
    if(VITALUNE_SHARD_LABELS)
        set_tests_properties("${test}" PROPERTIES LABELS "${VITALUNE_SHARD_LABELS}")
    endif()
endforeach()
