// The XML pull reader over any bytes: every tag is visited, every attribute read
// with each typed getter and scanned as a list of numbers, and sub-trees are either
// skipped or read with their text, chosen by the tag's name, so that the input
// steers which calls are made.
#include "fuzzsupport/a2dFuzzSupport.h"

#include "xmlparse/a2dIOHandlerXMLPullExpat.h"

#include <wx/mstream.h>

#include <vector>

namespace
{

class PullReader : public a2dIOHandlerXMLPullExpat
{
public:
    bool CanLoad(wxInputStream&, const a2dObject*, const wxClassInfo*) override { return true; }
    bool Load(wxInputStream& stream, a2dObject*) override
    {
        m_streami = &stream;
        return true;
    }
};

void ReadAttributes(PullReader& reader)
{
    std::vector<wxString> names;
    for (const auto& attribute : reader.GetCurrentTag()->m_attributes)
        names.push_back(attribute.first);
    names.push_back("missing");
    for (const wxString& name : names)
    {
        reader.HasAttribute(name);
        const wxString value = reader.GetAttributeValue(name, wxString());
        reader.GetAttributeValueDouble(name, 1.5);
        reader.GetAttributeValueLongLong(name, -1);
        reader.GetAttributeValueInt(name, -1);
        reader.GetAttributeValueUint(name, 1);
        reader.GetAttributeValueBool(name, true);
        try
        {
            size_t position = 0;
            while (position < value.length())
            {
                const size_t before = position;
                a2dIOHandlerXMLPull::SkipSeparators(value, position);
                reader.ReadNumber(value, position);
                if (position <= before)
                    break;
            }
        }
        catch (const a2dIOHandlerXMLException&)
        {
        }
    }
    // The required forms throw for the missing name.
    try
    {
        reader.GetAttributeValueInt("missing");
    }
    catch (const a2dIOHandlerXMLException&)
    {
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    a2dFuzz::Initialize(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    a2dFuzz::BeginInput();
    wxMemoryInputStream stream(data, size);
    PullReader reader;
    reader.Load(stream, nullptr);
    reader.InitializeLoad();
    try
    {
        while (reader.Next() != END_DOCUMENT)
        {
            reader.GetCurrentLineNumber();
            reader.GetCurrentColumnNumber();
            if (reader.GetEventType() != START_TAG)
                continue;
            ReadAttributes(reader);
            const wxString name = reader.GetTagName();
            reader.Require(START_TAG, name);
            switch (name.length() % 3)
            {
            case 0:
                reader.SkipSubTree();
                reader.Require(END_TAG, name);
                break;
            case 1:
                reader.GetContent();
                break;
            default:
                if (reader.NextTag() == START_TAG)
                    ReadAttributes(reader);
                break;
            }
        }
    }
    catch (const a2dIOHandlerXMLException&)
    {
    }
    reader.ResetLoad();
    return 0;
}
