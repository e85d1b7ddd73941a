# The files that come with the programs: the sample tables, the tables'
# MIME type, the bash completion and the manual page of the table format.
# The Debian packages are made from this installation by debian/rules.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/tables/
        DESTINATION share/korvantile-convertor/tables FILES_MATCHING PATTERN "*.tbl")
install(FILES ${PROJECT_SOURCE_DIR}/packaging/korvantile-convertor.xml
        DESTINATION share/mime/packages)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/bash-completion/convertor-cli
        DESTINATION share/bash-completion/completions)

# The table format's page, gzipped as Debian wants pages (-n: no time stamp
# in the archive, so that the package builds reproducibly).
find_program(GZIP gzip REQUIRED)
set(CONVERTOR_TABLE_PAGE ${CMAKE_CURRENT_BINARY_DIR}/korvantile-table.5.gz)
add_custom_command(
    OUTPUT ${CONVERTOR_TABLE_PAGE}
    COMMAND ${GZIP} -9n -c ${PROJECT_SOURCE_DIR}/packaging/man/korvantile-table.5 > ${CONVERTOR_TABLE_PAGE}
    DEPENDS ${PROJECT_SOURCE_DIR}/packaging/man/korvantile-table.5)
add_custom_target(table-page ALL DEPENDS ${CONVERTOR_TABLE_PAGE})
install(FILES ${CONVERTOR_TABLE_PAGE} DESTINATION share/man/man5)

# Last of all, once the MIME type and the desktop entry are in place.
install(SCRIPT ${PROJECT_SOURCE_DIR}/cmake/RefreshDesktopDatabases.cmake)
