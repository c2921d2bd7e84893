// a2dCommandId: the named kind of an undoable command. Commands of the same kind
// point at the same id object.
#pragma once

#include <wx/string.h>

class a2dCommandId
{
public:
    // Registers the id under name; a name registered before is taken over (with an
    // assertion, since two ids of one name are a programming error).
    explicit a2dCommandId(const wxString& name);
    // Unregisters the name when it still leads to this id, so that a look-up never
    // hands out a deleted id.
    virtual ~a2dCommandId();

    a2dCommandId(const a2dCommandId&) = delete;
    a2dCommandId& operator=(const a2dCommandId&) = delete;

    virtual wxString GetIdClassName() const { return wxS("a2dCommandId"); }

    const wxString& GetName() const { return m_name; }

    // The id registered under name, or the "NoCommandId" id.
    static const a2dCommandId& GetCommandByName(const wxString& name);

    // The ids of the foundation, registered at program start.
    static const a2dCommandId& NoCommandId();
    static const a2dCommandId& NoCommandTypeId();
    static const a2dCommandId& GroupCommandId();
    static const a2dCommandId& SetPropertyId();
    static const a2dCommandId& SetVariableId();
    static const a2dCommandId& SetEnvId();
    static const a2dCommandId& GetVariableId();

protected:
    wxString m_name;
};
