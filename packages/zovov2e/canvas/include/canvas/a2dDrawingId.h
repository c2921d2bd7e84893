// a2dDrawingId: the kind of a drawing, a 16-bit number with a name. Ids register
// themselves by name so that a saved "drawingId" finds its id again.
#pragma once

#include <wx/string.h>

class a2dDrawingId
{
public:
    // Equal to a2dDrawingId_noId, with its number and name; not registered.
    a2dDrawingId();
    // The next free number; registered under name unless the name is taken
    // ("duplicate id": the registry keeps the first).
    explicit a2dDrawingId(const wxString& name);
    // Registers the id under name.
    a2dDrawingId(wxUint16 id, const wxString& name);
    // Copies are not registered.
    a2dDrawingId(const a2dDrawingId& other) = default;
    a2dDrawingId& operator=(const a2dDrawingId& other) = default;
    // A registered id leaves the registry.
    ~a2dDrawingId();

    wxUint16 GetId() const { return m_id; }
    const wxString& GetName() const { return m_name; }

    bool operator==(const a2dDrawingId& other) const { return m_id == other.m_id; }
    bool operator!=(const a2dDrawingId& other) const { return m_id != other.m_id; }

    // The id registered under name, or a2dDrawingId_normal when there is none: the
    // drawing's reader.
    static const a2dDrawingId& GetItemByName(const wxString& name);
    // The id registered under name, or a2dDrawingId_noId when there is none.
    static const a2dDrawingId& GetByName(const wxString& name);

private:
    void Register();

    wxUint16 m_id;
    wxString m_name;
};

// The kind of every ordinary drawing.
const a2dDrawingId& a2dDrawingId_normal();
// No particular kind: default ids and unregistered names.
const a2dDrawingId& a2dDrawingId_noId();
const a2dDrawingId& a2dDrawingId_cameleonrefs();
const a2dDrawingId& a2dDrawingId_physical();
const a2dDrawingId& a2dDrawingId_programming();
// The appearances drawing of a cameleon.
const a2dDrawingId& a2dDrawingId_appearances();
