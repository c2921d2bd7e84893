// Speed of saving and opening a drawing's XML: writes a synthetic document with
// a2dIOHandlerXMLWrite into memory, reads it back with a2dIOHandlerXMLPullExpat
// (every tag, every attribute), and compares both with raw expat parsing of the
// same bytes with empty handlers, measured in the same run.
//
// Usage: ziraderav_xmlparse_bench [elements] [runs]
#include "xmlparse/a2dIOHandlerXMLPullExpat.h"
#include "xmlparse/a2dXmlString.h"

#include <wx/init.h>
#include <wx/mstream.h>

#include <expat.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace
{

class BenchReader : public a2dIOHandlerXMLPullExpat
{
public:
    bool CanLoad(wxInputStream&, const a2dObject*, const wxClassInfo*) override { return true; }
    bool Load(wxInputStream& stream, a2dObject*) override
    {
        m_streami = &stream;
        return true;
    }
};

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Keeps the optimiser from dropping what the reader computed.
volatile double g_sink = 0;

// The bytes written; seconds receives the time of the writing alone.
std::string WriteDocument(long elements, double& seconds)
{
    const Clock::time_point start = Clock::now();
    a2dXmlString out;
    out.WriteStartDocument("1.0", "UTF-8", true);
    out.WriteStartElementAttributes("cvg", true);
    out.WriteAttribute(L"classname", "a2dDocument");
    out.WriteEndAttributes(false);
    const wxString classname(L"a2dRect");
    const wxString name(L"R&D part");
    for (long i = 0; i < elements; ++i)
    {
        out.WriteStartElementAttributes(L"o", true);
        out.WriteAttribute(L"classname", classname);
        out.WriteAttribute(L"id", static_cast<int64_t>(1000000000000LL + i));
        out.WriteAttributeEnt(L"name", name);
        out.WriteAttribute(L"x", i * 0.25);
        out.WriteAttribute(L"y", -i * 1.5);
        out.WriteAttribute(L"layer", static_cast<int>(i % 64));
        out.WriteAttribute(L"visible", (i & 1) != 0, true);
        out.WriteEndAttributes(true);
    }
    out.WriteEndElement(true);
    out.WriteEndDocument();
    seconds = Seconds(start);
    return out.GetBytes();
}

long ReadDocument(const std::string& bytes)
{
    wxMemoryInputStream stream(bytes.data(), bytes.size());
    BenchReader reader;
    reader.Load(stream, nullptr);
    reader.InitializeLoad();
    long elements = 0;
    double sum = 0;
    while (reader.Next() != END_DOCUMENT)
    {
        if (reader.GetEventType() != START_TAG || reader.GetTagName() != L"o")
            continue;
        ++elements;
        sum += reader.GetAttributeValue(L"classname", wxEmptyString).length();
        sum += static_cast<double>(reader.GetAttributeValueLongLong(L"id", 0));
        sum += reader.GetAttributeValue(L"name", wxEmptyString).length();
        sum += reader.GetAttributeValueDouble(L"x", 0);
        sum += reader.GetAttributeValueDouble(L"y", 0);
        sum += reader.GetAttributeValueInt(L"layer", 0);
        sum += reader.GetAttributeValueBool(L"visible", false);
    }
    reader.ResetLoad();
    g_sink = sum;
    return elements;
}

void XMLCALL CountStart(void* count, const XML_Char*, const XML_Char**)
{
    ++*static_cast<long*>(count);
}
void XMLCALL NoEnd(void*, const XML_Char*) {}
void XMLCALL NoText(void*, const XML_Char*, int) {}

long ParseRaw(const std::string& bytes)
{
    long starts = 0;
    XML_Parser parser = XML_ParserCreate(nullptr);
    XML_SetUserData(parser, &starts);
    XML_SetElementHandler(parser, CountStart, NoEnd);
    XML_SetCharacterDataHandler(parser, NoText);
    if (XML_Parse(parser, bytes.data(), static_cast<int>(bytes.size()), XML_TRUE) != XML_STATUS_OK)
        std::fprintf(stderr, "raw parse failed: %s\n", XML_ErrorString(XML_GetErrorCode(parser)));
    XML_ParserFree(parser);
    return starts - 1; // without the root
}

void Print(const char* what, long elements, double seconds, double baseline)
{
    const double rate = elements / seconds;
    std::printf("%-28s %10.3f s %14.0f elements/s", what, seconds, rate);
    if (baseline > 0)
        std::printf("   %6.2f x the raw expat time", seconds / baseline);
    std::printf("\n");
}

} // namespace

int main(int argc, char** argv)
{
    wxInitializer init;
    if (!init.IsOk())
    {
        std::fprintf(stderr, "could not start the toolkit\n");
        return 1;
    }
    const long elements = argc > 1 ? std::max(1L, std::atol(argv[1])) : 200000L;
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;

    // Best of several runs of each, interleaved, so that all three see the same machine.
    double write = 1e300, read = 1e300, raw = 1e300;
    std::string bytes;
    long readCount = 0, rawCount = 0;
    for (int run = 0; run < runs; ++run)
    {
        double seconds = 0;
        bytes = WriteDocument(elements, seconds);
        write = std::min(write, seconds);

        Clock::time_point start = Clock::now();
        rawCount = ParseRaw(bytes);
        raw = std::min(raw, Seconds(start));

        start = Clock::now();
        readCount = ReadDocument(bytes);
        read = std::min(read, Seconds(start));
    }
    if (readCount != elements || rawCount != elements)
    {
        std::fprintf(stderr, "element counts differ: wrote %ld, read %ld, raw %ld\n", elements, readCount,
                     rawCount);
        return 1;
    }

    std::printf("%ld elements, %.1f MB of XML, best of %d runs\n", elements, bytes.size() / 1e6, runs);
    Print("raw expat, empty handlers", elements, raw, 0);
    Print("a2dIOHandlerXMLWrite", elements, write, raw);
    Print("a2dIOHandlerXMLPullExpat", elements, read, raw);
    return 0;
}
