#include "QzDrawing.h"

wxIMPLEMENT_DYNAMIC_CLASS(QzDrawing, a2dDrawing);

const a2dDrawingId& a2dDrawingId_Kvx300()
{
    static const a2dDrawingId id(wxS("a2dDrawingId_Kvx300"));
    return id;
}

const a2dDrawingId& a2dDrawingId_Kvx500()
{
    static const a2dDrawingId id(wxS("a2dDrawingId_Kvx500"));
    return id;
}

const a2dDrawingId& a2dDrawingId_Mdk200()
{
    static const a2dDrawingId id(wxS("a2dDrawingId_Mdk200"));
    return id;
}

const a2dDrawingId& a2dDrawingId_Mdk200MBus()
{
    static const a2dDrawingId id(wxS("a2dDrawingId_Mdk200MBus"));
    return id;
}

const a2dDrawingId& a2dDrawingId_CanGx8()
{
    static const a2dDrawingId id(wxS("a2dDrawingId_CanGx8"));
    return id;
}

const a2dDrawingId& a2dDrawingId_CanPw5()
{
    static const a2dDrawingId id(wxS("a2dDrawingId_CanPw5"));
    return id;
}

const a2dDrawingId& a2dDrawingId_CanHv4()
{
    static const a2dDrawingId id(wxS("a2dDrawingId_CanHv4"));
    return id;
}

const a2dDrawingId& a2dDrawingId_CanHv4Modb()
{
    static const a2dDrawingId id(wxS("a2dDrawingId_CanHv4Modb"));
    return id;
}

const a2dDrawingId& a2dDrawingId_CanHv4Knx()
{
    static const a2dDrawingId id(wxS("a2dDrawingId_CanHv4Knx"));
    return id;
}

const a2dDrawingId& a2dDrawingId_Kvx200()
{
    static const a2dDrawingId id(wxS("a2dDrawingId_Kvx200"));
    return id;
}

const a2dDrawingId& a2dDrawingId_Kvx200Modb()
{
    static const a2dDrawingId id(wxS("a2dDrawingId_Kvx200Modb"));
    return id;
}

const a2dDrawingId& a2dDrawingId_CanPw7()
{
    static const a2dDrawingId id(wxS("a2dDrawingId_CanPw7"));
    return id;
}

const a2dDrawingId& a2dDrawingId_CanDv6()
{
    static const a2dDrawingId id(wxS("a2dDrawingId_CanDv6"));
    return id;
}

const a2dDrawingId& a2dDrawingId_NoDrawing()
{
    static const a2dDrawingId id(wxS("a2dDrawingId_NoDrawing"));
    return id;
}

const a2dDrawingId& a2dDrawingId_textPropCanvas()
{
    static const a2dDrawingId id(wxS("a2dDrawingId_textPropCanvas"));
    return id;
}

const a2dDrawingId& a2dDrawingId_previewCanvas()
{
    static const a2dDrawingId id(wxS("a2dDrawingId_previewCanvas"));
    return id;
}

QzDrawing::QzDrawing(const wxString& name, a2dHabitat* habitat)
    : a2dDrawing(name, habitat)
{
    a2dDrawingId_Kvx300();
    a2dDrawingId_Kvx500();
    a2dDrawingId_Mdk200();
    a2dDrawingId_Mdk200MBus();
    a2dDrawingId_CanGx8();
    a2dDrawingId_CanPw5();
    a2dDrawingId_CanHv4();
    a2dDrawingId_CanHv4Modb();
    a2dDrawingId_CanHv4Knx();
    a2dDrawingId_Kvx200();
    a2dDrawingId_Kvx200Modb();
    a2dDrawingId_CanPw7();
    a2dDrawingId_CanDv6();
    a2dDrawingId_NoDrawing();
    a2dDrawingId_textPropCanvas();
    a2dDrawingId_previewCanvas();
}
