#include "editor/a2dCentralCanvasCommands.h"

#include <wx/filename.h>
#include <wx/log.h>

#include "canvas/a2dDrawer2D.h"
#include "canvas/a2dDrawingPart.h"
#include "editor/a2dCanvasDocument.h"
#include "editor/a2dCanvasView.h"
#include "editor/a2dCentralCanvasCommandProcessor.h"
#include "general/a2dCommandException.h"
#include "general/a2dError.h"
#include "general/a2dGeneralGlobal.h"
#include "general/a2dPathList.h"

namespace a2dCentralCanvasCommandIds
{
const a2dCommandId& GdsIoSaveTextAsPolygon()
{
    static const a2dCommandId id(wxS("GdsIoSaveTextAsPolygon"));
    return id;
}
const a2dCommandId& KeyIoSaveTextAsPolygon()
{
    static const a2dCommandId id(wxS("KeyIoSaveTextAsPolygon"));
    return id;
}
const a2dCommandId& ViewAsImage()
{
    static const a2dCommandId id(wxS("ViewAsImage"));
    return id;
}
const a2dCommandId& ViewAsSvg()
{
    static const a2dCommandId id(wxS("ViewAsSvg"));
    return id;
}
const a2dCommandId& GdsIoSaveFromView()
{
    static const a2dCommandId id(wxS("GdsIoSaveFromView"));
    return id;
}
const a2dCommandId& KeyIoSaveFromView()
{
    static const a2dCommandId id(wxS("KeyIoSaveFromView"));
    return id;
}
const a2dCommandId& ShowDlg()
{
    static const a2dCommandId id(wxS("ShowDlg"));
    return id;
}
} // namespace a2dCentralCanvasCommandIds

namespace
{
namespace ids = a2dCentralCanvasCommandIds;

// Registered at program start, in this order.
const bool s_centralIdsRegistered = (ids::GdsIoSaveTextAsPolygon(), ids::KeyIoSaveTextAsPolygon(),
                                     ids::ViewAsImage(), ids::ViewAsSvg(), ids::GdsIoSaveFromView(),
                                     ids::KeyIoSaveFromView(), ids::ShowDlg(), true);

a2dCentralCanvasCommandProcessor* CentralOf(a2dCommand& command)
{
    a2dCentralCanvasCommandProcessor* central =
        dynamic_cast<a2dCentralCanvasCommandProcessor*>(command.GetCommandProcessor());
    wxCHECK_MSG(central, nullptr, "wxStaticCast() used incorrectly");
    return central;
}

// name as a full native path, expanded against "." unless the user chose it.
bool ExportPath(const wxString& name, bool literal, wxString& path)
{
    a2dPathList paths;
    paths.Add(wxS("."));
    const wxString full = name.empty() ? wxString() : wxFileName(name).GetFullPath(wxPATH_NATIVE);
    path = full;
    if (!literal && !paths.ExpandPath(path))
    {
        a2dTheGeneralGlobal->ReportErrorF(a2dError_CouldNotEvaluatePath, _("Could not expand %s resulted in %s"),
                                          full, path);
        return false;
    }
    if (path.empty())
    {
        a2dTheGeneralGlobal->ReportErrorF(a2dError_NotSpecified, _("Filename %s not in %s"), path,
                                          paths.GetAsString());
        return false;
    }
    return true;
}

void ReportSaveFailure(const wxString& path)
{
    a2dTheGeneralGlobal->ReportErrorF(a2dError_SaveFile, _("Sorry, could not save document to file %s"), path);
}

// The current canvas document and view of command's processor, the view's drawing part
// and the path to export to; false when one is missing (silently, but for a path that
// cannot be expanded).
bool ExportTarget(a2dCommand& command, const wxString& name, bool literal, a2dCanvasDocument*& document,
                  a2dCanvasView*& view, a2dDrawingPart*& part, wxString& path)
{
    a2dCentralCanvasCommandProcessor* central = CentralOf(command);
    if (!central)
        return false;
    document = central->GetCurrentCanvasDocument();
    view = central->GetCurrentCanvasView();
    if (!document || !view)
        return false;
    part = view->GetDrawingPart();
    return ExportPath(name, literal, path) && part;
}
} // namespace

// ----------------------------------------------------------------------------
// option commands
// ----------------------------------------------------------------------------

