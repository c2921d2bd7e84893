// The XML form of a2dCanvasObject: its attributes (layer, flags, hit flags, transform,
// "inherit" styles), its properties and its child objects inside its "o" element.
#include "canvas/a2dCanvasObject.h"

#include "a2dCanvasObjectShared.h"
#include "a2dSkipUnreadObject.h"

#include "artbase/a2dStockStyles.h"
#include "artbase/a2dTransformSyntax.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dCanvasObjectReference.h"
#include "canvas/a2dStyleProperties.h"
#include "general/a2dGeneralGlobal.h"
#include "general/a2dNamedProperty.h"
#include "general/a2dNumberText.h"
#include "xmlparse/a2dIOHandlerXmlSerIn.h"
#include "xmlparse/a2dIOHandlerXmlSerOut.h"

#include <wx/intl.h>
#include <wx/tokenzr.h>

#include <algorithm>
#include <vector>

namespace
{
using a2dCanvasShared::SharesData;

// One flag of the "flags" attribute.
struct FlagToken
{
    const wxChar* written; // null: read only
    const wxChar* read;
    bool (*get)(const a2dCanvasObjectFlags& flags);
    void (*set)(a2dCanvasObjectFlags& flags, bool value);
};

#define A2D_FLAG_TOKEN(written, read, member)                                                  \
    {                                                                                          \
        written, read, [](const a2dCanvasObjectFlags& flags) -> bool { return flags.member; }, \
            [](a2dCanvasObjectFlags& flags, bool value) { flags.member = value; }              \
    }

// In the order written.
const FlagToken flagTokens[] = {
    A2D_FLAG_TOKEN(L"selected", L"selected", m_selected),
    A2D_FLAG_TOKEN(L"selected2", L"selected2", m_selected2),
    A2D_FLAG_TOKEN(L"selectable", L"selectable", m_selectable),
    A2D_FLAG_TOKEN(L"subedit", L"subedit", m_subEdit),
    A2D_FLAG_TOKEN(L"subeditaschild", L"subeditaschild", m_subEditAsChild),
    A2D_FLAG_TOKEN(L"visible", L"visible", m_visible),
    A2D_FLAG_TOKEN(L"draggable", L"draggable", m_draggable),
    A2D_FLAG_TOKEN(L"shadow", L"showshadow", m_showshadow),
    A2D_FLAG_TOKEN(L"filled", L"filled", m_filled),
    A2D_FLAG_TOKEN(L"a", L"a", m_a),
    A2D_FLAG_TOKEN(L"b", L"b", m_b),
    A2D_FLAG_TOKEN(L"fixedStyle", L"fixedStyle", m_fixedStyle),
    A2D_FLAG_TOKEN(L"generatePins", L"generatePins", m_generatePins),
    A2D_FLAG_TOKEN(L"bin", L"bin", m_bin),
    A2D_FLAG_TOKEN(L"snap", L"snap", m_snap),
    A2D_FLAG_TOKEN(nullptr, L"snap_to", m_snap_to),
    A2D_FLAG_TOKEN(L"pushin", L"pushin", m_pushin),
    A2D_FLAG_TOKEN(L"ChildOnlyTranslate", L"ChildOnlyTranslate", m_childOnlyTranslate),
    // What is written must read back: the shadow flag is written as "shadow".
    A2D_FLAG_TOKEN(nullptr, L"shadow", m_showshadow),
};

#undef A2D_FLAG_TOKEN

struct HitName
{
    wxUint8 bit;
    const wxChar* name;
};

// In bit order.
const HitName hitNames[] = {
    { a2dCanvasObject::hit_non, L"non" },
    { a2dCanvasObject::hit_fill, L"fill" },
    { a2dCanvasObject::hit_stroke, L"stroke" },
    { a2dCanvasObject::hit_fill_non_transparent, L"fill_non_transparent" },
    { a2dCanvasObject::hit_stroke_non_transparent, L"stroke_non_transparent" },
    { a2dCanvasObject::hit_visible, L"visible" },
    { a2dCanvasObject::hit_all, L"all" },
};

enum : wxUint8
{
    inherit_fill = 0x1,
    inherit_stroke = 0x2,
};

const wxChar* const blanks = L" \t\r\n";

void ReportParseError(const wxString& message)
{
    if (a2dTheGeneralGlobal)
        a2dTheGeneralGlobal->ReportError(a2dError_XMLparse, message);
}

// The objects reading what they hold, outermost first.
std::vector<const a2dCanvasObject*> loadingContent;

// Binds the child slot of a "refid" placeholder to the object referred to, once the
// reference map finds it. A child list holds canvas objects only, and never one of
// the parent's ancestors, so anything else leaves the placeholder in place.
class ChildSlotLink : public a2dObject
{
public:
    ChildSlotLink(a2dCanvasObject* parent, a2dCanvasObject* placeholder)
        : m_parent(parent), m_placeholder(placeholder)
    {
    }

