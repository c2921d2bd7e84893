#include "canvas/a2dImage.h"

#include "a2dCanvasObjectShared.h"
#include "artbase/a2dGlobal.h"
#include "artbase/a2dStockStyles.h"
#include "canvas/a2dCanvasObjectList.h"
#include "canvas/a2dDrawer2D.h"
#include "canvas/a2dHitEvent.h"
#include "canvas/a2dIterC.h"
#include "canvas/a2dRect.h"
#include "canvas/a2dXpmText.h"
#include "canvas/hittest.h"
#include "general/a2dGeneralGlobal.h"
#include "general/a2dNumberText.h"
#include "general/a2dSafeFileWriter.h"
#include "xmlparse/a2dIOHandlerXmlSerIn.h"
#include "xmlparse/a2dIOHandlerXmlSerOut.h"
#include "xmlparse/a2dXMLTag.h"

#include <wx/base64.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/wfstream.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

wxIMPLEMENT_DYNAMIC_CLASS(a2dImage, a2dCanvasObject);
A2D_IMPLEMENT_PROPERTY_IDS(a2dImage, a2dCanvasObject)

a2dPropertyIdDouble* a2dImage::PROPID_Width = nullptr;
a2dPropertyIdDouble* a2dImage::PROPID_Height = nullptr;

void a2dImage::InitializePropertyIds()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    PROPID_Width = new a2dPropertyIdDouble("Width", 0, &a2dImage::m_width);
    AddPropertyId(PROPID_Width);
    PROPID_Height = new a2dPropertyIdDouble("Height", 0, &a2dImage::m_height);
    AddPropertyId(PROPID_Height);
}

namespace
{
struct a2dImageIdsInit
{
    a2dImageIdsInit() { a2dImage::InitializePropertyIds(); }
};
a2dImageIdsInit s_a2dImageIdsInit;

bool HasHandler(int type)
{
    return type > 0 && wxImage::FindHandler(static_cast<wxBitmapType>(type)) != nullptr;
}
} // namespace

// ----------------------------------------------------------------------------
// construction
// ----------------------------------------------------------------------------

a2dImage::a2dImage()
    : m_image(10, 10, true)
{
}

a2dImage::a2dImage(const wxImage& image, double x, double y, double w, double h)
    : a2dCanvasObject(x, y), m_image(image)
{
    m_width = w != 0.0 ? w : (image.IsOk() ? image.GetWidth() : 0);
    m_height = h != 0.0 ? h : (image.IsOk() ? image.GetHeight() : 0);
}

a2dImage::a2dImage(const wxString& filename, wxBitmapType type, double x, double y, double w, double h)
    : a2dCanvasObject(x, y), m_filename(filename), m_type(type)
{
    if (!wxFileExists(filename) || !ReadFile(filename))
    {
        ReportCouldNotOpen(wxString::Format(_("could not open file %s image file"), filename));
        m_image = wxImage(100, 100, true);
    }
    m_width = w != 0.0 ? w : m_image.GetWidth();
    m_height = h != 0.0 ? h : m_image.GetHeight();
}

a2dImage::a2dImage(double x, double y, double w, double h)
    : a2dCanvasObject(x, y), m_width(w), m_height(h)
{
}

a2dImage::a2dImage(const a2dImage& other, CloneOptions options, a2dRefMap* refs)
    : a2dCanvasObject(other, options, refs),
      m_width(other.m_width),
      m_height(other.m_height),
      m_image(other.m_image),
      m_filename(other.m_filename),
      m_type(other.m_type),
      m_patternontop(other.m_patternontop),
      m_opacity(other.m_opacity)
{
}

a2dObject* a2dImage::DoClone(CloneOptions options, a2dRefMap* refs) const
{
    return new a2dImage(*this, options, refs);
}

// ----------------------------------------------------------------------------
// members
// ----------------------------------------------------------------------------

void a2dImage::SetWidth(double width)
{
    m_width = width;
    SetPending(true);
}

void a2dImage::SetHeight(double height)
{
    m_height = height;
    SetPending(true);
}

