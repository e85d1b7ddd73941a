// Text of names and table lines as bytes: UTF-8 where they are valid UTF-8,
// Windows-1252 otherwise, the code page of the platform that the table
// format comes from (and of most legacy file names a convertor meets).
#pragma once

#include <QString>

#include <string_view>

/// `bytes` decoded as UTF-8 when valid, otherwise as Windows-1252.
QString LegacyText(std::string_view bytes);
