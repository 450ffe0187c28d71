#pragma once
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <system_error>

/// A fresh folder under the system's temp folder, removed with everything in it at scope end.
class TempFolder {
public:
    TempFolder() {
        std::random_device entropy;  // names only: no test result depends on it
        auto base = std::filesystem::temp_directory_path();
        do {
            m_path = base / ("tidewar-test-" + std::to_string(entropy()) + std::to_string(entropy()));
        } while (!std::filesystem::create_directory(m_path));
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    /// Writes `bytes` to `name` below the folder, making the folders on the way.
    std::filesystem::path Write(const std::string& name, const std::string& bytes) const {
        auto file = m_path / name;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
        return file;
    }
    std::string Read(const std::string& name) const {
        std::ifstream in(m_path / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

private:
    std::filesystem::path m_path;
};
