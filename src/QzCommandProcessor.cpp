#include "QzCommandProcessor.h"

#include "ConfigPelvo.h"
#include "DialogFont.h"
#include "DialogStyle.h"
#include "canvas/a2dCanvasCommandProcessor.h"
#include "canvas/a2dCanvasGlobal.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dCommand_ConvertMask.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dDrawingPart.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dObjectEditTool.h"
#include "canvas/a2dStToolContr.h"
#include "canvas/a2dText.h"
#include "docview/a2dFileHistory.h"
#include "general/a2dGeneralGlobal.h"
#include "general/a2dUiRunner.h"

#include "QZCanvasDocumentIOHandlerImageOut.h"
#include "QzDrawingPart.h"
#include "QzPageSetupDialog.h"
#include "QzPrintOut.h"
#include "QzView.h"
#include "a2dCommand_QzPageSettingsDrawing.h"
#include "QzDisplaySwitches.h"
#include "QzDrawingEditor.h"
#include "QzPageSetupDialogData.h"
#include "QzMaster12.h"
#include "QzMaster3.h"
#include "QzPort.h"
#include "Regler.h"
#include "canvas/a2dAppear.h"
#include "canvas/a2dCameleon.h"
#include "canvas/a2dCanvas.h"
#include "canvas/a2dPinClass.h"
#include "docview/a2dViewConnector.h"
#include "QzDocument.h"
#include "QzDrawing.h"
#include "canvas/a2dCanvasMenuItems.h"
#include "canvas/a2dDragNewTool.h"
#include "canvas/a2dMasterDrawBase.h"
#include "canvas/a2dRestrictionEngine.h"
#include "docview/a2dDocumentTemplate.h"
#include "editor/a2dCanvasDocument.h"
#include "editor/a2dCanvasView.h"
#include "editor/a2dCentralCanvasMenuItems.h"
#include "general/a2dMenuIdItem.h"

#include <wx/clipbrd.h>
#include <wx/cmndata.h>
#include <wx/paper.h>

#include <algorithm>
#include <vector>

wxIMPLEMENT_CLASS(QzCommandProcessor, a2dCentralCanvasCommandProcessor);

wxBEGIN_EVENT_TABLE(QzCommandProcessor, a2dCentralCanvasCommandProcessor)
    // The items get their ids at run time: the entries sort them out.
    EVT_MENU(wxID_ANY, QzCommandProcessor::OnMenuEntry)
    EVT_UPDATE_UI(wxID_ANY, QzCommandProcessor::OnUpdateEntry)
wxEND_EVENT_TABLE()

