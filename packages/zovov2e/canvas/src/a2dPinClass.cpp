#include "canvas/a2dPinClass.h"

#include <algorithm>

#include "artbase/a2dFill.h"
#include "artbase/a2dStroke.h"
#include "canvas/a2dCanvasGlobal.h"
#include "canvas/a2dConnectionGenerator.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dPin.h"

a2dPinClass::a2dPinClass(const wxString& name)
    : m_name(name)
{
}

a2dPinClass::~a2dPinClass()
{
    m_connectionGenerator = nullptr;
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

a2dPin* a2dPinClass::GetPinTemplate()
{
    if (!m_pinTemplate)
    {
        const a2dHabitat* habitat = a2dCanvasGlobals ? a2dCanvasGlobals->GetHabitat() : nullptr;
        const double size = habitat ? habitat->GetPinSize() : 9.0;
        m_pinTemplate = new a2dPin(nullptr, wxS("templatePin"), this, 0.0, 0.0, 0.0, size, size, 0.0);
        m_pinTemplate->SetFill(wxColour(0, 255, 0), a2dFILL_SOLID);
        m_pinTemplate->SetStroke(wxColour(66, 159, 235), 0, a2dSTROKE_SOLID);
    }
    return m_pinTemplate.Get();
}

void a2dPinClass::SetPinTemplate(a2dPin* pin)
{
    m_pinTemplate = pin;
}

a2dConnectionGenerator* a2dPinClass::GetConnectionGenerator() const
{
    return m_connectionGenerator.Get();
}

void a2dPinClass::SetConnectionGenerator(a2dConnectionGenerator* generator)
{
    m_connectionGenerator = generator;
}
