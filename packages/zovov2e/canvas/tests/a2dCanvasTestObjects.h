// Small canvas objects and walkers for the canvas tests.
#pragma once

#include "canvas/a2dCanvasObject.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dHitEvent.h"
#include "canvas/a2dIterC.h"
#include "canvas/a2dRestrictionEngine.h"
#include "general/a2dWalkerIOHandler.h"

#include <wx/string.h>

#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

// A rectangle from (0, 0) to (w, h) in its own coordinates; counts destructions and
// records the events the event pass hands it.
class TestRect : public a2dCanvasObject
{
    wxDECLARE_DYNAMIC_CLASS(TestRect);

public:
    TestRect(double x = 0.0, double y = 0.0, double w = 0.0, double h = 0.0,
             const wxString& name = wxEmptyString)
        : a2dCanvasObject(x, y), m_w(w), m_h(h)
    {
        if (!name.empty())
            SetName(name);
    }
    TestRect(const TestRect& other, CloneOptions options, a2dRefMap* refs)
        : a2dCanvasObject(other, options, refs), m_w(other.m_w), m_h(other.m_h)
    {
    }
    ~TestRect() override { ++Destroyed(); }

    static int& Destroyed()
    {
        static int count = 0;
        return count;
    }
    // Names of the objects that received ProcessCanvasObjectEvent, in order.
    static std::vector<wxString>& EventLog()
    {
        static std::vector<wxString> log;
        return log;
    }

    bool ProcessCanvasObjectEvent(a2dIterC&, a2dHitEvent& hitEvent) override
    {
        EventLog().push_back(GetName());
        return hitEvent.m_processed;
    }

    double m_w;
    double m_h;

protected:
    a2dObject* DoClone(CloneOptions options, a2dRefMap* refs) const override
    {
        return new TestRect(*this, options, refs);
    }
    a2dBoundingBox DoGetUnTransformedBbox(int) const override
    {
        if (m_w == 0.0 && m_h == 0.0)
            return a2dBoundingBox();
        return a2dBoundingBox(0.0, 0.0, m_w, m_h);
    }
};

// Snaps every point to the next multiple of 10.
class TestGridEngine : public a2dRestrictionEngine
{
public:
    bool RestrictPoint(double& x, double& y, wxUint32 snapMask, bool) override
    {
        m_lastMask = snapMask;
        const double sx = 10.0 * std::round(x / 10.0);
        const double sy = 10.0 * std::round(y / 10.0);
        const bool moved = sx != x || sy != y;
        x = sx;
        y = sy;
        return moved;
    }
    wxUint32 m_lastMask = 0;
};

// Records the canvas signals of a walk as "name:stage"; answers true for the
// before-children signal and false for the after-children one, and sets the stop
// switch when it enters the object named m_stopAt.
class RecordingWalker : public a2dWalkerIOHandler
{
public:
    bool WalkTask(wxObject*, wxObject* object, int event) override
    {
        a2dCanvasObject* canvasObject = dynamic_cast<a2dCanvasObject*>(object);
        if (!canvasObject)
            return true;
        wxString stage;
        if (event == a2dWalker_CanvasObjectStart)
            stage = "start";
        else if (event == a2dWalker_CanvasObjectBeforeChildren)
            stage = "before";
        else if (event == a2dWalker_CanvasObjectAfterChildren)
            stage = "after";
        else if (event == a2dWalker_CanvasObjectEnd)
            stage = "end";
        else
            return true;
        m_log.push_back(canvasObject->GetName() + ":" + stage);
        if (stage == "start" && canvasObject->GetName() == m_stopAt)
            m_stopWalking = true;
        return event != a2dWalker_CanvasObjectAfterChildren;
    }

    std::vector<wxString> m_log;
    wxString m_stopAt;
};

// Names of the entries of a list, "-" for a null entry.
inline std::vector<wxString> Names(const a2dCanvasObjectList* list)
{
    std::vector<wxString> names;
    for (const a2dCanvasObjectPtr& object : *list)
        names.push_back(object ? object->GetName() : wxString("-"));
    return names;
}

inline std::vector<wxString> Strings(std::initializer_list<const char*> texts)
{
    std::vector<wxString> result;
    for (const char* text : texts)
        result.push_back(text);
    return result;
}
