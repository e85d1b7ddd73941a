# The files that come with the programs (sample tables, the MIME type of the
# tables, the bash completion, the licence and the changelog), and the Debian
# package that CPack makes of the installation (scripts/package.sh).
install(DIRECTORY ${PROJECT_SOURCE_DIR}/tables/
        DESTINATION share/korvantile-convertor/tables FILES_MATCHING PATTERN "*.tbl")
install(FILES ${PROJECT_SOURCE_DIR}/packaging/korvantile-convertor.xml
        DESTINATION share/mime/packages)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/bash-completion/convertor-cli
        DESTINATION share/bash-completion/completions)

# The licence in Debian's machine-readable form, and the changelog, gzipped
# (-n: no time stamp, so that the package builds reproducibly). The version
# has no Debian revision, so the package is native and its changelog is
# changelog.gz.
set(CONVERTOR_DOC_DIR share/doc/korvantile-convertor)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright DESTINATION ${CONVERTOR_DOC_DIR})
find_program(GZIP gzip REQUIRED)
set(CONVERTOR_CHANGELOG ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz)
add_custom_command(
    OUTPUT ${CONVERTOR_CHANGELOG}
    COMMAND ${GZIP} -9n -c ${PROJECT_SOURCE_DIR}/packaging/changelog > ${CONVERTOR_CHANGELOG}
    DEPENDS ${PROJECT_SOURCE_DIR}/packaging/changelog)
add_custom_target(changelog ALL DEPENDS ${CONVERTOR_CHANGELOG})
install(FILES ${CONVERTOR_CHANGELOG} DESTINATION ${CONVERTOR_DOC_DIR})

# The package's programs carry no notes of the compiler's version, as
# Debian's own strip (dh_strip) removes them; CPack's strip keeps them.
if(CONVERTOR_SHIPPED_ONLY AND CMAKE_STRIP)
    foreach(program convertor convertor-cli)
        if(TARGET ${program})
            install(CODE "execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment
                          \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin/${program}\"
                          COMMAND_ERROR_IS_FATAL ANY)")
        endif()
    endforeach()
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME korvantile-convertor)
set(CPACK_PACKAGE_VENDOR Korvantile)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "converts files byte by byte through conversion tables")
# The long description as Debian wants it: lines of at most 80 columns, each
# after a blank, which CPack adds, as it adds the summary line before them.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Korvantile Convertor converts files in batches through conversion tables
and keeps a numbered session log of every run. The window, convertor, puts
the files on a list; the command line, convertor-cli, converts from scripts
and pipes with the same tables, settings and logs.
.
Sample tables for EBCDIC, IBM PC, Windows, KOI8-R and Mac Roman code pages,
ASCII letter case and ROT13 come with it.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Korvantile Convertor developers <convertor@korvantile.invalid>")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# dpkg-shlibdeps names the libraries the program links, with their versions.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
