// a2dMasterTagGroups3Link: the tag-groups master tool that also follows links. A
// double click without keys on a cameleon instance shows its cameleon's diagram, on an
// object with a file URL opens that file as a document (as the follow-link tool
// does); on any other object the double click is the master's own.
#pragma once

#include "canvas/a2dMasterTagGroups3.h"

class a2dMasterTagGroups3Link : public a2dMasterTagGroups3
{
    wxDECLARE_CLASS(a2dMasterTagGroups3Link);
    wxDECLARE_EVENT_TABLE();

public:
    explicit a2dMasterTagGroups3Link(a2dStToolContr* controller);

    // Follows the link of object; answers whether there was one to follow.
    virtual bool FollowLink(a2dCanvasObject* object);

protected:
    void OnMouseEvent(wxMouseEvent& event);
};
