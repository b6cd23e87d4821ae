#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

namespace kp {
namespace {

namespace fs = std::filesystem;

// The lower floors never include a folder above them: a page, a slider or the shell may use
// the parameter table, never the other way round.
TEST(IncludeRuleTest, LowerFloorsIncludeNothingAbove) {
    const std::regex upward(
        R"(^\s*#\s*include\s*[<"](shell|pages|sliders|curves|presets|input|outlink|widgets)/)");
    ASSERT_TRUE(std::regex_search("#include \"pages/main_controls.h\"", upward));
    ASSERT_FALSE(std::regex_search("#include \"params/param.h\"", upward));
    int files = 0;
    for (const char* floor : {"link", "base", "params", "platform", "resources"}) {
        const fs::path dir = fs::path(KP_SOURCE_DIR) / floor;
        ASSERT_TRUE(fs::is_directory(dir)) << dir;
        for (const auto& entry : fs::recursive_directory_iterator(dir)) {
            const auto ext = entry.path().extension();
            if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
            ++files;
            std::ifstream in(entry.path());
            std::string line;
            for (int n = 1; std::getline(in, line); ++n)
                EXPECT_FALSE(std::regex_search(line, upward))
                    << entry.path().string() << ":" << n << ": " << line;
        }
    }
    EXPECT_GT(files, 20);
}

}  // namespace
}  // namespace kp
