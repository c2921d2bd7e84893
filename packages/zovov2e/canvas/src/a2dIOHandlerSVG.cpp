#include "canvas/a2dIOHandlerSVG.h"

#include "canvas/a2dDrawing.h"
#include "canvas/a2dIterC.h"
#include "canvas/a2dSvgDrawer.h"
#include "general/a2dError.h"
#include "general/a2dGeneralGlobal.h"
#include "xmlparse/a2dIOHandlerXMLWrite.h"

wxIMPLEMENT_DYNAMIC_CLASS(a2dIOHandlerSVGOut, a2dIOHandlerStrOut);

namespace
{
// A drawing part that paints no background: only the objects reach the picture.
class a2dSvgDrawingPart : public a2dDrawingPart
{
public:
    explicit a2dSvgDrawingPart(a2dDrawer2D* drawer) : a2dDrawingPart(drawer) {}
    void PaintBackground(int, int, int, int) override {}
};
} // namespace

a2dIOHandlerSVGOut::a2dIOHandlerSVGOut() = default;

a2dIOHandlerSVGOut::~a2dIOHandlerSVGOut() = default;

a2dObject* a2dIOHandlerSVGOut::DoClone(CloneOptions, a2dRefMap*) const
{
    return nullptr;
}

void a2dIOHandlerSVGOut::SetIterC(a2dIterC& ic)
{
    m_part = ic.GetDrawingPart();
}

bool a2dIOHandlerSVGOut::CanSave(const a2dObject* document)
{
    // The canvas document lives in a package above this one: known by its class.
    static const wxClassInfo* canvasDocument = wxClassInfo::FindClass("a2dCanvasDocument");
    return document && canvasDocument && document->GetClassInfo()->IsKindOf(canvasDocument);
}

bool a2dIOHandlerSVGOut::Save(wxOutputStream& stream, a2dObject*)
{
    a2dCanvasObject* top = m_top.Get();
    if (!top && m_part)
        top = m_part->GetShowObject();
    return SaveObject(stream, top);
}

bool a2dIOHandlerSVGOut::SaveObject(wxOutputStream& stream, a2dCanvasObject* top)
{
    if (!top || !top->GetRoot())
    {
        if (a2dTheGeneralGlobal)
            a2dTheGeneralGlobal->ReportError(a2dError_SaveObject, _("no object to write as SVG"));
        return false;
    }
    const bool yUp = m_part && m_part->GetDrawer2D() ? m_part->GetDrawer2D()->GetYaxis() : true;

    // The box of the children, in the top object's own coordinates.
    top->Update(0);
    a2dBoundingBox box = top->GetBbox();
    a2dAffineMatrix inverse = top->GetTransformMatrix();
    if (inverse.Invert())
        box.MapBbox(inverse);
    if (!box.GetValid())
        box = a2dBoundingBox(0.0, 0.0, 1.0, 1.0);
    double width = box.GetWidth();
    double height = box.GetHeight();
    if (width <= 0.0)
        width = 1.0;
    if (height <= 0.0)
        height = 1.0;

    a2dSmrtPtr<a2dSvgDrawer> drawer = new a2dSvgDrawer(1000, 1000);
    // Upside down into the same box when y is up.
    if (yUp)
        drawer->SetDocumentMatrix(a2dAffineMatrix(1.0, 0.0, 0.0, -1.0, 0.0, box.GetMinY() + box.GetMaxY()));
    drawer->SetYaxis(yUp);
    {
        a2dSmrtPtr<a2dDrawingPart> part = new a2dSvgDrawingPart(drawer.Get());
        part->SetEvtHandlerEnabled(false);
        part->SetShowOrigin(false);
        part->SetGrid(false);
        part->SetShowObjectSilent(top);
        part->UpdateAvailableLayers();
        drawer->SetMappingWidthHeight(box.GetMinX(), box.GetMinY(), width, height);
        part->UpdateArea(0, 0, drawer->GetWidth(), drawer->GetHeight(), 0);
        part->SetDrawer(nullptr, true);
    }

    m_streamo = &stream;
    InitializeSave();
    WriteString(wxS("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n"));
    wxString root = wxS("<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
                        "version=\"1.1\" width=\"");
    wxString unit;
    a2dIOHandlerXMLWrite::AppendEscaped(unit, m_unit, true);
    root << a2dSvgDrawer::Number(m_width) << unit << wxS("\" height=\"") << a2dSvgDrawer::Number(m_height) << unit
         << wxS("\" viewBox=\"") << a2dSvgDrawer::Number(box.GetMinX()) << wxS(' ')
         << a2dSvgDrawer::Number(box.GetMinY()) << wxS(' ') << a2dSvgDrawer::Number(width) << wxS(' ')
         << a2dSvgDrawer::Number(height) << wxS("\">\n");
    WriteString(root);
    WriteString(drawer->GetElements());
    WriteString(wxS("</svg>\n"));
    const bool ok = IsOk();
    ResetSave();
    m_streamo = nullptr;
    return ok;
}
