#include "canvas/a2dTextChanges.h"

#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dText.h"

#include <wx/intl.h>

namespace
{
// A font list that owns its entries for the life of the process.
struct OwningFontList
{
    OwningFontList() { list.DeleteContents(true); }
    a2dFontInfoList list;
};

bool TypeMatches(const wxString& wanted, const wxString& type)
{
    return wanted == _("* (All types)") || wanted == type;
}

// Adds the styles of the entries of list with name and type to styles (once each);
// whether any entry matched.
bool StylesIn(const a2dFontInfoList& list, const wxString& name, const wxString& type, wxArrayString& styles)
{
    bool found = false;
    for (const a2dFontInfo* entry : list)
        if (entry && entry->GetName() == name && TypeMatches(type, entry->GetType()))
        {
            found = true;
            if (styles.Index(entry->GetStyle()) == wxNOT_FOUND)
                styles.Add(entry->GetStyle());
        }
    return found;
}

// The styles of name and type among the fonts in use, else among all fonts (those
// found there join the fonts in use).
wxArrayString StylesOf(const wxString& name, const wxString& type)
{
    wxArrayString styles;
    if (StylesIn(a2dTextChanges::GetFontsInUse(), name, type, styles))
        return styles;
    for (const a2dFontInfo* entry : a2dTextChanges::GetAllFonts())
        if (entry && entry->GetName() == name && TypeMatches(type, entry->GetType()))
            a2dTextChanges::GetFontsInUse().Append(new a2dFontInfo(*entry));
    StylesIn(a2dTextChanges::GetAllFonts(), name, type, styles);
    return styles;
}

// The first entry of type, name and style among the fonts in use, else among all
// fonts (joining the fonts in use); null when none.
const a2dFontInfo* FindEntry(const wxString& type, const wxString& name, const wxString& style)
{
    auto find = [&](const a2dFontInfoList& list) -> const a2dFontInfo* {
        for (const a2dFontInfo* entry : list)
            if (entry && entry->GetName() == name && entry->GetStyle() == style && TypeMatches(type, entry->GetType()))
                return entry;
        return nullptr;
    };
    if (const a2dFontInfo* entry = find(a2dTextChanges::GetFontsInUse()))
        return entry;
    const a2dFontInfo* entry = find(a2dTextChanges::GetAllFonts());
    if (!entry)
        return nullptr;
    a2dFontInfo* copy = new a2dFontInfo(*entry);
    a2dTextChanges::GetFontsInUse().Append(copy);
    return copy;
}
} // namespace

a2dFontInfoList& a2dTextChanges::GetAllFonts()
{
    static OwningFontList all;
    return all.list;
}

a2dFontInfoList& a2dTextChanges::GetFontsInUse()
{
    static OwningFontList inUse;
    return inUse.list;
}

a2dTextChanges::a2dTextChanges()
{
    GetFontsInUse().Clear();
}

a2dTextChanges::a2dTextChanges(const a2dFont& font, unsigned int textflags, int alignment)
{
    Set(font, textflags, alignment);
}

void a2dTextChanges::Set(const a2dFont& font, unsigned int textflags, int alignment, bool noStyleList)
{
    m_font = font;
    m_textflags = textflags;
    m_alignment = alignment;
    m_fontValid = m_nameValid = m_typeValid = m_styleValid = m_sizeValid = true;
    m_alignmentValid = m_textflagsValid = true;
    if (noStyleList)
        return;
    m_styles.Clear();
    const a2dFontInfo& info = m_font.GetFontInfo();
    StylesIn(GetAllFonts(), info.GetName(), info.GetType(), m_styles);
}