    bool LinkReference(a2dObject* other) override
    {
        a2dCanvasObject* found = dynamic_cast<a2dCanvasObject*>(other);
        a2dCanvasObject* parent = m_parent.Get();
        a2dCanvasObject* placeholder = m_placeholder.Get();
        if (!found || !parent || !placeholder)
            return false;
        a2dCanvasObjectList* children = parent->GetChildObjectList();
        if (!children || children == wxNullCanvasObjectList)
            return false;
        if (a2dCanvasObjectReference::Reaches(found, parent))
        {
            ReportParseError(wxString::Format(_("CVG : reference %s would contain its own parent, not linked"),
                                              other->GetName()));
            return false;
        }
        for (a2dCanvasObjectPtr& slot : *children)
            if (slot.Get() == placeholder)
            {
                // Releases the placeholder.
                slot = found;
                return true;
            }
        return false;
    }

protected:
    a2dObject* DoClone(CloneOptions, a2dRefMap*) const override { return nullptr; }

private:
    a2dAutoZeroPtr<a2dCanvasObject> m_parent;
    a2dAutoZeroPtr<a2dCanvasObject> m_placeholder;
};

} // namespace

a2dCanvasShared::LoadingContent::LoadingContent(const a2dCanvasObject* object)
{
    loadingContent.push_back(object);
}

a2dCanvasShared::LoadingContent::~LoadingContent()
{
    loadingContent.pop_back();
}

bool a2dCanvasShared::IsLoadingContent(const a2dCanvasObject* object)
{
    return object && std::find(loadingContent.begin(), loadingContent.end(), object) != loadingContent.end();
}

// ----------------------------------------------------------------------------
// writing
// ----------------------------------------------------------------------------

void a2dCanvasObject::DoSave(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts,
                             a2dObjectList* towrite)
{
    a2dObject::DoSave(parent, out, xmlparts, towrite);
    if (xmlparts == a2dXmlSer_attrib)
    {
        if (m_layer != 0)
            out.WriteAttribute(L"layer", static_cast<unsigned int>(m_layer));

        const a2dCanvasObjectFlags& defaults = GetDefaultFlags();
        wxString flags;
        for (const FlagToken& token : flagTokens)
        {
            if (!token.written)
                continue;
            const bool value = token.get(m_flags);
            if (value == token.get(defaults))
                continue;
            flags << L' ' << token.written;
            if (!value)
                flags << L"(0)";
        }
        if (!flags.empty())
            out.WriteAttribute(L"flags", flags);

        if (GetHitFlags() != hit_visible)
        {
            wxString hitflags;
            for (const HitName& hit : hitNames)
                if (m_hitflags & hit.bit)
                    hitflags << L' ' << hit.name;
            out.WriteAttribute(L"hitflags", hitflags);
        }

        if (!m_lworld.IsIdentity())
        {
            out.WriteNewLine();
            const double scale = out.GetScale();
            const double x = m_lworld.GetValue(2, 0) * scale;
            const double y = m_lworld.GetValue(2, 1) * scale;
            wxString transform;
            if (m_lworld.GetValue(0, 0) == 1.0 && m_lworld.GetValue(1, 1) == 1.0 && m_lworld.GetValue(1, 0) == 0.0 &&
                m_lworld.GetValue(0, 1) == 0.0)
                transform << L"translate( " << a2dDoubleToText(x) << L' ' << a2dDoubleToText(y) << L" )";
            else
                transform << L"matrix( " << a2dDoubleToText(m_lworld.GetValue(0, 0)) << L' '
                          << a2dDoubleToText(m_lworld.GetValue(0, 1)) << L' ' << a2dDoubleToText(m_lworld.GetValue(1, 0))
                          << L' ' << a2dDoubleToText(m_lworld.GetValue(1, 1)) << L' ' << a2dDoubleToText(x) << L' '
                          << a2dDoubleToText(y) << L" )";
            out.WriteAttribute(L"transform", transform);
            out.WriteNewLine();
        }

        if (SharesData(GetFill(), a2dStockInheritFill))
            out.WriteAttribute(L"fill", L"inherit");
        if (SharesData(GetStroke(), a2dStockInheritStroke))
            out.WriteAttribute(L"stroke", L"inherit");
        return;
    }

    if (m_childobjects == wxNullCanvasObjectList || !m_childobjects)
        return;
    // A child's Save may reach back into this list: write the list as it was.
    const std::vector<a2dCanvasObjectPtr> children(m_childobjects->begin(), m_childobjects->end());
    for (const a2dCanvasObjectPtr& child : children)
        if (child)
            child->Save(this, out, towrite);
}

