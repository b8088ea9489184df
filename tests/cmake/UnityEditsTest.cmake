# cmake/UnityEdits.cmake over a work tree of its own: which of a unity file's sources it includes,
# which it leaves to the companion, and that a run which finds the same edits writes nothing.
#
#     cmake -DVITALUNE_UNITY_EDITS=SCRIPT -DWORK=FOLDER -P UnityEditsTest.cmake
cmake_minimum_required(VERSION 3.25)

find_program(git git REQUIRED)
set(tree ${WORK}/tree)
set(out ${WORK}/out)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${tree}/Screens ${out})
# The test's tree is a repository of its own; outside it, git looks no further up.
set(ENV{GIT_CEILING_DIRECTORIES} ${WORK})
set(ENV{GIT_CONFIG_GLOBAL} /dev/null)
set(ENV{GIT_CONFIG_NOSYSTEM} 1)

function(run)
    execute_process(COMMAND ${git} ${ARGN} WORKING_DIRECTORY ${tree}
        RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE error)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "git ${ARGN}: ${error}")
    endif()
endfunction()

# Each case: a source, and where it stands when the script runs.
set(cases
    "Screens/Committed.cpp|committed"
    "Screens/View+Part.cpp|changed"
    "Screens/Staged.cpp|staged"
    "Screens/New.cpp|new"
    "Screens/Named with spaces.cpp|changed"
    "Screens/Other.cpp|committed")

# unpack(ENTRY): source and state of a case.
macro(unpack entry)
    string(REPLACE "|" ";" fields "${entry}")
    list(GET fields 0 source)
    list(GET fields 1 state)
endmacro()

foreach(entry ${cases})
    unpack("${entry}")
    if(NOT state STREQUAL "new")
        file(WRITE "${tree}/${source}" "int x;\n")
    endif()
endforeach()
run(init -q)
run(-c user.name=test -c user.email=test@example.com add -A)
run(-c user.name=test -c user.email=test@example.com commit -q -m sources)
foreach(entry ${cases})
    unpack("${entry}")
    if(NOT state STREQUAL "committed")
        file(APPEND "${tree}/${source}" "int y;\n")
    endif()
    if(state STREQUAL "staged")
        run(add "${source}")
    endif()
endforeach()

set(manifest ${WORK}/files.cmake)
set(sources "")
foreach(entry ${cases})
    unpack("${entry}")
    string(APPEND sources " [[${source}]]")
endforeach()
# Two unity files of the same sources: one of a target with precompiled headers, one without.
set(pch ${WORK}/build/CMakeFiles/anchor.dir/cmake_pch.hxx)
file(WRITE ${manifest}
    "vitalune_unity_file([[${out}/Unity.cpp]] [[${out}/Unity_edits.cpp]] [[${pch}]]${sources})\n"
    "vitalune_unity_file([[${out}/Plain.cpp]] [[${out}/Plain_edits.cpp]] [[]]${sources})\n"
    "vitalune_unity_parts([[${out}/Split.cpp]] [[${out}/Split_edits.cpp]] [[${pch}]] "
    "[[${out}/Split_part2.cpp;${out}/Split_part3.cpp]]${sources})\n")

function(write_unity_files tree)
    execute_process(COMMAND ${CMAKE_COMMAND} -DVITALUNE_SOURCE_DIR=${tree}
            -DVITALUNE_UNITY_MANIFEST=${manifest} -P ${VITALUNE_UNITY_EDITS}
        RESULT_VARIABLE result ERROR_VARIABLE error)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "UnityEdits.cmake failed: ${error}")
    endif()
endfunction()

# expect(FILE SOURCES ...): FILE includes exactly SOURCES (paths from the tree), in their order;
# a source PCH stands for the precompiled headers' header.
function(expect file)
    set(wanted "")
    foreach(source ${ARGN})
        if(source STREQUAL "PCH")
            file(RELATIVE_PATH relative ${out} ${pch})
            string(APPEND wanted "#include \"${relative}\"\n")
            continue()
        endif()
        file(RELATIVE_PATH relative ${out} "${tree}/${source}")
        string(APPEND wanted "#include \"${relative}\"\n")
    endforeach()
    file(READ ${file} content)
    if(NOT content STREQUAL wanted)
        message(FATAL_ERROR "${file} holds\n${content}\nwhere it should hold\n${wanted}")
    endif()
endfunction()

# expect_compiled_apart(FILE SOURCES ...): FILE, compiled without the target's precompiled headers,
# includes exactly SOURCES after their header, or nothing at all when SOURCES is empty.
function(expect_compiled_apart file)
    if(ARGN)
        expect(${file} PCH ${ARGN})
    else()
        expect(${file})
    endif()
endfunction()

