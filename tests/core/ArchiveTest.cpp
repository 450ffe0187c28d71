/*
 * Builds small zip archives, unpacks them into a temporary folder and checks both the files on
 * disk and the messages logged. An entry that would land outside the target, or that is a link, is
 * skipped with a warning while the rest is still extracted. A file system failure ends the run
 * with false, and bytes that are no archive are refused before the caller's action is called. The
 * last test checks the stream reader alone, across several chunks.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zip.h>

#include <filesystem>
#include <fstream>
#include <list>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/ZipUtils.h"
#include "engine/World.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"
#include "support/ZipWriter.h"

using _DrovikModules::ZipUtils;
namespace fs = std::filesystem;

namespace {

class ArchiveTest : public ::testing::Test {
protected:
    // Reading the status of the link itself means that a link whose target is missing would still
    // be noticed.
    bool Exists(const fs::path& path) const { return fs::exists(fs::symlink_status(path)); }

    TempFolder temp;
    // This initializer reads temp, so temp has to be declared before it.
    fs::path target = temp.path() / "out";
    engine::World world;
    LogCapture log{world};
};

TEST_F(ArchiveTest, ExtractsOnlyEntriesThatStayInsideTheTarget) {
    const std::string big(10'000, 'z');
    ZipWriter zip(temp.path() / "pack.zip");
    zip.Folder("levels");
    zip.File("levels/one.json", R"({"wave":1})");
    zip.File("empty.txt", "");
    zip.File("../evil", "outside");
    // The path enters levels and then climbs twice, ending one folder above the target. The later
    // levels/./../inside.txt climbs once and stays inside, so the mere presence of ".." must not
    // get an entry refused.
    zip.File("levels/../../evil-too", "outside");
    zip.File((temp.path() / "absolute-evil").string(), "outside");
    zip.File("..\\windows-evil", "outside");
    zip.Link("link", "/etc/passwd");
    zip.File("deep/nested/big.bin", big);
    zip.File("levels/./../inside.txt", "inside");
    // The old file is twice as long as the new one, so writing over it without truncating would
    // leave 10,000 bytes of 'o' at the end.
    temp.Write("out/deep/nested/big.bin", std::string(20'000, 'o'));  // overwritten, not appended to

    // Skipped entries do not count as failure: the result is true although five of them are
    // refused.
    ASSERT_TRUE(ZipUtils::ExtractZipFile(zip.Bytes(), target, 1'000));

    EXPECT_TRUE(fs::is_directory(target / "levels"));
    EXPECT_EQ(temp.Read("out/levels/one.json"), R"({"wave":1})");
    EXPECT_TRUE(fs::is_regular_file(target / "empty.txt"));
    EXPECT_EQ(fs::file_size(target / "empty.txt"), 0u);
    EXPECT_EQ(temp.Read("out/deep/nested/big.bin"), big);
    EXPECT_EQ(temp.Read("out/inside.txt"), "inside");

    EXPECT_FALSE(Exists(temp.path() / "evil"));
    EXPECT_FALSE(Exists(temp.path() / "evil-too"));
    EXPECT_FALSE(Exists(temp.path() / "absolute-evil"));
    EXPECT_FALSE(Exists(temp.path() / "windows-evil"));
    EXPECT_FALSE(Exists(target / "link"));
    EXPECT_EQ(log.Count(engine::LogKind::Warning, "outside the target folder"), 4);
    EXPECT_EQ(log.Count(engine::LogKind::Warning, "link entry skipped: link"), 1);
    // Nothing else was written into the folder above the target.
    int above = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(temp.path())) ++above;
    EXPECT_EQ(above, 2);  // pack.zip and out
}

TEST_F(ArchiveTest, FileSystemFailureStopsAndKeepsWhatWasWritten) {
    ZipWriter zip(temp.path() / "clash.zip");
    zip.File("a.txt", "first");
    // The first entry has made a.txt a file, so the folder this entry needs cannot be created.
    zip.File("a.txt/b.txt", "cannot live below a file");
    zip.File("later.txt", "never reached");

    EXPECT_FALSE(ZipUtils::ExtractZipFile(zip.Bytes(), target));
    EXPECT_EQ(temp.Read("out/a.txt"), "first");
    EXPECT_FALSE(Exists(target / "later.txt"));
    EXPECT_EQ(log.Count(engine::LogKind::Error, "a.txt/b.txt"), 1);
}

TEST_F(ArchiveTest, BytesThatAreNoArchiveAreRefused) {
    bool called = false;
    // The bytes open with the signature of a zip entry but hold no directory of entries, so
    // looking at the first four bytes would not be enough.
    const std::vector<uint8_t> junk = {'P', 'K', 3, 4, 'n', 'o', 'p', 'e'};
    EXPECT_FALSE(ZipUtils::GetZipFileFromByteArray(junk, [&](zip_t*) { called = true; }));
    EXPECT_FALSE(ZipUtils::GetZipFileFromByteArray({}, [&](zip_t*) { called = true; }));
    EXPECT_FALSE(called);
    EXPECT_FALSE(ZipUtils::ExtractZipFile(junk, target));
    // Two direct calls and one through ExtractZipFile each log the error once.
    EXPECT_EQ(log.Count(engine::LogKind::Error, "not a readable zip archive"), 3);
}

TEST_F(ArchiveTest, ArchiveIsHandedToTheActionAndReleasedWhenItThrows) {
    ZipWriter zip(temp.path() / "two.zip");
    zip.File("a", "1");
    zip.File("b", "22");
    const std::vector<uint8_t> bytes = zip.Bytes();

    zip_int64_t entries = 0;
    EXPECT_TRUE(ZipUtils::GetZipFileFromByteArray(bytes, [&](zip_t* archive) { entries = zip_get_num_entries(archive, 0); }));
    EXPECT_EQ(entries, 2);
    // The sanitizer build would report the archive if a throwing action leaked it.
    EXPECT_THROW(ZipUtils::GetZipFileFromByteArray(bytes, [](zip_t*) { throw std::runtime_error("action failed"); }),
                 std::runtime_error);
}

TEST(ZipReadFullyTest, ReadsPastManyChunks) {
    // Three full chunks and 17 bytes more make the last read a partial one.
    std::string data(3 * ZipUtils::READ_CHUNK + 17, '\0');
    // The pattern holds zero bytes, starting with the first, and values above 127, so handling the
    // data as text would show up as a difference.
    for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<char>(i * 31 % 251);
    std::istringstream in(data);
    const std::vector<uint8_t> bytes = ZipUtils::ReadFully(in);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), data);
    std::istringstream none("");
    EXPECT_TRUE(ZipUtils::ReadFully(none).empty());
}

}  // namespace
