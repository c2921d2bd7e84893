// a2dDrawingId: the kind of a drawing, a 16-bit number with a name. Ids register
// themselves by name so that a saved "drawingId" finds its id again.
#pragma once

#include <wx/string.h>

class a2dDrawingId
{
public:
    // Registers the id under name.
    a2dDrawingId(wxUint16 id, const wxString& name);

    wxUint16 GetId() const { return m_id; }
    const wxString& GetName() const { return m_name; }

    bool operator==(const a2dDrawingId& other) const { return m_id == other.m_id; }
    bool operator!=(const a2dDrawingId& other) const { return m_id != other.m_id; }

    // The id registered under name, or a2dDrawingId_normal when there is none.
    static const a2dDrawingId& GetItemByName(const wxString& name);

private:
    wxUint16 m_id;
    wxString m_name;
};

// The kind of every ordinary drawing.
const a2dDrawingId& a2dDrawingId_normal();
