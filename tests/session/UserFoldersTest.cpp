// The user's home, configuration and data folders as the environment names
// them, with the fall-backs for unset, empty and relative values.
#include "session/UserFolders.h"

#include "IoErrorAssert.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct TFolderCase {
    const char* name;
    TUserEnvironment environment;
    std::string config;
    std::string data;
};

// GoogleTest finds this function by argument-dependent lookup, so it must stay in the namespace of
// its type; without it a failing case would be printed as raw bytes.
void PrintTo(const TFolderCase& folderCase, std::ostream* out) {
    *out << folderCase.name;
}

class UserFolders : public testing::TestWithParam<TFolderCase> {};

TEST_P(UserFolders, NameTheConfigAndDataFolders) {
    EXPECT_EQ(ConfigFolder(GetParam().environment), GetParam().config);
    EXPECT_EQ(DataFolder(GetParam().environment), GetParam().data);
}

// The braces hold the home, the configuration value and the data value. An absolute value wins and
// gains a delimiter only where it lacks one: "/cfg" becomes "/cfg/", "/data/" stays. A relative
// one such as "cfg" counts as unset, which leads back to "/home/ann/" plus ".config/".
INSTANTIATE_TEST_SUITE_P(
    Cases, UserFolders,
    testing::Values(
        TFolderCase{
            "HomeOnly", {"/home/ann", "", ""}, "/home/ann/.config/", "/home/ann/.local/share/"},
        TFolderCase{"HomeWithDelimiter",
                    {"/home/ann/", "", ""},
                    "/home/ann/.config/",
                    "/home/ann/.local/share/"},
        TFolderCase{"RootAsHome", {"/", "", ""}, "/.config/", "/.local/share/"},
        TFolderCase{"AbsoluteXdgValues", {"/home/ann", "/cfg", "/data/"}, "/cfg/", "/data/"},
        TFolderCase{"RelativeXdgValuesIgnored",
                    {"/home/ann", "cfg", "./data"},
                    "/home/ann/.config/",
                    "/home/ann/.local/share/"},
        TFolderCase{"AbsoluteXdgValuesNeedNoHome", {"", "/cfg", "/data"}, "/cfg/", "/data/"}),
    [](const testing::TestParamInfo<TFolderCase>& param) { return std::string(param.param.name); });

TEST(HomeFolder, EndsWithTheDelimiter) {
    EXPECT_EQ(HomeFolder({"/home/ann", "", ""}), "/home/ann/");
    EXPECT_EQ(HomeFolder({"/home/ann/", "", ""}), "/home/ann/");
}

// An empty `home` stands for an expected error, not for an expected empty folder name.
struct THomeCase {
    const char* name;
    TUserEnvironment environment;
    const char* home;
};

void PrintTo(const THomeCase& homeCase, std::ostream* out) {
    *out << homeCase.name;
}

class HomeFromTheAccount : public testing::TestWithParam<THomeCase> {};

// Without HOME, as for a service or "env -i", the password database names
// the home; a HOME that is set, even a wrong one, is not overruled.
TEST_P(HomeFromTheAccount, OnlyWhenHomeIsUnset) {
    const TUserEnvironment& environment = GetParam().environment;
    // No folder can be compared in the refused cases, so they end after the check of the error.
    if (*GetParam().home == '\0') {
        EXPECT_IO_ERROR(HomeFolder(environment), 3, "Invalid filename");
        return;
    }
    EXPECT_EQ(HomeFolder(environment), GetParam().home);
    // The configuration folder must build on the same home, so the account's "/srv/ann" leads to
    // "/srv/ann/.config/".
    EXPECT_EQ(ConfigFolder(environment), std::string(GetParam().home) + ".config/");
}

// The fourth value is the account's home, which counts only while the first is empty. A relative
// "ann" is therefore refused rather than replaced by "/srv/ann", and the account's home must be
// absolute as well.
INSTANTIATE_TEST_SUITE_P(
    Cases, HomeFromTheAccount,
    testing::Values(THomeCase{"UnsetHome", {"", "", "", "/srv/ann"}, "/srv/ann/"},
                    THomeCase{"SetHomeWins", {"/home/ann", "", "", "/srv/ann"}, "/home/ann/"},
                    THomeCase{"RelativeHomeRefused", {"ann", "", "", "/srv/ann"}, ""},
                    THomeCase{"RelativeAccountHomeRefused", {"", "", "", "srv/ann"}, ""},
                    THomeCase{"NoAccountHome", {"", "", "", ""}, ""}),
    [](const testing::TestParamInfo<THomeCase>& param) { return std::string(param.param.name); });

TEST(HomeFolder, UnsetEmptyOrRelativeIsAnInvalidFilename) {
    // A tilde is not expanded here, so "~/ann" is a relative name like "ann", as it does not begin
    // with a delimiter.
    for (const char* home : {"", "ann", "./ann", "~/ann"}) {
        SCOPED_TRACE(home);
        const TUserEnvironment environment{home, "", ""};
        EXPECT_IO_ERROR(HomeFolder(environment), 3, "Invalid filename");
        // With neither a configuration nor a data value set, both folders depend on the home and
        // must fail with the same error.
        EXPECT_IO_ERROR(ConfigFolder(environment), 3, "Invalid filename");
        EXPECT_IO_ERROR(DataFolder(environment), 3, "Invalid filename");
    }
}

} // namespace
