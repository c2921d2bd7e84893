#include "canvas/a2dDumpWalker.h"

#include <wx/log.h>

#include "general/a2dNamedProperty.h"
#include "general/a2dObject.h"

bool a2dDumpWalker::Start(a2dObject* object)
{
    if (object)
        object->Walker(nullptr, *this);
    return true;
}

bool a2dDumpWalker::WalkTask(wxObject*, wxObject* object, int event)
{
    if (event == a2dWalker_ObjectContentStart)
    {
        if (const a2dObject* visited = dynamic_cast<const a2dObject*>(object))
            wxLogDebug("%s", visited->GetName());
    }
    else if (event == a2dWalker_PropertyStart)
    {
        if (const a2dNamedProperty* property = dynamic_cast<const a2dNamedProperty*>(object))
            if (property->HasId())
                wxLogDebug("%s", property->GetName());
    }
    return event != a2dWalker_CanvasObjectAfterChildren;
}
