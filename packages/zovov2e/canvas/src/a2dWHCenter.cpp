#include "canvas/a2dWHCenter.h"

wxIMPLEMENT_ABSTRACT_CLASS(a2dWHCenter, a2dWH);
A2D_IMPLEMENT_PROPERTY_IDS(a2dWHCenter, a2dWH)

// Empty: the ellipse and the elliptic arc's box handles go on to a2dWH's table.
wxBEGIN_EVENT_TABLE(a2dWHCenter, a2dWH)
wxEND_EVENT_TABLE()

a2dPropertyIdDouble* a2dWHCenter::PROPID_Width = nullptr;
a2dPropertyIdDouble* a2dWHCenter::PROPID_Height = nullptr;

void a2dWHCenter::InitializePropertyIds()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    PROPID_Width = new a2dPropertyIdDouble("Width", 0, &a2dWHCenter::m_width);
    AddPropertyId(PROPID_Width);
    PROPID_Height = new a2dPropertyIdDouble("Height", 0, &a2dWHCenter::m_height);
    AddPropertyId(PROPID_Height);
}

namespace
{
struct a2dWHCenterIdsInit
{
    a2dWHCenterIdsInit() { a2dWHCenter::InitializePropertyIds(); }
};
a2dWHCenterIdsInit s_a2dWHCenterIdsInit;
} // namespace

a2dWHCenter::a2dWHCenter(double xc, double yc, double width, double height)
    : a2dWH(xc, yc, width, height)
{
}

a2dWHCenter::a2dWHCenter(const a2dWHCenter& other, CloneOptions options, a2dRefMap* refs)
    : a2dWH(other, options, refs)
{
}
