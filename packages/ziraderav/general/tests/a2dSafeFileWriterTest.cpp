// The safe file writer: the target is replaced only by a complete new file, keeps
// its permission bits, and any failure leaves it byte for byte as it was.
#include "testsupport/a2dTestSupport.h"

#include "testsupport/a2dFileSizeLimit.h"

#include "general/a2dSafeFileWriter.h"

#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/filename.h>

#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace
{

size_t EntryCount(const wxString& directory)
{
    wxDir dir(directory);
    wxString name;
    size_t count = 0;
    for (bool more = dir.GetFirst(&name, wxEmptyString, wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN); more;
         more = dir.GetNext(&name))
        ++count;
    return count;
}

mode_t ModeOf(const wxString& path)
{
    struct stat info;
    if (::stat(path.fn_str(), &info) != 0)
        return 0;
    return info.st_mode & 07777;
}

void Write(a2dSafeFileWriter& writer, const std::string& bytes)
{
    writer.GetStream().Write(bytes.data(), bytes.size());
}

} // namespace

TEST(a2dSafeFileWriterTest, CommitReplacesTargetAndLeavesNoTemporaryFile)
{
    a2dTest::TempDir dir;
    const wxString path = dir.File("doc.xml");
    a2dTest::WriteBytes(path, "old contents");
    {
        a2dSafeFileWriter writer(path);
        ASSERT_TRUE(writer.IsOk());
        EXPECT_EQ(writer.GetTargetPath(), path);
        EXPECT_TRUE(wxFileName(writer.GetTempPath()).GetPath() == dir.Path())
            << "the temporary file is in the target's directory";
        Write(writer, "new");
        EXPECT_EQ(a2dTest::ReadBytes(path), "old contents") << "the target is untouched until the commit";
        EXPECT_TRUE(writer.Commit());
    }
    EXPECT_EQ(a2dTest::ReadBytes(path), "new");
    EXPECT_EQ(EntryCount(dir.Path()), 1u);
}

TEST(a2dSafeFileWriterTest, LargeOutputGoesThroughTheBuffer)
{
    a2dTest::TempDir dir;
    const wxString path = dir.File("big.bin");
    std::string bytes;
    for (int i = 0; i < 300000; ++i)
        bytes.push_back(static_cast<char>(i * 7));
    a2dSafeFileWriter writer(path);
    ASSERT_TRUE(writer.IsOk());
    // In pieces of varied size, across the buffer's boundaries.
    for (size_t at = 0, step = 1; at < bytes.size(); at += step, step = step * 3 % 70001 + 1)
        writer.GetStream().Write(bytes.data() + at, std::min(step, bytes.size() - at));
    ASSERT_TRUE(writer.Commit());
    EXPECT_EQ(a2dTest::ReadBytes(path), bytes);
}

TEST(a2dSafeFileWriterTest, WithoutCommitTheTargetStaysAsItWas)
{
    a2dTest::TempDir dir;
    const wxString path = dir.File("doc.xml");
    a2dTest::WriteBytes(path, "old contents");
    {
        a2dSafeFileWriter writer(path);
        Write(writer, "half a new fi");
    }
    EXPECT_EQ(a2dTest::ReadBytes(path), "old contents");
    EXPECT_EQ(EntryCount(dir.Path()), 1u);

    a2dSafeFileWriter discarded(path);
    Write(discarded, "other");
    discarded.Discard();
    EXPECT_FALSE(discarded.IsOk());
    EXPECT_FALSE(discarded.Commit());
    EXPECT_EQ(a2dTest::ReadBytes(path), "old contents");
    EXPECT_EQ(EntryCount(dir.Path()), 1u);
}

TEST(a2dSafeFileWriterTest, FailedWriteIsReportedAndKeepsTheOldFile)
{
    a2dTest::TempDir dir;
    const wxString path = dir.File("doc.xml");
    const std::string old(100, 'o');
    a2dTest::WriteBytes(path, old);
    ::chmod(path.fn_str(), 0640);

    a2dSafeFileWriter writer(path);
    ASSERT_TRUE(writer.IsOk());
    {
        a2dTest::FileSizeLimit limit(4096);
        ASSERT_TRUE(limit.Active());
        const std::string big(200000, 'n');
        Write(writer, big);
        EXPECT_FALSE(writer.IsOk());
        EXPECT_FALSE(writer.Commit());
    }
    EXPECT_EQ(writer.GetErrno(), EFBIG);
    EXPECT_EQ(a2dTest::ReadBytes(path), old);
    EXPECT_EQ(ModeOf(path), 0640u);
    EXPECT_EQ(EntryCount(dir.Path()), 1u);
}

