#include "canvas/a2dCanvasGlobal.h"

#include "artbase/a2dArtBaseModule.h"
#include "artbase/a2dFont.h"
#include "artbase/a2dFontFreetype.h"
#include "artbase/a2dGlobal.h"
#include "canvas/a2dArtProvider.h"
#include "canvas/a2dClipboard.h"
#include "canvas/a2dConnectionGenerator.h"
#include "canvas/a2dDrawingPrintOut.h"
#include "canvas/a2dHabitat.h"
#include "canvas/a2dLayerInfo.h"
#include "canvas/a2dPinClass.h"
#include "canvas/a2dCanvasObject.h"
#include "general/a2dComEvent.h"

#include <wx/paper.h>
#include <wx/toplevel.h>

#include <algorithm>

wxIMPLEMENT_CLASS(a2dCanvasGlobal, a2dGeneralGlobal);
wxIMPLEMENT_DYNAMIC_CLASS(a2dCanvasModule, wxModule);

a2dSmrtPtr<a2dCanvasGlobal> a2dCanvasGlobals;

const int a2dCanvasGlobal::sig_changedActiveDrawingPart = wxNewId();

a2dPropertyIdPathList* a2dCanvasGlobal::PROPID_layerPathList =
    new a2dPropertyIdPathList(wxS("layerPathList"), 0, a2dPathList());

namespace
{
// Freed at exit, after everything that could still look at it.
struct LayerPathListIdRelease
{
    a2dSmrtPtr<a2dPropertyId> m_hold{ a2dCanvasGlobal::PROPID_layerPathList };
};
LayerPathListIdRelease s_layerPathListIdRelease;
} // namespace

a2dPathList& a2dCanvasGlobal::GetLayerPathList()
{
    static a2dPathList layerPathList;
    return layerPathList;
}

a2dCanvasGlobal::a2dCanvasGlobal() : m_frameStyle(wxDEFAULT_FRAME_STYLE), m_canvasWindowStyle(wxHSCROLL | wxVSCROLL)
{
    // Every construction appends them again.
    a2dPathList& list = GetLayerPathList();
    list.wxArrayString::Add(wxS("."));
    list.wxArrayString::Add(wxS(".."));
    list.wxArrayString::Add(wxS("./config"));
}

a2dCanvasGlobal::~a2dCanvasGlobal() = default;

namespace
{
a2dClipboard*& InstalledClipboard()
{
    static a2dClipboard* installed = nullptr;
    return installed;
}
} // namespace

a2dClipboard* a2dCanvasGlobal::SetClipboard(a2dClipboard* clipboard)
{
    a2dClipboard* previous = InstalledClipboard();
    InstalledClipboard() = clipboard;
    return previous;
}

a2dClipboard* a2dCanvasGlobal::GetClipboard()
{
    static a2dClipboard toolkit;
    a2dClipboard* clipboard = InstalledClipboard();
    return clipboard ? clipboard : &toolkit;
}

a2dHabitat* a2dCanvasGlobal::GetHabitat(const a2dDrawingId&) const
{
    return m_habitat.Get();
}

void a2dCanvasGlobal::SetHabitat(a2dHabitat* habitat)
{
    m_habitat = habitat;
}

a2dArtProvider* a2dCanvasGlobal::GetArtProvider()
{
    if (!m_artProvider)
        m_artProvider = new a2dArtProvider;
    return m_artProvider.Get();
}

void a2dCanvasGlobal::SetArtProvider(a2dArtProvider* provider)
{
    m_artProvider = provider;
}

void a2dCanvasGlobal::SetActiveDrawingPart(a2dDrawingPart* part, bool force)
{
    const bool changed = part != m_activeDrawingPart;
    m_activeDrawingPart = part;
    if (changed || force)
    {
        a2dComEvent event(this, sig_changedActiveDrawingPart);
        ProcessEvent(event);
    }
}

namespace
{
// The paper database the module made, when the toolkit had none.
wxPrintPaperDatabase* s_printPaperDatabase = nullptr;
} // namespace

a2dCanvasModule::a2dCanvasModule()
{
    AddDependency(wxCLASSINFO(a2dFreetypeModule));
    AddDependency(wxCLASSINFO(a2dArtBaseModule));
    AddDependency(wxCLASSINFO(a2dGeneralModule));
    // The toolkit's own print factory is installed by its print module: ours comes after.
    if (wxClassInfo* gtkPrint = wxClassInfo::FindClass("wxGtkPrintModule"))
        AddDependency(gtkPrint);
}

