// The charset names that the C library's converters know.
#include "charsets/GconvModules.h"

#include "runtime/FileSystem.h"
#include "runtime/WholeFile.h"

#include <exception>
#include <sstream>

namespace {

// "ISO-8859-1//" as "ISO-8859-1"; "ISO-10646/UCS4/" as "ISO-10646/UCS4".
std::string Bare(std::string name) {
    // Only slashes at the end go; one inside the name is part of it.
    while (!name.empty() && name.back() == '/')
        name.pop_back();
    return name;
}

// Adds the configuration file `path`, if it can be read.
void AddFile(const std::string& path, TGconvNames& names) {
    try {
        ParseGconvModules(ReadWholeFile(path, -1), names);
    } catch (const std::exception&) {
        // A file that cannot be read adds no names, as iconv -l skips it.
    }
}

} // namespace

void ParseGconvModules(const std::string& text, TGconvNames& names) {
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        // A line that is all comment becomes empty here and then fails the three-word test below.
        if (const std::size_t hash = line.find('#'); hash != std::string::npos)
            line.erase(hash);
        std::istringstream words(line);
        std::string kind;
        std::string first;
        std::string second;
        // Words after the third, such as a module's file name and cost, are ignored.
        if (!(words >> kind >> first >> second))
            continue;
        if (kind == "alias") {
            // The configuration puts the alias first and the charset second, the reverse of the
            // map: "alias LATIN1// ISO-8859-1//" adds "LATIN1" under the key "ISO-8859-1".
            names.aliases[Bare(second)].insert(Bare(first));
        } else if (kind == "module") {
            // A module line names a source and a target, one of which is usually INTERNAL, glibc's
            // own intermediate form and no charset a user could pick. The set absorbs the repeat
            // from the line for the opposite direction.
            for (const std::string& name : {Bare(first), Bare(second)})
                if (name != "INTERNAL")
                    names.charsets.insert(name);
        }
    }
}

TGconvNames SystemGconvNames() {
    std::vector<std::string> folders{"/usr/lib64/gconv/", "/usr/lib/gconv/"};
    // Entries of /usr/lib are added without looking at what they are; the test for gconv-modules
    // below drops those that hold no configuration.
    for (const std::string& entry : FindFiles("/usr/lib/*"))
        folders.push_back("/usr/lib/" + entry + "/gconv/");
    TGconvNames names;
    for (const std::string& folder : folders) {
        if (!FileExists(folder + "gconv-modules"))
            continue;
        AddFile(folder + "gconv-modules", names);
        for (const std::string& conf : FindFiles(folder + "gconv-modules.d/*.conf"))
            AddFile(folder + "gconv-modules.d/" + conf, names);
    }
    return names;
}

// Searches every alias set, as the map is keyed by charset. The match is exact, including case,
// and takes a single step: an alias whose target is itself an alias gives that target.
std::string CanonicalCharset(const TGconvNames& names, const std::string& name) {
    for (const auto& [charset, aliases] : names.aliases)
        if (aliases.count(name) != 0)
            return charset;
    return name;
}

std::set<std::string> OtherCharsetNames(const TGconvNames& names, const std::string& name) {
    const std::string charset = CanonicalCharset(names, name);
    std::set<std::string> others;
    if (const auto found = names.aliases.find(charset); found != names.aliases.end())
        others = found->second;
    if (others.empty() && charset == name)
        return others;
    // Adding the charset and then removing `name` serves both cases: for an alias, the charset
    // joins its fellow aliases and the alias itself drops out; for the charset, the two steps
    // cancel and its aliases remain.
    others.insert(charset);
    others.erase(name);
    return others;
}
