// a2dStDrawTool: the base of the tools that create objects by drawing them, with the
// style of what they create. Following the habitat, the edit copy, the keys and the
// undo veto come later.
#pragma once

#include "canvas/a2dStTool.h"

class a2dStDrawTool : public a2dStTool
{
    wxDECLARE_ABSTRACT_CLASS(a2dStDrawTool);

public:
    // Draws with a black solid hairline and a red solid fill.
    explicit a2dStDrawTool(a2dStToolContr* controller);
    ~a2dStDrawTool() override;

    // Whether habitat changes (contour width, templates) are taken over.
    void SetFollowHabitat(bool follow) { m_followHabitat = follow; }
    bool GetFollowHabitat() const { return m_followHabitat; }

protected:
    bool m_followHabitat = true;
};
