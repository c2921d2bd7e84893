#include "a2dTestObjects.h"

A2D_IMPLEMENT_PROPERTY_IDS(TestPropertyObject, TestObject)

a2dPropertyIdInt32* TestPropertyObject::PROPID_Width = nullptr;
a2dPropertyIdDouble* TestPropertyObject::PROPID_Height = nullptr;
a2dPropertyIdString* TestPropertyObject::PROPID_Label = nullptr;
a2dPropertyIdInt32* TestPropertyObject::PROPID_Count = nullptr;
a2dPropertyIdString* TestPropertyObject::PROPID_Tag = nullptr;
a2dPropertyIdInt32* TestPropertyObject::PROPID_MemberOnly = nullptr;
a2dPropertyIdBool* TestPropertyObject::PROPID_Notify = nullptr;
a2dPropertyIdInt32* TestPropertyObject::PROPID_Scratch = nullptr;
a2dPropertyIdRefObject* TestPropertyObject::PROPID_Ref = nullptr;
a2dPropertyIdRefObject* TestPropertyObject::PROPID_Shared = nullptr;

namespace
{
template <class Id>
Id* Register(Id* id)
{
    TestPropertyObject::AddPropertyId(id);
    return id;
}

struct Init
{
    Init()
    {
        using P = a2dPropertyId;
        TestPropertyObject::PROPID_Width =
            Register(new a2dPropertyIdInt32("Width", 0, &TestPropertyObject::m_width));
        TestPropertyObject::PROPID_Height = Register(new a2dPropertyIdDouble(
            "Height", 0, &TestPropertyObject::GetHeight, &TestPropertyObject::SetHeight));
        TestPropertyObject::PROPID_Label = Register(new a2dPropertyIdString(
            "Label", 0, &TestPropertyObject::GetLabel, &TestPropertyObject::SetLabel));
        TestPropertyObject::PROPID_Count = Register(new a2dPropertyIdInt32("Count", 0, 7));
        TestPropertyObject::PROPID_Tag = Register(new a2dPropertyIdString("Tag", P::multiple, wxString()));
        TestPropertyObject::PROPID_MemberOnly =
            Register(new a2dPropertyIdInt32("MemberOnly", P::memberOnly, 0));
        TestPropertyObject::PROPID_Notify = Register(new a2dPropertyIdBool("Notify", P::sendEvent, false));
        TestPropertyObject::PROPID_Scratch = Register(new a2dPropertyIdInt32("Scratch", P::transient, 0));
        TestPropertyObject::PROPID_Ref =
            Register(new a2dPropertyIdRefObject("Ref", P::deepClone, a2dSmrtPtr<a2dObject>()));
        TestPropertyObject::PROPID_Shared =
            Register(new a2dPropertyIdRefObject("Shared", 0, a2dSmrtPtr<a2dObject>()));
    }
} s_init;
} // namespace