// ----------------------------------------------------------------------------
// reading
// ----------------------------------------------------------------------------

bool a2dCanvasObject::ParseFlagToken(const wxString& token, wxString& name, bool& value, wxString& error)
{
    if (token.empty())
        return false;
    const size_t length = token.length();
    size_t at = 0;
    while (at < length && wxIsspace(token[at]))
        ++at;
    const size_t nameStart = at;
    while (at < length)
    {
        const wxUniChar c = token[at];
        const bool word = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        if (!word)
            break;
        ++at;
    }
    name = token.substr(nameStart, at - nameStart);
    while (at < length && wxIsspace(token[at]))
        ++at;
    if (at == length)
    {
        value = true;
        return true;
    }
    if (token[at] != '(')
    {
        error = _("CVG parsing error: missing");
        return false;
    }
    ++at;
    while (at < length && wxIsspace(token[at]))
        ++at;
    wxString digits;
    for (; at < length; ++at)
    {
        const wxUniChar c = token[at];
        if (c == ')')
        {
            value = digits != L"0";
            return true;
        }
        if (c >= '0' && c <= '9')
            digits << c;
    }
    error = _("CVG parsing error: missing");
    return false;
}

void a2dCanvasObject::DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts)
{
    if (xmlparts == a2dXmlSer_attrib)
    {
        a2dObject::DoLoad(parent, parser, xmlparts);

        const wxString& transform = parser.GetAttributeText(L"transform");
        a2dAffineMatrix matrix = m_lworld;
        wxString error;
        if (transform.empty() || ParseTransformAttribute(matrix, transform, error))
        {
            const double scale = parser.GetScale();
            matrix.SetValue(2, 0, matrix.GetValue(2, 0) * scale);
            matrix.SetValue(2, 1, matrix.GetValue(2, 1) * scale);
            m_lworld = matrix;
        }
        else if (a2dTheGeneralGlobal)
        {
            // A transform read in part would place the object wrongly: the matrix stays.
            a2dTheGeneralGlobal->ReportErrorFormatted(a2dError_XMLparse, _("CVG : invalid transform %s at line %d"),
                                                      transform, parser.GetCurrentLineNumber());
        }

        if (parser.HasAttribute(L"layer"))
        {
            const wxString& text = parser.GetAttributeText(L"layer");
            long long layer = -1;
            wxString trimmed = text;
            trimmed.Trim(true).Trim(false);
            // Layers 0x7ffe and up are no layers of objects.
            if (!trimmed.empty() && trimmed.find_first_not_of(L"+0123456789") == wxString::npos &&
                a2dTextToLongLong(trimmed, layer) && layer >= 0 && layer < wxMAXLAYER - 1)
            {
                m_layer = static_cast<wxUint16>(layer);
            }
            else
            {
                m_layer = 0;
                if (a2dTheGeneralGlobal)
                    a2dTheGeneralGlobal->ReportErrorFormatted(a2dError_XMLparse,
                                                              _("CVG : invalid layer %s at line %d"), text,
                                                              parser.GetCurrentLineNumber());
            }
        }

        const wxString& flags = parser.GetAttributeText(L"flags");
        wxStringTokenizer tokens;
        if (!flags.empty())
            tokens.SetString(flags, blanks);
        while (!flags.empty() && tokens.HasMoreTokens())
        {
            const wxString token = tokens.GetNextToken();
            wxString name;
            wxString error;
            bool value = false;
            if (!ParseFlagToken(token, name, value, error))
            {
                if (a2dTheGeneralGlobal)
                    a2dTheGeneralGlobal->ReportErrorFormatted(a2dError_XMLparse,
                                                              _("could not parse %s, %s, will be skipped line %d"),
                                                              token, error, parser.GetCurrentLineNumber());
                continue;
            }
            for (const FlagToken& flag : flagTokens)
                if (name == flag.read)
                {
                    flag.set(m_flags, value);
                    break;
                }
        }

        if (parser.HasAttribute(L"hitflags"))
        {
            // Whole words: "fill_non_transparent" does not also name "non" or "fill".
            wxUint8 hitflags = 0;
            wxStringTokenizer words(parser.GetAttributeValue(L"hitflags", wxEmptyString), blanks);
            while (words.HasMoreTokens())
            {
                const wxString word = words.GetNextToken();
                for (const HitName& hit : hitNames)
                    if (word == hit.name)
                        hitflags |= hit.bit;
            }
            SetHitFlags(hitflags);
        }
        else
        {
            SetHitFlags(GetHitFlags() | hit_visible);
        }

        // Written for the sentinels, so that they come back as sentinels.
        m_inheritLoaded = 0;
        if (parser.GetAttributeText(L"fill") == L"inherit" && a2dStockInheritFill)
        {
            SetFill(*a2dStockInheritFill);
            m_inheritLoaded |= inherit_fill;
        }
        if (parser.GetAttributeText(L"stroke") == L"inherit" && a2dStockInheritStroke)
        {
            SetStroke(*a2dStockInheritStroke);
            m_inheritLoaded |= inherit_stroke;
        }
        return;
    }

    a2dCanvasShared::LoadingContent loading(this);
    if (parser.GetEventType() == START_TAG && parser.GetTagName() == L"properties")
        LoadProperties(parser);
    m_inheritLoaded = 0;
    LoadChildren(parser);
}

