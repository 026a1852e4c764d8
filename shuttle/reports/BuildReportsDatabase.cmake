# Builds one reports database with the database program (cmake -P): SHUTTLE the program,
# FOLDER the output folder, DATABASE the name (without ".FDB"), LANGUAGE its language.
# An older file is replaced; a failed build leaves none.
file(MAKE_DIRECTORY ${FOLDER})
file(REMOVE ${FOLDER}/${DATABASE}.FDB)
set(work ${FOLDER}/.build-${DATABASE})
file(REMOVE_RECURSE ${work})
file(MAKE_DIRECTORY ${work}/home)
file(WRITE ${work}/Shuttle.INI
"[SHUTTLE]
Operation=CREATE_REPORTS
HostName=
Database=${DATABASE}
UserName=SYSDBA
Password=
DataFolder=${FOLDER}
Language=${LANGUAGE}
DBType=dbtFirebird
DBSubType=dbstFBEmbedded
END=9
")
# No display and a home of its own: no window, and nothing written for the person building.
# In a sanitized build the engine's own leaks at exit are no failure of this step (the test
# runs check leaks with their suppressions).
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
            HOME=${work}/home XDG_CONFIG_HOME=${work}/home/.config XDG_DATA_HOME=${work}/home/.local/share
            ASAN_OPTIONS=detect_leaks=0
            ${SHUTTLE} ${work}/Shuttle.INI
    RESULT_VARIABLE result
    ERROR_VARIABLE errors)
file(REMOVE_RECURSE ${work})
if(NOT result EQUAL 0 OR NOT EXISTS ${FOLDER}/${DATABASE}.FDB)
    file(READ ${FOLDER}/LogCreateReports.txt log)
    message(FATAL_ERROR "The reports database ${DATABASE} could not be built:\n${errors}\n${log}")
endif()
file(REMOVE ${FOLDER}/LogCreateReports.txt)
