#include "general/a2dWalkerIOHandler.h"

#include <wx/utils.h>

// One run of the id generator, in this order; a2dComEvent's signals follow.
const int a2dWalker_ObjectStart = wxNewId();
const int a2dWalker_ObjectEnd = wxNewId();
const int a2dWalker_ObjectContentStart = wxNewId();
const int a2dWalker_ObjectContentEnd = wxNewId();
const int a2dWalker_PropertyListStart = wxNewId();
const int a2dWalker_PropertyListEnd = wxNewId();
const int a2dWalker_PropertyStart = wxNewId();
const int a2dWalker_PropertyEnd = wxNewId();
const int a2dWalker_CanvasObjectStart = wxNewId();
const int a2dWalker_CanvasObjectBeforeChildren = wxNewId();
const int a2dWalker_CanvasObjectAfterChildren = wxNewId();
const int a2dWalker_CanvasObjectEnd = wxNewId();
const int a2dWalker_AttachedStart = wxNewId();
const int a2dWalker_AttachedObject = wxNewId();
const int a2dWalker_AttachedEnd = wxNewId();
const int a2dWalker_DrawingStart = wxNewId();
const int a2dWalker_DrawingEnd = wxNewId();

wxIMPLEMENT_ABSTRACT_CLASS(a2dWalkerIOHandler, a2dIOHandler);

// ----------------------------------------------------------------------------
// a2dWalkerIOHandler
// ----------------------------------------------------------------------------

a2dWalkerIOHandler::a2dWalkerIOHandler() = default;

a2dWalkerIOHandler::~a2dWalkerIOHandler() = default;

void a2dWalkerIOHandler::Initialize()
{
    m_result = false;
    m_stopWalking = false;
    m_depth = 0;
    m_currentParent = nullptr;
}

bool a2dWalkerIOHandler::WalkTask(wxObject* parent, wxObject* object, int event)
{
    if (!object)
        return false;
    auto found = m_classHandlers.find(object->GetClassInfo()->GetClassName());
    if (found == m_classHandlers.end() || !found->second)
        return false;
    found->second(parent, object, event);
    return true;
}

bool a2dWalkerIOHandler::Start(a2dObject* object)
{
    if (!object)
        return false;
    object->Walker(nullptr, *this);
    return true;
}

void a2dWalkerIOHandler::RegisterClassHandler(const wxString& className,
                                              const a2dWalkerClassHandler& handler)
{
    m_classHandlers[className] = handler;
}

void a2dWalkerIOHandler::UnregisterClassHandler(const wxString& className)
{
    m_classHandlers.erase(className);
}

// ----------------------------------------------------------------------------
// a2dWalker_Renumber
// ----------------------------------------------------------------------------

a2dWalker_Renumber::a2dWalker_Renumber()
{
    m_skipRecursive = true;
}

bool a2dWalker_Renumber::WalkTask(wxObject*, wxObject* object, int event)
{
    if (event == a2dWalker_ObjectStart)
        if (a2dObject* visited = dynamic_cast<a2dObject*>(object))
            visited->SetId(a2dNextObjectId());
    return true;
}
