#include "canvas/a2dPinClass.h"

#include <algorithm>

#include "artbase/a2dFill.h"
#include "artbase/a2dStroke.h"
#include "canvas/a2dCanvasGlobal.h"
#include "canvas/a2dConnectionGenerator.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dPin.h"
#include "canvas/a2dPort.h"

a2dPinClass* a2dPinClass::Standard = nullptr;
a2dPinClass* a2dPinClass::Any = nullptr;

namespace
{
const unsigned char pinFill[3] = { 0, 255, 0 };
const unsigned char pinStroke[3] = { 66, 159, 235 };
const unsigned char acceptFill[3] = { 128, 255, 128 };
const unsigned char acceptStroke[3] = { 0, 255, 0 };
const unsigned char refuseFill[3] = { 255, 128, 128 };
const unsigned char refuseStroke[3] = { 255, 0, 0 };
} // namespace

a2dPinClass::a2dPinClass(const wxString& name)
    : m_name(name)
{
}

a2dPinClass::~a2dPinClass()
{
    m_connectionGenerator = nullptr;
    m_parPinTemplate = nullptr;
    m_refusePinTemplate = nullptr;
    m_acceptPinTemplate = nullptr;
    m_pinTemplate = nullptr;
}

a2dPinClass* a2dPinClass::CanConnectTo(a2dPinClass* other) const
{
    if (m_canConnectTo.empty())
        return nullptr;
    if (!other)
        return m_canConnectTo.front();
    for (a2dPinClass* pinClass : m_canConnectTo)
        if (pinClass == other)
            return other;
    return nullptr;
}

void a2dPinClass::AddConnectable(a2dPinClass* pinClass)
{
    m_canConnectTo.push_back(pinClass);
}

void a2dPinClass::RemoveConnectable(a2dPinClass* pinClass)
{
    m_canConnectTo.erase(std::remove(m_canConnectTo.begin(), m_canConnectTo.end(), pinClass),
                         m_canConnectTo.end());
}

a2dPin* a2dPinClass::LazyTemplate(a2dSmrtPtr<a2dPin>& slot, const unsigned char fill[3],
                                  const unsigned char stroke[3])
{
    if (!slot)
    {
        const a2dHabitat* habitat = a2dCanvasGlobals ? a2dCanvasGlobals->GetHabitat() : nullptr;
        const double size = habitat ? habitat->GetPinSize() : 9.0;
        slot = new a2dPin(nullptr, wxS("templatePin"), this, 0.0, 0.0, 0.0, size, size, 0.0);
        slot->SetFill(wxColour(fill[0], fill[1], fill[2]), a2dFILL_SOLID);
        slot->SetStroke(wxColour(stroke[0], stroke[1], stroke[2]), 0, a2dSTROKE_SOLID);
    }
    return slot.Get();
}

a2dPin* a2dPinClass::GetPinTemplate()
{
    return LazyTemplate(m_pinTemplate, pinFill, pinStroke);
}

void a2dPinClass::SetPinTemplate(a2dPin* pin)
{
    m_pinTemplate = pin;
}

a2dPin* a2dPinClass::GetAcceptPinTemplate()
{
    return LazyTemplate(m_acceptPinTemplate, acceptFill, acceptStroke);
}

void a2dPinClass::SetAcceptPinTemplate(a2dPin* pin)
{
    m_acceptPinTemplate = pin;
}

a2dPin* a2dPinClass::GetRefusePinTemplate()
{
    return LazyTemplate(m_refusePinTemplate, refuseFill, refuseStroke);
}

void a2dPinClass::SetRefusePinTemplate(a2dPin* pin)
{
    m_refusePinTemplate = pin;
}

a2dParPin* a2dPinClass::GetParPinTemplate()
{
    if (!m_parPinTemplate)
    {
        const a2dHabitat* habitat = a2dCanvasGlobals ? a2dCanvasGlobals->GetHabitat() : nullptr;
        const double size = habitat ? habitat->GetPinSize() : 9.0;
        m_parPinTemplate = new a2dParPin(this, size, size);
    }
    return m_parPinTemplate.Get();
}

void a2dPinClass::SetParPinTemplate(a2dParPin* pin)
{
    m_parPinTemplate = pin;
}

a2dConnectionGenerator* a2dPinClass::GetConnectionGenerator() const
{
    return m_connectionGenerator.Get();
}

void a2dPinClass::SetConnectionGenerator(a2dConnectionGenerator* generator)
{
    m_connectionGenerator = generator;
}

std::vector<a2dPinClass*>& a2dPinClass::AllPinClasses()
{
    static std::vector<a2dPinClass*> all;
    return all;
}

a2dPinClass* a2dPinClass::FindPinClass(const wxString& name)
{
    for (a2dPinClass* pinClass : AllPinClasses())
        if (pinClass && pinClass->GetName() == name)
            return pinClass;
    return nullptr;
}

void a2dPinClass::InitializeStockClasses()
{
    // A second start of the module keeps the classes that pins already point to.
    if (Standard)
        return;
    a2dPinClass* standard = new a2dPinClass(wxS("standard"));
    standard->AddConnectable(standard);
    standard->SetShowDirection(false);
    AllPinClasses().push_back(standard);
    Standard = standard;

    a2dPinClass* any = new a2dPinClass(wxS("anyPinClass"));
    any->AddConnectable(standard);
    AllPinClasses().push_back(any);
    Any = any;
}

void a2dPinClass::DeleteAll()
{
    std::vector<a2dPinClass*> all;
    all.swap(AllPinClasses());
    for (a2dPinClass* pinClass : all)
        delete pinClass;
    Standard = nullptr;
    Any = nullptr;
}
