# Writes OUTPUT, a C++ source that holds the text of every language model of
# MODELS_DIR, so that the program needs no data files at run time.
#   cmake -DMODELS_DIR=... -DOUTPUT=... -P EmbedModels.cmake
file(GLOB models "${MODELS_DIR}/*.model")
list(SORT models)
set(text "// Written by cmake/EmbedModels.cmake from the files of models/; do not edit.\n")
string(APPEND text "#include \"charsets/ShippedModels.h\"\n\n")
string(APPEND text "std::vector<std::string_view> ShippedModelTexts() {\n    return {\n")
foreach(model IN LISTS models)
    file(READ "${model}" content)
    string(APPEND text "        R\"MODEL(${content})MODEL\",\n")
endforeach()
string(APPEND text "    };\n}\n")
file(WRITE "${OUTPUT}.new" "${text}")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
