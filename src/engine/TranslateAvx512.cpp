// The translation with AVX-512 VBMI: one two-table permute looks up the low
// 128 entries of the map, one the high 128, and bit 7 of each byte picks.
#include "engine/TranslateWide.h"

#include <immintrin.h>

namespace {

struct TMapParts {
    __m512i part0, part1, part2, part3;
};

__attribute__((target("avx512f,avx512bw,avx512vbmi"))) inline __m512i Lookup(const TMapParts& map,
                                                                             __m512i bytes) {
    __m512i low = _mm512_permutex2var_epi8(map.part0, bytes, map.part1);
    __m512i high = _mm512_permutex2var_epi8(map.part2, bytes, map.part3);
    return _mm512_mask_blend_epi8(_mm512_movepi8_mask(bytes), low, high);
}

} // namespace

__attribute__((target("avx512f,avx512bw,avx512vbmi"))) void
TranslateAvx512Vbmi(const TTranslationMap& map, const std::uint8_t* in, std::uint8_t* out,
                    std::size_t size) {
    const TMapParts parts{_mm512_loadu_si512(map.data()), _mm512_loadu_si512(map.data() + 64),
                          _mm512_loadu_si512(map.data() + 128),
                          _mm512_loadu_si512(map.data() + 192)};
    std::size_t i = 0;
    for (; i + 64 <= size; i += 64) {
        __m512i bytes = _mm512_loadu_si512(in + i);
        _mm512_storeu_si512(out + i, Lookup(parts, bytes));
    }
    if (i < size) {
        // The masked load and store touch only the bytes that are left.
        __mmask64 rest = ~0ULL >> (64 - (size - i));
        __m512i bytes = _mm512_maskz_loadu_epi8(rest, in + i);
        _mm512_mask_storeu_epi8(out + i, rest, Lookup(parts, bytes));
    }
}
