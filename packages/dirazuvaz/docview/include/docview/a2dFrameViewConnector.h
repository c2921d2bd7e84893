// a2dFrameViewConnector: places new views in document frames: a new child frame per
// view, or the one existing frame.
#pragma once

#include "docview/a2dViewConnector.h"

class a2dDocumentFrame;

class a2dFrameViewConnector : public a2dViewConnector
{
    wxDECLARE_CLASS(a2dFrameViewConnector);

public:
    a2dFrameViewConnector() = default;
    a2dFrameViewConnector(const a2dFrameViewConnector& other);

    // docFrame: the frame that takes new views, or the parent of the child frames.
    a2dFrameViewConnector* Init(a2dDocumentFrame* docFrame, bool createChildFrames = false);

    a2dDocumentFrame* GetDocFrame() const { return m_docFrame; }
    bool GetCreateChildFrames() const { return m_createChildFrames; }

    // Not in the event table: the application connects it to wxEVT_POST_CREATE_VIEW
    // where it wants views in frames.
    void OnPostCreateView(a2dTemplateEvent& event);

protected:
    a2dDocumentFrame* m_docFrame = nullptr;
    bool m_createChildFrames = false;
};
