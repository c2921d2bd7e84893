// a2dCommandException: thrown by a command that cannot go on; Submit catches it,
// reports its message and drops the command from the history.
#pragma once

#include <wx/string.h>

class a2dCommandException
{
public:
    explicit a2dCommandException(const wxString& message)
        : m_message(message)
    {
    }
    virtual ~a2dCommandException() = default;

    const wxString& getMessage() const { return m_message; }
    const wxString& GetMessage() const { return m_message; }

    wxString m_message;
};
