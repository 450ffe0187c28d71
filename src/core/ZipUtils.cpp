/*
 * Unpacks a zip archive held in memory into a folder through libzip, and reads streams into byte
 * vectors. ExtractZipFile prepares the folder, then passes a callback to GetZipFileFromByteArray,
 * which keeps the archive open only for that call. Per entry the callback gets a destination from
 * EntryPath, creates folders and has CopyEntry write the data. Links and entries landing outside
 * are skipped with a warning, whereas a failed read or write ends the loop with a false result and
 * leaves the files already written on disk.
 */
#include "core/ZipUtils.h"

#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <string>
#include <system_error>

#include "engine/Log.h"

namespace _DrovikModules {
namespace {

namespace fs = std::filesystem;

struct ArchiveCloser {
    zip_t* archive;
    ~ArchiveCloser() { zip_discard(archive); }  // read only: nothing to write back
};

struct EntryCloser {
    zip_file_t* file;
    ~EntryCloser() { zip_fclose(file); }
};

// Dropping empty parts makes a trailing slash irrelevant: "/a/b/" and "/a/b" both give the root, a
// and b.
std::vector<fs::path> Components(const fs::path& path) {
    std::vector<fs::path> parts;
    for (const fs::path& part : path)
        if (!part.empty()) parts.push_back(part);
    return parts;
}

bool IsLink(zip_t* archive, zip_uint64_t index) {
    zip_uint8_t opsys = 0;
    zip_uint32_t attributes = 0;
    // A failed query counts as no link, and the entry is then handled like an ordinary one.
    if (zip_file_get_external_attributes(archive, index, 0, &opsys, &attributes) != 0) return false;
    // Unix archivers keep the file mode in the upper half of the attributes.
    return opsys == ZIP_OPSYS_UNIX && ((attributes >> 16) & S_IFMT) == S_IFLNK;
}

// Where an entry goes below `target` (absolute, normal), or none when it would land outside.
std::optional<fs::path> EntryPath(const fs::path& target, std::string name) {
    // Comes before the checks so that a leading backslash is also recognised as an absolute path.
    std::replace(name.begin(), name.end(), '\\', '/');  // archivers on some systems write '\'
    if (name.empty() || name.front() == '/') return std::nullopt;
    const bool drive = name.size() >= 2 && name[1] == ':' &&
                       ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= 'a' && name[0] <= 'z'));
    if (drive) return std::nullopt;
    // Resolves ".." by text alone: below /data/out, "a/../b" becomes /data/out/b, while "../x"
    // becomes /data/x and fails the comparison that follows.
    const fs::path combined = (target / fs::path(name)).lexically_normal();
    const auto base = Components(target);
    const auto parts = Components(combined);
    // Compared part by part, since as plain text /data/outer would pass for something below
    // /data/out. The size check goes first because std::equal reads as many parts as the base has.
    if (parts.size() < base.size() || !std::equal(base.begin(), base.end(), parts.begin())) return std::nullopt;
    return combined;
}

bool CopyEntry(zip_t* archive, zip_uint64_t index, zip_uint64_t size, const fs::path& path, size_t bufferSize) {
    // Creates the file or empties an existing one, which is all an entry of size zero needs.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) {
        engine::Log::Error("ZipUtils: cannot write " + path.string());
        return false;
    }
    if (size == 0) return true;
    zip_file_t* file = zip_fopen_index(archive, index, 0);
    if (!file) {
        engine::Log::Error("ZipUtils: cannot read entry " + std::to_string(index) + ": " + zip_strerror(archive));
        return false;
    }
    EntryCloser closer{file};
    std::vector<char> buffer(bufferSize);
    while (true) {
        const zip_int64_t n = zip_fread(file, buffer.data(), buffer.size());
        if (n < 0) {
            engine::Log::Error("ZipUtils: damaged entry " + path.string() + ": " + zip_file_strerror(file));
            return false;
        }
        if (n == 0) return true;
        out.write(buffer.data(), static_cast<std::streamsize>(n));
        // Flushing each chunk brings a failure such as a full disk to light here; left to the
        // stream's destructor it would go unreported.
        out.flush();
        if (!out) {
            engine::Log::Error("ZipUtils: cannot write " + path.string());
            return false;
        }
    }
}

}  // namespace