void a2dTextChanges::Merge(const a2dFont& font, unsigned int textflags, int alignment)
{
    const a2dFontInfo& mine = m_font.GetFontInfo();
    const a2dFontInfo& other = font.GetFontInfo();
    if (m_typeValid && other.GetType() != mine.GetType())
        m_typeValid = false;
    if (m_fontValid && other.GetName() != mine.GetName())
    {
        m_nameValid = false;
        // Only the styles both names offer stay.
        const wxArrayString offered = StylesOf(other.GetName(), other.GetType());
        wxArrayString kept;
        for (const wxString& style : m_styles)
            if (offered.Index(style) != wxNOT_FOUND)
                kept.Add(style);
        m_styles = kept;
    }
    if (m_styleValid && other.GetStyle() != mine.GetStyle())
        m_styleValid = false;
    if (m_sizeValid && other.GetSize() != mine.GetSize())
        m_sizeValid = false;
    if (m_alignmentValid && alignment != m_alignment)
        m_alignmentValid = false;
    if (m_textflagsValid && textflags != m_textflags)
        m_textflagsValid = false;
}

int a2dTextChanges::Collect(const a2dCanvasObjectList* objects, a2dCanvasObjectFlagsMask mask)
{
    if (!objects)
        return 0;
    int taken = 0;
    for (const a2dCanvasObjectPtr& object : *objects)
    {
        a2dText* text = dynamic_cast<a2dText*>(object.Get());
        if (!text || text->GetFixedStyle() || text->GetRelease() || !text->CheckMask(mask))
            continue;
        text->SetBin2(true);
        if (taken++ == 0)
            Set(text->GetFont(), text->GetTextFlags(), text->GetAlignment());
        else
            Merge(text->GetFont(), text->GetTextFlags(), text->GetAlignment());
    }
    return taken;
}

a2dFont a2dTextChanges::GetFont(const a2dFont& current, const wxArrayString& styles,
                                const wxArrayString& extras) const
{
    a2dFontInfo info = current.GetFontInfo();
    const a2dFontInfo& mine = m_font.GetFontInfo();
    if (m_typeValid && mine.GetType() != info.GetType())
        info.SetType(mine.GetType());
    if (m_nameValid && mine.GetName() != info.GetName())
    {
        info.SetName(mine.GetName());
        if (!m_styleValid)
        {
            // The current style when the new name offers it, else "Regular", else none.
            int chosen = wxNOT_FOUND;
            for (size_t i = 0; i < styles.size(); ++i)
                if (styles[i] == info.GetStyle())
                    chosen = static_cast<int>(i);
            if (chosen == wxNOT_FOUND)
                chosen = styles.Index(wxS("Regular"));
            const size_t at = static_cast<size_t>(chosen);
            info.SetStyle(chosen == wxNOT_FOUND ? wxString() : styles[at]);
            info.SetExtra(chosen != wxNOT_FOUND && at < extras.size() ? extras[at] : wxString());
        }
    }
    else if (m_styleValid && (mine.GetStyle() != info.GetStyle() || mine.GetExtra() != info.GetExtra()))
    {
        info.SetStyle(mine.GetStyle());
        if (m_nameValid)
            info.SetExtra(mine.GetExtra());
        else
        {
            const a2dFontInfo* entry = FindEntry(info.GetType(), info.GetName(), info.GetStyle());
            info.SetExtra(entry ? entry->GetExtra() : wxString());
        }
    }
    if (m_sizeValid && mine.GetSize() != info.GetSize())
        info.SetSize(mine.GetSize());
    return a2dFont::CreateFont(info);
}

void a2dTextChanges::FillFontList(const wxArrayString& names, const wxString& type)
{
    a2dFontInfoList& all = GetAllFonts();
    if (!all.IsEmpty())
        return;
    a2dFont::GetInfoList(all);
    if (names.empty() || type.empty())
        return;
    a2dFontInfoList kept;
    for (const a2dFontInfo* entry : all)
        if (entry && entry->GetType() == type && names.Index(entry->GetName()) != wxNOT_FOUND)
            kept.Append(new a2dFontInfo(*entry));
    all.Clear();
    for (a2dFontInfo* entry : kept)
        all.Append(entry);
}
