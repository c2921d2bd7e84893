#include "canvas/a2dCommand_GroupAB.h"

#include <cmath>

#include <string>

#include <wx/ffile.h>
#include <wx/log.h>

#include "canvas/a2dCanvasGlobal.h"
#include "canvas/a2dDrawing.h"
#include "canvas/a2dDrawingCommandIds.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dWalker_ForEachCanvasObject.h"
#include "canvas/a2dWalker_LayerGroup.h"
#include "general/a2dError.h"
#include "general/a2dGeneralGlobal.h"

namespace
{
a2dDrawing* DrawingOf(a2dObject* top)
{
    if (a2dDrawing* drawing = dynamic_cast<a2dDrawing*>(top))
        return drawing;
    if (a2dCanvasObject* object = dynamic_cast<a2dCanvasObject*>(top))
        return object->GetRoot();
    return nullptr;
}

a2dHabitat* HabitatOf(a2dObject* top)
{
    if (a2dDrawing* drawing = DrawingOf(top))
        if (drawing->GetHabitat())
            return drawing->GetHabitat();
    if (a2dCanvasObject* object = dynamic_cast<a2dCanvasObject*>(top))
        if (object->GetHabitat())
            return object->GetHabitat();
    return a2dCanvasGlobals ? a2dCanvasGlobals->GetHabitat() : nullptr;
}

// The walker's source layers: a copy of group A.
void SetGroupA(a2dWalker_LayerGroup& walker, a2dHabitat& habitat)
{
    walker.m_sourceLayers.clear();
    for (wxUint16 layer : habitat.GetGroupA())
        walker.m_sourceLayers.push_back(static_cast<wxInt16>(layer));
}
} // namespace

a2dCommand_GroupAB::a2dCommand_GroupAB(a2dObject* topObject, const Args& args)
    : a2dCommand(false, Id()), m_args(args), m_top(topObject)
{
}

const a2dCommandId& a2dCommand_GroupAB::Id()
{
    return a2dDrawingCommandIds::GroupAB();
}

bool a2dCommand_GroupAB::Do()
{
    const int operation = m_args.operation;
    if (operation < 0 || operation > 23)
        return false;
    wxCHECK_MSG(m_top, false, "no top object");
    a2dHabitat* habitat = HabitatOf(m_top.Get());
    wxCHECK_MSG(habitat, false, "no habitat");
    if (!m_args.targetGiven)
    {
        m_args.target = habitat->GetTarget();
        m_args.targetGiven = true;
    }
    if (operation >= 13 && operation <= 22)
        return true;

    a2dDrawing* drawing = DrawingOf(m_top.Get());
    const double scale = drawing ? drawing->GetUnitsScale() : 1.0;
    auto units = [scale](double value) { return scale != 0.0 && std::isfinite(scale) ? value / scale : value; };

    if (operation == 23)
    {
        a2dWalker_ForEachCanvasObject<a2dConvertPointsAtDistance> walker(a2dConvertPointsAtDistance(
            units(habitat->GetDistancePoints()), habitat->GetAtVertexPoints(), units(habitat->GetAberArcToPoly())));
        SetGroupA(walker, *habitat);
        walker.SetTarget(m_args.target);
        walker.Start(m_top.Get());
        return true;
    }

    if (operation == 11)
    {
        a2dWalker_DetectSmall walker;
        SetGroupA(walker, *habitat);
        walker.m_size = units(habitat->GetSmall());
        walker.SetTarget(m_args.target);
        walker.Start(m_top.Get());
        if (!m_args.reportFile)
            return true;
        wxFFile file;
        {
            // A missing directory is reported below, not by the toolkit's log.
            wxLogNull quiet;
            file.Open(m_args.fileNameOut, "wb");
        }
        if (!file.IsOpened())
        {
            a2dTheGeneralGlobal->ReportErrorF(a2dError_FileCouldNotOpen, "Sorry, could not open file %s for saving",
                                              m_args.fileNameOut);
            return false;
        }
        const std::string text = walker.GetReport().utf8_string();
        file.Write(text.data(), text.size());
        file.Close();
        return true;
    }

    static const a2dLayerOperation* const* const byCode[] = {
        &a2dLayerOperation::Delete,          &a2dLayerOperation::Move,
        &a2dLayerOperation::Copy,            &a2dLayerOperation::PolylineOutline,
        &a2dLayerOperation::ToPolygons,      &a2dLayerOperation::ToPolygons,
        &a2dLayerOperation::PolygonArcFitting, &a2dLayerOperation::PolylineArcFitting,
        &a2dLayerOperation::ToVectorPaths,   &a2dLayerOperation::PolygonsToParts,
        &a2dLayerOperation::ToPolylines,     nullptr,
        &a2dLayerOperation::ThinOutPoints,
    };
    a2dWalker_LayerCanvasObjects walker;
    SetGroupA(walker, *habitat);
    walker.m_operation = *byCode[operation];
    walker.m_aberration = units(habitat->GetAberPolyToArc());
    walker.m_minRadius = units(habitat->GetRadiusMin());
    walker.m_maxRadius = units(habitat->GetRadiusMax());
    walker.m_arcToLineAberration = units(habitat->GetAberArcToPoly());
    walker.m_detectCircle = m_args.detectCircle;
    walker.m_minDistance = units(habitat->GetSmall());
    walker.SetTarget(m_args.target);
    walker.Start(m_top.Get());
    return true;
}

a2dObject* a2dCommand_GroupAB::DoClone(CloneOptions, a2dRefMap*) const
{
    return new a2dCommand_GroupAB(m_top.Get(), m_args);
}
