// QzCommandProcessor: the application-wide command processor and document manager,
// with the program's menu commands and their enabling rules: documents, print,
// preview, page setup and image export, editing modes, port tools, display switches
// and styles.
#pragma once

#include "editor/a2dCentralCanvasCommandProcessor.h"

class QzDrawing;
class QzDrawingPart;
class QzView;
class a2dDrawingPart;
class wxPageSetupDialogData;

class QzCommandProcessor : public a2dCentralCanvasCommandProcessor
{
    wxDECLARE_CLASS(QzCommandProcessor);
    wxDECLARE_EVENT_TABLE();

public:
    QzCommandProcessor(long flags = 0, bool initialize = true, int maxCommands = -1);

    // --- the program's menu items, made on first use
    static const a2dMenuIdItem& CmdMenu_ImageExport();
    static const a2dMenuIdItem& CmdMenu_QzPrintView();
    static const a2dMenuIdItem& CmdMenu_QzPreviewView();
    static const a2dMenuIdItem& CmdMenu_QzPrintDrawing();
    static const a2dMenuIdItem& CmdMenu_QzPreviewDrawing();
    static const a2dMenuIdItem& CmdMenu_QzPrintDocument();
    static const a2dMenuIdItem& CmdMenu_QzPreviewDocument();
    static const a2dMenuIdItem& CmdMenu_QzPrintSetup();
    static const a2dMenuIdItem& CmdMenu_PushTool_QzPort();
    static const a2dMenuIdItem& CmdMenu_PushTool_WaterPort();
    static const a2dMenuIdItem& CmdMenu_PushTool_ElectricPort();
    static const a2dMenuIdItem& CmdMenu_ShowDiagramQz();
    static const a2dMenuIdItem& CmdMenu_PushTool_Ma1();
    static const a2dMenuIdItem& CmdMenu_PushTool_Ma2();
    static const a2dMenuIdItem& CmdMenu_PushTool_Ma3();
    static const a2dMenuIdItem& CmdMenu_PushTool_MaSymbol1();
    static const a2dMenuIdItem& CmdMenu_PushTool_MaSymbol3();
    static const a2dMenuIdItem& CmdMenu_PageText();
    static const a2dMenuIdItem& CmdMenu_PageGrid();
    static const a2dMenuIdItem& CmdMenu_SnapGridFineCoarse();
    static const a2dMenuIdItem& CmdMenu_SwitchLateConnect();

    // Drawings first, in list order: one that refuses (without force) stops it all.
    // Element libraries after them: a refusal only makes the answer false. The
    // current document and view are cleared at the end.
    bool CloseDocuments(bool force = true) override;
    // Stores the preferred document templates in the settings, then the base's exit step.
    void PrepareForExit() override;
    inline void OnExit() { PrepareForExit(); }

    // Switched by CmdMenu_SwitchLateConnect, handed to the master tools the modes push.
    bool GetLateConnect() const { return m_lateConnect; }

    // A history of at most 6 files, menu ids from wxID_FILE1.
    a2dFileHistory* CreateFileHistory() override;
    a2dFileHistory* OnCreateFileHistory() { return CreateFileHistory(); }
    // Element libraries (extension exactly "lib") never enter the history.
    void AddFileToHistory(const wxFileName& file, a2dDocumentTemplate* docTemplate = nullptr,
                          a2dViewTemplate* viewTemplate = nullptr) override;

    // CmdMenu_Selected_SetExtStyle: line and fill, through DialogStyle, of the selected
    // objects of the active drawing part (texts left out and deselected); without any,
    // of the object being edited; without that, of new objects (the habitat's and the
    // settings'). Nothing without an active drawing part showing an object of a drawing.
    void SelectedSetExtStyle();
    // CmdMenu_Selected_SetTextChanges: as SelectedSetExtStyle for the texts, with their
    // font, alignment and text flags, through DialogFont; the two changes of the
    // selection are one undo step.
    void SelectedSetTextChanges();

protected:
    // Runs the command of one of the menu rows, then hands the kit's queued errors
    // to the log target; other ids are skipped.
    void OnMenu(wxCommandEvent& event);
    void OnMenuEntry(wxCommandEvent& event);
    // Close, close all and save-as; then the common rules of the other items.
    void OnUpdateFileClose(wxUpdateUIEvent& event);
    void OnUpdateFileCloseAll(wxUpdateUIEvent& event);
    void OnUpdateCommon(wxUpdateUIEvent& event);
    void OnUpdateEntry(wxUpdateUIEvent& event);

    void SwitchPageText();
    void SwitchPageGrid();
    void SwitchSnapGrid();
    void SwitchLateConnect();
    // Pops the tools (by force unless an object-edit tool is on top, which may refuse)
    // and pushes the master tool of the mode.
    void PushMode(const a2dMenuIdItem& command);
    // A new port of pinClass for the user to place with the mouse.
    void PushPortTool(const a2dMenuIdItem& command);
    void ShowDiagram();
    void CreateViewOfSelected();
    void ImportFile();
    void ExportFile();

    // The current view as the program's view, with its drawing part and the part's
    // program drawing; false (and nothing set) otherwise.
    bool CurrentDrawingView(QzView*& view, QzDrawingPart*& part, QzDrawing*& drawing) const;
    // The page setup data of print code 3 takes orientation, margins, pages, header
    // and footer positions and the paper from the current view's drawing.
    void PageSetupFromCurrentDrawing();
    // Print (3) or preview (4) the current view; print (5) or preview (6) the
    // current document.
    void PrintView(int printCode);
    void PrintDocument(int printCode);
    // Print (20) or preview (21) the current view's drawing through its own command
    // processor, with a copy of this processor's page setup data; a print brings the
    // paper and printer chosen back for the next one.
    void PrintDrawing(bool preview);
    // The page setup dialog for the current view's drawing; on OK the page setup data
    // takes the result and, with a paper size, the drawing gets it as one undoable
    // page settings command.
    void PrintSetup();

    bool m_lateConnect = false;
};

// The canvas globals' active drawing part when it is the program's drawing part, the
// part the display switches, the print items and the program's modes act on.
QzDrawingPart* QzActiveDrawingPart();
// The canvas globals' active drawing part of whatever kind.
a2dDrawingPart* QzAnyActiveDrawingPart();

// Taking the page setup from a drawing: orientation, margins, for the program's data
// also pages across and down and header and footer positions, and the paper, found by the drawing's page size in tenths of a millimetre, else
// the paper the data names; with no paper found, paper and size stay as they were.
void QzPageSetupFromDrawing(const QzDrawing& drawing, wxPageSetupDialogData& data);
