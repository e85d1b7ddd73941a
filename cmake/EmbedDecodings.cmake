# Writes OUTPUT, a C++ source that holds the text of DECODINGS, the decodings
# of the single-byte charsets, so that the program needs no data file at
# run time.
#   cmake -DDECODINGS=... -DOUTPUT=... -P EmbedDecodings.cmake
file(READ "${DECODINGS}" content)
set(text "// Written by cmake/EmbedDecodings.cmake from ${DECODINGS}; do not edit.\n")
string(APPEND text "#include \"charsets/ShippedDecodings.h\"\n\n")
string(APPEND text "std::string_view ShippedDecodingsText() {\n")
string(APPEND text "    return R\"DECODINGS(${content})DECODINGS\";\n}\n")
file(WRITE "${OUTPUT}.new" "${text}")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
