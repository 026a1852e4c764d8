# Helpers shared by every folder.

function(corvelan_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wno-unused-parameter)
    if(CORVELAN_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()

# corvelan_library(<name> CORE|UI SOURCES ... LINK ...)
# A _core library links QtCore/QtSql only; a _ui library may use widgets.
function(corvelan_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LINK" ${ARGN})
    if(CORVELAN_SHARED_LIBRARIES)
        add_library(${name} SHARED ${ARG_SOURCES})
        set_property(GLOBAL APPEND PROPERTY CORVELAN_SHARED_LIBRARY_TARGETS ${name})
    else()
        add_library(${name} STATIC ${ARG_SOURCES})
    endif()
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_LINK})
    corvelan_warnings(${name})
endfunction()

# corvelan_folders(<target> <folder>...): exports folders below this one, so that their
# headers are included by bare name.
function(corvelan_folders target)
    list(TRANSFORM ARGN PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
    target_include_directories(${target} PUBLIC ${ARGN})
endfunction()

# Test helpers sit beside the tests of their concern and are included by bare name from
# any test or benchmark: every folder of tests/ that holds a header.
function(corvelan_test_helper_folders out)
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/*.h)
    set(folders "")
    foreach(header IN LISTS headers)
        get_filename_component(folder ${header} DIRECTORY)
        list(APPEND folders ${folder})
    endforeach()
    list(REMOVE_DUPLICATES folders)
    set(${out} ${folders} PARENT_SCOPE)
endfunction()
