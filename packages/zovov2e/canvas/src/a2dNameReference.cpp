#include "canvas/a2dNameReference.h"

#include "artbase/a2dStockStyles.h"
#include "canvas/a2dCanvasObjectReference.h"
#include "general/a2dWalkerIOHandler.h"

wxIMPLEMENT_DYNAMIC_CLASS(a2dNameReference, a2dText);
wxIMPLEMENT_DYNAMIC_CLASS(a2dExternalReference, a2dText);
wxIMPLEMENT_DYNAMIC_CLASS(a2dSymbolicReference, a2dCanvasObject);

namespace
{
// Alignment of the reference texts: wxMINX | wxMAXY.
const int referenceAlignment = 9;

a2dFont FontOrDefault(const a2dFont& font)
{
    if (font.Ok())
        return font;
    return a2dStockDefaultFont ? *a2dStockDefaultFont : a2dFont();
}

wxString TextOrName(const wxString& text, const a2dCanvasObject* object)
{
    return text.empty() && object ? object->GetName() : text;
}
} // namespace

// ----------------------------------------------------------------------------
// a2dNameReference
// ----------------------------------------------------------------------------

a2dNameReference::a2dNameReference()
    : a2dText(wxEmptyString, 0.0, 0.0, FontOrDefault(a2dFont()), 0.0, false, referenceAlignment)
{
    SetText("nameref");
}

a2dNameReference::a2dNameReference(double x, double y, a2dCanvasObject* object, const wxString& text,
                                   double angle, const a2dFont& font)
    : a2dText(TextOrName(text, object), x, y, FontOrDefault(font), angle, false, referenceAlignment),
      m_object(object)
{
}

a2dNameReference::a2dNameReference(const a2dNameReference& other, CloneOptions options, a2dRefMap* refs)
    : a2dText(other, options, refs), m_object(other.m_object)
{
}

a2dObject* a2dNameReference::DoClone(CloneOptions options, a2dRefMap* refs) const
{
    return new a2dNameReference(*this, options, refs);
}

void a2dNameReference::SetCanvasObject(a2dCanvasObject* object)
{
    if (!a2dCanvasObjectReference::MayRefer(this, object))
        return;
    m_object = object;
    SetPending(true);
}

bool a2dNameReference::LinkReference(a2dObject* other)
{
    if (!a2dCanvasObjectReference::LinkReferenced(this, m_object, other))
        return false;
    SetPending(true);
    return true;
}

a2dCanvasObject* a2dNameReference::PushInTest(a2dCanvasObject*)
{
    return m_object ? m_object.Get() : this;
}

void a2dNameReference::DoWalker(wxObject* parent, a2dWalkerIOHandler& handler)
{
    if (m_object)
    {
        handler.WalkTask(parent, this, a2dWalker_AttachedStart);
        m_object->Walker(this, handler);
        handler.WalkTask(parent, this, a2dWalker_AttachedEnd);
    }
    a2dCanvasObject::DoWalker(parent, handler);
}

void a2dNameReference::DoSave(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts,
                              a2dObjectList* towrite)
{
    a2dText::DoSave(parent, out, xmlparts, towrite);
    a2dCanvasObjectReference::SaveReferenced(parent, out, xmlparts, towrite, DerivedSlots());
}

void a2dNameReference::DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts)
{
    a2dText::DoLoad(parent, parser, xmlparts);
    a2dCanvasObjectReference::LoadReferenced(this, parser, xmlparts, DerivedSlots());
}

void a2dNameReference::DoAddPending(a2dIterC& ic)
{
    a2dText::DoAddPending(ic);
    if (m_object)
        m_object->AddPending(ic);
}

bool a2dNameReference::DoUpdate(int mode, const a2dBoundingBox& childbox, const a2dBoundingBox& clipbox,
                                const a2dBoundingBox& propbox)
{
    if (m_object)
        m_object->Update(mode);
    return a2dText::DoUpdate(mode, childbox, clipbox, propbox);
}

// ----------------------------------------------------------------------------
// a2dExternalReference
// ----------------------------------------------------------------------------

a2dExternalReference::a2dExternalReference()
    : a2dText(wxEmptyString, 0.0, 0.0, FontOrDefault(a2dFont()), 0.0, false, referenceAlignment)
{
    SetText("nameref");
}

a2dExternalReference::a2dExternalReference(double x, double y, a2dCanvasObject* object, const wxString& text,
                                           double angle, const a2dFont& font)
    : a2dText(TextOrName(text, object), x, y, FontOrDefault(font), angle, false, referenceAlignment),
      m_object(object)
{
}

a2dExternalReference::a2dExternalReference(const a2dExternalReference& other, CloneOptions options,
                                           a2dRefMap* refs)
    : a2dText(other, options, refs), m_object(other.m_object)
{
}

a2dObject* a2dExternalReference::DoClone(CloneOptions options, a2dRefMap* refs) const
{
    return new a2dExternalReference(*this, options, refs);
}

void a2dExternalReference::DoWalker(wxObject* parent, a2dWalkerIOHandler& handler)
{
    a2dCanvasObject::DoWalker(parent, handler);
}

// ----------------------------------------------------------------------------
// a2dSymbolicReference
// ----------------------------------------------------------------------------

a2dSymbolicReference::a2dSymbolicReference(double x, double y, a2dCanvasObject* object)
    : a2dCanvasObject(x, y), m_object(object)
{
}

a2dSymbolicReference::a2dSymbolicReference(const a2dSymbolicReference& other, CloneOptions options,
                                           a2dRefMap* refs)
    : a2dCanvasObject(other, options, refs), m_object(other.m_object)
{
}

a2dObject* a2dSymbolicReference::DoClone(CloneOptions options, a2dRefMap* refs) const
{
    return new a2dSymbolicReference(*this, options, refs);
}
