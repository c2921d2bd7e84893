#include "docview/a2dFrameViewConnector.h"
#include "docview/a2dDocumentFrame.h"
#include "docview/a2dView.h"

wxIMPLEMENT_CLASS(a2dFrameViewConnector, a2dViewConnector);

a2dFrameViewConnector::a2dFrameViewConnector(const a2dFrameViewConnector& other)
    : a2dViewConnector(other), m_docFrame(other.m_docFrame),
      m_createChildFrames(other.m_createChildFrames)
{
}

a2dFrameViewConnector* a2dFrameViewConnector::Init(a2dDocumentFrame* docFrame,
                                                   bool createChildFrames)
{
    m_docFrame = docFrame;
    m_createChildFrames = createChildFrames;
    return this;
}

void a2dFrameViewConnector::OnPostCreateView(a2dTemplateEvent& event)
{
    a2dView* view = event.GetView();
    if (!view)
        return;
    if (m_createChildFrames)
    {
        a2dDocumentFrame* frame =
            new a2dDocumentFrame(false, m_docFrame, view, wxID_ANY, view->GetViewTypeName(),
                                 m_initialPosition, m_initialSize, m_initialStyle, "frame");
        frame->Show(true);
    }
    else
    {
        // Without a frame there is nowhere to put the view: it stays without window.
        if (!m_docFrame)
            return;
        if (a2dView* previous = m_docFrame->GetView())
            previous->SetDisplayWindow(nullptr);
        m_docFrame->SetView(view);
        view->SetDisplayWindow(m_docFrame);
    }
    view->Update(0, nullptr);
}
