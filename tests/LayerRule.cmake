# Checks the layers of src/: system headers and std::filesystem only in
# runtime/, Qt only in window/ and main.cpp, and every include of a folder
# going down the layers, never back up. Run by ctest as
#   cmake -DSOURCE_DIR=<src folder> -P LayerRule.cmake
# and fails naming each file at fault.

cmake_minimum_required(VERSION 3.25)

# The folders each folder may include, itself among them.
set(kAllowed_runtime runtime)
set(kAllowed_engine engine runtime)
set(kAllowed_charsets charsets engine runtime)
set(kAllowed_session session runtime)
set(kAllowed_batch batch engine session runtime)
set(kAllowed_window window batch charsets engine session runtime)
set(kAllowed_cli cli batch charsets engine session runtime)
set(kAllowed_main window runtime)
set(kFolders runtime engine charsets session batch window cli)

set(kSystemHeader "#include[ \t]*<(unistd\\.h|fcntl\\.h|sys/[^>]*|signal\\.h|csignal|termios\\.h|dirent\\.h|filesystem)>")
set(kQtHeader "#include[ \t]*<Q[A-Za-z]*>")

file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*.h" "${SOURCE_DIR}/*.cpp")
set(faults "")
foreach(source IN LISTS sources)
    if(source MATCHES "^([a-z]+)/")
        set(folder "${CMAKE_MATCH_1}")
    else()
        set(folder main)
    endif()
    file(READ "${SOURCE_DIR}/${source}" text)
    if(NOT folder STREQUAL "runtime")
        if(text MATCHES "${kSystemHeader}" OR text MATCHES "std::filesystem")
            list(APPEND faults "${source}: a system header or std::filesystem outside runtime/")
        endif()
    endif()
    if(NOT folder MATCHES "^(window|main)$" AND text MATCHES "${kQtHeader}")
        list(APPEND faults "${source}: Qt outside window/")
    endif()
    string(REGEX MATCHALL "#include[ \t]*\"[a-z]+/" includes "${text}")
    foreach(include IN LISTS includes)
        string(REGEX REPLACE ".*\"([a-z]+)/" "\\1" target "${include}")
        if(target IN_LIST kFolders AND NOT target IN_LIST kAllowed_${folder})
            list(APPEND faults "${source}: includes ${target}/, which is not below ${folder}")
        endif()
    endforeach()
endforeach()

if(faults)
    list(JOIN faults "\n  " message)
    message(FATAL_ERROR "The layer rule is broken:\n  ${message}")
endif()
list(LENGTH sources count)
message(STATUS "${count} files of src/ keep the layer rule")
