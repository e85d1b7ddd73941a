// Fuzzes the loading of a conversion table from a real file: any content
// loads or fails without a sanitizer report, loads the same way twice, and
// the checker agrees with the loader.
#include "FuzzFile.h"

#include "engine/ConversionTable.h"
#include "engine/TableCheck.h"

#include <cstddef>
#include <cstdint>

// The map's type holds its promise of 256 entries, one per byte value.
static_assert(std::tuple_size_v<TTranslationMap> == 256);

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string fileName = FuzzFolder().Write("table.tbl", data, size);

    // Different contents before each load: the identity that loading starts
    // from must wipe them, so both loads end alike.
    TTranslationMap first;
    first.fill(0xAA);
    TTranslationMap second;
    second.fill(0x55);
    const bool firstLoaded = LoadConversionTable(fileName, first);
    const bool secondLoaded = LoadConversionTable(fileName, second);

    FuzzCheck(firstLoaded == secondLoaded, "the same table loaded once and failed once");
    FuzzCheck(first == second, "the same table loaded into two different maps");

    const TTableCheck check = CheckConversionTable(fileName);
    FuzzCheck(check.Loads() == firstLoaded, "the checker and the loader disagree");
    FuzzCheck(!firstLoaded || check.map == first, "the checker found another map");
    return 0;
}
