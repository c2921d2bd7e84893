#include "QzTempFileStream.h"

#include <wx/filename.h>
#include <wx/log.h>

#include <cstdio>

#include "general/a2dSafeFileWriter.h"

QzTempFileStream::QzTempFileStream(const wxString& path)
{
    Open(path);
}

QzTempFileStream::~QzTempFileStream()
{
    if (m_open)
        Discard();
}

bool QzTempFileStream::Open(const wxString& path)
{
    if (m_open)
        Discard();
    wxFileName target(path);
    target.MakeAbsolute();
    m_target = target.GetFullPath();
    m_writer = std::make_unique<a2dSafeFileWriter>(m_target);
    m_open = m_writer->IsOk();
    return m_open;
}

bool QzTempFileStream::IsOk() const
{
    return m_open && m_writer && m_writer->IsOk() && m_writer->GetStream().IsOk();
}

wxOutputStream& QzTempFileStream::GetStream()
{
    return m_writer->GetStream();
}

wxString QzTempFileStream::GetTempPath() const
{
    return m_writer ? m_writer->GetTempPath() : wxString();
}

bool QzTempFileStream::Commit()
{
    if (!m_open)
        return false;
    // A stream that failed while the document was written holds an incomplete file.
    const bool written = m_writer->IsOk() && m_writer->GetStream().IsOk();
    m_open = false;
    if (written && m_writer->Commit())
        return true;
    m_writer->Discard();
    wxLogSysError(_("can't commit changes to file '%s'"), m_target);
    return false;
}

void QzTempFileStream::Discard()
{
    if (!m_writer)
        return;
    m_open = false;
    m_writer->Discard();
}

bool QzReplaceFile(const wxString& oldName, const wxString& newName)
{
    if (std::rename(newName.fn_str(), oldName.fn_str()) == 0)
        return true;
    wxLogSysError(_("Failed to replace file '%s' by '%s'"), oldName, newName);
    return false;
}