#define QZ_MENU_ITEM(name, label, help, kind)                                                 \
    const a2dMenuIdItem& QzCommandProcessor::name()                                           \
    {                                                                                          \
        static const a2dMenuIdItem item(wxS(#name), wxString::FromUTF8(label),                 \
                                        wxString::FromUTF8(help), kind);                       \
        return item;                                                                           \
    }

QZ_MENU_ITEM(CmdMenu_ImageExport, "Bildschirmausschnitt...", "Aktuelle Ansicht als Bild exportieren", wxITEM_NORMAL)
QZ_MENU_ITEM(CmdMenu_QzPrintView, "print view", "print view", wxITEM_NORMAL)
QZ_MENU_ITEM(CmdMenu_QzPreviewView, "preview view", "preview print view", wxITEM_NORMAL)
QZ_MENU_ITEM(CmdMenu_QzPrintDrawing, "Drucken...\tStrg+P", "Dokument ausdrucken", wxITEM_NORMAL)
QZ_MENU_ITEM(CmdMenu_QzPreviewDrawing, "Seitenansicht...", "Seitenansicht des Dokuments", wxITEM_NORMAL)
QZ_MENU_ITEM(CmdMenu_QzPrintDocument, "print document", "print document", wxITEM_NORMAL)
QZ_MENU_ITEM(CmdMenu_QzPreviewDocument, "preview document", "preview print document", wxITEM_NORMAL)
QZ_MENU_ITEM(CmdMenu_QzPrintSetup, "Seite einrichten...", "Seite einrichten", wxITEM_NORMAL)
QZ_MENU_ITEM(CmdMenu_PushTool_QzPort, "Add new Qz Ports", "add Qz Ports objects using mouse", wxITEM_CHECK)
QZ_MENU_ITEM(CmdMenu_PushTool_WaterPort, "Einen neuen Pin hinzufügen", "Einen neuen Pin hinzufügen", wxITEM_CHECK)
QZ_MENU_ITEM(CmdMenu_PushTool_ElectricPort, "Add new Electric Ports", "add Electric Ports objects using mouse", wxITEM_CHECK)
QZ_MENU_ITEM(CmdMenu_ShowDiagramQz, "Show Diagram (KVX or Cameleon)", "Show Diagram of current Cameleon or KVX", wxITEM_NORMAL)
QZ_MENU_ITEM(CmdMenu_PushTool_Ma1, "Selektionsmodus", "Selektionsmodus auswählen", wxITEM_CHECK)
QZ_MENU_ITEM(CmdMenu_PushTool_Ma2, "Knotenmodus", "Knotenmodus auswählen", wxITEM_CHECK)
QZ_MENU_ITEM(CmdMenu_PushTool_Ma3, "Editiermodus", "Editiermodus auswählen", wxITEM_CHECK)
QZ_MENU_ITEM(CmdMenu_PushTool_MaSymbol1, "Selektionsmodus", "Selektionsmodus auswählen", wxITEM_CHECK)
QZ_MENU_ITEM(CmdMenu_PushTool_MaSymbol3, "Editiermodus", "Editiermodus auswählen", wxITEM_CHECK)
QZ_MENU_ITEM(CmdMenu_PageText, "Seitennummer", "Seitennummern in der Zeichenfläche ein-/ausblenden", wxITEM_CHECK)
QZ_MENU_ITEM(CmdMenu_PageGrid, "Seitenraster", "Seitenraster in der Zeichenfläche ein-/ausblenden", wxITEM_CHECK)
QZ_MENU_ITEM(CmdMenu_SnapGridFineCoarse, "Zeichenraster", "Raster ein-/ausschalten", wxITEM_CHECK)
QZ_MENU_ITEM(CmdMenu_SwitchLateConnect, "Late Connect", "Set Connect true or false at end of dragging objects", wxITEM_CHECK)

#undef QZ_MENU_ITEM

namespace
{

bool Holds(const std::vector<int>& ids, int id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// The ids of the menu rows, in the table's order.
const std::vector<int>& MenuRowIds()
{
    using P = QzCommandProcessor;
    static const std::vector<int> ids = {
        a2dDocumentCommandProcessor::CmdMenu_FileClose().GetId(),
        a2dDocumentCommandProcessor::CmdMenu_FileCloseAll().GetId(),
        a2dDocumentCommandProcessor::CmdMenu_Exit().GetId(),
        a2dDocumentCommandProcessor::CmdMenu_FileImport().GetId(),
        a2dDocumentCommandProcessor::CmdMenu_FileExport().GetId(),
        P::CmdMenu_ImageExport().GetId(),
        P::CmdMenu_QzPrintView().GetId(),
        P::CmdMenu_QzPreviewView().GetId(),
        P::CmdMenu_QzPrintDrawing().GetId(),
        P::CmdMenu_QzPreviewDrawing().GetId(),
        P::CmdMenu_QzPrintDocument().GetId(),
        P::CmdMenu_QzPreviewDocument().GetId(),
        P::CmdMenu_QzPrintSetup().GetId(),
        P::CmdMenu_PushTool_QzPort().GetId(),
        P::CmdMenu_PushTool_WaterPort().GetId(),
        P::CmdMenu_PushTool_ElectricPort().GetId(),
        P::CmdMenu_SnapGridFineCoarse().GetId(),
        CmdMenu_Selected_SetExtStyle().GetId(),
        CmdMenu_Selected_SetTextChanges().GetId(),
        P::CmdMenu_ShowDiagramQz().GetId(),
        P::CmdMenu_PushTool_Ma1().GetId(),
        P::CmdMenu_PushTool_Ma2().GetId(),
        P::CmdMenu_PushTool_Ma3().GetId(),
        P::CmdMenu_PushTool_MaSymbol1().GetId(),
        P::CmdMenu_PushTool_MaSymbol3().GetId(),
        P::CmdMenu_PageText().GetId(),
        P::CmdMenu_PageGrid().GetId(),
        P::CmdMenu_SwitchLateConnect().GetId(),
        CmdMenu_CreateViewSelected().GetId(),
    };
    return ids;
}

// The items of the common update-UI handler.
const std::vector<int>& CommonUpdateIds()
{
    using P = QzCommandProcessor;
    static const std::vector<int> ids = {
        P::CmdMenu_PageText().GetId(),
        P::CmdMenu_PageGrid().GetId(),
        P::CmdMenu_SnapGridFineCoarse().GetId(),
        P::CmdMenu_SwitchLateConnect().GetId(),
        P::CmdMenu_PushTool_QzPort().GetId(),
        P::CmdMenu_PushTool_WaterPort().GetId(),
        P::CmdMenu_PushTool_ElectricPort().GetId(),
        P::CmdMenu_PushTool_Ma1().GetId(),
        P::CmdMenu_PushTool_Ma2().GetId(),
        P::CmdMenu_PushTool_Ma3().GetId(),
        P::CmdMenu_PushTool_MaSymbol1().GetId(),
        P::CmdMenu_PushTool_MaSymbol3().GetId(),
        P::CmdMenu_QzPrintSetup().GetId(),
        P::CmdMenu_QzPrintView().GetId(),
        P::CmdMenu_QzPreviewView().GetId(),
        P::CmdMenu_QzPrintDrawing().GetId(),
        P::CmdMenu_QzPreviewDrawing().GetId(),
        P::CmdMenu_QzPrintDocument().GetId(),
        P::CmdMenu_QzPreviewDocument().GetId(),
        6008, 6009, 6000, 6001, 6002, 6003, 6005, 6006, 6007,
        P::CmdMenu_ImageExport().GetId(),
        CmdMenu_Selected_Delete().GetId(),
        CmdMenu_Selected_SetExtStyle().GetId(),
        CmdMenu_Selected_SetTextChanges().GetId(),
        P::CmdMenu_ShowDiagramQz().GetId(),
    };
    return ids;
}

bool IsDrawingDocument(const a2dDocument* document)
{
    const QzDocument* qz = dynamic_cast<const QzDocument*>(document);
    return qz && qz->m_purpose != 2;
}

// The tool on top of the stack.
a2dBaseTool* TopTool(a2dDrawingPart* part)
{
    a2dStToolContr* controller = part ? dynamic_cast<a2dStToolContr*>(part->GetCanvasToolContr()) : nullptr;
    return controller ? controller->GetFirstTool() : nullptr;
}

bool TopToolCarries(a2dDrawingPart* part, const a2dMenuIdItem& item)
{
    a2dBaseTool* tool = TopTool(part);
    return tool && tool->GetInitiatingMenu() == &item;
}

// The clipboard's controller payloads carry addresses of this process: closing and
// exit clear it.
void ClearClipboard()
{
    if (wxTheClipboard)
        wxTheClipboard->Clear();
}

} // namespace

QzDrawingPart* QzActiveDrawingPart()
{
    return dynamic_cast<QzDrawingPart*>(QzAnyActiveDrawingPart());
}

a2dDrawingPart* QzAnyActiveDrawingPart()
{
    return a2dCanvasGlobals ? a2dCanvasGlobals->GetActiveDrawingPart() : nullptr;
}

void QzPageSetupFromDrawing(const QzDrawing& drawing, wxPageSetupDialogData& data)
{
    wxPrintData& printData = data.GetPrintData();
    printData.SetOrientation(drawing.m_orientation == 1 ? wxPORTRAIT : wxLANDSCAPE);
    data.SetMarginTopLeft(drawing.m_marginTopLeft);
    data.SetMarginBottomRight(drawing.m_marginBottomRight);
    if (QzPageSetupDialogData* qz = dynamic_cast<QzPageSetupDialogData*>(&data))
    {
        qz->m_pagesX = drawing.m_pagesX;
        qz->m_pagesY = drawing.m_pagesY;
        qz->m_headerPosition = drawing.m_headerPosition;
        qz->m_footerPosition = drawing.m_footerPosition;
    }

    if (!wxThePrintPaperDatabase)
        return;
    const wxPrintPaperType* paper = wxThePrintPaperDatabase->FindPaperType(
        wxSize(static_cast<int>(drawing.m_pageWidth * 10), static_cast<int>(drawing.m_pageHeight * 10)));
    if (!paper && printData.GetPaperId() != wxPAPER_NONE)
        paper = wxThePrintPaperDatabase->FindPaperType(printData.GetPaperId());
    if (!paper)
        return;
    data.SetPaperSize(wxSize(paper->GetWidth() / 10, paper->GetHeight() / 10));
    printData.SetPaperId(paper->GetId());
}

QzCommandProcessor::QzCommandProcessor(long flags, bool initialize, int maxCommands)
    : a2dCentralCanvasCommandProcessor(flags, initialize, maxCommands)
{
    // The base made its history while it was being constructed, when this class's
    // CreateFileHistory could not be called yet.
    m_fileHistory.reset(CreateFileHistory());
    m_lateConnect = false;
    SetPageSetupData(new QzPageSetupDialogData());
}

bool QzCommandProcessor::CloseDocuments(bool force)
{
    bool allClosed = true;
    // Each document is held while it closes; the list may change meanwhile.
    const a2dDocumentList documents = GetDocuments();
    for (int pass = 0; pass < 2; ++pass)
    {
        const bool libraries = pass == 1;
        for (const auto& document : documents)
        {
            const QzDocument* qz = dynamic_cast<const QzDocument*>(document.Get());
            const bool library = qz && qz->m_purpose == 2;
            if (library != libraries || std::find(m_docs.begin(), m_docs.end(), document) == m_docs.end())
                continue;
            const bool viewShowsIt = m_currentView && m_currentView->GetDocument() == document.Get();
            if (!document->Close(force) && !force)
            {
                if (!libraries)
                    return false;
                allClosed = false;
                continue;
            }
            document->CloseViews();
            const bool wasCurrent = m_currentDocument.Get() == document.Get();
            RemoveDocument(document);
            if (wasCurrent)
            {
                m_currentDocument = nullptr;
                if (viewShowsIt)
                    m_currentView = nullptr;
            }
        }
    }
    m_currentView = nullptr;
    m_currentDocument = nullptr;
    return allClosed;
}

void QzCommandProcessor::PrepareForExit()
{
    if (ConfigPelvo* config = ConfigPelvo::Get())
        config->UpdatePreferredDocTemplates(true);
    a2dCentralCanvasCommandProcessor::PrepareForExit();
}

void QzCommandProcessor::OnMenuEntry(wxCommandEvent& event)
{
    if (Holds(MenuRowIds(), event.GetId()))
        OnMenu(event);
    else
        event.Skip();
}

void QzCommandProcessor::OnMenu(wxCommandEvent& event)
{
    const int id = event.GetId();
    // Closing may release the last other reference to the processor.
    a2dSmrtPtr<QzCommandProcessor> keep(GetRefCount() != 0 ? this : nullptr);
    bool done = true;
    if (id == CmdMenu_Exit().GetId())
    {
        ClearClipboard();
        Exit(false);
    }
    else if (id == CmdMenu_FileClose().GetId())
    {
        ClearClipboard();
        FileClose(false);
    }
    else if (id == CmdMenu_FileCloseAll().GetId())
    {
        ClearClipboard();
        CloseDocuments(false);
    }
    else if (id == CmdMenu_FileImport().GetId())
        ImportFile();
    else if (id == CmdMenu_FileExport().GetId())
        ExportFile();
    else if (id == CmdMenu_SnapGridFineCoarse().GetId())
        SwitchSnapGrid();
    else if (id == CmdMenu_Selected_SetExtStyle().GetId())
        SelectedSetExtStyle();
    else if (id == CmdMenu_Selected_SetTextChanges().GetId())
        SelectedSetTextChanges();
    else if (id == CmdMenu_PageText().GetId())
        SwitchPageText();
    else if (id == CmdMenu_PageGrid().GetId())
        SwitchPageGrid();
    else if (id == CmdMenu_SwitchLateConnect().GetId())
        SwitchLateConnect();
    else if (id == CmdMenu_ImageExport().GetId())
    {
        a2dDrawingPart* part = QzAnyActiveDrawingPart();
        a2dCanvasDocument* document = GetCurrentCanvasDocument();
        if (part && document)
            QzExportViewArea(document, part->GetShowObject(), FindDialogParent());
    }
    else if (id == CmdMenu_QzPrintView().GetId())
        PrintView(QzPrintView);
    else if (id == CmdMenu_QzPreviewView().GetId())
        PrintView(QzPreviewView);
    else if (id == CmdMenu_QzPrintDrawing().GetId())
        PrintDrawing(false);
    else if (id == CmdMenu_QzPreviewDrawing().GetId())
        PrintDrawing(true);
    else if (id == CmdMenu_QzPrintDocument().GetId())
        PrintDocument(QzPrintDocument);
    else if (id == CmdMenu_QzPreviewDocument().GetId())
        PrintDocument(QzPreviewDocument);
    else if (id == CmdMenu_QzPrintSetup().GetId())
        PrintSetup();
    else if (id == CmdMenu_PushTool_Ma1().GetId())
        PushMode(CmdMenu_PushTool_Ma1());
    else if (id == CmdMenu_PushTool_Ma2().GetId())
        PushMode(CmdMenu_PushTool_Ma2());
    else if (id == CmdMenu_PushTool_Ma3().GetId())
        PushMode(CmdMenu_PushTool_Ma3());
    else if (id == CmdMenu_PushTool_MaSymbol1().GetId())
        PushMode(CmdMenu_PushTool_MaSymbol1());
    else if (id == CmdMenu_PushTool_MaSymbol3().GetId())
        PushMode(CmdMenu_PushTool_MaSymbol3());
    else if (id == CmdMenu_PushTool_QzPort().GetId())
        PushPortTool(CmdMenu_PushTool_QzPort());
    else if (id == CmdMenu_PushTool_WaterPort().GetId())
        PushPortTool(CmdMenu_PushTool_WaterPort());
    else if (id == CmdMenu_PushTool_ElectricPort().GetId())
        PushPortTool(CmdMenu_PushTool_ElectricPort());
    else if (id == CmdMenu_ShowDiagramQz().GetId())
        ShowDiagram();
    else if (id == CmdMenu_CreateViewSelected().GetId())
        CreateViewOfSelected();
    else
        done = false;
    if (done && a2dTheGeneralGlobal)
        a2dTheGeneralGlobal->SendToLogTarget();
}

namespace
{

// The drawing part of the current view when that is a canvas view of a current document.
a2dDrawingPart* CurrentViewPart(const a2dDocumentCommandProcessor& processor)
{
    a2dCanvasView* view =
        processor.GetCurrentDocument() ? dynamic_cast<a2dCanvasView*>(processor.GetCurrentView()) : nullptr;
    return view ? view->GetDrawingPart() : nullptr;
}

} // namespace

void QzCommandProcessor::ImportFile()
{
    if (a2dDrawingPart* part = CurrentViewPart(*this))
        ImportIntoPart(part);
}

void QzCommandProcessor::ExportFile()
{
    if (a2dDrawingPart* part = CurrentViewPart(*this))
        ExportShownObject(part);
}

bool QzCommandProcessor::CurrentDrawingView(QzView*& view, QzDrawingPart*& part, QzDrawing*& drawing) const
{
    QzView* qzView = dynamic_cast<QzView*>(m_currentView);
    QzDrawingPart* qzPart = qzView ? dynamic_cast<QzDrawingPart*>(qzView->GetDrawingPart()) : nullptr;
    QzDrawing* qzDrawing = qzPart ? dynamic_cast<QzDrawing*>(qzPart->GetDrawing()) : nullptr;
    if (!qzDrawing)
        return false;
    view = qzView;
    part = qzPart;
    drawing = qzDrawing;
    return true;
}

void QzCommandProcessor::PageSetupFromCurrentDrawing()
{
    QzView* view = nullptr;
    QzDrawingPart* part = nullptr;
    QzDrawing* drawing = nullptr;
    if (!CurrentDrawingView(view, part, drawing))
        return;
    if (QzPageSetupDialogData* target = dynamic_cast<QzPageSetupDialogData*>(GetPageSetupData(QzPrintView)))
        QzPageSetupFromDrawing(*drawing, *target);
}

namespace
{

// The drawing printed takes the document's file name as its title.
void TitleFromDocument(a2dDrawing& drawing, const a2dDocument* document)
{
    drawing.SetDescription(document ? document->GetFilename().GetName() : wxString());
}

// A copy of data as the program's page setup data.
QzPageSetupDialogData* CopyOfPageSetup(const wxPageSetupDialogData* data)
{
    if (const QzPageSetupDialogData* qz = dynamic_cast<const QzPageSetupDialogData*>(data))
        return new QzPageSetupDialogData(*qz);
    return data ? new QzPageSetupDialogData(*data) : new QzPageSetupDialogData();
}

} // namespace

void QzCommandProcessor::PrintView(int printCode)
{
    PageSetupFromCurrentDrawing();
    QzView* view = dynamic_cast<QzView*>(m_currentView);
    a2dDrawingPart* part = view ? view->GetDrawingPart() : nullptr;
    a2dDrawing* drawing = part ? part->GetDrawing() : nullptr;
    if (!drawing)
        return;
    TitleFromDocument(*drawing, view->GetDocument());
    if (printCode == QzPreviewView)
        Preview(printCode);
    else
        Print(printCode);
}

void QzCommandProcessor::PrintDocument(int printCode)
{
    PageSetupFromCurrentDrawing();
    if (printCode == QzPreviewDocument)
        Preview(printCode);
    else
        Print(printCode);
}

void QzCommandProcessor::PrintDrawing(bool preview)
{
    PageSetupFromCurrentDrawing();
    QzView* view = dynamic_cast<QzView*>(m_currentView);
    a2dDrawingPart* part = view ? view->GetDrawingPart() : nullptr;
    a2dDrawing* drawing = part ? part->GetDrawing() : nullptr;
    a2dCanvasCommandProcessor* commands = drawing ? drawing->GetCanvasCommandProcessor() : nullptr;
    if (!commands)
        return;
    QzPageSetupDialogData* copy = CopyOfPageSetup(GetPageSetupData());
    TitleFromDocument(*drawing, view->GetDocument());
    commands->SetPageSetupData(copy);
    if (preview)
    {
        commands->PrintPreview(QzPreviewDrawing);
        return;
    }
    commands->Print(QzPrintDrawing);
    // The next print starts from the paper and printer chosen in this one.
    SetPageSetupData(CopyOfPageSetup(commands->GetPageSetupData()));
}

void QzCommandProcessor::PrintSetup()
{
    QzView* view = nullptr;
    QzDrawingPart* part = nullptr;
    QzDrawing* drawing = nullptr;
    if (!CurrentDrawingView(view, part, drawing))
        return;
    wxPageSetupDialogData* data = GetPageSetupData(QzPrintView);
    if (!data)
        return;
    {
        QzPageSetupDialog dialog(wxTheApp ? wxTheApp->GetTopWindow() : nullptr, data, drawing);
        if (a2dGeneralGlobal::GetUiRunner()->ShowModal(dialog) != wxID_OK)
            return;
        if (QzPageSetupDialogData* qz = dynamic_cast<QzPageSetupDialogData*>(data))
            *qz = dialog.GetData();
        else
            *data = dialog.GetData();
    }

    const wxSize paper = data->GetPaperSize();
    // The dialog may have closed the view or changed the current one.
    if (paper.GetWidth() == 0 || paper.GetHeight() == 0 || !CurrentDrawingView(view, part, drawing))
        return;
    a2dCanvasCommandProcessor* commands = drawing->GetCanvasCommandProcessor();
    if (!commands)
        return;
    const QzPageSetupDialogData* qz = dynamic_cast<const QzPageSetupDialogData*>(data);
    const QzPageSetupDialogData plain;
    const QzPageSetupDialogData& values = qz ? *qz : plain;
    commands->Submit(new a2dCommand_QzPageSettingsDrawing(
        drawing, view, values.m_header, values.m_footer, paper.GetWidth(), paper.GetHeight(), values.m_pagesX,
        values.m_pagesY, data->GetPrintData().GetOrientation(), data->GetMarginTopLeft().x,
        data->GetMarginTopLeft().y, data->GetMarginBottomRight().x, data->GetMarginBottomRight().y,
        values.m_headerPosition, values.m_footerPosition));
}

void QzCommandProcessor::SwitchPageText()
{
    if (!QzActiveDrawingPart())
        return;
    QzShowPageNumbers = !QzShowPageNumbers;
    if (ConfigPelvo* config = ConfigPelvo::Get())
        config->m_showPageNumbers = QzShowPageNumbers;
    UpdateAllDocuments();
}

void QzCommandProcessor::SwitchPageGrid()
{
    a2dDrawingPart* part = QzActiveDrawingPart();
    if (!part)
        return;
    QzShowPageGrid = !QzShowPageGrid;
    if (ConfigPelvo* config = ConfigPelvo::Get())
        config->m_showPageGrid = QzShowPageGrid;
    part->Update(4);
    UpdateAllDocuments();
}

void QzCommandProcessor::SwitchSnapGrid()
{
    a2dDrawingPart* part = QzActiveDrawingPart();
    if (!part)
        return;
    QzShowDrawingGrid = !QzShowDrawingGrid;
    if (ConfigPelvo* config = ConfigPelvo::Get())
        config->m_showDrawingGrid = QzShowDrawingGrid;
    a2dHabitat* habitat = a2dCanvasGlobals->GetHabitat();
    if (a2dRestrictionEngine* engine = habitat ? habitat->GetRestrictionEngine() : nullptr)
    {
        const double step = QzShowDrawingGrid ? 1.0 : 0.1;
        engine->SetSnapGrid(a2dDistance(step), a2dDistance(step));
        engine->SignalChange();
    }
    part->Update(4);
    UpdateAllDocuments();
}

void QzCommandProcessor::SwitchLateConnect()
{
    m_lateConnect = !m_lateConnect;
    if (a2dMasterDrawBase* master = dynamic_cast<a2dMasterDrawBase*>(TopTool(QzAnyActiveDrawingPart())))
        master->SetLateConnect(m_lateConnect);
}

void QzCommandProcessor::PushMode(const a2dMenuIdItem& command)
{
    a2dDrawingPart* part = a2dCanvasGlobals ? a2dCanvasGlobals->GetActiveDrawingPart() : nullptr;
    if (!part)
        return;
    a2dStToolContr* controller = dynamic_cast<a2dStToolContr*>(part->GetCanvasToolContr());
    if (!controller)
        return;
    // An object being edited may refuse to leave; every other tool goes.
    controller->PopAllTools(!dynamic_cast<a2dObjectEditTool*>(controller->GetFirstTool()));

    const bool symbol = &command == &CmdMenu_PushTool_MaSymbol1() || &command == &CmdMenu_PushTool_MaSymbol3();
    const bool edit = &command == &CmdMenu_PushTool_Ma3() || &command == &CmdMenu_PushTool_MaSymbol3();
    a2dSmrtPtr<a2dMasterDrawBase> master;
    if (edit)
        master = new QzMaster3(controller);
    else
    {
        QzMaster12* master12 = new QzMaster12(controller);
        master12->SetNodeMode(&command == &CmdMenu_PushTool_Ma2());
        master = master12;
    }
    // The symbol editor's items carry their twins', so both show the same check.
    master->SetInitiatingMenu(edit ? &CmdMenu_PushTool_Ma3()
                              : &command == &CmdMenu_PushTool_Ma2() ? &CmdMenu_PushTool_Ma2()
                                                                     : &CmdMenu_PushTool_Ma1());
    master->SetStyleEditOnDClick(true);
    master->SetModalStyleDialog(true);
    master->SetLateConnect(m_lateConnect);
    master->SetEscapeStopsTool(true);
    if (symbol)
        master->SetWiring(false);
    controller->PushTool(master.Get());
}

void QzCommandProcessor::PushPortTool(const a2dMenuIdItem& command)
{
    a2dDrawingPart* part = QzAnyActiveDrawingPart();
    a2dDrawing* drawing = part ? part->GetDrawing() : nullptr;
    a2dCanvasCommandProcessor* commands = drawing ? drawing->GetCanvasCommandProcessor() : nullptr;
    if (!commands || !GetCurrentCanvasDocument())
        return;
    const bool water = &command == &CmdMenu_PushTool_WaterPort();
    const wxString className = water                                          ? wxS("WaterPin")
                               : &command == &CmdMenu_PushTool_ElectricPort() ? wxS("ElectricPin")
                                                                               : wxS("FunctionPinIn");
    a2dPinClass* pinClass = a2dPinClass::FindPinClass(className);
    // The start-up makes the program's pin classes.
    if (!pinClass)
        return;
    a2dSmrtPtr<QzPort> port = new QzPort(nullptr, 0, 0, wxEmptyString, pinClass, pinClass);
    commands->PushDragNewTool(port.Get(), command, !water, false, !water);
}

namespace
{

// Shows the root of drawing in part, the whole of it in the window.
void ShowRootOf(a2dDrawingPart* part, a2dDrawing* drawing)
{
    if (!drawing)
        return;
    part->SetShowObject(drawing->GetRootObject());
    part->SetMappingShowAll();
}

} // namespace

void QzCommandProcessor::ShowDiagram()
{
    a2dDrawingPart* part = a2dCanvasGlobals ? a2dCanvasGlobals->GetActiveDrawingPart() : nullptr;
    a2dDrawing* drawing = part && part->GetShowObject() ? part->GetDrawing() : nullptr;
    if (!drawing)
        return;
    wxEvtHandler* owner = drawing->GetParent();
    if (dynamic_cast<Regler*>(owner))
    {
        ShowRootOf(part, drawing);
        return;
    }
    a2dCameleon* cameleon = dynamic_cast<a2dCameleon*>(owner);
    if (!cameleon)
        if (a2dAppear* appearance = dynamic_cast<a2dAppear*>(owner))
            cameleon = appearance->GetCameleon();
    a2dUiRunner* runner = a2dGeneralGlobal::GetUiRunner();
    if (!cameleon)
    {
        runner->MessageBox(wxS("Does not contain appearance asked for"), wxS("Set View"), wxOK | wxICON_INFORMATION,
                           FindDialogParent());
        return;
    }
    a2dDiagram* diagram = cameleon->GetDiagram(false);
    if (!diagram)
    {
        if (runner->MessageBox(wxS("No Diagram found, Create it?:"), wxS("Diagram Creation"), wxYES_NO | wxCANCEL,
                               FindDialogParent()) != wxYES)
            return;
        diagram = cameleon->GetDiagram(true);
    }
    if (diagram)
        ShowRootOf(part, diagram->GetDrawing());
}

void QzCommandProcessor::CreateViewOfSelected()
{
    a2dDrawingPart* part = a2dCanvasGlobals ? a2dCanvasGlobals->GetActiveDrawingPart() : nullptr;
    a2dCanvasObject* shown = part ? part->GetShowObject() : nullptr;
    a2dCanvasDocument* document = GetCurrentCanvasDocument();
    if (!shown || !document)
        return;
    a2dCanvasObject* selected = shown->Find(wxEmptyString, wxEmptyString, a2dCanvasObjectFlags::SELECTED);
    if (!selected)
    {
        a2dGeneralGlobal::GetUiRunner()->MessageBox(_("unable to view selected"), _("create view"),
                                                    wxOK | wxICON_INFORMATION, FindDialogParent());
        return;
    }
    if (selected->GetSelectable())
    {
        if (selected->GetSelected())
            selected->SetPending(true);
        selected->SetSelected(false);
    }

    if (a2dCameleon* cameleon = dynamic_cast<a2dCameleon*>(selected))
    {
        // A cameleon without symbol has nothing to edit.
        a2dSymbol* symbol = cameleon->GetSymbol(false);
        if (!symbol || !symbol->GetDrawing())
            return;
        QzDrawingEditor* editor = new QzDrawingEditor(
            symbol->GetDrawing(), nullptr, 10002, _("Symboleditor"), wxDefaultPosition, wxDefaultSize,
            wxCAPTION | wxCLOSE_BOX | wxSYSTEM_MENU | wxMAXIMIZE_BOX | wxRESIZE_BORDER);
        editor->Show(true);
        editor->Layout();
        if (a2dCanvas* canvas = editor->GetCanvas())
            if (canvas->GetDrawingPart())
                canvas->GetDrawingPart()->SetMappingShowAll();
        return;
    }

    // An object that cannot be entered ends the command.
    a2dSmrtPtr<a2dCanvasObject> toOpen = selected->PushInTest(shown);
    if (!toOpen)
        return;
    if (a2dCanvasObjectList* children = toOpen->GetChildObjectList())
        if (children != wxNullCanvasObjectList)
            children->SetSpecificFlags(false, a2dCanvasObjectFlags::SELECTED);
    a2dDocumentTemplate* docTemplate = document->GetDocumentTemplate();
    a2dViewConnector* connector = docTemplate ? docTemplate->GetViewConnector() : nullptr;
    if (!connector)
        return;
    a2dView* created = connector->CreateView(document, wxEmptyString, 0, 61);
    if (a2dCanvasView* canvasView = dynamic_cast<a2dCanvasView*>(created))
        if (a2dDrawingPart* createdPart = canvasView->GetDrawingPart())
            createdPart->SetShowObject(toOpen.Get());
}

void QzCommandProcessor::OnUpdateEntry(wxUpdateUIEvent& event)
{
    const int id = event.GetId();
    if (id == CmdMenu_FileClose().GetId() || id == CmdMenu_FileSaveAs().GetId())
        OnUpdateFileClose(event);
    else if (id == CmdMenu_FileCloseAll().GetId())
        OnUpdateFileCloseAll(event);
    else if (Holds(CommonUpdateIds(), id))
        OnUpdateCommon(event);
    else
        event.Skip();
}

void QzCommandProcessor::OnUpdateFileClose(wxUpdateUIEvent& event)
{
    event.Enable(IsDrawingDocument(GetCurrentDocument()));
}

void QzCommandProcessor::OnUpdateFileCloseAll(wxUpdateUIEvent& event)
{
    const a2dDocumentList& documents = GetDocuments();
    event.Enable(std::any_of(documents.begin(), documents.end(),
                             [](const a2dSmrtPtr<a2dDocument>& document) { return IsDrawingDocument(document.Get()); }));
}

void QzCommandProcessor::OnUpdateCommon(wxUpdateUIEvent& event)
{
    const int id = event.GetId();
    a2dDrawingPart* anyPart = a2dCanvasGlobals ? a2dCanvasGlobals->GetActiveDrawingPart() : nullptr;
    a2dDrawingPart* part = QzActiveDrawingPart();
    const bool canvasDocument = GetCurrentCanvasDocument() != nullptr;

    if (id == CmdMenu_QzPrintSetup().GetId() || id == CmdMenu_QzPrintView().GetId() ||
        id == CmdMenu_QzPreviewView().GetId() || id == CmdMenu_QzPrintDrawing().GetId() ||
        id == CmdMenu_QzPreviewDrawing().GetId() || id == CmdMenu_QzPrintDocument().GetId() ||
        id == CmdMenu_QzPreviewDocument().GetId() || id == CmdMenu_ImageExport().GetId() ||
        id == CmdMenu_Selected_SetExtStyle().GetId() || id == CmdMenu_Selected_SetTextChanges().GetId() ||
        (id >= 6000 && id <= 6009 && id != 6004))
        event.Enable(part && canvasDocument);
    else if (id == CmdMenu_PageText().GetId() || id == CmdMenu_PageGrid().GetId() ||
             id == CmdMenu_SnapGridFineCoarse().GetId())
    {
        if (part)
        {
            event.Check(id == CmdMenu_PageText().GetId()  ? QzShowPageNumbers
                        : id == CmdMenu_PageGrid().GetId() ? QzShowPageGrid
                                                           : QzShowDrawingGrid);
            if (canvasDocument)
                event.Enable(true);
        }
        else
        {
            event.Enable(false);
            event.Check(false);
        }
    }
    else if (id == CmdMenu_SwitchLateConnect().GetId())
    {
        event.Enable(part != nullptr);
        event.Check(part && m_lateConnect);
    }
    else if (id == CmdMenu_PushTool_Ma1().GetId() || id == CmdMenu_PushTool_MaSymbol1().GetId())
    {
        event.Enable(anyPart != nullptr);
        event.Check(anyPart && TopToolCarries(anyPart, CmdMenu_PushTool_Ma1()));
    }
    else if (id == CmdMenu_PushTool_Ma2().GetId() || id == CmdMenu_PushTool_Ma3().GetId() ||
             id == CmdMenu_PushTool_MaSymbol3().GetId())
    {
        // A controller under simulation is to disable these too, once controllers simulate.
        const a2dMenuIdItem& item = id == CmdMenu_PushTool_Ma2().GetId() ? CmdMenu_PushTool_Ma2() : CmdMenu_PushTool_Ma3();
        event.Enable(part != nullptr);
        event.Check(part && TopToolCarries(part, item));
    }
    else if (id == CmdMenu_PushTool_QzPort().GetId() || id == CmdMenu_PushTool_WaterPort().GetId() ||
             id == CmdMenu_PushTool_ElectricPort().GetId())
    {
        const a2dMenuIdItem& item = id == CmdMenu_PushTool_QzPort().GetId()     ? CmdMenu_PushTool_QzPort()
                                    : id == CmdMenu_PushTool_WaterPort().GetId() ? CmdMenu_PushTool_WaterPort()
                                                                                  : CmdMenu_PushTool_ElectricPort();
        event.Enable(part != nullptr);
        event.Check(part && dynamic_cast<a2dDragNewTool*>(TopTool(part)) && TopToolCarries(part, item));
    }
    else if (id == CmdMenu_ShowDiagramQz().GetId())
        event.Enable(part != nullptr);
    else if (id == CmdMenu_Selected_Delete().GetId())
    {
        a2dCanvasObject* shown = anyPart ? anyPart->GetShowObject() : nullptr;
        event.Enable(shown && shown->Find(wxEmptyString, wxEmptyString, a2dCanvasObjectFlags::SELECTED) != nullptr);
    }
    else
        event.Skip();
}

a2dFileHistory* QzCommandProcessor::CreateFileHistory()
{
    return new a2dFileHistory(6, wxID_FILE1);
}

void QzCommandProcessor::AddFileToHistory(const wxFileName& file, a2dDocumentTemplate* docTemplate,
                                          a2dViewTemplate* viewTemplate)
{
    if (!GetFileHistory() || file.GetExt() == "lib")
        return;
    a2dCentralCanvasCommandProcessor::AddFileToHistory(file, docTemplate, viewTemplate);
}

namespace
{

// Clears the collection flag of every object of the list.
void ClearBin2(a2dCanvasObjectList& objects)
{
    for (const auto& object : objects)
        object->SetBin2(false);
}

// Deselects, at both levels, every child of parent that the collection did not take.
void DeselectUntaken(a2dCanvasObject* parent)
{
    if (a2dCanvasObjectList* children = parent->GetChildObjectList())
        for (const auto& child : *children)
            if (child && !child->GetBin2() && (child->GetSelected() || child->GetSelected2()))
            {
                child->SetPending(true);
                child->SetSelected(false);
                child->SetSelected2(false);
            }
}

// The font a text in current gets from the valid parts of changes.
a2dFont FontFromChanges(const a2dTextChanges& changes, const a2dFont& current)
{
    wxArrayString styles, extras;
    if (!changes.GetStyleValid())
    {
        const a2dFontInfo& info = changes.GetFont().GetFontInfo();
        const bool anyType = info.GetType() == _("* (All types)");
        for (const a2dFontInfo* entry : a2dTextChanges::GetAllFonts())
            if (entry && entry->GetName() == info.GetName() && (anyType || entry->GetType() == info.GetType()))
            {
                styles.Add(entry->GetStyle());
                extras.Add(entry->GetExtra());
            }
    }
    return changes.GetFont(current, styles, extras);
}

// The children of parent that are texts (texts) or that are not.
a2dCanvasObjectList ChildrenOfKind(a2dCanvasObject* parent, bool texts)
{
    a2dCanvasObjectList found;
    if (a2dCanvasObjectList* children = parent->GetChildObjectList())
        for (const auto& child : *children)
            if (child && (dynamic_cast<a2dText*>(child.Get()) != nullptr) == texts)
                found.push_back(child);
    return found;
}

// The object an object edit tool on top of the part's tools edits, or none.
a2dCanvasObject* EditedObject(a2dDrawingPart* part)
{
    a2dStToolContr* controller = dynamic_cast<a2dStToolContr*>(part->GetCanvasToolContr());
    a2dObjectEditTool* editTool = controller ? dynamic_cast<a2dObjectEditTool*>(controller->GetFirstTool()) : nullptr;
    return editTool ? editTool->GetOriginal() : nullptr;
}

// The mask commands take the selected children: submit runs with the edited object
// selected for the moment, when it can be.
template <class Submit>
void SubmitForEdited(a2dCanvasObject* edited, Submit submit)
{
    const bool selectable = edited->GetSelectable();
    if (selectable)
        edited->SetSelected(true);
    submit();
    if (selectable)
        edited->SetSelected(false);
}

// What the style and text commands change: the selection, the object being edited or
// the habitat's styles of new objects.
enum class StyleMode { selection, edit, global };

// The children of one kind of the active part's shown object and the common stroke and
// fill of the selected ones among them.
struct SelectedStyle
{
    a2dDrawingPart* part = nullptr;
    a2dCanvasObject* shown = nullptr;
    a2dDrawing* drawing = nullptr;
    a2dCanvasObjectList objects;
    a2dExtStroke stroke;
    a2dExtFill fill;
    int strokes = 0;
    int fills = 0;
};

// Collects into found from the active part's shown object, false when there is none;
// with textChanges the texts and their changes, else the other objects. What the
// collection does not take does not stay selected.
bool CollectSelectedStyle(SelectedStyle& found, a2dTextChanges* textChanges)
{
    found.part = a2dCanvasGlobals ? a2dCanvasGlobals->GetActiveDrawingPart() : nullptr;
    found.shown = found.part ? found.part->GetShowObject() : nullptr;
    found.drawing = found.part ? found.part->GetDrawing() : nullptr;
    if (!found.shown || !found.drawing)
        return false;

    found.objects = ChildrenOfKind(found.shown, textChanges != nullptr);
    ClearBin2(found.objects);
    a2dLayers* layers = found.drawing->GetLayerSetup();
    found.strokes = CollectExtStroke(found.stroke, found.objects, a2dCanvasObjectFlags::SELECTED, layers);
    found.fills = CollectExtFill(found.fill, found.objects, a2dCanvasObjectFlags::SELECTED, layers);
    if (textChanges)
        CollectTextChanges(*textChanges, found.objects, a2dCanvasObjectFlags::SELECTED, layers);
    DeselectUntaken(found.shown);
    ClearBin2(found.objects);
    return true;
}

// Runs dialog on the collected stroke and fill and the user colours; on OK takes its
// stroke and fill back and applies them. Colours the user defined stay, also after Cancel.
template <class Dialog, class Apply>
void RunStyleDialog(Dialog& dialog, SelectedStyle& found, ConfigPelvo* config, Apply apply)
{
    dialog.m_extStroke = found.stroke;
    dialog.m_extFill = found.fill;
    if (config)
        dialog.m_customColours = config->m_userColours;

    if (a2dGeneralGlobal::GetUiRunner()->ShowModal(dialog) == wxID_OK)
    {
        found.stroke = dialog.m_extStroke;
        found.fill = dialog.m_extFill;
        apply(found.drawing->GetCanvasCommandProcessor());
    }
    ClearBin2(found.objects);
    if (config)
        config->m_userColours = dialog.m_customColours;
}

} // namespace

void QzCommandProcessor::SelectedSetExtStyle()
{
    // Texts have their own command.
    SelectedStyle found;
    if (!CollectSelectedStyle(found, nullptr))
        return;
    a2dExtStroke& stroke = found.stroke;
    a2dExtFill& fill = found.fill;

    StyleMode mode = StyleMode::selection;
    a2dCanvasObject* edited = nullptr;
    a2dHabitat* habitat = a2dCanvasGlobals->GetHabitat();
    if (found.strokes == 0 && found.fills == 0)
    {
        edited = EditedObject(found.part);
        if (edited && !dynamic_cast<a2dText*>(edited))
        {
            mode = StyleMode::edit;
            stroke = a2dExtStroke(edited->GetStroke());
            fill = a2dExtFill(edited->GetFill());
        }
        else if (habitat)
        {
            mode = StyleMode::global;
            stroke = a2dExtStroke(habitat->GetStroke());
            fill = a2dExtFill(habitat->GetFill());
        }
        else
            return;
    }

    DialogStyle dialog(nullptr, mode == StyleMode::global, !(mode == StyleMode::selection && found.fills == 0));
    dialog.m_widthFactor = found.drawing->GetUnitsScale();
    ConfigPelvo* config = ConfigPelvo::Get();
    RunStyleDialog(dialog, found, config, [&](a2dCanvasCommandProcessor* commands) {
        auto submit = [&]
        {
            if (commands)
                commands->Submit(
                    new a2dCommand_SetFillStrokeExtMask(found.shown, stroke, fill, a2dCanvasObjectFlags::SELECTED));
        };
        switch (mode)
        {
            case StyleMode::selection:
                submit();
                break;
            case StyleMode::edit:
                SubmitForEdited(edited, submit);
                break;
            case StyleMode::global:
                habitat->SetFill(fill.Get(habitat->GetFill()));
                habitat->SetStroke(stroke.Get(habitat->GetStroke()));
                if (config)
                {
                    config->m_globalFill = habitat->GetFill();
                    config->m_globalStroke = habitat->GetStroke();
                }
                break;
        }
    });
}

void QzCommandProcessor::SelectedSetTextChanges()
{
    SelectedStyle found;
    a2dTextChanges changes;
    if (!CollectSelectedStyle(found, &changes))
        return;
    a2dExtStroke& stroke = found.stroke;
    a2dExtFill& fill = found.fill;

    StyleMode mode = StyleMode::selection;
    a2dText* edited = nullptr;
    a2dHabitat* habitat = a2dCanvasGlobals->GetHabitat();
    ConfigPelvo* config = ConfigPelvo::Get();
    if (found.strokes == 0 && found.fills == 0)
    {
        edited = dynamic_cast<a2dText*>(EditedObject(found.part));
        if (edited)
        {
            mode = StyleMode::edit;
            stroke = a2dExtStroke(edited->GetStroke());
            fill = a2dExtFill(edited->GetFill());
            changes.Set(edited->GetFont(), edited->GetTextFlags(), edited->GetAlignment());
        }
        else if (habitat)
        {
            mode = StyleMode::global;
            stroke = a2dExtStroke(habitat->GetTextStroke());
            fill = a2dExtFill(habitat->GetTextFill());
            const a2dText* textTemplate = habitat->GetTextTemplateObject();
            const unsigned int flags =
                textTemplate ? textTemplate->GetTextFlags() : static_cast<unsigned int>(config ? config->m_textFlags : 90);
            const int alignment = textTemplate ? textTemplate->GetAlignment() : (config ? config->m_textAlignment : 41);
            changes.Set(habitat->GetTextFont(), flags, alignment);
        }
        else
            return;
    }

    DialogFont dialog(nullptr, mode == StyleMode::global, !(mode == StyleMode::selection && found.fills == 0),
                      &a2dTextChanges::GetAllFonts());
    dialog.m_unitsScale = found.drawing->GetUnitsScale();
    dialog.m_textChanges = changes;
    RunStyleDialog(dialog, found, config, [&](a2dCanvasCommandProcessor* commands) {
        changes = dialog.m_textChanges;
        // Both changes of the selected texts undo as one.
        auto submit = [&]
        {
            if (!commands)
                return;
            a2dCommandGroup* group = commands->CommandGroupBegin(wxS("SetFillStrokeExtMask SetTextChangesMask"));
            commands->Submit(
                new a2dCommand_SetFillStrokeExtMask(found.shown, stroke, fill, a2dCanvasObjectFlags::SELECTED));
            commands->Submit(new a2dCommand_SetTextChangesMask(found.shown, changes, a2dCanvasObjectFlags::SELECTED));
            commands->CommandGroupEnd(group);
        };
        switch (mode)
        {
            case StyleMode::selection:
                submit();
                break;
            case StyleMode::edit:
                // The commands set the edited text's font and alignment, so that undo
                // takes them back too.
                SubmitForEdited(edited, submit);
                break;
            case StyleMode::global:
            {
                habitat->SetTextFill(fill.Get(habitat->GetTextFill()));
                habitat->SetTextStroke(stroke.Get(habitat->GetTextStroke()));
                habitat->SetTextFont(FontFromChanges(changes, habitat->GetTextFont()));
                a2dText* textTemplate = habitat->GetTextTemplateObject();
                const int alignment =
                    changes.GetAlignment(textTemplate ? textTemplate->GetAlignment() : (config ? config->m_textAlignment : 41));
                const unsigned int flags = changes.GetTextFlags(
                    textTemplate ? textTemplate->GetTextFlags() : static_cast<unsigned int>(config ? config->m_textFlags : 90));
                if (textTemplate)
                {
                    textTemplate->SetAlignment(alignment);
                    textTemplate->SetTextFlags(flags);
                    textTemplate->SetPending(true);
                }
                if (config)
                {
                    config->m_textFill = habitat->GetTextFill();
                    config->m_textStroke = habitat->GetTextStroke();
                    config->m_textFont = habitat->GetTextFont();
                    config->m_textAlignment = alignment;
                    config->m_textFlags = static_cast<int>(flags);
                }
                break;
            }
        }
    });
}
