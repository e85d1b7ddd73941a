// The translation with AVX2: the map is 16 parts of 16 bytes; every part is
// looked up with the low nibble of each byte, and the high nibble then picks
// among the 16 results, one bit at a time.
#include "engine/Translate.h"
#include "engine/TranslateWide.h"

#include <immintrin.h>

namespace {

// Moves bit `bit` of every byte to bit 7, where blendv looks for it. The
// 16-bit shift carries bits over from the neighbouring byte only into the low
// bits, which blendv ignores.
__attribute__((target("avx2"))) inline __m256i BitToTop(__m256i bytes, int bit) {
    return _mm256_sll_epi16(bytes, _mm_cvtsi32_si128(7 - bit));
}

} // namespace

__attribute__((target("avx2"))) void TranslateAvx2(const TTranslationMap& map,
                                                   const std::uint8_t* in, std::uint8_t* out,
                                                   std::size_t size) {
    __m256i parts[16];
    for (int k = 0; k < 16; ++k) {
        __m128i part = _mm_loadu_si128(reinterpret_cast<const __m128i*>(map.data() + 16 * k));
        parts[k] = _mm256_broadcastsi128_si256(part);
    }
    const __m256i lowNibble = _mm256_set1_epi8(0x0F);
    std::size_t i = 0;
    for (; i + 32 <= size; i += 32) {
        __m256i bytes = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in + i));
        __m256i index = _mm256_and_si256(bytes, lowNibble);
        __m256i select = BitToTop(bytes, 4);
        // Unrolled, the 16 parts and the partial results stay in registers.
        __m256i found[8];
#pragma GCC unroll 8
        for (int k = 0; k < 8; ++k)
            found[k] = _mm256_blendv_epi8(_mm256_shuffle_epi8(parts[2 * k], index),
                                          _mm256_shuffle_epi8(parts[2 * k + 1], index), select);
        select = BitToTop(bytes, 5);
#pragma GCC unroll 4
        for (int k = 0; k < 4; ++k)
            found[k] = _mm256_blendv_epi8(found[2 * k], found[2 * k + 1], select);
        select = BitToTop(bytes, 6);
#pragma GCC unroll 2
        for (int k = 0; k < 2; ++k)
            found[k] = _mm256_blendv_epi8(found[2 * k], found[2 * k + 1], select);
        __m256i result = _mm256_blendv_epi8(found[0], found[1], bytes);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), result);
    }
    TranslatePlain(map, in + i, out + i, size - i);
}
