// The drawing's XML form: its attributes and child elements inside its "o" element,
// and the drawing saved or loaded on its own as a "cvg" document.
#include "canvas/a2dDrawing.h"

#include "canvas/a2dCanvasGlobal.h"
#include "canvas/a2dCanvasObject.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dLayers.h"
#include "general/a2dGeneralGlobal.h"
#include "general/a2dNumberText.h"
#include "general/a2dObjectList.h"
#include "general/a2dWalker_SetProperty.h"
#include "xmlparse/a2dIOHandlerXmlSerIn.h"
#include "xmlparse/a2dIOHandlerXmlSerOut.h"

#include <wx/intl.h>

#include <utility>

namespace
{
// Binds a drawing's root or layer setup to an object that the file refers to by id;
// the reference map calls it once the object is known. An object of another kind
// leaves the drawing as it is.
class DrawingLink : public a2dObject
{
public:
    enum Slot
    {
        root,
        layers
    };
    DrawingLink(a2dDrawing* drawing, Slot slot) : m_drawing(drawing), m_slot(slot) {}

    bool LinkReference(a2dObject* other) override
    {
        a2dDrawing* drawing = m_drawing.Get();
        if (!drawing || !other)
            return false;
        if (m_slot == layers)
        {
            a2dLayers* found = dynamic_cast<a2dLayers*>(other);
            if (found)
                drawing->SetLayerSetup(found);
            return found != nullptr;
        }
        a2dCanvasObject* found = dynamic_cast<a2dCanvasObject*>(other);
        if (!found)
        {
            if (a2dTheGeneralGlobal)
                a2dTheGeneralGlobal->ReportErrorF(a2dError_XMLparse,
                                                  _("rootobject of drawing is no canvas object, not linked"));
            return false;
        }
        if (found != drawing->GetRootObject())
            drawing->SetRootObject(found);
        return true;
    }

protected:
    a2dObject* DoClone(CloneOptions, a2dRefMap*) const override { return nullptr; }

private:
    a2dAutoZeroPtr<a2dDrawing> m_drawing;
    Slot m_slot;
};

void Link(a2dIOHandlerXmlSerIn& parser, a2dDrawing* drawing, DrawingLink::Slot slot, const wxString& id)
{
    a2dSmrtPtr<a2dObject> link = new DrawingLink(drawing, slot);
    // A root or layer setup around the drawing would make it hold itself.
    if (!parser.ResolveOrAddHoldingLink(link, id))
        parser.KeepUntilLoaded(link);
}
} // namespace

// ----------------------------------------------------------------------------
// writing
// ----------------------------------------------------------------------------

void a2dDrawing::SaveFrom(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dObjectList* towrite, a2dObject* start)
{
    m_saveStartObject = start ? start : static_cast<a2dObject*>(m_rootObject.Get());
    Save(parent, out, towrite);
}

void a2dDrawing::Save(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dObjectList* towrite)
{
    if (parent)
    {
        a2dObject::Save(parent, out, towrite);
        return;
    }
    a2dWalker_SetCheck(false).Start(this);
    out.WriteStartDocument(L"1.0", L"UTF-8", true);
    out.WriteStartElementAttributes(L"cvg", true);
    out.WriteEndAttributes(false);
    a2dObjectList later;
    a2dObject::Save(nullptr, out, &later);
    // Objects the drawing's content queued for writing after it.
    while (!later.empty())
    {
        later.front()->Save(this, out, &later);
        later.pop_front();
    }
    out.WriteEndElement(true);
    out.WriteEndDocument();
}

void a2dDrawing::DoSave(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts,
                        a2dObjectList* towrite)
{
    // The object written inside, whose id names the root when read back.
    a2dObject* written = m_saveStartObject ? m_saveStartObject.Get() : static_cast<a2dObject*>(m_rootObject.Get());
    if (xmlparts == a2dXmlSer_attrib)
    {
        if (written)
            out.WriteAttribute(L"rootobject", written->GetId());
        out.WriteAttribute(L"initialSizeX", m_initialSizeX);
        out.WriteAttribute(L"initialSizeY", m_initialSizeY);
        out.WriteAttribute(L"units_accuracy", m_unitsAccuracy);
        out.WriteAttribute(L"units_scale", m_unitsScale);
        out.WriteAttribute(L"normalize_scale", m_normalizeScale);
        out.WriteAttribute(L"units", m_units);
        out.WriteAttribute(L"units_measure", m_unitsMeasure);
        out.WriteAttribute(L"mayEdit", m_mayEdit);
        out.WriteAttribute(L"drawingId", m_drawingId->GetName());
        a2dObject::DoSave(parent, out, xmlparts, towrite);
        return;
    }

    out.WriteElement(L"title", GetName());
    out.WriteElement(L"desc", m_description);
    if (m_saveLayerSetup && m_layersetup)
        m_layersetup->Save(parent, out, towrite);
    if (m_saveStartObject && !m_saveStartObject->GetCheck())
    {
        const a2dSmrtPtr<a2dCanvasObject> keepRoot = m_rootObject;
        out.WriteStartElement(L"drawing", true);
        // Its id is what "rootobject" names.
        out.SetWriteIdOnce();
        m_saveStartObject->Save(this, out, towrite);
        out.WriteEndElement(true);
    }
    a2dObject::DoSave(parent, out, xmlparts, towrite);
}

