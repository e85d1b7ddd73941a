/*
 * Chooses at run time how bytes are translated. The processor is asked about each wide variant,
 * those it can run are listed from narrowest to widest, and the last one is taken. The plain loop
 * is in the list unconditionally, so the list is never empty.
 */
#include "engine/Translate.h"

#if defined(CONVERTOR_X86_64_TRANSLATORS)
#include "engine/TranslateWide.h"

namespace {

bool HasAvx2() {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2");
}

bool HasAvx512Vbmi() {
    __builtin_cpu_init();
    // The wide lookup needs both: VBMI for the byte permutes, BW for the byte masks.
    return __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512vbmi");
}

} // namespace
#endif

void TranslatePlain(const TTranslationMap& map, const std::uint8_t* in, std::uint8_t* out,
                    std::size_t size) {
    for (std::size_t i = 0; i < size; ++i)
        out[i] = map[in[i]];
}

std::vector<TTranslator> SupportedTranslators() {
    std::vector<TTranslator> translators{{"Plain", TranslatePlain}};
#if defined(CONVERTOR_X86_64_TRANSLATORS)
    if (HasAvx2())
        translators.push_back({"Avx2", TranslateAvx2});
    if (HasAvx512Vbmi())
        translators.push_back({"Avx512Vbmi", TranslateAvx512Vbmi});
#endif
    return translators;
}

TTranslateFunction BestTranslator() {
    return SupportedTranslators().back().translate;
}
