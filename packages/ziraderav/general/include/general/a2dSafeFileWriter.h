// a2dSafeFileWriter: writes a file so that a failed write never destroys the file
// it replaces. The bytes go to a temporary file in the target's directory, which
// Commit flushes, syncs, gives the target's permission bits and renames over the
// target; without a successful Commit the temporary file is removed and the target
// stays as it was. Documents, libraries, function-data files and settings all save
// this way.
#pragma once

#include <wx/stream.h>
#include <wx/string.h>

#include <memory>

class a2dSafeFileWriter
{
public:
    // Creates the temporary file at once; IsOk tells whether that worked. An
    // existing target that may not be written refuses the writer, as opening it
    // for writing would.
    explicit a2dSafeFileWriter(const wxString& path);
    // Removes the temporary file unless Commit succeeded.
    ~a2dSafeFileWriter();

    a2dSafeFileWriter(const a2dSafeFileWriter&) = delete;
    a2dSafeFileWriter& operator=(const a2dSafeFileWriter&) = delete;

    // Whether the temporary file is open and nothing has failed so far.
    bool IsOk() const;

    // Where the bytes go (buffered); valid until Commit or Discard.
    wxOutputStream& GetStream();

    // Writes out the buffer, syncs, sets the permission bits of the file replaced (or
    // the default ones for a new file), closes and renames over the target. False
    // when anything failed: the target is then untouched.
    bool Commit();
    // Drops what was written; the target stays as it was.
    void Discard();

    // The file that will be replaced (a symbolic link is followed to its file).
    const wxString& GetTargetPath() const { return m_target; }
    const wxString& GetTempPath() const { return m_temp; }
    // The system error number of the first failure, 0 when there was none.
    int GetErrno() const { return m_errno; }

    class Stream;

private:
    void Fail(int error);
    void CloseAndRemoveTemp();

    wxString m_target;
    wxString m_temp;
    std::unique_ptr<Stream> m_stream;
    int m_fd = -1;
    int m_errno = 0;
    bool m_failed = false;
    bool m_committed = false;
};
