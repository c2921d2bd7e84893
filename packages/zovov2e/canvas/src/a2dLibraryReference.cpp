#include "canvas/a2dLibraryReference.h"

#include "artbase/a2dStockStyles.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dHitEvent.h"
#include "canvas/a2dIterC.h"
#include "canvas/a2dText.h"
#include "general/a2dWalkerIOHandler.h"
#include "xmlparse/a2dIOHandlerXmlSerIn.h"

#include <algorithm>

wxIMPLEMENT_DYNAMIC_CLASS(a2dLibraryReference, a2dImage);

namespace
{
wxUint16 LibraryLayerOf(const a2dCanvasObject& object)
{
    const a2dHabitat* habitat = object.GetHabitat();
    return habitat ? habitat->GetLibraryLayer() : 0;
}
} // namespace

a2dLibraryReference::a2dLibraryReference()
{
    SetLayer(LibraryLayerOf(*this));
    SetName("libraryref");
    MakeLabel("libraryref", -50.0, -70.0, a2dFont(20.0, wxFONTFAMILY_SWISS));
}

a2dLibraryReference::a2dLibraryReference(double x, double y, a2dCanvasObject* object, const wxString& name,
                                         double size, a2dCanvasObject* symbol, const a2dFont& font, int imagew,
                                         int imageh)
    : a2dImage(wxImage(std::max(imagew, 1), std::max(imageh, 1), true), x, y, size, size),
      m_symbol(symbol),
      m_object(object)
{
    SetLayer(LibraryLayerOf(*this));
    SetName(name);
    if (!name.empty())
    {
        a2dFont labelFont = font.Ok() ? font : (a2dStockDefaultFont ? *a2dStockDefaultFont : a2dFont());
        labelFont.SetSize(size / 5.0);
        MakeLabel(name, -size / 2.0, -size / 2.0 - size / 5.0, labelFont);
    }
    SetVisiblechilds(false);
    if (a2dStockTransparentFill)
        SetFill(*a2dStockTransparentFill);
}

a2dLibraryReference::a2dLibraryReference(const a2dLibraryReference& other, CloneOptions options, a2dRefMap* refs)
    : a2dImage(other, options, refs), m_symbol(other.m_symbol), m_object(other.m_object)
{
    if (other.m_label)
        m_label = dynamic_cast<a2dCanvasObject*>(other.m_label->Clone(clone_deep, refs));
}

a2dObject* a2dLibraryReference::DoClone(CloneOptions options, a2dRefMap* refs) const
{
    return new a2dLibraryReference(*this, options, refs);
}

void a2dLibraryReference::MakeLabel(const wxString& text, double x, double y, const a2dFont& font)
{
    a2dText* label = new a2dText(text, x, y, font, 0.0, true, wxMINX | wxMAXY);
    m_label = label;
    if (a2dStockBlackStroke)
        label->SetStroke(*a2dStockBlackStroke);
    if (a2dStockTransparentFill)
        label->SetFill(*a2dStockTransparentFill);
    label->SetLayer(GetLayer());
}

a2dText* a2dLibraryReference::GetLabel() const
{
    return dynamic_cast<a2dText*>(m_label.Get());
}

void a2dLibraryReference::SetSymbol(a2dCanvasObject* symbol)
{
    SetPending(true);
    m_symbol = symbol;
    if (symbol && GetRoot())
        symbol->SetRoot(GetRoot(), true);
}

void a2dLibraryReference::DoWalker(wxObject* parent, a2dWalkerIOHandler& handler)
{
    a2dCanvasObject::DoWalker(parent, handler);
    if (m_symbol)
        m_symbol->Walker(this, handler);
    if (m_label)
        m_label->Walker(this, handler);
}

void a2dLibraryReference::DoLoad(wxObject*, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts)
{
    if (xmlparts == a2dXmlSer_attrib)
        return;
    // Whatever the element holds is passed over.
    while (parser.GetEventType() == START_TAG)
    {
        parser.SkipSubTree();
        parser.Next();
    }
}

bool a2dLibraryReference::DoIsHitWorld(a2dIterC& ic, a2dHitEvent& hitEvent)
{
    if (m_label)
    {
        const double x = hitEvent.m_x, y = hitEvent.m_y;
        if (m_label->IsHitWorld(ic, hitEvent))
            return true;
        hitEvent.m_x = x;
        hitEvent.m_y = y;
    }
    return a2dImage::DoIsHitWorld(ic, hitEvent);
}

void a2dLibraryReference::DoRender(a2dIterC& ic, wxUint8 clipparent)
{
    a2dImage::DoRender(ic, clipparent);
    if (m_label)
        m_label->Render(ic, clipparent);
}

a2dBoundingBox a2dLibraryReference::DoGetUnTransformedBbox(int flags) const
{
    a2dBoundingBox box = a2dImage::DoGetUnTransformedBbox(flags);
    if (m_label)
        box.Expand(m_label->GetUnTransformedBbox(2));
    return box;
}

bool a2dLibraryReference::DoUpdate(int mode, const a2dBoundingBox& childbox, const a2dBoundingBox& clipbox,
                                   const a2dBoundingBox& propbox)
{
    if (m_bbox.GetValid())
        return false;
    a2dCanvasObject::DoUpdate(mode, childbox, clipbox, propbox);
    if (m_label)
    {
        m_label->Update(mode);
        a2dBoundingBox label = m_label->GetBbox();
        label.MapBbox(m_lworld);
        m_bbox.Expand(label);
    }
    return true;
}
