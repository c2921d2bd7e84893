// a2dIOHandlerXmlSerIn: reads a tree of a2dObjects from XML. It prepares the pull
// reader, hands it to the object's Load, resolves the references collected on the
// way and turns a parse failure into an error report.
#pragma once

#include <wx/string.h>

#include <vector>

#include "xmlparse/a2dIOHandlerXMLPullExpat.h"

class a2dIOHandlerXmlSerIn : public a2dIOHandlerXMLPullExpat
{
    wxDECLARE_DYNAMIC_CLASS(a2dIOHandlerXmlSerIn);

public:
    a2dIOHandlerXmlSerIn();
    ~a2dIOHandlerXmlSerIn() override;

    // True when the stream starts with the six bytes "<?xml "; the stream is left
    // at position 0. object and classInfo are not looked at.
    bool CanLoad(wxInputStream& stream, const a2dObject* object, const wxClassInfo* classInfo) override;
    // Reads the tree into object; false after a parse failure (reported).
    bool Load(wxInputStream& stream, a2dObject* object) override;

    // Releases the objects kept for the load (KeepUntilLoaded), then resets.
    void ResetLoad() override;

    // On an "o" start tag: a new object of its "classname", loaded; none on another
    // tag (nothing consumed), and none for a class that is unknown or no a2dObject
    // (reported, the element skipped). Held from its creation on.
    a2dSmrtPtr<a2dObject> LoadOneObject(wxObject* parent);

    // The parent an element is read into, as the kind the element needs. A parent of
    // another kind comes from the file, so it is a reported load error (no assertion)
    // and the answer is null; a null parent is no error.
    // The element's name becomes a string only for the report.
    template <class Owner, class Text>
    Owner* ParentOfKind(wxObject* parent, const Text& element)
    {
        Owner* owner = dynamic_cast<Owner*>(parent);
        if (parent && !owner)
            ReportWrongParent(wxString(element));
        return owner;
    }
    void ReportWrongParent(const wxString& element);

    // Holds a reference to object until the load ends, so that an object read for a
    // non-owning pointer lives while references to it may still follow.
    void KeepUntilLoaded(a2dObject* object);

    const wxString& GetVersion() const { return m_version; }
    void SetVersion(const wxString& version) { m_version = version; }
    a2dObject* GetLoadedObject() const { return m_doc; }

protected:
    // Readers derived from this one keep the version of the document they check.
    wxString m_version;
    // The object being loaded; set by Load.
    a2dObject* m_doc = nullptr;

private:
    std::vector<a2dSmrtPtr<a2dObject>> m_keep;
};
