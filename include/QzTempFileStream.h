// QzTempFileStream: the output stream of a document save. The bytes go to a temporary
// file beside the target, which replaces the target only on Commit; the kit's safe
// file writer does the work (permission bits of the target, or the default ones of a
// new file; flush, sync and rename).
#pragma once

#include <wx/stream.h>
#include <wx/string.h>

#include <memory>

class a2dSafeFileWriter;

class QzTempFileStream
{
public:
    // Opens at once; IsOk tells whether the temporary file could be made.
    explicit QzTempFileStream(const wxString& path);
    // Discards the temporary file unless it was committed.
    ~QzTempFileStream();

    QzTempFileStream(const QzTempFileStream&) = delete;
    QzTempFileStream& operator=(const QzTempFileStream&) = delete;

    // The target made absolute; a new temporary file beside it.
    bool Open(const wxString& path);
    bool IsOk() const;
    // Valid while IsOk.
    wxOutputStream& GetStream();
    // Closes the stream and moves the temporary file onto the target; false (logged)
    // when the stream failed or the file could not be moved: the target then stays.
    bool Commit();
    // Closes the stream and removes the temporary file.
    void Discard();

    const wxString& GetTarget() const { return m_target; }
    wxString GetTempPath() const;

private:
    wxString m_target;
    std::unique_ptr<a2dSafeFileWriter> m_writer;
    bool m_open = false;
};

// Renames newName onto oldName in one step; false (logged) when that failed.
bool QzReplaceFile(const wxString& oldName, const wxString& newName);
