/*
 * Sources go in as text through Put, Bake runs the real baker over them, and Read and Out look at
 * what came out. The folders last for the whole test, so repeated bakes see the earlier output,
 * and Printed gathers the lines of all of them.
 */
#pragma once
// A throw-away source folder and output folder for one test's bakes.

#include "bake/Baker.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

namespace Brindlemoor::Bake {

class BakeFixture : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device device;
        // The random suffix keeps tests that run at the same time in separate folders.
        Root = std::filesystem::temp_directory_path() / ("bake-test-" + std::to_string(device()));
        std::filesystem::create_directories(Root / "src");
    }
    void TearDown() override { std::filesystem::remove_all(Root); }

    void Put(const std::string& relative, const std::string& text) {
        const auto path = Root / "src" / relative;
        std::filesystem::create_directories(path.parent_path());
        // Binary mode keeps line ends as given. The unnamed stream closes at the end of the
        // statement, so the file is complete before a bake reads it.
        std::ofstream(path, std::ios::binary) << text;
    }
    void Remove(const std::string& relative) { std::filesystem::remove(Root / "src" / relative); }

    [[nodiscard]] std::filesystem::path Out(const std::string& relative = {}) const {
        return relative.empty() ? Root / "out" : Root / "out" / relative;
    }
    [[nodiscard]] std::string Read(const std::string& output) const {
        std::ifstream in(Out(output), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return std::move(text).str();
    }

    BakeResult Bake(double scale = 1.0) {
        BakeOptions options;
        options.SourceDir = Root / "src";
        options.OutDir = Out();
        options.Options.Scale = scale;
        options.Threads = 4;
        options.Print = [this](const std::string& line) { Printed.push_back(line); };
        return RunBake(options, StandardModules());
    }

    // The source folder as bake messages name it.
    [[nodiscard]] std::string Shown(const std::string& relative) const {
        // Uses forward slashes on each platform.
        return (Root / "src").generic_string() + "/" + relative;
    }

    std::filesystem::path Root;
    std::vector<std::string> Printed;
};

} // namespace Brindlemoor::Bake