# expect_split(KEPT APART): both unity files include the sources of the list KEPT, and their
# companions those of APART, the one of the target with precompiled headers their header first.
function(expect_split kept apart)
    expect(${out}/Unity.cpp ${kept})
    expect(${out}/Plain.cpp ${kept})
    expect(${out}/Plain_edits.cpp ${apart})
    expect_compiled_apart(${out}/Unity_edits.cpp ${apart})
endfunction()

# expect_parts(APART FIRST SECOND THIRD): the unity file in parts holds in its companion the
# sources of APART, and in the file and its two parts those of FIRST, SECOND and THIRD; the
# companion and the parts, compiled without the precompiled headers, include their header first.
function(expect_parts apart first second third)
    expect(${out}/Split.cpp ${first})
    expect_compiled_apart(${out}/Split_part2.cpp ${second})
    expect_compiled_apart(${out}/Split_part3.cpp ${third})
    expect_compiled_apart(${out}/Split_edits.cpp ${apart})
endfunction()

# Committed sources share the unity file; changed, staged and new ones compile apart. A unity file
# in parts shares its committed sources with its parts in turn, cut by their size.
write_unity_files(${tree})
expect_split("Screens/Committed.cpp;Screens/Other.cpp"
    "Screens/View+Part.cpp;Screens/Staged.cpp;Screens/New.cpp;Screens/Named with spaces.cpp")
expect_parts("Screens/View+Part.cpp;Screens/Staged.cpp;Screens/New.cpp;Screens/Named with spaces.cpp"
    "Screens/Committed.cpp" "Screens/Other.cpp" "")

# The same edits found again: no file is written, so nothing compiles again.
set(written ${out}/Unity.cpp ${out}/Unity_edits.cpp ${out}/Plain.cpp ${out}/Plain_edits.cpp
    ${out}/Split.cpp ${out}/Split_part2.cpp ${out}/Split_part3.cpp ${out}/Split_edits.cpp)
foreach(file ${written})
    file(TIMESTAMP ${file} before_${file} "%s" UTC)
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} -E sleep 1.2)
write_unity_files(${tree})
foreach(file ${written})
    file(TIMESTAMP ${file} after "%s" UTC)
    if(NOT after STREQUAL before_${file})
        message(FATAL_ERROR "A run that found the same edits wrote ${file} again")
    endif()
endforeach()

# Committed, a source goes back into its unity file.
run(-c user.name=test -c user.email=test@example.com commit -q -a -m edits)
write_unity_files(${tree})
set(kept "Screens/Committed.cpp" "Screens/View+Part.cpp" "Screens/Staged.cpp"
    "Screens/Named with spaces.cpp" "Screens/Other.cpp")
expect_split("${kept}" "Screens/New.cpp")
expect_parts("Screens/New.cpp" "Screens/Committed.cpp;Screens/View+Part.cpp"
    "Screens/Staged.cpp;Screens/Named with spaces.cpp" "Screens/Other.cpp")

# The pieces hold about as many bytes of source each: a long source fills one of its own, and the
# short ones after it share the rest.
file(APPEND "${tree}/Screens/Committed.cpp" "int a; int b; int c; int d; int e; int f; int g; int h;\n"
    "int i; int j; int k; int l; int m; int n; int o; int p; int q; int r; int s; int t;\n"
    "int u; int v; int w; int z; int aa; int bb; int cc; int dd; int ee; int ff;\n")
run(-c user.name=test -c user.email=test@example.com commit -q -a -m long)
write_unity_files(${tree})
expect_parts("Screens/New.cpp" "Screens/Committed.cpp" "Screens/View+Part.cpp"
    "Screens/Staged.cpp;Screens/Named with spaces.cpp;Screens/Other.cpp")

# Configured through a link to the work tree, whose real path git gives: the same.
file(CREATE_LINK ${tree} ${WORK}/linked SYMBOLIC)
set(tree ${WORK}/linked)
write_unity_files(${tree})
expect_split("${kept}" "Screens/New.cpp")

# Outside a git work tree, every source shares the unity file, and the companions are empty.
file(MAKE_DIRECTORY ${WORK}/plain)
foreach(entry ${cases})
    unpack("${entry}")
    file(WRITE "${WORK}/plain/${source}" "int x;\n")
endforeach()
set(tree ${WORK}/plain)
write_unity_files(${tree})
set(kept "Screens/Committed.cpp" "Screens/View+Part.cpp" "Screens/Staged.cpp" "Screens/New.cpp"
    "Screens/Named with spaces.cpp" "Screens/Other.cpp")
expect_split("${kept}" "")
# Nothing changed: the unity file in parts holds every source, and its parts nothing.
expect_parts("" "${kept}" "" "")
