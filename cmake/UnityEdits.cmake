# Writes the unity files and their companions listed in VITALUNE_UNITY_MANIFEST
# (vitalune_unity_edits): a unity file includes those of its sources that the work tree under
# VITALUNE_SOURCE_DIR has as committed, its companion those that differ from the last commit
# (changed, staged or new), so that a source being edited compiles without its neighbours. Outside
# a git work tree every source stays in its unity file. A file is written only when what it
# includes changes: its compile then runs again, and only then.
#
#     cmake -DVITALUNE_SOURCE_DIR=DIR -DVITALUNE_UNITY_MANIFEST=FILE -P UnityEdits.cmake

cmake_minimum_required(VERSION 3.25)

# The sources under VITALUNE_SOURCE_DIR that differ from the last commit, as paths from it.
set(edited "")
find_program(git git)
if(git)
    execute_process(COMMAND ${git} rev-parse --show-toplevel
        WORKING_DIRECTORY ${VITALUNE_SOURCE_DIR}
        OUTPUT_VARIABLE top RESULT_VARIABLE result OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    if(result EQUAL 0)
        # Paths from the top of the work tree. Without the lock git takes to refresh its index
        # in passing, which would make a commit run at the same time fail.
        execute_process(COMMAND ${git} --no-optional-locks status --porcelain=v1
                --untracked-files=all --no-renames --ignored=no .
            WORKING_DIRECTORY ${VITALUNE_SOURCE_DIR}
            OUTPUT_VARIABLE status RESULT_VARIABLE result ERROR_QUIET)
    endif()
    if(result EQUAL 0)
        # git names the top by its real path.
        file(REAL_PATH ${VITALUNE_SOURCE_DIR} root)
        string(REPLACE ";" "\\;" status "${status}")
        string(REPLACE "\n" ";" status "${status}")
        foreach(line ${status})
            # "XY path": X the staged state, Y the work tree's; a deleted source is no longer
            # compiled, and is left where it was.
            string(SUBSTRING "${line}" 0 2 state)
            string(SUBSTRING "${line}" 3 -1 path)
            # A path with spaces or quotes comes quoted.
            if(path MATCHES "^\"(.*)\"$")
                set(path "${CMAKE_MATCH_1}")
            endif()
            if(NOT state MATCHES "D")
                file(RELATIVE_PATH path ${root} ${top}/${path})
                list(APPEND edited "${path}")
            endif()
        endforeach()
    endif()
endif()

# vitalune_write_if_changed(FILE CONTENT)
function(vitalune_write_if_changed file content)
    if(EXISTS ${file})
        file(READ ${file} old)
        if(old STREQUAL content)
            return()
        endif()
    endif()
    file(WRITE ${file} "${content}")
endfunction()

# vitalune_unity_file(UNITY EDITS PCH SOURCES ...): SOURCES are paths from VITALUNE_SOURCE_DIR;
# PCH, when not empty, is the header of the target's precompiled headers, which the companion
# EDITS, compiled without them, includes first once it holds a source.
function(vitalune_unity_file unity edits pch)
    vitalune_unity_parts(${unity} ${edits} "${pch}" "" ${ARGN})
endfunction()

# vitalune_unity_parts(UNITY EDITS PCH PARTS SOURCES ...): as vitalune_unity_file, where PARTS
# lists more files of the unity file's, compiled as its companion is. While none of SOURCES is
# changed, UNITY includes them all and the parts are empty; once one is, UNITY and the parts share
# the others in turn, so that the build after the first change compiles them in pieces at once
# where one file would compile them one after the other.
function(vitalune_unity_parts unity edits pch parts)
    get_filename_component(folder ${unity} DIRECTORY)
    set(kept "")
    set(sizes "")
    set(apart "")
    foreach(source ${ARGN})
        file(RELATIVE_PATH relative ${folder} ${VITALUNE_SOURCE_DIR}/${source})
        if(source IN_LIST edited)
            string(APPEND apart "#include \"${relative}\"\n")
        else()
            list(APPEND kept "#include \"${relative}\"\n")
            set(size 1)
            if(EXISTS ${VITALUNE_SOURCE_DIR}/${source})
                file(SIZE ${VITALUNE_SOURCE_DIR}/${source} size)
            endif()
            list(APPEND sizes ${size})
        endif()
    endforeach()
    set(header "")
    if(pch)
        file(RELATIVE_PATH relative ${folder} ${pch})
        set(header "#include \"${relative}\"\n")
    endif()
    # Nothing changed: the unity file holds every source, and the parts nothing.
    set(pieces 1)
    if(apart)
        string(PREPEND apart "${header}")
        list(LENGTH parts pieces)
        math(EXPR pieces "${pieces} + 1")
    endif()
    # The sources in order, cut where each piece holds about as many bytes of source as the next
    # (a source's size stands for its compile time), every piece at least one while they last; a
    # part is compiled without the target's precompiled headers, and includes them itself.
    list(LENGTH kept count)
    set(total 0)
    foreach(size ${sizes})
        math(EXPR total "${total} + ${size}")
    endforeach()
    set(next 0)
    set(sum 0)
    set(index 0)
    foreach(file ${unity} ${parts})
        set(content "")
        if(index LESS pieces AND next LESS count)
            # This piece ends where the bytes so far reach its share of the whole, leaving one
            # source for each piece after it; the last one's share is the whole.
            math(EXPR share "${total} * (${index} + 1) / ${pieces}")
            math(EXPR last "${count} - (${pieces} - ${index} - 1)")
            set(piece "")
            while(next LESS count)
                list(GET sizes ${next} size)
                list(GET kept ${next} line)
                if(piece AND (sum GREATER_EQUAL share OR NOT next LESS last))
                    break()
                endif()
                string(APPEND piece "${line}")
                math(EXPR sum "${sum} + ${size}")
                math(EXPR next "${next} + 1")
            endwhile()
            set(content "${piece}")
            if(index GREATER 0)
                string(PREPEND content "${header}")
            endif()
        endif()
        vitalune_write_if_changed(${file} "${content}")
        math(EXPR index "${index} + 1")
    endforeach()
    vitalune_write_if_changed(${edits} "${apart}")
endfunction()

include(${VITALUNE_UNITY_MANIFEST})
