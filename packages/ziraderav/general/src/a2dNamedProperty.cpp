#include "general/a2dNamedProperty.h"
#include "general/a2dPropertyId.h"
#include "general/a2dWalkerIOHandler.h"
#include "general/a2dGeneralGlobal.h"
#include "general/a2dNumberText.h"

#include <wx/intl.h>

wxIMPLEMENT_ABSTRACT_CLASS(a2dNamedProperty, wxObject);

a2dNamedProperty::a2dNamedProperty() = default;

a2dNamedProperty::a2dNamedProperty(const a2dPropertyId* id)
    : m_id(id)
{
}

a2dNamedProperty::a2dNamedProperty(const a2dNamedProperty& other)
    : wxObject(other), a2dRefCounted(other), m_id(other.m_id)
{
}

a2dNamedProperty::~a2dNamedProperty() = default;

std::weak_ptr<const void> a2dNamedProperty::GetLifeToken() const
{
    if (!m_lifeToken)
        m_lifeToken = std::make_shared<char>(0);
    return m_lifeToken;
}

const a2dPropertyId* a2dNamedProperty::GetId() const
{
    wxASSERT_MSG(m_id, "id not set in property");
    return m_id;
}

wxString a2dNamedProperty::GetName() const
{
    return m_id ? m_id->GetName() : wxString();
}

void a2dNamedProperty::Walker(wxObject* parent, a2dWalkerIOHandler& handler)
{
    handler.Signal(parent, this, a2dWalker_PropertyStart);
    ++handler.m_depth;
    DoWalker(parent, handler);
    handler.Signal(parent, this, a2dWalker_PropertyEnd);
    --handler.m_depth;
}

void a2dNamedProperty::DoWalker(wxObject*, a2dWalkerIOHandler&)
{
}

wxString a2dNamedProperty::GetString() const
{
    wxFAIL_MSG("Not derived from a2dStringProperty");
    return wxString();
}

double a2dNamedProperty::GetDouble() const
{
    wxFAIL_MSG("Not derived from a2dDoubleProperty");
    return 0;
}

float a2dNamedProperty::GetFloat() const
{
    wxFAIL_MSG("Not derived from a2dFloatProperty");
    return 0;
}

bool a2dNamedProperty::GetBool() const
{
    wxFAIL_MSG("Not derived from a2dBoolProperty");
    return false;
}

int16_t a2dNamedProperty::GetInt16() const
{
    wxFAIL_MSG("Not derived from a2dInt16Property");
    return 0;
}

uint16_t a2dNamedProperty::GetUint16() const
{
    wxFAIL_MSG("Not derived from a2dUint16Property");
    return 0;
}

int32_t a2dNamedProperty::GetInt32() const
{
    wxFAIL_MSG("Not derived from a2dInt32Property");
    return 0;
}

uint32_t a2dNamedProperty::GetUint32() const
{
    wxFAIL_MSG("Not derived from a2dUint32Property");
    return 0;
}

void* a2dNamedProperty::GetVoidPtr() const
{
    wxFAIL_MSG("Not derived from a2dVoidPtrProperty");
    return nullptr;
}

a2dObject* a2dNamedProperty::GetRefObject() const
{
    wxFAIL_MSG("Not derived from a2dProperty");
    return nullptr;
}

wxString a2dNamedProperty::StringRepresentation() const
{
    return GetName();
}

wxString a2dNamedProperty::StringValueRepresentation() const
{
    wxFAIL_MSG(wxEmptyString);
    return wxString();
}

namespace
{
bool IsSpace(wxUniChar c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}
} // namespace

void a2dNamedProperty::SkipSpaces(size_t& position) const
{
    const wxString text = StringValueRepresentation();
    while (position < text.length() && IsSpace(text[position]))
        ++position;
}

void a2dNamedProperty::SkipCommaSpaces(size_t& position) const
{
    const wxString text = StringValueRepresentation();
    while (position < text.length() && (IsSpace(text[position]) || text[position] == ','))
        ++position;
}

double a2dNamedProperty::ParseDouble(size_t& position) const
{
    // The value texts of the kit are written in the C locale, so they are read in it.
    const wxString text = StringValueRepresentation();
    const wxString rest = position < text.length() ? text.Mid(position) : wxString();
    size_t consumed = 0;
    const double value = a2dTextToDouble(rest, &consumed);
    if (consumed == 0)
    {
        if (a2dTheGeneralGlobal)
            a2dTheGeneralGlobal->ReportErrorFormatted(a2dError_NotSpecified,
                                                      _("Not a number while parsing string %s"), rest);
        return 0.0;
    }
    position += consumed;
    return value;
}

a2dPropertyId* a2dNamedProperty::FindOrCreatePropertyId(a2dObject* parent, const wxString& name) const
{
    wxCHECK_MSG(parent, nullptr, "wxStaticCast() used incorrectly");
    if (a2dPropertyId* id = parent->GetPropertyId(name))
        return id;
    if (a2dTheGeneralGlobal)
        a2dTheGeneralGlobal->ReportErrorFormatted(
            a2dError_XMLparse,
            _("Property with name: %s has no internal a2dPropertyId, binding this name to an internal property"),
            name);
    return nullptr;
}