void a2dImage::SetImage(const wxImage& image)
{
    m_image = image;
    SetPending(true);
}

void a2dImage::SetFilename(const wxString& filename, wxBitmapType type, bool doread)
{
    m_filename = filename;
    m_type = type;
    SetPending(true);
    if (!doread)
        return;
    ReadNamedImageFile(filename, m_type, m_image);
}

bool a2dImage::ReadNamedImageFile(const wxString& path, int type, wxImage& image)
{
    if (!wxFileExists(path))
    {
        ReportCouldNotOpen(wxString::Format(_("image file %s not found"), path));
        return false;
    }
    // A file that does not decode is the user's, not the caller's mistake.
    if (ReadImageFile(path, type, image))
        return true;
    ReportCouldNotOpen(wxString::Format(_("invalid image file %s"), path));
    return false;
}

void a2dImage::SetPatternOnTop(bool ontop)
{
    if (m_patternontop == ontop)
        return;
    m_patternontop = ontop;
    SetPending(true);
}

void a2dImage::SetOpacityFactor(wxUint8 opacity)
{
    m_opacity = opacity;
    SetPending(true);
}

// ----------------------------------------------------------------------------
// pixels in and out
// ----------------------------------------------------------------------------

wxBitmapType a2dImage::WriteType(int type)
{
    return HasHandler(type) ? static_cast<wxBitmapType>(type) : wxBITMAP_TYPE_PNG;
}

bool a2dImage::ReadImageBytes(const void* data, size_t size, int type, wxImage& image)
{
    if (!data || size == 0)
        return false;
    wxMemoryInputStream stream(data, size);
    // The decoders log their complaints; the caller reports the failure once.
    wxLogNull quiet;
    // The handler is asked directly: some answer success for a picture they did not
    // make, which the toolkit's own load then reads through (an empty image's data).
    wxImageHandler* handler = HasHandler(type) ? wxImage::FindHandler(static_cast<wxBitmapType>(type)) : nullptr;
    if (!handler)
    {
        for (wxList::compatibility_iterator node = wxImage::GetHandlers().GetFirst(); node && !handler;
             node = node->GetNext())
        {
            wxImageHandler* candidate = static_cast<wxImageHandler*>(node->GetData());
            stream.SeekI(0);
            if (candidate->CanRead(stream))
                handler = candidate;
        }
    }
    // The decoders make a picture of the size their header gives before they read
    // it, and assert when that fails.
    if (!handler || !HeaderAllows(handler->GetType(), data, size))
        return false;
    wxImage read;
    if (handler->GetType() == wxBITMAP_TYPE_XPM)
    {
        // The toolkit's XPM reader copies its strings over themselves; its line
        // decoder gets them from a buffer of their own.
        a2dXpmText text;
        if (!text.Read(data, size))
            return false;
        read = text.Decode();
    }
    else
    {
        stream.SeekI(0);
        if (!handler->LoadFile(&read, stream, false))
            return false;
    }
    if (!read.IsOk() || read.GetWidth() <= 0 || read.GetHeight() <= 0)
        return false;
    image = read;
    return true;
}