void a2dCanvasObject::LoadProperties(a2dIOHandlerXmlSerIn& parser)
{
    parser.Next();
    while (parser.GetEventType() == START_TAG && parser.GetTagName() == L"o")
    {
        // Used before the reader moves on; the report below takes a copy.
        const wxString& classname = parser.GetAttributeText(L"classname");
        if (a2dSmrtPtr<a2dNamedProperty> property = parser.CreateObjectOf<a2dNamedProperty>(classname))
        {
            // Each property is judged by its own load alone.
            parser.SetLastError(a2dError_NoError);
            property->Load(this, parser);
            if (parser.GetLastError() != a2dError_NoError || !property->HasId())
                continue;
            const a2dPropertyId* id = property->GetId();
            if ((id == PROPID_Fill && (m_inheritLoaded & inherit_fill)) ||
                (id == PROPID_Stroke && (m_inheritLoaded & inherit_stroke)))
                continue;
            SetProperty(property);
            // The entry kept in place of the property read takes over its pending references.
            property->HandOverPendingReferences(parser, FindKeptProperty(property));
            continue;
        }
        if (std::unique_ptr<a2dFill> fill = parser.CreateObjectOf<a2dFill>(classname))
        {
            // Older files hold fills and strokes bare inside "properties".
            fill->Load(this, parser);
            if (!(m_inheritLoaded & inherit_fill))
                SetFill(*fill);
            continue;
        }
        if (std::unique_ptr<a2dStroke> stroke = parser.CreateObjectOf<a2dStroke>(classname))
        {
            stroke->Load(this, parser);
            if (!(m_inheritLoaded & inherit_stroke))
                SetStroke(*stroke);
            continue;
        }

        a2dSkipUnreadObject(parser, _("could not create a2dNamedProperty %s, will be skipped line %d"),
                            wxString(classname));
    }
    parser.Require(END_TAG, L"properties");
    parser.Next();
}

void a2dCanvasObject::LoadChildren(a2dIOHandlerXmlSerIn& parser)
{
    while (parser.GetEventType() == START_TAG)
    {
        if (parser.GetTagName() != L"o")
            return;
        if (parser.HasAttribute(L"refid"))
        {
            // A placeholder whose slot is bound to the object referred to.
            a2dCanvasObjectPtr placeholder = new a2dCanvasObject(0, 0);
            Append(placeholder);
            placeholder->Load(this, parser);
            a2dSmrtPtr<a2dObject> link = new ChildSlotLink(this, placeholder);
            if (!parser.ResolveOrAddLink(link))
                parser.KeepUntilLoaded(link);
            continue;
        }

        const wxString classname = parser.GetAttributeValue(L"classname", wxEmptyString);
        if (a2dCanvasObjectPtr child = parser.CreateObjectOf<a2dCanvasObject>(classname))
        {
            Append(child);
            child->Load(this, parser);
            continue;
        }

        a2dSkipUnreadObject(parser, _("could not create a2dCanvasObject %s, will be skipped line %d"), classname);
    }
}
