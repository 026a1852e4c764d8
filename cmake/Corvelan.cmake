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
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_LINK})
    corvelan_warnings(${name})
endfunction()
