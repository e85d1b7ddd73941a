# Manual pages made by help2man from a program's --help and --version, with
# extra sections from include files, and installed gzipped as Debian wants
# them. A program built for another processor cannot run here: its page is
# taken from CONVERTOR_MAN_PAGES, the folder of a native build's pages (they
# are the same on every processor), when that is given. Without help2man, or
# cross-compiling without CONVERTOR_MAN_PAGES, the program still builds and
# installs, only without its page.
find_program(HELP2MAN help2man)
find_program(GZIP gzip)

# Makes and installs <program>.1.gz for the executable target `program`,
# naming it by `summary`, with the help2man include files given after it.
function(add_man_page program summary)
    if(CMAKE_CROSSCOMPILING AND CONVERTOR_MAN_PAGES)
        install(FILES ${CONVERTOR_MAN_PAGES}/${program}.1.gz DESTINATION share/man/man1)
        return()
    endif()
    if(NOT HELP2MAN OR NOT GZIP OR CMAKE_CROSSCOMPILING)
        message(STATUS "help2man or gzip missing, or cross-compiling: ${program} is built without its manual page")
        return()
    endif()
    set(page ${CMAKE_CURRENT_BINARY_DIR}/${program}.1)
    set(includes)
    foreach(include ${ARGN})
        list(APPEND includes --include=${include})
    endforeach()
    # -n: no time stamp in the archive, so that the page builds reproducibly.
    add_custom_command(
        OUTPUT ${page}.gz
        COMMAND ${HELP2MAN} --no-info --section=1 --name=${summary} ${includes}
                --output=${page} $<TARGET_FILE:${program}>
        COMMAND ${GZIP} -9nf ${page}
        DEPENDS ${program} ${ARGN}
        VERBATIM)
    add_custom_target(${program}-man ALL DEPENDS ${page}.gz)
    install(FILES ${page}.gz DESTINATION share/man/man1)
endfunction()
