// a2dCanvasDocument: the document of the canvas kit. It owns one root drawing and,
// when the habitat has one, a layer setup; it carries a title, a description, a
// library name and a version, and the main, show and start objects inside the
// drawing. It is saved and loaded as a CVG document; the program's drawing document
// derives from it.
#pragma once

#include "canvas/a2dCanvasObject.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dLayers.h"
#include "docview/a2dDocument.h"
#include "general/a2dComEvent.h"
#include "general/a2dSmrtPtr.h"

#include <wx/bitmap.h>
#include <wx/filename.h>
#include <wx/string.h>

class a2dCameleonEvent;
class a2dCanvasView;
class a2dCommandProcessorEvent;
class a2dDrawingEvent;
class a2dIOHandlerCVGIn;
class wxIdleEvent;

class a2dCanvasDocument : public a2dDocument
{
    wxDECLARE_DYNAMIC_CLASS(a2dCanvasDocument);
    wxDECLARE_EVENT_TABLE();

public:
    // A deep copy of the habitat's template drawing, named "top", with the physical
    // drawing id, and a deep copy of the habitat's layer setup when it has one.
    a2dCanvasDocument();
    // Deep copy; main, show and start point at the copies inside the new drawing.
    a2dCanvasDocument(const a2dCanvasDocument& other);
    ~a2dCanvasDocument() override;

    // --- the drawing
    // Never null once constructed.
    a2dDrawing* GetDrawing() const { return m_drawing.Get(); }
    // Replaces the root drawing and becomes its owner. Null is refused (assertion):
    // a document is never left without a drawing.
    void SetDrawing(a2dDrawing* drawing);

    // --- layers
    a2dLayers* GetLayerSetup() const { return m_layersetup.Get(); }
    // Holds the new setup (or none), ties it to the drawing and sends
    // sig_changedLayerSetup with the setup as value.
    void SetLayerSetup(a2dLayers* layersetup);
    // Reads a CVG layers file into the layer setup (made when there is none).
    bool LoadLayers(const wxString& filename);
    // Writes the layer setup as a CVG layers file; false without a setup.
    bool SaveLayers(const wxString& filename);
    // Called by Load between the layer setup and the drawing.
    virtual void OnLayersLoaded() {}

    // --- layer files and bitmaps of the menu commands. The file name is expanded
    // against a search list of "."; a name that cannot be expanded or comes out
    // empty, and every other failure, is reported to the kit's error list and
    // answered false. No document, or one of another class, answers false silently.
    // With expand off the name is taken as it is (a name the user chose may hold
    // "$", "%" or "@").
    // The layer setup of document written to file; false without a layer setup and
    // when the file was not written.
    static bool SaveLayers(a2dDocument* document, const wxFileName& file, bool expand = true);
    // file read into a new layer table that becomes the layer setup of document; a
    // file that does not read as a layers file is reported (a2dError_LoadLayers) and
    // the old setup stays.
    static bool LoadLayers(a2dDocument* document, const wxFileName& file, bool expand = true);
    // document as a bitmap of type that shows top, with a border of 10 percent, of
    // the area and y direction of the active drawing part (none: false, silently).
    static bool SaveViewAsImage(a2dCanvasDocument* document, const wxString& file, wxBitmapType type,
                                a2dCanvasObject* top, bool expand = true);

    // --- objects inside the drawing named by the "cvg" root
    a2dCanvasObject* GetMainObject() const { return m_main.Get(); }
    void SetMainObject(a2dCanvasObject* object) { m_main = object; }
    a2dCanvasObject* GetShowObject() const { return m_show.Get(); }
    void SetShowObject(a2dCanvasObject* object) { m_show = object; }
    a2dCanvasObject* GetStartObject() const { return m_start.Get(); }
    void SetStartObject(a2dCanvasObject* object) { m_start = object; }

    // --- descriptive fields
    bool GetMultiRoot() const { return m_multiRoot; }
    void SetMultiRoot(bool multiRoot) { m_multiRoot = multiRoot; }
    const wxString& GetLibraryName() const { return m_libraryname; }
    void SetLibraryName(const wxString& name) { m_libraryname = name; }
    const wxString& GetDescription() const { return m_description; }
    void SetDescription(const wxString& description) { m_description = description; }
    // The file-format version handed to the object readers.
    const wxString& GetVersion() const { return m_version; }
    void SetVersion(const wxString& version) { m_version = version; }
    bool GetMayEdit() const { return m_mayEdit; }
    void SetMayEdit(bool mayEdit) { m_mayEdit = mayEdit; }
    // Factor between the document's lengths and drawing units; not stored in files.
    double GetUnitsScale() const { return m_unitsScale; }
    void SetUnitsScale(double scale) { m_unitsScale = scale; }
    // Net number of changes since the last save or load.
    int GetModifiedCount() const { return m_documentModified; }