bool a2dImage::DecodeBase64(const wxString& text, std::vector<unsigned char>& bytes)
{
    // Value of each ASCII character in the alphabet, -1 for every other one.
    static const struct Table
    {
        signed char value[128];
        Table()
        {
            std::fill(value, value + 128, static_cast<signed char>(-1));
            const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
            for (int i = 0; i < 64; ++i)
                value[static_cast<unsigned char>(alphabet[i])] = static_cast<signed char>(i);
        }
    } table;
    bytes.clear();
    const size_t n = text.length();
    if (n == 0 || n % 4 != 0)
        return n == 0;
    const wchar_t* in = text.wc_str();
    auto value = [&](wchar_t c) {
        const auto code = static_cast<std::uint32_t>(c);
        return code < 128 ? static_cast<int>(table.value[code]) : -1;
    };
    // The last group may end in one or two "=".
    size_t pad = 0;
    if (in[n - 1] == L'=')
        pad = in[n - 2] == L'=' ? 2 : 1;
    bytes.resize(n / 4 * 3 - pad);
    unsigned char* out = bytes.data();
    const size_t full = pad ? n - 4 : n;
    for (size_t i = 0; i < full; i += 4)
    {
        const int a = value(in[i]), b = value(in[i + 1]), c = value(in[i + 2]), d = value(in[i + 3]);
        if ((a | b | c | d) < 0)
            return false;
        const unsigned int group = static_cast<unsigned int>(a << 18 | b << 12 | c << 6 | d);
        *out++ = static_cast<unsigned char>(group >> 16);
        *out++ = static_cast<unsigned char>(group >> 8);
        *out++ = static_cast<unsigned char>(group);
    }
    if (pad)
    {
        const int a = value(in[n - 4]), b = value(in[n - 3]), c = pad == 1 ? value(in[n - 2]) : 0;
        if ((a | b | c) < 0)
            return false;
        const unsigned int group = static_cast<unsigned int>(a << 18 | b << 12 | c << 6);
        *out++ = static_cast<unsigned char>(group >> 16);
        if (pad == 1)
            *out++ = static_cast<unsigned char>(group >> 8);
    }
    return true;
}

bool a2dImage::ReadEmbedded(const wxString& data, int type, wxImage& image)
{
    // Decoded straight from the text: the value may be megabytes long.
    std::vector<unsigned char> bytes;
    return DecodeBase64(data, bytes) && !bytes.empty() && ReadImageBytes(bytes.data(), bytes.size(), type, image);
}

void a2dImage::ReportCouldNotOpen(const wxString& message)
{
    if (a2dTheGeneralGlobal)
        a2dTheGeneralGlobal->ReportError(a2dError_FileCouldNotOpen, message);
}

bool a2dImage::ReadImageFile(const wxString& path, int type, wxImage& image)
{
    wxFFileInputStream file(path);
    if (!file.IsOk())
        return false;
    const wxFileOffset length = file.GetLength();
    if (length <= 0)
        return false;
    wxMemoryOutputStream bytes;
    file.Read(bytes);
    wxStreamBuffer* buffer = bytes.GetOutputStreamBuffer();
    return ReadImageBytes(buffer->GetBufferStart(), bytes.GetSize(), type, image);
}

bool a2dImage::WriteBesideDocument(const wxString& name, const wxImage& image, int type, a2dIOHandlerXmlSerOut& out)
{
    const wxFileName file(name);
    // Only a name that stays inside the document's folder is written there.
    if (file.IsAbsolute() || name.empty() || !out.GetFileName().IsOk())
        return false;
    for (const wxString& dir : file.GetDirs())
        if (dir == "..")
            return false;
    const wxString path = out.GetFileName().GetPathWithSep() + name;
    a2dSafeFileWriter writer(path);
    const bool saved =
        writer.IsOk() && image.IsOk() && image.SaveFile(writer.GetStream(), WriteType(type)) && writer.Commit();
    if (!saved)
    {
        writer.Discard();
        ReportCouldNotOpen(wxString::Format(_("could not write image file %s"), path));
    }
    return saved;
}

bool a2dImage::LoadBesideDocument(const wxString& name, int type, const wxFileName& document, wxImage& image)
{
    wxString path = document.GetPathWithSep() + name;
    if (!wxFileExists(path))
        path = a2dGlobal::GetImagePathList().FindValidPath(name);
    // A file that is there but does not decode is as good as missing.
    if (path.empty() || !wxFileExists(path) || !ReadImageFile(path, type, image))
    {
        ReportCouldNotOpen(wxString::Format(_("could not open file %s for loading image"), name));
        return false;
    }
    return true;
}

wxImage a2dImage::BlankImage(double width, double height)
{
    auto side = [](double value) {
        if (!std::isfinite(value))
            return 1;
        return static_cast<int>(std::clamp(value, 1.0, 4096.0));
    };
    return wxImage(side(width), side(height), true);
}

