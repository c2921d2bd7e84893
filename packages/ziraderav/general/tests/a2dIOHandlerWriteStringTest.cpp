// WriteString writes exactly the bytes of converting the whole text at once (up to
// its first null character, then up to the first null byte), with every line feed
// in the line-end mode: whatever the text, mode and conversion.
#include "testsupport/a2dTestSupport.h"

#include "general/a2dIOHandler.h"

#include <wx/mstream.h>

#include <cstring>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace
{

class ConvStrOut : public a2dIOHandlerStrOut
{
public:
    explicit ConvStrOut(const wxMBConv& conv)
        : a2dIOHandlerStrOut(conv)
    {
    }
    bool CanSave(const a2dObject*) override { return true; }
    bool Save(wxOutputStream& stream, a2dObject*) override
    {
        m_streamo = &stream;
        return true;
    }
};

// The bytes of converting the whole text in one call.
std::string Expected(const wxString& text, wxEOL mode, const wxMBConv& conv)
{
    const wchar_t* lineEnd = mode == wxEOL_DOS ? L"\r\n" : mode == wxEOL_MAC ? L"\r" : L"\n";
    wxString converted;
    for (wxUniChar c : text)
    {
        if (c == '\n')
            converted += lineEnd;
        else
            converted += c;
    }
    const wxCharBuffer bytes = conv.cWC2MB(converted.wc_str());
    return bytes.data() ? std::string(bytes.data(), std::strlen(bytes.data())) : std::string();
}

} // namespace

TEST(a2dIOHandlerWriteStringTest, BytesAreThoseOfOneWholeConversion)
{
    std::vector<wxString> texts = {
        wxString(),
        "plain <ascii> & \"text\"\tend",
        "line\nfeeds\n\n",
        wxString::FromUTF8("\xC3\xA4 \xE2\x82\xAC\n\xF0\x9F\x98\x80 caf\xC3\xA9"),
        wxString::FromUTF8("caf\xC3\xA9\n"),
        wxString(L"\x7F\x01 controls\r"),
    };
    wxString withZero("ab");
    withZero += wxUniChar(0);
    withZero += "cd\xC3";
    texts.push_back(withZero);
    wxString surrogate("x");
    surrogate += wxUniChar(0xD800);
    texts.push_back(surrogate);

    std::vector<std::unique_ptr<wxMBConv>> convs;
    convs.emplace_back(new wxMBConvUTF8());
    convs.emplace_back(new wxMBConvStrictUTF8());
    convs.emplace_back(new wxCSConv(wxFONTENCODING_ISO8859_1));
    convs.emplace_back(new wxMBConvUTF16LE());

    for (const auto& conv : convs)
        for (wxEOL mode : { wxEOL_UNIX, wxEOL_DOS, wxEOL_MAC })
            for (const wxString& text : texts)
            {
                wxMemoryOutputStream stream;
                ConvStrOut out(*conv);
                out.Save(stream, nullptr);
                out.SetMode(mode);
                out.WriteString(text);
                // Twice: the buffers the writer reuses must not carry anything over.
                out.WriteString(text);
                std::string written(stream.GetLength(), '\0');
                if (!written.empty())
                    stream.CopyTo(&written[0], written.size());
                const std::string once = Expected(text, mode, *conv);
                EXPECT_EQ(written, once + once)
                    << "mode " << mode << ", text " << text.utf8_string() << ", conv " << typeid(*conv).name();
            }
}
