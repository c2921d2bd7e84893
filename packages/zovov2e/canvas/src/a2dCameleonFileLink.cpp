#include "canvas/a2dCameleonFileLink.h"

#include "canvas/a2dAppear.h"
#include "canvas/a2dCameleon.h"
#include "canvas/a2dCanvasObject.h"
#include "canvas/a2dCanvasObjectReference.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dDrawingId.h"
#include "general/a2dError.h"
#include "general/a2dGeneralGlobal.h"
#include "general/a2dRefMap.h"
#include "xmlparse/a2dIOHandlerXmlSerIn.h"

#include <wx/intl.h>

void a2dCameleonFileLink::Link(a2dIOHandlerXmlSerIn& parser, a2dCanvasObject* holder, const wxString& id)
{
    if (!holder || id.empty())
        return;
    a2dSmrtPtr<a2dObject> link = new a2dCameleonFileLink(holder, &parser);
    if (!parser.ResolveOrAddHoldingLink(link, id))
        parser.KeepUntilLoaded(link);
}

bool a2dCameleonFileLink::LiesInside(const a2dCanvasObject* object, const a2dObject* outer)
{
    // Bounded: a crafted file may chain drawings into a ring.
    for (int depth = 0; object && outer && depth < 1000; ++depth)
    {
        if (object == outer)
            return true;
        const a2dDrawing* drawing = object->GetRoot();
        if (!drawing)
            return false;
        if (drawing == outer)
            return true;
        object = dynamic_cast<const a2dCanvasObject*>(drawing->GetParent());
    }
    return false;
}

bool a2dCameleonFileLink::LinkReference(a2dObject* other)
{
    a2dCanvasObject* holder = m_holder.Get();
    if (!holder || !other)
        return false;
    // An appearance brings its cameleon along. While the file is read, the cameleon
    // of an appearance around holder may not be known yet, but the cameleon's
    // appearances drawing then encloses holder.
    const a2dAppear* appearance = dynamic_cast<const a2dAppear*>(other);
    const a2dObject* cameleon = appearance ? appearance->GetCameleon() : nullptr;
    const a2dDrawing* appearances = appearance ? appearance->GetRoot() : nullptr;
    const bool inDrawingAround = appearances && appearances->GetDrawingId() == a2dDrawingId_appearances() &&
                                 m_reader && m_reader->IsEnclosing(appearances);
    if (inDrawingAround || LiesInside(holder, other) || (cameleon && LiesInside(holder, cameleon)))
    {
        if (a2dTheGeneralGlobal)
            a2dTheGeneralGlobal->ReportErrorFormatted(
                a2dError_LinkRef, _("%s lies inside the %s it refers to, not linked"),
                holder->GetClassInfo()->GetClassName(), other->GetClassInfo()->GetClassName());
        return false;
    }
    // Two or more links, each harmless alone, may close a ring: two cameleons each
    // holding an instance of the other. The link that would close it is refused.
    a2dCanvasObject* target = dynamic_cast<a2dCanvasObject*>(other);
    if (target && a2dCanvasObjectReference::Reaches(target, holder, m_reader))
    {
        if (a2dTheGeneralGlobal)
            a2dTheGeneralGlobal->ReportErrorFormatted(
                a2dError_LinkRef, _("%s refers to the %s %s, which holds it through other references, not linked"),
                holder->GetClassInfo()->GetClassName(), other->GetClassInfo()->GetClassName(), other->GetName());
        return false;
    }
    return holder->LinkReference(other);
}