// ----------------------------------------------------------------------------
// box, hits and rendering
// ----------------------------------------------------------------------------

a2dBoundingBox a2dImage::DoGetUnTransformedBbox(int) const
{
    return a2dBoundingBox(-m_width / 2.0, -m_height / 2.0, m_width / 2.0, m_height / 2.0);
}

bool a2dImage::DoIsHitWorld(a2dIterC& ic, a2dHitEvent& hitEvent)
{
    const double margin = std::max(0.0, ic.GetHitMarginWorld() + ic.GetTransformStrokeWidth());
    const double w = std::fabs(m_width / 2.0), h = std::fabs(m_height / 2.0);
    hitEvent.m_how = HitTestRectangle(hitEvent.m_x, hitEvent.m_y, -w, -h, w, h, margin);
    return hitEvent.m_how.IsHit();
}

void a2dImage::DoRender(a2dIterC& ic, wxUint8)
{
    a2dDrawer2D* drawer = ic.GetDrawer2D();
    if (!drawer)
        return;
    auto styled = [this]() {
        return !a2dCanvasShared::SharesData(GetStroke(), a2dStockTransparentStroke) ||
               !a2dCanvasShared::SharesData(GetFill(), a2dStockTransparentFill);
    };
    if (!m_patternontop && styled())
        drawer->DrawRoundedRectangleAtCentre(0.0, 0.0, m_width, m_height, 0.0);
    if (drawer->GetDrawStyle() == a2dWIREFRAME_INVERT)
        drawer->DrawRoundedRectangleAtCentre(0.0, 0.0, m_width, m_height, 0.0);
    else
        drawer->DrawImage(m_image, 0.0, 0.0, m_width, m_height, m_opacity);
    if (m_patternontop && styled())
        drawer->DrawRoundedRectangleAtCentre(0.0, 0.0, m_width, m_height, 0.0);
    // The selection passes draw in a fixed style: the outline over the image.
    if (drawer->IsFixedStyle() && GetSelected())
        drawer->DrawRoundedRectangleAtCentre(0.0, 0.0, m_width, m_height, 0.0);
}

bool a2dImage::DoStartEdit(wxUint16 editmode, wxUint16 editstyle)
{
    if (!GetEditable())
        return false;
    PROPID_IncludeChildren->SetPropertyToObject(this, false);
    PROPID_Allowrotation->SetPropertyToObject(this, true);
    PROPID_Allowskew->SetPropertyToObject(this, false);
    return a2dCanvasObject::DoStartEdit(editmode, editstyle);
}

// ----------------------------------------------------------------------------
// colour runs
// ----------------------------------------------------------------------------

a2dCanvasObjectList* a2dImage::ColourRangeRectangles(const wxImage& image, const wxColour& low,
                                                    const wxColour& high, const a2dAffineMatrix& matrix,
                                                    double left, double top, double width, double height,
                                                    const a2dCanvasObject& style)
{
    a2dCanvasObjectList* list = new a2dCanvasObjectList;
    if (!image.IsOk())
        return list;
    const int W = image.GetWidth(), H = image.GetHeight();
    const double cw = width / W, ch = height / H;
    const unsigned char* pixels = image.GetData();
    auto inside = [&](int x, int y) {
        const unsigned char* p = pixels + (static_cast<size_t>(y) * W + x) * 3;
        return low.Red() <= p[0] && p[0] <= high.Red() && low.Green() <= p[1] && p[1] <= high.Green() &&
               low.Blue() <= p[2] && p[2] <= high.Blue();
    };
    for (int i = 0; i < H; ++i)
    {
        int t = 0;
        while (t < W)
        {
            if (!inside(t, i))
            {
                ++t;
                continue;
            }
            int n = 1;
            while (t + n < W && inside(t + n, i))
                ++n;
            a2dRect* rect = new a2dRect(left + t * cw, top - i * ch, n * cw, -ch, 0.0, 0.0);
            rect->SetTransformMatrix(matrix * rect->GetTransformMatrix());
            rect->SetPending(true);
            rect->SetLayer(style.GetLayer());
            rect->SetContourWidth(style.GetContourWidth());
            rect->SetRoot(style.GetRoot(), false);
            list->push_back(rect);
            t += n;
        }
    }
    return list;
}

