// A stand-in for prose, made of a spelling dictionary's words, for the
// languages that Debian packages no prose of.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

/// About `size` characters of text made of `words`: words drawn with a
/// preference for short ones until their mean length is that of prose, with
/// the punctuation and numbers that prose holds between them.
std::u32string WordListProse(const std::vector<std::u32string>& words, std::size_t size);