TEST(a2dSafeFileWriterTest, FailureAtTheFinalFlushIsReported)
{
    a2dTest::TempDir dir;
    const wxString path = dir.File("doc.xml");
    a2dTest::WriteBytes(path, "old");
    a2dSafeFileWriter writer(path);
    // Small enough to stay in the buffer until the commit writes it.
    Write(writer, std::string(8000, 'x'));
    EXPECT_TRUE(writer.IsOk());
    {
        a2dTest::FileSizeLimit limit(1000);
        ASSERT_TRUE(limit.Active());
        EXPECT_FALSE(writer.Commit());
    }
    EXPECT_EQ(a2dTest::ReadBytes(path), "old");
    EXPECT_EQ(EntryCount(dir.Path()), 1u);
}

TEST(a2dSafeFileWriterTest, PermissionBitsAreKeptOrTakenFromTheUmask)
{
    a2dTest::TempDir dir;
    const wxString path = dir.File("doc.xml");
    a2dTest::WriteBytes(path, "old");
    ASSERT_EQ(::chmod(path.fn_str(), 0604), 0);
    a2dSafeFileWriter writer(path);
    Write(writer, "new");
    ASSERT_TRUE(writer.Commit());
    EXPECT_EQ(ModeOf(path), 0604u);

    const mode_t mask = ::umask(022);
    const wxString fresh = dir.File("fresh.xml");
    a2dSafeFileWriter creator(fresh);
    Write(creator, "first");
    EXPECT_TRUE(creator.Commit());
    ::umask(mask);
    EXPECT_EQ(ModeOf(fresh), 0644u);
    EXPECT_EQ(a2dTest::ReadBytes(fresh), "first");
}

TEST(a2dSafeFileWriterTest, SymbolicLinkStaysAndItsFileIsReplaced)
{
    a2dTest::TempDir dir;
    const wxString real = dir.File("real.xml");
    const wxString link = dir.File("link.xml");
    a2dTest::WriteBytes(real, "old");
    ASSERT_EQ(::symlink(real.fn_str(), link.fn_str()), 0);

    a2dSafeFileWriter writer(link);
    Write(writer, "through the link");
    ASSERT_TRUE(writer.Commit());
    struct stat info;
    ASSERT_EQ(::lstat(link.fn_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
    EXPECT_EQ(a2dTest::ReadBytes(real), "through the link");
}

TEST(a2dSafeFileWriterTest, RefusedTargets)
{
    a2dTest::TempDir dir;
    // A directory, a missing directory and an empty name cannot be written.
    const wxString targets[] = { dir.Path(), dir.File("missing/doc.xml"), wxString() };
    for (const wxString& target : targets)
    {
        SCOPED_TRACE(target.utf8_string());
        a2dSafeFileWriter writer(target);
        EXPECT_FALSE(writer.IsOk());
        Write(writer, "bytes");
        EXPECT_FALSE(writer.GetStream().IsOk());
        EXPECT_FALSE(writer.Commit());
        EXPECT_NE(writer.GetErrno(), 0);
    }
    EXPECT_EQ(EntryCount(dir.Path()), 0u);
}

TEST(a2dSafeFileWriterTest, ReadOnlyTargetIsRefused)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "the superuser may write any file";
    a2dTest::TempDir dir;
    const wxString path = dir.File("locked.xml");
    a2dTest::WriteBytes(path, "locked");
    ASSERT_EQ(::chmod(path.fn_str(), 0444), 0);
    a2dSafeFileWriter writer(path);
    EXPECT_FALSE(writer.IsOk());
    EXPECT_FALSE(writer.Commit());
    EXPECT_EQ(a2dTest::ReadBytes(path), "locked");
}
