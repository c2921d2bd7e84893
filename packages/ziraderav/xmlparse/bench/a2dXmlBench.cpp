// Speed of saving and opening a drawing's XML: writes a synthetic document with
// a2dIOHandlerXMLWrite into memory, reads it back with a2dIOHandlerXMLPullExpat
// (every tag, every attribute), and compares both with raw expat parsing of the
// same bytes with empty handlers, measured in the same run. Then the same for a
// tree of objects with properties, saved with a2dIOHandlerXmlSerOut and loaded
// with a2dIOHandlerXmlSerIn.
//
// Usage: ziraderav_xmlparse_bench [elements] [runs] [objects]
#include "general/a2dPropertyId.h"
#include "general/a2dValueProperties.h"
#include "xmlparse/a2dIOHandlerXMLPullExpat.h"
#include "xmlparse/a2dIOHandlerXmlSerIn.h"
#include "xmlparse/a2dIOHandlerXmlSerOut.h"
#include "xmlparse/a2dXmlString.h"

#include <wx/init.h>
#include <wx/mstream.h>

#include "a2dBenchKit.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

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

using a2dBench::Clock;
using a2dBench::Seconds;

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

long ParseRaw(const std::string& bytes)
{
    return a2dBench::ParseRawExpat(bytes) - 1; // without the root
}

// A node of the object tree: children after its properties.
class BenchNode : public a2dObject
{
    wxDECLARE_DYNAMIC_CLASS(BenchNode);
    A2D_DECLARE_PROPERTY_IDS()

public:
    BenchNode() = default;

    void DoSave(wxObject* parent, a2dIOHandlerXmlSerOut& out, a2dXmlSer_flag xmlparts,
                a2dObjectList* towrite) override
    {
        a2dObject::DoSave(parent, out, xmlparts, towrite);
        if (xmlparts == a2dXmlSer_Content)
            for (const auto& child : m_children)
                child->Save(this, out, towrite);
    }
    void DoLoad(wxObject* parent, a2dIOHandlerXmlSerIn& parser, a2dXmlSer_flag xmlparts) override
    {
        a2dObject::DoLoad(parent, parser, xmlparts);
        if (xmlparts != a2dXmlSer_Content)
            return;
        while (parser.GetEventType() == START_TAG && parser.GetTagName() == "o")
            if (a2dSmrtPtr<a2dObject> child = parser.LoadOneObject(this))
                m_children.emplace_back(child);
    }

    static a2dPropertyIdInt32* Layer()
    {
        static a2dPropertyIdInt32* id = Register(new a2dPropertyIdInt32("Layer", 0, 0));
        return id;
    }
    static a2dPropertyIdDouble* Width()
    {
        static a2dPropertyIdDouble* id = Register(new a2dPropertyIdDouble("Width", 0, 0.0));
        return id;
    }

    std::vector<a2dSmrtPtr<a2dObject>> m_children;

protected:
    a2dObject* DoClone(CloneOptions, a2dRefMap*) const override { return new BenchNode(); }

private:
    template <class Id>
    static Id* Register(Id* id)
    {
        AddPropertyId(id);
        return id;
    }
};

wxIMPLEMENT_DYNAMIC_CLASS(BenchNode, a2dObject);
A2D_IMPLEMENT_PROPERTY_IDS(BenchNode, a2dObject)

// Hands the document's root element to the tree's root.
class BenchRootReader : public a2dObject
{
public:
    explicit BenchRootReader(a2dObject& root)
        : m_root(root)
    {
    }
    void Load(wxObject*, a2dIOHandlerXmlSerIn& parser) override
    {
        parser.Next();
        m_root.Load(nullptr, parser);
    }

protected:
    a2dObject* DoClone(CloneOptions, a2dRefMap*) const override { return nullptr; }

private:
    a2dObject& m_root;
};

a2dSmrtPtr<BenchNode> BuildTree(long objects)
{
    a2dSmrtPtr<BenchNode> root(new BenchNode());
    root->m_children.reserve(static_cast<size_t>(objects));
    for (long i = 0; i < objects; ++i)
    {
        BenchNode* node = new BenchNode();
        node->SetName(wxString::Format("part %ld", i));
        BenchNode::Layer()->SetPropertyValue(node, static_cast<int32_t>(i % 64));
        BenchNode::Width()->SetPropertyValue(node, i * 0.125);
        root->m_children.emplace_back(node);
    }
    return root;
}

// The bytes of the saved tree; seconds receives the time of the saving alone.
std::string SaveTree(BenchNode& root, double& seconds)
{
    // A save marks what it wrote; every run starts from unmarked objects.
    root.SetCheck(false);
    for (const auto& child : root.m_children)
        child->SetCheck(false);
    a2dStringOutputStream stream;
    const Clock::time_point start = Clock::now();
    a2dIOHandlerXmlSerOut out;
    out.Save(stream, &root);
    seconds = Seconds(start);
    return stream.GetBytes();
}

// The number of objects read back.
long LoadTree(const std::string& bytes)
{
    wxMemoryInputStream stream(bytes.data(), bytes.size());
    a2dSmrtPtr<BenchNode> root(new BenchNode());
    BenchRootReader reader(*root);
    a2dIOHandlerXmlSerIn in;
    if (!in.Load(stream, &reader))
        return -1;
    double sum = 0;
    for (const auto& child : root->m_children)
        sum += BenchNode::Width()->GetPropertyValue(child.Get());
    g_sink = sum;
    return static_cast<long>(root->m_children.size());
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

    // An object tree through the object-tree writer and reader.
    const long objects = argc > 3 ? std::max(1L, std::atol(argv[3])) : 50000L;
    a2dSmrtPtr<BenchNode> tree = BuildTree(objects);
    double save = 1e300, load = 1e300, treeRaw = 1e300;
    long loaded = 0, treeElements = 0;
    std::string treeBytes;
    for (int run = 0; run < runs; ++run)
    {
        double seconds = 0;
        treeBytes = SaveTree(*tree, seconds);
        save = std::min(save, seconds);

        Clock::time_point start = Clock::now();
        treeElements = ParseRaw(treeBytes) + 1;
        treeRaw = std::min(treeRaw, Seconds(start));

        start = Clock::now();
        loaded = LoadTree(treeBytes);
        load = std::min(load, Seconds(start));
    }
    if (loaded != objects)
    {
        std::fprintf(stderr, "object counts differ: saved %ld, loaded %ld\n", objects, loaded);
        return 1;
    }
    std::printf("\n%ld objects with 3 properties each (%ld elements), %.1f MB of XML, best of %d runs\n", objects,
                treeElements, treeBytes.size() / 1e6, runs);
    Print("raw expat, empty handlers", treeElements, treeRaw, 0);
    Print("a2dIOHandlerXmlSerOut", treeElements, save, treeRaw);
    Print("a2dIOHandlerXmlSerIn", treeElements, load, treeRaw);
    return 0;
}
