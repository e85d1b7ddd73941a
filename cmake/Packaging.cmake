# The sample tables that an installed program copies into a user's empty
# tables folder, and the Debian package that CPack makes of the installation
# (scripts/package.sh).
install(DIRECTORY ${PROJECT_SOURCE_DIR}/tables/
        DESTINATION share/korvantile-convertor/tables FILES_MATCHING PATTERN "*.tbl")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME korvantile-convertor)
set(CPACK_PACKAGE_VENDOR Korvantile)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "converts files byte by byte through conversion tables")
set(CPACK_PACKAGE_DESCRIPTION
    "Korvantile Convertor converts files in batches through conversion tables and keeps a numbered session log of every run. Sample tables for several code pages come with it.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Korvantile")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
# dpkg-shlibdeps names the libraries the program links, with their versions.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
