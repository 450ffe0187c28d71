/*
 * Builds archives for tests, including entries that are symbolic links, and returns the finished
 * file as bytes. Entries are queued by `File`, `Folder` and `Link`; libzip writes them when
 * `Bytes` closes the archive, so `Bytes` comes last and is called once.
 */
#pragma once
#include <sys/stat.h>
#include <zip.h>

#include <filesystem>
#include <fstream>
#include <list>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/ZipUtils.h"

/// Writes a zip archive entry by entry with libzip, as an archiver on any system might.
class ZipWriter {
public:
    explicit ZipWriter(const std::filesystem::path& path) : m_path(path) {
        int error = 0;
        m_zip = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
        if (!m_zip) throw std::runtime_error("zip_open failed");
    }
    ~ZipWriter() {
        // Still open when `Bytes` was not called or failed; the queued entries are then dropped
        // unwritten.
        if (m_zip) zip_discard(m_zip);
    }
    zip_int64_t File(const std::string& name, const std::string& bytes) {
        m_keep.push_back(bytes);
        const std::string& kept = m_keep.back();
        // The final 0 leaves the buffer's ownership here, with `m_keep`.
        zip_source_t* source = zip_source_buffer(m_zip, kept.data(), kept.size(), 0);
        const zip_int64_t index = zip_file_add(m_zip, name.c_str(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0) throw std::runtime_error("zip_file_add failed for " + name);
        return index;
    }
    void Folder(const std::string& name) {
        if (zip_dir_add(m_zip, name.c_str(), ZIP_FL_ENC_UTF_8) < 0) throw std::runtime_error("zip_dir_add failed");
    }
    // A link is stored as a file whose content is its target. The Unix mode in the upper 16 bits
    // marks it as a link: 0xA1FF becomes 0xA1FF0000.
    void Link(const std::string& name, const std::string& pointsTo) {
        const zip_int64_t index = File(name, pointsTo);
        zip_file_set_external_attributes(m_zip, static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX,
                                         static_cast<zip_uint32_t>(S_IFLNK | 0777) << 16);
    }
    /// Closes the archive and returns its bytes.
    std::vector<uint8_t> Bytes() {
        if (zip_close(m_zip) != 0) throw std::runtime_error("zip_close failed");
        // Reached after a successful close, which has freed the handle; clearing it keeps the
        // destructor from discarding it again.
        m_zip = nullptr;
        std::ifstream in(m_path, std::ios::binary);
        return _DrovikModules::ZipUtils::ReadFully(in);
    }

private:
    std::filesystem::path m_path;
    zip_t* m_zip = nullptr;
    std::list<std::string> m_keep;  // libzip reads them at close: they must not move
};
