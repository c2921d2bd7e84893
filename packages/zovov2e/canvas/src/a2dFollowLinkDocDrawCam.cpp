#include "canvas/a2dFollowLinkDocDrawCam.h"

#include "canvas/a2dAppear.h"
#include "canvas/a2dCameleon.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dDrawingPart.h"
#include "docview/a2dDocument.h"
#include "docview/a2dDocumentCommandProcessor.h"
#include "docview/a2dDocviewGlobal.h"

#include <wx/filename.h>
#include <wx/uri.h>

wxIMPLEMENT_CLASS(a2dFollowLinkDocDrawCam, a2dFollowLink);

wxBEGIN_EVENT_TABLE(a2dFollowLinkDocDrawCam, a2dFollowLink)
    EVT_MOUSE_EVENTS(a2dFollowLinkDocDrawCam::OnMouseEvent)
wxEND_EVENT_TABLE()

a2dFollowLinkDocDrawCam::a2dFollowLinkDocDrawCam(a2dStToolContr* controller)
    : a2dFollowLink(controller)
{
}

bool a2dFollowLinkDocDrawCam::FollowLink(a2dCanvasObject* object)
{
    return FollowLinkIn(GetDrawingPart(), object);
}

bool a2dFollowLinkDocDrawCam::FollowLinkIn(a2dDrawingPart* part, a2dCanvasObject* object)
{
    if (!object)
        return false;
    a2dCanvasObjectPtr hold = object;
    if (a2dCameleonInst* instance = dynamic_cast<a2dCameleonInst*>(object))
    {
        a2dCameleon* cameleon = instance->GetCameleon();
        a2dDiagram* diagram = cameleon ? cameleon->GetDiagram(false) : nullptr;
        if (!diagram || !diagram->GetDrawing() || !part)
            return false;
        part->SetShowObject(diagram->GetDrawing()->GetRootObject());
        return true;
    }

    if (!object->FindProperty(a2dCanvasObject::PROPID_URI))
        return false;
    const wxURI url = a2dCanvasObject::PROPID_URI->GetPropertyValue(object);
    // Only files are documents; a link of another scheme is not followed here.
    wxFileName file;
    if (url.GetScheme().IsSameAs(wxS("file"), false))
        file = wxFileName::URLToFileName(url.BuildURI());
    else if (!url.HasScheme() && !url.BuildUnescapedURI().empty())
        file = wxFileName(url.BuildUnescapedURI());
    else
        return false;
    a2dDocumentCommandProcessor* manager =
        a2dTheDocviewGlobal ? a2dTheDocviewGlobal->GetDocviewCommandProcessor() : nullptr;
    if (!manager || !file.IsOk())
        return false;
    a2dSmrtPtr<a2dDocument> document;
    manager->FileOpenCheck(document, file);
    return true;
}

void a2dFollowLinkDocDrawCam::OnMouseEvent(wxMouseEvent& event)
{
    a2dDrawingPart* part = GetDrawingPart();
    if (!GetActive() || !part || !event.LeftDown())
    {
        event.Skip();
        return;
    }
    m_x = event.GetX();
    m_y = event.GetY();
    MouseToToolWorld(m_x, m_y, m_xwprev, m_ywprev);
    a2dCanvasObjectPtr hit = part->IsHitWorld(m_xwprev, m_ywprev);
    if (!hit)
    {
        event.Skip();
        return;
    }
    hit->SetPending(true);
    FollowLink(hit.Get());
    if (m_oneshot)
        StopTool(false);
}
