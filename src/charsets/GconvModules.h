// The charset names that the C library's converters know, read from their
// module configuration (gconv-modules and gconv-modules.d/*.conf), as
// iconv -l reads it: the C library has no call that lists them.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

/// The charsets of a configuration and the other names of each.
struct TGconvNames {
    /// The names that modules convert from or to (never "INTERNAL").
    std::set<std::string> charsets;
    /// For each charset, its aliases, sorted.
    std::map<std::string, std::set<std::string>> aliases;
};

/// Adds the "module" and "alias" lines of the configuration text `text` to
/// `names`; the "//" that ends each name is dropped, comments are skipped.
void ParseGconvModules(const std::string& text, TGconvNames& names);

/// The names of this system's configuration, from the folders where the
/// C library keeps it (/usr/lib/<multiarch>/gconv/, /usr/lib64/gconv/,
/// /usr/lib/gconv/); empty where none is found.
TGconvNames SystemGconvNames();

/// The charset that `name` is an alias of in `names`, or `name` itself.
std::string CanonicalCharset(const TGconvNames& names, const std::string& name);

/// The other names of the charset `name` (an alias or the charset itself):
/// the charset and its aliases, without `name`, sorted.
std::set<std::string> OtherCharsetNames(const TGconvNames& names, const std::string& name);