wxIMPLEMENT_DYNAMIC_CLASS(a2dCommand_GdsIoSaveTextAsPolygon, a2dObject);
wxIMPLEMENT_DYNAMIC_CLASS(a2dCommand_KeyIoSaveTextAsPolygon, a2dObject);
wxIMPLEMENT_DYNAMIC_CLASS(a2dCommand_GdsIoSaveFromView, a2dObject);
wxIMPLEMENT_DYNAMIC_CLASS(a2dCommand_KeyIoSaveFromView, a2dObject);
wxIMPLEMENT_DYNAMIC_CLASS(a2dCommand_ViewAsImage, a2dObject);
wxIMPLEMENT_DYNAMIC_CLASS(a2dCommand_ViewAsSvg, a2dObject);

a2dCommand_GdsIoSaveTextAsPolygon::a2dCommand_GdsIoSaveTextAsPolygon(bool onOff)
    : a2dCommand(false, ids::GdsIoSaveTextAsPolygon(), a2dCommandId::NoCommandTypeId(), wxEmptyString)
    , m_onOff(onOff)
{
}

bool a2dCommand_GdsIoSaveTextAsPolygon::Do()
{
    // The kit registers no "GDS-II" template and has no GDS-II writer to take it.
    CentralOf(*this);
    return true;
}

a2dCommand_KeyIoSaveTextAsPolygon::a2dCommand_KeyIoSaveTextAsPolygon(bool onOff)
    : a2dCommand(false, ids::KeyIoSaveTextAsPolygon(), a2dCommandId::NoCommandTypeId(), wxEmptyString)
    , m_onOff(onOff)
{
}

a2dCommand_GdsIoSaveFromView::a2dCommand_GdsIoSaveFromView(bool onOff)
    : a2dCommand(false, ids::GdsIoSaveFromView(), a2dCommandId::NoCommandTypeId(), wxEmptyString)
    , m_onOff(onOff)
{
}

bool a2dCommand_GdsIoSaveFromView::Do()
{
    // No GDS-II writer exists to exchange the option with: the value stays.
    CentralOf(*this);
    return true;
}

a2dCommand_KeyIoSaveFromView::a2dCommand_KeyIoSaveFromView(bool onOff)
    : a2dCommand(false, ids::KeyIoSaveFromView(), a2dCommandId::NoCommandTypeId(), wxEmptyString)
    , m_onOff(onOff)
{
}

// ----------------------------------------------------------------------------
// export of the current view
// ----------------------------------------------------------------------------

a2dCommand_ViewAsImage::a2dCommand_ViewAsImage()
    : a2dCommand_ViewAsImage(Args())
{
}

a2dCommand_ViewAsImage::a2dCommand_ViewAsImage(const Args& args)
    : a2dCommand(false, ids::ViewAsImage(), a2dCommandId::NoCommandTypeId(), wxEmptyString)
    , m_args(args)
{
    if (!m_args.m_fileSet)
        throw a2dCommandException(_("file argument must be set"));
}

bool a2dCommand_ViewAsImage::Do()
{
    a2dCanvasDocument* document = nullptr;
    a2dCanvasView* view = nullptr;
    a2dDrawingPart* part = nullptr;
    wxString path;
    if (!ExportTarget(*this, m_args.m_file, m_args.m_literal, document, view, part, path))
        return false;
    a2dDrawer2D* drawer = part->GetDrawer2D();
    if (!drawer)
        return false;
    const wxBitmap buffer = drawer->GetBuffer();
    bool saved = false;
    if (buffer.IsOk())
    {
        wxLogNull quiet;
        saved = buffer.SaveFile(path, m_args.m_type);
    }
    if (!saved)
        ReportSaveFailure(path);
    return saved;
}

a2dCommand_ViewAsSvg::a2dCommand_ViewAsSvg()
    : a2dCommand_ViewAsSvg(Args())
{
}

a2dCommand_ViewAsSvg::a2dCommand_ViewAsSvg(const Args& args)
    : a2dCommand(false, ids::ViewAsSvg(), a2dCommandId::NoCommandTypeId(), wxEmptyString)
    , m_args(args)
{
    if (!m_args.m_fileSet)
        throw a2dCommandException(_("file argument must be set"));
}

bool a2dCommand_ViewAsSvg::Do()
{
    a2dCanvasDocument* document = nullptr;
    a2dCanvasView* view = nullptr;
    a2dDrawingPart* part = nullptr;
    wxString path;
    if (!ExportTarget(*this, m_args.m_file, m_args.m_literal, document, view, part, path))
        return false;
    const bool written = document->WriteSVG(view, path);
    if (!written)
        ReportSaveFailure(path);
    return written;
}
