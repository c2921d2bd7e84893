// QzDrawing: the program's drawing, the kit's drawing with a page setup. The header
// and footer, the page geometry and the "pagesetup" element come later.
#pragma once

#include "canvas/a2dDrawing.h"

class QzDrawing : public a2dDrawing
{
    wxDECLARE_DYNAMIC_CLASS(QzDrawing);

public:
    // Registers the program's drawing ids on first use.
    explicit QzDrawing(const wxString& name = wxEmptyString, a2dHabitat* habitat = nullptr);

    int m_pagesX = 4;
    int m_pagesY = 2;
};

// The program's drawing ids, registered by name on the first call.
const a2dDrawingId& a2dDrawingId_Kvx300();
const a2dDrawingId& a2dDrawingId_Kvx500();
const a2dDrawingId& a2dDrawingId_Mdk200();
const a2dDrawingId& a2dDrawingId_Mdk200MBus();
const a2dDrawingId& a2dDrawingId_CanGx8();
const a2dDrawingId& a2dDrawingId_CanPw5();
const a2dDrawingId& a2dDrawingId_CanHv4();
const a2dDrawingId& a2dDrawingId_CanHv4Modb();
const a2dDrawingId& a2dDrawingId_CanHv4Knx();
const a2dDrawingId& a2dDrawingId_Kvx200();
const a2dDrawingId& a2dDrawingId_Kvx200Modb();
const a2dDrawingId& a2dDrawingId_CanPw7();
const a2dDrawingId& a2dDrawingId_CanDv6();
const a2dDrawingId& a2dDrawingId_NoDrawing();
const a2dDrawingId& a2dDrawingId_textPropCanvas();
const a2dDrawingId& a2dDrawingId_previewCanvas();