std::vector<uint8_t> ZipUtils::ReadFully(std::istream& stream) {
    std::vector<uint8_t> bytes;
    char chunk[READ_CHUNK];
    // The last, short read fails but still delivers bytes, hence the gcount test: one chunk plus
    // 10 bytes takes two rounds, the second adding 10.
    while (stream.read(chunk, sizeof(chunk)) || stream.gcount() > 0)
        bytes.insert(bytes.end(), chunk, chunk + stream.gcount());
    return bytes;
}

bool ZipUtils::GetZipFileFromByteArray(const std::vector<uint8_t>& data, const std::function<void(zip_t*)>& action) {
    if (data.empty()) {
        // libzip would take no bytes for a new, empty archive.
        engine::Log::Error("ZipUtils: not a readable zip archive: no bytes");
        return false;
    }
    const std::vector<uint8_t> copy = data;  // libzip reads the buffer in place
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(copy.data(), copy.size(), 0, &error);
    zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
    if (!archive) {
        engine::Log::Error(std::string("ZipUtils: not a readable zip archive: ") + zip_error_strerror(&error));
        // Freed by hand only when opening failed, because an opened archive takes over its source.
        if (source) zip_source_free(source);
        zip_error_fini(&error);
        return false;
    }
    zip_error_fini(&error);
    // Declared after the byte copy, so it is destroyed first and the archive closes while its
    // buffer still exists, even if the action throws.
    ArchiveCloser closer{archive};  // frees the source too
    action(archive);
    return true;
}

bool ZipUtils::ExtractZipFile(const std::vector<uint8_t>& data, const fs::path& targetDirectory, int32_t bufferSize) {
    if (bufferSize <= 0) {
        engine::Log::Warning("ZipUtils: buffer size " + std::to_string(bufferSize) + " taken as 16384");
        bufferSize = 16'384;
    }
    std::error_code ec;
    fs::create_directories(targetDirectory, ec);
    if (ec) {
        engine::Log::Error("ZipUtils: cannot create " + targetDirectory.string() + ": " + ec.message());
        return false;
    }
    // Made absolute and normal because EntryPath compares its parts with those of each normalised
    // entry path.
    const fs::path target = fs::absolute(targetDirectory, ec).lexically_normal();
    if (ec) {
        engine::Log::Error("ZipUtils: no path for " + targetDirectory.string() + ": " + ec.message());
        return false;
    }
    bool ok = true;
    const bool opened = GetZipFileFromByteArray(data, [&](zip_t* archive) {
        const zip_int64_t count = zip_get_num_entries(archive, 0);
        for (zip_int64_t i = 0; i < count && ok; ++i) {
            const auto index = static_cast<zip_uint64_t>(i);
            zip_stat_t stat;
            zip_stat_init(&stat);
            if (zip_stat_index(archive, index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME)) {
                engine::Log::Error("ZipUtils: cannot read entry " + std::to_string(i) + ": " + zip_strerror(archive));
                ok = false;
                break;
            }
            const std::string name = stat.name;
            if (IsLink(archive, index)) {
                engine::Log::Warning("ZipUtils: link entry skipped: " + name);
                continue;
            }
            const auto path = EntryPath(target, name);
            if (!path) {
                engine::Log::Warning("ZipUtils: entry outside the target folder skipped: " + name);
                continue;
            }
            // The name has at least one character here, as EntryPath refuses empty ones.
            const bool directory = name.back() == '/' || name.back() == '\\';
            if (directory) {
                fs::create_directories(*path, ec);
            } else if (Components(*path).size() == Components(target).size()) {
                // A name such as "a/.." resolves to the target, which cannot be opened as a file.
                engine::Log::Warning("ZipUtils: entry naming the target folder itself skipped: " + name);
                continue;
            } else {
                // An archive need not list a folder before the files in it; folders that already
                // exist are no error.
                fs::create_directories(path->parent_path(), ec);
            }
            if (ec) {
                engine::Log::Error("ZipUtils: cannot create a folder for " + name + ": " + ec.message());
                ok = false;
                break;
            }
            if (directory) continue;
            const zip_uint64_t size = (stat.valid & ZIP_STAT_SIZE) ? stat.size : 0;
            ok = CopyEntry(archive, index, size, *path, static_cast<size_t>(bufferSize));
        }
    });
    // Skipped entries alone do not make the result false.
    return opened && ok;
}

}  // namespace _DrovikModules
