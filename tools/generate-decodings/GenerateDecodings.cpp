// generate-decodings <file>: writes the decoding of every single-byte charset
// of this system's iconv into the file.
#include "charsets/CharsetDecoding.h"
#include "charsets/ShippedDecodings.h"

#include <exception>
#include <fstream>
#include <iostream>

// Exits with 0 on success, 1 when decoding or writing fails, and 2 on a wrong number of arguments.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: generate-decodings <output file>\n";
        return 2;
    }
    try {
        const std::vector<TCharsetDecoding> decodings = DecodeSingleByteCharsets();
        const std::string text = DecodingsText(decodings);
        // Opened only once the whole text is ready, because opening empties the file: a failure
        // while decoding leaves an earlier output as it was.
        std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        // Closing flushes the buffer, so the check after it also catches a write that fails only
        // then, as on a full disk.
        out.close();
        if (!out)
            throw std::runtime_error(std::string("cannot write ") + argv[1]);
        std::cout << "Wrote the decodings of " << decodings.size() << " charsets to " << argv[1]
                  << "\n";
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "generate-decodings: " << e.what() << "\n";
        return 1;
    }
}
