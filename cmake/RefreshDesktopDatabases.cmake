# Run at the end of an install (install(SCRIPT)): an install without
# DESTDIR, such as one into ~/.local, refreshes the MIME and desktop
# databases under its prefix when their tools are there, so that file
# managers know the tables' type and offer the program for them at once.
# A package build (DESTDIR set) leaves that to the packaging system's
# triggers.
if("$ENV{DESTDIR}" STREQUAL "")
    find_program(UPDATE_MIME update-mime-database)
    find_program(UPDATE_DESKTOP update-desktop-database)
    if(UPDATE_MIME)
        execute_process(COMMAND ${UPDATE_MIME} "${CMAKE_INSTALL_PREFIX}/share/mime")
    endif()
    if(UPDATE_DESKTOP)
        execute_process(COMMAND ${UPDATE_DESKTOP} "${CMAKE_INSTALL_PREFIX}/share/applications")
    endif()
endif()
