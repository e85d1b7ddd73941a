# Installs the build BUILD_DIR into the fresh prefix PREFIX and checks that
# each of FILES is there; a file ending in ".1.gz" must be a gzipped manual
# page of the command line's options, with the folders and variables it uses.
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
    if(name MATCHES "\\.1\\.gz$")
        execute_process(COMMAND gzip -dc ${PREFIX}/${name} OUTPUT_VARIABLE page
                        RESULT_VARIABLE result)
        if(NOT result EQUAL 0)
            message(FATAL_ERROR "${name} is not gzipped")
        endif()
        foreach(part "list\\\\-tables" "\\.SH FILES" "\\.SH ENVIRONMENT" "XDG_DATA_HOME")
            if(NOT page MATCHES "${part}")
                message(FATAL_ERROR "${name} does not hold ${part}")
            endif()
        endforeach()
    endif()
endforeach()
file(REMOVE_RECURSE ${PREFIX})
