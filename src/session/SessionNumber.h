// The choice of a session log's number from the names in the logs folder.
#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The greatest of `names` by unsigned byte order (a name that begins another
/// is the smaller); empty when there are none.
std::string GreatestName(const std::vector<std::string>& names);

/// The number that follows `number`, the part of a log name before its first
/// ".", in plain decimal. Leading blanks are skipped and the rest must be an
/// integer of the program's syntax, or else EConvertError names `number`; a
/// run of decimal digits beyond the 32-bit range counts too, so that the
/// numbers past the top of that range, which this function itself gives,
/// keep counting upward.
std::string NextNumber(std::string_view number);

/// `number` with "0" put in front until it has at least 8 characters.
std::string PaddedNumber(std::string number);

/// The first session number to try after the log names `names` found in the
/// logs folder, before padding: "10000001" when there are none, otherwise the
/// number after the greatest name's part before its first ".".
std::string FirstSessionNumber(const std::vector<std::string>& names);
