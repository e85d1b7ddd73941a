# Installs the build BUILD_DIR into the fresh prefix PREFIX and checks that
# each of FILES is there; a file ending in ".1" must be a manual page of the
# command line's options.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${result}")
endif()
foreach(name ${FILES})
    if(NOT EXISTS ${PREFIX}/${name})
        message(FATAL_ERROR "not installed: ${name}")
    endif()
    if(name MATCHES "\\.1$")
        file(READ ${PREFIX}/${name} page)
        if(NOT page MATCHES "list\\\\-tables")
            message(FATAL_ERROR "${name} does not describe --list-tables")
        endif()
    endif()
endforeach()
file(REMOVE_RECURSE ${PREFIX})