    // --- CVG form
    using a2dDocument::Save;
    // The whole document as one CVG stream.
    void Save(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dObjectList* towrite) override;
    // As Save without "multiroot", the drawing written from start.
    void SaveFrom(a2dIOHandlerXmlSerOut& out, a2dCanvasObject* start);
    // Reads the "cvg" root and everything below it.
    void Load(wxObject* parent, a2dIOHandlerXmlSerIn& parser) override;

    // --- streams and files; failures are reported and kept as the last error
    wxInputStream& DoLoadDocument(wxInputStream& stream, a2dIOHandlerStrIn* handler) override;
    wxOutputStream& DoSaveDocument(wxOutputStream& stream, a2dIOHandlerStrOut* handler) override;
    bool LoadFromFile(const wxString& filename, a2dIOHandlerStrIn* handler);
    // The file is replaced only once the whole document was written.
    bool SaveToFile(const wxString& filename, a2dIOHandlerStrOut* handler);
    // Layers tied to the drawing and made available, then the drawing updated in mode.
    void UpdateAfterLoad(int mode);
    void Update(int mode) { UpdateAfterLoad(mode); }

    // --- hooks of the document
    // Commands go to the drawing's processor; the document keeps none of its own.
    void CreateCommandProcessor() override;
    // Forgets the drawing's undo history and removes every object of its root.
    void DeleteContents() override;

    // The view's shown object (or top) as an SVG picture of width by height unit,
    // written through a safe writer; false, reported, when it was not written, and
    // false without a view.
    bool WriteSVG(a2dCanvasView* view, const wxString& filename, a2dCanvasObject* top = nullptr,
                  double width = 10.0, double height = 10.0, const wxString& unit = wxS("cm"));

    // Sent when the layer setup is replaced (a2dComEvent id).
    static const int sig_changedLayerSetup;

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;

    void OnIdle(wxIdleEvent& event);
    void OnOpenDocument(a2dDocumentEvent& event);
    void OnDoEvent(a2dCommandProcessorEvent& event);
    void OnUndoEvent(a2dCommandProcessorEvent& event);
    void OnRedoEvent(a2dCommandProcessorEvent& event);
    void OnDrawingModified(a2dDrawingEvent& event);
    void OnCameleonEvent(a2dCameleonEvent& event);

    // Shared by Save and SaveFrom.
    void WriteDocument(a2dIOHandlerXmlSerOut& out, a2dObjectList* towrite, bool withMultiRoot,
                       a2dCanvasObject* start);
    // Counts a modifying command by delta, unless the drawing counts it already.
    void CountCommand(const a2dCommandProcessorEvent& event, int delta);
    // The sniff test of a reader for this document.
    bool HandlerCanLoad(a2dIOHandlerStrIn& handler, wxInputStream& stream);
    // A link that gives set (the main, show or start object) the object that id, a
    // decimal object id, names once refs knows it. Answers the link while it waits, for
    // the caller to hold until refs has linked; null when bound at once or when id is no
    // number (it names no object).
    a2dSmrtPtr<a2dObject> LinkObjectById(a2dRefMap& refs, const wxString& id,
                                         void (a2dCanvasDocument::*set)(a2dCanvasObject*));
    // Where the parser stands at a layer setup ("o" of class a2dLayers), it is read
    // into the document's own, emptied first or made.
    void LoadLayerSetup(a2dIOHandlerXmlSerIn& parser);

    a2dSmrtPtr<a2dDrawing> m_drawing;
    a2dSmrtPtr<a2dCanvasObject> m_main;
    a2dSmrtPtr<a2dCanvasObject> m_start;
    a2dSmrtPtr<a2dCanvasObject> m_show;
    a2dSmrtPtr<a2dLayers> m_layersetup;
    bool m_multiRoot = false;
    wxString m_libraryname;
    wxString m_description;
    wxString m_version;
    bool m_mayEdit = true;
    double m_unitsScale = 1.0;
};

typedef a2dSmrtPtr<a2dCanvasDocument> a2dCanvasDocumentPtr;
