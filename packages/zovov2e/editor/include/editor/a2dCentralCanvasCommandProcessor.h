// a2dCentralCanvasCommandProcessor: the application's document manager of canvas
// documents. Menu and update-UI events that nobody else takes go to the command
// processor of the drawing in the active drawing part; it follows the current view
// and document, keeps the kit's global root object current and forwards a set of
// habitat settings. OnMenu carries out the kit's own canvas menu commands.
#pragma once

#include <wx/dialog.h>
#include <wx/weakref.h>

#include <vector>

#include "artbase/a2dDistance.h"
#include "docview/a2dDocumentCommandProcessor.h"
#include "general/a2dSmrtPtr.h"

class a2dBaseTool;
class a2dCanvasCommandProcessor;
class a2dCanvasDocument;
class a2dCanvasObject;
class a2dCanvasObjectsDocDialog;
class a2dCanvasView;
class a2dCommandProcessorEvent;
class a2dDrawer2D;
class a2dDrawingPart;
class a2dPropertyId;
class wxDialog;
class wxUpdateUIEvent;

class a2dCentralCanvasCommandProcessor : public a2dDocumentCommandProcessor
{
    wxDECLARE_CLASS(a2dCentralCanvasCommandProcessor);
    wxDECLARE_EVENT_TABLE();
    A2D_DECLARE_PROPERTY_IDS()

public:
    a2dCentralCanvasCommandProcessor(long flags = 0, bool initialize = true, int maxCommands = -1);
    // Takes over the settings of an existing manager.
    explicit a2dCentralCanvasCommandProcessor(const a2dDocumentCommandProcessor& other);
    ~a2dCentralCanvasCommandProcessor() override;

    // Own tables first; then menu and update-UI events go to the active drawing.
    bool ProcessEvent(wxEvent& event) override;

    // Also follows the view's command and change events and sets the global root
    // object to the root of the current canvas document's drawing.
    void SetCurrentView(a2dView* view) override;

    // --- the current state; none of these reports an error
    a2dCanvasDocument* GetCurrentCanvasDocument() const;
    // The current view when it is a canvas view, else null.
    a2dCanvasView* GetCurrentCanvasView() const;
    // The current canvas document's units scale; 1 without one.
    double GetUnitsScale() const;
    // The processor of the drawing the active drawing part shows, or null.
    a2dCanvasCommandProcessor* GetDrawingCommandProcessor() const;
    a2dDrawer2D* GetActiveDrawer() const;
    // The top tool of the active drawing part's controller, or null.
    a2dSmrtPtr<a2dBaseTool> GetActiveTool() const;
    bool IsStructureDialogShown() const;

    // --- acting on the active drawing; false or null without one
    bool SubmitToDrawing(a2dCommand* command, bool storeIt = true);
    a2dCanvasObject* AddObjectToDrawing(a2dCanvasObject* object, bool withUndo = true,
                                        const std::vector<const a2dPropertyId*>* ids = nullptr,
                                        a2dCanvasObject* parent = nullptr);
    // The world rectangle (x, y, width, height) into the active view; a2dError_NoView
    // without an active drawing.
    bool ZoomDrawing(double x, double y, double w, double h, bool upp = false);
    // Pops the active part's top tool with abort; errors a2dError_NoView,
    // a2dError_NoController and a2dError_NoTool.
    a2dSmrtPtr<a2dBaseTool> PopTool();
    // The grid of the habitat and, in document units, of the active drawing part.
    void SetGridX(const a2dDistance& x);
    void SetGridY(const a2dDistance& y);

    // --- updates
    void UpdateCurrentDocument();
    // a2dError_NoView without a current canvas view.
    bool UpdateCurrentView();
    void UpdateAllDocuments();

    // --- options of the GDS-II and KEY writers, kept in the canvas globals' habitat.
    // The kit has no such writers: only the habitat flags change.
    // Stores value as the habitat's GDS-II text-as-polygon flag; true.
    bool SetGdsIoSaveTextAsPolygon(bool value);
    // Stores value as the habitat's KEY text-as-polygon flag; true.
    bool SetKeyIoSaveTextAsPolygon(bool value);
    // Leave the habitat as it is and answer its save-from-view flag.
    bool SetGdsIoSaveFromView(bool value);
    bool SetKeyIoSaveFromView(bool value);

    // The file selector of the menu commands, through the UI runner. A default
    // directory is expanded first; one that cannot be expanded is reported as a
    // warning (a2dError_CouldNotEvaluatePath) and answers an empty text unasked.
    // The chosen path comes back as it is; a cancelled selector answers empty.
    wxString AskFile(const wxString& message, const wxString& defaultDir = wxEmptyString,
                     const wxString& defaultFile = wxEmptyString, const wxString& defaultExtension = wxEmptyString,
                     const wxString& wildcard = wxS("*.*"), int flags = 0, int x = -1, int y = -1);

    // --- dialogs and exit
    // Asks the dialogs to destroy themselves and forgets them.
    void DestroyDialogs();
    // The manager's exit step: no active drawing part, no dialogs.
    void PrepareForExit() override;
    inline void OnExit() { PrepareForExit(); }

