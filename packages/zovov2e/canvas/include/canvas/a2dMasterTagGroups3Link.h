// a2dMasterTagGroups3Link: the tag-groups master tool that also follows links. Its
// link following comes with the master tools' event handling.
#pragma once

#include "canvas/a2dMasterTagGroups3.h"

class a2dMasterTagGroups3Link : public a2dMasterTagGroups3
{
    wxDECLARE_CLASS(a2dMasterTagGroups3Link);

public:
    explicit a2dMasterTagGroups3Link(a2dStToolContr* controller);
};
