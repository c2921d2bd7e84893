#include "canvas/a2dCanvasGlobal.h"

#include "artbase/a2dFont.h"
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

a2dCanvasGlobal::a2dCanvasGlobal()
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

const a2dFont& a2dBoldFont()
{
    // Never destroyed: drawn until the very end of the program.
    static const a2dFont* font = new a2dFont(1.0, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD);
    return *font;
}

const a2dFont& a2dSmallFont()
{
    static const a2dFont* font = new a2dFont(0.8, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL);
    return *font;
}
