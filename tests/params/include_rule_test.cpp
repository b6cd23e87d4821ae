/*
 * Checks a layering rule over the source tree. floorOf turns the kFloors table into a
 * folder-to-floor map, and ruleBroken judges one include from a folder against that map. The
 * second test walks each top-level folder under KP_SOURCE_DIR and tests every .h and .cpp line
 * whose include path starts with a folder name. The first test pins ruleBroken's verdicts on a few
 * pairs, so a change to the rule shows apart from the tree scan.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace kp {
namespace {

namespace fs = std::filesystem;

// The floors of src/, top to bottom. A folder includes only itself and folders on lower
// floors; folders on one floor do not include each other.
const std::vector<std::vector<std::string>> kFloors = {
    {"app"},
    {"shell"},
    {"pages"},
    {"sliders"},
    {"outlink", "presets", "input", "curves"},
    {"params", "widgets"},
    {"link", "resources"},
    {"base"},
    {"platform"},
};

// The index in kFloors is the floor number, 0 at the top; a folder listed on two floors would keep
// the later, lower one, since each assignment overwrites.
std::map<std::string, int> floorOf() {
    std::map<std::string, int> floors;
    for (std::size_t f = 0; f < kFloors.size(); ++f)
        for (const std::string& folder : kFloors[f]) floors[folder] = static_cast<int>(f);
    return floors;
}

// "" when the include is allowed, else why not.
std::string ruleBroken(const std::map<std::string, int>& floors, const std::string& from,
                       const std::string& to) {
    // A folder including itself passes before any lookup.
    if (to == from) return "";
    const auto target = floors.find(to);
    if (target == floors.end()) return "";  // Qt, the standard library, tools/
    // at() throws std::out_of_range for an unknown from; the tree test only calls this for folders
    // it has already found in the map.
    const int mine = floors.at(from), theirs = target->second;
    // A larger number is a lower floor, so pages (2) including widgets (5) passes, while pages
    // including shell (1) is a floor above.
    if (theirs > mine) return "";
    return theirs == mine ? "same floor" : "a floor above";
}

TEST(IncludeRuleTest, TheRuleReadsTheTable) {
    const auto floors = floorOf();
    EXPECT_EQ(ruleBroken(floors, "pages", "widgets"), "");
    EXPECT_EQ(ruleBroken(floors, "pages", "pages"), "");
    EXPECT_EQ(ruleBroken(floors, "pages", "shell"), "a floor above");
    EXPECT_EQ(ruleBroken(floors, "input", "curves"), "same floor");
    EXPECT_EQ(ruleBroken(floors, "widgets", "params"), "same floor");
    EXPECT_EQ(ruleBroken(floors, "platform", "base"), "a floor above");
}

// Every folder of src/ stands on a floor, and every include of every file keeps to the rule.
TEST(IncludeRuleTest, EveryFolderIncludesOnlyItsOwnOrLowerFloors) {
    const auto floors = floorOf();
    // Captures the text before the first slash, e.g. params from "params/param_table.h"; includes
    // without a slash such as <map> never match, and the dot in the class lets ".." match so the
    // check below can flag it.
    const std::regex include(R"(^\s*#\s*include\s*[<"]([A-Za-z_.]+)/)");
    std::set<std::string> folders;
    int files = 0;
    for (const auto& dir : fs::directory_iterator(fs::path(KP_SOURCE_DIR))) {
        if (!dir.is_directory()) continue;
        const std::string from = dir.path().filename().string();
        folders.insert(from);
        // A folder missing from the table fails once and its files are skipped, because ruleBroken
        // would throw on it.
        if (!floors.count(from)) {
            ADD_FAILURE() << "src/" << from << " stands on no floor";
            continue;
        }
        for (const auto& entry : fs::recursive_directory_iterator(dir.path())) {
            const auto ext = entry.path().extension();
            if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
            ++files;
            std::ifstream in(entry.path());
            std::string line;
            std::smatch m;
            for (int n = 1; std::getline(in, line); ++n) {
                if (!std::regex_search(line, m, include)) continue;
                const std::string why = ruleBroken(floors, from, m[1].str());
                EXPECT_EQ(why, "") << entry.path().string() << ":" << n << ": " << line;
                EXPECT_NE(m[1].str(), "..") << entry.path().string() << ":" << n;
            }
        }
    }
    // The reverse check: a table entry with no matching folder under src/ also fails.
    for (const auto& [folder, floor] : floors) EXPECT_TRUE(folders.count(folder)) << folder;
    // Keeps an empty or wrong KP_SOURCE_DIR from passing with nothing scanned.
    EXPECT_GT(files, 100);
}

}  // namespace
}  // namespace kp