// ----------------------------------------------------------------------------
// reading
// ----------------------------------------------------------------------------

void a2dDrawing::Load(wxObject* parent, a2dIOHandlerXmlSerIn& parser)
{
    if (parent)
    {
        a2dObject::Load(parent, parser);
        return;
    }
    a2dWalker_SetCheck(false).Start(m_rootObject.Get());
    if (m_layersetup)
        a2dWalker_SetCheck(false).Start(m_layersetup.Get());
    parser.Next();
    parser.Require(START_TAG, L"cvg");
    parser.Next();
    parser.SetVersion(L"1");
    a2dObject::Load(nullptr, parser);
    parser.Require(END_TAG, L"cvg");
}

void a2dDrawing::DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts)
{
    if (xmlparts == a2dXmlSer_attrib)
    {
        if (parser.HasAttribute(L"rootobject"))
        {
            const int64_t id = parser.GetAttributeValueLongLong(L"rootobject", 0);
            if (id != 0)
                Link(parser, this, DrawingLink::root, a2dIntegerToText(static_cast<long long>(id)));
        }
        m_initialSizeX = parser.GetAttributeValueDouble(L"initialSizeX", 100.0);
        m_initialSizeY = parser.GetAttributeValueDouble(L"initialSizeY", 100.0);
        m_unitsAccuracy = parser.GetAttributeValueDouble(L"units_accuracy", 0.001);
        m_unitsScale = parser.GetAttributeValueDouble(L"units_scale", m_unitsScale);
        m_normalizeScale = parser.GetAttributeValueDouble(L"normalize_scale", 1.0);
        m_units = parser.GetAttributeValue(L"units", L"non");
        m_unitsMeasure = parser.GetAttributeValue(L"units_measure", L"non");
        m_mayEdit = parser.GetAttributeValueBool(L"mayEdit", true);
        m_drawingId = &a2dDrawingId::GetItemByName(parser.GetAttributeValue(L"drawingId", a2dDrawingId_normal().GetName()));
        if (a2dCanvasGlobals && a2dCanvasGlobals->GetHabitat())
            m_habitat = a2dCanvasGlobals->GetHabitat();
        a2dObject::DoLoad(parent, parser, xmlparts);
        return;
    }

    const std::pair<const wchar_t*, wxString*> texts[] = { { L"title", &m_title }, { L"desc", &m_description } };
    for (const auto& text : texts)
    {
        if (parser.GetEventType() != START_TAG || parser.GetTagName() != text.first)
            continue;
        *text.second = parser.GetContent();
        parser.Next();
        parser.Require(END_TAG, text.first);
        parser.Next();
    }

    if (parser.GetEventType() == START_TAG && parser.GetTagName() == L"o" &&
        parser.GetAttributeText(L"classname") == L"a2dLayers")
    {
        m_layersetup = new a2dLayers;
        m_layersetup->Load(this, parser);
        m_layersetup->SetRoot(this, true);
        // An element that only refers to a table stored elsewhere takes that one.
        Link(parser, this, DrawingLink::layers, wxEmptyString);
        m_layersetup->GetLayerIndex();
    }
    else
        SetLayerSetup(nullptr);

    if (parser.GetEventType() == START_TAG && parser.GetTagName() == L"drawing")
    {
        parser.Require(START_TAG, L"drawing");
        parser.Next();
        m_rootObject->Load(parent, parser);
        SetRootRecursive();
        parser.Require(END_TAG, L"drawing");
        parser.Next();
    }
    a2dObject::DoLoad(parent, parser, xmlparts);
}
