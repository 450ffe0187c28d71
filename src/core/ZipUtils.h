#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <istream>
#include <vector>

#include <zip.h>

namespace _DrovikModules {

/// Zip archives from bytes in memory.
class ZipUtils {
public:
    static constexpr size_t READ_CHUNK = 16'384;

    /// Everything left in the stream, read in chunks of READ_CHUNK bytes.
    static std::vector<uint8_t> ReadFully(std::istream& stream);

    /// Opens a copy of the bytes as an archive and hands it to `action`; the archive is
    /// released afterwards, also when the action throws. False (logged) when the bytes are no
    /// readable archive; the action is then not called.
    static bool GetZipFileFromByteArray(const std::vector<uint8_t>& data, const std::function<void(zip_t*)>& action);

    /// Extracts every entry, in archive order, below `targetDirectory` (created first). An
    /// entry that would land outside it (a ".." climbing out, an absolute name) and a link
    /// entry are skipped with a warning; the others still extract. False (logged) on an
    /// unreadable archive or a file-system failure, which stops the extraction; files written
    /// before it stay. File data is copied in chunks of `bufferSize` bytes.
    static bool ExtractZipFile(const std::vector<uint8_t>& data, const std::filesystem::path& targetDirectory,
                               int32_t bufferSize = 16'384);
};

}  // namespace _DrovikModules
