# Run at install time (install(SCRIPT)), when the prefix is known even when
# it is given to `cmake --install --prefix`: installs the desktop entry
# CONVERTOR_DESKTOP_ENTRY, written first into the folder CONVERTOR_STAGING.
# Under a prefix other than /usr the entry starts the installed program by
# its full path, since the prefix's bin/ (such as ~/.local/bin) need not be
# on the PATH of the desktop session.
get_filename_component(entryName ${CONVERTOR_DESKTOP_ENTRY} NAME)
set(applications "${CMAKE_INSTALL_PREFIX}/share/applications")
file(READ ${CONVERTOR_DESKTOP_ENTRY} entry)
if(NOT CMAKE_INSTALL_PREFIX STREQUAL "/usr")
    # Quoted by the desktop entry's rules when the path needs it: within
    # quotes ", `, $ and \ take a backslash, and the file's own escaping
    # doubles every backslash; % is written %% in any Exec value.
    set(program "${CMAKE_INSTALL_PREFIX}/bin/convertor")
    string(REPLACE "%" "%%" program "${program}")
    if(program MATCHES "[^-A-Za-z0-9_./+%]")
        string(REPLACE "\\" "\\\\\\\\" program "${program}")
        string(REGEX REPLACE "([\"`$])" "\\\\\\\\\\1" program "${program}")
        set(program "\"${program}\"")
    endif()
    string(REPLACE "\nExec=convertor " "\nExec=${program} " entry "${entry}")
endif()
set(staged "${CONVERTOR_STAGING}/${entryName}")
file(WRITE "${staged}" "${entry}")
# file(INSTALL) puts DESTDIR in front itself.
file(INSTALL "${staged}" DESTINATION "${applications}")
