// tidewar-save-dump DATA_DIR: prints the save in a data folder decoded, one entry a line, so
// saves made by different builds or machines can be compared (see tools/SaveDump.h).
#include <cstdio>
#include <filesystem>
#include <string>

#include "core/SecurityPrefs.h"
#include "engine/SqlitePrefs.h"
#include "tools/SaveDump.h"

int main(int argc, char** argv) {
    if (argc != 2 || std::string(argv[1]).empty()) {
        std::fprintf(stderr, "usage: tidewar-save-dump DATA_DIR\n");
        return 2;
    }
    // Opening the store creates a missing file; a dump only reads.
    const std::filesystem::path folder = argv[1];
    if (!std::filesystem::is_regular_file(folder / engine::SqlitePrefs::FILE_NAME)) {
        std::fprintf(stderr, "tidewar-save-dump: no save in %s (%s is missing)\n", argv[1],
                     engine::SqlitePrefs::FILE_NAME);
        return 1;
    }
    engine::SqlitePrefs store(folder);
    if (!store.persistent()) {
        std::fprintf(stderr, "tidewar-save-dump: the save in %s could not be read\n", argv[1]);
        return 1;
    }
    _DrovikModules::SecurityPrefs security(store);
    if (!security.usable()) {
        std::fprintf(stderr, "tidewar-save-dump: the secure store's settings are unusable; nothing can be decoded\n");
        return 1;
    }
    const std::string text = Drovik::SaveDump::Text(store, security);
    std::fwrite(text.data(), 1, text.size(), stdout);
    return 0;
}
