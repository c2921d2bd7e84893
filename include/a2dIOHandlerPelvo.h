// a2dIOHandlerPelvoIn, a2dIOHandlerPelvoOut: the reader and writer of drawings
// (*.pvz) and element libraries (*.lib): the "pelvo" document element with its
// header around the root drawing, and the version rules of older files. Both carry
// a library flag that the block readers and writers of controllers consult.
#pragma once

#include "general/a2dSmrtPtr.h"
#include "xmlparse/a2dIOHandlerXmlSerIn.h"
#include "xmlparse/a2dIOHandlerXmlSerOut.h"

class a2dCameleon;
class QzDocument;

// The version that every document is written in.
extern const wxChar* const PelvoFileVersion;

class a2dIOHandlerPelvoIn : public a2dIOHandlerXmlSerIn
{
    wxDECLARE_DYNAMIC_CLASS(a2dIOHandlerPelvoIn);

public:
    a2dIOHandlerPelvoIn();
    ~a2dIOHandlerPelvoIn() override;

    // A QzDocument as target (of a class derived from a2dCanvasDocument, when one is
    // given), a head of "<?xml " holding "<pelvo" and "classname", and a version in
    // the head that this program reads. The stream is left at its start.
    bool CanLoad(wxInputStream& stream, const a2dObject* object, const wxClassInfo* classInfo) override;
    // The kit's load; false too when the document refused the file's version.
    bool Load(wxInputStream& stream, a2dObject* object) override;

    // An object of an "o" element by its class name, with the renames of the first
    // format; remembers cameleons of older libraries.
    wxObject* CreateObject(const wxString& classname) override;

    // Takes the file's version text; the class renames of the first format follow it.
    void SetFileVersion(const wxString& version);

    // The version rules of this program: the text of the refusal for a file named
    // with extension (empty when none is reported), false when refused.
    static bool CheckVersion(const wxString& version, const wxString& fileName, const wxString& extension,
                             wxString& message);

    // The document being loaded.
    QzDocument* GetDocument() const;

    bool GetLibrary() const { return m_library; }
    void SetLibrary(bool library) { m_library = library; }
    // The cameleon of an older library read most recently in this load; cleared at
    // the start of every load and when the cameleon dies.
    a2dCameleon* GetLibraryCameleon() const;
    // Set by the document when the file's "version" is refused.
    void SetVersionRefused(bool refused) { m_versionRefused = refused; }

    // Forgets the remembered cameleon and the refusal of the last load.
    void InitializeLoad() override;

    // How many bytes of the head CanLoad looks at.
    enum : size_t { headSize = 500 };

private:
    bool m_library = false;
    bool m_versionRefused = false;
    a2dAutoZeroPtr<a2dObject> m_libraryCameleon;
};

class a2dIOHandlerPelvoOut : public a2dIOHandlerXmlSerOut
{
    wxDECLARE_DYNAMIC_CLASS(a2dIOHandlerPelvoOut);

public:
    a2dIOHandlerPelvoOut();
    ~a2dIOHandlerPelvoOut() override;

    bool CanSave(const a2dObject* object) override;

    bool GetLibrary() const { return m_library; }
    void SetLibrary(bool library) { m_library = library; }

private:
    bool m_library = false;
};
