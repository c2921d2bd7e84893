// a2dWalkerIOHandler: visits a tree of objects and calls WalkTask for every stage
// of every object and property; a2dWalker_Renumber gives every visited object a
// new id.
#pragma once

#include <wx/string.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <typeinfo>

#include "general/a2dIOHandler.h"

// Walk signals (the event argument of WalkTask), taken from the toolkit's id
// generator at program start, in this order.
extern const int a2dWalker_ObjectStart;              // before anything else of an object
extern const int a2dWalker_ObjectEnd;                // after everything else of an object
extern const int a2dWalker_ObjectContentStart;       // before the property list
extern const int a2dWalker_ObjectContentEnd;         // after the property list
extern const int a2dWalker_PropertyListStart;        // parent and object: the owner
extern const int a2dWalker_PropertyListEnd;          // parent and object: the owner
extern const int a2dWalker_PropertyStart;            // parent: the owner; object: the property
extern const int a2dWalker_PropertyEnd;              // after one property
// Used by the walks of canvas objects, of objects with attached sub-objects and of
// drawings.
extern const int a2dWalker_CanvasObjectStart;
extern const int a2dWalker_CanvasObjectBeforeChildren;
extern const int a2dWalker_CanvasObjectAfterChildren;
extern const int a2dWalker_CanvasObjectEnd;
extern const int a2dWalker_AttachedStart;
extern const int a2dWalker_AttachedObject;
extern const int a2dWalker_AttachedEnd;
extern const int a2dWalker_DrawingStart;
extern const int a2dWalker_DrawingEnd;

// A task for the objects of one class: (parent, object, signal).
typedef std::function<void(wxObject*, wxObject*, int)> a2dWalkerClassHandler;

class a2dWalkerIOHandler : public a2dIOHandler
{
    wxDECLARE_ABSTRACT_CLASS(a2dWalkerIOHandler);

public:
    a2dWalkerIOHandler();
    ~a2dWalkerIOHandler() override;

    // Makes the walker ready for another walk: result and stop false, depth 0, no
    // parent. The id map and the pending references stay as they are.
    void Initialize() override;

    // Called for every signal. The base calls the task registered for the class of
    // object and answers true; false when none is registered.
    virtual bool WalkTask(wxObject* parent, wxObject* object, int event);

    // What the generic walks call for a signal: WalkTask, unless this walker said that
    // it does nothing at that signal (LimitSignals); then the answer such a walker gives
    // without a call: true, false for a2dWalker_CanvasObjectAfterChildren.
    bool Signal(wxObject* parent, wxObject* object, int event)
    {
        // Other ids (a2dComEvent's follow the walk signals) are always passed on.
        if (m_signals != allSignals && event >= a2dWalker_ObjectStart && event <= a2dWalker_DrawingEnd &&
            !(m_signals & (1u << static_cast<unsigned>(event - a2dWalker_ObjectStart))))
            return event != a2dWalker_CanvasObjectAfterChildren;
        return WalkTask(parent, object, event);
    }

    // Walks the tree under object (no parent). True; false for a null object.
    bool Start(a2dObject* object);

    // An empty task counts as none.
    void RegisterClassHandler(const wxString& className, const a2dWalkerClassHandler& handler);
    void UnregisterClassHandler(const wxString& className);

    // Set by walkers when they achieved what they were built for.
    bool m_result = false;
    // Recorded by walkers that need it; not owned.
    a2dObject* m_currentParent = nullptr;
    // Once set, the walk does not descend further (properties, children).
    bool m_stopWalking = false;
    // +1 on entering an object or a property, -1 on leaving.
    int32_t m_depth = 0;
    // Object kinds with children leave out children that are references to other
    // objects.
    bool m_skipRecursive = false;
    // Object kinds with children walk their recursive children before the others.
    bool m_recursiveChildrenFirst = false;
    // Objects whose check flag is set are not visited at all.
    bool m_useCheck = false;
    // Objects that hold appearances (cameleons) do not walk them.
    bool m_skipAppearances = false;
    // For a walker that can tell from a child alone that visiting it would do nothing:
    // object kinds with children leave out the children for which it answers true.
    bool (*m_passOverChild)(const a2dObject* child) = nullptr;

protected:
    // For a walker whose task acts only at the signals listed and answers every other
    // signal true (false for a2dWalker_CanvasObjectAfterChildren) without doing anything,
    // so that the walks may leave those calls out. It holds for a walker of exactly the
    // class given (a derived class may act at more signals); ApplySignalLimit, called by
    // the walker's Start, checks that.
    void LimitSignals(const std::type_info& walkerClass, std::initializer_list<int> signals)
    {
        m_limitedClass = &walkerClass;
        m_signalLimit = 0;
        for (int signal : signals)
            if (signal >= a2dWalker_ObjectStart && signal <= a2dWalker_DrawingEnd)
                m_signalLimit |= 1u << static_cast<unsigned>(signal - a2dWalker_ObjectStart);
    }
    void ApplySignalLimit()
    {
        m_signals = m_limitedClass && typeid(*this) == *m_limitedClass ? m_signalLimit : allSignals;
    }

    std::map<wxString, a2dWalkerClassHandler> m_classHandlers;

private:
    static constexpr uint32_t allSignals = 0xffffffffu;
    // The signals whose WalkTask the walks call; every one unless limited.
    uint32_t m_signals = allSignals;
    uint32_t m_signalLimit = allSignals;
    const std::type_info* m_limitedClass = nullptr;
};

// Gives every visited object a new id, so that pasted or dropped copies never
// share ids with their sources.
class a2dWalker_Renumber : public a2dWalkerIOHandler
{
public:
    a2dWalker_Renumber();

    bool WalkTask(wxObject* parent, wxObject* object, int event) override;
};