bool a2dCanvasModule::OnInit()
{
    if (!wxThePrintPaperDatabase)
    {
        s_printPaperDatabase = new wxPrintPaperDatabase;
        s_printPaperDatabase->CreateDatabase();
        wxThePrintPaperDatabase = s_printPaperDatabase;
    }
    wxPrintFactory::SetPrintFactory(new a2dPrintFactory);
    a2dPinClass::InitializeStockClasses();
    a2dCanvasGlobals = new a2dCanvasGlobal;
    // The default habitat, for objects in no drawing; its generator serves the stock
    // pin classes.
    a2dHabitat* habitat = new a2dHabitat;
    a2dCanvasGlobals->SetHabitat(habitat);
    a2dPinClass::Any->SetConnectionGenerator(habitat->GetConnectionGenerator());
    a2dPinClass::Standard->SetConnectionGenerator(habitat->GetConnectionGenerator());
    wxNullLayerInfo = new a2dLayerInfo(0, wxS("not defined"));
    MakeDefaultFonts();
    return true;
}

void a2dCanvasModule::OnExit()
{
    // The toolkit's print module deletes the database that is current.
    if (s_printPaperDatabase != wxThePrintPaperDatabase)
        delete s_printPaperDatabase;
    s_printPaperDatabase = nullptr;
    wxNullLayerInfo = nullptr;
    a2dCanvasGlobals = nullptr;
    a2dPinClass::DeleteAll();
    DeleteDefaultFonts();
}

bool a2dLayerGroup::InGroup(wxUint16 layer) const
{
    for (wxUint16 entry : *this)
        if (entry == wxLAYER_ALL || entry == layer)
            return true;
    return false;
}

wxString a2dLayerGroup::ToText() const
{
    wxString text;
    for (wxUint16 entry : *this)
        text << entry << L' ';
    return text;
}

bool a2dLayerGroup::FromText(const wxString& text)
{
    if (text.empty())
    {
        clear();
        return true;
    }
    size_t i = 0;
    const size_t n = text.length();
    while (i < n)
    {
        while (i < n && wxStrchr(L" \t\r\n", text[i]))
            ++i;
        if (i >= n)
            break;
        unsigned long value = 0;
        while (i < n && text[i] >= L'0' && text[i] <= L'9')
        {
            value = std::min<unsigned long>(value * 10 + (text[i] - L'0'), 0xffff);
            ++i;
        }
        while (i < n && !wxStrchr(L" \t\r\n", text[i]))
            ++i;
        push_back(static_cast<wxUint16>(value));
    }
    return true;
}

namespace
{
enum DefaultFontIndex
{
    boldFont,
    normalFont,
    smallFont,
    tinyFont,
    defaultFontCount
};

// The module's fonts; none outside its life.
a2dFont* s_defaultFonts[defaultFontCount] = {};

a2dFont* NewDeviceFont(int which)
{
    static const double sizes[defaultFontCount] = { 1.0, 1.0, 0.8, 0.5 };
    return new a2dFont(sizes[which], wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL,
                       which == boldFont ? wxFONTWEIGHT_BOLD : wxFONTWEIGHT_NORMAL);
}

const a2dFont& DefaultFont(int which)
{
    if (s_defaultFonts[which])
        return *s_defaultFonts[which];
    // Never destroyed: placeholders may be drawn before the module starts and until the
    // very end of the program.
    static const a2dFont* fallback[defaultFontCount] = {};
    if (!fallback[which])
        fallback[which] = NewDeviceFont(which);
    return *fallback[which];
}

// The first of the two files found on the font path; empty when neither is there.
wxString FindFontFile(const wxString& file, const wxString& alternative)
{
    a2dPathList& path = a2dGlobal::GetFontPathList();
    const wxString found = path.FindValidPath(file, false);
    return found.empty() ? path.FindValidPath(alternative, false) : found;
}
} // namespace

void a2dCanvasModule::MakeDefaultFonts()
{
    DeleteDefaultFonts();
    for (int which = 0; which < defaultFontCount; ++which)
        s_defaultFonts[which] = NewDeviceFont(which);

    const wxString bold = FindFontFile(wxS("LiberationSans-Bold.ttf"), wxS("arialbd.ttf"));
    if (!bold.empty())
        *s_defaultFonts[boldFont] = a2dFont(bold, 1.0, wxFONTENCODING_DEFAULT);
    const wxString regular = FindFontFile(wxS("LiberationSans-Regular.ttf"), wxS("arial.ttf"));
    if (!regular.empty())
    {
        *s_defaultFonts[normalFont] = a2dFont(regular, 1.0, wxFONTENCODING_DEFAULT);
        *s_defaultFonts[tinyFont] = a2dFont(regular, 0.5, wxFONTENCODING_DEFAULT);
        *s_defaultFonts[smallFont] = a2dFont(regular, 0.8, wxFONTENCODING_DEFAULT);
    }
}

void a2dCanvasModule::DeleteDefaultFonts()
{
    for (a2dFont*& font : s_defaultFonts)
    {
        delete font;
        font = nullptr;
    }
}

const a2dFont& a2dBoldFont()
{
    return DefaultFont(boldFont);
}

const a2dFont& a2dNormalFont()
{
    return DefaultFont(normalFont);
}

const a2dFont& a2dSmallFont()
{
    return DefaultFont(smallFont);
}

const a2dFont& a2dTinyFont()
{
    return DefaultFont(tinyFont);
}