    wxDialog* GetLayerDialog() const { return m_layerDialog; }
    void SetLayerDialog(wxDialog* dialog) { m_layerDialog = dialog; }
    wxDialog* GetLayerOrderDialog() const { return m_layerOrderDialog; }
    void SetLayerOrderDialog(wxDialog* dialog) { m_layerOrderDialog = dialog; }
    a2dCanvasObjectsDocDialog* GetStructureDialog() const;
    void SetStructureDialog(a2dCanvasObjectsDocDialog* dialog);

    // A document of predefined line-end objects; nothing fills it yet.
    a2dDocument* GetLibraryDocument() const { return m_libraryDocument.Get(); }
    void SetLibraryDocument(a2dDocument* document) { m_libraryDocument = document; }

    // --- settings of the canvas globals' habitat
    a2dDistance GetBooleanEngineMarge() const;
    void SetBooleanEngineMarge(const a2dDistance& value);
    wxInt32 GetBooleanEngineGrid() const;
    void SetBooleanEngineGrid(wxInt32 value);
    double GetBooleanEngineDGrid() const;
    void SetBooleanEngineDGrid(double value);
    a2dDistance GetBooleanEngineCorrectionAber() const;
    void SetBooleanEngineCorrectionAber(const a2dDistance& value);
    a2dDistance GetBooleanEngineCorrectionFactor() const;
    void SetBooleanEngineCorrectionFactor(const a2dDistance& value);
    a2dDistance GetBooleanEngineMaxlinemerge() const;
    void SetBooleanEngineMaxlinemerge(const a2dDistance& value);
    bool GetBooleanEngineWindingRule() const;
    void SetBooleanEngineWindingRule(bool value);
    double GetBooleanEngineRoundfactor() const;
    void SetBooleanEngineRoundfactor(double value);
    a2dDistance GetBooleanEngineSmoothAber() const;
    void SetBooleanEngineSmoothAber(const a2dDistance& value);
    bool GetBooleanEngineLinkHoles() const;
    void SetBooleanEngineLinkHoles(bool value);
    a2dDistance GetRadiusMin() const;
    void SetRadiusMin(const a2dDistance& value);
    a2dDistance GetRadiusMax() const;
    void SetRadiusMax(const a2dDistance& value);
    a2dDistance GetAberPolyToArc() const;
    void SetAberPolyToArc(const a2dDistance& value);
    a2dDistance GetAberArcToPoly() const;
    void SetAberArcToPoly(const a2dDistance& value);
    a2dDistance GetSmall() const;
    void SetSmall(const a2dDistance& value);

    // The class's own property ids (none are registered).
    static a2dPropertyIdRegistry& GetPropertyIdMap() { return PropertyIdRegistry(); }
    a2dSmrtPtr<a2dNamedProperty> FindPropertyByName(const wxString& name) override;

protected:
    // The kit's own canvas menu commands: without a canvas document, canvas view,
    // its drawing part and a drawing shown there a command is dropped silently.
    // Errors the command's operations reported go to the log target afterwards.
    void OnMenu(wxCommandEvent& event);
    void OnUpdateMenu(wxUpdateUIEvent& event);
    void OnUpdateUndo(wxUpdateUIEvent& event);
    void OnUpdateRedo(wxUpdateUIEvent& event);
    // The active drawing part shows the wait cursor while this processor works.
    void OnBusyBegin(a2dCommandProcessorEvent& event);
    void OnBusyEnd(a2dCommandProcessorEvent& event);
    // The aberration globals in the units of the new current document.
    void OnChangedDocument(a2dCommandEvent& event);
    // Entries of the table: the items get their ids at run time.
    void OnMenuEntry(wxCommandEvent& event);
    void OnUpdateMenuEntry(wxUpdateUIEvent& event);

    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override;

    // Rows of OnMenu; each answers whether it carried out its command.
    // Pushes the link tool of the menu item on the active part's stack controller.
    bool PushLinkTool(int id, a2dDrawingPart* active);
    bool ShowLayerDialog(int id, a2dCanvasDocument* document);
    bool ShowLayerOrderDialog(int id, a2dCanvasDocument* document);
    bool ShowStructureDialog(a2dCanvasDocument* document);
    bool ShowStructureDialogModal(a2dCanvasDocument* document, a2dDrawingPart* part);
    bool CreateViewSelected(a2dCanvasDocument* document);
    // Image import into part and export of the object part shows, through the image
    // readers and writers of the document templates.
    void ImportIntoPart(a2dDrawingPart* part);
    void ExportShownObject(a2dDrawingPart* part);

    a2dSmrtPtr<a2dDocument> m_libraryDocument;
    // Top-level windows that destroy themselves later: held weakly.
    wxWeakRef<wxDialog> m_layerDialog;
    wxWeakRef<wxDialog> m_layerOrderDialog;
    wxWeakRef<wxDialog> m_structureDialog;
};

// The docview globals' document manager when it is a central canvas processor, else null.
a2dCentralCanvasCommandProcessor* GetCentralCanvasCommandProcessor();
