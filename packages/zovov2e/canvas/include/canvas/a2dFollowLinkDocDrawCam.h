// a2dFollowLinkDocDrawCam: follows the link of the object clicked on: a cameleon
// instance shows its cameleon's diagram in the drawing part, an object with a file
// URL opens that file as a document through the document manager.
#pragma once

#include "canvas/a2dFollowLink.h"

class a2dFollowLinkDocDrawCam : public a2dFollowLink
{
    wxDECLARE_CLASS(a2dFollowLinkDocDrawCam);
    wxDECLARE_EVENT_TABLE();

public:
    explicit a2dFollowLinkDocDrawCam(a2dStToolContr* controller);

    // Follows the link of object; answers whether there was one to follow.
    bool FollowLink(a2dCanvasObject* object);
    // The same for any tool of part: the link-following master tool shares it.
    static bool FollowLinkIn(a2dDrawingPart* part, a2dCanvasObject* object);

protected:
    void OnMouseEvent(wxMouseEvent& event);
};