a2dCanvasObjectList* a2dImage::ColourRangeToRectangles(const wxColour& low, const wxColour& high, bool transform)
{
    return ColourRangeRectangles(m_image, low, high, transform ? m_lworld : a2dAffineMatrix(), -m_width / 2.0,
                                 m_height / 2.0, m_width, m_height, *this);
}

// ----------------------------------------------------------------------------
// XML
// ----------------------------------------------------------------------------

void a2dImage::SaveBesideDocument(a2dIOHandlerXmlSerOut& out)
{
    // An image of the library on the path list is not copied beside each document.
    if (!a2dGlobal::GetImagePathList().FindValidPath(m_filename, false).empty())
        return;
    WriteBesideDocument(m_filename, m_image, m_type, out);
}

void a2dImage::DoSave(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts,
                      a2dObjectList* towrite)
{
    a2dCanvasObject::DoSave(parent, out, xmlparts, towrite);
    if (xmlparts != a2dXmlSer_attrib)
        return;
    if (!m_filename.empty())
    {
        SaveBesideDocument(out);
        out.WriteAttribute(L"filename", m_filename);
    }
    else
    {
        wxString data;
        wxMemoryOutputStream stream;
        if (m_image.IsOk() && m_image.SaveFile(stream, WriteType(m_type)))
        {
            const wxStreamBuffer* buffer = stream.GetOutputStreamBuffer();
            data = wxBase64Encode(buffer->GetBufferStart(), stream.GetSize());
        }
        out.WriteAttribute(L"filedata", data);
    }
    const double scale = out.GetScale();
    out.WriteAttribute(L"width", a2dDoubleToText(m_width * scale));
    out.WriteAttribute(L"height", a2dDoubleToText(m_height * scale));
    out.WriteAttribute(L"type", wxString::Format("%u", static_cast<unsigned int>(m_type)));
    out.WriteAttribute(L"patternontop", m_patternontop);
    out.WriteAttribute(L"opacityfactor", wxString::Format("%u", static_cast<unsigned int>(m_opacity)));
}

void a2dImage::DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts)
{
    a2dCanvasObject::DoLoad(parent, parser, xmlparts);
    if (xmlparts != a2dXmlSer_attrib)
    {
        // The name is a property, read with the content: the report waits for it.
        if (m_embeddedFailed)
            ReportCouldNotOpen(wxString::Format(_("could not load embedded image %s"), GetName()));
        m_embeddedFailed = false;
        return;
    }
    m_embeddedFailed = false;
    const double scale = parser.GetScale();
    m_filename = parser.GetAttributeValue(L"filename", wxEmptyString);
    m_width = parser.GetAttributeValueDouble(L"width", 0.0) * scale;
    m_height = parser.GetAttributeValueDouble(L"height", 0.0) * scale;
    // Kept as read, so that the document round-trips whatever code it holds.
    m_type = static_cast<int>(parser.GetAttributeValueUint(L"type", 0));
    m_patternontop = parser.GetAttributeValueBool(L"patternontop", false);
    // Files written before the opacity existed show their images opaque.
    m_opacity = static_cast<wxUint8>(parser.GetAttributeValueUint(L"opacityfactor", 255));
    SetPending(true);

    if (!m_filename.empty())
    {
        LoadBesideDocument(m_filename, m_type, parser.GetFileName(), m_image);
        return;
    }

    // Read in place: the value may be megabytes long.
    const a2dXMLTag* tag = parser.GetCurrentTag();
    const wxString* data = tag ? tag->GetAttribute(L"filedata") : nullptr;
    if (data && ReadEmbedded(*data, m_type, m_image))
        return;
    m_embeddedFailed = true;
    m_image = BlankImage(m_width, m_height);
}
