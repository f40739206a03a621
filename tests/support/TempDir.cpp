/*
 * Gives tests scratch folders that last as long as their object and an output folder that stays,
 * and writes and reads files byte for byte.
 */
#include "tests/support/TempDir.h"

#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

namespace TestSupport {

TempDir::TempDir() {
    std::random_device random;
    const auto base = std::filesystem::temp_directory_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
        auto candidate = base / ("shotmark-test-" + std::to_string(random()));
        // For a folder that already exists this returns false rather than throwing, so a taken
        // name leads to another random one.
        if (std::filesystem::create_directory(candidate)) {
            path_ = candidate;
            return;
        }
    }
    throw std::runtime_error("cannot create a temporary folder");
}

TempDir::~TempDir() {
    // The overload taking an error code keeps a failed removal from throwing out of the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

// A file already there under that name is replaced.
std::filesystem::path TempDir::write(std::string_view name, std::string_view bytes) const {
    const auto target = path_ / name;
    std::ofstream out(target, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return target;
}

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

std::filesystem::path testOutputDir() {
    const char* configured = std::getenv("SHOTMARK_TEST_OUTPUT");
    std::filesystem::path dir = configured ? configured : std::filesystem::temp_directory_path() / "shotmark-test-output";
    std::filesystem::create_directories(dir);
    return dir;
}

} // namespace TestSupport
